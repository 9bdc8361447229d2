/*
 * Channel arithmetic on RGB values for the button's drawing. Most functions split a colour into
 * red, green and blue, work per channel, and pack the result again with rgb. Rounding is half to
 * even throughout.
 */
#include "controls/button/buttoncolors.h"

#include "platform/gdi/colortranslation.h"
#include "platform/gdi/rounding.h"
#include "platform/gdi/systemcolors.h"

#include <algorithm>
#include <array>

namespace ButtonColors {

using Gdi::blueOf;
using Gdi::greenOf;
using Gdi::redOf;
using Gdi::rgb;
using Gdi::roundHalfEven;

ColorRef MixColors(ColorRef a, ColorRef b)
{
    // Dividing by 2.0 keeps the half: 10 and 11 give 10.5, which rounds to 10, while 11 and 12
    // give 11.5, which rounds to 12.
    auto mean = [](int x, int y) { return roundHalfEven((x + y) / 2.0); };
    return rgb(mean(redOf(a), redOf(b)), mean(greenOf(a), greenOf(b)), mean(blueOf(a), blueOf(b)));
}

ColorRef WhitenColor(ColorRef colour, int amount)
{
    // The integer division truncates: amount 128 on channel 100 gives 128 + 127*100/255 = 128 + 49
    // = 177.
    auto whiten = [amount](int channel) { return std::min(255, amount + (255 - amount) * channel / 255); };
    return rgb(whiten(redOf(colour)), whiten(greenOf(colour)), whiten(blueOf(colour)));
}

ColorRef ResolveColor(quint32 value)
{
    return Gdi::translateColor(value).value_or(Gdi::InvalidColor);
}

ColorRef systemRgb(int index)
{
    // A system colour the platform does not report reads as black (0).
    return Gdi::systemColor(index).value_or(0);
}

ColorRef GrayOfColor(ColorRef colour)
{
    // Each third is taken before summing in floating point: (10, 20, 31) gives 3.333 + 6.667 +
    // 10.333 = 20.333, which rounds to 20.
    const int g = roundHalfEven(redOf(colour) / 3.0 + greenOf(colour) / 3.0 + blueOf(colour) / 3.0);
    return rgb(g, g, g);
}

ColorRef iconGray(ColorRef colour)
{
    static constexpr std::array<ColorRef, 16> kept = {
        0x000000, 0x101010, 0x202020, 0x303030, 0x404040, 0x505050, 0x606060, 0x707070,
        0x808080, 0xA0A0A0, 0xB0B0B0, 0xC0C0C0, 0xD0D0D0, 0xE0E0E0, 0xF0F0F0, 0xFFFFFF};
    // The top byte is masked off before the list lookup, and the masked value is what is returned.
    const ColorRef plain = colour & 0xFFFFFFu;
    if (std::find(kept.begin(), kept.end(), plain) != kept.end())
        return plain;
    // The weights add up to 1.03, so a near-white colour can exceed 255; hence the cap.
    const double v = 0.59 * greenOf(colour) + 0.33 * redOf(colour) + 0.11 * blueOf(colour);
    const int g = std::min(255, roundHalfEven(v));
    return rgb(g, g, g);
}

ColorRef rampColor(ColorRef from, ColorRef to, int steps, int i)
{
    auto channel = [steps, i](int f, int t) {
        const float step = float(double(t - f) / steps);
        return roundHalfEven(f + double(step) * i);
    };
    return rgb(channel(redOf(from), redOf(to)), channel(greenOf(from), greenOf(to)),
               channel(blueOf(from), blueOf(to)));
}

} // namespace ButtonColors
