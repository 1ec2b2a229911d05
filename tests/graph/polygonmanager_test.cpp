/*
 * Tests the named polygons a TZEB_Graph keeps and the one plot each has on its CWGraph.
 * InsertPolygon creates a plot or refills the existing one. GetPolygon returns the stored list by
 * reference, and changes to it show only after UpdatePolygon. The calls that take a name ignore
 * unknown names, except GetPolygon, which throws. A ZEB_PolygonManager given no graph adds
 * nothing.
 */
#include "zeb_polygonmanager.h"

#include "graphtestsupport.h"

#include "qt/cwgraph.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <stdexcept>

namespace {

using graphtest::Points;

// Names in plot index order, which follows insertion order.
QStringList PlotNames(const plat::CWGraph& plot)
{
    QStringList names;
    for (int i = 0; i < plot.PlotCount(); ++i)
        names << plot.Plot(i)->Name();
    return names;
}

class PolygonManagerTest : public ::testing::Test {
protected:
    QWidget host;
    TZEB_Graph* graph = new TZEB_Graph(&host);
    plat::CWGraph& plot = *graph->PlotControl();
};

TEST_F(PolygonManagerTest, InsertCreatesOnePlotPerNameAndRedrawsExistingOnes)
{
    graph->InsertPolygon("values", Points({{0, 1}, {1, 2}}), 100);
    ASSERT_EQ(plot.PlotCount(), 1);
    EXPECT_EQ(plot.Plot(0)->Name(), "values");
    EXPECT_EQ(plot.Plot(0)->Points().size(), 2u);

    // The same name again: new points, the same plot.
    graph->InsertPolygon("values", Points({{5, 5}, {6, 6}, {7, 8}}), 1);
    ASSERT_EQ(plot.PlotCount(), 1);
    EXPECT_EQ(plot.Plot(0)->Points().size(), 3u);
    EXPECT_EQ(plot.Plot(0)->Points()[2], QPointF(7, 8));

    // Names differ by case: two polygons.
    graph->InsertPolygon("Values", {}, 10);
    EXPECT_EQ(PlotNames(plot), QStringList({"values", "Values"}));
    EXPECT_TRUE(plot.FindPlot("Values")->Points().empty()) << "a new polygon without points has an empty plot";

    // No points for an existing name: the list empties, the curve on the screen stays until the next draw.
    graph->InsertPolygon("values", {}, 10);
    EXPECT_TRUE(graph->GetPolygon("values").empty());
    EXPECT_EQ(plot.FindPlot("values")->Points().size(), 3u);
    // An update with an empty list leaves the old curve in place.
    graph->UpdatePolygon("values");
    EXPECT_EQ(plot.FindPlot("values")->Points().size(), 3u);

    // Points changed in place show at the next update.
    std::vector<TZEB_Graph::XYPoint>& points = graph->GetPolygon("values");
    points = Points({{1, 1}});
    graph->UpdatePolygon("values");
    ASSERT_EQ(plot.FindPlot("values")->Points().size(), 1u);
    EXPECT_EQ(plot.FindPlot("values")->Points()[0], QPointF(1, 1));
}

TEST_F(PolygonManagerTest, AbsentNamesAreIgnoredExceptByGetPolygon)
{
    graph->InsertPolygon("a", Points({{0, 0}}), 1);
    try {
        // Case counts here too, so "A" is not found and throws.
        graph->GetPolygon("A");
        FAIL() << "no error for a missing polygon";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot find given polygon");
    }
    // Each of these calls ignores the unknown name.
    graph->RemovePolygon("b");
    graph->UpdatePolygon("b");
    graph->PolygonColor("b", 0xFF);
    graph->PolygonLineStyle("b", plat::cwLineDash);
    graph->PolygonPointStyle("b", plat::cwPointCross);
    EXPECT_EQ(PlotNames(plot), QStringList({"a"}));
    EXPECT_EQ(plot.Plot(0)->LineColor(), 0x00FFFFu) << "the other polygon's plot is untouched";
}

TEST_F(PolygonManagerTest, StylesReachThePlot)
{
    graph->InsertPolygon("values", Points({{0, 0}, {1, 1}}), 2);
    graph->PolygonColor("values", 0x0000FF);
    graph->PolygonLineStyle("values", plat::cwLineDot);
    graph->PolygonPointStyle("values", plat::cwPointSolidCircle);
    graph->PolygonLineWidth("values", 3);
    const plat::CWPlot& p = *plot.FindPlot("values");
    EXPECT_EQ(p.LineColor(), 0x0000FFu);
    EXPECT_EQ(p.LineStyle(), plat::cwLineDot);
    EXPECT_EQ(p.PointStyle(), plat::cwPointSolidCircle);
    EXPECT_EQ(p.LineWidth(), 3);
}

TEST_F(PolygonManagerTest, RemoveAndClearTakeThePlotsOffTheGraph)
{
    // Insertion order c, a, b; removing one keeps the others in order.
    for (const char* name : {"c", "a", "b"})
        graph->InsertPolygon(name, Points({{0, 0}, {1, 1}}), 2);
    graph->RemovePolygon("a");
    EXPECT_EQ(PlotNames(plot), QStringList({"c", "b"}));
    EXPECT_EQ(plot.FindPlot("b")->Points().size(), 2u);

    // The clear action removes the plots and the stored polygons together.
    graph->doGraphAction(baClear, 0);
    EXPECT_EQ(plot.PlotCount(), 0);
    EXPECT_THROW(graph->GetPolygon("b"), std::runtime_error);
    EXPECT_THROW(graph->GetPolygon("c"), std::runtime_error);
}

TEST(PolygonManagerAloneTest, WithoutGraphNothingHappens)
{
    plat::CWGraph plot;
    // The manager is given no graph here.
    ZEB_PolygonManager manager(&plot, nullptr);
    manager.InsertPolygon("values", Points({{0, 0}}), 1);
    EXPECT_EQ(plot.PlotCount(), 0);
    EXPECT_FALSE(manager.Contains("values"));
}

} // namespace
