/*
 * Tests the hardware price viewer frmPrice. initTestCase fills the shared price catalogue and
 * manufacturer names once. Each test then opens the viewer through ToolWindows::ShowHardwarePrices
 * inside a fresh sandbox of scripted message boxes and a window-effects fake. Tests choose a
 * category in Combo1, read rows through the viewer's prices() model, and double-click rows to copy
 * a model into the designer, whose DesignerModel they then inspect. cleanup closes the designer
 * without ending the program, unloads the viewer and flushes deferred deletions, so each test
 * starts with neither window.
 */
#include "app/forms.h"
#include "designer/designermodel.h"
#include "designer/designerwindow.h"
#include "platform/messagebox.h"
#include "support/programsandbox.h"
#include "support/restingtip.h"
#include "support/scriptedmessagebox.h"
#include "platform/windoweffects.h"
#include "windows/frmPrice.h"
#include "app/catalogcorpcell.h"
#include "windows/toolwindows.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QTreeView>

#include <optional>

namespace {

// A windowing system that can make windows translucent, or, with `translucent` false, cannot.
class FakeWindowEffects : public WindowEffectsService {
public:
    using Service = WindowEffectsService;

    // Tests set this to false to get a windowing system without translucency.
    bool translucent = true;
    bool translucentWindows() override { return translucent; }
};

// corp is a position in CorpNames()[part] and may lie past its end; such models are kept in the
// catalogue all the same.
void addModel(int part, int corp, const QString &name, qint16 price, const QString &note = {})
{
    PriceCatalog().append(part, corp, {name, price, note});
}

// Returns the top-level widget with this objectName, or nullptr when there is none; used to reach
// the designer window, which the tests do not otherwise hold.
QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

} // namespace

class tst_frmPrice : public QObject {
    Q_OBJECT

    std::optional<ProgramSandbox<ScriptedMessageBox, FakeWindowEffects>> m_sandbox;

    static frmPrice &viewer() { return Forms::get<frmPrice>(); }

