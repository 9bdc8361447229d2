#include "platform/secretstore.h"

#include "platform/blogservicesmodule.h"
#include "platform/programmodule.h"

namespace {

// Where the module is missing: no store answers, nothing is kept.
class AbsentSecretStore : public SecretStore {
public:
    std::optional<QString> read(const QString &) override { return std::nullopt; }
    bool write(const QString &, const QString &) override { return false; }
};

} // namespace

template <>
std::unique_ptr<SecretStore> InstalledService<SecretStore>::makeDefault()
{
    using Create = SecretStore *(*)();
    const auto create = reinterpret_cast<Create>(
        ProgramModule::resolve(QLatin1String(BlogServicesModule), SecretStoreEntryPoint));
    if (!create)
        return std::make_unique<AbsentSecretStore>();
    return std::unique_ptr<SecretStore>(create());
}
