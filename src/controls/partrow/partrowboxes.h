#pragma once

class EditCombo;
class QLabel;
class QLineEdit;

// The boxes of one part row as a window places them, by their controls' names: the part's caption,
// the manufacturer and model boxes, the warranty, the quantity and the price. The warranty is a box
// with the warranty list (EditCombo) in the designer and a plain field (QLineEdit) in the wizard.
template <class WarrantyBox>
struct PartRowBoxes {
    QLabel *lblHardware = nullptr;
    EditCombo *cboCorp = nullptr;
    EditCombo *txtHardw = nullptr;
    WarrantyBox *txtMatter = nullptr;
    QLineEdit *txtNumber = nullptr;
    QLineEdit *txtPrice = nullptr;
};
