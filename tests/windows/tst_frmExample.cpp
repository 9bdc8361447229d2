/*
 * Drives the example window and the recommended hardware window the way a user does, inside a
 * fresh ProgramSandbox for each test. The sandbox holds a scripted message box and file dialog.
 * Tests write example.nte and its configuration files into the sandbox's example folder. openEntry
 * picks a row and presses OK, which unloads the example window and loads its file into the
 * designer; the tests then read back the designer's model. cleanup closes every window while the
 * fakes and folders still exist, and only then drops the sandbox.
 */
#include "app/datafilesize.h"
#include "app/forms.h"
#include "controls/xbutton/XButton.h"
#include "designer/designermodel.h"
#include "designer/designerwindow.h"
#include "designer/frmDIY.h"
#include "designer/vqcconfigfile.h"
#include "platform/messagebox.h"
#include "platform/gdi/colorref.h"
#include "support/applicationfont.h"
#include "support/programsandbox.h"
#include "support/scriptedfiledialog.h"
#include "support/restingtip.h"
#include "support/scriptedmessagebox.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "platform/wholefile.h"
#include "windows/frmExample.h"
#include "windows/frmRecommend.h"
#include "windows/openedwindow.h"
#include "windows/toolwindows.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include <optional>

namespace {

// One configuration line whose first field is the given corp and whose other fields are fixed, so
// a test can tell which file the designer loaded from row 0's Corp.
QString vqcWithCorp(const QString &corp)
{
    return corp + QStringLiteral("|型号|一年|1|100");
}

} // namespace

