#include "tzeb_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using XYPoint = TZEB_Graph::XYPoint;
using PolarPoint = TZEB_Graph::PolarPoint;

TEST(GraphPointsTest, CartesianToPolar)
{
    const struct {
        double x, y, angle, radius;
    } cases[] = {
        {0, 0, 90, 0},   // origin: on the y axis, quadrant 1
        {0, -5, 270, 5}, // negative y axis
        {-1, 0, 180, 1}, // atan gives -0, quadrant 2 adds 180
        {1, -1, 315, std::sqrt(2.0)},
        {-1, -1, 225, std::sqrt(2.0)},
        {-1, 1, 135, std::sqrt(2.0)},
        {1, 0, 0, 1},
        {0.0000005, 3, 90, 3}, // below the x limit: atan is not used
        {0.000002, -3, 270.0000381971863, 3},
        {3, 4, 53.13010235415598, 5},
        {1, -1e-20, 0, 1}, // rounds to 360 itself, which the range excludes
    };
    for (const auto& c : cases) {
        const PolarPoint p = XYPoint(c.x, c.y).polar();
        EXPECT_NEAR(p.angle(), c.angle, 1e-9) << c.x << ", " << c.y;
        EXPECT_NEAR(p.radius(), c.radius, 1e-12) << c.x << ", " << c.y;
        EXPECT_GE(p.angle(), 0.0);
        EXPECT_LT(p.angle(), 360.0);
        const PolarPoint same(XYPoint(c.x, c.y));
        EXPECT_EQ(same.angle(), p.angle());
    }
}

TEST(GraphPointsTest, PolarToCartesianSnapsNearTheAxes)
{
    const struct {
        double angle, radius, x, y;
    } cases[] = {
        {90, 1, 0, 1},  // cos gives a tiny value that snaps to exactly 0
        {450, 1, 0, 1}, // not reduced first: the trigonometry wraps it
        {30, 0, 0, 0},           {180, 2, -2, 0}, {270, 1, 0, -1}, {60, 2, 1, std::sqrt(3.0)},
        {0.0001, 0.05, 0.05, 0}, // y = 8.7e-8 is below 0.00001
    };
    for (const auto& c : cases) {
        const XYPoint p = PolarPoint(c.angle, c.radius).xy();
        if (c.x == 0)
            EXPECT_EQ(p.x(), 0.0) << c.angle;
        else
            EXPECT_NEAR(p.x(), c.x, 1e-12) << c.angle;
        if (c.y == 0)
            EXPECT_EQ(p.y(), 0.0) << c.angle;
        else
            EXPECT_NEAR(p.y(), c.y, 1e-12) << c.angle;
    }
    // A polar angle set directly is kept as it stands.
    PolarPoint p(725, 1);
    EXPECT_EQ(p.angle(), 725);
    p.angle(-30);
    p.radius(2);
    EXPECT_EQ(p.angle(), -30);
    EXPECT_NEAR(XYPoint(p).y(), -1.0, 1e-12);
}

TEST(GraphPointsTest, Quadrants)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x, y;
        int section;
    } cases[] = {
        {0, 0, 1},   {-0.0, -0.0, 1}, {-1, 0, 2},  {0, -1, 4},    {2, 3, 1},
        {-2, -3, 3}, {nan, 1, 2},     {1, nan, 4}, {nan, nan, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XYPoint(c.x, c.y).section(), c.section) << c.x << ", " << c.y;
}

TEST(GraphPointsTest, ValueSemanticsAndAngleUnits)
{
    XYPoint p;
    EXPECT_EQ(p.x(), 0.0);
    EXPECT_EQ(p.y(), 0.0);
    p.x(2.5);
    p.y(-1);
    XYPoint copy = p;
    const XYPoint& alias = copy;
    copy = alias; // assigning a point to itself changes nothing
    EXPECT_EQ(copy.x(), 2.5);
    EXPECT_EQ(copy.y(), -1.0);
    EXPECT_EQ(PolarPoint().radius(), 0.0);
    EXPECT_DOUBLE_EQ(PolarPoint::rad(180), M_PI);
    EXPECT_DOUBLE_EQ(PolarPoint::grad(M_PI / 2), 90.0);
}

} // namespace
