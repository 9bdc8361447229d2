/*
 * Checks how an xpKestrelTab strip saves itself to a PropertyBag and loads from one. The tests
 * cover the names and order of the keys WriteProperties produces, a write-read-write round trip
 * that must reproduce every value, the values left after reading an empty bag, and where
 * ReadProperties raises TabPressed and draws. The data-driven cases store heights, tab counts and
 * widths far beyond any window and expect them cut to the control's Max constants within a
 * processor-time budget. Each test builds its own strip, and the fixture's colour member pins
 * system colours so colour expectations do not depend on the desktop.
 */
#include "controls/tabstrip/scrollbutton.h"
#include "controls/tabstrip/xpkestreltab.h"

#include "platform/gdi/colortranslation.h"
#include "platform/gdi/systemcolors.h"
#include "platform/propertybag.h"

#include <ctime>

#include <QTest>

namespace {

// Builds a 16×16 RGB32 bitmap Picture of one solid colour, so two calls with the same fill give
// pictures that the round-trip test expects to compare equal.
Picture bitmap(QRgb fill)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(fill);
    return {Picture::Kind::Bitmap, image};
}

} // namespace

// The colours member is built with the fixture and lives as long as it, so system colours such as
// BtnText resolve from the classic table in every test.
class tst_tabstripproperties : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

