// A window as the settings centre will build it: a five-tab strip, placed from its stored
// properties, hosting five pages and showing the page of the selected tab.
#include "controls/tabstrip/scrollbutton.h"
#include "controls/tabstrip/xpkestreltab.h"

#include "platform/gdi/surfacepng.h"
#include "platform/propertybag.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Captions in tab order: index i-1 holds tab i's caption, used both for the stored TabText keys
// and for each page's label.
const QStringList Captions{QStringLiteral("常规设置"), QStringLiteral("系统数据设置"),
                           QStringLiteral("自定义数据设置"), QStringLiteral("厂商数据管理"),
                           QStringLiteral("报价显示")};

// The stored properties of the settings centre's strip.
PropertyBag settingsCentreStrip()
{
    PropertyBag bag;
    bag.write<qint32>("Alignment", 0);
    bag.write<qint32>("TabHeight", 22);
    bag.write("BackColor", Gdi::rgb(236, 233, 216));
    bag.write("BackColorScroll", Gdi::rgb(236, 233, 216));
    bag.write("ForeColor", Gdi::ColorRef(0));
    bag.write("ForeColorActive", Gdi::rgb(56, 80, 152));
    bag.write("ForeColorHot", Gdi::rgb(0, 0, 255));
    bag.write("ForeColorDisabled", Gdi::rgb(196, 193, 176));
    bag.write("FrameColor", Gdi::rgb(196, 193, 176));
    bag.write("ScrollArrowColor", Gdi::rgb(176, 173, 156));
    bag.write("MaskColor", Gdi::rgb(255, 0, 255));
    bag.write("TabHotStripColor", Gdi::rgb(232, 144, 40));
    bag.write<qint32>("SelectedTab", 1);
    FontDescription font;  // 宋体 9 pt, GB2312
    bag.write("Font", font);
    bag.write<qint32>("NumberOfTabs", 5);
    // Each of the five tabs is stored auto-sized, 60 wide and enabled.
    for (int i = 1; i <= 5; ++i) {
        bag.write(QStringLiteral("AutoSize%1").arg(i), true);
        bag.write<qint32>(QStringLiteral("TabWidth%1").arg(i), 60);
        bag.write(QStringLiteral("TabText%1").arg(i), Captions[i - 1]);
        bag.write(QStringLiteral("TabEnabled%1").arg(i), true);
    }
    return bag;
}

class PagesWindow : public QWidget {
public:
    explicit PagesWindow(const QSize &size)
    {
        resize(size);
        strip = new xpKestrelTab(this);
        // The strip fills the window less an 8-pixel margin on each side, so a 560×300 window
        // gives a 544×284 strip.
        strip->setGeometry(8, 8, size.width() - 16, size.height() - 16);
        // The host handles the event as the window loads, before its pages exist.
        connect(strip, &xpKestrelTab::TabPressed, this, [this](qint16) { showSelectedPage(); });
        // This load raises TabPressed while pages is still empty, so the connected
        // showSelectedPage loops over nothing at that point.
        strip->ReadProperties(settingsCentreStrip());
        for (int i = 0; i < 5; ++i) {
            // Pages are children of the strip, so their geometry is measured from the strip's
            // corner.
            auto *page = new QWidget(strip);
            // Each page sits below the tab row, 8 in from the left and TabHeight+8 down. Its width
            // is 16 less than the strip's, and its height is TabHeight+16 less. With 22-high tabs
            // in a 544×284 strip, that gives 528×246 at (8, 30).
            page->setGeometry(8, strip->TabHeight() + 8, strip->width() - 16,
                              strip->height() - strip->TabHeight() - 16);
            auto *layout = new QVBoxLayout(page);
            layout->addWidget(new QLabel(Captions[i], page));
            layout->addWidget(new QCheckBox(QStringLiteral("选项 %1").arg(i + 1), page));
            layout->addStretch();
            pages << page;
        }
        // The TabPressed raised by the load found no pages, so this call is what first shows the
        // selected tab's page.
        showSelectedPage();
    }

    void showSelectedPage()
    {
        // Tabs count from 1 and pages from 0, so page i shows only when i+1 equals SelectedTab,
        // and every other page is hidden.
        for (int i = 0; i < pages.size(); ++i)
            pages[i]->setVisible(i + 1 == strip->SelectedTab());
    }

