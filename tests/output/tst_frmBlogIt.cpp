/*
 * Drives the frmBlogIt window in a sandbox where the message box, the secret store and the HTTP
 * client are scripted, so each test reads the posted requests, the shown messages and the kept
 * secrets directly. The window reads the password from the secret store after it shows, and writes
 * it there only after the post has been answered. whileWaiting hooks on the scripted classes run
 * in the middle of those waits, to check that the window shows it is busy and ignores presses and
 * closes. init makes a fresh sandbox whose client answers with a made entry, and cleanup unloads
 * the form, runs deferred deletes and drops the sandbox, in that order.
 */
#include "app/forms.h"
#include "controls/button/skinbutton.h"
#include "output/frmBlogIt.h"
#include "support/scriptedmessagebox.h"
#include "platform/settingsstore.h"
#include "support/memorysecretstore.h"
#include "support/programsandbox.h"
#include "support/scriptedhttpclient.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(HttpReply)

namespace {

// These are the exact messages the window must show; the tests compare them as whole strings.
const QString Published = QStringLiteral("该配置已经发布为一篇 Blog。");
const QString Refused = QStringLiteral("没有正常发布 Blog，可能您的用户名密码错误。");
const QString ConnectionFailed = QStringLiteral("没有正常发布 Blog，可能与服务器的连接失败。");
const QString UntrustedCertificate = QStringLiteral("没有正常发布 Blog，服务器的证书不受信任，没有与它连接。");
const QString PasswordNotKept = QStringLiteral("密码没有保存到系统密钥环，下次发布时请重新输入。");
const QString WaitingForTheBlog = QStringLiteral("正在发往 Blog，等待服务器回答……");
const QString WaitingToReadThePassword = QStringLiteral("正在从系统密钥环读取密码……");
const QString WaitingToKeepThePassword = QStringLiteral("正在把密码保存到系统密钥环……");

// Both replies carry status 200, so the difference between Published and Refused comes only from
// the body: a string id in the first and a fault element in the second.
HttpReply entryMade() { return {true, 200, "<methodResponse><params><param><value><string>7</string></value></param></params></methodResponse>"}; }
HttpReply fault() { return {true, 200, "<methodResponse><fault><value><struct></struct></value></fault></methodResponse>"}; }

} // namespace

class tst_frmBlogIt : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<ScriptedMessageBox, MemorySecretStore, ScriptedHttpClient>> m_sandbox;

    // The window as the output window opens it, shown, with a fixed report; `open` lets it read
    // the password, `show` returns before.
    static frmBlogIt &show()
    {
        frmBlogIt &window = Forms::get<frmBlogIt>();
        // The report is given already XML-escaped, so postsTheEntry can find it in the request
        // body unchanged.
        window.blogReport = [] { return QStringLiteral("&lt;font&gt;报告&lt;/font&gt;"); };
        window.show();
        return window;
    }
    static frmBlogIt &open()
    {
        frmBlogIt &window = show();
        QCoreApplication::processEvents();
        return window;
    }
    // What the window says it waits for: its status line, while shown.
    static QString waitingFor(const frmBlogIt &window)
    {
        // The label is hidden when the window is idle, so an empty result means it waits for
        // nothing.
        return window.lblStatus->isVisible() ? window.lblStatus->text() : QString();
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const ScriptedMessageBox::Shown &box : m_sandbox->fake<ScriptedMessageBox>().shown)
            texts << box.text;
        return texts;
    }
    static void fill(frmBlogIt &window, const QString &address)
    {
        window.Text1->setText(address);
        window.Text2->setText(QStringLiteral("作者"));
        // The '<' and '&' in the password check its XML escaping in the body, and that it never
        // reaches the settings file.
        window.Text3->setText(QStringLiteral("pw<&"));
        window.Text4->setText(QStringLiteral("装机"));
        window.Text5->setText(QStringLiteral("今天的配置"));
    }

