#pragma once

#include "platform/gdi/colorref.h"
#include "platform/gdi/rect.h"

#include <QImage>
#include <QWidget>

// The button control's credit window: the control's name and version, a credit line and a drawn
// "Close" button, all painted by the window itself. It floats above every other window; a press
// anywhere on it shows "Close" pressed, and the click hides it until it is shown again.
class ButtonCreditWindow : public QWidget {
    Q_OBJECT
public:
    // A window owned by `owner` (it goes with it), not shown yet.
    ButtonCreditWindow(const QString &version, QWidget *owner);

    // Shows it topmost and active, where it was, with its title.
    void showCredits();

    static constexpr int Width = 377;
    static constexpr int Height = 145;
    static constexpr Gdi::Rect CloseBox{290, 80, 360, 106};

    // What the window shows, painted afresh at every paint notification.
    const QImage &surface() const { return m_Surface; }
    bool closePressed() const { return m_Pressed; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void paintContent();
    void paintClose();

    QString m_Version;
    QImage m_Surface;
    bool m_Pressed = false;
};
