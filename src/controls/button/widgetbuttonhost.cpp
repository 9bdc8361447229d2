/*
 * Backs the button's host settings with the widget itself: name, tool tip and enabled flag are
 * read from and written to the QWidget, while the running flag, default flag, pointer number and a
 * copy of the font are kept here. The constructor pushes the stored font to the widget at once, so
 * font() and the widget agree from the start. The control pointer is dereferenced without a check,
 * and only a real change of the default flag is reported through the callback.
 */
#include "controls/button/widgetbuttonhost.h"

#include <QWidget>

#include <optional>

namespace {

// The pointer shapes by their stored numbers; 0 (and any number without a shape here, such as
// 99, a custom pointer) leaves the window's own pointer.
std::optional<Qt::CursorShape> shapeOf(qint16 pointer)
{
    switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 4: return Qt::ArrowCursor;
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: return std::nullopt;
    }
}

} // namespace

WidgetButtonHost::WidgetButtonHost(QWidget *control, AmbientNotice changed)
    : m_control(control), m_changed(std::move(changed))
{
    m_control->setFont(m_font.toQFont());
}

QString WidgetButtonHost::controlName() const
{
    return m_control->objectName();
}

QString WidgetButtonHost::tipText() const
{
    return m_control->toolTip();
}

void WidgetButtonHost::setTipText(const QString &text)
{
    m_control->setToolTip(text);
}

void WidgetButtonHost::setFont(const FontDescription &font)
{
    m_font = font;
    m_control->setFont(font.toQFont());
}

void WidgetButtonHost::setMousePointer(qint16 pointer)
{
    // The number is kept even when it maps to no shape, so mousePointer() returns what was set,
    // e.g. 99, while the widget falls back to its own cursor.
    m_pointer = pointer;
    if (const auto shape = shapeOf(pointer))
        m_control->setCursor(*shape);
    else
        m_control->unsetCursor();
}

bool WidgetButtonHost::isEnabled() const
{
    return m_control->isEnabled();
}

void WidgetButtonHost::setEnabled(bool enabled)
{
    m_control->setEnabled(enabled);
}

void WidgetButtonHost::setDisplayAsDefault(bool isDefault)
{
    // Equal values return early, so repeated calls send no notice; an empty callback is skipped.
    if (m_displayAsDefault == isDefault)
        return;
    m_displayAsDefault = isDefault;
    if (m_changed)
        m_changed(QStringLiteral("DisplayAsDefault"));
}
