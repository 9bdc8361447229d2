/*
 * Tests PriceListPageWidget as it sits in the frmSet settings window, opened on tab 2 inside a
 * SettingsSandbox whose ScriptedMessageBox records any message box shown. Before each test, init
 * fills the global CorpNames and writes a 40-row price.nte; cleanup drops the sandbox afterwards,
 * so each test starts from the same files. The helpers change a text box or a combo box by
 * program, screen reader, input method, keyboard or open list. Data-driven tests use them to check
 * that each path reaches Add, Modify and OK alike. Other tests check layout, scrolling, and which
 * row stays highlighted and selected after clicks, keys and deletes.
 */
#include "app/catalog.h"
#include "app/catalogfiles.h"
#include "app/datafilesize.h"
#include "controls/tabstrip/xpkestreltab.h"
#include "platform/textfile.h"
#include "settings/frmSet.h"
#include "settings/pricelistpagewidget.h"
#include "settings/settingsfixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <optional>

// These registrations let the std::function types serve as QTest data columns that QFETCH reads
// back.
Q_DECLARE_METATYPE(std::function<void(QLineEdit *, const QString &)>)
Q_DECLARE_METATYPE(std::function<void(QComboBox *, int)>)

namespace {

using SetText = std::function<void(QLineEdit *, const QString &)>;

// A box's text replaced without a keystroke of the box's own.
void setByProgram(QLineEdit *box, const QString &text)
{
    // setText replaces the text with no key event at all.
    box->setText(text);
}

void setByScreenReader(QLineEdit *box, const QString &text)
{
    // The box's accessibility interface replaces the whole text, from 0 to its current length, as
    // a screen reader does; a failing QVERIFY here returns only from this helper but still records
    // the failure.
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(box);
    QVERIFY(access && access->editableTextInterface());
    access->editableTextInterface()->replaceText(0, int(box->text().size()), text);
}

void setByInputMethod(QLineEdit *box, const QString &text)
{
    // Selecting all first makes the committed string replace the text rather than insert it at the
    // cursor.
    box->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(box, &commit);
}

using ChooseEntry = std::function<void(QComboBox *, int)>;

// A box's entry chosen without a click or keystroke of the box's own, as a screen reader does.
void chooseByProgram(QComboBox *box, int entry)
{
    box->setCurrentIndex(entry);
}

// A box's entry chosen with the keyboard on the closed box.
void chooseByKeyboard(QComboBox *box, int entry)
{
    // Each Down or Up key moves the closed box by one entry, so the loops stop on the wanted index
    // from either side.
    while (box->currentIndex() < entry)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > entry)
        QTest::keyClick(box, Qt::Key_Up);
}

// A box's entry chosen in its open list, the one shown as well.
void chooseInTheList(QComboBox *box, int entry)
{
    // The entry is made current in the popup's own view, and Return there accepts it.
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(entry, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
}

} // namespace

// The price-list page as the settings centre places it (page 2, price.nte).
class tst_pricelistpagewidget : public QObject {
    Q_OBJECT

    std::optional<SettingsSandbox<ScriptedMessageBox>> m_sandbox;

    // Paths resolve inside the sandbox folder, where init writes the data files.
    QString file(const char *name) const { return m_sandbox->path(QString::fromLatin1(name)); }

    // The settings centre, shown on page 2.
    static PriceListPageWidget *openSystemPage(frmSet &window)
    {
        // The window must be shown and exposed before tab 2 can show Picture3; any failure gives
        // nullptr, which each test checks with QVERIFY.
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return nullptr;
        window.xpKestrelTab1->setSelectedTab(2);
        return window.Picture3->isVisible() ? window.systemPage : nullptr;
    }

