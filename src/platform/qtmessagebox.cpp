/*
 * Shows a modal Qt message box under the program's caption, turning the program's button set into
 * Qt's standard buttons and the clicked Qt button back into the program's answer.
 */
#include "platform/qtmessagebox.h"

#include <QMessageBox>

namespace {

QMessageBox::StandardButtons standardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    // Ok, and any value outside the named ones, falls through to a lone Ok button.
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

} // namespace

MessageAnswer QtMessageBox::show(QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons)
{
    // int(icon) indexes this table, so it must lie in 0 to 4 and each entry must sit at the
    // position of the MessageIcon it stands for.
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question,
                                              QMessageBox::Warning, QMessageBox::Information};
    QMessageBox box(icons[int(icon)], QString::fromLatin1(MessageBoxCaption), text, standardButtons(buttons), parent);
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::Ok;
    }
}
