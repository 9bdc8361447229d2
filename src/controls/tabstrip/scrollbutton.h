#pragma once

#include "controls/tabstrip/mouseargs.h"
#include "platform/gdi/colorref.h"

#include <QImage>
#include <QWidget>

// One of the strip's two scroll buttons: a borderless child that shows its persistent image and
// reports presses, releases and the pointer's moves to the strip, which paints it.
class ScrollButton : public QWidget {
    Q_OBJECT

public:
    explicit ScrollButton(QWidget *parent);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    void setBackColor(Gdi::ColorRef colour);

Q_SIGNALS:
    void pressed(const MouseArgs &args);
    void released();
    // A move of the pointer over the button (or, while it is held, anywhere), in its own pixels;
    // a point outside the button when the pointer has left it.
    void pointerMoved(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QImage m_image;
};
