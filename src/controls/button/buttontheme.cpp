/*
 * Keeps the visual theme for the whole program in one function-local shared pointer. buttonTheme
 * returns that theme when one has been set; otherwise it returns a static StyleButtonTheme.
 * StyleButtonTheme draws the push-button bevel with the application's QStyle straight into the
 * device context's image.
 */
#include "controls/button/buttontheme.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

std::shared_ptr<const ButtonTheme> &current()
{
    static std::shared_ptr<const ButtonTheme> theme;
    return theme;
}

} // namespace

bool StyleButtonTheme::paintBackground(Gdi::DeviceContext &dc, const Gdi::Rect &rect,
                                       const QString &className, int part, ButtonState state) const
{
    QStyle *style = QApplication::style();
    // Reports failure, drawing nothing, without an application style, for any class or part other
    // than Button part 1, or for an empty rectangle.
    if (!style || className != QLatin1String("Button") || part != 1 || rect.isEmpty())
        return false;
    QStyleOptionButton option;
    option.rect = rect.toQRect();
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    switch (state) {
    case StateHot: option.state |= QStyle::State_MouseOver; break;
    // Pressed replaces Raised with Sunken rather than adding to it.
    case StatePressed: option.state = (option.state & ~QStyle::State_Raised) | QStyle::State_Sunken; break;
    case StateDisabled: option.state &= ~QStyle::State_Enabled; break;
    case StateDefault: option.features |= QStyleOptionButton::DefaultButton; break;
    default: break;
    }
    QPainter painter(&dc.image());
    // The clip keeps the style's drawing inside the requested rectangle of the image.
    painter.setClipRect(option.rect);
    style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
    return true;
}

const ButtonTheme &buttonTheme()
{
    static const StyleButtonTheme styleTheme;
    const auto &theme = current();
    return theme ? *theme : styleTheme;
}

void setButtonTheme(std::shared_ptr<const ButtonTheme> theme)
{
    current() = std::move(theme);
}
