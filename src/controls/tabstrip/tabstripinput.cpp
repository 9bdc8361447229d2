// The tab strip's reactions to the mouse, the keyboard, access keys, focus and its scroll
// buttons, with the press-and-hold repeat of scrolling.
#include "controls/tabstrip/xpkestreltab.h"

#include "controls/tabstrip/mouseargs.h"
#include "controls/tabstrip/repeatclock.h"
#include "controls/tabstrip/scrollbutton.h"
#include "platform/gdi/rounding.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>

namespace {

constexpr int FirstRepeatDelay = 500;  // ms from a scroll press to its first repeat
constexpr int RepeatInterval = 1;      // ms between repeats while held

QPoint pixel(QPointF p) { return {Gdi::roundHalfEven(p.x()), Gdi::roundHalfEven(p.y())}; }

bool contains(const Gdi::Rect &r, QPoint p)
{
    return r.left <= p.x() && p.x() < r.right && r.top <= p.y() && p.y() < r.bottom;
}

} // namespace

int xpKestrelTab::tabAt(QPoint p) const
{
    for (int i = m_FirstVisible; i <= m_LastVisible && size_t(i) < m_TabRects.size(); ++i) {
        if (i >= 1 && contains(m_TabRects[size_t(i)], p))
            return i;
    }
    return 0;
}

bool xpKestrelTab::reachesUnderPanel(int Index) const
{
    const Gdi::Rect r = tabRect(Index);
    return m_Alignment == AlignLeft || m_Alignment == AlignRight ? r.bottom > picBlank->y()
                                                                 : r.right > picBlank->x();
}

void xpKestrelTab::mousePressEvent(QMouseEvent *event)
{
    const MouseArgs args = mouseArgs(*event);
    const QPoint p = pixel(event->position());
    m_DownX = p.x();
    m_DownY = p.y();
    if (event->button() != Qt::LeftButton)
        return;
    const int tab = tabAt(p);
    if (tab != 0 && TabEnabled(tab)) {
        if (!picBlank->isHidden() && reachesUnderPanel(tab))
            ++m_FirstVisible;
        setSelectedTab(tab);
        return;
    }
    Q_EMIT MouseDown(args.Button, args.Shift, args.x, args.y);
}

void xpKestrelTab::mouseReleaseEvent(QMouseEvent *event)
{
    const MouseArgs args = mouseArgs(*event);
    Q_EMIT MouseUp(args.Button, args.Shift, args.x, args.y);
}

void xpKestrelTab::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the left button double-clicks; for the others the second press is a plain press.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const int tab = tabAt(QPoint(m_DownX, m_DownY));
    if (tab != 0 && TabEnabled(tab))
        Q_EMIT TabDblClick(tab);
    else
        Q_EMIT DblClick();
}

void xpKestrelTab::mouseMoveEvent(QMouseEvent *event)
{
    const MouseArgs args = mouseArgs(*event);
    const QPoint p = pixel(event->position());
    const bool wasOver = m_Pointer.tracking();
    if (!m_Pointer.IsMouseInside(this, p)) {
        // Moves over a child reach the strip too when the child does not take them.
        if (wasOver)
            pointerLeft(args.Button, args.Shift, args.x, args.y);
        return;
    }
    Q_EMIT MouseIn(args.Button, args.Shift, args.x, args.y);
    if (contains(m_BodyRect, p)) {
        m_HotTab = 0;
        if (!m_InBody) {
            m_TabHot = false;
            m_InBody = true;
            DrawTab();
        }
        return;
    }
    const int tab = tabAt(p);
    if (tab != 0 && tab != m_HotTab && TabEnabled(tab)) {
        m_TabHot = true;
        m_InBody = false;
        m_HotTab = tab;
        DrawTab();
    }
}

void xpKestrelTab::pointerLeft(int Button, int Shift, float x, float y)
{
    Q_EMIT MouseOut(Button, Shift, x, y);
    m_HotTab = 0;
    DrawTab();
}

void xpKestrelTab::leaveEvent(QEvent *)
{
    if (m_Pointer.left()) {
        const QPointF p = mapFromGlobal(QCursor::pos());
        pointerLeft(mouseButtonCode(QGuiApplication::mouseButtons()),
                    shiftCode(QGuiApplication::keyboardModifiers()), float(p.x()), float(p.y()));
    }
}

