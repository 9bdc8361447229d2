/*
 * Widget tests of the settings centre window, frmSet, driven by mouse clicks, keys and
 * accessibility actions. init gives each test function a fresh sandbox with a scripted message
 * box, known manufacturer names and small data files, and cleanup throws it away, so no test sees
 * another test's files or answers. Tests read the message box's record of what it showed, and
 * queue its answers before the click that asks. Pages are told apart by which of the five panels
 * is visible, and tabs are clicked at the centre of their rectangles.
 */
#include "app/catalog.h"
#include "app/catalogcorpcell.h"
#include "app/datafilesize.h"
#include "controls/tabstrip/xpkestreltab.h"
#include "designer/designermodel.h"
#include "platform/desktopfiletypes.h"
#include "platform/programdir.h"
#include "platform/registry.h"
#include "support/applicationfont.h"
#include "support/scriptedmessagebox.h"
#include "platform/settingsstore.h"
#include "platform/textfile.h"
#include "settings/frmSet.h"
#include "settings/manufacturerpagewidget.h"
#include "settings/pricelistpagewidget.h"
#include "settings/pricepagewidget.h"

#include <QAccessible>
#include <QDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "settings/settingsfixture.h"
#include <QTreeView>

#include <optional>

class tst_frmSet : public QObject {
    Q_OBJECT

    std::optional<SettingsSandbox<ScriptedMessageBox>> m_sandbox;
    // Points into the sandbox, which each init rebuilds; it is not valid after cleanup.
    ScriptedMessageBox *m_box = nullptr;

    QString file(const char *name) const { return m_sandbox->path(QString::fromLatin1(name)); }

    // The panel shown, by tab: 1 Picture1, 2 Picture3, 3 Picture4, 4 Picture5, 5 Picture2.
    static int shownPage(frmSet &window)
    {
        const QList<QWidget *> byTab = {window.Picture1, window.Picture3, window.Picture4, window.Picture5,
                                        window.Picture2};
        int shown = 0;
        for (int i = 0; i < byTab.size(); ++i) {
            if (byTab[i]->isVisible())
                shown = shown ? -1 : i + 1;
        }
        return shown;
    }

    static void clickTab(frmSet &window, int tab)
    {
        // The tab strip gives a rectangle by its left, right, top and bottom edges; the click goes
        // to its centre.
        const Gdi::Rect r = window.xpKestrelTab1->tabRect(tab);
        QTest::mouseClick(window.xpKestrelTab1, Qt::LeftButton, {},
                          QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }

private Q_SLOTS:
    void init()
    {
        // emplace replaces any earlier sandbox, so each test function starts afresh.
        m_sandbox.emplace();
        m_box = &m_sandbox->fake<ScriptedMessageBox>();
        // Clears every category before filling category 0 with two names and category 5 with one,
        // so tests can check row counts of 2 and 1.
        CorpNames() = {};
        CorpNames()[0] = QStringList{"英特尔", "AMD"};
        CorpNames()[5] = QStringList{"七彩虹"};
        TextFile::writeWhole(file("corp.nte"), QStringLiteral("英特尔|AMD"));
        // Two price lines; the second, at 799, is the one the price tests select.
        TextFile::writeWhole(file("price.nte"), QStringLiteral("英特尔|酷睿 i5-12400F|699|CPU|盒装\r\nAMD|锐龙 5 5600|799|CPU|\r\n"));
        TextFile::writeWhole(file("priceself.nte"), QString());
    }

    // Dropping the sandbox ends its fakes and folders before the next init.
    void cleanup() { m_sandbox.reset(); }

    void theWindowAsItOpens()
    {
        frmSet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Velquin V7 设置中心"));
        QCOMPARE(window.xpKestrelTab1->NumberOfTabs(), 5);
        QCOMPARE(window.xpKestrelTab1->TabCaption(4), QStringLiteral("厂商数据管理"));
        QCOMPARE(shownPage(window), 1);
        QCOMPARE(window.Check1[0]->checkState(), Qt::Checked);
        QCOMPARE(window.Check1[1]->checkState(), Qt::Unchecked);
        // The system price page lists the two lines of price.nte.
        QCOMPARE(window.systemPage->list()->model()->rowCount(), 2);
        QCOMPARE(window.corpPage->categoryBox()->currentIndex(), 0);
        QCOMPARE(window.corpPage->names()->model()->rowCount(), 2);
        // The default addresses are chosen at first, which leaves the address boxes read-only.
        QVERIFY(window.pricePage->defaultPages()->isChecked());
        QVERIFY(window.pricePage->addressBox(0)->isReadOnly());
        QVERIFY(window.Command1->isDefault());
    }

    void theTabsSwitchThePages()
    {
        frmSet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The tabs are visited away from the first and back to it, so each click changes page.
        for (int tab : {2, 3, 4, 5, 1}) {
            clickTab(window, tab);
            QCOMPARE(window.xpKestrelTab1->SelectedTab(), tab);
            QCOMPARE(shownPage(window), tab);
        }
        // Arrow keys need the focus on the strip; Right moves one tab on and Left one back, so
        // Left from tab 5 shows 4.
        window.xpKestrelTab1->setFocus();
        for (int tab : {2, 3, 4, 5}) {
            QTest::keyClick(window.xpKestrelTab1, Qt::Key_Right);
            QCOMPARE(shownPage(window), tab);
        }
        QTest::keyClick(window.xpKestrelTab1, Qt::Key_Left);
        QCOMPARE(shownPage(window), 4);
    }

    void everyPageKeepsTheWindowFont()
    {
        frmSet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int tab : {1, 2, 3, 4, 5})
            clickTab(window, tab);
        // Every tab is clicked first, so every page has been shown before the check.
        QCOMPARE(controlsInApplicationFont(window), QStringList());
        // The read-only address box keeps its own base colour.
        QCOMPARE(window.pricePage->addressBox(0)->palette().color(QPalette::Base), QColor(0xDD, 0xF0, 0xE0));
    }

