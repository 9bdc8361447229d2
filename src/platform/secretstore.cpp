/*
 * Supplies the default SecretStore: the store made by the module loaded from
 * BlogServicesModuleFile, or, where that module cannot be loaded, one that reads nothing and
 * refuses every write.
 */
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
    if (auto *module = ProgramModule::load<BlogServicesModule>(QLatin1String(BlogServicesModuleFile)))
        return module->createSecretStore();
    return std::make_unique<AbsentSecretStore>();
}
