#pragma once

#include "platform/tooldialog.h"

class QTreeWidget;
class skinButton;

// The recommended-hardware window: the table recommend.nte beside the program (item, product,
// price), read afresh each time the window opens, its item column as wide as the longest item
// within half the list and a text a column cuts shown whole as its tip. It is shown modal and
// reads nothing else.
class frmRecommend : public ToolDialog {
    Q_OBJECT

public:
    explicit frmRecommend(QWidget *parent = nullptr);

    QTreeWidget *ListView1;
    skinButton *cmdExit;
};