    static void clickRow(PriceListPageWidget *page, int row)
    {
        QTreeView *list = page->list();
        // scrollTo comes first because the click lands on the row's visual rectangle, which for a
        // row out of view lies outside the viewport.
        list->scrollTo(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    }

    static bool rowShown(QTreeView *list, int row)
    {
        // A row counts as shown only when its whole first cell lies inside the viewport, not when
        // it is partly clipped.
        const QRect place = list->visualRect(list->model()->index(row, 0));
        return place.isValid() && list->viewport()->rect().contains(place);
    }

    static QString cell(PriceListPageWidget *page, int row, int column)
    {
        // Reads the display text through the view's model, as the user sees that cell.
        return page->list()->model()->index(row, column).data().toString();
    }

private Q_SLOTS:
    void init()
    {
        // A fresh sandbox per test, created before the files are written into it.
        m_sandbox.emplace();
        CorpNames() = {};
        CorpNames()[0] = QStringList{"英特尔", "AMD"};
        CorpNames()[2] = QStringList{"华硕", "技嘉"};
        QStringList lines;
        for (int i = 0; i < 40; ++i)
            lines << QStringLiteral("英特尔|酷睿 %1|%2|CPU|第%1行").arg(i).arg(100 + i);
        TextFile::writeWhole(file("price.nte"), lines.join(QStringLiteral("\r\n")));
        TextFile::writeWhole(file("priceself.nte"), QString());
    }

    void cleanup() { m_sandbox.reset(); }

    // The shop's whole sample list: the list shows ten rows and more beside the editor, whose
    // fields and buttons all lie inside the page.
    void theListShowsTenRowsBesideTheEditor()
    {
        // The sample price.nte and corp.nte replace the test ones; corp.nte may be absent to begin
        // with, which the second alternative allows.
        QVERIFY(QFile::remove(file("price.nte")));
        QVERIFY(m_sandbox->copySampleData(QStringLiteral("price.nte")));
        QVERIFY(QFile::remove(file("corp.nte")) || !QFile::exists(file("corp.nte")));
        QVERIFY(m_sandbox->copySampleData(QStringLiteral("corp.nte")));
        // The sample manufacturer names go into the global table before the window is built.
        LoadCorpNames(file("corp.nte"), CorpNames());
        frmSet window;
        PriceListPageWidget *page = openSystemPage(window);
        QVERIFY(page);
        QTreeView *list = page->list();
        QVERIFY(list->model()->rowCount() > 400);
        QVERIFY(rowShown(list, 0));
        // On failure the message gives the viewport height and one row's height, from which the
        // number of rows that fit can be worked out.
        QVERIFY2(rowShown(list, 9), qPrintable(QStringLiteral("%1 px for rows of %2 px")
                                                     .arg(list->viewport()->height())
                                                     .arg(list->sizeHintForRow(0))));
        // Every field inside the page and beside the list, at its full height; the note box
        // shows two lines.
        const QRect pageArea = window.Picture3->rect();
        // The list's rectangle is mapped into Picture3's coordinates, the same ones pageArea uses,
        // so each field can be tested against both.
        const QRect listPlace(list->mapTo(window.Picture3, QPoint()), list->size());
        const QList<QWidget *> editor = {page->categoryBox(), page->corpBox(),     page->modelBox(),
                                         page->priceBox(),    page->noteBox(),     page->addButton(),
                                         page->modifyButton(), page->deleteButton()};
        for (QWidget *field : editor) {
            const QRect place(field->mapTo(window.Picture3, QPoint()), field->size());
            const QByteArray name = field->metaObject()->className();
            QVERIFY2(pageArea.contains(place), name);
            QVERIFY2(!place.intersects(listPlace), name);
            if (field != page->noteBox())
                QVERIFY2(field->height() >= field->minimumSizeHint().height(), name);
        }
        QVERIFY(page->noteBox()->viewport()->height() >= 2 * page->noteBox()->fontMetrics().lineSpacing());
        // The category column holds its longest entry.
        QVERIFY(list->columnWidth(0) > list->fontMetrics().horizontalAdvance(QStringLiteral("机箱电源")));
    }

    void addShowsTheNewRowAndKeepsTheSelection()
    {
        frmSet window;
        PriceListPageWidget *page = openSystemPage(window);
        QVERIFY(page);
        QTreeView *list = page->list();
        // Row 2 is selected, and row 39 is out of view before Add.
        clickRow(page, 2);
        QVERIFY(!rowShown(list, 39));
        page->addButton()->click();
        QCOMPARE(list->model()->rowCount(), 41);
        // Add copies the editor, filled from row 2, into a new last row and scrolls it into view,
        // while row 2 stays current in the view and selected in the centre's list.
        QVERIFY(rowShown(list, 40));
        QCOMPARE(cell(page, 40, 2), QStringLiteral("酷睿 2"));
        QCOMPARE(list->currentIndex().row(), 2);
        QCOMPARE(window.centre().systemList().selectedRow(), 2);
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
    }

    // Texts set without the box's own keystrokes are the ones Add, Modify and OK use.
    void addModifyAndOkTakeTheBoxesTexts_data()
    {
        QTest::addColumn<SetText>("setText");
        QTest::newRow("set by the program") << SetText(setByProgram);
        QTest::newRow("screen reader") << SetText(setByScreenReader);
        QTest::newRow("input method commit") << SetText(setByInputMethod);
    }
    void addModifyAndOkTakeTheBoxesTexts()
    {
        QFETCH(SetText, setText);
        frmSet window;
        PriceListPageWidget *page = openSystemPage(window);
        QVERIFY(page);
        // Row 0 fills category, manufacturer and note; only model and price are then set through
        // the path under test.
        clickRow(page, 0);
        setText(page->modelBox(), QStringLiteral("酷睿 i9"));
        setText(page->priceBox(), QStringLiteral("4999"));
        page->addButton()->click();
        QCOMPARE(cell(page, 40, 2), QStringLiteral("酷睿 i9"));
        QCOMPARE(cell(page, 40, 3), QStringLiteral("4999"));

        clickRow(page, 1);
        setText(page->priceBox(), QStringLiteral("88"));
        page->modifyButton()->click();
        QCOMPARE(cell(page, 1, 3), QStringLiteral("88"));
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());

        // Command1, the OK button, closes the window and writes the list to price.nte, read back
        // below within the catalogue size limit.
        window.Command1->click();
        QVERIFY(!window.isVisible());
        // value_or gives an empty list if the file cannot be read, so the comparisons fail instead
        // of the test stopping.
        const QStringList lines = TextFile::readLines(file("price.nte"), DataFileSizeLimit).value_or(QStringList());
        QCOMPARE(lines.value(1), QStringLiteral("英特尔|酷睿 1|88|CPU|第1行"));
        // The added row, last in the file, carries row 0's note 第0行 along with the typed model and
        // price.
        QCOMPARE(lines.value(40), QStringLiteral("英特尔|酷睿 i9|4999|CPU|第0行"));
    }

