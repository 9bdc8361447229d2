/*
 * Tests how PartRowEditor ties one row's five boxes to a DesignerModel in both directions: model
 * text shows in the boxes without being written back, and the user's typing or picking reaches the
 * model. Each test gets a fresh model built from fixed manufacturer names and a price catalog. It
 * then builds a BoundRow, which puts the boxes on their own shown window with the editor over
 * them. Three tests run once with a warranty list and once with a typed warranty. The user's
 * typing and picking are sent as QTest key clicks.
 */
#include "controls/partrow/editcombo.h"
#include "designer/designermodel.h"
#include "designer/partroweditor.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Row 1 is the only row with manufacturers and catalog models. Its neighbours, rows 0 and 2, show
// that other rows stay untouched.
constexpr int Row = 1;

// The keys a user presses to replace a field's text.
void retype(QWidget *field, const QString &text)
{
    // Focus comes first so the key clicks go to this box. Ctrl+A and Delete then clear it, so the
    // typed text replaces the old text instead of joining it.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// A row's boxes on a window of their own, bound by an editor: with the warranty list, as the
// designer places them, or with a typed warranty, as the wizard does.
struct BoundRow {
    // The window parents every box and the editor, so all of them go when it does.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Kept in DesignerField order, since box() indexes the array by the field's value.
    std::array<QWidget *, DesignerModel::RowFieldCount> boxes{};
    PartRowEditor *editor = nullptr;
    int part;

    BoundRow(DesignerModel &model, bool warrantyList, int partRow = Row)
        : part(partRow)
    {
        if (warrantyList) {
            auto *warranty = new EditCombo(window.get());
            warranty->setList(DesignerModel::warrantyChoices());
            bind(model, warranty);
        } else {
            bind(model, new QLineEdit(window.get()));
        }
    }

    template <class WarrantyBox>
    void bind(DesignerModel &model, WarrantyBox *warranty)
    {
        PartRowBoxes<WarrantyBox> row;
        row.cboCorp = new EditCombo(window.get());
        row.txtHardw = new EditCombo(window.get());
        row.txtMatter = warranty;
        row.txtNumber = new QLineEdit(window.get());
        row.txtPrice = new QLineEdit(window.get());
        boxes = {row.cboCorp, row.txtHardw, row.txtMatter, row.txtNumber, row.txtPrice};
        // Each box gets its own 24-pixel strip, 30 pixels below the one before, so no two boxes
        // overlap.
        int top = 0;
        for (QWidget *box : boxes) {
            box->setGeometry(0, top, 200, 24);
            top += 30;
        }
        // The editor is made only once all five boxes exist, and it is given the row it binds.
        editor = new PartRowEditor(model, part, row, window.get());
        // Focus and key clicks in the tests need a shown window.
        window->show();
    }

    QWidget *box(DesignerField field) const { return boxes[static_cast<int>(field)]; }
    // Returns null for a QLineEdit box, which is how callers tell the two kinds of box apart.
    EditCombo *combo(DesignerField field) const { return qobject_cast<EditCombo *>(box(field)); }
    QString shown(DesignerField field) const
    {
        if (const EditCombo *list = combo(field))
            return list->Text();
        // Every box that is not an EditCombo is a QLineEdit, because bind makes them that way.
        return static_cast<QLineEdit *>(box(field))->text();
    }
};

} // namespace

class tst_partroweditor : public QObject {
    Q_OBJECT

    CorpNameTable m_corpNames;
    PriceCatalogTable m_catalog;
    // Held through a pointer so that one test can destroy the model while its boxes live on.
    std::unique_ptr<DesignerModel> m_model;

    DesignerModel &model() { return *m_model; }

private Q_SLOTS:
    void initTestCase()
    {
        // Row 0 has no manufacturers and row 1 has two. Asus, at position 0 of row 1, gets two
        // catalog models, at 899 and 2999.
        m_corpNames[0] = QStringList{};
        m_corpNames[Row] = QStringList{"Asus", "MSI"};
        m_catalog.setModels(Row, 0, {{"B650M", 899, ""}, {"X670E", 2999, ""}});
    }

    void init()
    {
        m_model = std::make_unique<DesignerModel>(m_corpNames, m_catalog);
        m_model->LoadCorp();
    }

    void warrantyKinds_data()
    {
        QTest::addColumn<bool>("warrantyList");
        QTest::newRow("warranty list") << true;
        QTest::newRow("typed warranty") << false;
    }

    void theBoxesShowTheRowFromTheStart_data() { warrantyKinds_data(); }
    void theBoxesShowTheRowFromTheStart()
    {
        QFETCH(bool, warrantyList);
        // The model is set before the row is bound, so the boxes must show its text at once.
        model().setText(DesignerField::Corp, Row, QStringLiteral("MSI"));
        model().setText(DesignerField::Matter, Row, QStringLiteral("三年"));
        const BoundRow row(model(), warrantyList);
        QCOMPARE(row.shown(DesignerField::Corp), QStringLiteral("MSI"));
        QCOMPARE(row.shown(DesignerField::Matter), QStringLiteral("三年"));
        // The quantity was never set, yet it shows 1.
        QCOMPARE(row.shown(DesignerField::Number), QStringLiteral("1"));
        QCOMPARE(row.combo(DesignerField::Corp)->count(), 2);
        QCOMPARE(row.combo(DesignerField::Corp)->currentIndex(), 1); // the arrow keys go on from MSI
    }

