#pragma once

#include "platform/installedservice.h"

#include <QString>

class QWidget;

// The program's message boxes: every one carries the caption "Velquin V7" and the icon and
// buttons its caller names. Windows call MsgBox(); the program installs Qt's box at start
// (InstallDialogServices), tests install a ScriptedMessageBox. Where none is installed (no
// display), the text goes to the error output and the answer is the one closing the box gives.
inline constexpr char MessageBoxCaption[] = "Velquin V7";

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the box modal to parent and returns the button chosen (closing the box answers
    // Cancel where there is one, else the only button).
    virtual MessageAnswer show(QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons) = 0;
};

template <>
std::unique_ptr<MessageBoxService> InstalledService<MessageBoxService>::makeDefault();

// Shows a message box through the installed service.
MessageAnswer MsgBox(const QString &text, MessageIcon icon = MessageIcon::None,
                     MessageButtons buttons = MessageButtons::Ok, QWidget *parent = nullptr);
