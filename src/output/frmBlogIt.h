#pragma once

#include "platform/tooldialog.h"

#include <chrono>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class skinButton;

// The blog posting window: posts the configuration's BlogReport as a new entry of the user's blog
// through its XML-RPC address, and remembers the address, user name, password and category when
// asked to. Each opening starts afresh from the remembered values.
class frmBlogIt : public ToolDialog {
    Q_OBJECT

public:
    explicit frmBlogIt(QWidget *parent = nullptr);

    // Where the entry's body comes from: the output window's BlogReport, built at posting time.
    std::function<QString()> blogReport;
    // How long a posting waits for the blog's answer.
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(60);

    // Shows the window modal, centred on `owner`, until it closes.
    void showModalOver(QWidget *owner);

    // The Click of cmdOK: posts the entry and tells how it went, then, when Check1 is ticked,
    // keeps the password (and tells when it will have to be typed again); closes the window once
    // the entry is published. Does nothing while the window waits.
    void PostToBlog();

    QLabel *Label5;
    QLineEdit *Text1; // Blog XML-RPC address
    QLineEdit *Text2; // user name
    QLineEdit *Text3; // password
    QLineEdit *Text4; // category
    QCheckBox *Check1;
    QLineEdit *Text5; // title
    skinButton *cmdOK;
    skinButton *cmdExit;
    QLabel *lblStatus; // what the window waits for, while it waits

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Fills the password box from the secret store, once the window shows what it waits for.
    void fetchPassword();
    // While the window waits for `what` (not empty), lblStatus says so, the buttons are disabled,
    // the cursor is busy and the window does not close; an empty `what` ends the wait.
    void setWaiting(const QString &what);

    bool m_waiting = false;
    bool m_passwordAsked = false;
};
