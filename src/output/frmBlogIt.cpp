/*
 * The constructor lays out the fields in twips and fills them from BlogSettings. showEvent
 * schedules fetchPassword once for this object, after the first show. PostToBlog saves the
 * settings, posts the entry between two setWaiting calls, reports the outcome, and then keeps the
 * password. m_waiting is the shared busy state: setWaiting changes it, and PostToBlog and
 * closeEvent check it.
 */
#include "output/frmBlogIt.h"

#include "controls/button/commandbutton.h"
#include "controls/button/skinbutton.h"
#include "output/blogpassword.h"
#include "output/blogposting.h"
#include "output/blogsettings.h"
#include "platform/fontdescription.h"
#include "platform/messagebox.h"
#include "platform/palettecolour.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

frmBlogIt::frmBlogIt(QWidget *parent)
    : ToolDialog(QStringLiteral("Velquin V7 Blog It!"), 6315, 3870, parent)
{
    setPaletteColour(this, QPalette::Window, QColor(0xf0, 0xf7, 0xfd));
    setAutoFillBackground(true);

    Label5 = new QLabel(QStringLiteral("正在准备将您的配置发往 Blog..."), this);
    Label5->move(Twips::toPixels(2940), Twips::toPixels(300));
    Label5->adjustSize();

    // A field and, right-aligned before it, its label, which leads to it.
    const auto field = [&](const QString &caption, int top) {
        auto *box = new QLineEdit(this);
        box->setGeometry(Twips::rect(2220, top, 3435, 315));
        auto *label = new QLabel(caption, this);
        label->setBuddy(box);
        label->adjustSize();
        // The label ends 4 pixels before its box and is centred on the box vertically.
        label->move(box->x() - label->width() - 4, box->y() + (box->height() - label->height()) / 2);
        return box;
    };
    Text1 = field(QStringLiteral("Blog XML-RPC 地址："), 780);
    Text2 = field(QStringLiteral("Blog 用户名："), 1140);
    Text3 = field(QStringLiteral("Blog 密码："), 1500);
    Text3->setEchoMode(QLineEdit::Password);
    Text3->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*" for every character
    Text4 = field(QStringLiteral("分类："), 1860);
    Text5 = field(QStringLiteral("日志标题："), 2520);

    // The check box fills the gap between the category and the title.
    Check1 = new QCheckBox(QStringLiteral("保存设置"), this);
    Check1->setChecked(true);
    // bottom() is the box's last pixel row, so +1 is the first row below it. The check box's
    // height reaches down to Text5's top.
    const int gapTop = Text4->geometry().bottom() + 1;
    Check1->setGeometry(Twips::toPixels(1200), gapTop, Check1->sizeHint().width(), Text5->y() - gapTop);

    const FontDescription buttonFont{QStringLiteral("Verdana"), 8.25};
    cmdOK = placeCommandButton(this, {QStringLiteral("cmdOK"), QStringLiteral("确定"), buttonFont,
                                      QRect(1860, 3180, 1215, 375), QString()});
    cmdExit = placeCommandButton(this, {QStringLiteral("cmdExit"), QStringLiteral("关闭"), buttonFont,
                                        QRect(3180, 3180, 1215, 375), QString()});
    connect(cmdOK, &skinButton::Click, this, &frmBlogIt::PostToBlog);
    connect(cmdExit, &skinButton::Click, this, &QWidget::close);

    // The status line fills the gap between the title and the buttons, hidden until the window
    // waits.
    lblStatus = new QLabel(this);
    lblStatus->setAlignment(Qt::AlignCenter);
    // The status line spans the full width, from just below Text5 down to the buttons' top.
    const int statusTop = Text5->geometry().bottom() + 1;
    lblStatus->setGeometry(0, statusTop, width(), cmdOK->y() - statusTop);
    lblStatus->hide();

    // The password comes from the secret store once the window shows (fetchPassword).
    const BlogSettings settings = BlogSettings::read();
    Text1->setText(settings.address);
    Text2->setText(settings.user);
    Text4->setText(settings.category);
    // Position 0 shows the start of a long address rather than its end.
    Text1->setCursorPosition(0);
}