    // The category and manufacturer the boxes show, however they were chosen, are the ones Add
    // uses; a new category lists its manufacturers and shows the first.
    void addTakesTheChosenEntries_data()
    {
        QTest::addColumn<ChooseEntry>("choose");
        QTest::newRow("set by the program") << ChooseEntry(chooseByProgram);
        QTest::newRow("keyboard") << ChooseEntry(chooseByKeyboard);
        QTest::newRow("open list") << ChooseEntry(chooseInTheList);
    }
    void addTakesTheChosenEntries()
    {
        QFETCH(ChooseEntry, choose);
        frmSet window;
        PriceListPageWidget *page = openSystemPage(window);
        QVERIFY(page);
        clickRow(page, 0);
        // Entry 1 of CPU's list is AMD.
        choose(page->corpBox(), 1);
        QCOMPARE(page->corpBox()->currentText(), QStringLiteral("AMD"));
        page->addButton()->click();
        QCOMPARE(cell(page, 40, 0), QStringLiteral("CPU"));
        QCOMPARE(cell(page, 40, 1), QStringLiteral("AMD"));

        // Choosing category 2 refills the manufacturer box with its two names and shows the first.
        choose(page->categoryBox(), 2);
        QCOMPARE(page->corpBox()->count(), 2);
        QCOMPARE(page->corpBox()->currentText(), QStringLiteral("华硕"));
        page->addButton()->click();
        QCOMPARE(cell(page, 41, 0), QStringLiteral("主板"));
        QCOMPARE(cell(page, 41, 1), QStringLiteral("华硕"));
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
    }

