#include "platform/gdi/colorchannels.h"

#include <algorithm>

namespace Gdi {
namespace {

int clampedSum(int channel, int amount)
{
    // Wide arithmetic, so that no amount can overflow before the clamp.
    return int(std::clamp<qint64>(qint64(channel) + amount, 0, 255));
}

} // namespace

ColorRef AddToChannels(ColorRef colour, int amount)
{
    return rgb(clampedSum(redOf(colour), amount), clampedSum(greenOf(colour), amount),
               clampedSum(blueOf(colour), amount));
}

} // namespace Gdi
