#include "platform/httpclient.h"

#include "platform/blogservicesmodule.h"
#include "platform/programmodule.h"

namespace {

// Where the module is missing: no request gets an answer.
class UnansweredHttpClient : public HttpClient {
public:
    HttpReply post(const QUrl &, const QByteArray &, const QByteArray &, std::chrono::milliseconds) override
    {
        return {};
    }
};

} // namespace

template <>
std::unique_ptr<HttpClient> InstalledService<HttpClient>::makeDefault()
{
    using Create = HttpClient *(*)();
    const auto create = reinterpret_cast<Create>(
        ProgramModule::resolve(QLatin1String(BlogServicesModule), HttpClientEntryPoint));
    if (!create)
        return std::make_unique<UnansweredHttpClient>();
    return std::unique_ptr<HttpClient>(create());
}
