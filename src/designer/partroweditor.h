#pragma once

#include "controls/partrow/partrowboxes.h"
#include "designer/designermodel.h"

#include <QObject>
#include <QPointer>
#include <array>

class QWidget;

// Binds the boxes of one part row to that row of a DesignerModel, in every window that edits part
// rows (the designer, the wizard). A text typed into a box or assigned to it goes to the model's
// setText, with its change handling; a manufacturer picked from its list goes to pickCorp, and a
// warranty picked from its list is set as the warranty's text. Whatever the model changes in the
// row shows in the boxes, and showing it reaches the model no more. The boxes show the model's row
// from the start.
//
// A model picked from its list is told to the window (hardwareClicked), which picks it in the
// model: the wizard shows the model's note beside it.
//
// A window's model may go before its boxes (a member goes before the child widgets): once the model
// is gone, nothing the boxes report reaches it.
class PartRowEditor : public QObject {
    Q_OBJECT

public:
    template <class WarrantyBox>
    PartRowEditor(DesignerModel &model, int row, const PartRowBoxes<WarrantyBox> &boxes, QObject *parent = nullptr)
        : PartRowEditor(model, row, parent)
    {
        bind(DesignerField::Corp, boxes.cboCorp);
        bind(DesignerField::Hardware, boxes.txtHardw);
        bind(DesignerField::Matter, boxes.txtMatter);
        bind(DesignerField::Number, boxes.txtNumber);
        bind(DesignerField::Price, boxes.txtPrice);
        showRow();
    }

Q_SIGNALS:
    // An entry of the model box's list was picked (EditCombo::Click).
    void hardwareClicked(int position);

private:
    PartRowEditor(DesignerModel &model, int row, QObject *parent);
    void bind(DesignerField field, EditCombo *box);
    void bind(DesignerField field, QLineEdit *box);
    QWidget *&box(DesignerField field) { return m_boxes[static_cast<int>(field)]; }
    bool reachesModel() const { return !m_mirroring && m_model; }
    void mirrorText(DesignerField field, int row, const QString &text);
    void mirrorList(DesignerField field, int row);
    void showRow();

    QPointer<DesignerModel> m_model;
    int m_row;
    std::array<QWidget *, DesignerModel::RowFieldCount> m_boxes{};
    bool m_mirroring = false;
};