    void typingGoesToTheModelWithItsChangeHandling_data() { warrantyKinds_data(); }
    void typingGoesToTheModelWithItsChangeHandling()
    {
        QFETCH(bool, warrantyList);
        const BoundRow row(model(), warrantyList);
        const std::pair<DesignerField, QString> typed[] = {{DesignerField::Corp, "Gigabyte"},
                                                           {DesignerField::Hardware, "B760M"},
                                                           {DesignerField::Matter, "3y"},
                                                           {DesignerField::Number, "2"},
                                                           {DesignerField::Price, "450"}};
        for (const auto &[field, text] : typed) {
            QWidget *box = row.box(field);
            retype(row.combo(field) ? row.combo(field)->lineEdit() : box, text);
            QCOMPARE(model().text(field, Row), text);
        }
        QVERIFY(model().IfSave());
        // Quantity 2 at price 450 gives 900.
        QCOMPARE(model().totalText(), QStringLiteral(" 900元"));
        // The other rows keep their texts.
        QCOMPARE(model().text(DesignerField::Corp, Row + 1), QString());
        QCOMPARE(model().text(DesignerField::Price, Row - 1), QString());
    }

    void theModelsChangesShowInItsOwnRowOnly_data() { warrantyKinds_data(); }
    void theModelsChangesShowInItsOwnRowOnly()
    {
        QFETCH(bool, warrantyList);
        const BoundRow row(model(), warrantyList, 0); // the fields outside the rows come as row 0's
        // Six setText calls must give six signals. An extra signal would mean a box wrote its
        // shown text back to the model.
        QSignalSpy changes(m_model.get(), &DesignerModel::textChanged);
        model().setText(DesignerField::Hardware, 0, QStringLiteral("X670E"));
        model().setText(DesignerField::Matter, 0, QStringLiteral("五年"));
        model().setText(DesignerField::Price, 0, QStringLiteral("2999"));
        // Row 1's price must not reach the box bound to row 0, which keeps 2999.
        model().setText(DesignerField::Price, 1, QStringLiteral("5"));
        model().setText(DesignerField::SellName, QStringLiteral("老王"));
        model().setText(DesignerField::About, QStringLiteral("备注"));
        QCOMPARE(row.shown(DesignerField::Hardware), QStringLiteral("X670E"));
        QCOMPARE(row.shown(DesignerField::Matter), QStringLiteral("五年"));
        QCOMPARE(row.shown(DesignerField::Price), QStringLiteral("2999"));
        QCOMPARE(changes.count(), 6); // showing a text wrote nothing back
    }

    void pickingAManufacturerFillsTheModelList()
    {
        const BoundRow row(model(), true);
        EditCombo *corp = row.combo(DesignerField::Corp);
        corp->setFocus();
        // With nothing picked, one Down key picks the first entry.
        QTest::keyClick(corp, Qt::Key_Down); // Asus
        QCOMPARE(model().corpPosition(Row), 0);
        // The hardware list gets the catalog's two models, yet picking a manufacturer leaves the
        // model unchanged.
        QCOMPARE(row.combo(DesignerField::Hardware)->count(), 2);
        QCOMPARE(row.combo(DesignerField::Hardware)->itemText(1), QStringLiteral("X670E"));
        QVERIFY(!model().IfSave()); // a pick is not a change
    }

    // The window picks the model, since the wizard shows its note too.
    void aModelPickedIsLeftToTheWindow()
    {
        const BoundRow row(model(), true);
        QSignalSpy clicked(row.editor, &PartRowEditor::hardwareClicked);
        // Fills the hardware list with Asus's two models, so the Down keys have entries to move
        // through.
        model().pickCorp(Row, 0);
        EditCombo *hardware = row.combo(DesignerField::Hardware);
        hardware->setFocus();
        QTest::keyClick(hardware, Qt::Key_Down);
        QTest::keyClick(hardware, Qt::Key_Down);
        QCOMPARE(clicked.count(), 2);
        // The second Down key reports index 1, and the editor writes no price itself.
        QCOMPARE(clicked.at(1).at(0).toInt(), 1);
        QCOMPARE(model().text(DesignerField::Price, Row), QString());
    }

    void aWarrantyPickedFromTheListIsItsText()
    {
        const BoundRow row(model(), true);
        EditCombo *warranty = row.combo(DesignerField::Matter);
        warranty->setFocus();
        QTest::keyClick(warranty, Qt::Key_Down); // after 一年
        // Down from 一年 lands on 三年. Unlike a manufacturer pick, this pick changes the model.
        QCOMPARE(model().text(DesignerField::Matter, Row), QStringLiteral("三年"));
        QVERIFY(model().IfSave());
    }

    // A window's model goes before its boxes: what they report then reaches nothing.
    void boxesThatOutliveTheModelReachNothing()
    {
        const BoundRow row(model(), true);
        QSignalSpy clicked(row.editor, &PartRowEditor::hardwareClicked);
        model().pickCorp(Row, 0);
        // The model is destroyed before the boxes. Keys and typing after that must neither crash
        // nor emit hardwareClicked.
        m_model.reset();
        EditCombo *hardware = row.combo(DesignerField::Hardware);
        hardware->setFocus();
        QTest::keyClick(hardware, Qt::Key_Down);
        retype(row.combo(DesignerField::Corp)->lineEdit(), QStringLiteral("Asus"));
        retype(row.box(DesignerField::Price), QStringLiteral("1"));
        QCOMPARE(clicked.count(), 0);
    }
};

QTEST_MAIN(tst_partroweditor)
#include "tst_partroweditor.moc"
