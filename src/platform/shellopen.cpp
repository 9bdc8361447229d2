#include "platform/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopShellOpen : public ShellOpenService {
public:
    bool openAddress(const QString &address) override
    {
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
            return false;
        // Qt starts the desktop's opener (xdg-open) directly with the address as its argument.
        return QDesktopServices::openUrl(url);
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
    return InstalledService<ShellOpenService>::get().openAddress(address);
}
