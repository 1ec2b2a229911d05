/*
 * Measures whether the graph keeps pace with a live feed. RunViewerLoop shows a graph, feeds it
 * values at a fixed rate from a 50 ms timer for the given seconds, and returns counts and timings
 * in Figures. Each pass appends the values due by the wall clock, trims the polygon to the window,
 * rescales and repaints at once, while an event filter counts the paints the plot receives. The
 * test runs a small and a large window, prints and records the timings, and checks that no value
 * was skipped and that every pass was painted.
 */
#include "graphtestsupport.h"

#include "qt/cwgraph.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Counts the paints the plot really gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets each event go on to the plot, so counting does not alter its
        // painting.
        return false;
    }
};

struct Figures {
    long long values = 0;
    int passes = 0;
    int paints = 0;
    double meanMs = 0;
    double maxMs = 0;
    double elapsedMs = 0;
    // x of the newest point after the last pass, or -1 until one exists.
    double lastX = -1;
};

// Values arrive at 200 a second and a 50 ms timer plots them in a sliding window, as the position
// viewer does: trim, append, rescale x and (with enough spread) y, redraw.
Figures RunViewerLoop(int window, int seconds)
{
    constexpr int kRate = 200;
    constexpr int kTimerMs = 50;
    QWidget host;
    host.resize(692, 514);
    auto* graph = new TZEB_Graph(&host);
    graph->setGeometry(10, 100, 670, 330);
    graph->SetBorder(false);
    graph->SetControlPanel(false);
    graph->SetPlotAreaColor(0xB6F5F8);
    // The window starts full, so that every pass draws all of it.
    std::vector<TZEB_Graph::XYPoint> start;
    for (int i = -window; i < 0; ++i)
        start.emplace_back(double(i), 500000.0);
    graph->InsertPolygon("values", start, window);
    graph->PolygonColor("values", 0x0000FF);
    graph->XAxis()->SetMin(0);
    graph->XAxis()->SetMax(window);
    graph->YAxis()->SetMin(0);
    graph->YAxis()->SetMax(1000000);
    PaintCounter counter;
    graph->PlotControl()->installEventFilter(&counter);
    host.show();

    Figures f;
    QElapsedTimer clock;
    clock.start();
    double busyMs = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QElapsedTimer pass;
        pass.start();
        // Values owed so far by the wall clock, for example 246 after 1234 ms, so a late pass
        // catches up with several values.
        const long long due = clock.elapsed() * kRate / 1000;
        // The polygon is edited in place through the returned reference.
        std::vector<TZEB_Graph::XYPoint>& points = graph->GetPolygon("values");
        for (; f.values < due; ++f.values) {
            if (int(points.size()) >= window)
                points.erase(points.begin(), points.begin() + (points.size() - window + 1));
            // x is the value's index, which makes lastX equal to values - 1 at the end.
            points.emplace_back(double(f.values), 500000 + 400000 * std::sin(f.values * 0.05));
        }
        graph->doGraphAction(baZoomAll, 0.0);
        const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                     [](const auto& a, const auto& b) { return a.y() < b.y(); });
        // y is rescaled only when the values spread more than 10 units; the starting window is
        // flat at 500000.
        if (!points.empty() && std::abs(high->y() - low->y()) > 10)
            graph->doGraphAction(baZoomAll, 1.0);
        graph->UpdatePolygon("values");
        // repaint paints at once rather than queueing, so each pass adds a paint the counter sees.
        graph->PlotControl()->repaint();
        const double ms = pass.nsecsElapsed() / 1e6;
        busyMs += ms;
        f.maxMs = std::max(f.maxMs, ms);
        ++f.passes;
        if (!points.empty())
            f.lastX = points.back().x();
    });
    timer.start(kTimerMs);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    timer.stop();
    f.elapsedMs = double(clock.elapsed());
    // A run with no passes reports a mean of 0 instead of dividing by zero.
    f.meanMs = f.passes ? busyMs / f.passes : 0;
    f.paints = counter.paints;
    return f;
}

TEST(GraphThroughputTest, PlotKeepsUpWith200ValuesASecond)
{
    for (int window : {100, 10000}) {
        const Figures f = RunViewerLoop(window, 2);
        std::printf("window %d: %lld values in %.0f ms (%.0f/s), %d passes, %d paints, pass mean %.2f ms, max %.2f ms "
                    "of 50 ms\n",
                    window, f.values, f.elapsedMs, f.values * 1000.0 / f.elapsedMs, f.passes, f.paints, f.meanMs,
                    f.maxMs);
        // RecordProperty stores the timings with the test result, keyed by window size.
        RecordProperty("window_" + std::to_string(window) + "_pass_mean_ms", std::to_string(f.meanMs));
        RecordProperty("window_" + std::to_string(window) + "_pass_max_ms", std::to_string(f.maxMs));
        // No value is lost or left behind: the last pass plotted the newest one.
        EXPECT_GT(f.values, 0);
        EXPECT_EQ(f.lastX, double(f.values - 1));
        // Paints from showing the window also count, so paints may exceed passes.
        EXPECT_GE(f.paints, f.passes) << "every pass reached the screen";
    }
}

} // namespace
