#include "tzeb_graph.h"

#include <cmath>
#include <numbers>

namespace {

// Snapping near the axes differs by direction: polar to Cartesian snaps each coordinate, the polar
// conversion tests x with a finer limit.
constexpr double kCartesianSnap = 0.00001;
constexpr double kPolarXLimit = 0.000001;

} // namespace

TZEB_Graph::XYPoint::XYPoint(const PolarPoint& point)
{
    const double a = PolarPoint::rad(point.angle());
    x_ = point.radius() * std::cos(a);
    if (std::abs(x_) < kCartesianSnap)
        x_ = 0.0;
    y_ = point.radius() * std::sin(a);
    if (std::abs(y_) < kCartesianSnap)
        y_ = 0.0;
}

TZEB_Graph::PolarPoint TZEB_Graph::XYPoint::polar() const
{
    return PolarPoint(*this);
}

std::int16_t TZEB_Graph::XYPoint::section() const
{
    // Written as "not (v >= 0)" so that a NaN counts as negative.
    const bool xPositive = x_ >= 0;
    const bool yPositive = y_ >= 0;
    if (xPositive && yPositive)
        return 1;
    if (!xPositive && yPositive)
        return 2;
    if (!xPositive && !yPositive)
        return 3;
    if (xPositive && !yPositive)
        return 4;
    return 0;
}

TZEB_Graph::PolarPoint::PolarPoint(const XYPoint& point)
{
    const std::int16_t quadrant = point.section();
    if (std::abs(point.x()) >= kPolarXLimit) {
        angle_ = grad(std::atan(point.y() / point.x()));
        if (quadrant == 2 || quadrant == 3)
            angle_ += 180.0;
        else if (quadrant == 4)
            angle_ += 360.0;
        // A tiny negative angle in quadrant 4 rounds up to 360 itself; the range ends below it.
        if (angle_ >= 360.0)
            angle_ -= 360.0;
    } else {
        angle_ = (quadrant == 1 || quadrant == 2) ? 90.0 : 270.0;
    }
    radius_ = std::sqrt(point.x() * point.x() + point.y() * point.y());
}

TZEB_Graph::XYPoint TZEB_Graph::PolarPoint::xy() const
{
    return XYPoint(*this);
}

double TZEB_Graph::PolarPoint::rad(const double& degrees)
{
    return degrees * std::numbers::pi * (1.0 / 180.0);
}

double TZEB_Graph::PolarPoint::grad(const double& radians)
{
    return radians * 180.0 * (1.0 / std::numbers::pi);
}
