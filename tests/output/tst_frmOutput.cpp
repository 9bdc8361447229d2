/*
 * Drives the output window through scripted fakes for the file dialog, message box and clipboard.
 * It checks the window's layout, the posting window that Blog It opens, clipboard text for the
 * three forum styles, and the saving of text and web-page reports. Each test gets a fresh sandbox
 * folder holding an htmlout/top.htm head file, and a window whose source lambda returns
 * m_snapshot. A test therefore changes the report by editing m_snapshot before it clicks a button
 * or calls a save method. Saves are judged by the bytes left on disk, the dialog requests the
 * window made and the messages it showed.
 */
#include "app/forms.h"
#include "controls/xbutton/XButton.h"
#include "output/blogreport.h"
#include "output/frmBlogIt.h"
#include "output/frmOutput.h"
#include "output/textreport.h"
#include "support/faultyfolder.h"
#include "support/programsandbox.h"
#include "support/recordingclipboard.h"
#include "support/scriptedfiledialog.h"
#include "support/scriptedmessagebox.h"
#include "platform/textfile.h"
#include "reportfixture.h"
#include "support/memorysecretstore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// Reads the whole file, or returns the marker "<missing>" when it cannot be opened, so a
// comparison with expected bytes fails visibly instead of matching an empty result.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed open is recorded as a failure of the running test, but QVERIFY only returns from this
// helper, so the caller carries on afterwards.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class tst_frmOutput : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<ScriptedFileDialog, ScriptedMessageBox, RecordingClipboard>> m_sandbox;
    // Created in init and destroyed before the sandbox in cleanup, so the window is gone before
    // its fakes and folder go.
    std::unique_ptr<frmOutput> m_window;
    // The source lambda returns a copy of this on each call, so edits a test makes after init
    // reach the next report the window builds.
    ReportSnapshot m_snapshot;

