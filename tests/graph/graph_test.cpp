/*
 * Checks the graph component's defaults, layout, axis objects and zoom logic against the plot
 * control it drives. The axis objects hold integer ranges and push each change to plot axis 0 or
 * 1. Zooms go through doGraphAction, or through DoAction with the zoom factor when they come from
 * the bar, and checkZoom widens ranges below the zoom minimum. Plot-area mouse-downs set the zoom
 * centre, mouse-ups copy the plot ranges back into the axis objects, and BeginUpdate/EndUpdate
 * batch repaints. Range, with its comparison and printing, lets gtest compare and report axis
 * ranges.
 */
#include "graphtestsupport.h"

#include "qt/cwgraph.h"
#include "qt/imagelist.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <stdexcept>

namespace {

using graphtest::Points;
using graphtest::TestGraph;

// An axis range in whole units, as the axis objects store it.
struct Range {
    int min, max;
};

void SetRange(TZEB_Graph::TAxesParameter* axis, Range r)
{
    axis->SetMin(r.min);
    axis->SetMax(r.max);
}

Range RangeOf(const TZEB_Graph::TAxesParameter* axis)
{
    return {axis->Min(), axis->Max()};
}

bool operator==(Range a, Range b)
{
    return a.min == b.min && a.max == b.max;
}

// Lets gtest print a Range in failure messages, as in -5000 .. 5000.
std::ostream& operator<<(std::ostream& os, Range r)
{
    return os << r.min << " .. " << r.max;
}

TEST(GraphTest, ConstructionDefaultsAndNames)
{
    TZEB_Graph first;
    TZEB_Graph second;
    // Each new graph takes the next number in its name; the ten characters of TZEB_Graph are
    // skipped to read it, and the second graph must carry that number plus one.
    const int n = first.objectName().mid(10).toInt();
    EXPECT_TRUE(first.objectName().startsWith("TZEB_Graph"));
    EXPECT_EQ(second.objectName(), QString("TZEB_Graph%1").arg(n + 1));
    EXPECT_EQ(first.ImageList()->objectName(), first.objectName() + "_ImageList");
    EXPECT_EQ(first.FramePanel()->objectName(), first.objectName() + "_Panel");
    EXPECT_TRUE(first.ControlToolBar()->objectName().isEmpty());

    EXPECT_EQ(first.size(), QSize(160, 120));
    EXPECT_TRUE(first.ControlPanel());
    EXPECT_FALSE(first.ControlToolBar()->isHidden());
    EXPECT_EQ(first.ControlPosition(), TZEB_Graph::crTop);
    // The bar takes 23 pixels at the top and the frame panel the remaining 97 of 120.
    EXPECT_EQ(first.ControlToolBar()->geometry(), QRect(0, 0, 160, 23));
    EXPECT_EQ(first.FramePanel()->geometry(), QRect(0, 23, 160, 97));
    EXPECT_TRUE(first.Border());
    EXPECT_EQ(first.FramePanel()->frameStyle(), QFrame::Box | QFrame::Sunken);
    EXPECT_EQ(RangeOf(first.XAxis()), (Range{-5000, 5000}));
    EXPECT_EQ(RangeOf(first.YAxis()), (Range{-100, 5000}));
    EXPECT_FALSE(first.XAxis()->AutoScale());
    EXPECT_EQ(first.ZoomFactor(), 20u);
    EXPECT_EQ(first.ZoomMinimum(), 1.0);
    EXPECT_EQ(first.PlotAreaColor(), 0u);

    const plat::CWGraph& plot = *first.PlotControl();
    EXPECT_EQ(plot.TrackMode(), plat::cwGTrackPanPlotAreaXY);
    EXPECT_EQ(plot.Axis(0).Minimum(), -5000);
    EXPECT_EQ(plot.Axis(1).Maximum(), 5000);
    EXPECT_TRUE(plot.Axis(0).MajorGrid());
    EXPECT_EQ(plot.Axis(1).MinorGridColor(), 0xC0C0C0u);
    EXPECT_EQ(plot.Axis(0).Label(2.5), "2.5");
    // One third is cut to three digits, while -4000 is written out in full rather than in exponent
    // form.
    EXPECT_EQ(plot.Axis(0).Label(1.0 / 3), "0.333");
    EXPECT_EQ(plot.Axis(0).Label(-4000), "-4000");
    // A graph made in code starts without polygons.
    EXPECT_EQ(plot.PlotCount(), 0);
    // An unknown polygon name throws rather than returning an empty list.
    EXPECT_THROW(first.GetPolygon("design-polygon"), std::runtime_error);
}

TEST(GraphTest, BorderPositionAndColour)
{
    TZEB_Graph graph;
    graph.SetBorder(false);
    EXPECT_EQ(graph.FramePanel()->frameStyle(), int(QFrame::NoFrame));
    graph.SetBorder(true);
    EXPECT_EQ(graph.FramePanel()->frameStyle(), QFrame::Box | QFrame::Sunken);

    graph.SetControlPosition(TZEB_Graph::crBottom);
    // At the bottom the bar starts at 120 - 23 = 97.
    EXPECT_EQ(graph.ControlToolBar()->geometry(), QRect(0, 97, 160, 23));
    graph.SetControlPosition(TZEB_Graph::crLeft);
    EXPECT_EQ(graph.ControlToolBar()->x(), 0);
    EXPECT_EQ(graph.ControlToolBar()->height(), 120);
    // On the left the bar runs the full height of 120 and the frame panel begins where the bar
    // ends.
    EXPECT_EQ(graph.FramePanel()->x(), graph.ControlToolBar()->width());

    graph.SetControlPanel(false);
    EXPECT_TRUE(graph.ControlToolBar()->isHidden());
    // With the bar hidden the frame panel takes the whole 160 by 120.
    EXPECT_EQ(graph.FramePanel()->geometry(), QRect(0, 0, 160, 120));

    graph.SetPlotAreaColor(0xB6F5F8);
    EXPECT_EQ(graph.PlotControl()->PlotAreaColor(), 0xB6F5F8u);
}

TEST(GraphTest, AxisObjectsDriveThePlotAxes)
{
    TZEB_Graph graph;
    graph.XAxis()->SetMin(10);
    graph.YAxis()->SetMax(77);
    graph.YAxis()->SetAutoScale(true);
    // Axis 0 is X and axis 1 is Y on the plot.
    EXPECT_EQ(graph.PlotControl()->Axis(0).Minimum(), 10);
    EXPECT_EQ(graph.PlotControl()->Axis(1).Maximum(), 77);
    EXPECT_TRUE(graph.PlotControl()->Axis(1).AutoScale());

    // Without a graph the setters store nothing.
    TZEB_Graph::TAxesParameter alone(nullptr, 0);
    alone.SetMin(-3);
    alone.SetAutoScale(true);
    // With no graph the object keeps its defaults of 0..100, not auto-scaled.
    EXPECT_EQ(alone.Min(), 0);
    EXPECT_EQ(alone.Max(), 100);
    EXPECT_FALSE(alone.AutoScale());
}

TEST(GraphTest, ChangesBetweenBeginAndEndUpdateRepaintOnce)
{
    TZEB_Graph graph;
    const plat::CWGraph& plot = *graph.PlotControl();
    graph.BeginUpdate();
    // Two begins are not counted as a depth: the first EndUpdate already repaints once and turns
    // immediate updates back on.
    graph.BeginUpdate();
    const int before = plot.RepaintRequests();
    graph.XAxis()->SetMin(0);
    graph.SetPlotAreaColor(0xFF);
    graph.InsertPolygon("values", Points({{1, 2}, {3, 4}}), 2);
    // No change inside the bracket repaints, not even the polygon insert.
    EXPECT_EQ(plot.RepaintRequests(), before);
    graph.EndUpdate();
    EXPECT_EQ(plot.RepaintRequests(), before + 1);
    EXPECT_TRUE(plot.ImmediateUpdates());
    graph.EndUpdate();
    EXPECT_EQ(plot.RepaintRequests(), before + 2) << "a second end only refreshes again";
}

TEST(GraphZoomTest, ZoomAroundTheCentre)
{
    const struct {
        TButtonAction action;
        double value;
        double cx, cy;
        Range x, y;
    } cases[] = {
        {baZoomIn, 0.2, 0, 0, {-4000, 4000}, {-4000, 4000}},
        {baZoomOut, 0.2, 0, 0, {-6000, 6000}, {-6000, 6000}},
        {baZoomIn, 0.2, 1000, -250, {-3000, 5000}, {-4250, 3750}},
        {baZoomOut, 0.2, 1000, -250, {-5000, 7000}, {-6250, 5750}},
        {baZoomIn, 0.1, 0, 0, {-4500, 4500}, {-4500, 4500}},
        {baZoomOut, 0.1, 0, 0, {-5500, 5500}, {-5500, 5500}},
        // Down to the minimum span, truncated toward zero.
        {baZoomIn, 1.0, 10.7, 0.3, {10, 11}, {0, 0}},
        {baZoomIn, 5.0, -10.7, 0, {-11, -10}, {0, 0}},
    };
    // Each case starts from -5000..5000 on both axes. The new span is the old span times 1 - value
    // for zoom in, or 1 + value for zoom out, laid around the centre: 10000 x 0.8 = 8000 around x
    // = 1000 gives -3000..5000. When the span would reach zero or below, the expected ranges fit a
    // span of the minimum 1 around the centre, truncated toward zero: 10.7 ± 0.5 gives 10..11, and
    // 0.3 ± 0.5 gives 0..0.
    for (const auto& c : cases) {
        TestGraph graph;
        SetRange(graph.XAxis(), {-5000, 5000});
        SetRange(graph.YAxis(), {-5000, 5000});
        graph.SetCentre(c.cx, c.cy);
        bool fired = false;
        graph.OnAction = [&](QObject*, TButtonAction&, bool) { fired = true; };
        graph.doGraphAction(c.action, c.value);
        EXPECT_EQ(RangeOf(graph.XAxis()), c.x) << c.action << " " << c.value << " at " << c.cx;
        EXPECT_EQ(RangeOf(graph.YAxis()), c.y) << c.action << " " << c.value << " at " << c.cy;
        EXPECT_EQ(graph.PlotControl()->Axis(0).Minimum(), c.x.min) << "the plot axis follows";
        // Zooming through doGraphAction leaves OnAction uncalled.
        EXPECT_FALSE(fired);
    }
}

TEST(GraphZoomTest, ButtonZoomUsesTheZoomFactorAndSkipsAutoScaledAxes)
{
    TestGraph graph;
    SetRange(graph.XAxis(), {-5000, 5000});
    SetRange(graph.YAxis(), {0, 100});
    graph.YAxis()->SetAutoScale(true);
    // The item only has to exist; the zoom step comes from ZoomFactor as a percentage, 20 giving
    // 0.2, so -5000..5000 shrinks to -4000..4000 while the auto-scaled y axis stays.
    TZEB_Graph::ButtonItem item("own", -1, &graph, baOwnButton, nullptr, tbsButton, 1000);
    graph.DoAction(&item, baZoomIn);
    EXPECT_EQ(RangeOf(graph.XAxis()), (Range{-4000, 4000}));
    EXPECT_EQ(RangeOf(graph.YAxis()), (Range{0, 100}));
    graph.SetZoomFactor(100);
    // Factor 100 doubles the 8000 span to 16000 around 0.
    graph.DoAction(&item, baZoomOut);
    EXPECT_EQ(RangeOf(graph.XAxis()), (Range{-8000, 8000}));

    // checkZoom does not ask about auto-scaling.
    SetRange(graph.YAxis(), {5, 5});
    // Setting the minimum rechecks the ranges even on an auto-scaled axis: 5..5 becomes 4.5..5.5,
    // truncated to 4..5.
    graph.SetZoomMinimum(1);
    EXPECT_EQ(RangeOf(graph.YAxis()), (Range{4, 5}));
    // No action without an item.
    graph.DoAction(nullptr, baZoomIn);
    EXPECT_EQ(RangeOf(graph.XAxis()), (Range{-8000, 8000}));
}

TEST(GraphZoomTest, CheckZoomWidensTooNarrowRanges)
{
    const struct {
        double minimum;
        Range before, after;
    } cases[] = {
        {1, {1000, 1000}, {999, 1000}},
        {1, {-1000, -1000}, {-1000, -999}},
        {10, {0, 5}, {-2, 7}},
        {10, {0, 10}, {0, 10}},
        {3, {7, 2}, {3, 6}}, // a reversed range is below any minimum
        {1, {-2147483647 - 1, 2147483647}, {-2147483647 - 1, 2147483647}},
    };
    // The expected ranges lay the minimum span around the old centre and truncate toward zero. For
    // example, 0..5 with minimum 10 is 2.5 ± 5, so -2.5..7.5 becomes -2..7, a span of only 9. A
    // reversed 7..2 widens around 4.5 to 3..6, while a range already as wide as the minimum is
    // kept, as is the full int range.
    for (const auto& c : cases) {
        TZEB_Graph graph;
        SetRange(graph.XAxis(), c.before);
        SetRange(graph.YAxis(), {0, 1000});
        graph.SetZoomMinimum(c.minimum);
        EXPECT_EQ(RangeOf(graph.XAxis()), c.after) << c.before << " minimum " << c.minimum;
        EXPECT_EQ(RangeOf(graph.YAxis()), (Range{0, 1000}));
    }
    // Inserting and removing a polygon checks the ranges too.
    TZEB_Graph graph;
    SetRange(graph.XAxis(), {0, 5});
    graph.SetZoomMinimum(1);
    // Raising the minimum from 1 to 10 rechecks with the new value.
    graph.SetZoomMinimum(10);
    EXPECT_EQ(RangeOf(graph.XAxis()), (Range{-2, 7}));
    SetRange(graph.XAxis(), {0, 5});
    graph.InsertPolygon("values", {}, 1);
    EXPECT_EQ(RangeOf(graph.XAxis()), (Range{-2, 7}));
    SetRange(graph.XAxis(), {0, 5});
    graph.RemovePolygon("values");
    EXPECT_EQ(RangeOf(graph.XAxis()), (Range{-2, 7}));
}

TEST(GraphZoomTest, ZoomAllRescalesTheAxesTheValueNames)
{
    // The data span x 10..20 and y 100..200; the plot axes start elsewhere.
    const struct {
        double value;
        bool x, y;
    } cases[] = {
        {0.0, true, false},  {1.0, false, true},  {2.0, true, true},    {1.9, false, true},
        {-0.5, true, false}, {3.0, false, false}, {-1.0, false, false}, {1e300, false, false},
    };
    for (const auto& c : cases) {
        TZEB_Graph graph;
        graph.InsertPolygon("values", Points({{10, 150}, {20, 100}, {15, 200}}), 3);
        SetRange(graph.XAxis(), {-5000, 5000});
        SetRange(graph.YAxis(), {-100, 5000});
        // The value picks the axes by its whole part: 0 means x, 1 means y and 2 means both, and
        // 1.9 and -0.5 count as 1 and 0; 3, -1 and huge values rescale nothing.
        graph.doGraphAction(baZoomAll, c.value);
        const plat::CWGraph& plot = *graph.PlotControl();
        // Rescaled axes take the data extent, x 10..20 and y 100..200; the others keep the range
        // set above.
        EXPECT_EQ(plot.Axis(0).Minimum(), c.x ? 10 : -5000) << c.value;
        EXPECT_EQ(plot.Axis(0).Maximum(), c.x ? 20 : 5000) << c.value;
        EXPECT_EQ(plot.Axis(1).Minimum(), c.y ? 100 : -100) << c.value;
        EXPECT_EQ(plot.Axis(1).Maximum(), c.y ? 200 : 5000) << c.value;
        // The axis objects learn the new range only at the next mouse-up.
        EXPECT_EQ(RangeOf(graph.XAxis()), (Range{-5000, 5000}));
    }
}

TEST(GraphZoomTest, MouseUpReadsThePlotRangesBackInWholeUnits)
{
    TestGraph graph;
    plat::CWGraph& plot = *graph.PlotControl();
    int mouseUps = 0;
    graph.OnMouseUp = [&](QObject* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        EXPECT_EQ(sender, &graph);
        ++mouseUps;
    };
    graph.YAxis()->SetAutoScale(true);
    SetRange(graph.YAxis(), {0, 50});
    plot.Axis(0).SetMinimum(12.6);
    plot.Axis(0).SetMaximum(99.4);
    plot.Axis(1).SetMinimum(-3.5);
    // The sender is the plot control, yet OnMouseUp is given the graph.
    graph.DoItemMouseUp(&plot, Qt::LeftButton, {}, 0, 0);
    EXPECT_EQ(mouseUps, 1);
    // The plot's fractional range is rounded to the nearest whole unit, 12.6 to 13 and 99.4 to 99,
    // and written back through the setters.
    EXPECT_EQ(RangeOf(graph.XAxis()), (Range{13, 99}));
    EXPECT_EQ(plot.Axis(0).Minimum(), 13.0) << "the setters drive the plot axis";
    EXPECT_EQ(RangeOf(graph.YAxis()), (Range{0, 50})) << "an auto-scaled axis is left alone";
}

TEST(GraphZoomTest, PlotAreaMouseDownSetsTheCentreOnlyFromNumbers)
{
    TestGraph graph;
    graph.SetCentre(100, 200);
    // A non-number first coordinate makes the event change nothing, so the centre stays at 100,200
    // and 7.0 is not taken; zooming in by 0.5 on 0..100 then gives 75..125 and 175..225.
    graph.DoPlotAreaMouseDown(graph.PlotControl(), Qt::LeftButton, {}, QVariant(QString("abc")), QVariant(7.0));
    SetRange(graph.XAxis(), {0, 100});
    SetRange(graph.YAxis(), {0, 100});
    graph.doGraphAction(baZoomIn, 0.5);
    EXPECT_EQ(RangeOf(graph.XAxis()), (Range{75, 125}));
    EXPECT_EQ(RangeOf(graph.YAxis()), (Range{175, 225}));
    // A number and then a non-number: the first coordinate is kept.
    graph.DoPlotAreaMouseDown(graph.PlotControl(), Qt::LeftButton, {}, QVariant(0.0), QVariant(QString("x")));
    SetRange(graph.XAxis(), {0, 100});
    SetRange(graph.YAxis(), {0, 100});
    graph.doGraphAction(baZoomIn, 0.5);
    EXPECT_EQ(RangeOf(graph.XAxis()), (Range{-25, 25}));
    EXPECT_EQ(RangeOf(graph.YAxis()), (Range{175, 225}));
}

TEST(GraphZoomTest, ZoomMouseActionSetsTheTrackMode)
{
    TZEB_Graph graph;
    graph.doGraphAction(baZoomMouse, 1.0);
    // Value 1 selects rectangle zoom tracking, and 0 goes back to panning.
    EXPECT_EQ(graph.PlotControl()->TrackMode(), plat::cwGTrackZoomRectXY);
    graph.doGraphAction(baZoomMouse, 0.0);
    EXPECT_EQ(graph.PlotControl()->TrackMode(), plat::cwGTrackPanPlotAreaXY);
    // Other actions do nothing.
    graph.InsertPolygon("values", Points({{1, 1}}), 1);
    graph.doGraphAction(baOwnButton, 1.0);
    // 9 lies outside the named actions and, like baNone and baOwnButton, changes neither the
    // polygons nor the axes.
    graph.doGraphAction(TButtonAction(9), 1.0);
    graph.doGraphAction(baNone, 1.0);
    EXPECT_EQ(graph.PlotControl()->PlotCount(), 1);
    EXPECT_EQ(RangeOf(graph.XAxis()), (Range{-5000, 5000}));
}

} // namespace
