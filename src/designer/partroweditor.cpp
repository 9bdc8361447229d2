/*
 * Connects one row's boxes to a DesignerModel in both directions. The private constructor
 * subscribes to the model's text and list signals. The template constructor then binds each box,
 * which fills m_boxes by field, before showRow fills the boxes, so binding must come first. While
 * the model's text or list is shown, m_mirroring stays set and the boxes' own signals write
 * nothing back.
 */
#include "designer/partroweditor.h"

#include "controls/partrow/editcombo.h"
#include "controls/partrow/rowfields.h"

#include <QLineEdit>
#include <QScopedValueRollback>

PartRowEditor::PartRowEditor(DesignerModel &model, int row, QObject *parent)
    : QObject(parent), m_model(&model), m_row(row)
{
    connect(&model, &DesignerModel::textChanged, this, &PartRowEditor::mirrorText);
    connect(&model, &DesignerModel::listChanged, this, &PartRowEditor::mirrorList);
}

void PartRowEditor::bind(DesignerField field, EditCombo *combo)
{
    box(field) = combo;
    // Change fires both for typed texts and for setText, so both reach the model.
    connect(combo, &EditCombo::Change, this, [this, field](const QString &text) {
        if (reachesModel())
            m_model->setText(field, m_row, text);
    });
    connect(combo, &EditCombo::Click, this, [this, field, combo](int position) {
        if (!reachesModel())
            return;
        switch (field) {
        case DesignerField::Corp: m_model->pickCorp(m_row, position); break;
        case DesignerField::Hardware: Q_EMIT hardwareClicked(position); break;
        default: m_model->setText(field, m_row, combo->itemText(position)); break; // a warranty: as typed
        }
    });
}

void PartRowEditor::bind(DesignerField field, QLineEdit *edit)
{
    box(field) = edit;
    connect(edit, &QLineEdit::textChanged, this, [this, field](const QString &text) {
        if (reachesModel())
            m_model->setText(field, m_row, text);
    });
}

void PartRowEditor::mirrorText(DesignerField field, int row, const QString &text)
{
    // Only this row's fields numbered below RowFieldCount have boxes; other rows and the dealer
    // fields are ignored.
    if (row != m_row || static_cast<int>(field) >= DesignerModel::RowFieldCount)
        return;
    // The rollback restores the previous value, so a nested mirror leaves the flag set until the
    // outer one ends.
    const QScopedValueRollback mirroring(m_mirroring, true);
    if (auto *combo = qobject_cast<EditCombo *>(box(field)))
        combo->showText(text);
    else
        RowFields::showLine(static_cast<QLineEdit *>(box(field)), text);
}

void PartRowEditor::mirrorList(DesignerField field, int row)
{
    if (row != m_row)
        return;
    const QScopedValueRollback mirroring(m_mirroring, true);
    auto *combo = static_cast<EditCombo *>(box(field)); // the manufacturer or the model box
    // setList keeps the shown text, so a new list never changes what the box shows.
    combo->setList(field == DesignerField::Corp ? m_model->corpList(row) : m_model->hardwareList(row));
}

void PartRowEditor::showRow()
{
    for (int k = 0; k < DesignerModel::RowFieldCount; ++k) {
        const auto field = static_cast<DesignerField>(k);
        mirrorText(field, m_row, m_model->text(field, m_row));
    }
    mirrorList(DesignerField::Corp, m_row);
    mirrorList(DesignerField::Hardware, m_row);
}
