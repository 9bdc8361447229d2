/*
 * Checks the three-step configuration wizard and how it hands its rows to the designer.
 * initTestCase sets up two manufacturer names per part and one catalogue model, which stay for all
 * tests. Each test gets a new sandbox with a scripted message box. The tips file is written or
 * copied into it before the wizard is opened. Cleanup answers No to any question, unloads the
 * wizard and the designer, and runs pending deferred deletes before the sandbox is dropped. Pages
 * hold rows 0–4, 5–9 and 10–13, and focus moves to each page's first row, which the focus and tip
 * tests rely on.
 */
#include "app/catalogcorpcell.h"
#include "app/forms.h"
#include "controls/xbutton/XButton.h"
#include "designer/designermodel.h"
#include "designer/designerwindow.h"
#include "controls/partrow/editcombo.h"
#include "platform/messagebox.h"
#include "support/hangwatchdog.h"
#include "support/programsandbox.h"
#include "support/scriptedmessagebox.h"
#include "platform/textfile.h"
#include "windows/frmWiz.h"
#include "windows/toolwindows.h"
#include "windows/wizardtips.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTextEdit>
#include <QScrollBar>
#include <QTest>

#include <optional>

class tst_frmWiz : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<ScriptedMessageBox>> m_sandbox;

    static frmWiz &wizard() { return Forms::get<frmWiz>(); }

    // Each tip line has a second field after '|' that the wizard must not show; rows expect only
    // "第i行的提示". Lines are joined with CRLF.
    void writeTips(int lines)
    {
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("第%1行的提示|不用的字段").arg(i);
        QVERIFY(TextFile::writeWhole(m_sandbox->path(QStringLiteral("note.nte")), text.join(QStringLiteral("\r\n"))));
    }

    void openWizard()
    {
        ToolWindows::ShowWizard();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard()));
    }

    // Enters a text as the field's own editing does (QTest types only Latin-1 keys).
    static void type(QWidget *field, const QString &text)
    {
        // Focus comes first so the field's focus handling, such as showing its tip, runs as it
        // would for a user. Fields that are not an EditCombo are taken to be a QLineEdit.
        field->setFocus();
        if (auto *combo = qobject_cast<EditCombo *>(field))
            combo->setText(text);
        else
            static_cast<QLineEdit *>(field)->setText(text);
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (int part = 0; part < PartCount; ++part)
            CorpNames()[part] = QStringList{QStringLiteral("甲%1").arg(part), QStringLiteral("乙%1").arg(part)};
        CatalogCorpNames() = CorpNames(); // as start-up loads the catalogue
        // One model, 899 with its note, for part 0; the pick tests reach it through 乙0, the name
        // at position 1.
        PriceCatalog().setModels(0, 1, {{QStringLiteral("锐龙 5 7500F"), 899, QStringLiteral("散片，6核12线程")}});
    }

    void init()
    {
        m_sandbox.emplace();
    }

    void cleanup()
    {
        // Any question asked while the wizard or designer closes is answered No, so cleanup never
        // waits on a dialog.
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::No};
        Forms::unload<frmWiz>();
        DesignerWindow::closeWithoutEnding();
        // Runs deleteLater calls now, so forms are really gone before the sandbox goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sandbox.reset();
    }

    void steps()
    {
        writeTips(14);
        openWizard();
        QCOMPARE(wizard().windowTitle(), QStringLiteral("Velquin V7 － 配置设计向导"));
        // Returns the one visible page: -1 when none is shown, -2 when more than one is.
        const auto shownPage = [] {
            int shown = -1;
            for (int step = 0; step < 3; ++step) {
                if (wizard().picMain(step)->isVisible())
                    shown = shown == -1 ? step : -2;
            }
            return shown;
        };
        QCOMPARE(shownPage(), 0);
        QCOMPARE(wizard().lblPanel->text(), QStringLiteral("第一步：请选择您要使用的CPU、主板、内存、硬盘等配件"));
        QCOMPARE(wizard().cmdNext->Caption(), QStringLiteral("下一步(&N)"));

        QTest::mouseClick(wizard().cmdBack, Qt::LeftButton); // nothing before the first step
        QCOMPARE(shownPage(), 0);

        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        QCOMPARE(shownPage(), 1);
        QCOMPARE(wizard().row(9).lblHardware->text(), QStringLiteral("机箱："));
        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        QCOMPARE(shownPage(), 2);
        QCOMPARE(wizard().lblPanel->text(), QStringLiteral("第三步：请选择您要使用的光驱、移动存储和键盘、鼠标"));
        QCOMPARE(wizard().cmdNext->Caption(), QStringLiteral("完成(&F)"));
        QTest::mouseClick(wizard().cmdBack, Qt::LeftButton);
        QCOMPARE(shownPage(), 1);
        QCOMPARE(wizard().lblPanel->text(), QStringLiteral("第二步：请选择您要使用的显卡、显示器、声卡等配件"));
        QCOMPARE(wizard().cmdNext->Caption(), QStringLiteral("下一步(&N)"));
        QVERIFY(!DesignerWindow::isLoaded());
    }

    // Rows show a tip only when the file has a line for that row: with 10 lines row 12 gets none,
    // with 20 or 14 it does; no file leaves every tip empty.
    void tipsAndLists_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("20 lines") << 20;
        QTest::newRow("14 lines") << 14;
        QTest::newRow("10 lines") << 10;
        QTest::newRow("no file") << 0;
    }

    void tipsAndLists()
    {
        QFETCH(int, lines);
        if (lines > 0)
            writeTips(lines);
        openWizard();
        for (int i : {0, 4}) {
            for (QWidget *field : std::initializer_list<QWidget *>{wizard().row(i).cboCorp, wizard().row(i).txtHardw,
                                                                   wizard().row(i).txtNumber, wizard().row(i).txtPrice}) {
                // Focus moves to the warranty box first, which shows no tip, so each field's own
                // focus event is what fills the cleared box.
                wizard().row(i).txtMatter->setFocus(); // the warranty box shows no tip
                wizard().txtBuyTip->clear();
                field->setFocus();
                QCOMPARE(wizard().txtBuyTip->toPlainText(), lines > i ? QStringLiteral("第%1行的提示").arg(i) : QString());
            }
        }
        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        wizard().row(12).txtPrice->setFocus();
        QCOMPARE(wizard().txtBuyTip->toPlainText(), lines > 12 ? QStringLiteral("第12行的提示") : QString());
        // The manufacturer lists are filled whatever the tip file holds.
        QCOMPARE(wizard().row(12).cboCorp->count(), 2);
        QCOMPARE(wizard().row(12).cboCorp->itemText(1), QStringLiteral("乙12"));
    }

    void pickingAModelShowsPriceAndNote()
    {
        openWizard();
        EditCombo *corp = wizard().row(0).cboCorp;
        corp->setFocus();
        QTest::keyClick(corp, Qt::Key_Down);
        // Two Down presses move from the empty text to position 0 and then position 1, which is
        // 乙0.
        QTest::keyClick(corp, Qt::Key_Down); // 乙0, position 1
        QCOMPARE(corp->Text(), QStringLiteral("乙0"));
        EditCombo *model = wizard().row(0).txtHardw;
        QCOMPARE(model->count(), 1);
        model->setFocus();
        QTest::keyClick(model, Qt::Key_Down);
        QCOMPARE(model->Text(), QStringLiteral("锐龙 5 7500F"));
        QCOMPARE(wizard().row(0).txtPrice->text(), QStringLiteral("899"));
        QCOMPARE(wizard().txtDIYNote->toPlainText(), QStringLiteral("该硬件资料：散片，6核12线程"));
    }

    // After the settings centre reordered a manufacturer row, a pick still lists the models the
    // catalogue holds for the picked name.
    void aPickFollowsTheNameAfterTheRowWasReordered()
    {
        // The wizard takes its list from CorpNames when it opens, so the row is restored after
        // opening; 乙0 then sits at position 0 in the wizard but not in the catalogue's row.
        const CorpNameRow loaded = CorpNames()[0];
        CorpNames()[0] = QStringList{QStringLiteral("乙0"), QStringLiteral("甲0")};
        openWizard();
        CorpNames()[0] = loaded;
        EditCombo *corp = wizard().row(0).cboCorp;
        corp->setFocus();
        QTest::keyClick(corp, Qt::Key_Down); // 乙0, now at position 0
        QCOMPARE(corp->Text(), QStringLiteral("乙0"));
        EditCombo *model = wizard().row(0).txtHardw;
        // The model is still found because the pick goes by the name 乙0, not by its position.
        QCOMPARE(model->count(), 1);
        model->setFocus();
        QTest::keyClick(model, Qt::Key_Down);
        QCOMPARE(wizard().row(0).txtPrice->text(), QStringLiteral("899"));
        QCOMPARE(wizard().txtDIYNote->toPlainText(), QStringLiteral("该硬件资料：散片，6核12线程"));
    }

    void finishCopiesIntoTheDesigner()
    {
        // The designer file sets a value in row 15, beyond the wizard's 14 rows, and in row 5,
        // which the wizard will leave empty.
        const QString path = m_sandbox->path(QStringLiteral("a.VQC"));
        {
            DesignerModel &model = DesignerWindow::model();
            model.setText(DesignerField::Corp, 0, QStringLiteral("旧的"));
            model.setText(DesignerField::Price, 5, QStringLiteral("700"));
            model.setText(DesignerField::Corp, 15, QStringLiteral("猫厂"));
            model.setText(DesignerField::Price, 15, QStringLiteral("50"));
            model.setText(DesignerField::About, QStringLiteral("送货上门"));
            QVERIFY(model.SaveFile(path));
        }
        DesignerWindow::show();
        openWizard();
        type(wizard().row(0).cboCorp, QStringLiteral("AMD"));
        type(wizard().row(0).txtHardw, QStringLiteral("锐龙 7 7800X3D"));
        type(wizard().row(0).txtPrice, QStringLiteral("2499"));
        type(wizard().row(0).txtNumber, QStringLiteral("2"));
        type(wizard().row(0).txtMatter, QStringLiteral("三年"));
        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        type(wizard().row(13).txtHardw, QStringLiteral("G304"));
        type(wizard().row(13).txtPrice, QStringLiteral("179"));
        // On the last page Next is Finish; it closes the wizard, and the deferred delete is run so
        // the unload can be checked.
        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmWiz>());

        DesignerModel &model = DesignerWindow::model();
        QCOMPARE(model.text(DesignerField::Corp, 0), QStringLiteral("AMD"));
        QCOMPARE(model.text(DesignerField::Hardware, 0), QStringLiteral("锐龙 7 7800X3D"));
        QCOMPARE(model.text(DesignerField::Matter, 0), QStringLiteral("三年"));
        QCOMPARE(model.text(DesignerField::Number, 0), QStringLiteral("2"));
        // Rows 0 to 13 are all replaced by the wizard's, empty ones too, while row 15 and the
        // About text stay.
        QCOMPARE(model.text(DesignerField::Price, 5), QString()); // replaced by the wizard's empty row
        QCOMPARE(model.text(DesignerField::Hardware, 13), QStringLiteral("G304"));
        QCOMPARE(model.text(DesignerField::Corp, 15), QStringLiteral("猫厂"));
        QCOMPARE(model.text(DesignerField::About), QStringLiteral("送货上门"));
        // The designer keeps the file it had, and the * in the caption marks it changed since it
        // was saved.
        QCOMPARE(model.UseFile(), path);
        QCOMPARE(model.caption(), QStringLiteral("Velquin V7 － 设计配置 － [a.VQC*]"));
        QCOMPARE(model.totalText(), QStringLiteral(" 5227元")); // 2 x 2499 + 179 + 50
    }

    // Cancel drops what was typed and never opens the designer.
    void cancelLeavesTheDesignerAlone()
    {
        openWizard();
        type(wizard().row(0).cboCorp, QStringLiteral("AMD"));
        QTest::mouseClick(wizard().cmdCancel, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmWiz>());
        QVERIFY(!DesignerWindow::isLoaded());
    }

    void everyOpeningStartsFresh()
    {
        openWizard();
        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        type(wizard().row(5).txtPrice, QStringLiteral("1999"));
        // Opening again while it is open resets the wizard: back to the first page, fields empty,
        // and warranty and quantity back to 一年 and 1.
        openWizard();
        QCOMPARE(wizard().row(5).txtPrice->text(), QString());
        QVERIFY(wizard().picMain(0)->isVisible());
        QCOMPARE(wizard().row(5).txtMatter->text(), QStringLiteral("一年"));
        QCOMPARE(wizard().row(5).txtNumber->text(), QStringLiteral("1"));
    }

    // Whatever face stands in for 宋体, the texts keep to their places: captions within their
    // labels, each column heading clear of the next, and a two-line tip shown whole.
    void textsFitTheirPlaces()
    {
        openWizard();
        for (int i = 0; i < 14; ++i) {
            const QLabel *caption = wizard().row(i).lblHardware;
            QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width(),
                     qPrintable(caption->text()));
        }
        // Collects the six column headings by their text; each must be present.
        QList<const QLabel *> heads;
        for (const QString &text : QStringList{"配件", "品牌", "型号", "质保期", "数量", "价格"}) {
            const auto found = wizard().findChildren<QLabel *>();
            const auto head = std::find_if(found.cbegin(), found.cend(), [&](const QLabel *l) { return l->text() == text; });
            QVERIFY2(head != found.cend(), qPrintable(text));
            heads << *head;
        }
        // Each heading's left edge plus its text width must fall short of the next heading's left
        // edge.
        for (qsizetype i = 0; i + 1 < heads.size(); ++i)
            QVERIFY2(heads[i]->x() + heads[i]->fontMetrics().horizontalAdvance(heads[i]->text()) < heads[i + 1]->x(),
                     qPrintable(heads[i]->text()));
        wizard().txtBuyTip->setPlainText(QStringLiteral("第一行的提示\n第二行的提示"));
        QCoreApplication::processEvents();
        // A scroll range of zero means both lines are shown without scrolling.
        QCOMPARE(wizard().txtBuyTip->verticalScrollBar()->maximum(), 0);
    }

    // The shipped tips of 显卡 and 机箱 once made the tip box show and hide its scroll bar for
    // ever: the wizard must still answer, and 取消 close it at once.
    void theShippedTipsLeaveTheWizardAnswering()
    {
        QVERIFY(m_sandbox->copySampleData(QStringLiteral("note.nte")));
        // Fails the test after 30 seconds instead of hanging if the wizard stops answering.
        const HangWatchdog watchdog(std::chrono::seconds(30), "the wizard with the shipped tips");
        openWizard();
        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        // Counts the scroll bar's comings and goings.
        struct BarWatch : QObject {
            int switches = 0;
            // Counts each Show or Hide of the bar and returns false, so the bar still gets every
            // event.
            bool eventFilter(QObject *, QEvent *event) override
            {
                switches += event->type() == QEvent::Show || event->type() == QEvent::Hide;
                return false;
            }
        } barWatch;
        wizard().txtBuyTip->verticalScrollBar()->installEventFilter(&barWatch);
        // Rows 5 and 9 are both on the second page; clicking a brand box puts that row's shipped
        // tip in the box.
        for (int row : {5, 9}) {
            QTest::mouseClick(wizard().row(row).cboCorp->lineEdit(), Qt::LeftButton);
            QCOMPARE(wizard().txtBuyTip->toPlainText(), wizard().wizard().tip(row));
            // The count starts at zero once the tip is shown, so only switches during the next 200
            // ms are counted.
            barWatch.switches = 0;
            QTest::qWait(200);
            QCOMPARE(barWatch.switches, 0);
            QVERIFY(!wizard().txtBuyTip->horizontalScrollBar()->isVisible());
        }
        QTest::mouseClick(wizard().cmdCancel, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded<frmWiz>());
    }

    // A brand name wider than its box shows whole as the box's tip, on every page, also when it
    // was filled before its page was first shown.
    void aCutBrandShowsWholeAsItsTip()
    {
        openWizard();
        const QString longName = QStringLiteral("酷冷至尊散热器");
        // Row 9 is on the second page, so this name is set while that page has not yet been shown.
        EditCombo *early = wizard().row(9).cboCorp;
        early->setText(longName);
        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        QCOMPARE(early->toolTip(), longName);
        // A name that fits clears the tip again.
        early->setText(QStringLiteral("酷冷"));
        QCOMPARE(early->toolTip(), QString());
        EditCombo *first = wizard().row(5).cboCorp;
        first->setText(longName);
        QCOMPARE(first->toolTip(), longName);
    }

    // The two note boxes are Tab stops, after the buttons, and show the caret when they have the
    // focus: no stop of the Tab chain goes unseen.
    void theNoteBoxesShowWhereTheFocusIs()
    {
        writeTips(14);
        const int flashTime = QApplication::cursorFlashTime();
        // With a flash time of 0 the caret is drawn steadily, so the grab below cannot catch it in
        // its off phase.
        QApplication::setCursorFlashTime(0); // a caret that does not blink
        const auto restoreFlashTime = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
        openWizard();
        wizard().cmdCancel->setFocus();
        for (QTextEdit *box : {wizard().txtBuyTip, wizard().txtDIYNote}) {
            // From 取消, Tab reaches the buy-tip box and then the note box, after the buttons.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(box->hasFocus());
            QTest::qWait(50);
            const QImage shown = box->viewport()->grab().toImage();
            const QRect caret = box->cursorRect();
            const QColor back = box->palette().color(QPalette::Base);
            bool marked = false;
            // Scans one pixel row through the caret's middle, one pixel past its rect; any colour
            // other than the base colour counts as a drawn caret.
            for (int x = caret.left(); x <= caret.right() + 1; ++x)
                marked = marked || shown.pixelColor(x, caret.center().y()) != back;
            QVERIFY2(marked, qPrintable(box->objectName()));
        }
    }

    // Every shipped tip, and a long one, in both boxes: the lines break where they break with the
    // scroll bar shown, so the bar can come for a long text but never comes and goes, and no
    // text is ever wider than the box.
    void noTextSwitchesTheScrollBarOnAndOff_data()
    {
        QTest::addColumn<QString>("text");
        const WizardTips shipped = ReadWizardTips(QStringLiteral(VELQUIN_SAMPLE_DATA_DIR "/note.nte"));
        for (int i = 0; i < BasicPartCount; ++i)
            QTest::newRow(qPrintable(PartNames()[i])) << shipped[i];
        // Tips 13, 5 and 9 joined give a text long enough to need the vertical bar.
        QTest::newRow("long") << (shipped[13] + shipped[5] + shipped[9]);
    }

    void noTextSwitchesTheScrollBarOnAndOff()
    {
        QFETCH(QString, text);
        QVERIFY(!text.isEmpty());
        openWizard();
        const HangWatchdog watchdog(std::chrono::seconds(30), "a tip in the note boxes");
        for (QTextEdit *box : {wizard().txtBuyTip, wizard().txtDIYNote}) {
            box->setPlainText(text);
            QTest::qWait(50);
            QVERIFY(!box->horizontalScrollBar()->isVisible());
            const QScrollBar *bar = box->verticalScrollBar();
            const bool barShown = bar->isVisible();
            // The bar shows exactly when there is something to scroll.
            QCOMPARE(barShown, bar->maximum() > 0);
            // The wrap width fits the viewport whether or not the bar is shown, so showing the bar
            // does not rewrap the text and hide it again.
            QVERIFY(box->viewport()->width() >= box->lineWrapColumnOrWidth()); // with the bar or without
            QTest::qWait(50);
            // A second look 50 ms later must find the bar unchanged.
            QCOMPARE(bar->isVisible(), barShown);
        }
    }

    void accessibility()
    {
        openWizard();
        // Clicking the row's caption goes to its brand box, and each field is named by row and
        // column, such as 内存 价格.
        QCOMPARE(wizard().row(3).lblHardware->buddy(), wizard().row(3).cboCorp);
        QCOMPARE(wizard().row(3).txtPrice->accessibleName(), QStringLiteral("内存 价格"));
        // A filled box still says which row and column it is; what it holds is its value.
        EditCombo *corp = wizard().row(3).cboCorp;
        corp->setFocus();
        // One Down press picks the first name, 甲3; the name stays 内存 品牌 and the picked text is
        // given as the value.
        QTest::keyClick(corp, Qt::Key_Down);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(corp);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("内存 品牌"));
        QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("甲3"));
    }

    // Turning a page puts the focus, and so the tip, on the new page's first field.
    void turningAPageFocusesItsFirstField()
    {
        writeTips(14);
        openWizard();
        // Focus lands on the first brand box of each page: rows 0, 5 and 10, on Back too. The tip
        // box follows the focused row.
        QVERIFY(wizard().row(0).cboCorp->hasFocus());
        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        QVERIFY(wizard().row(5).cboCorp->hasFocus());
        QCOMPARE(wizard().txtBuyTip->toPlainText(), QStringLiteral("第5行的提示"));
        QTest::mouseClick(wizard().cmdNext, Qt::LeftButton);
        QVERIFY(wizard().row(10).cboCorp->hasFocus());
        QTest::mouseClick(wizard().cmdBack, Qt::LeftButton);
        QVERIFY(wizard().row(5).cboCorp->hasFocus());
        QCOMPARE(wizard().txtBuyTip->toPlainText(), QStringLiteral("第5行的提示"));
    }
};

QTEST_MAIN(tst_frmWiz)
#include "tst_frmWiz.moc"