    void doubleClickRow(int row)
    {
        QTreeView *list = viewer().ListView1;
        // Column 1 of the row is targeted. A single click selects the row first, so the double
        // click acts on a selected row.
        const QRect place = list->visualRect(list->model()->index(row, 1));
        QVERIFY(place.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    void chooseCategory(int part)
    {
        viewer().Combo1->setFocus();
        viewer().Combo1->setCurrentIndex(part);
    }

private Q_SLOTS:
    // Runs once for the whole class; the catalogue and name tables are not rebuilt between tests,
    // unlike the sandbox.
    void initTestCase()
    {
        // Empties every part's names, so only the names set below exist.
        for (int part = 0; part < PartCount; ++part)
            CorpNames()[part] = QStringList();
        QStringList many;
        for (int corp = 0; corp < 49; ++corp) // position 49 has models but, in this run, no name
            many << QStringLiteral("厂%1").arg(corp);
        // Part 2 gets 49 names, 厂0 to 厂48, so the models at positions 49 and 50 have no name.
        CorpNames()[2] = many;
        // categoryRows expects only three rows for part 2. This model at position 50 is left out,
        // while position 49 shows with an empty manufacturer.
        addModel(2, 50, QStringLiteral("不在名单上"), 1);
        addModel(2, 49, QStringLiteral("第五十家的型号"), 2);
        addModel(2, 48, QStringLiteral("第四十九家的型号"), 3);
        addModel(2, 0, QStringLiteral("第一家的型号"), 4);
        CorpNames()[13] = QStringList{QStringLiteral("罗技"), QStringLiteral("雷蛇")};
        addModel(13, 1, QStringLiteral("炼狱蝰蛇 V3"), 199, QStringLiteral("有线游戏鼠标"));
        addModel(13, 0, QStringLiteral("G304"), 179, QStringLiteral("无线"));
        // Part 3's long names are cut short by their columns, which aCutNameShowsWholeAsItsTip
        // relies on.
        CorpNames()[3] = QStringList{QStringLiteral("金百达"), QStringLiteral("Kingston Technology Company")};
        addModel(3, 0, QStringLiteral("天策 DDR4 32G 3200MHz 台式机内存条 马甲条 双通道套装"), 459,
                 QStringLiteral("两条 16G"));
        addModel(3, 0, QStringLiteral("刃 DDR5 16G"), 329, QStringLiteral("马甲条"));
        addModel(3, 1, QStringLiteral("FURY Beast DDR5 6000MHz 32G Kit RGB Desktop Memory"), 899);
        CatalogCorpNames() = CorpNames(); // the table the catalogue is indexed with, as start-up keeps it
    }

    void init()
    {
        m_sandbox.emplace();
    }

    void cleanup()
    {
        // Answers No should closing the designer ask about unsaved changes.
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::No};
        DesignerWindow::closeWithoutEnding();
        Forms::unload<frmPrice>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sandbox.reset();
    }

    void window()
    {
        ToolWindows::ShowHardwarePrices();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer()));
        QCOMPARE(viewer().windowTitle(), QStringLiteral("Velquin V7 硬件价格"));
        QVERIFY(viewer().windowFlags() & Qt::WindowStaysOnTopHint);
        QStringList entries;
        for (int i = 0; i < viewer().Combo1->count(); ++i)
            entries << viewer().Combo1->itemText(i);
        QCOMPARE(entries, QStringList({"CPU", "CPU 风扇", "主板", "内存", "硬盘", "显卡", "显示器", "声卡", "音箱",
                                       "机箱电源", "光驱", "移动存储", "键盘", "鼠标"}));
        QCOMPARE(viewer().Combo1->currentIndex(), 0);
        QCOMPARE(viewer().ListView1->model()->rowCount(), 0); // no CPU models
        QVERIFY(viewer().ListView1->isColumnHidden(PriceTableModel::NoteColumn));
        QCOMPARE(viewer().ListView1->selectionBehavior(), QAbstractItemView::SelectRows);

        // A second press shows the open viewer again.
        frmPrice *first = &viewer();
        chooseCategory(13);
        first->hide();
        ToolWindows::ShowHardwarePrices();
        QCOMPARE(&viewer(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->Combo1->currentIndex(), 13);
    }

    void categoryRows()
    {
        ToolWindows::ShowHardwarePrices();
        chooseCategory(2);
        QStringList models;
        for (int row = 0; row < viewer().prices().rowCount(); ++row)
            models << viewer().prices().manufacturer(row) + QLatin1Char('/') + viewer().prices().modelName(row);
        // Rows come out by manufacturer position, 0, 48, 49, not in the order they were added.
        QCOMPARE(models, QStringList({"厂0/第一家的型号", "厂48/第四十九家的型号", "/第五十家的型号"}));
    }