private Q_SLOTS:
    void init()
    {
        // A new sandbox per test gives each one its own folder and fakes with no answers or
        // recorded calls left over from the last test.
        m_sandbox.emplace();
        QDir().mkpath(m_sandbox->path(QStringLiteral("htmlout")));
        // SaveHtmlReport puts this head before the rows; missingHeadFileLeavesExistingPage deletes
        // it to reach the failure path.
        writeBytes(m_sandbox->path("htmlout/top.htm"), "<html><body><table>\r\n");
        m_snapshot = {ExampleConfiguration(), QStringLiteral(" 2000元")};
        m_window = std::make_unique<frmOutput>();
        m_window->source = [this] { return m_snapshot; };
    }
    void cleanup()
    {
        // The window goes first, while the sandbox and its fakes still exist.
        m_window.reset();
        m_sandbox.reset();
    }

    void windowAsPlaced()
    {
        // The window as created: its title, fixed size, the plain option chosen and Blog It
        // enabled.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Velquin V7 输出配置"));
        QCOMPARE(m_window->size(), QSize(364, 342));
        QVERIFY(m_window->optHTML1->isChecked());
        QVERIFY(m_window->XButton4->isEnabled());
        QCOMPARE(m_window->XButton1->Caption(), QStringLiteral("输出为 TXT 文本格式文件"));
        // The three options are exclusive, so choosing the third clears the other two; strOut
        // stays empty until some output is built.
        m_window->optHTML3->setChecked(true);
        QVERIFY(!m_window->optHTML1->isChecked() && !m_window->optHTML2->isChecked());
        QVERIFY(m_window->strOut.isEmpty());
    }

    void escapeClosesLikeTheCloseBox()
    {
        // Uses the shared instance from Forms rather than m_window, because Escape must unload
        // that instance; the next get builds a new window whose default option shows the HTML2
        // choice was not kept.
        frmOutput &window = Forms::get<frmOutput>();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.optHTML2->setChecked(true);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QVERIFY(!Forms::isLoaded<frmOutput>());
        QVERIFY(Forms::get<frmOutput>().optHTML1->isChecked()); // loaded afresh
        // Unloads the new instance so no shared window is left for later tests.
        QVERIFY(Forms::unload<frmOutput>());
    }

    void captionsFitAndNothingOverlaps()
    {
        m_window->show();
        QList<QWidget *> placed;
        // Only direct children that are labels or XButtons are counted; each of the nine must lie
        // inside the window and overlap no other.
        for (QWidget *child : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<QLabel *>(child) || qobject_cast<XButton *>(child))
                placed << child;
        QCOMPARE(placed.size(), 9);
        for (QWidget *a : placed) {
            QVERIFY(m_window->rect().contains(a->geometry()));
            // heightForWidth gives the height the wrapped caption needs at its current width; on
            // failure the message prints both heights.
            QVERIFY2(a->height() >= a->heightForWidth(a->width()), qPrintable(QString::number(a->height()) + " " + QString::number(a->heightForWidth(a->width()))));
            for (QWidget *b : placed)
                QVERIFY(a == b || !a->geometry().intersects(b->geometry()));
        }
        // The radio buttons are checked apart: each must be at least as wide as its size hint, and
        // none may overlap the first option.
        for (QRadioButton *option : {m_window->optHTML1, m_window->optHTML2, m_window->optHTML3}) {
            QVERIFY(option->width() >= option->sizeHint().width());
            QVERIFY(!option->geometry().intersects(m_window->optHTML1->geometry()) || option == m_window->optHTML1);
        }
    }

    // Blog It! opens the posting window modal over this one, with this window's BlogReport.
    void blogItOpensThePostingWindow()
    {
        const ScopedFake<MemorySecretStore> secrets;
        m_window->show();
        bool seen = false;
        // The posting window is modal, so the click below returns only once it closes; this
        // zero-delay timer runs inside that modal loop to inspect and close it.
        QTimer::singleShot(0, this, [&] {
            QVERIFY(Forms::isLoaded<frmBlogIt>());
            frmBlogIt &blog = Forms::get<frmBlogIt>();
            QVERIFY(blog.isVisible() && blog.isModal());
            QCOMPARE(QApplication::activeModalWidget(), &blog);
            // Modal over this window, yet this window itself stays enabled.
            QVERIFY(m_window->isEnabled());
            QCOMPARE(blog.blogReport(), BlogReport(m_snapshot.configuration, m_snapshot.totalText));
            seen = true;
            blog.close();
        });
        QTest::mouseClick(m_window->XButton4, Qt::LeftButton);
        // seen proves the checks ran inside the modal loop, not after the click had already
        // returned.
        QVERIFY(seen);
        QVERIFY(!Forms::isLoaded<frmBlogIt>());
        QVERIFY(m_window->isVisible() && m_window->isEnabled());
        // After the posting window closes, strOut keeps the blog report it was given.
        QCOMPARE(m_window->strOut, BlogReport(m_snapshot.configuration, m_snapshot.totalText));
    }

    void clipboardText_data()
    {
        // option is the 1-based index of the radio button to choose; open and close are the tags
        // wrapped around the text report for that forum style, both empty for plain text.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::newRow("plain") << 1 << QString() << QString();
        QTest::newRow("BMB") << 2 << QStringLiteral("[font=宋体]") << QStringLiteral("[/font]");
        QTest::newRow("UBB") << 3 << QStringLiteral("[face=宋体]") << QStringLiteral("[/face]");
    }
    void clipboardText()
    {
        QFETCH(int, option);
        QFETCH(QString, open);
        QFETCH(QString, close);
        QRadioButton *options[] = {m_window->optHTML1, m_window->optHTML2, m_window->optHTML3};
        // Subtracts one to index the zero-based array.
        options[option - 1]->setChecked(true);
        m_window->show();
        QTest::mouseClick(m_window->XButton3, Qt::LeftButton);
        const QString text = TextReport(m_snapshot.configuration, m_snapshot.totalText);
        // Exactly one clipboard write: the text report wrapped in the style's tags.
        QCOMPARE(m_sandbox->fake<RecordingClipboard>().texts, QStringList{open + text + close});
        // The report opens with a rule of 56 hyphens.
        QVERIFY(text.startsWith(QString(56, QLatin1Char('-'))));
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].text, QStringLiteral("完成输出到剪贴板！"));
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].icon, MessageIcon::Information);
        QVERIFY(m_window->strOut.isEmpty()); // the forum text is not kept
    }

    void savesTextWithItsEnding()
    {
        // The dialog answers the bare name, and the window adds the TXT ending, so the save goes
        // to report.TXT and this file must keep its old content.
        writeBytes(m_sandbox->path("report"), "old content");
        // The dialog fake hands out answers in order, one per request.
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path("report")};
        m_snapshot.configuration.ownName = QStringLiteral("客户ก"); // Thai is not in GBK
        m_window->SaveTextReport();
        const FileDialogRequest &request = m_sandbox->fake<ScriptedFileDialog>().requests[0];
        QCOMPARE(request.mode, FileDialogRequest::Mode::Save);
        // The pattern matches the ending in any letter case.
        QCOMPARE(request.nameFilters.first(), QStringLiteral("文本文件 (*.TXT) (*.[tT][xX][tT])"));
        QCOMPARE(request.ending, QStringLiteral("TXT"));
        const QString report = TextReport(m_snapshot.configuration, m_snapshot.totalText);
        // strOut keeps the report as text; only the file gets the encoded bytes.
        QCOMPARE(m_window->strOut, report);
        QVERIFY(report.endsWith(QStringLiteral("客户ก\r\n")));
        // The user was told which character becomes "?", and answered Yes.
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown[0].text.contains(QStringLiteral("ก")));
        const QByteArray bytes = contents(m_sandbox->path("report.TXT"));
        // The file holds the encoded report plus one more CRLF, so a report ending in CRLF ends
        // the file with two.
        QCOMPARE(bytes, TextFile::encode(report) + "\r\n");
        // The last item is written with the character the user was warned about replaced by "?".
        QVERIFY(bytes.endsWith(QByteArray("\xbf\xcd\xbb\xa7?\r\n\r\n")));
        QCOMPARE(contents(m_sandbox->path("report")), QByteArray("old content"));
    }

    void charactersGbkCannotHoldMayCancel_data()
    {
        QTest::addColumn<bool>("web");
        QTest::newRow("text") << false;
        QTest::newRow("web page") << true;
    }

    void charactersGbkCannotHoldMayCancel()
    {
        QFETCH(bool, web);
        // Gives a hardware name a character that the question must name.
        m_snapshot.configuration.rows[0].hardware = QString::fromUtf8("Core™ i7");
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path("quote")};
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::No};
        // Both save kinds must ask before writing, so the same checks cover each data row.
        web ? m_window->SaveHtmlReport() : m_window->SaveTextReport();
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].buttons, MessageButtons::YesNo);
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown[0].text.contains(QString::fromUtf8("™")));
        // After the No answer, the sandbox folder holds no file at all; entryList looks only at
        // the folder itself, so the htmlout head does not count.
        QCOMPARE(QDir(m_sandbox->folder()).entryList(QDir::Files), QStringList());
    }

    void webPageGetsItsEnding()
    {
        // The answered name already contains dots, yet the HTM ending is still appended rather
        // than taken as present.
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path("zhang 2026.12.14")};
        m_window->SaveHtmlReport();
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[0].ending, QStringLiteral("HTM"));
        QVERIFY(QFile::exists(m_sandbox->path("zhang 2026.12.14.HTM")));
    }

    void emptyConfigurationEndsWithEmptyLine()
    {
        // With no filled rows the file is just rule, total line and rule, each ending in CRLF,
        // then the extra CRLF every save adds.
        m_snapshot = {ResetConfiguration(), QStringLiteral("0元")};
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path("empty.txt")};
        m_window->SaveTextReport();
        const QByteArray rule(56, '-');
        QCOMPARE(contents(m_sandbox->path("empty.txt")),
                 rule + "\r\n" + TextFile::encode(QStringLiteral("总计： 0元")) + "\r\n" + rule + "\r\n\r\n");
    }

    void cancelAfterEarlierSaveWritesNothing()
    {
        // The second answer cancels the second save.
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path("a.txt"), std::nullopt};
        m_window->SaveTextReport();
        const QByteArray first = contents(m_sandbox->path("a.txt"));
        // Changes the data so that a second write would differ from the first.
        m_snapshot.configuration.rows[0].price = QStringLiteral("999");
        m_window->SaveTextReport();
        QCOMPARE(contents(m_sandbox->path("a.txt")), first);
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests.size(), 2);
        // The second dialog proposes the path chosen in the first save.
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[1].proposedName, m_sandbox->path("a.txt"));
        QCOMPARE(QDir(m_sandbox->folder()).entryList(QDir::Files), QStringList{"a.txt"});
    }

    void savesWebPage()
    {
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path("page.htm")};
        m_window->SaveHtmlReport();
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[0].nameFilters.first(),
                 QStringLiteral("网页文件 (*.HTM) (*.[hH][tT][mM])"));
        const QByteArray page = contents(m_sandbox->path("page.htm"));
        // The head file's line and its CRLF come first, then the first row straight after.
        QVERIFY(page.startsWith("<html><body><table>\r\n<tr><td>CPU"));
        QVERIFY(page.endsWith("</table></body></html>\r\n"));
        // Decoding the file gives strOut plus the CRLF the save adds, so strOut holds the whole
        // page, head included.
        QCOMPARE(TextFile::decode(page), m_window->strOut + QStringLiteral("\r\n"));
    }

    void missingHeadFileLeavesExistingPage()
    {
        // Without the head file the web-page save must stop before touching anything: the existing
        // page keeps its bytes and strOut its earlier value.
        QFile::remove(m_sandbox->path("htmlout/top.htm"));
        writeBytes(m_sandbox->path("page.htm"), "earlier page");
        m_window->strOut = QStringLiteral("previous");
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path("page.htm")};
        m_window->SaveHtmlReport();
        QCOMPARE(contents(m_sandbox->path("page.htm")), QByteArray("earlier page"));
        QCOMPARE(m_window->strOut, QStringLiteral("previous"));
        // outHtml reports the same failure by returning false.
        QVERIFY(!m_window->outHtml());
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        // The single message says that nothing was written.
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown[0].text.contains(QStringLiteral("没有写入")));
    }

    void failedWriteIsReported()
    {
        // The chosen folder does not exist; the save must warn with an exclamation icon and must
        // not create it.
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path("no such folder/report.txt")};
        m_window->SaveTextReport();
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].icon, MessageIcon::Exclamation);
        QVERIFY(!QFile::exists(m_sandbox->path("no such folder")));
    }

    // Both report saves where the file cannot be written: the old file as it was, the reason in
    // Chinese.
    void aFailedSaveKeepsTheOldFileAndSaysWhy_data()
    {
        // Crosses both save kinds with every fault case and names each row after the kind and the
        // fault.
        QTest::addColumn<bool>("webPage");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");
        for (const bool webPage : {false, true})
            for (const FaultCase &c : faultCases())
                QTest::addRow("%s, %s", webPage ? "web page" : "text", c.name) << webPage << c.fault << c.reason;
    }
    void aFailedSaveKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(bool, webPage);
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        const QByteArray old("old report\r\n");
        // The head file stays readable to the other user of the no-permission row.
        QFile::setPermissions(m_sandbox->folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadOther | QFile::ExeOther);
        // Sets up the fault around a file holding old, named with the ending the save will add.
        FaultyFolder folder(fault, webPage ? QStringLiteral("report.HTM") : QStringLiteral("report.TXT"), old);
        // Some faults can only be set up with extra privileges; those rows are skipped.
        if (!folder.available())
            QSKIP("this fault needs root (a mount or another user)");
        m_sandbox->fake<ScriptedFileDialog>().answers = {folder.filePath()};
        if (webPage)
            m_window->SaveHtmlReport();
        else
            m_window->SaveTextReport();
        folder.release();

        const QList<ScriptedMessageBox::Shown> &shown = m_sandbox->fake<ScriptedMessageBox>().shown;
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].icon, MessageIcon::Exclamation);
        // The message must give the fault's reason after the label "原因："; on failure the full text
        // is printed.
        QVERIFY2(shown[0].text.contains(QStringLiteral("原因：") + reason), qPrintable(shown[0].text));
        // A vanished folder leaves no file to read back, so only the other faults check that the
        // old bytes remain.
        if (fault != Fault::VanishedFolder)
            QCOMPARE(folder.bytes(), std::optional<QByteArray>(old));
    }

    void blogBody()
    {
        // outText2 builds the blog body: the report wrapped in a font tag, with the tag's angle
        // brackets written as entities.
        m_window->outText2();
        QVERIFY(m_window->strOut.startsWith(QStringLiteral("&lt;font face=\"宋体\"&gt;---")));
    }
};

QTEST_MAIN(tst_frmOutput)
#include "tst_frmOutput.moc"
