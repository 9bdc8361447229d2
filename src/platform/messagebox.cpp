#include "platform/messagebox.h"

#include <QDebug>

namespace {

// What closing a box with these buttons answers: Cancel where there is one, No for Yes and No,
// else Ok.
MessageAnswer closingAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::Ok: break;
    }
    return MessageAnswer::Ok;
}

class MessageOnErrorOutput : public MessageBoxService {
public:
    MessageAnswer show(QWidget *, const QString &text, MessageIcon, MessageButtons buttons) override
    {
        qWarning().noquote() << text;
        return closingAnswer(buttons);
    }
};

} // namespace

template <>
std::unique_ptr<MessageBoxService> InstalledService<MessageBoxService>::makeDefault()
{
    return std::make_unique<MessageOnErrorOutput>();
}

MessageAnswer MsgBox(const QString &text, MessageIcon icon, MessageButtons buttons, QWidget *parent)
{
    return InstalledService<MessageBoxService>::get().show(parent, text, icon, buttons);
}
