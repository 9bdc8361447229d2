#pragma once

#include "platform/messagebox.h"

#include <QList>

// A message box for tests: records every box and answers with the next scripted answer, then
// with the box's first button once the script is used up.
class ScriptedMessageBox : public MessageBoxService {
public:
    using Service = MessageBoxService; // what ScopedFake installs it as

    struct Shown {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };

    QList<MessageAnswer> answers;
    QList<Shown> shown;

    MessageAnswer show(QWidget *, const QString &text, MessageIcon icon, MessageButtons buttons) override
    {
        shown.append({text, icon, buttons});
        if (!answers.isEmpty())
            return answers.takeFirst();
        switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
        case MessageButtons::RetryCancel: return MessageAnswer::Retry;
        default: return MessageAnswer::Ok;
        }
    }
};
