/*
 * Supplies the default HttpClient: the one the blog services module creates when
 * ProgramModule::load finds it, otherwise a client whose every post goes unanswered.
 */
#include "platform/httpclient.h"

#include "platform/blogservicesmodule.h"
#include "platform/programmodule.h"

namespace {

// Where the module is missing: no request gets an answer.
class UnansweredHttpClient : public HttpClient {
public:
    HttpReply post(const QUrl &, const QByteArray &, const QByteArray &, std::chrono::milliseconds, qint64) override
    {
        // A default HttpReply has answered false and status 0.
        return {};
    }
};

} // namespace

template <>
std::unique_ptr<HttpClient> InstalledService<HttpClient>::makeDefault()
{
    if (auto *module = ProgramModule::load<BlogServicesModule>(QLatin1String(BlogServicesModuleFile)))
        return module->createHttpClient();
    return std::make_unique<UnansweredHttpClient>();
}