void frmBlogIt::showModalOver(QWidget *owner)
{
    // Centres the dialog on the owner's frame, title bar included.
    if (owner)
        move(owner->frameGeometry().center() - rect().center());
    exec();
}

void frmBlogIt::PostToBlog()
{
    // A call made while a wait is in progress returns at once.
    if (m_waiting)
        return;
    const bool keep = Check1->isChecked();
    // The settings are written before the post is sent, so they are kept even when posting fails.
    if (keep)
        BlogSettings{Text1->text(), Text2->text(), Text4->text()}.write();
    // blogReport is called only now, so the body reflects the configuration at posting time.
    // Without blogReport the body is empty.
    const BlogEntry entry{Text2->text(), Text3->text(), Text5->text(), blogReport ? blogReport() : QString(),
                          Text4->text()};
    setWaiting(QStringLiteral("正在发往 Blog，等待服务器回答……"));
    const BlogPostOutcome outcome = PostBlogEntry(Text1->text(), entry, transferTimeout);
    // The wait ends before the message box, so the busy cursor is restored while the user reads
    // the message.
    setWaiting({});

    switch (outcome) {
    case BlogPostOutcome::Published:
        MsgBox(QStringLiteral("该配置已经发布为一篇 Blog。"), MessageIcon::Information, MessageButtons::Ok, this);
        break;
    case BlogPostOutcome::Refused:
        MsgBox(QStringLiteral("没有正常发布 Blog，可能您的用户名密码错误。"), MessageIcon::Critical, MessageButtons::Ok, this);
        break;
    case BlogPostOutcome::ConnectionFailed:
        MsgBox(QStringLiteral("没有正常发布 Blog，可能与服务器的连接失败。"), MessageIcon::Critical, MessageButtons::Ok, this);
        break;
    case BlogPostOutcome::UntrustedCertificate:
        MsgBox(QStringLiteral("没有正常发布 Blog，服务器的证书不受信任，没有与它连接。"), MessageIcon::Critical,
               MessageButtons::Ok, this);
        break;
    }

    // The password is kept after the posting: the keyring may first ask the user to unlock it or
    // to create one, which must not hold up the entry.
    if (keep) {
        setWaiting(QStringLiteral("正在把密码保存到系统密钥环……"));
        const bool kept = KeepBlogPassword(Text3->text());
        setWaiting({});
        // The warning appears only for a password that was typed. An empty one that was not kept
        // loses nothing.
        if (!kept && !Text3->text().isEmpty())
            MsgBox(QStringLiteral("密码没有保存到系统密钥环，下次发布时请重新输入。"), MessageIcon::Exclamation,
                   MessageButtons::Ok, this);
    }
    // The window closes after the password step, so a published entry still has its password kept.
    if (outcome == BlogPostOutcome::Published)
        close();
}

void frmBlogIt::fetchPassword()
{
    // This runs from a zero timer, so the window may already have been hidden by then.
    if (!isVisible())
        return;
    // The box is disabled during the read, so nothing typed meanwhile is overwritten.
    Text3->setEnabled(false);
    setWaiting(QStringLiteral("正在从系统密钥环读取密码……"));
    Text3->setText(ReadBlogPassword());
    setWaiting({});
    Text3->setEnabled(true);
}

void frmBlogIt::setWaiting(const QString &what)
{
    const bool waiting = !what.isEmpty();
    // Returning on an unchanged state keeps setOverrideCursor and restoreOverrideCursor in pairs;
    // the override cursors stack, so an extra push would stay.
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    lblStatus->setText(what);
    lblStatus->setVisible(waiting);
    cmdOK->setEnabled(!waiting);
    cmdExit->setEnabled(!waiting);
    if (waiting)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void frmBlogIt::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_passwordAsked) {
        m_passwordAsked = true;
        // The zero-delay timer lets the window paint before the secret store blocks.
        // m_passwordAsked limits the fetch to this object's first show.
        QTimer::singleShot(0, this, &frmBlogIt::fetchPassword);
    }
}

void frmBlogIt::closeEvent(QCloseEvent *event)
{
    // What the window waits for is waited for: the window stays until it is done.
    if (m_waiting) {
        // Ignoring the event keeps the window open until the wait ends.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
