/*
 * Exercises TabsPage, which edits an xpKestrelTab strip one tab at a time, together with
 * mCommonDialog's filter and open-file helpers. LoadTabPage fills the boxes from the tab that hsb
 * selects. Moving hsb or adding a tab first applies the shown tab's edits, and ApplyTabPage writes
 * the boxes back, refusing and reporting a width that is not a 32-bit number. Message boxes and
 * file dialogs are replaced by scripted fakes for each test's scope, so answers are queued in
 * advance and what was shown or asked is recorded.
 */
#include "controls/tabstrip/mCommonDialog.h"
#include "controls/tabstrip/tabspage.h"
#include "controls/tabstrip/xpkestreltab.h"
#include "platform/filedialogfilter.h"
#include "support/scopedfake.h"
#include "support/scriptedfiledialog.h"
#include "support/scriptedmessagebox.h"
#include "support/softrimicon.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class tst_tabspage : public QObject {
    Q_OBJECT

    // A strip of `count` tabs "Tab1".."TabN" of width 60 + 10 * i; tab 2 disabled, tab 3 fixed size.
    static void fill(xpKestrelTab &strip, int count)
    {
        // The captions Tab1..TabN come from setNumberOfTabs itself; only widths, one enabled flag
        // and one auto-size flag are set here.
        strip.resize(600, 200);
        strip.setNumberOfTabs(count);
        for (int i = 1; i <= count; ++i)
            strip.setTabWidth(i, 60 + 10 * i);
        strip.setTabEnabled(2, false);
        strip.setAutoSize(3, false);
    }

    static Picture redSquare()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // Compared with == against what the page box and the strip hold, so equal pictures must
        // compare equal.
        return Picture{Picture::Kind::Bitmap, image};
    }

