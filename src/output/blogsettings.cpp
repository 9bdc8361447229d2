#include "output/blogsettings.h"

#include "platform/secretstore.h"
#include "platform/settingsstore.h"

namespace {

const QString Section = QStringLiteral("BlogIt");
const QString PasswordKey = QStringLiteral("pass");
const QString SecretKey = QStringLiteral("BlogIt/pass");

} // namespace

BlogSettings BlogSettings::read()
{
    using SettingsStore::GetSetting;
    BlogSettings settings{GetSetting(Section, QStringLiteral("xmlrpc")), GetSetting(Section, QStringLiteral("user")),
                          {}, GetSetting(Section, QStringLiteral("cate"))};
    SecretStore &secrets = InstalledService<SecretStore>::get();
    const QString inFile = GetSetting(Section, PasswordKey);
    if (!inFile.isEmpty()) {
        settings.password = inFile;
        secrets.write(SecretKey, inFile);
    } else {
        settings.password = secrets.read(SecretKey).value_or(QString());
    }
    SettingsStore::DeleteSetting(Section, PasswordKey);
    return settings;
}

void BlogSettings::write() const
{
    SettingsStore::SaveSetting(Section, QStringLiteral("xmlrpc"), address);
    SettingsStore::SaveSetting(Section, QStringLiteral("user"), user);
    InstalledService<SecretStore>::get().write(SecretKey, password);
    SettingsStore::SaveSetting(Section, QStringLiteral("cate"), category);
}