    void translucency()
    {
        ToolWindows::ShowHardwarePrices();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer()));
        QCheckBox *box = viewer().Check1;
        QVERIFY(box->isEnabled());
        QVERIFY(!box->isChecked());
        QCOMPARE(viewer().windowOpacity(), 1.0);
        QTest::mouseClick(box, Qt::LeftButton);
        // Checked means an opacity of 180/255, about 0.706, compared within 0.01 rather than
        // exactly.
        QVERIFY(qAbs(viewer().windowOpacity() - 180.0 / 255) < 0.01);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(viewer().windowOpacity(), 1.0);
    }

    // The window follows the box's state however it was set: a screen reader's toggle action or a
    // state set from elsewhere, not only a mouse click.
    void translucencyFollowsTheBoxState()
    {
        ToolWindows::ShowHardwarePrices();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer()));
        QCheckBox *box = viewer().Check1;
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(box);
        QVERIFY(access && access->actionInterface());
        // The accessibility toggle changes the box without any mouse event, and the opacity must
        // follow.
        access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(box->isChecked());
        QVERIFY(qAbs(viewer().windowOpacity() - 180.0 / 255) < 0.01);
        // Setting the state from code must also drive the opacity, in both directions.
        box->setChecked(false);
        QCOMPARE(viewer().windowOpacity(), 1.0);
        box->setChecked(true);
        QVERIFY(qAbs(viewer().windowOpacity() - 180.0 / 255) < 0.01);
    }

    void noTranslucencyDisablesTheBoxQuietly()
    {
        // Set before the viewer opens. The box must come up disabled, with opacity 1 and no
        // message shown.
        m_sandbox->fake<FakeWindowEffects>().translucent = false;
        ToolWindows::ShowHardwarePrices();
        QVERIFY(!viewer().Check1->isEnabled());
        QCOMPARE(viewer().windowOpacity(), 1.0);
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
    }

    void doubleClickFillsAHiddenDesigner()
    {
        QVERIFY(!DesignerWindow::isLoaded());
        ToolWindows::ShowHardwarePrices();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer()));
        chooseCategory(13); // 鼠标, the last entry: row 13
        // Rows are ordered by manufacturer position, so row 1 of part 13 is the model at position
        // 1, priced 199.
        doubleClickRow(1);
        QVERIFY(DesignerWindow::isLoaded());
        QWidget *designer = topLevel(QStringLiteral("frmDIY"));
        QVERIFY(designer);
        // The designer is loaded to take the row but stays hidden until shown.
        QVERIFY(!designer->isVisible());
        DesignerModel &model = DesignerWindow::model();
        QCOMPARE(model.text(DesignerField::Corp, 13), QStringLiteral("雷蛇"));
        QCOMPARE(model.text(DesignerField::Hardware, 13), QStringLiteral("炼狱蝰蛇 V3"));
        QCOMPARE(model.text(DesignerField::Price, 13), QStringLiteral("199"));
        // The price row carries neither Matter nor Number; 一年 and 1 are filled in by the copy.
        QCOMPARE(model.text(DesignerField::Matter, 13), QStringLiteral("一年"));
        QCOMPARE(model.text(DesignerField::Number, 13), QStringLiteral("1"));
        QCOMPARE(model.totalText(), QStringLiteral(" 199元"));
        // The filled row counts as an unsaved change.
        QVERIFY(model.IfSave());

        DesignerWindow::show(); // shown later, with the row
        QVERIFY(designer->isVisible());
        QCOMPARE(model.text(DesignerField::Hardware, 13), QStringLiteral("炼狱蝰蛇 V3"));
    }

    void doubleClickOverwritesTheRowOfAnOpenFile()
    {
        const QString path = m_sandbox->path(QStringLiteral("a.VQC"));
        {
            DesignerModel &model = DesignerWindow::model();
            model.setText(DesignerField::Corp, 2, QStringLiteral("旧厂"));
            model.setText(DesignerField::Hardware, 2, QStringLiteral("旧板"));
            model.setText(DesignerField::Price, 2, QStringLiteral("999"));
            model.setText(DesignerField::Price, 3, QStringLiteral("100"));
            // Saved so the designer has a file, with prices 999 in row 2 and 100 in row 3.
            QVERIFY(model.SaveFile(path));
        }
        DesignerWindow::show();
        ToolWindows::ShowHardwarePrices();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer()));
        chooseCategory(2);
        // List row 1 of part 2 is 厂48's model at 3, which replaces row 2's 999, so the total
        // becomes 3 + 100 = 103.
        doubleClickRow(1);
        DesignerModel &model = DesignerWindow::model();
        QCOMPARE(model.text(DesignerField::Corp, 2), QStringLiteral("厂48"));
        QCOMPARE(model.text(DesignerField::Hardware, 2), QStringLiteral("第四十九家的型号"));
        QCOMPARE(model.text(DesignerField::Price, 2), QStringLiteral("3"));
        QCOMPARE(model.text(DesignerField::Price, 3), QStringLiteral("100"));
        // The * after the file name marks the unsaved change.
        QCOMPARE(model.caption(), QStringLiteral("Velquin V7 － 设计配置 － [a.VQC*]"));
        QCOMPARE(model.totalText(), QStringLiteral(" 103元"));

        // A model whose manufacturer the shortened row no longer names fills an empty manufacturer
        // and touches no other row.
        doubleClickRow(2);
        // List row 2 is position 49, which has no name, so the manufacturer cell is emptied rather
        // than left as 厂48.
        QCOMPARE(model.text(DesignerField::Corp, 2), QString());
        QCOMPARE(model.text(DesignerField::Hardware, 2), QStringLiteral("第五十家的型号"));
        QCOMPARE(model.text(DesignerField::Corp, 1), QString());
        QCOMPARE(model.text(DesignerField::Price, 3), QStringLiteral("100"));
    }

    // A name its column cuts short shows whole as the tip, above the row's note; where the column
    // shows the name whole, the note alone is the tip.
    void aCutNameShowsWholeAsItsTip_data()
    {
        QTest::addColumn<QString>("model"); // the row's
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("tip");
        const QString ddr4 = QStringLiteral("天策 DDR4 32G 3200MHz 台式机内存条 马甲条 双通道套装");
        const QString fury = QStringLiteral("FURY Beast DDR5 6000MHz 32G Kit RGB Desktop Memory");
        // The tip is the whole cut text, then a newline and the row's note when there is one.
        QTest::newRow("cut model with a note") << ddr4 << int(PriceTableModel::ModelColumn) << true
                                               << ddr4 + QStringLiteral("\n两条 16G");
        QTest::newRow("cut model without a note") << fury << int(PriceTableModel::ModelColumn) << true << fury;
        QTest::newRow("model shown whole") << "刃 DDR5 16G" << int(PriceTableModel::ModelColumn) << false << "马甲条";
        QTest::newRow("cut manufacturer") << fury << int(PriceTableModel::CorpColumn) << true
                                          << "Kingston Technology Company";
        QTest::newRow("manufacturer shown whole") << ddr4 << int(PriceTableModel::CorpColumn) << false << "两条 16G";
        // This row has no note, and its price is not cut, so it shows no tip.
        QTest::newRow("price") << fury << int(PriceTableModel::PriceColumn) << false << "";
    }
    void aCutNameShowsWholeAsItsTip()
    {
        QFETCH(QString, model);
        QFETCH(int, column);
        QFETCH(bool, cut);
        QFETCH(QString, tip);
        ToolWindows::ShowHardwarePrices();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer()));
        chooseCategory(3); // 内存
        int row = 0;
        // Finds the row by model name; the check after the loop fails if no row has that name.
        while (row < viewer().prices().rowCount() && viewer().prices().modelName(row) != model)
            ++row;
        QVERIFY(row < viewer().prices().rowCount());
        QTreeView *list = viewer().ListView1;
        const QModelIndex index = viewer().prices().index(row, column);
        // Confirms each row's premise in the current font. If a name stops being cut, the test
        // fails here rather than at the tip.
        QCOMPARE(list->fontMetrics().horizontalAdvance(index.data().toString()) > list->columnWidth(column), cut);
        QCOMPARE(restingTip(list, index), tip);
    }

    void withoutASelectionNothingChanges()
    {
        ToolWindows::ShowHardwarePrices();
        chooseCategory(13);
        viewer().ListView1->clearSelection();
        // Called directly with no row selected; no designer may be loaded as a result.
        viewer().CopyPriceToDesigner();
        QVERIFY(!DesignerWindow::isLoaded());
    }
};

QTEST_MAIN(tst_frmPrice)
#include "tst_frmPrice.moc"