private Q_SLOTS:
    void init()
    {
        m_sandbox.emplace();
        m_sandbox->fake<ScriptedHttpClient>().reply = entryMade();
    }
    void cleanup()
    {
        // QVERIFY fails the test if the window refuses to unload; the deferred deletes then
        // destroy it before the sandbox and its scripted services go away.
        QVERIFY(Forms::unload<frmBlogIt>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sandbox.reset();
    }

    void windowAsPlaced()
    {
        SettingsStore::SaveSetting("BlogIt", "xmlrpc", "http://blog.example.org/xmlrpc.php");
        SettingsStore::SaveSetting("BlogIt", "user", "作者");
        SettingsStore::SaveSetting("BlogIt", "cate", "装机");
        // The secret store keeps the password under the key "BlogIt/pass", separate from the
        // settings file.
        m_sandbox->fake<MemorySecretStore>().secrets.insert("BlogIt/pass", "stored");
        frmBlogIt &window = open();
        QCOMPARE(window.windowTitle(), QStringLiteral("Velquin V7 Blog It!"));
        QCOMPARE(window.size(), QSize(421, 258));
        QCOMPARE(window.Text1->text(), QStringLiteral("http://blog.example.org/xmlrpc.php"));
        QCOMPARE(window.Text2->text(), QStringLiteral("作者"));
        QCOMPARE(window.Text3->text(), QStringLiteral("stored"));
        QCOMPARE(window.Text3->echoMode(), QLineEdit::Password);
        // The password box masks input with '*' as its style reports it, not only through its echo
        // mode.
        QCOMPARE(window.Text3->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, window.Text3), int('*'));
        QCOMPARE(window.Text4->text(), QStringLiteral("装机"));
        QVERIFY(window.Text5->text().isEmpty());
        QVERIFY(window.Check1->isChecked());
        QCOMPARE(window.cmdOK->Caption(), QStringLiteral("确定"));
        QCOMPARE(window.cmdExit->Caption(), QStringLiteral("关闭"));
        QCOMPARE(window.cmdOK->geometry(), QRect(124, 212, 81, 25));
    }

    // Every label leads to its field, fits its text and overlaps nothing.
    void labelsLeadToTheirFields()
    {
        frmBlogIt &window = open();
        const QList<QPair<QString, QLineEdit *>> fields = {
            {QStringLiteral("Blog XML-RPC 地址："), window.Text1}, {QStringLiteral("Blog 用户名："), window.Text2},
            {QStringLiteral("Blog 密码："), window.Text3}, {QStringLiteral("分类："), window.Text4},
            {QStringLiteral("日志标题："), window.Text5}};
        QList<QWidget *> placed;
        // Only direct children are collected, so the overlap check below compares the placed
        // widgets and not their inner parts.
        for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            placed << child;
        for (const auto &[caption, box] : fields) {
            QLabel *label = nullptr;
            // A label is found by its buddy rather than by its name, so a field whose label lost
            // its buddy fails with that field's caption.
            for (QLabel *candidate : window.findChildren<QLabel *>())
                if (candidate->buddy() == box)
                    label = candidate;
            QVERIFY2(label, qPrintable(caption));
            QCOMPARE(label->text(), caption);
            QVERIFY(label->width() >= label->sizeHint().width());
            QVERIFY(label->geometry().right() < box->x());
            // The field's accessible name must equal its label's caption, so assistive tools read
            // the same text.
            QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), caption);
        }
        for (QWidget *a : placed) {
            QVERIFY2(window.rect().contains(a->geometry()), qPrintable(a->objectName()));
            // Comparing a with b skips each widget against itself; any other pair that intersects
            // fails with both class names.
            for (QWidget *b : placed)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->metaObject()->className() + QStringLiteral(" ") + b->metaObject()->className()));
        }
        QVERIFY(window.Check1->width() >= window.Check1->sizeHint().width());
        QVERIFY(window.Label5->width() >= window.Label5->sizeHint().width());
    }

    void postsTheEntry()
    {
        frmBlogIt &window = open();
        fill(window, QStringLiteral("http://blog.example.org/xmlrpc.php"));
        QTest::mouseClick(window.cmdOK, Qt::LeftButton);
        // The scripted client answers within the click, so the request is already recorded when
        // the click returns.
        QCOMPARE(m_sandbox->fake<ScriptedHttpClient>().requests.size(), 1);
        const auto &request = m_sandbox->fake<ScriptedHttpClient>().requests[0];
        QCOMPARE(request.address, QUrl("http://blog.example.org/xmlrpc.php"));
        const QString body = QString::fromUtf8(request.body);
        QVERIFY(body.contains(QStringLiteral("<string>作者</string>")));
        // The password "pw<&" appears XML-escaped as "pw&lt;&amp;", while the already-escaped
        // report at the next check appears exactly as given.
        QVERIFY(body.contains(QStringLiteral("<string>pw&lt;&amp;</string>")));
        QVERIFY(body.contains(QStringLiteral("<name>title</name><value><string>今天的配置</string>")));
        QVERIFY(body.contains(QStringLiteral("<string>&lt;font&gt;报告&lt;/font&gt;</string>")));
        QVERIFY(body.contains(QStringLiteral("<name>category</name><value><string>装机</string>")));
        QCOMPARE(request.timeout, std::chrono::milliseconds(60000));
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].text, Published);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].icon, MessageIcon::Information);
        // A publish shows one Information message and then closes and unloads the window.
        QVERIFY(!window.isVisible());
        QVERIFY(!Forms::isLoaded<frmBlogIt>());
    }

    void failuresKeepTheWindow_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<HttpReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("fault") << "http://blog.example.org/" << fault() << Refused;
        QTest::newRow("no answer") << "http://blog.example.org/" << HttpReply{} << ConnectionFailed;
        // The body holds "faultCode", but a 404 still gives ConnectionFailed and not Refused.
        QTest::newRow("error page") << "http://blog.example.org/" << HttpReply{true, 404, "<html>faultCode</html>"} << ConnectionFailed;
        // An address without a scheme fails before any request, even though the scripted reply
        // would have published.
        QTest::newRow("not a web address") << "blog.example.org" << entryMade() << ConnectionFailed;
        QTest::newRow("certificate not trusted") << "https://blog.example.org/" << HttpReply{false, 0, {}, true}
                                                 << UntrustedCertificate;
    }

    void failuresKeepTheWindow()
    {
        QFETCH(QString, address);
        QFETCH(HttpReply, reply);
        QFETCH(QString, message);
        m_sandbox->fake<ScriptedHttpClient>().reply = reply;
        frmBlogIt &window = open();
        fill(window, address);
        window.PostToBlog();
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].text, message);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].icon, MessageIcon::Critical);
        QVERIFY(window.isVisible());
        QCOMPARE(window.Text5->text(), QStringLiteral("今天的配置"));
        QCOMPARE(window.Text3->text(), QStringLiteral("pw<&"));
        // Stored all the same, since the box was ticked.
        QCOMPARE(SettingsStore::GetSetting("BlogIt", "xmlrpc"), address);
        // Even on failure, the typed password goes to the secret store.
        QCOMPARE(m_sandbox->fake<MemorySecretStore>().secrets.value("BlogIt/pass"), QStringLiteral("pw<&"));
    }

    void settingsStoredOnlyWhenTicked_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("not ticked") << false;
    }

    void settingsStoredOnlyWhenTicked()
    {
        QFETCH(bool, ticked);
        SettingsStore::SaveSetting("BlogIt", "user", "before");
        frmBlogIt &window = open();
        fill(window, QStringLiteral("https://blog.example.org/rpc"));
        window.Check1->setChecked(ticked);
        window.PostToBlog();
        // Posting succeeds with the default reply, so the window is unloaded; the deferred delete
        // lets the next open build a new window that reads the stored values afresh.
        QVERIFY(!Forms::isLoaded<frmBlogIt>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        frmBlogIt &next = open();
        QCOMPARE(next.Text1->text(), ticked ? QStringLiteral("https://blog.example.org/rpc") : QString());
        // Unticked, nothing is written, so the user saved before the test comes back.
        QCOMPARE(next.Text2->text(), ticked ? QStringLiteral("作者") : QStringLiteral("before"));
        QCOMPARE(next.Text3->text(), ticked ? QStringLiteral("pw<&") : QString());
        QCOMPARE(next.Text4->text(), ticked ? QStringLiteral("装机") : QString());
        QVERIFY(next.Text5->text().isEmpty());
        // The box is ticked again on each opening, whatever it was at the last post.
        QVERIFY(next.Check1->isChecked());
        QFile ini(SettingsStore::filePath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The password may sit in the secret store but never in the settings file.
        QVERIFY(!ini.readAll().contains("pw<&"));
    }

    // While the answer is awaited, the buttons are off, the cursor is busy, and neither another
    // press nor a close does anything.
    void onePressPostsOnce()
    {
        frmBlogIt &window = open();
        fill(window, QStringLiteral("http://blog.example.org/"));
        m_sandbox->fake<ScriptedHttpClient>().reply = fault();
        bool checked = false;
        // The hook runs inside the single request; the nested PostToBlog, the click, the close and
        // the Escape press must add no request and no message.
        m_sandbox->fake<ScriptedHttpClient>().whileWaiting = [&] {
            QCOMPARE(waitingFor(window), WaitingForTheBlog);
            QVERIFY(!window.cmdOK->Enabled());
            QVERIFY(!window.cmdExit->Enabled());
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            window.PostToBlog();
            QTest::mouseClick(window.cmdOK, Qt::LeftButton);
            QVERIFY(!window.close());
            QTest::keyClick(&window, Qt::Key_Escape);
            checked = true;
        };
        QTest::mouseClick(window.cmdOK, Qt::LeftButton);
        // checked proves the hook actually ran, so the checks inside it were not skipped.
        QVERIFY(checked);
        QCOMPARE(m_sandbox->fake<ScriptedHttpClient>().requests.size(), 1);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        QVERIFY(window.isVisible());
        // Once the fault message is shown, the buttons, the cursor and the status line are all
        // restored and the window stays open.
        QVERIFY(window.cmdOK->Enabled() && window.cmdExit->Enabled());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(waitingFor(window), QString());
    }

    // The password is read from the keyring once the window shows, which says meanwhile what it
    // waits for: the keyring may first ask to be unlocked, and a window that did not show yet, or
    // showed greyed without a word, would look hung. Neither posting nor closing meanwhile.
    void passwordIsReadOnceShown_data()
    {
        QTest::addColumn<bool>("inOlderFile");
        QTest::newRow("kept in the keyring") << false;
        QTest::newRow("left in an older settings file") << true;
    }

    void passwordIsReadOnceShown()
    {
        QFETCH(bool, inOlderFile);
        // In the older-file row, the password comes from the settings file, yet it still goes
        // through one wait on the secret store.
        if (inOlderFile)
            SettingsStore::SaveSetting("BlogIt", "pass", "stored");
        else
            m_sandbox->fake<MemorySecretStore>().secrets.insert("BlogIt/pass", "stored");
        int waits = 0;
        m_sandbox->fake<MemorySecretStore>().whileWaiting = [&] {
            ++waits;
            QVERIFY(Forms::isLoaded<frmBlogIt>());
            frmBlogIt &window = Forms::get<frmBlogIt>();
            QVERIFY(window.isVisible());
            // qWait processes events during the wait, so a queued click or close would be handled
            // here, while the window is still waiting.
            QTest::qWait(50); // a slow keyring
            QCOMPARE(waitingFor(window), WaitingToReadThePassword);
            QVERIFY(!window.cmdOK->Enabled() && !window.cmdExit->Enabled());
            QVERIFY(!window.Text3->isEnabled());
            QTest::mouseClick(window.cmdOK, Qt::LeftButton);
            QVERIFY(!window.close());
        };
        frmBlogIt &window = show();
        // show returns before the read, so QTRY_COMPARE keeps processing events until the password
        // arrives.
        QTRY_COMPARE(window.Text3->text(), QStringLiteral("stored"));
        QCOMPARE(waits, 1);
        QCOMPARE(waitingFor(window), QString());
        QVERIFY(window.cmdOK->Enabled() && window.cmdExit->Enabled() && window.Text3->isEnabled());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(m_sandbox->fake<ScriptedHttpClient>().requests.isEmpty());
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
    }

    // The entry is posted first and the password kept afterwards, the window saying so
    // meanwhile: a keyring that asks to be created or unlocked does not hold up the entry. A
    // password the keyring did not take is told after the entry's own message.
    void passwordIsKeptAfterThePost_data()
    {
        QTest::addColumn<HttpReply>("reply");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("storeAnswers");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("published, kept") << entryMade() << "pw<&" << true << QStringList{Published};
        // A refused store adds PasswordNotKept after the post's own message, whatever the post's
        // outcome was.
        QTest::newRow("published, not kept") << entryMade() << "pw<&" << false << QStringList{Published, PasswordNotKept};
        QTest::newRow("refused, not kept") << fault() << "pw<&" << false << QStringList{Refused, PasswordNotKept};
        // The password is kept even when the post failed to connect.
        QTest::newRow("no connection, kept") << HttpReply{} << "pw<&" << true << QStringList{ConnectionFailed};
        QTest::newRow("no connection, not kept") << HttpReply{} << "pw<&" << false
                                                 << QStringList{ConnectionFailed, PasswordNotKept};
        // An empty password is not stored, and nothing is said about it.
        QTest::newRow("published, no password to keep") << entryMade() << "" << false << QStringList{Published};
    }

    void passwordIsKeptAfterThePost()
    {
        QFETCH(HttpReply, reply);
        QFETCH(QString, password);
        QFETCH(bool, storeAnswers);
        QFETCH(QStringList, told);
        frmBlogIt &window = open();
        fill(window, QStringLiteral("http://blog.example.org/"));
        window.Text3->setText(password);
        ScriptedHttpClient &http = m_sandbox->fake<ScriptedHttpClient>();
        MemorySecretStore &secrets = m_sandbox->fake<MemorySecretStore>();
        http.reply = reply;
        // While the request is pending, no password may be in the store yet, which shows the post
        // comes first.
        http.whileWaiting = [&] { QVERIFY(!secrets.secrets.contains("BlogIt/pass")); };
        secrets.answers = storeAnswers;
        int waits = 0;
        secrets.whileWaiting = [&] {
            ++waits;
            QCOMPARE(http.requests.size(), 1);
            // During the keyring wait, only the post's message has been shown so far.
            QCOMPARE(shownTexts(), told.mid(0, 1));
            QCOMPARE(waitingFor(window), WaitingToKeepThePassword);
            QVERIFY(!window.cmdOK->Enabled() && !window.cmdExit->Enabled());
            QVERIFY(!window.close());
        };
        QTest::mouseClick(window.cmdOK, Qt::LeftButton);
        QCOMPARE(waits, 1);
        QCOMPARE(shownTexts(), told);
        if (told.size() > 1)
            QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[1].icon, MessageIcon::Exclamation);
        QCOMPARE(secrets.secrets.value("BlogIt/pass", "none"), storeAnswers ? password : QStringLiteral("none"));
        // The window unloads only when the entry was published.
        QCOMPARE(Forms::isLoaded<frmBlogIt>(), told[0] != Published);
        QCOMPARE(waitingFor(window), QString());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Without a keyring, the password an older version left in the settings file fills the box at
    // every opening; posting with it asks for no typing again, another one typed is told.
    void olderPasswordStaysWithoutAKeyring_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("the older one") << "stored" << QStringList{Published};
        QTest::newRow("another one") << "pw<&" << QStringList{Published, PasswordNotKept};
    }

    void olderPasswordStaysWithoutAKeyring()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, told);
        SettingsStore::SaveSetting("BlogIt", "pass", "stored");
        // The secret store refuses every write here, so the password can only come from the
        // settings file.
        m_sandbox->fake<MemorySecretStore>().answers = false;
        frmBlogIt &window = open();
        QCOMPARE(window.Text3->text(), QStringLiteral("stored"));
        fill(window, QStringLiteral("http://blog.example.org/"));
        window.Text3->setText(typed);
        window.PostToBlog();
        // Reposting the older password itself raises no PasswordNotKept; a different typed one
        // does.
        QCOMPARE(shownTexts(), told);
        QVERIFY(!Forms::isLoaded<frmBlogIt>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The settings file still holds the older password, so the typed one does not replace it.
        QCOMPARE(open().Text3->text(), QStringLiteral("stored"));
    }

    void closeButtonCloses()
    {
        frmBlogIt &window = open();
        QTest::mouseClick(window.cmdExit, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QVERIFY(!Forms::isLoaded<frmBlogIt>());
        // Closing sends nothing.
        QVERIFY(m_sandbox->fake<ScriptedHttpClient>().requests.isEmpty());
    }
};

// QTEST_MAIN gives these tests a full QApplication, which the widgets need.
QTEST_MAIN(tst_frmBlogIt)
#include "tst_frmBlogIt.moc"
