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
    if (!older.isEmpty())
        KeepBlogPassword(older);
    SettingsStore::DeleteSetting(Section, OlderPasswordKey);
    return older.isEmpty() ? InstalledService<SecretStore>::get().read(SecretKey).value_or(QString()) : older;
}

bool KeepBlogPassword(const QString &password)
{
    return InstalledService<SecretStore>::get().write(SecretKey, password);
}
