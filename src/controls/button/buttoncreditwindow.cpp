/*
 * A credit window that paints all its content into an off-screen QImage through the Gdi device
 * context and copies that image to the screen at each paint event. paintContent redraws the face,
 * the texts and the Close button. paintClose redraws only the button, and m_Pressed decides which
 * way its ramp runs. A mouse press sets m_Pressed, and a release inside the window hides it. Keys
 * that close the window, and any hiding, clear the pressed state through hideEvent.
 */
#include "controls/button/buttoncreditwindow.h"

#include "controls/button/buttoncolors.h"
#include "controls/button/buttontoolkit.h"
#include "platform/fontdescription.h"
#include "platform/gdi/colorchannels.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/systemcolors.h"
#include "platform/gdi/textformat.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>

#include <algorithm>

using ButtonColors::systemRgb;
using Gdi::ColorRef;
namespace SystemColor = Gdi::SystemColor;
namespace TextFormat = Gdi::TextFormat;

namespace {

// Shared by the painted credit line and the accessible description, so both read the same.
const QString Credit = QStringLiteral("Written for Velquin");

constexpr unsigned LeftLine = TextFormat::SingleLine | TextFormat::VCenter | TextFormat::Left;
constexpr unsigned CentredLine = TextFormat::SingleLine | TextFormat::VCenter | TextFormat::Center;

// Each line sets its own font before drawing, since callers change one FontDescription between
// lines.
void drawLine(Gdi::DeviceContext &dc, const QString &text, const FontDescription &font, Gdi::Rect box,
              unsigned format)
{
    dc.setFont(font.toQFont());
    dc.drawText(text, box, format);
}

FontDescription verdana(double points)
{
    FontDescription font;
    font.name = QStringLiteral("Verdana");
    font.pointSize = points;
    font.charset = 0;
    return font;
}

} // namespace

ButtonCreditWindow::ButtonCreditWindow(const QString &version, QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                         | Qt::WindowStaysOnTopHint),
      m_Version(version)
{
    // The copied image covers the whole window, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // StrongFocus lets the window take keyboard focus, which keyPressEvent needs.
    setFocusPolicy(Qt::StrongFocus);
    resize(Width, Height);
    setWindowTitle(QStringLiteral("About skinButton ") + m_Version);
    setAccessibleName(windowTitle());
    setAccessibleDescription(QStringLiteral("skinButton, Version %1. %2. Close").arg(m_Version, Credit));
    // Painted once here, so surface() holds an image before the first paint event.
    paintContent();
}

void ButtonCreditWindow::showCredits()
{
    show();
    raise();
    activateWindow();
}

void ButtonCreditWindow::paintContent()
{
    const ColorRef face = systemRgb(SystemColor::BtnFace);
    // At least Width by Height, so the fixed text boxes and CloseBox fit; a larger window gets a
    // larger surface filled with the face colour.
    m_Surface = Gdi::makeSurface(std::max(width(), Width), std::max(height(), Height), face);
    Gdi::DeviceContext dc(m_Surface);
    dc.setTextColor(systemRgb(SystemColor::BtnText));
    drawLine(dc, QStringLiteral("skinButton"), verdana(18), {20, 10, 220, 40}, LeftLine);
    FontDescription font = verdana(10);
    drawLine(dc, QStringLiteral("Version ") + m_Version, font, {160, 70, 300, 90}, LeftLine);
    font.bold = true;
    drawLine(dc, Credit, font, {20, 110, 250, 130}, LeftLine);
    paintClose();
}

// The "Close" button: a ramp light above and dark below (the other way round while pressed), an
// outline with corners cut by two pixels and an underlined blue caption.
void ButtonCreditWindow::paintClose()
{
    Gdi::DeviceContext dc(m_Surface);
    const ColorRef face = systemRgb(SystemColor::BtnFace);
    // Light and dark are the face shifted by 15 per channel each way; while pressed, the dark end
    // is at the top.
    const ColorRef light = Gdi::AddToChannels(face, 15), dark = Gdi::AddToChannels(face, -15);
    const int l = CloseBox.left, t = CloseBox.top, r = CloseBox.right, b = CloseBox.bottom;
    ButtonToolkit::GradientLines(dc, m_Pressed ? dark : light, m_Pressed ? light : dark, l, t, r, CloseBox.height());

    const ColorRef shadow = systemRgb(SystemColor::BtnShadow);
    // Eight shadow segments form the outline, with short diagonals in place of its corners.
    dc.line(l + 2, t, r - 2, t, shadow);
    dc.line(l + 2, t, l, t + 2, shadow);
    dc.line(r - 2, t, r, t + 2, shadow);
    dc.line(l, t + 2, l, b - 2, shadow);
    dc.line(r, t + 2, r, b, shadow);
    dc.line(l, b - 2, l + 2, b, shadow);
    dc.line(r, b - 2, r - 3, b + 1, shadow);
    dc.line(l + 2, b, r - 2, b, shadow);
    // These twelve pixels are reset to the face colour, cutting the ramp's corners away outside
    // the diagonals.
    for (const QPoint corner : {QPoint(l, t), QPoint(l + 1, t), QPoint(l, t + 1), QPoint(r, t), QPoint(r - 1, t),
                                QPoint(r, t + 1), QPoint(l, b), QPoint(l + 1, b), QPoint(l, b - 1), QPoint(r, b),
                                QPoint(r - 1, b), QPoint(r, b - 1)})
        dc.setPixel(corner.x(), corner.y(), face);

    FontDescription font = verdana(8);
    font.underline = true;
    dc.setTextColor(Gdi::rgb(0, 0, 255));
    drawLine(dc, QStringLiteral("Close"), font, CloseBox, CentredLine);
}

void ButtonCreditWindow::paintEvent(QPaintEvent *)
{
    // The whole surface is rebuilt on every paint event, which picks up current system colours and
    // size before the copy.
    paintContent();
    QPainter painter(this);
    painter.drawImage(0, 0, m_Surface);
}

void ButtonCreditWindow::mousePressEvent(QMouseEvent *)
{
    // A press anywhere on the window, not only on Close, shows Close pressed.
    m_Pressed = true;
    paintClose();
    update();
}

void ButtonCreditWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // The window hides only if the press began here and the release lies inside the window;
    // otherwise Close is repainted raised.
    const bool click = m_Pressed && rect().contains(event->position().toPoint());
    m_Pressed = false;
    if (click)
        hide();
    else
        update();
}

// The keyboard's way to the same end as the click.
void ButtonCreditWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape, Return, Enter and Space all hide the window; other keys go to QWidget.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: hide(); break;
    default: QWidget::keyPressEvent(event); break;
    }
}

void ButtonCreditWindow::hideEvent(QHideEvent *event)
{
    // Clearing the flag here covers every way of hiding, so the window reappears with Close
    // raised.
    m_Pressed = false;
    QWidget::hideEvent(event);
}
