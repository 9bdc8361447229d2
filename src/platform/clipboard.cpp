/*
 * Supplies the default ClipboardService, which writes through the application's clipboard.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class SystemClipboard : public ClipboardService {
public:
    void setText(const QString &text) override
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        // When Qt gives no clipboard, the text is dropped without notice.
        if (!clipboard)
            return;
        clipboard->clear();
        clipboard->setText(text);
    }
};

} // namespace

template <>
std::unique_ptr<ClipboardService> InstalledService<ClipboardService>::makeDefault()
{
    return std::make_unique<SystemClipboard>();
}