bool xpKestrelTab::eventFilter(QObject *watched, QEvent *event)
{
    // The pointer entering one of the host's widgets placed on the strip leaves the strip itself.
    if (event->type() == QEvent::Enter && m_Pointer.left()) {
        const auto *child = static_cast<QWidget *>(watched);
        const QPointF p = child->mapTo(this, static_cast<QEnterEvent *>(event)->position());
        pointerLeft(mouseButtonCode(QGuiApplication::mouseButtons()),
                    shiftCode(QGuiApplication::keyboardModifiers()), float(p.x()), float(p.y()));
    }
    return QWidget::eventFilter(watched, event);
}

bool xpKestrelTab::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded: {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
        break;
    }
    case QEvent::ChildRemoved:
        static_cast<QChildEvent *>(event)->child()->removeEventFilter(this);
        break;
    case QEvent::Shortcut: {
        const int id = static_cast<QShortcutEvent *>(event)->shortcutId();
        if (m_AccessShortcuts.contains(id)) {
            const int tab = GetTabAccessKey(m_AccessShortcuts.value(id));
            if (tab != 0 && TabEnabled(tab))
                setSelectedTab(tab);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void xpKestrelTab::keyPressEvent(QKeyEvent *event)
{
    // The first selectable and last tab; a selection left outside them by a deletion comes back.
    const int last = std::max(m_NumberOfTabs, 1);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        setSelectedTab(std::clamp(m_SelectedTab <= 1 ? 1 : m_SelectedTab - 1, 1, last));
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setSelectedTab(std::clamp(m_SelectedTab >= last ? last : m_SelectedTab + 1, 1, last));
        break;
    case Qt::Key_PageUp:
        // A held key repeats through the strip's own clock, not through the key's repeats.
        if (!event->isAutoRepeat() && !picBlank->isHidden())
            pressLeftUp();
        break;
    case Qt::Key_PageDown:
        if (!event->isAutoRepeat() && !picBlank->isHidden())
            pressRightDown();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void xpKestrelTab::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_PageDown)
        m_RightPressed = false;
    else if (event->key() == Qt::Key_PageUp)
        m_LeftHeld = false;
    else
        QWidget::keyReleaseEvent(event);
}

void xpKestrelTab::focusInEvent(QFocusEvent *)
{
    m_HasFocus = true;
    DrawTab();
}

void xpKestrelTab::focusOutEvent(QFocusEvent *)
{
    // The release of a held page key or scroll button now goes elsewhere: end the hold here.
    stopRepeat();
    m_HasFocus = false;
    DrawTab();
}

void xpKestrelTab::pRightDown_MouseDown(int, int, float, float) { pressRightDown(); }

void xpKestrelTab::pressLeftUp()
{
    --m_FirstVisible;
    m_LeftHeld = true;
    DrawTab();
    m_Clock->start(FirstRepeatDelay, [this] { repeatLeftUp(); });
}

void xpKestrelTab::repeatLeftUp()
{
    if (!m_LeftHeld)
        return;
    --m_FirstVisible;
    DrawTab();
    m_Clock->start(RepeatInterval, [this] { repeatLeftUp(); });
}

void xpKestrelTab::pressRightDown()
{
    if (m_AllFit)
        return;
    m_RightPressed = true;
    if (m_LastVisible == m_NumberOfTabs)
        return;
    ++m_FirstVisible;
    DrawTab();
    m_Clock->start(FirstRepeatDelay, [this] { repeatRightDown(); });
}

void xpKestrelTab::repeatRightDown()
{
    // Ends on release, when the remaining tabs fit (the layout clears m_RightHeld), or at the
    // last tab even when it alone does not fit beside the panel.
    if (!m_RightPressed || !m_RightHeld || m_FirstVisible >= m_NumberOfTabs)
        return;
    ++m_FirstVisible;
    DrawTab();
    m_Clock->start(RepeatInterval, [this] { repeatRightDown(); });
}

void xpKestrelTab::stopRepeat()
{
    m_LeftHeld = false;
    m_RightPressed = false;
    m_Clock->stop();
}

void xpKestrelTab::scrollButtonHover(ScrollButton *button, QPoint position)
{
    bool &hover = button == pLeftUp ? m_LeftHover : m_RightHover;
    const bool over = IsCursorOverWindow(button, position);
    if (over == hover)
        return;
    hover = over;
    PaintScrollButtons();
}
