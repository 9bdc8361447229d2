#pragma once

#include <QDialog>

// The frame of the fixed-size modal windows: a fixed dialog border without minimise and maximise
// boxes, the given size in twips, the window font (宋体 9 pt), centred on the screen. Escape closes
// the window as its close box does (a dialog would only hide), so a window deleted on close is
// loaded afresh the next time, and a window that refuses to close (closeEvent, reject) refuses
// Escape alike.
class ToolDialog : public QDialog {
public:
    ToolDialog(const QString &caption, int widthTwips, int heightTwips, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
