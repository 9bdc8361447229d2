/*
 * Shows a tip for a button in a frameless tool-tip window that is a child of it. The constructor
 * sizes the window from the settings, cuts the balloon shape with a mask and sets up two
 * single-shot timers: wake-up uses the style's tip delay and fall-asleep uses ShownFor. An event
 * filter on the button drives them. Enter starts wake-up, and its timeout pops the tip if the
 * pointer is still over the button. A ToolTip event inside toolRect pops it at once. Leave, a
 * press or hiding the button puts it to sleep.
 */
#include "controls/button/buttontipwindow.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

constexpr int Margin = 6;
constexpr int Radius = 8;
constexpr int TailHeight = 10; // the balloon's point towards the pointer
constexpr int IconSide = 16;
constexpr int ShownFor = 10000; // ms

} // namespace

ButtonTipWindow::ButtonTipWindow(QWidget *button, const Settings &settings)
    : QWidget(button, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_settings(settings), m_tool(button)
{
    // The tip takes no activation, and mouse events pass through it to whatever lies below.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("buttonTip"));
    resize(layoutSize());
    if (m_settings.balloon) {
        // The body starts below the TailHeight rows kept for the point.
        const QRect body(0, TailHeight, width(), height() - TailHeight);
        QPainterPath shape;
        shape.addRoundedRect(body, Radius, Radius);
        QPolygon tail;
        // With Radius 8 and TailHeight 10, the tail is the triangle (10, 11), (10, 0), (22, 11).
        // Its base lies one row inside the body, which starts at row 10, so the union is one
        // piece.
        tail << QPoint(Radius + 2, TailHeight + 1) << QPoint(Radius + 2, 0)
             << QPoint(Radius + 4 + TailHeight, TailHeight + 1);
        setMask(QRegion(shape.toFillPolygon().toPolygon()) | QRegion(tail));
    }
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setInterval(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, button));
    connect(&m_wakeUp, &QTimer::timeout, this, [this] {
        // m_tool is a QPointer, so a button destroyed before the delay ends pops nothing.
        if (m_tool && m_tool->underMouse())
            popUp(QCursor::pos());
    });
    m_fallAsleep.setSingleShot(true);
    m_fallAsleep.setInterval(ShownFor);
    connect(&m_fallAsleep, &QTimer::timeout, this, &QWidget::hide);
    button->installEventFilter(this);
    // Built while the pointer is already over the button: it rests there from now on.
    if (button->underMouse())
        m_wakeUp.start();
}

ButtonTipWindow::~ButtonTipWindow()
{
    // The filter is removed only while the button still exists; the QPointer is null otherwise.
    if (m_tool)
        m_tool->removeEventFilter(this);
}

QColor ButtonTipWindow::textColor() const
{
    if (m_settings.textColor)
        return QColor::fromRgb(Gdi::toQRgb(*m_settings.textColor));
    return QApplication::palette().color(QPalette::ToolTipText);
}

QColor ButtonTipWindow::backColor() const
{
    if (m_settings.backColor)
        return QColor::fromRgb(Gdi::toQRgb(*m_settings.backColor));
    return QApplication::palette().color(QPalette::ToolTipBase);
}

QPixmap ButtonTipWindow::titlePixmap() const
{
    QStyle::StandardPixmap which;
    // Title icon numbers other than 1, 2 and 3 give a null pixmap, and no icon space is left in
    // paintEvent.
    switch (m_settings.titleIcon) {
    case Information: which = QStyle::SP_MessageBoxInformation; break;
    case Warning: which = QStyle::SP_MessageBoxWarning; break;
    case Error: which = QStyle::SP_MessageBoxCritical; break;
    default: return {};
    }
    return style()->standardIcon(which).pixmap(IconSide, IconSide);
}

QSize ButtonTipWindow::layoutSize() const
{
    const QFontMetrics text(font());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    // The text is measured as a single line. Example: text 100 pixels wide and 13 high with no
    // title gives 112 by 25, plus 10 for a balloon.
    int w = text.horizontalAdvance(m_settings.text);
    int h = text.height();
    if (m_settings.setTitle) {
        const int iconWidth = m_settings.titleIcon != NoIcon ? IconSide + Margin : 0;
        w = std::max(w, iconWidth + title.horizontalAdvance(m_settings.title));
        // The title row is as high as the bold title or the 16-pixel icon, whichever is larger,
        // plus Margin / 2 = 3 before the text.
        h += std::max(title.height(), m_settings.titleIcon != NoIcon ? IconSide : 0) + Margin / 2;
    }
    return QSize(w + 2 * Margin, h + 2 * Margin + (m_settings.balloon ? TailHeight : 0));
}

void ButtonTipWindow::popUp(const QPoint &globalPos)
{
    m_wakeUp.stop();
    // Empty text never shows, though the wake-up timer is still stopped.
    if (m_settings.text.isEmpty())
        return;
    // Moving left by Radius + 2 puts the tail's vertical edge, at x = 10, under the pointer. The
    // window sits 12 pixels below the pointer as a balloon and 20 as a plain tip.
    move(globalPos + QPoint(-Radius - 2, m_settings.balloon ? 12 : 20));
    show();
    raise();
    m_fallAsleep.start();
}

void ButtonTipWindow::sleep()
{
    m_wakeUp.stop();
    m_fallAsleep.stop();
    hide();
}

bool ButtonTipWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Events of any other object pass on untouched.
    if (watched != m_tool)
        return false;
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(event);
        if (m_settings.toolRect.toQRect().contains(help->pos()))
            popUp(help->globalPos());
        // The ToolTip event is always consumed, even outside toolRect, so the button shows no
        // other tip.
        return true;
    }
    case QEvent::Enter:
        // Entering while the tip is already up does not restart the delay.
        if (!isVisible())
            m_wakeUp.start();
        return false;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        // Returning false lets the button handle these events as usual.
        sleep();
        return false;
    default:
        return false;
    }
}

void ButtonTipWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int top = m_settings.balloon ? TailHeight : 0;
    painter.fillRect(rect(), backColor());
    painter.setPen(textColor());
    // The one-pixel shrink keeps the outline's right and bottom lines inside the widget.
    QRect body(0, top, width() - 1, height() - 1 - top);
    if (m_settings.balloon) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(body, Radius, Radius);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The point towards the pointer, open to the body.
        const int left = Radius + 2;
        // Overpainting the body's outline between the tail's two sides opens the point into the
        // body.
        painter.fillRect(QRect(left + 1, top - 1, TailHeight - 1, 2), backColor());
        painter.drawLine(left, top, left, 0);
        painter.drawLine(left, 0, left + TailHeight, top);
    } else {
        painter.drawRect(body);
    }
    int y = top + Margin;
    if (m_settings.setTitle) {
        int x = Margin;
        const QPixmap icon = titlePixmap();
        if (!icon.isNull()) {
            painter.drawPixmap(x, y, icon);
            x += IconSide + Margin;
        }
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        const QFontMetrics title(bold);
        painter.drawText(QRect(x, y, width() - x - Margin, std::max(title.height(), IconSide)),
                         Qt::AlignLeft | Qt::AlignVCenter, m_settings.title);
        // The text starts below the title row and a gap of Margin / 2.
        y += std::max(title.height(), icon.isNull() ? 0 : IconSide) + Margin / 2;
        painter.setFont(font());
    }
    painter.drawText(QRect(Margin, y, width() - 2 * Margin, height() - y - Margin),
                     Qt::AlignLeft | Qt::AlignTop, m_settings.text);
}
