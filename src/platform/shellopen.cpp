/*
 * Checks an address against the openable kinds and, only for those, hands it to the installed
 * service, whose default passes it to QDesktopServices. ShellOpen checks before calling the
 * service, so a replaced service never receives a rejected address; the default service checks
 * again itself.
 */
#include "platform/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

bool isOpenableAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty() && url.host().isEmpty();
    return false;
}

namespace {

class DesktopShellOpen : public ShellOpenService {
public:
    bool openAddress(const QString &address) override
    {
        if (!isOpenableAddress(address))
            return false;
        // Qt starts the desktop's opener (xdg-open) directly with the address as its argument.
        return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
    }
};

} // namespace

template <>
std::unique_ptr<ShellOpenService> InstalledService<ShellOpenService>::makeDefault()
{
    return std::make_unique<DesktopShellOpen>();
}

bool ShellOpen(const QString &address)
{
    return isOpenableAddress(address) && InstalledService<ShellOpenService>::get().openAddress(address);
}
