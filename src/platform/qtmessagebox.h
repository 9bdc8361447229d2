#pragma once

#include "platform/messagebox.h"

// Qt's message box, modal to its parent, in the program's caption.
class QtMessageBox : public MessageBoxService {
public:
    MessageAnswer show(QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons) override;
};