    // A clicked row whose manufacturer its category does not list keeps it through Modify, while
    // the box shows the category's first; choosing a manufacturer, the one shown as well, puts
    // the chosen one in its place.
    void aRowKeepsItsOwnManufacturerUntilOneIsChosen_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("corp");
        QTest::newRow("none chosen") << -1 << "VIA";
        QTest::newRow("the one shown") << 0 << "英特尔";
        QTest::newRow("another") << 1 << "AMD";
    }
    void aRowKeepsItsOwnManufacturerUntilOneIsChosen()
    {
        QFETCH(int, chosen);
        QFETCH(QString, corp);
        // Two rows; VIA in row 1 is not among CPU's manufacturers, 英特尔 and AMD.
        TextFile::writeWhole(file("price.nte"), QStringLiteral("英特尔|酷睿 0|100|CPU|\r\nVIA|C7|50|CPU|"));
        frmSet window;
        PriceListPageWidget *page = openSystemPage(window);
        QVERIFY(page);
        clickRow(page, 1);
        // The box falls back to the category's first name while the row still holds VIA.
        QCOMPARE(page->corpBox()->currentText(), QStringLiteral("英特尔"));
        // A chosen value of -1 picks nothing; 0 picks the entry already shown, which still counts
        // as a choice and replaces VIA.
        if (chosen >= 0)
            chooseInTheList(page->corpBox(), chosen);
        page->priceBox()->setText(QStringLiteral("60"));
        page->modifyButton()->click();
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
        QCOMPARE(cell(page, 1, 1), corp);
        QCOMPARE(cell(page, 1, 3), QStringLiteral("60"));
    }

    // The keyboard reaching the list makes its first row current: that row is highlighted as
    // well, since it fills the editor and Modify works on it.
    void theRowTheKeyboardReachesIsHighlighted()
    {
        frmSet window;
        PriceListPageWidget *page = openSystemPage(window);
        QVERIFY(page);
        QTreeView *list = page->list();
        // The window must be active for the key clicks below to move focus.
        QApplication::setActiveWindow(&window);
        page->categoryBox()->setFocus();
        // Backtab from the category box moves focus back to the list in the page's tab order.
        QTest::keyClick(page->categoryBox(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), list);
        // Focus alone makes row 0 current, selected in the centre and copied into the editor.
        QCOMPARE(window.centre().systemList().selectedRow(), 0);
        QCOMPARE(page->modelBox()->text(), QStringLiteral("酷睿 0"));
        QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        // Down moves both the highlight and the editor to row 1.
        QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), 1);
        QCOMPARE(page->modelBox()->text(), QStringLiteral("酷睿 1"));
    }

    // After 删除 the highlighted row is the selected one: 修改 and 删除 work on it at once.
    void afterDeleteTheHighlightedRowIsSelected_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("middle") << 5 << 5;
        // Deleting row 39, the last, leaves 38 as the last row, which takes the selection.
        QTest::newRow("last") << 39 << 38;
    }
    void afterDeleteTheHighlightedRowIsSelected()
    {
        QFETCH(int, deleted);
        QFETCH(int, highlighted);
        frmSet window;
        PriceListPageWidget *page = openSystemPage(window);
        QVERIFY(page);
        QTreeView *list = page->list();
        clickRow(page, deleted);
        page->deleteButton()->click();
        QCOMPARE(list->model()->rowCount(), 39);
        const QModelIndexList selected = list->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), highlighted);
        QCOMPARE(list->currentIndex().row(), highlighted);
        // The editor shows the highlighted row, so the highlight, the selection and the editor
        // agree.
        QCOMPARE(page->modelBox()->text(), cell(page, highlighted, 2));

        page->priceBox()->setText(QStringLiteral("77"));
        page->modifyButton()->click();
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
        QCOMPARE(cell(page, highlighted, 3), QStringLiteral("77"));
        page->deleteButton()->click();
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
        QCOMPARE(list->model()->rowCount(), 38);
        // After the second delete, the highlight still matches the row the centre holds as
        // selected.
        QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), window.centre().systemList().selectedRow());
    }
};

// QTEST_MAIN creates a full QApplication, which the shown windows, focus and key events here need.
QTEST_MAIN(tst_pricelistpagewidget)
#include "tst_pricelistpagewidget.moc"