private Q_SLOTS:

    // A new strip has one tab, so AddTab makes two. The bag must hold the 15 strip-wide keys in
    // fixed order, then four keys for each tab suffixed with its 1-based index, 23 in all. No
    // TabPicture key appears because neither tab has a picture.
    void newStripWritesEveryKeyInOrder()
    {
        xpKestrelTab strip;
        strip.AddTab();
        PropertyBag bag;
        strip.WriteProperties(bag);
        QCOMPARE(bag.keys(),
                 (QStringList{"Alignment", "TabHeight", "BackColor", "BackColorScroll", "ForeColor",
                              "ForeColorActive", "ForeColorHot", "ForeColorDisabled", "FrameColor",
                              "ScrollArrowColor", "MaskColor", "TabHotStripColor", "SelectedTab", "Font",
                              "NumberOfTabs", "AutoSize1", "TabWidth1", "TabText1", "TabEnabled1",
                              "AutoSize2", "TabWidth2", "TabText2", "TabEnabled2"}));
        // The read fallbacks 0 and empty differ from the expected count, caption and height, so a
        // missing key fails these checks.
        QCOMPARE(bag.read<qint32>("NumberOfTabs", 0), 2);
        QCOMPARE(bag.read<QString>("TabText2", {}), QStringLiteral("Tab2"));
        QCOMPARE(bag.read<qint32>("TabHeight", 0), 22);
        // ForeColor is expected as the resolved BtnText colour, since the comparison is against
        // the dereferenced system colour lookup.
        QCOMPARE(bag.read<Gdi::ColorRef>("ForeColor", 1), *Gdi::systemColor(Gdi::SystemColor::BtnText));
    }

    void onlyTabsWithAPictureStoreOne()
    {
        xpKestrelTab strip;
        strip.AddTab();
        strip.AddTab();
        // Only tab 2 gets a picture, so exactly one TabPicture key is expected, named with that
        // tab's index.
        strip.setTabPicture(2, bitmap(0xFF00FF00));
        PropertyBag bag;
        strip.WriteProperties(bag);
        const QStringList pictureKeys = bag.keys().filter("TabPicture");
        QCOMPARE(pictureKeys, QStringList{"TabPicture2"});
        // TabPicture2 must sit directly before AutoSize2, that is, at the head of tab 2's group of
        // keys.
        QCOMPARE(bag.keys().indexOf("TabPicture2") + 1, bag.keys().indexOf("AutoSize2"));
    }

    // Moves every property away from its default and then requires a freshly loaded strip to write
    // the same bag key for key. The values include non-Latin and symbol captions, a disabled
    // pictured tab and a doubled ampersand.
    void writeAndReadKeepEverything()
    {
        xpKestrelTab strip;
        strip.resize(500, 300);
        strip.setTabCaption(1, QStringLiteral("常规设置(&G)"));
        strip.AddTab(90, QStringLiteral("报价显示 ½ €"), false, false, bitmap(0xFFFF00FF));
        strip.AddTab(70, QStringLiteral("Tom && Jerry"));
        strip.setAlignment(xpKestrelTab::AlignRight);
        strip.setTabHeight(30);
        strip.setBackColor(Gdi::rgb(236, 233, 216));
        strip.setBackColorScroll(Gdi::rgb(1, 2, 3));
        strip.setForeColor(Gdi::rgb(4, 5, 6));
        strip.setForeColorActive(Gdi::rgb(7, 8, 9));
        strip.setForeColorHot(Gdi::rgb(10, 11, 12));
        strip.setForeColorDisabled(Gdi::rgb(13, 14, 15));
        strip.setFrameColor(Gdi::rgb(16, 17, 18));
        strip.setScrollArrowColor(Gdi::rgb(19, 20, 21));
        strip.setMaskColor(Gdi::rgb(22, 23, 24));
        strip.setTabHotStripColor(Gdi::rgb(25, 26, 27));
        // Selects the third tab, the one added last.
        strip.setSelectedTab(3);
        FontDescription font;
        font.name = QStringLiteral("Verdana");
        font.pointSize = 10.5;
        font.bold = true;
        strip.setFont(font);
        PropertyBag bag;
        strip.WriteProperties(bag);

        xpKestrelTab loaded;
        loaded.ReadProperties(bag);
        PropertyBag again;
        loaded.WriteProperties(again);
        QCOMPARE(again.keys(), bag.keys());
        // Compares the stored values key by key, naming the failing key in the message.
        for (const QString &key : bag.keys())
            QVERIFY2(again.value(key) == bag.value(key), qPrintable(key));
        QCOMPARE(loaded.TabCaption(1), QStringLiteral("常规设置(&G)"));
        QCOMPARE(loaded.TabCaption(2), QStringLiteral("报价显示 ½ €"));
        QCOMPARE(loaded.TabPicture(2), bitmap(0xFFFF00FF));
        QVERIFY(!loaded.TabEnabled(2));
        QCOMPARE(loaded.TabWidth(2), 90);
        QCOMPARE(loaded.Font(), font);
        // A lower-case 'g' finds tab 1 from its (&G) marker after loading, so access keys come
        // from the loaded captions. In accessKeys the lookup code 'a' finds &About while 'A' finds
        // nothing.
        QCOMPARE(loaded.GetTabAccessKey('g'), 1);
    }

    // An empty bag splits the properties in two. Alignment and ScrollArrowColor keep the values
    // set before the read. The others get fixed values that differ from a new strip's: tab 1 loses
    // its caption, enabled flag and auto-size, and its width becomes 0.
    void missingKeysReadAsDefaults()
    {
        xpKestrelTab strip;
        strip.setAlignment(xpKestrelTab::AlignBottom);
        strip.setScrollArrowColor(Gdi::rgb(9, 9, 9));
        strip.ReadProperties(PropertyBag());
        QCOMPARE(strip.Alignment(), int(xpKestrelTab::AlignBottom));  // the current value
        QCOMPARE(strip.ScrollArrowColor(), Gdi::rgb(9, 9, 9));
        QCOMPARE(strip.TabHeight(), 22);
        QCOMPARE(strip.BackColor(), Gdi::rgb(240, 240, 224));
        QCOMPARE(strip.ForeColor(), *Gdi::systemColor(Gdi::SystemColor::BtnText));
        QCOMPARE(strip.FrameColor(), Gdi::rgb(152, 160, 160));
        QCOMPARE(strip.SelectedTab(), 1);
        QCOMPARE(strip.NumberOfTabs(), 1);
        QCOMPARE(strip.TabCaption(1), QString());
        QVERIFY(!strip.TabEnabled(1));
        QVERIFY(!strip.AutoSize(1));
        QCOMPARE(strip.TabWidth(1), 0);
    }

    // The strip starts with one tab, yet during the read's only TabPressed it reports 0 tabs and a
    // previous tab of 0. So the read empties the tab list and applies SelectedTab before
    // NumberOfTabs rebuilds the list with 3 tabs.
    void loadRaisesTabPressedBeforeTheTabsAreRead()
    {
        PropertyBag bag;
        bag.write<qint32>("SelectedTab", 2);
        bag.write<qint32>("NumberOfTabs", 3);
        xpKestrelTab strip;
        QList<int> previous;
        QList<int> tabsDuring;
        connect(&strip, &xpKestrelTab::TabPressed, this, [&](qint16 PreviousTab) {
            previous << PreviousTab;
            tabsDuring << strip.NumberOfTabs();
        });
        strip.ReadProperties(bag);
        QCOMPARE(previous, QList<int>{0});
        QCOMPARE(tabsDuring, QList<int>{0});
        QCOMPARE(strip.SelectedTab(), 2);
        QCOMPARE(strip.NumberOfTabs(), 3);
    }

    // The strip is drawn once, when every stored property is read: until then the host, told of
    // each property as it is set, sees the picture from before.
    void drawnOnceWhenEveryPropertyIsRead()
    {
        PropertyBag bag;
        bag.write<qint32>("TabHeight", 40);
        bag.write("BackColor", Gdi::rgb(200, 0, 0));
        bag.write<qint32>("NumberOfTabs", 3);
        xpKestrelTab strip;
        strip.resize(300, 120);
        strip.DrawTab();
        const QImage before = strip.image().copy();
        QStringList drawnWhile;
        // The image at each propertyChanged is what the host would see; any name recorded here
        // means the strip redrew partway through the load.
        connect(&strip, &xpKestrelTab::propertyChanged, this, [&](const QString &name) {
            if (strip.image() != before)
                drawnWhile << name;
        });
        strip.ReadProperties(bag);
        QCOMPARE(drawnWhile, QStringList());
        QCOMPARE(strip.image().size(), QSize(300, 120));
        // The top-right pixel carries the loaded BackColor at the 300×120 size, so the final draw
        // used the bag's values.
        QCOMPARE(strip.image().pixelColor(299, 0), QColor(200, 0, 0));
        // Tab 3 exists only because of the loaded count, and its rectangle is laid out with the
        // loaded height of 40.
        QCOMPARE(strip.tabRect(3), (Gdi::Rect{6, 2, 6, 40}));
    }

    // A negative stored count leaves no tabs at all, rather than the one tab a new strip has.
    void damagedTabCountMeansNoTabs()
    {
        PropertyBag bag;
        bag.write<qint32>("NumberOfTabs", -4);
        xpKestrelTab strip;
        strip.resize(200, 100);
        strip.ReadProperties(bag);
        QCOMPARE(strip.NumberOfTabs(), 0);
    }

    // Stored values no window can show are cut to what one can, and load at once.
    void outOfRangeTabHeightAndCount_data()
    {
        // Each row pairs a stored height and tab count with what the strip should hold. The last
        // row stores the Max values themselves and expects them unchanged, so the limits are
        // inclusive.
        QTest::addColumn<qint32>("storedHeight");
        QTest::addColumn<qint32>("storedTabs");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("tabs");
        QTest::newRow("tab height 30,000") << 30000 << 3 << int(xpKestrelTab::MaxTabHeight) << 3;
        QTest::newRow("20,000 tabs") << 22 << 20000 << 22 << int(xpKestrelTab::MaxStoredTabs);
        QTest::newRow("largest shown as stored") << int(xpKestrelTab::MaxTabHeight) << int(xpKestrelTab::MaxStoredTabs)
                                                 << int(xpKestrelTab::MaxTabHeight) << int(xpKestrelTab::MaxStoredTabs);
    }
    void outOfRangeTabHeightAndCount()
    {
        QFETCH(qint32, storedHeight);
        QFETCH(qint32, storedTabs);
        QFETCH(int, height);
        QFETCH(int, tabs);
        PropertyBag bag;
        bag.write<qint32>("TabHeight", storedHeight);
        bag.write<qint32>("NumberOfTabs", storedTabs);
        // Every stored tab gets a caption, so the load has per-tab work for each of up to 20,000
        // tabs.
        for (int i = 1; i <= storedTabs; ++i)
            bag.write(QStringLiteral("TabText%1").arg(i), QStringLiteral("页%1").arg(i));
        xpKestrelTab strip;
        strip.resize(400, 300);
        const std::clock_t start = std::clock(); // processor time: the machine may be busy
        strip.ReadProperties(bag);
        PropertyBag written;
        strip.WriteProperties(written);
        // Reading and writing back together must take under 3 seconds of processor time.
        QVERIFY(std::clock() - start < 3 * CLOCKS_PER_SEC);
        QCOMPARE(strip.TabHeight(), height);
        QCOMPARE(strip.NumberOfTabs(), tabs);
        // The written count equals the clamped count, so the cut also holds in the next save.
        QCOMPARE(written.read<qint32>("NumberOfTabs", 0), tabs);
    }

    // A stored tab width of millions with the tabs at the side asked for scroll buttons (and a
    // surface) that wide.
    void outOfRangeTabWidth_data()
    {
        // Negative widths clamp to minus the same maximum, and an ordinary 75 passes through
        // unchanged.
        QTest::addColumn<qint32>("stored");
        QTest::addColumn<int>("width");
        QTest::newRow("50,000,000") << 50000000 << int(xpKestrelTab::MaxStoredTabWidth);
        QTest::newRow("-50,000,000") << -50000000 << -int(xpKestrelTab::MaxStoredTabWidth);
        QTest::newRow("largest kept") << int(xpKestrelTab::MaxStoredTabWidth) << int(xpKestrelTab::MaxStoredTabWidth);
        QTest::newRow("an ordinary one") << 75 << 75;
    }
    void outOfRangeTabWidth()
    {
        QFETCH(qint32, stored);
        QFETCH(int, width);
        PropertyBag bag;
        bag.write<qint32>("Alignment", xpKestrelTab::AlignLeft);
        bag.write<qint32>("NumberOfTabs", 12);
        bag.write<qint32>("TabWidth1", stored);
        xpKestrelTab strip;
        strip.resize(300, 120);
        strip.ReadProperties(bag);
        QCOMPARE(strip.TabWidth(1), width);
        // The up scroll button's image must be no wider than the limit, so the clamped width and
        // not the stored one sizes it.
        QVERIFY(strip.leftUpButton()->image().width() <= xpKestrelTab::MaxStoredTabWidth);
        PropertyBag written;
        strip.WriteProperties(written);
        // The clamped width, not the stored one, is what gets saved again.
        QCOMPARE(written.read<qint32>("TabWidth1", 0), width);
    }
};

// QTEST_MAIN supplies main with the application object that these widget tests need.
QTEST_MAIN(tst_tabstripproperties)
#include "tst_tabstripproperties.moc"
