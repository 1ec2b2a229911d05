/*
 * Converts between laser monitor values and arrow places, keeps dragged arrows and written
 * positions apart, and builds the leader lines. Places run right to left, with value 0 at
 * scale.right and the maximum at scale.Left(). LaserHeldLeft clamps by LaserArrowBounds, and the
 * two Held functions keep at least LaserPositionGap between the on and off positions.
 */
#include "laserscale.h"

#include "dragarrow.h"

#include <algorithm>

namespace {

// Where the leaders leave their fields, in monitor picture coordinates.
constexpr int ReflectorLeaderX = 257;
constexpr int OnLeaderX = 462;
constexpr int OffLeaderX = 125;
constexpr int LeaderStep = 5;
constexpr int ArrowMiddle = 4;

} // namespace

int LaserArrowLeft(const TLaserScale& scale, TLaserArrow arrow, std::int32_t value, std::int32_t maximum)
{
    const int shift = arrow == TLaserArrow::Reflector ? LaserReflectorArrowShift : 0;
    return ReversedArrowLeft(value, maximum, scale.right, scale.width) - shift;
}

std::int32_t LaserArrowValue(const TLaserScale& scale, int left, std::int32_t maximum)
{
    // The distance from the right end is the value's share of the width, and it is widened before
    // subtracting. Example: right 460, width 400 and maximum 100 put left 260 at 200 x 100 / 400 =
    // 50.
    return ArrowValue(static_cast<long long>(scale.right) - left, maximum, scale.width);
}

TLaserArrowBounds LaserArrowBounds(const TLaserScale& scale, TLaserArrow arrow, int otherLeft)
{
    TLaserArrowBounds bounds{scale.Left(), scale.right};
    // Only the on and off arrows have a neighbour. The clamp keeps the limit on the scale even
    // when otherLeft ± minGap falls off it. Example: on a scale from 60 to 460 with gap 20, an off
    // arrow at 100 lets the on arrow go no lower than 120.
    if (arrow == TLaserArrow::On)
        bounds.lowest = std::clamp(otherLeft + scale.minGap, scale.Left(), scale.right);
    else if (arrow == TLaserArrow::Off)
        bounds.highest = std::clamp(otherLeft - scale.minGap, scale.Left(), scale.right);
    return bounds;
}

int LaserHeldLeft(const TLaserScale& scale, TLaserArrow arrow, int left, int otherLeft)
{
    const TLaserArrowBounds bounds = LaserArrowBounds(scale, arrow, otherLeft);
    return std::clamp(left, bounds.lowest, bounds.highest);
}

TLaserBeamSpan LaserBeamSpan(int offLeft, int onLeft)
{
    // Both arrows carry the same middle offset, so it cancels and the width is just onLeft -
    // offLeft.
    return {offLeft + ArrowMiddle, onLeft - offLeft};
}

std::int32_t LaserOnPositionHeld(std::int32_t on, std::int32_t off, std::int32_t minimum, std::int32_t maximum)
{
    // The long long arithmetic keeps off - 4 from overflowing when off is near the int32 minimum.
    // Example: on 60 and off 62 give 58 if 58 is within the limits.
    if (static_cast<long long>(on) <= static_cast<long long>(off) - LaserPositionGap)
        return on;
    // std::max keeps the upper bound no lower than the lower one, as std::clamp requires, even
    // when the limits are reversed.
    const long long held = std::clamp(static_cast<long long>(off) - LaserPositionGap, static_cast<long long>(minimum),
                                      static_cast<long long>(std::max(minimum, maximum)));
    return static_cast<std::int32_t>(held);
}

std::int32_t LaserOffPositionHeld(std::int32_t off, std::int32_t on, std::int32_t minimum, std::int32_t maximum)
{
    if (static_cast<long long>(off) >= static_cast<long long>(on) + LaserPositionGap)
        return off;
    const long long held = std::clamp(static_cast<long long>(on) + LaserPositionGap, static_cast<long long>(minimum),
                                      static_cast<long long>(std::max(minimum, maximum)));
    return static_cast<std::int32_t>(held);
}

TLaserPolling LaserPollingOfMode(std::int32_t mode)
{
    switch (mode) {
    case 2:
    case 5:
        return TLaserPolling::Slow;
    case 3:
    case 4:
        return TLaserPolling::Fast;
    default:
        return TLaserPolling::Neither;
    }
}

std::vector<QPoint> LaserLeader(TLaserArrow arrow, int fieldEdge, int arrowMiddle)
{
    if (arrow == TLaserArrow::Reflector)
        return {{ReflectorLeaderX, fieldEdge},
                {ReflectorLeaderX, fieldEdge + LeaderStep},
                {arrowMiddle, fieldEdge + LeaderStep},
                {arrowMiddle, fieldEdge + 2 * LeaderStep}};
    // The on and off leaders climb from their fields below the scale, while the reflector's
    // descends from its field above it. Each makes two 5-pixel vertical steps joined by a
    // horizontal run to the arrow's middle.
    const int x = arrow == TLaserArrow::On ? OnLeaderX : OffLeaderX;
    return {{x, fieldEdge},
            {x, fieldEdge - LeaderStep},
            {arrowMiddle, fieldEdge - LeaderStep},
            {arrowMiddle, fieldEdge - 2 * LeaderStep}};
}
