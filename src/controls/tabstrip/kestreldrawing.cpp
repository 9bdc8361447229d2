/*
 * Drawing helpers for the tab strip. OffsetColor translates a colour value, using 0 when it cannot
 * be resolved, and adds an offset to each channel. The gradient, rectangle and text routines draw
 * or measure on the device context with colours resolved this way.
 */
#include "controls/tabstrip/kestreldrawing.h"

#include "platform/gdi/colorchannels.h"
#include "platform/gdi/colortranslation.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/rounding.h"
#include "platform/gdi/textformat.h"

#include <algorithm>

Gdi::ColorRef OffsetColor(quint32 colour, int offset)
{
    return Gdi::AddToChannels(Gdi::translateColor(colour).value_or(0), offset);
}

void DrawGradient(Gdi::DeviceContext &dc, quint32 endColor, quint32 startColor, Gdi::Rect &rect,
                  int length, int direction)
{
    const Gdi::ColorRef start = OffsetColor(startColor, 0);
    const Gdi::ColorRef end = OffsetColor(endColor, 0);
    const int s[3] = {Gdi::redOf(start), Gdi::greenOf(start), Gdi::blueOf(start)};
    const int d[3] = {Gdi::redOf(end) - s[0], Gdi::greenOf(end) - s[1], Gdi::blueOf(end) - s[2]};
    // Bands are length/255 pixels, at least 1, laid from the bottom (direction 0) or right edge
    // inward. For example, length 510 gives bands of 2 and 256 fills.
    const int band = std::max(length / 255, 1);
    Gdi::ColorRef current = start;
    for (int i = length; i >= 0; i -= band) {
        if (direction == 0)
            rect.top = rect.bottom - band;
        else
            rect.left = rect.right - band;
        dc.fillRect(rect, current);
        if (direction == 0)
            rect.bottom = rect.top;
        else
            rect.right = rect.left;
        const auto channel = [&](int c) {
            // Each channel moves from start toward end by (length - i)/length of the difference,
            // rounded half to even. The colour is computed after each fill, so it applies to the
            // next band.
            return Gdi::roundHalfEven(s[c] + double(length - i) * d[c] / length);
        };
        current = Gdi::rgb(channel(0), channel(1), channel(2));
    }
}

void DrawRectangle(Gdi::DeviceContext &dc, const Gdi::Rect &rect, quint32 &colour, bool fill)
{
    // The caller's colour is overwritten with its resolved value.
    colour = OffsetColor(colour, 0);
    if (fill)
        dc.fillRect(rect, colour);
    else
        dc.frameRect(rect, colour);
}

void MeasureText(Gdi::DeviceContext &dc, const QString &text, Gdi::Rect &rect)
{
    dc.drawText(text, rect, Gdi::TextFormat::CalcRect);
}
