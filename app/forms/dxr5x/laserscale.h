#pragma once

// The laser monitor of the DXR 6x readers: a scale of the scan on which the laser-on and laser-off
// positions and the reflector position stand as arrows. Values are percent of the scan; value 0
// stands at the scale's right end, the parameter's maximum at its left end. The Laser page and the
// reflector assistant place, drag and keep their arrows by these rules. Plain logic.

#include <QPoint>

#include <cstdint>
#include <vector>

struct TLaserScale {
    // The arrows' left edge for value 0, in the coordinates of the monitor box.
    int right = 460;
    int width = 400;
    // A dragged on arrow stays at least this far right of the off arrow.
    int minGap = 20;
    // The scale line in the monitor picture.
    int lineY = 59;

    int Left() const { return right - width; }
};

enum class TLaserArrow { Reflector, On, Off };

// The reflector arrow stands this far left of an on or off arrow of the same value; the reflector
// picture this far right of its arrow.
constexpr int LaserReflectorArrowShift = 2;
constexpr int LaserReflectorPictureOffset = 4;
// The on position stays this many units below the off position.
constexpr std::int32_t LaserPositionGap = 4;
// The laser mode without reflector polling, and the two polling speeds the page writes.
constexpr std::int32_t LaserModeWithoutReflector = 1;
constexpr std::int32_t LaserModeSlowPolling = 2;
constexpr std::int32_t LaserModeFastPolling = 4;

// An arrow's left edge for a value: right - value x (width / maximum), in double precision and
// truncated, the reflector arrow 2 further left; held on the scale. A maximum of 0 or below has no
// scale: the place of value 0.
int LaserArrowLeft(const TLaserScale& scale, TLaserArrow arrow, std::int32_t value, std::int32_t maximum);
// The value of an arrow's left edge, held on the scale: (right - left) x maximum div width; 0
// without a scale.
std::int32_t LaserArrowValue(const TLaserScale& scale, int left, std::int32_t maximum);

// Where a dragged arrow's left edge may stand: on the scale, the on arrow at least the gap right of
// the off arrow (other), the off arrow at most the gap left of the on arrow. The gap never takes an
// arrow off the scale. The reflector arrow has no other.
struct TLaserArrowBounds {
    int lowest;
    int highest;
};
TLaserArrowBounds LaserArrowBounds(const TLaserScale& scale, TLaserArrow arrow, int otherLeft);
int LaserHeldLeft(const TLaserScale& scale, TLaserArrow arrow, int left, int otherLeft);

// The beam between the arrows: from the middle of the off arrow to the middle of the on arrow.
struct TLaserBeamSpan {
    int left;
    int width;
};
TLaserBeamSpan LaserBeamSpan(int offLeft, int onLeft);

// The on position above off - 4 becomes off - 4; the off position below on + 4 becomes on + 4. The
// result stays within the parameter's limits; a value the rule leaves alone is returned as it is.
std::int32_t LaserOnPositionHeld(std::int32_t on, std::int32_t off, std::int32_t minimum, std::int32_t maximum);
std::int32_t LaserOffPositionHeld(std::int32_t off, std::int32_t on, std::int32_t minimum, std::int32_t maximum);

// The polling speed a laser mode shows: 2 and 5 slow, 3 and 4 fast, any other mode neither.
enum class TLaserPolling { Neither, Slow, Fast };
TLaserPolling LaserPollingOfMode(std::int32_t mode);

// The leader line from a position's field to its arrow, in monitor picture coordinates: fieldEdge is
// the field's bottom (the reflector, above the scale) or the arrow's bottom + 7 (on and off, below
// it); arrowMiddle the arrow's middle.
std::vector<QPoint> LaserLeader(TLaserArrow arrow, int fieldEdge, int arrowMiddle);