class tst_frmExample : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<ScriptedMessageBox, ScriptedFileDialog>> m_sandbox;

    // Goes through Forms::get each time, so no test keeps a reference to a window across an
    // unload.
    static frmExample &examples() { return Forms::get<frmExample>(); }

    QString examplePath(const QString &name) const { return m_sandbox->path(QStringLiteral("example/") + name); }

    // Lines are joined with CRLF, the line ending the readers are tested against.
    void writeExamples(const QStringList &lines)
    {
        QVERIFY(QDir().mkpath(m_sandbox->path(QStringLiteral("example"))));
        QVERIFY(TextFile::writeWhole(examplePath(QStringLiteral("example.nte")), lines.join(QStringLiteral("\r\n"))));
    }

    void openExamples()
    {
        examples().show();
        QVERIFY(QTest::qWaitForWindowExposed(&examples()));
    }

    // Row -1 leaves nothing selected. Flushing deferred deletes lets the window that OK closed
    // actually go, so Forms::isLoaded afterwards reports its unload.
    void openEntry(int row)
    {
        openExamples();
        examples().lstExample->setCurrentRow(row);
        QTest::mouseClick(examples().cmdOK, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    // ChosenExample outlives the window, as theChoiceIsRemembered shows, so it is reset here to
    // keep one test's choice from reaching the next.
    void init()
    {
        m_sandbox.emplace();
        ChosenExample() = 0;
    }

    void cleanup()
    {
        // Any unsaved-changes question raised while the designer closes is answered No, so nothing
        // is saved and no scripted answer left over from the test is used. The sandbox goes last,
        // so the windows close while the fakes and folders are still in place.
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::No};
        Forms::unload<frmExample>();
        Forms::unload<frmRecommend>();
        DesignerWindow::closeWithoutEnding();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sandbox.reset();
    }

    void listHoldsAtMostFiftyOneEntries()
    {
        QStringList lines;
        for (int i = 0; i < 60; ++i)
            lines << QStringLiteral("配置%1|c%1.VQC|说明%1").arg(i);
        writeExamples(lines);
        openExamples();
        QCOMPARE(examples().windowTitle(), QStringLiteral("Velquin V7 配置推荐"));
        QCOMPARE(examples().lstExample->count(), 51);
        QCOMPARE(examples().lstExample->item(50)->text(), QStringLiteral("配置50"));
        // Selecting row 7 shows that entry's note and sets ChosenExample to 7 with no button
        // pressed.
        examples().lstExample->setCurrentRow(7);
        QCOMPARE(examples().txtNote->toPlainText(), QStringLiteral("说明7"));
        QCOMPARE(ChosenExample(), 7);
    }

    void opensByTheEndingInAnyCase_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");
        // The ending is matched regardless of case: a.VQC and b.vqc are both read. The .di4
        // content uses the older layout of one value per line. d.txt holds a valid configuration
        // but is not read, so Corp stays empty.
        QTest::addColumn<QString>("corp"); // row 0 afterwards
        QTest::newRow(".VQC") << "a.VQC" << vqcWithCorp("大写") << "大写";
        QTest::newRow(".vqc") << "b.vqc" << vqcWithCorp("小写") << "小写";
        QTest::newRow(".di4") << "c.di4" << "旧格式厂\r\n型号\r\n1\r\n100" << "旧格式厂";
        QTest::newRow("other ending") << "d.txt" << vqcWithCorp("不读") << "";
    }

    void opensByTheEndingInAnyCase()
    {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QString, corp);
        // The first line fills row 0, so the entry under test is row 1.
        writeExamples({QStringLiteral("第一个|x.VQC|"), QStringLiteral("要打开的|%1|说明").arg(file)});
        QVERIFY(TextFile::writeWhole(examplePath(file), content));
        openEntry(1);
        QVERIFY(!Forms::isLoaded<frmExample>());
        QVERIFY(DesignerWindow::isLoaded());
        DesignerModel &model = DesignerWindow::model();
        // UseFile still names the example file even for the .txt ending, and a freshly opened file
        // counts as unchanged (IfSave false).
        QCOMPARE(model.text(DesignerField::Corp, 0), corp);
        QCOMPARE(model.UseFile(), examplePath(file));
        QCOMPARE(model.IfSave(), false);
    }

    void anEmptyLineIsAnEntryThatOpensNothing()
    {
        writeExamples({QStringLiteral("第一个|a.VQC|"), QString(), QStringLiteral("第三个|c.VQC|")});
        openExamples();
        QCOMPARE(examples().lstExample->count(), 3);
        // The empty line is a real list item with empty text. Opening it gives the example folder
        // itself as the designer's file, leaves Corp empty and raises no message box.
        QCOMPARE(examples().lstExample->item(1)->text(), QString());
        openEntry(1);
        QVERIFY(DesignerWindow::isLoaded());
        QCOMPARE(DesignerWindow::model().UseFile(), m_sandbox->path(QStringLiteral("example/")));
        QCOMPARE(DesignerWindow::model().text(DesignerField::Corp, 0), QString());
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
    }

    void anEmptyListShowsTheDesigner()
    {
        // With no example.nte the list is empty, yet OK still opens the designer on the example
        // folder.
        openEntry(-1); // no example.nte at all
        QCOMPARE(examples().lstExample->count(), 0);
        Forms::unload<frmExample>();
        QVERIFY(DesignerWindow::isLoaded());
        QCOMPARE(DesignerWindow::model().UseFile(), m_sandbox->path(QStringLiteral("example/")));
    }

    void theChoiceIsRemembered()
    {
        writeExamples({QStringLiteral("一|a.VQC|说明一"), QStringLiteral("二|b.VQC|说明二"), QStringLiteral("三|c.VQC|说明三")});
        QVERIFY(TextFile::writeWhole(examplePath(QStringLiteral("c.VQC")), vqcWithCorp("第三")));
        openExamples();
        examples().lstExample->setCurrentRow(2);
        // Cancel closes the window without opening the designer, but the choice of row 2 is kept.
        QTest::mouseClick(examples().cmdCancel, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!DesignerWindow::isLoaded());

        openExamples(); // a new window, the same choice
        QCOMPARE(examples().lstExample->currentRow(), 2);
        QCOMPARE(examples().txtNote->toPlainText(), QStringLiteral("说明三"));
        // OK in the new window opens c.VQC, the remembered entry.
        QTest::mouseClick(examples().cmdOK, Qt::LeftButton);
        QCOMPARE(DesignerWindow::model().text(DesignerField::Corp, 0), QStringLiteral("第三"));
    }

    void unsavedChangesAreAskedAbout()
    {
        writeExamples({QStringLiteral("一|a.VQC|")});
        QVERIFY(TextFile::writeWhole(examplePath(QStringLiteral("a.VQC")), vqcWithCorp("示例")));
        DesignerWindow::show();
        // The designer already holds an edit, so choosing an example has to ask before replacing
        // it.
        DesignerWindow::model().setText(DesignerField::Corp, 0, QStringLiteral("我的"));

        // Cancel keeps the example window open and leaves the edit untouched.
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::Cancel};
        openEntry(0);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].text, QStringLiteral("文件未保存，是否存盘？"));
        QVERIFY(Forms::isLoaded<frmExample>());
        QVERIFY(examples().isVisible());
        QCOMPARE(DesignerWindow::model().text(DesignerField::Corp, 0), QStringLiteral("我的"));

        // Yes with a cancelled Save As stops as well.
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::Yes};
        QTest::mouseClick(examples().cmdOK, Qt::LeftButton);
        QVERIFY(examples().isVisible());
        QCOMPARE(DesignerWindow::model().text(DesignerField::Corp, 0), QStringLiteral("我的"));

        // Yes with a chosen file saves it, then opens the example.
        const QString mine = m_sandbox->path(QStringLiteral("mine.VQC"));
        m_sandbox->fake<ScriptedFileDialog>().answers = {mine};
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::Yes};
        // Now the edit is saved to mine.VQC first, and only then is a.VQC loaded, which turns Corp
        // into 示例.
        QTest::mouseClick(examples().cmdOK, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmExample>());
        QVERIFY(TextFile::readText(mine, DataFileSizeLimit).value_or(QString()).startsWith(QStringLiteral("我的|")));
        QCOMPARE(DesignerWindow::model().text(DesignerField::Corp, 0), QStringLiteral("示例"));
    }

    // Ctrl+S after an edit of an opened example asks for a name in the documents folder; the
    // shop's example stays as shipped.
    void savingAnEditedExampleKeepsTheShopsFile()
    {
        writeExamples({QStringLiteral("一|a.VQC|")});
        QVERIFY(TextFile::writeWhole(examplePath(QStringLiteral("a.VQC")), vqcWithCorp("示例")));
        // The shipped bytes are kept so that both saves below can be shown never to rewrite the
        // example.
        const QByteArray shipped = WholeFile::read(examplePath(QStringLiteral("a.VQC"))).value_or(QByteArray());
        openEntry(0);
        QCOMPARE(DesignerWindow::model().UseFile(), examplePath(QStringLiteral("a.VQC")));
        DesignerWindow::model().setText(DesignerField::Price, 0, QStringLiteral("250"));

        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The Save As is expected to propose the documents folder, so the folder is created for
        // the scripted answer to point into.
        QVERIFY(QDir().mkpath(documents));
        const QString mine = QDir(documents).filePath(QStringLiteral("a.VQC"));
        auto &dialogs = m_sandbox->fake<ScriptedFileDialog>();
        dialogs.answers = {mine};
        frmDIY &designer = Forms::get<frmDIY>();
        auto *save = designer.findChild<QAction *>(QStringLiteral("mnuFileSave"));
        QVERIFY(save);
        QCOMPARE(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        save->trigger();

        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].mode, FileDialogRequest::Mode::Save);
        QCOMPARE(dialogs.requests[0].folder, documents);
        QCOMPARE(dialogs.requests[0].proposedName, QStringLiteral("a.VQC"));
        QCOMPARE(WholeFile::read(examplePath(QStringLiteral("a.VQC"))), std::optional<QByteArray>(shipped));
        QCOMPARE(VQCConfigFile::Read(mine).value_or(Configuration()).rows[0].price, QStringLiteral("250"));
        // After the save, the user's copy becomes the designer's file and the model counts as
        // saved.
        QCOMPARE(DesignerWindow::model().UseFile(), mine);
        QVERIFY(!DesignerWindow::model().IfSave());

        // The user's own copy is saved in place from now on.
        DesignerWindow::model().setText(DesignerField::Price, 0, QStringLiteral("260"));
        save->trigger();
        // The request count stays at 1: the second save writes mine.VQC in place without a dialog.
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(VQCConfigFile::Read(mine).value_or(Configuration()).rows[0].price, QStringLiteral("260"));
        QCOMPARE(WholeFile::read(examplePath(QStringLiteral("a.VQC"))), std::optional<QByteArray>(shipped));
    }

    void shippedExamplesOpenWithTheirTotals()
    {
        // Runs against the shipped example folder, so every shipped entry must open with no
        // message box at all.
        QVERIFY(m_sandbox->copySampleData(QStringLiteral("example")));
        const QList<ExampleEntry> entries = ReadExampleList(examplePath(QStringLiteral("example.nte")));
        QVERIFY(entries.size() >= 4);
        QStringList endings;
        for (int i = 0; i < entries.size(); ++i) {
            endings << entries[i].file.right(4).toUpper();
            // OK unloads the window each time, so openEntry opens a fresh one for every entry.
            openEntry(i);
            const QRegularExpressionMatch total = QRegularExpression(QStringLiteral("合计 (\\d+) 元")).match(entries[i].note);
            QVERIFY2(total.hasMatch(), qPrintable(entries[i].note));
            // The note holds the expected total. For example, a note with 合计 3999 元 needs a total
            // text of " 3999元": a leading space and no space before 元.
            QCOMPARE(DesignerWindow::model().totalText(), QLatin1Char(' ') + total.captured(1) + QStringLiteral("元"));
            QVERIFY(!DesignerWindow::model().text(DesignerField::Hardware, 0).isEmpty());
        }
        // Endings are upper-cased, so both older formats must appear among the shipped entries
        // whatever case their files use.
        QVERIFY(endings.contains(QStringLiteral(".DI4")));
        QVERIFY(endings.contains(QStringLiteral(".DIY")));
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
    }

    void theListAndTheNoteKeepTheWindowFont()
    {
        writeExamples({QStringLiteral("经济入门配置|a.VQC|奔腾 G7400 核显平台")});
        openExamples();
        // controlsInApplicationFont lists the controls that fell back to the application font;
        // none may do so.
        QCOMPARE(controlsInApplicationFont(examples()), QStringList());
        QCOMPARE(examples().lstExample->viewport()->font().families(), examples().font().families());
    }

    // The window, the list and the note box show the colours of the window's design, 0x00BBGGRR:
    // checked on the pixels drawn, in a corner no text reaches.
    void theWindowDrawsItsDesignColours_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<uint>("colour");
        // In 0x00BBGGRR, the window's 0xFFEEEE means blue FF, green EE and red EE once Gdi::toQRgb
        // turns it into a QRgb.
        QTest::newRow("window") << "frmExample" << 0xFFEEEEu;
        QTest::newRow("list") << "lstExample" << 0xF0F0E0u;
        QTest::newRow("note") << "txtNote" << 0xF0E0E0u;
    }
    void theWindowDrawsItsDesignColours()
    {
        QFETCH(QString, control);
        QFETCH(uint, colour);
        writeExamples({QStringLiteral("经济入门配置|a.VQC|奔腾 G7400 核显平台")});
        openExamples();
        // The window is matched by its own name, because findChild searches only its children.
        QWidget *widget = control == examples().objectName() ? &examples() : examples().findChild<QWidget *>(control);
        QVERIFY(widget);
        // For the list and the note, the viewport is what paints the background, so it is grabbed
        // instead of the frame.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
            widget = area->viewport();
        const QImage drawn = widget->grab().toImage();
        // Four pixels in from the bottom right stays inside the background but clear of borders
        // and of the one line of text.
        const QPoint corner(drawn.width() - 4, drawn.height() - 4);
        QCOMPARE(QColor(drawn.pixel(corner)), QColor(Gdi::toQRgb(colour)));
    }

    void toolCommandsOpenModalWindows()
    {
        writeExamples({QStringLiteral("一|a.VQC|")});
        // Both windows are modal, so openedWindow closes each one once it shows and returns its
        // name; the expected name of a modeless window is unused.
        QCOMPARE(openedWindow(&ToolWindows::ShowExamples, QString()), QStringLiteral("frmExample"));
        QCOMPARE(openedWindow(&ToolWindows::ShowRecommendedHardware, QString()), QStringLiteral("frmRecommend"));
        // Closing the modal window unloads it once deferred deletes run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmRecommend>());
    }

    void escapeClosesTheRecommendedHardware()
    {
        frmRecommend &window = Forms::get<frmRecommend>();
        window.show();
        // Escape closes the window, and the unload follows once deferred deletes are flushed.
        QTest::keyClick(&window, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmRecommend>());
    }

    void recommendedHardware()
    {
        QVERIFY(TextFile::writeWhole(m_sandbox->path(QStringLiteral("recommend.nte")),
                                     QStringLiteral("处理器|锐龙 5 7500F|799\r\n\r\n显卡|RTX 4060\r\n\r\n")));
        // The window is never shown: loading it through Forms::get is enough to fill the list from
        // recommend.nte.
        frmRecommend &window = Forms::get<frmRecommend>();
        QCOMPARE(window.windowTitle(), QStringLiteral("Velquin V7 推荐硬件"));
        QTreeWidget *list = window.ListView1;
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("项目"));
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("产品"));
        QCOMPARE(list->headerItem()->text(2), QStringLiteral("价格"));
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("锐龙 5 7500F"));
        // The second row has no price field, so its third column stays empty, and the blank lines
        // add no rows.
        QCOMPARE(list->topLevelItem(1)->text(2), QString());
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    // The item column widens to the longest item, up to half the list, so that the products keep
    // the rest; a text a column still cuts shows whole as its tip, one it shows whole has none.
    void aCutTextShowsWholeAsItsTip_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("cut");
        // This item fits within half the list but is wider than the designed column, which is the
        // case of the first row.
        const QString item = QStringLiteral("固态硬盘（大容量存储）");
        const QString product = QStringLiteral("西部数据 SN850X 2TB");
        QTest::newRow("item wider than the column was") << item << product << 0 << false;
        QTest::newRow("item past half the list")
            << QStringLiteral("固态硬盘（大容量存储，适合放游戏、照片和视频素材）") << product << 0 << true;
        QTest::newRow("product shown whole") << item << product << 1 << false;
        QTest::newRow("cut product") << item
                                     << QStringLiteral("西部数据 WD_BLACK SN850X 2TB 带散热片 PCIe 4.0 固态硬盘 黑盘")
                                     << 1 << true;
    }
    void aCutTextShowsWholeAsItsTip()
    {
        QFETCH(QString, item);
        QFETCH(QString, product);
        QFETCH(int, column);
        QFETCH(bool, cut);
        // The row goes after a short 散热器 line, so it is row 1 of the list.
        const QStringList row = {item, product, QStringLiteral("1199")};
        QVERIFY(TextFile::writeWhole(m_sandbox->path(QStringLiteral("recommend.nte")),
                                     QStringLiteral("散热器|利民 PA120 SE|159\r\n") + row.join(u'|')));
        frmRecommend &window = Forms::get<frmRecommend>();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget *list = window.ListView1;
        // Every item here is past the designed width of 1600 twips, so column 0 would cut it if it
        // had not widened.
        QVERIFY(list->fontMetrics().horizontalAdvance(item) > Twips::toPixels(1600)); // cut at the designed width
        QVERIFY(list->columnWidth(0) <= list->width() / 2);
        // The cut flag is checked against measured widths, so the tip check below tests the right
        // case.
        QCOMPARE(list->fontMetrics().horizontalAdvance(row[column]) > list->columnWidth(column), cut);
        // The tip on a cut text is the whole text, and a text shown whole has no tip at all.
        QCOMPARE(restingTip(list, list->model()->index(1, column)), cut ? row[column] : QString());
    }
};

// QTEST_MAIN builds a full application, which the windows, the grabs and the tips need.
QTEST_MAIN(tst_frmExample)
#include "tst_frmExample.moc"
