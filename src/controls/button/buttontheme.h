#pragma once

#include "controls/button/buttonstate.h"
#include "platform/gdi/devicecontext.h"

#include <QString>

#include <memory>

// The visual theme's backgrounds. The program draws them with the application's widget style;
// a test can put in a theme that reports that there is none.
class ButtonTheme {
public:
    virtual ~ButtonTheme() = default;
    // Draws the background of `part` (1: push button) in `state` of the theme class over `rect`;
    // false when there is no theme.
    virtual bool paintBackground(Gdi::DeviceContext &dc, const Gdi::Rect &rect, const QString &className,
                                 int part, ButtonState state) const = 0;
};

// The widget style's push button.
class StyleButtonTheme : public ButtonTheme {
public:
    bool paintBackground(Gdi::DeviceContext &dc, const Gdi::Rect &rect, const QString &className,
                         int part, ButtonState state) const override;
};

// No visual theme at all: every call reports failure and draws nothing.
class NoButtonTheme : public ButtonTheme {
public:
    bool paintBackground(Gdi::DeviceContext &, const Gdi::Rect &, const QString &, int, ButtonState) const override
    {
        return false;
    }
};

const ButtonTheme &buttonTheme();
// Replaces the theme for the whole program (nullptr brings back the widget style's).
void setButtonTheme(std::shared_ptr<const ButtonTheme> theme);
