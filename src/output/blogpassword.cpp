#include "output/blogpassword.h"

#include "platform/secretstore.h"
#include "platform/settingsstore.h"

namespace {

const QString Section = QStringLiteral("BlogIt");
const QString OlderPasswordKey = QStringLiteral("pass");
const QString SecretKey = QStringLiteral("BlogIt/pass");

} // namespace

QString ReadBlogPassword()
{
    const QString older = SettingsStore::GetSetting(Section, OlderPasswordKey);
    if (older.isEmpty())
        return InstalledService<SecretStore>::get().read(SecretKey).value_or(QString());
    KeepBlogPassword(older);
    return older;
}

bool KeepBlogPassword(const QString &password)
{
    if (InstalledService<SecretStore>::get().write(SecretKey, password)) {
        // Left in the file, the older password would be read in place of the one kept.
        SettingsStore::DeleteSetting(Section, OlderPasswordKey);
        return true;
    }
    // Refused, a password is read back only when it is the older one, which stays in the file
    // until a store takes one.
    return !password.isEmpty() && password == SettingsStore::GetSetting(Section, OlderPasswordKey);
}
