/*
 * Builds the fixed-size modal frame: size converted from twips, the default font, centred on the
 * screen, and Escape turned into close().
 */
#include "platform/tooldialog.h"

#include "platform/centreonscreen.h"
#include "platform/fontdescription.h"
#include "platform/twips.h"

#include <QKeyEvent>

ToolDialog::ToolDialog(const QString &caption, int widthTwips, int heightTwips, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setFixedSize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
    setFont(FontDescription{}.toQFont());
    setModal(true);
    centreOnScreen(this);
}

void ToolDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through close(), which sends closeEvent, in place of QDialog's reject(); other
    // keys keep the dialog's own handling.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