    void aScreenReaderReadsAPageTabList()
    {
        frmSet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(window.xpKestrelTab1);
        QVERIFY(strip);
        QCOMPARE(strip->role(), QAccessible::PageTabList);
        QStringList names;
        for (int i = 0; i < strip->childCount(); ++i) {
            if (strip->child(i)->role() == QAccessible::PageTab)
                names << strip->child(i)->text(QAccessible::Name);
        }
        // Only children with the page-tab role are collected, in tab order.
        QCOMPARE(names, QStringList({"常规设置", "系统数据设置", "自定义数据设置", "厂商数据管理", "报价显示"}));
    }

    void editAPriceAndOk()
    {
        frmSet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        clickTab(window, 2);
        PriceListPageWidget *page = window.systemPage;
        const QRect row = page->list()->visualRect(page->list()->model()->index(1, 0));
        // Clicking row 1 selects the second price line and fills the edit boxes from it.
        QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(page->priceBox()->text(), QStringLiteral("799"));
        QCOMPARE(page->corpBox()->currentText(), QStringLiteral("AMD"));
        page->priceBox()->selectAll();
        QTest::keyClicks(page->priceBox(), QStringLiteral("abc"));
        page->modifyButton()->click();
        QCOMPARE(m_box->shown.size(), 1); // refused, nothing changed
        QCOMPARE(m_box->shown[0].icon, MessageIcon::Exclamation);
        page->priceBox()->selectAll();
        QTest::keyClicks(page->priceBox(), QStringLiteral("759"));
        page->modifyButton()->click();
        // Column 3 holds the price, now 759.
        QCOMPARE(page->list()->model()->index(1, 3).data().toString(), QStringLiteral("759"));
        window.Command1->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(m_box->shown.last().text, QStringLiteral("您所做的改动将在下次启动Velquin后生效。"));
        QCOMPARE(m_box->shown.last().icon, MessageIcon::Information);
        // The saved file holds both lines with the new price, followed by one extra line break.
        QCOMPARE(TextFile::readText(file("price.nte"), DataFileSizeLimit).value_or(QString()),
                 QStringLiteral("英特尔|酷睿 i5-12400F|699|CPU|盒装\r\nAMD|锐龙 5 5600|759|CPU|\r\n\r\n"));
    }

