// The viewer fed by the simulated device at 200 values a second: how long a timer pass takes with its
// paint, how long the window's event loop is held up at the most, and how far the plot trails the
// device: the median and the 95th percentile of the time from the device writing a position frame to
// the value being in the plotted data, each against its limit (20 ms, 50 ms). Prints its figures;
// asserts no time, only that no value is lost.
#include "qt/cwgraph.h"
#include "viewerfixture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {

constexpr int kRate = 200;
constexpr int kSeconds = 3;

struct Figures {
    int sent = 0;
    int passes = 0;
    double passMeanMs = 0;
    double passMaxMs = 0;
    double loopGapMaxMs = 0;
    double viewerLagMaxMs = 0; // from the viewer's callback taking a value to its plotting
    double deviceLagMaxMs = 0; // from the device sending a value to its plotting
    std::vector<double> deviceLagsMs;
    double lastX = -1;
};

constexpr double kMedianLimitMs = 20;
constexpr double kP95LimitMs = 50;

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

class ViewerThroughput : public ViewerFixture {
protected:
    Figures Run(int window)
    {
        Put("GraphikPoligonSize", window);
        testsupport::SimDevice& device = Link();
        TKMVValueViewerForm viewer(kKey, 2);
        viewer.show();
        EXPECT_TRUE(WaitReceivedPayload(TKMVValueViewerForm::kStartCommand));

        // The viewer's own pass, timed together with the paint it causes.
        Figures f;
        double busyMs = 0;
        viewer.timer_->stop();
        QTimer passes;
        QObject::connect(&passes, &QTimer::timeout, [&] {
            QElapsedTimer pass;
            pass.start();
            viewer.timer_Timer();
            viewer.graph_->PlotControl()->repaint();
            const double ms = pass.nsecsElapsed() / 1e6;
            busyMs += ms;
            f.passMaxMs = std::max(f.passMaxMs, ms);
            ++f.passes;
        });
        passes.start(TKMVValueViewerForm::kTimerIntervalMs);

        // Times in ns on one clock: when the device sent value i, when the viewer had taken it.
        constexpr int kValues = kRate * kSeconds;
        QElapsedTimer clock;
        clock.start();
        std::vector<qint64> sentAt(kValues, 0);
        std::vector<qint64> takenAt(kValues, 0);
        std::atomic<int> sent{0};
        std::atomic<bool> done{false};
        std::thread feeder([&] {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kValues; ++i) {
                std::this_thread::sleep_until(start + std::chrono::microseconds(i * 1000000LL / kRate));
                sentAt[size_t(i)] = clock.nsecsElapsed();
                device.SendFrame(std::to_string(500000 + int(400000 * std::sin(i * 0.05))));
                sent = i + 1;
            }
            done = true;
        });

        // A fast probe: the longest gap between its ticks is how long the window could not react. It
        // also stamps values as taken and as plotted, each to within one tick.
        qint64 lastTick = 0;
        int taken = 0;
        int plottedSeen = 0;
        QEventLoop loop;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (lastTick)
                f.loopGapMaxMs = std::max(f.loopGapMaxMs, (now - lastTick) / 1e6);
            lastTick = now;
            for (const int counter = std::min(int(viewer.PointCounter()), kValues); taken < counter; ++taken)
                takenAt[size_t(taken)] = now;
            const auto& points = Points(viewer);
            const int plotted = points.empty() ? 0 : std::min(int(points.back().x()) + 1, taken);
            for (; plottedSeen < plotted; ++plottedSeen) {
                f.viewerLagMaxMs = std::max(f.viewerLagMaxMs, (now - takenAt[size_t(plottedSeen)]) / 1e6);
                const double lag = (now - sentAt[size_t(plottedSeen)]) / 1e6;
                f.deviceLagMaxMs = std::max(f.deviceLagMaxMs, lag);
                f.deviceLagsMs.push_back(lag);
            }
            if (done.load() && plottedSeen == kValues)
                loop.quit();
        });
        // Each millisecond, so that the stamps add little to the lags they measure.
        probe.setTimerType(Qt::PreciseTimer);
        probe.start(1);
        // A plain event loop, as the program runs: no test waits between events.
        QTimer::singleShot((kSeconds + 10) * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        feeder.join();
        probe.stop();
        passes.stop();

        f.sent = sent;
        f.passMeanMs = f.passes ? busyMs / f.passes : 0;
        f.lastX = Points(viewer).empty() ? -1 : Points(viewer).back().x();
        viewer.close();
        return f;
    }
};

TEST_F(ViewerThroughput, KeepsUpWith200ValuesASecond)
{
    for (int window : {100, 10000}) {
        const Figures f = Run(window);
        std::printf("window %d: %d values at %d/s, %d passes, pass with paint mean %.2f ms max %.2f ms of %d ms, "
                    "event loop held up at most %.2f ms; a value is plotted at most %.0f ms after the viewer took it "
                    "and %.0f ms after the device sent it\n",
                    window, f.sent, kRate, f.passes, f.passMeanMs, f.passMaxMs, TKMVValueViewerForm::kTimerIntervalMs,
                    f.loopGapMaxMs, f.viewerLagMaxMs, f.deviceLagMaxMs);
        const double median = Percentile(f.deviceLagsMs, 0.5);
        const double p95 = Percentile(f.deviceLagsMs, 0.95);
        std::printf("window %d: device to plot median %.1f ms, of limit %.0f ms: %.2f; 95th percentile %.1f ms, "
                    "of limit %.0f ms: %.2f\n",
                    window, median, kMedianLimitMs, median / kMedianLimitMs, p95, kP95LimitMs, p95 / kP95LimitMs);
        RecordProperty("window_" + std::to_string(window) + "_pass_mean_ms", std::to_string(f.passMeanMs));
        RecordProperty("window_" + std::to_string(window) + "_loop_gap_max_ms", std::to_string(f.loopGapMaxMs));
        EXPECT_EQ(f.sent, kRate * kSeconds);
        EXPECT_EQ(f.lastX, double(f.sent - 1)) << "every value reached the plot";
        CfgCommunication::ReleaseStack();
        device_.reset();
    }
}

} // namespace