private Q_SLOTS:
    void opensOnTheFirstTab()
    {
        xpKestrelTab strip;
        fill(strip, 5);
        strip.setTabPicture(1, redSquare());
        TabsPage page;
        page.LoadTabPage(&strip);
        QCOMPARE(page.txtIndex()->text(), QStringLiteral("1"));
        // hsb runs from 1 to the number of tabs, so its value is the tab number itself.
        QCOMPARE(page.hsb()->minimum(), 1);
        QCOMPARE(page.hsb()->maximum(), 5);
        QCOMPARE(page.txt(0)->text(), QStringLiteral("Tab1"));
        QCOMPARE(page.txt(1)->text(), QStringLiteral("70"));
        QVERIFY(page.chkTabEn()->isChecked());
        QVERIFY(page.chkAuto()->isChecked());
        QCOMPARE(page.picture(), redSquare());
        QCOMPARE(page.shownTab(), 1);
        QVERIFY(page.cmdDelete()->isEnabled());
    }

    void movingOnAppliesTheEditsToTheTabShownUntilThen()
    {
        xpKestrelTab strip;
        fill(strip, 5);
        TabsPage page;
        page.LoadTabPage(&strip);
        page.hsb()->setValue(2);
        QCOMPARE(page.txt(0)->text(), QStringLiteral("Tab2"));
        QVERIFY(!page.chkTabEn()->isChecked());
        page.txt(0)->setText(QStringLiteral("&Options"));
        // The caption typed for tab 2 is written to the strip only by this move, before tab 3's
        // own values replace the boxes.
        page.hsb()->setValue(3);
        QCOMPARE(strip.TabCaption(2), QStringLiteral("&Options"));
        QCOMPARE(strip.TabCaption(3), QStringLiteral("Tab3"));
        QCOMPARE(page.txt(0)->text(), QStringLiteral("Tab3"));
        QCOMPARE(page.txtIndex()->text(), QStringLiteral("3"));
        QVERIFY(!page.chkAuto()->isChecked());
        QCOMPARE(page.shownTab(), 3);
    }

    void tipTextMarksChangedButIsNeverApplied()
    {
        xpKestrelTab strip;
        fill(strip, 2);
        TabsPage page;
        page.LoadTabPage(&strip);
        page.clearChanged();
        const QStringList before = strip.TabCaptions();
        // txt(2) is the tip box: typing in it marks the page changed, yet applying leaves every
        // caption as it was and the box keeps its text.
        page.txt(2)->setText(QStringLiteral("a tip"));
        QVERIFY(page.changed());
        QVERIFY(page.ApplyTabPage());
        QCOMPARE(strip.TabCaptions(), before);
        QCOMPARE(page.txt(2)->text(), QStringLiteral("a tip"));
    }

    void widthBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<int>("width");
        // An empty width box counts as 60, surrounding blanks are ignored and 84.5 rounds half to
        // even to 84. Text that is no number, or that exceeds 32 bits, is refused: the box keeps
        // it and tab 1 keeps 70.
        QTest::newRow("empty becomes 60") << "" << true << "60" << 60;
        QTest::newRow("blanks and a half to even") << " 84.5 " << true << " 84.5 " << 84;
        QTest::newRow("not a number") << "wide" << false << "wide" << 70;
        QTest::newRow("beyond 32 bits") << "99999999999" << false << "99999999999" << 70;
    }
    void widthBox()
    {
        QFETCH(QString, typed);
        QFETCH(bool, applied);
        QFETCH(QString, boxAfter);
        QFETCH(int, width);
        // Each refusal is recorded in boxes->shown instead of opening a real dialog.
        const ScopedFake<ScriptedMessageBox> boxes;
        xpKestrelTab strip;
        fill(strip, 3);
        TabsPage page;
        page.LoadTabPage(&strip);
        page.txt(0)->setText(QStringLiteral("Renamed"));
        page.chkTabEn()->setChecked(false);
        page.txt(1)->setText(typed);
        QCOMPARE(page.ApplyTabPage(), applied);
        QCOMPARE(page.txt(1)->text(), boxAfter);
        QCOMPARE(strip.TabWidth(1), width);
        // A width that cannot be applied leaves the whole tab as it was, and says so.
        QCOMPARE(strip.TabCaption(1), applied ? QStringLiteral("Renamed") : QStringLiteral("Tab1"));
        QCOMPARE(strip.TabEnabled(1), !applied);
        QCOMPARE(boxes->shown.size(), applied ? 0 : 1);
    }

    void aBadWidthKeepsTheTabShown()
    {
        const ScopedFake<ScriptedMessageBox> boxes;
        xpKestrelTab strip;
        fill(strip, 3);
        TabsPage page;
        page.LoadTabPage(&strip);
        page.txt(1)->setText(QStringLiteral("x"));
        // The move is refused and hsb is put back on 1, so the unapplied text stays with the tab
        // it was typed for.
        page.hsb()->setValue(2);
        QCOMPARE(page.shownTab(), 1);
        QCOMPARE(page.hsb()->value(), 1);
        QCOMPARE(page.txtIndex()->text(), QStringLiteral("1"));
        QCOMPARE(page.txt(1)->text(), QStringLiteral("x"));
    }

    // Stepping the index over a width that cannot be applied: every step is refused, the arrow's
    // repeat stops, and the reason is told once, after the steps, never inside the scroll bar's
    // change (a box there swallows the arrow's release while its repeat steps on behind it).
    void steppingOverABadWidthIsRefusedAndToldOnce_data()
    {
        QTest::addColumn<bool>("holdArrow");
        QTest::newRow("three steps as the repeat sends them") << false;
        QTest::newRow("the arrow held down") << true;
    }
    void steppingOverABadWidthIsRefusedAndToldOnce()
    {
        QFETCH(bool, holdArrow);
        const ScopedFake<ScriptedMessageBox> boxes;
        const QList<ScriptedMessageBox::Shown> &shown = boxes->shown;
        xpKestrelTab strip;
        fill(strip, 5);
        TabsPage page;
        // The page is shown and exposed first, so the held-arrow case presses a real scroll bar
        // with its own auto-repeat.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.LoadTabPage(&strip);
        page.hsb()->setValue(2);
        page.txt(1)->setText(QStringLiteral("abc"));

        QScrollBar *hsb = page.hsb();
        if (holdArrow) {
            // Aimed 3 pixels in from the right end, at the scroll bar's right arrow.
            const QPoint rightArrow(hsb->width() - 3, hsb->height() / 2);
            QTest::mousePress(hsb, Qt::LeftButton, {}, rightArrow);
            QTest::qWait(900); // past the repeat's first wait and several of its steps
            QTest::mouseRelease(hsb, Qt::LeftButton, {}, rightArrow);
        } else {
            for (int step = 0; step < 3; ++step)
                hsb->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            // No box appears during the steps themselves; it comes later, while QTRY_COMPARE runs
            // the event loop.
            QCOMPARE(shown.size(), 0);
        }
        QTRY_COMPARE(shown.size(), 1);
        // Another 100 ms confirms that no second box follows.
        QTest::qWait(100);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.contains(QStringLiteral("Tab Width")));
        QCOMPARE(hsb->value(), 2);
        QCOMPARE(page.shownTab(), 2);
        QCOMPARE(page.txtIndex()->text(), QStringLiteral("2"));
        QCOMPARE(page.txt(1)->text(), QStringLiteral("abc"));
        // Tabs 2 and 3 keep 80 and 90: no step applied the bad width or moved past tab 2.
        QCOMPARE(strip.TabWidth(2), 80);
        QCOMPARE(strip.TabWidth(3), 90);
    }

    void addTabEditsTheNewTabWithTheBoxesAsTheyStand()
    {
        xpKestrelTab strip;
        fill(strip, 3);
        strip.setTabPicture(1, redSquare());
        TabsPage page;
        page.LoadTabPage(&strip);
        page.chkAuto()->setChecked(false);
        // The click applies the pending auto-size edit to tab 1 and appends tab 4. The boxes keep
        // tab 1's caption and width, while the picture is cleared and enabled and auto size are
        // checked.
        QTest::mouseClick(page.cmdAddTab(), Qt::LeftButton);
        QCOMPARE(strip.NumberOfTabs(), 4);
        QCOMPARE(strip.TabCaption(4), QStringLiteral("Tab4"));
        QCOMPARE(page.hsb()->maximum(), 4);
        QCOMPARE(page.hsb()->value(), 1);
        QCOMPARE(page.txtIndex()->text(), QStringLiteral("1"));
        QCOMPARE(page.txt(0)->text(), QStringLiteral("Tab1"));
        QVERIFY(page.picture().isEmpty());
        QVERIFY(page.chkTabEn()->isChecked());
        QVERIFY(page.chkAuto()->isChecked());
        QVERIFY(page.changed());
        QCOMPARE(strip.AutoSize(1), false); // the pending edit went to tab 1 first
        // The boxes now belong to tab 4 although hsb shows 1, so tab 4 takes caption Tab1, width
        // 70 and no picture, while tab 1 keeps its red square.
        QVERIFY(page.ApplyTabPage());
        QCOMPARE(strip.TabCaption(4), QStringLiteral("Tab1"));
        QCOMPARE(strip.TabWidth(4), 70);
        QVERIFY(strip.TabPicture(4).isEmpty());
        QCOMPARE(strip.TabPicture(1), redSquare());
    }

    void deleteDropsTheLastTab_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("countAfter");
        QTest::addColumn<int>("shownAfter");
        // Delete removes the last tab, not the shown one. If the shown tab was that last one, the
        // page moves to the new last tab, and a lone tab is kept.
        QTest::newRow("tab 1 of 3 shown") << 3 << 1 << 2 << 1;
        QTest::newRow("the last tab shown") << 3 << 3 << 2 << 2;
        QTest::newRow("the only tab") << 1 << 1 << 1 << 1;
    }
    void deleteDropsTheLastTab()
    {
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(int, countAfter);
        QFETCH(int, shownAfter);
        xpKestrelTab strip;
        fill(strip, count);
        TabsPage page;
        page.LoadTabPage(&strip);
        page.hsb()->setValue(shown);
        page.clearChanged();
        QTest::mouseClick(page.cmdDelete(), Qt::LeftButton);
        QCOMPARE(strip.NumberOfTabs(), countAfter);
        QCOMPARE(page.hsb()->maximum(), countAfter);
        QCOMPARE(page.shownTab(), shownAfter);
        QCOMPARE(page.txt(0)->text(), QStringLiteral("Tab%1").arg(shownAfter));
        QVERIFY(page.changed());
    }

    void pictureButtons()
    {
        QTemporaryDir dir;
        const QString bitmap = dir.filePath(QStringLiteral("tab.bmp"));
        QVERIFY(redSquare().image.save(bitmap, "BMP"));
        const QString broken = dir.filePath(QStringLiteral("broken.gif"));
        QFile file(broken);
        // A .gif name with text inside, for the case where loading is refused.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0);
        file.close();

        const ScopedFake<ScriptedFileDialog> dialogs;
        ScriptedFileDialog &script = *dialogs;
        const ScopedFake<ScriptedMessageBox> boxes;
        // One answer is consumed per click: a cancel, then the bitmap, then the broken file.
        script.answers = {std::nullopt, bitmap, broken};
        xpKestrelTab strip;
        fill(strip, 2);
        TabsPage page;
        page.LoadTabPage(&strip);

        // Cancelled: the picture stays, the page counts as changed.
        page.clearChanged();
        QTest::mouseClick(page.cmdOpenDlg(), Qt::LeftButton);
        QVERIFY(page.picture().isEmpty());
        QVERIFY(page.changed());
        QCOMPARE(script.requests[0].title, QStringLiteral("Load Picture"));
        QCOMPARE(script.requests[0].nameFilters, FileDialogNameFilters(QStringLiteral("All Picture Files|*.bmp;*.ico;*.gif")));

        // A bitmap is loaded into the box and applied to the tab.
        QTest::mouseClick(page.cmdOpenDlg(), Qt::LeftButton);
        QCOMPARE(page.picture().kind, Picture::Kind::Bitmap);
        QCOMPARE(page.picture().image.pixelColor(3, 3), QColor(Qt::red));
        // The picture box takes the picture's own 8 x 8 size.
        QCOMPARE(page.picTab()->size(), QSize(8, 8));
        QVERIFY(page.ApplyTabPage());
        QCOMPARE(strip.TabPicture(1).image.size(), QSize(8, 8));

        // A file that is no picture: said, and nothing changes.
        page.clearChanged();
        QTest::mouseClick(page.cmdOpenDlg(), Qt::LeftButton);
        QCOMPARE(boxes->shown.size(), 1);
        QVERIFY(!page.picture().isEmpty());
        QVERIFY(!page.changed());

        // Removed.
        QTest::mouseClick(page.cmdDel(), Qt::LeftButton);
        QVERIFY(page.picture().isEmpty());
        QVERIFY(page.changed());
        QVERIFY(page.ApplyTabPage());
        QVERIFY(strip.TabPicture(1).isEmpty());
    }

    // An icon file stays an icon: on the tab, and in the form the designer saves.
    void anIconFileStaysAnIcon()
    {
        QTemporaryDir dir;
        const QString path = SoftRimIcon::writeFile(QDir(dir.path()));
        QVERIFY(!path.isEmpty());
        const ScopedFake<ScriptedFileDialog> dialogs;
        dialogs->answers = {path};
        xpKestrelTab strip;
        fill(strip, 2);
        TabsPage page;
        page.LoadTabPage(&strip);
        QTest::mouseClick(page.cmdOpenDlg(), Qt::LeftButton);
        QCOMPARE(page.picture().kind, Picture::Kind::Icon);
        QVERIFY(page.ApplyTabPage());
        QCOMPARE(strip.TabPicture(1).kind, Picture::Kind::Icon);
        // Entry 0 of TabPictures belongs to tab 1, and an icon's entry begins with icon:.
        QVERIFY(strip.TabPictures().at(0).startsWith(QStringLiteral("icon:")));
    }

    void filterString_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("record");
        // BuildFilterString turns each '|' into a NUL and ends the record with one more NUL, so an
        // empty filter gives a single NUL.
        QTest::newRow("the picture filter") << "All Picture Files|*.bmp;*.ico;*.gif"
                                            << QStringLiteral("All Picture Files%1*.bmp;*.ico;*.gif%1").arg(QChar(0));
        QTest::newRow("two pairs") << "a|*.a|b|*.b" << QStringLiteral("a%1*.a%1b%1*.b%1").arg(QChar(0));
        QTest::newRow("empty") << "" << QString(QChar(0));
    }
    void filterString()
    {
        QFETCH(QString, filter);
        QFETCH(QString, record);
        QCOMPARE(mCommonDialog::BuildFilterString(filter), record);
    }

    void openFileDialogReturnsThePathOrNothing()
    {
        const ScopedFake<ScriptedFileDialog> dialogs;
        ScriptedFileDialog &script = *dialogs;
        // The blanks in the answer stay part of the path. The nullopt answer is a cancel and comes
        // back as an empty string.
        script.answers = {QStringLiteral("/pictures/ a b .bmp"), std::nullopt};
        const QString filter = QStringLiteral("Bitmaps|*.bmp|Icons|*.ico");
        QCOMPARE(mCommonDialog::ShowOpenFileDialog(QStringLiteral("Load Picture"), filter, QStringLiteral("*.*")),
                 QStringLiteral("/pictures/ a b .bmp"));
        QCOMPARE(mCommonDialog::ShowOpenFileDialog(QStringLiteral("Load Picture"), filter, QStringLiteral("*.*")),
                 QString());
        QCOMPARE(script.requests[0].mode, FileDialogRequest::Mode::Open);
        // Two name filters, one for each description and pattern pair in the filter.
        QCOMPARE(script.requests[0].nameFilters.size(), 2);
    }
};

QTEST_MAIN(tst_tabspage)
#include "tst_tabspage.moc"