    void cancelAsksAfterAChange_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("yes discards") << MessageAnswer::Yes << true;
        QTest::newRow("no keeps the window") << MessageAnswer::No << false;
    }
    void cancelAsksAfterAChange()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, closes);
        frmSet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Check1[3]->click();
        window.Check1[3]->click(); // back as it was: still a change
        // The answer is queued before Cancel, which asks its question.
        m_box->answers << answer;
        window.Command2->click();
        QCOMPARE(m_box->shown.size(), 1);
        QCOMPARE(m_box->shown[0].text, QStringLiteral("您要放弃所作的改变吗？"));
        QCOMPARE(m_box->shown[0].buttons, MessageButtons::YesNo);
        // Yes closes the window; No leaves it open, with box 3 unchecked as the two clicks left
        // it.
        QCOMPARE(!window.isVisible(), closes);
        if (!closes)
            QCOMPARE(window.Check1[3]->checkState(), Qt::Unchecked);
    }

    void manufacturerEditsCloseWithoutAQuestionAndStayInMemory()
    {
        frmSet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        clickTab(window, 4);
        // The name is added to category 0, the one shown, before the category is switched.
        window.corpPage->nameBox()->setText(QStringLiteral("VIA"));
        window.corpPage->addButton()->click();
        window.corpPage->categoryBox()->setCurrentIndex(5);
        // The signal is raised by hand as well, as a user's choice would raise it.
        Q_EMIT window.corpPage->categoryBox()->activated(5);
        // Category 5 holds one name.
        QCOMPARE(window.corpPage->names()->model()->rowCount(), 1);
        // Escape closes the window with no question, even though the list was edited.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QVERIFY(m_box->shown.isEmpty());
        // The added name is appended to category 0 in memory, though nothing was confirmed.
        QCOMPARE(CorpNames()[0], QStringList({"英特尔", "AMD", "VIA"}));
    }

    // A box ticked, an option chosen and an address set without a click or a keystroke (as a
    // screen reader does) are what OK saves.
    void aStateSetWithoutAClickIsWhatOkSaves()
    {
        frmSet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Runs an accessibility action on a control instead of a mouse or key event; a failed
        // QVERIFY here returns from the lambda only.
        const auto act = [](QWidget *control, const QString &action) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible && accessible->actionInterface());
            accessible->actionInterface()->doAction(action);
        };
        act(window.Check1[1], QAccessibleActionInterface::toggleAction());
        QCOMPARE(window.Check1[1]->checkState(), Qt::Checked);
        clickTab(window, 5);
        // Choosing own addresses makes the address boxes editable.
        act(window.pricePage->ownAddresses(), QAccessibleActionInterface::toggleAction());
        QVERIFY(window.pricePage->ownAddresses()->isChecked());
        QVERIFY(!window.pricePage->addressBox(0)->isReadOnly());
        // The text is set through the accessible value, without keystrokes.
        QAccessible::queryAccessibleInterface(window.pricePage->addressBox(0))
            ->setText(QAccessible::Value, QStringLiteral("http://example.com/bj/1.htm"));
        QCOMPARE(window.pricePage->addressBox(0)->text(), QStringLiteral("http://example.com/bj/1.htm"));

        window.Command1->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(m_box->shown.size(), 1);
        QCOMPARE(m_box->shown[0].text, QStringLiteral("您所做的改动将在下次启动Velquin后生效。"));
        // The ticked box is saved with a space before the 1.
        QCOMPARE(SettingsStore::GetSetting(QStringLiteral("Settings"), QStringLiteral("ShowDIYForm")), QStringLiteral(" 1"));
        // The value 2 records that own addresses were chosen rather than the defaults.
        QCOMPARE(SettingsStore::GetSetting(QStringLiteral("SetBJ"), QStringLiteral("IfYes")), QStringLiteral("2"));
        QCOMPARE(SettingsStore::GetSetting(QStringLiteral("SetBJ"), QStringLiteral("A 0")),
                 QStringLiteral("http://example.com/bj/1.htm"));
        // down.htm is rewritten with a link to the address that was set.
        QVERIFY(TextFile::readText(file("down.htm"), DataFileSizeLimit).value_or(QString()).contains(
            QStringLiteral("<a href=\"http://example.com/bj/1.htm\">CPU</a>")));
    }

    // Enter is the window's OK everywhere, in the new-name box too: it does not add the name.
    void enterInTheNewNameBoxIsOk()
    {
        frmSet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        clickTab(window, 4);
        window.corpPage->nameBox()->setFocus();
        QTest::keyClicks(window.corpPage->nameBox(), QStringLiteral("VIA"));
        // Return reaches the window's default button, even from the line edit.
        QTest::keyClick(window.corpPage->nameBox(), Qt::Key_Return);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // The typed name was not added.
        QCOMPARE(CorpNames()[0], QStringList({"英特尔", "AMD"}));
        // corp.nte is written by OK and still begins with the two old names.
        QVERIFY(TextFile::readText(file("corp.nte"), DataFileSizeLimit).value_or(QString()).startsWith(QStringLiteral("英特尔|AMD\r\n")));
    }

    // The manufacturer list shows the category the box holds, however it was chosen.
    void theCategoryBoxChoosesTheList()
    {
        frmSet window;
        // The window is never shown and no signal is raised; setting the index alone moves the
        // page to category 5.
        window.corpPage->categoryBox()->setCurrentIndex(5);
        QCOMPARE(window.centre().manufacturers().intCorpKind(), 5);
        QCOMPARE(window.corpPage->names()->model()->rowCount(), 1);
    }

    // OK asks before an edited list is written over lines it could not read; No keeps the file
    // byte for byte and drops the page's edits, Yes writes.
    void okAsksBeforeWritingOverUnreadableLines_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("yes writes") << MessageAnswer::Yes;
        QTest::newRow("no keeps the file") << MessageAnswer::No;
    }
    void okAsksBeforeWritingOverUnreadableLines()
    {
        QFETCH(MessageAnswer, answer);
        // The first line is encoded as the program writes text; the second is appended as raw
        // bytes, one of which the list cannot read.
        const QByteArray bytes = TextFile::encode(QStringLiteral("英特尔|酷睿 i5-12400F|699|CPU|盒装\r\n"))
            + "AMD|R\x81 |799|CPU|\r\n";
        QFile::remove(file("price.nte"));
        writeBytes(file("price.nte"), bytes);
        frmSet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        clickTab(window, 2);
        PriceListPageWidget *page = window.systemPage;
        QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {},
                          page->list()->visualRect(page->list()->model()->index(0, 0)).center());
        // Deleting the first line leaves the one unreadable line as the only row.
        page->deleteButton()->click();
        QCOMPARE(page->list()->model()->rowCount(), 1);
        m_box->answers << answer;
        window.Command1->click();
        QVERIFY(!window.isVisible());
        QVERIFY(m_box->shown.size() >= 1);
        QCOMPARE(m_box->shown[0].icon, MessageIcon::Question);
        QCOMPARE(m_box->shown[0].buttons, MessageButtons::YesNo);
        // The question names the file and the count of one line.
        QVERIFY(m_box->shown[0].text.contains(file("price.nte")));
        QVERIFY(m_box->shown[0].text.contains(QStringLiteral(" 1 行")));
        if (answer == MessageAnswer::Yes) {
            // Yes writes the remaining line, its unreadable byte now a question mark, followed by
            // the closing line break.
            QCOMPARE(readBytes(file("price.nte")), QByteArray("AMD|R? |799|CPU|\r\n\r\n"));
        } else {
            QCOMPARE(readBytes(file("price.nte")), bytes);
            // No drops the deletion as well, so the page is back to two rows.
            QCOMPARE(page->list()->model()->rowCount(), 2);
        }
    }

    // After reordering the manufacturers in the same run, the designer still prices each by name.
    void theDesignerAfterAReorderPicksTheRightModels()
    {
        // The names are copied before the reorder, so the catalog stays keyed by the old order.
        CatalogCorpNames() = CorpNames();
        auto catalog = std::make_unique<PriceCatalogTable>();
        // In category 0, manufacturer 0 gets the first model at 699 and manufacturer 1 the second
        // at 799.
        catalog->setModels(0, 0, {{QStringLiteral("酷睿 i5"), 699, {}}});
        catalog->setModels(0, 1, {{QStringLiteral("锐龙 5"), 799, {}}});
        {
            frmSet window;
            ManufacturerPage &page = window.centre().manufacturers();
            // Removing the first name and adding it back puts it last, which swaps the two.
            page.remove(0);
            page.add(QStringLiteral("英特尔"));
            window.Command1->click();
        }
        QCOMPARE(CorpNames()[0], QStringList({"AMD", "英特尔"}));
        DesignerModel designer(CorpNames(), *catalog, CatalogCorpNames());
        designer.LoadCorp();
        // Index 0 is now the manufacturer that was second; matched by name, it should bring up
        // that one's model and its price of 799.
        designer.pickCorp(0, 0);
        QCOMPARE(designer.text(DesignerField::Corp, 0), QStringLiteral("AMD"));
        QCOMPARE(designer.hardwareList(0), QStringList({"锐龙 5"}));
        designer.pickModel(0, 0);
        QCOMPARE(designer.text(DesignerField::Price, 0), QStringLiteral("799"));
    }
};

QTEST_MAIN(tst_frmSet)
#include "tst_frmSet.moc"