    // Returns the 1-based tab number of the first visible page, or 0 when no page is visible.
    int visiblePage() const
    {
        for (int i = 0; i < pages.size(); ++i)
            if (pages[i]->isVisible())
                return i + 1;
        return 0;
    }

    xpKestrelTab *strip = nullptr;
    QList<QWidget *> pages;
};

// Integer midpoint of a rectangle, used as a tab's click point; for example, left 10 and right 71
// give x 40.
QPoint centre(const Gdi::Rect &r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

} // namespace

class tst_tabstripwindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Clicks each tab's centre in a mixed order, so every click changes the selection and must
    // move the visible page with it.
    void pagesFollowTheTabs()
    {
        PagesWindow window(QSize(560, 300));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.visiblePage(), 1);
        // At this width the test expects all five tabs to fit, with the scroll panel hidden.
        QVERIFY(window.strip->scrollPanel()->isHidden());
        // The result of writeSurfaceForReview is not checked, so these captures record the drawn
        // window without affecting pass or fail.
        Gdi::writeSurfaceForReview(window.grab().toImage(), QStringLiteral("tabstrip window page 1"));
        for (int tab : {3, 5, 2, 4, 1}) {
            QTest::mouseClick(window.strip, Qt::LeftButton, Qt::NoModifier, centre(window.strip->tabRect(tab)));
            QCOMPARE(window.strip->SelectedTab(), tab);
            QCOMPARE(window.visiblePage(), tab);
            Gdi::writeSurfaceForReview(window.grab().toImage(),
                                       QStringLiteral("tabstrip window page %1").arg(tab));
        }
        // The key goes to the strip, so it needs focus first. The loop ended on tab 1, so Right
        // should select tab 2, and through TabPressed show page 2.
        window.strip->setFocus();
        QTest::keyClick(window.strip, Qt::Key_Right);
        QCOMPARE(window.visiblePage(), 2);
    }

    // The strip is only 244 wide here, and the test expects its five tabs to need the scroll
    // panel.
    void narrowWindowScrolls()
    {
        PagesWindow window(QSize(260, 200));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.strip->scrollPanel()->isHidden());
        Gdi::writeSurfaceForReview(window.grab().toImage(), QStringLiteral("tabstrip window narrow"));
        QTest::mouseClick(window.strip->rightDownButton(), Qt::LeftButton);
        // One click on the right/down button should move the first visible tab from 1 to 2.
        QCOMPARE(window.strip->firstVisibleTab(), 2);
        Gdi::writeSurfaceForReview(window.grab().toImage(), QStringLiteral("tabstrip window narrow scrolled"));
    }

    void readByAssistiveTechnology()
    {
        PagesWindow window(QSize(560, 300));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.strip->setTabCaption(4, QStringLiteral("厂商&&数据(&M)"));
        window.strip->setTabEnabled(5, false);
        QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(window.strip);
        QVERIFY(strip);
        // The strip is a page-tab list whose child index is the tab number minus 1. The count
        // check allows children beyond the five tabs.
        QCOMPARE(strip->role(), QAccessible::PageTabList);
        QVERIFY(strip->childCount() >= 5);
        QAccessibleInterface *first = strip->child(0);
        QCOMPARE(first->role(), QAccessible::PageTab);
        QCOMPARE(first->text(QAccessible::Name), Captions[0]);
        QVERIFY(first->state().selected);
        QCOMPARE(strip->indexOfChild(first), 0);
        // A doubled ampersand stays as one literal ampersand in the name. The (&M) marker loses
        // its ampersand there and becomes the Alt+M accelerator.
        QCOMPARE(strip->child(3)->text(QAccessible::Name), QStringLiteral("厂商&数据(M)"));
        QCOMPARE(strip->child(3)->text(QAccessible::Accelerator), QStringLiteral("Alt+M"));
        // Tab 5 was disabled above, so its accessible state reports disabled.
        QVERIFY(strip->child(4)->state().disabled);
        QVERIFY(!strip->child(1)->state().selected);
        // Pressing tab 2 through the accessibility action selects it as a click would, and the
        // host shows page 2 through TabPressed.
        strip->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window.visiblePage(), 2);
        QVERIFY(strip->child(1)->state().selected);
    }
};

// QTEST_MAIN supplies main with the application object that showing this window needs.
QTEST_MAIN(tst_tabstripwindow)
#include "tst_tabstripwindow.moc"
