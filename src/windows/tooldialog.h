#pragma once

#include <QDialog>

// The frame of the small modal tool windows: a fixed dialog border without minimise and maximise
// boxes, the given size in twips, centred on the screen. Escape closes the window as its close box
// does (a dialog would only hide), so the next opening loads it afresh.
class ToolDialog : public QDialog {
public:
    ToolDialog(const QString &caption, int widthTwips, int heightTwips, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
