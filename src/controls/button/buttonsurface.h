#pragma once

#include "controls/button/buttonstate.h"
#include "platform/gdi/devicecontext.h"

// The surface a button's look is painted on: the control's persistent image, a device context
// over it and the control's background colour, whose setting clears the whole surface at once.
class ButtonSurface {
public:
    ButtonSurface(QImage &image, Gdi::ColorRef backColor) : m_dc(image), m_backColor(backColor) {}

    Gdi::DeviceContext &dc() { return m_dc; }
    int width() const { return m_dc.width(); }
    int height() const { return m_dc.height(); }

    Gdi::ColorRef backColor() const { return m_backColor; }
    void setBackColor(Gdi::ColorRef colour)
    {
        m_backColor = colour;
        m_dc.clear(colour);
    }

private:
    Gdi::DeviceContext m_dc;
    Gdi::ColorRef m_backColor;
};

// What a face renderer reads: the state to show, the focus and default-button marks, and the
// face colours (RGB, used as given).
struct FaceInputs {
    ButtonState state = StateNormal;
    bool hasFocus = false;
    bool showFocus = false;
    bool displayAsDefault = false;
    bool useCustomColors = false;
    Gdi::ColorRef backColor = 0;
    Gdi::ColorRef highlightColor = 0;
};
