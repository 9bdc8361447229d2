#pragma once

#include "windows/pricetablemodel.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QTreeView;
class skinButton;

// The price viewer: every model of one category of the price catalogue with its manufacturer,
// price and note (the note as the row's tip, below a name its column cuts short). It stays above
// the other windows, can be made partly transparent, and a double click copies manufacturer, model
// and price into the designer's row of that category, loading the designer hidden when it is not
// loaded.
class frmPrice : public QWidget {
    Q_OBJECT

public:
    static constexpr int TranslucentOpacity = 180;

    explicit frmPrice(QWidget *parent = nullptr);

    // The window's opacity, 0 (invisible) to 255 (opaque). Where the platform cannot make the
    // window translucent the transparency box is disabled and the opacity stays as it is.
    void windowToumin(qint16 TouminDu);

    void ShowPriceList();       // lists the category chosen in Combo1
    void CopyPriceToDesigner(); // the selected row into the designer's row of that category

    QComboBox *Combo1;
    QTreeView *ListView1;
    QCheckBox *Check1;
    skinButton *cmdExit;
    PriceTableModel &prices() { return m_prices; }

private:
    PriceTableModel m_prices;
};
