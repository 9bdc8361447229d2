/*
 * Unit tests of one xpKestrelTab with no saved state. They cover a new strip's values, the
 * TabPressed event raised by setSelectedTab, clamping of tab height and width, colour resolution,
 * which setters emit propertyChanged and repaint, adding and deleting tabs, indexes outside the
 * tab list, access-key lookup and picture size. The fixture pins the classic system-colour table
 * for its lifetime, so colours taken from system colours and from the parent palette are
 * predictable.
 */
#include "controls/tabstrip/xpkestreltab.h"

#include "platform/gdi/colortranslation.h"
#include "platform/gdi/systemcolors.h"

#include <QSignalSpy>
#include <QTest>

class tst_xpkestreltab : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

private Q_SLOTS:

    // The back colours follow the parent's Window colour. With 200,100,50, the frame and disabled
    // colours are expected 40 below each channel (160,60,10). The arrow colour is expected 60
    // below, with its last channel stopping at 0 (140,40,0).
    void newStripValues()
    {
        QWidget host;
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, QColor(200, 100, 50));
        host.setPalette(pal);
        xpKestrelTab strip(&host);
        QCOMPARE(strip.NumberOfTabs(), 1);
        QCOMPARE(strip.TabCaption(1), QStringLiteral("Tab1"));
        QCOMPARE(strip.TabWidth(1), 60);
        QVERIFY(strip.TabEnabled(1));
        QVERIFY(strip.AutoSize(1));
        QCOMPARE(strip.SelectedTab(), 1);
        QCOMPARE(strip.TabHeight(), 22);
        QCOMPARE(strip.BackColor(), Gdi::rgb(200, 100, 50));
        QCOMPARE(strip.BackColorScroll(), Gdi::rgb(200, 100, 50));
        QCOMPARE(strip.ForeColor(), *Gdi::systemColor(Gdi::SystemColor::BtnText));
        QCOMPARE(strip.ForeColorActive(), Gdi::rgb(56, 80, 152));
        QCOMPARE(strip.ForeColorHot(), Gdi::rgb(0, 0, 255));
        QCOMPARE(strip.FrameColor(), Gdi::rgb(160, 60, 10));
        QCOMPARE(strip.ForeColorDisabled(), Gdi::rgb(160, 60, 10));
        QCOMPARE(strip.ScrollArrowColor(), Gdi::rgb(140, 40, 0));
        QCOMPARE(strip.MaskColor(), Gdi::rgb(255, 0, 255));
        QCOMPARE(strip.TabHotStripColor(), Gdi::rgb(232, 144, 40));
    }

    void selectedTabRaisesTabPressedInsideTheAssignment()
    {
        xpKestrelTab strip;
        strip.AddTab();
        QList<int> previous;
        QList<int> selectedDuring;
        connect(&strip, &xpKestrelTab::TabPressed, this, [&](qint16 PreviousTab) {
            previous << PreviousTab;
            selectedDuring << strip.SelectedTab();
        });
        strip.setSelectedTab(2);  // the first assignment of the strip's life
        strip.setSelectedTab(2);  // the same value again
        strip.setSelectedTab(1);
        // Three assignments give three events, with previous tabs 0, 2, 2 and selected tabs 2, 2,
        // 1. So the repeated value still fires, and SelectedTab already holds the new value when
        // the signal runs.
        QCOMPARE(previous, (QList<int>{0, 2, 2}));
        QCOMPARE(selectedDuring, (QList<int>{2, 2, 1}));
    }

    // There is no range check: selecting tab 7 of a one-tab strip stores 7.
    void selectedTabIsNotChecked()
    {
        xpKestrelTab strip;
        strip.setSelectedTab(7);
        QCOMPARE(strip.SelectedTab(), 7);
    }

    void clamps_data()
    {
        QTest::addColumn<int>("tabHeight");
        QTest::addColumn<int>("expectedHeight");
        QTest::addColumn<int>("tabWidth");
        QTest::addColumn<int>("expectedWidth");
        // In a 300-wide control, heights below 22 rise to 22. Widths of 300 and 1000 drop to 280,
        // while 299 is kept as given.
        QTest::newRow("below the minimum height, width at the control's width") << 10 << 22 << 300 << 280;
        QTest::newRow("minimum height, width just under the control's") << 22 << 22 << 299 << 299;
        QTest::newRow("tall tabs, wider than the control") << 30 << 30 << 1000 << 280;
    }

    void clamps()
    {
        QFETCH(int, tabHeight);
        QFETCH(int, expectedHeight);
        QFETCH(int, tabWidth);
        QFETCH(int, expectedWidth);
        xpKestrelTab strip;
        strip.resize(300, 200);
        strip.setTabHeight(tabHeight);
        strip.setTabWidth(1, tabWidth);
        QCOMPARE(strip.TabHeight(), expectedHeight);
        QCOMPARE(strip.TabWidth(1), expectedWidth);
    }

    void colourSettersResolve()
    {
        xpKestrelTab strip;
        // The setter stores the resolved BtnShadow colour, not the system-colour value passed in,
        // so the getter equals the dereferenced lookup.
        strip.setFrameColor(Gdi::systemColorValue(Gdi::SystemColor::BtnShadow));
        QCOMPARE(strip.FrameColor(), *Gdi::systemColor(Gdi::SystemColor::BtnShadow));
        strip.setMaskColor(0x7F000000u);  // names nothing: black
        QCOMPARE(strip.MaskColor(), Gdi::ColorRef(0));
    }

    void notifications_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("repaints");
        // Each setter emits one propertyChanged carrying its own name. Only ForeColorHot is
        // expected to leave the drawn image unchanged.
        QTest::newRow("TabHeight") << "TabHeight" << true;
        QTest::newRow("FrameColor") << "FrameColor" << true;
        QTest::newRow("ForeColorHot") << "ForeColorHot" << false;
        QTest::newRow("Alignment") << "Alignment" << true;
        QTest::newRow("TabCaption") << "TabCaption" << true;
    }

    void notifications()
    {
        QFETCH(QString, property);
        QFETCH(bool, repaints);
        xpKestrelTab strip;
        strip.resize(200, 100);
        // Drawing first gives before a real image to compare with after the setter.
        strip.DrawTab();
        const QImage before = strip.image();
        QSignalSpy spy(&strip, &xpKestrelTab::propertyChanged);
        if (property == "TabHeight")
            strip.setTabHeight(40);
        else if (property == "FrameColor")
            strip.setFrameColor(Gdi::rgb(1, 2, 3));
        else if (property == "ForeColorHot")
            strip.setForeColorHot(Gdi::rgb(1, 2, 3));
        else if (property == "Alignment")
            strip.setAlignment(xpKestrelTab::AlignBottom);
        else
            strip.setTabCaption(1, QStringLiteral("&Other"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), property);
        QCOMPARE(strip.image() != before, repaints);
    }

    void addTab()
    {
        xpKestrelTab strip;
        strip.AddTab(80, QStringLiteral("Two"), false, false);
        QSignalSpy spy(&strip, &xpKestrelTab::propertyChanged);
        // AddTab with no arguments appends tab 3 with the default caption, width, enabled flag and
        // auto-size, and returns its index. Tab 2 keeps its own values.
        QCOMPARE(strip.AddTab(), 3);
        QCOMPARE(strip.TabCaption(3), QStringLiteral("Tab3"));
        QCOMPARE(strip.TabWidth(3), 60);
        QVERIFY(strip.TabEnabled(3));
        QVERIFY(strip.AutoSize(3));
        QCOMPARE(strip.TabWidth(2), 80);
        QVERIFY(!strip.TabEnabled(2));
        // One AddTab emits two notifications, TabPicture first and then NumberOfTabs.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("TabPicture"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("NumberOfTabs"));
    }

    void deleteTab()
    {
        xpKestrelTab strip;
        // Deleting the only tab is refused, so the strip keeps one tab.
        strip.DeleteTab();
        QCOMPARE(strip.NumberOfTabs(), 1);
        strip.AddTab();
        strip.AddTab();
        strip.setSelectedTab(3);
        // With three tabs, DeleteTab removes one, and SelectedTab still reads 3 afterwards.
        strip.DeleteTab();
        QCOMPARE(strip.NumberOfTabs(), 2);
        QCOMPARE(strip.SelectedTab(), 3);
    }

    void indexOutsideTheItems()
    {
        xpKestrelTab strip;
        // Tab 5 is outside a one-tab strip, so its caption is not kept and no tabs are added.
        // Index 0 is accepted and stores its caption.
        strip.setTabCaption(5, QStringLiteral("nowhere"));
        QCOMPARE(strip.TabCaption(5), QString());
        QCOMPARE(strip.NumberOfTabs(), 1);
        strip.setTabCaption(0, QStringLiteral("placeholder"));
        QCOMPARE(strip.TabCaption(0), QStringLiteral("placeholder"));
    }

    void accessKeys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("tab");
        // The lookup returns the 1-based tab whose caption marks the code with &, or 0. The code
        // is matched as given, so 'a' finds &About but 'A' does not.
        QTest::newRow("a") << int('a') << 2;
        QTest::newRow("unused") << int('q') << 0;
        QTest::newRow("upper case is another code") << int('A') << 0;
    }

    void accessKeys()
    {
        QFETCH(int, code);
        QFETCH(int, tab);
        xpKestrelTab strip;
        strip.AddTab();
        strip.setTabCaption(1, QStringLiteral("File"));
        strip.setTabCaption(2, QStringLiteral("&About"));
        QCOMPARE(strip.GetTabAccessKey(code), tab);
    }

    void pictureSize()
    {
        xpKestrelTab strip;
        int x = -1, y = -1;
        // The -1 starting values show that both outputs are overwritten: an empty Picture reports
        // 0×0, and a 16×12 bitmap reports its width in x and its height in y.
        strip.GetPictureSize(Picture(), x, y);
        QCOMPARE(x, 0);
        QCOMPARE(y, 0);
        strip.GetPictureSize(Picture{Picture::Kind::Bitmap, QImage(16, 12, QImage::Format_RGB32)}, x, y);
        QCOMPARE(x, 16);
        QCOMPARE(y, 12);
    }
};

// QTEST_MAIN supplies main with the application object that these widget tests need.
QTEST_MAIN(tst_xpkestreltab)
#include "tst_xpkestreltab.moc"
