/*
 * Paints the banner on each paint event: a horizontal gradient from dark to light blue across the
 * full width, the label in bold at the left, and a fixed word in faint white at the right. Both
 * texts are inset 16 pixels from the edges.
 */
#include "windows/titlebanner.h"

#include "platform/fontdescription.h"

#include <QLinearGradient>
#include <QPainter>

TitleBanner::TitleBanner(const QString &label, QWidget *parent)
    : QWidget(parent), m_label(label)
{
    setAccessibleName(label);
}

void TitleBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The gradient runs from x 0 to the current width, so it stretches when the banner is resized.
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, QColor(0x2f, 0x55, 0xa4));
    band.setColorAt(1, QColor(0x8c, 0xb4, 0xea));
    painter.fillRect(rect(), band);
    painter.setPen(Qt::white);
    painter.setFont(FontDescription{QStringLiteral("宋体"), 14, true}.toQFont());
    painter.drawText(rect().adjusted(16, 0, -16, 0), Qt::AlignLeft | Qt::AlignVCenter, m_label);
    painter.setFont(FontDescription{QStringLiteral("Verdana"), 12, true, true}.toQFont());
    // Alpha 160 of 255 lets the gradient show through the right-hand word.
    painter.setPen(QColor(255, 255, 255, 160));
    painter.drawText(rect().adjusted(16, 0, -16, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Velquin"));
}
