/*
 * Renders the graph's plot control and whole widget to images and checks pixel colours at plot
 * coordinates. At converts those coordinates through the plot's ToPixel and rounds to the nearest
 * pixel. The first test places a clipped thick line, two point markers, the grid and the plot-area
 * colour; the second checks that the bar shows the package's button pictures. Each image is also
 * saved to the render folder for inspection.
 */
#include "graphtestsupport.h"

#include "qt/cwgraph.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

namespace {

using graphtest::Points;

QColor At(const QImage& image, const plat::CWGraph& plot, double x, double y)
{
    const QPointF p = plot.ToPixel(x, y);
    return QColor(image.pixel(int(std::lround(p.x())), int(std::lround(p.y()))));
}

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    widget.render(&image);
    return image;
}

TEST(GraphRenderTest, CurvesMarkersGridAndPlotAreaWhereTheyBelong)
{
    QWidget host;
    auto* graph = new TZEB_Graph(&host);
    graph->resize(400, 300);
    graph->SetBorder(false);
    graph->SetControlPanel(false);
    // Colours are given with red in the low byte: 0xB6F5F8 is read back as red F8, green F5 and
    // blue B6, and 0x0000FF below draws red.
    graph->SetPlotAreaColor(0xB6F5F8);
    for (TZEB_Graph::TAxesParameter* axis : {graph->XAxis(), graph->YAxis()}) {
        axis->SetMin(0);
        axis->SetMax(100);
    }
    // Ends far outside the ranges: the visible part must still lie on y = x.
    graph->InsertPolygon("values", Points({{-1e12, -1e12}, {1e12, 1e12}}), 2);
    graph->PolygonColor("values", 0x0000FF);
    graph->PolygonLineWidth("values", 3);
    graph->InsertPolygon("marks", Points({{20, 60}, {80, 30}}), 2);
    graph->PolygonColor("marks", 0xFF0000);
    graph->PolygonLineStyle("marks", plat::cwLineNone);
    graph->PolygonPointStyle("marks", plat::cwPointSolidSquare);

    const plat::CWGraph& plot = *graph->PlotControl();
    const QImage image = Render(*graph->PlotControl());
    image.save(DCT_GRAPH_RENDER_DIR "/graph_plot.png");

    const QColor red(255, 0, 0), blue(0, 0, 255), area(0xF8, 0xF5, 0xB6);
    EXPECT_EQ(At(image, plot, 50, 50), red);
    EXPECT_EQ(At(image, plot, 10, 10), red);
    EXPECT_EQ(At(image, plot, 90, 90), red);
    EXPECT_EQ(At(image, plot, 30, 70), area) << "no line where the curve does not run";
    EXPECT_EQ(At(image, plot, 20, 60), blue) << "a marker, no line between the marks";
    EXPECT_EQ(At(image, plot, 80, 30), blue);
    // 50,45 is midway between the two marks, where a joining line would run.
    EXPECT_EQ(At(image, plot, 50, 45), area);
    // Major grid every 20 units over the minor grid every 4.
    EXPECT_EQ(At(image, plot, 40, 90), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(At(image, plot, 44, 90), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(At(image, plot, 70, 40), QColor(0x80, 0x80, 0x80));
    EXPECT_NE(QColor(image.pixel(1, 1)), area) << "outside the plot area";
    // Pixel 1,1 lies outside the plot area, so it shows the surround rather than the area colour.
    EXPECT_FALSE(plot.PlotArea().contains(1, 1));
}

TEST(GraphRenderTest, TheBarShowsThePackagePictures)
{
    QWidget host;
    auto* graph = new TZEB_Graph(&host);
    graph->resize(400, 300);
    graph->InsertPolygon("values", Points({{-4000, 0}, {0, 4000}, {4000, 1000}}), 3);
    graph->PolygonColor("values", 0x0000FF);
    host.show();
    const QImage image = Render(*graph);
    image.save(DCT_GRAPH_RENDER_DIR "/graph_with_bar.png");
    // The bar must hold five buttons before its first cell is checked.
    ASSERT_EQ(graph->ControlButtons()->items().size(), 5u);
    // The clear button, leftmost, shows the red cross of its picture.
    int red = 0;
    // The first 23 by 22 pixels hold the clear button; more than 10 pure red pixels show its
    // picture was drawn.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 23; ++x)
            red += QColor(image.pixel(x, y)) == QColor(255, 0, 0);
    EXPECT_GT(red, 10);
}

} // namespace
