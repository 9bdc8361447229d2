/*
 * Sets up a fixed-size modal dialog from a size in twips, centres it on its screen, and turns the
 * Cancel key into close.
 */
#include "windows/tooldialog.h"

#include "platform/fontdescription.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QScreen>

ToolDialog::ToolDialog(const QString &caption, int widthTwips, int heightTwips, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    // The size is given in twips and converted to pixels here, so the fixed size follows that
    // conversion.
    setFixedSize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
    setFont(FontDescription{}.toQFont());
    setModal(true);
    // Centring uses the screen's available area; when the dialog has no screen, it keeps its
    // default position.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void ToolDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    // Every other key goes to QDialog, so its usual handling, such as the default button, still
    // applies.
    QDialog::keyPressEvent(event);
}
