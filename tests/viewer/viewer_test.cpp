// The position viewer against the simulated device: commands, frames to points, the sliding window,
// the axes, restarts and the ways the window opens and closes.
#include "langtext.h"
#include "notificationbase.h"
#include "qt/cwgraph.h"
#include "tkmvvieweroptionsform.h"
#include "viewerfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <climits>

namespace {

using Framing = PtkDXRFrame::FramingParameter;

// Reduces the polygon to its x values, so a whole sliding window can be checked against Range in
// one comparison.
std::vector<double> Xs(const std::vector<TZEB_Graph::XYPoint>& points)
{
    std::vector<double> xs;
    for (const auto& p : points)
        xs.push_back(p.x());
    return xs;
}

// Both ends are included: Range(50, 149) gives the 100 values 50 to 149, and from above to gives
// an empty vector.
std::vector<double> Range(int from, int to)
{
    std::vector<double> xs;
    for (int x = from; x <= to; ++x)
        xs.push_back(x);
    return xs;
}

// Values handed in as the callback would, and one timer pass.
void Feed(TKMVValueViewerForm& viewer, std::initializer_list<int> values)
{
    // The static entry point takes the viewer as its argument, as a received frame's value would
    // reach it.
    for (int v : values)
        TKMVValueViewerForm::AppendPositionValue(&viewer, v);
    // The timer pass puts the appended values into the polygon that Points reads; tests that call
    // Feed never show the viewer, so they run the pass themselves.
    viewer.timer_Timer();
}

// Adds nothing to the fixture apart from the suite name.
class ViewerTest : public ViewerFixture {};

TEST_F(ViewerTest, OpeningStartsEachFrameIsAPointAndClosingStops)
{
    testsupport::SimDevice& device = Link();
    TKMVValueViewerForm viewer(kKey, 2);
    viewer.show();
    // Showing the viewer sends the start command; waiting for the device to hold it makes sure the
    // frames below arrive while measuring.
    ASSERT_TRUE(WaitReceivedPayload(TKMVValueViewerForm::kStartCommand));
    EXPECT_TRUE(viewer.Measuring());
    EXPECT_FALSE(viewer.StartToolButton->isEnabled());
    EXPECT_TRUE(viewer.StopToolButton->isEnabled());

    // A sign and leading spaces are both accepted; x is the value's index in arrival order,
    // starting at 0.
    device.SendFrame("+123");
    device.SendFrame("  -7");
    ASSERT_TRUE(WaitPlotted(viewer, 2));
    const auto& points = Points(viewer);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x(), 0.0);
    EXPECT_EQ(points[0].y(), 123.0);
    EXPECT_EQ(points[1].x(), 1.0);
    EXPECT_EQ(points[1].y(), -7.0);
    // The numeric display shows only the newest value.
    EXPECT_EQ(viewer.DistanceValue->text(), "-7");
    // The curve on the screen is the polygon.
    EXPECT_EQ(viewer.graph_->PlotControl()->FindPlot("values")->Points().size(), 2u);

    // Text that is no number gives no point.
    device.SendFrame("ERR");
    // WaitPlotted(3) needs the newest x to be 2, so the ERR frame took no index.
    device.SendFrame("55");
    ASSERT_TRUE(WaitPlotted(viewer, 3));
    EXPECT_EQ(Points(viewer).back().y(), 55.0);

    viewer.close();
    // Closing sends the stop command; the received list then holds exactly start and stop, so no
    // other command went to the device.
    ASSERT_TRUE(WaitReceivedPayload(TKMVValueViewerForm::kStopCommand));
    EXPECT_FALSE(viewer.Measuring());
    EXPECT_EQ(device.Received(), (std::vector<std::string>{"MMT0100", "MM-"}));
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(ViewerTest, OnlyReceivedFramesThatPassedTheirChecksCountAndOnlyWhileMeasuring)
{
    // Address 01 as digits and a checksum: a digit of either would otherwise join the number.
    testsupport::SimDevice& device =
        Link(testsupport::SimFraming{"\x02", "\r\n", 1, "01"},
             Framing("\x02", "\r\n", 1, 0, Framing::ADDRESS_MULTINET, Framing::FORMAT_DIGITS, 1));
    TKMVValueViewerForm viewer(kKey, 3);
    viewer.show();
    ASSERT_TRUE(WaitReceivedPayload(TKMVValueViewerForm::kStartCommand));

    // The second argument builds the frame with a wrong checksum, and SendRaw sends it unchanged.
    device.SendRaw(device.Frame("700", true)); // fails its checksum
    // Notifications of other kinds are posted by hand with numeric payloads; they must not be
    // plotted.
    NotificationPost(1, NOTIFY_FRAME_SENT, "800");
    NotificationPost(1, NOTIFY_PROGRAM_MESSAGE, "900");
    device.SendFrame("500");
    ASSERT_TRUE(WaitPlotted(viewer, 1));
    ASSERT_EQ(Points(viewer).size(), 1u);
    EXPECT_EQ(Points(viewer)[0].y(), 500.0);
    // The two received notifications are the bad frame and 500, so the hub does not filter the bad
    // frame out.
    EXPECT_EQ(hub_.Messages(NOTIFY_FRAME_RECEIVED).size(), 2u) << "the refused frame did reach the hub";

    // Stopped, frames neither plot nor count.
    viewer.StopToolButton->click();
    ASSERT_TRUE(WaitReceivedPayload(TKMVValueViewerForm::kStopCommand));
    device.SendFrame("600");
    // The third received notification is the 600 frame, so it surely arrived; the extra wait
    // covers three timer passes before the count is checked.
    ASSERT_TRUE(hub_.WaitFor(NOTIFY_FRAME_RECEIVED, 3, std::chrono::seconds(5)));
    QTest::qWait(3 * TKMVValueViewerForm::kTimerIntervalMs);
    // Still 1: a frame that arrives while stopped neither plots nor advances the count.
    EXPECT_EQ(viewer.PointCounter(), 1u);

    // Started again, counting goes on.
    viewer.StartToolButton->click();
    // WaitPlotted(2) needs x to be 1, so counting resumes from the count before the stop rather
    // than from zero.
    device.SendFrame("650");
    ASSERT_TRUE(WaitPlotted(viewer, 2));
    EXPECT_EQ(Points(viewer).back().y(), 650.0);
}

TEST_F(ViewerTest, TheWindowHoldsTheNewestValuesAndTheXAxisFitsThem)
{
    // With a window of 100, 150 frames leave x from 50 to 149 and the oldest 50 are dropped.
    Put("GraphikPoligonSize", 100);
    testsupport::SimDevice& device = Link();
    TKMVValueViewerForm viewer(kKey, 2);
    viewer.show();
    ASSERT_TRUE(WaitReceivedPayload(TKMVValueViewerForm::kStartCommand));
    for (int i = 0; i < 150; ++i)
        device.SendFrame(std::to_string(1000 + i));
    ASSERT_TRUE(WaitPlotted(viewer, 150));
    EXPECT_EQ(Xs(Points(viewer)), Range(50, 149));
    // Axis 0 is x; its range follows the held points, not the configured start.
    const plat::CWAxis& x = viewer.graph_->PlotControl()->Axis(0);
    EXPECT_EQ(x.Minimum(), 50.0);
    EXPECT_EQ(x.Maximum(), 149.0);
    viewer.close();
}

TEST_F(ViewerTest, AWindowOfOneKeepsOnlyTheNewestPoint)
{
    Put("GraphikPoligonSize", 1);
    TKMVValueViewerForm viewer(kKey, 2);
    viewer.InitExecute();
    Feed(viewer, {10, 20, 30});
    Feed(viewer, {40});
    ASSERT_EQ(Points(viewer).size(), 1u);
    // Four values were taken in all, so the one point kept has x 3, the total minus one.
    EXPECT_EQ(Points(viewer)[0].x(), 3.0);
    EXPECT_EQ(Points(viewer)[0].y(), 40.0);
}

TEST_F(ViewerTest, AHugeStoredWindowIsNeitherAllocatedUpFrontNorOverflowsTheAxis)
{
    // The x axis spans the start plus the window: 900000000 + 2000000000 exceeds INT_MAX, so the
    // maximum is held at INT_MAX.
    Put("GraphikPoligonSize", 2000000000);
    Put("GraphikXStart", 900000000);
    TKMVValueViewerForm viewer(kKey, 2);
    viewer.InitExecute();
    EXPECT_EQ(viewer.graph_->XAxis()->Min(), 900000000);
    EXPECT_EQ(viewer.graph_->XAxis()->Max(), INT_MAX);
    Feed(viewer, {1, 2});
    // Only the two values fed are held, however large the window.
    EXPECT_EQ(Points(viewer).size(), 2u);
}

TEST_F(ViewerTest, TheYAxisFollowsASpreadAboveTen)
{
    TKMVValueViewerForm viewer(kKey, 2);
    viewer.InitExecute();
    const plat::CWAxis& y = viewer.graph_->PlotControl()->Axis(1);
    // The spread 510 - 500 is 10 and not above ten, so y keeps the configured 0 to 1000000 and
    // autoScaleAxis stays 0.
    Feed(viewer, {500, 510});
    EXPECT_EQ(viewer.windowMin, 500);
    EXPECT_EQ(viewer.windowMax, 510);
    EXPECT_EQ(y.Minimum(), 0.0);
    EXPECT_EQ(y.Maximum(), 1000000.0) << "a spread of 10 keeps the configured range";
    EXPECT_EQ(viewer.autoScaleAxis, 0);
    // 511 makes the spread 11, so y now spans exactly the window's minimum and maximum, 500 to
    // 511.
    Feed(viewer, {511});
    EXPECT_EQ(y.Minimum(), 500.0);
    EXPECT_EQ(y.Maximum(), 511.0);
    EXPECT_EQ(viewer.autoScaleAxis, 1);
}

TEST_F(ViewerTest, TheGraphsClearRestartsTheCountAndZoomAllResetsTheRanges)
{
    Put("GraphikXStart", 5);
    Put("GraphikYStop", 2000);
    TKMVValueViewerForm viewer(kKey, 2);
    viewer.InitExecute();
    Feed(viewer, {1, 2, 3});
    // The viewer's handler sees baClear first, and then the graph carries out the clear itself.
    TButtonAction action = baClear;
    viewer.graph_Action(viewer.graph_, action, false);
    viewer.graph_->doGraphAction(baClear, 0.0);
    Feed(viewer, {4, 5}); // the restart drops these
    EXPECT_TRUE(Points(viewer).empty());
    EXPECT_EQ(viewer.PointCounter(), 0u);
    // After the restart, x begins again at 0.
    Feed(viewer, {6, 7});
    EXPECT_EQ(Xs(Points(viewer)), (std::vector<double>{0, 1}));

    action = baZoomAll;
    viewer.graph_Action(viewer.graph_, action, false);
    // Zoom all sets x from the configured start 5 to 5 plus the default window of 100, and y from
    // 0 to the configured stop of 2000.
    EXPECT_EQ(viewer.graph_->XAxis()->Min(), 5);
    EXPECT_EQ(viewer.graph_->XAxis()->Max(), 105);
    EXPECT_EQ(viewer.graph_->YAxis()->Min(), 0);
    EXPECT_EQ(viewer.graph_->YAxis()->Max(), 2000);
}

TEST_F(ViewerTest, ZoomAreaTwiceSwitchesRectangleZoomOnAndOff)
{
    TKMVValueViewerForm viewer(kKey, 2);
    // The button's Tag property holds the state: 1 with rectangle zoom tracking, 0 with panning.
    viewer.ZoomAreaToolButton->click();
    EXPECT_EQ(viewer.ZoomAreaToolButton->property("Tag").toInt(), 1);
    EXPECT_TRUE(viewer.ZoomAreaToolButton->isChecked());
    EXPECT_EQ(viewer.graph_->PlotControl()->TrackMode(), plat::cwGTrackZoomRectXY);
    // It toggles the same state that the tool button does.
    viewer.MeasurementZoomArea->trigger(); // the menu entry
    EXPECT_EQ(viewer.ZoomAreaToolButton->property("Tag").toInt(), 0);
    EXPECT_FALSE(viewer.ZoomAreaToolButton->isChecked());
    EXPECT_EQ(viewer.graph_->PlotControl()->TrackMode(), plat::cwGTrackPanPlotAreaXY);
}

TEST_F(ViewerTest, WithoutADeviceLinkTheUserIsToldOnceAndTheViewerStillCloses)
{
    TKMVValueViewerForm viewer(kKey, 2);
    viewer.show();
    // No Link() was made, so there is no stack; the start command cannot go out, and exactly one
    // warning prompt appears.
    QTest::qWait(20);
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, LangText("VIEWER", "measurement_not_sent"));
    EXPECT_EQ(prompts_.messages[0].icon, plat::MessageIcon::Warning);
    // Stopping and closing add no second prompt.
    viewer.StopToolButton->click();
    viewer.close();
    QTest::qWait(20);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(prompts_.messages.size(), 1u);
}

TEST_F(ViewerTest, OptionsOkRestartsThePolygonAndCancelChangesNothing)
{
    TKMVValueViewerForm viewer(kKey, 2);
    viewer.InitExecute();
    Feed(viewer, {1, 2, 3});

    // OptionsExecute blocks in the form's modal loop, so the form is driven from a zero-delay
    // timer that fires inside that loop.
    QTimer::singleShot(0, [] {
        KMVViewerOptionsForm->GraphikViewerPoligonSize->setText("40");
        KMVViewerOptionsForm->ButtonCancel->click();
    });
    viewer.OptionsExecute();
    // Cancel leaves the stored window at its default of 100 and the three points in place.
    EXPECT_EQ(Get("GraphikPoligonSize"), 100);
    EXPECT_EQ(Points(viewer).size(), 3u);

    QTimer::singleShot(0, [] {
        KMVViewerOptionsForm->GraphikViewerPoligonSize->setText("40");
        KMVViewerOptionsForm->ButtonOk->click();
    });
    viewer.OptionsExecute();
    // After OK, the global form pointer is cleared.
    EXPECT_EQ(KMVViewerOptionsForm, nullptr);
    EXPECT_EQ(Get("GraphikPoligonSize"), 40);
    EXPECT_EQ(viewer.options.polygonSize, 40);
    // The x maximum is the start 0 plus the new window of 40.
    EXPECT_EQ(viewer.graph_->XAxis()->Max(), 40);
    EXPECT_TRUE(Points(viewer).empty());
    // The old curve stays until new points come; x goes on from the count.
    EXPECT_EQ(viewer.graph_->PlotControl()->FindPlot("values")->Points().size(), 3u);
    // The first point after OK gets x 3: the count is kept and only the polygon is emptied, unlike
    // the graph's clear, which restarts the count.
    Feed(viewer, {4});
    EXPECT_EQ(Xs(Points(viewer)), (std::vector<double>{3}));
    // No busy cursor is left behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ViewerTest, SettingsShapeTheWindowAndTheEditionItsFooter)
{
    // The stored size is an index; 4 maps to 16 points, as the settings tests' font table shows.
    Put("NumericFontSize", 4);
    Put("NumericFontColor", 0xFF0000);
    Put("Info", 1);
    {
        plat::SettingsStore store;
        store.OpenKey(kKey, true);
        store.WriteString("GraphikYLabel", "cm");
        store.WriteString("GraphikXLabel", "Samples");
    }
    // Each edition decides which footer logo shows; the other settings are the same for both.
    const struct {
        uint8_t edition;
        const char* product;
        bool tq;
    } editions[] = {{2, "KMV", false}, {3, "TQ20", true}};
    for (const auto& e : editions) {
        TKMVValueViewerForm viewer(kKey, e.edition);
        viewer.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(viewer.DistanceValue->font().pointSize(), 16);
        EXPECT_EQ(viewer.DistanceLabel->text(), "Position (cm)");
        EXPECT_EQ(viewer.GraphXAxisLabel->text(), "Samples");
        EXPECT_EQ(viewer.windowTitle(), LangText("VIEWER", "mesure_value_graphic"));
        EXPECT_EQ(viewer.KMVValueViewerLogo->text(), e.product);
        EXPECT_EQ(viewer.CompanyLogoImage->isVisible(), !e.tq);
        EXPECT_EQ(viewer.CompanyLogoImageTQ->isVisible(), e.tq);
        EXPECT_TRUE(viewer.TitleBevel->isVisible());
        // With Info set, the title bevel shows and the graph has to end above it.
        EXPECT_LT(viewer.graph_->geometry().bottom(), viewer.TitleBevel->y());
        viewer.close();
    }
}

TEST_F(ViewerTest, WithoutTheChartPackageTheViewerStillPlots)
{
    testsupport::TempDir empty;
    const QString previous = TZEB_Graph::PackageFolder();
    // An empty folder stands for a missing chart package: the graph gets no control buttons, yet
    // values are still collected.
    TZEB_Graph::SetPackageFolder(QString::fromStdString(empty.Path()));
    {
        TKMVValueViewerForm viewer(kKey, 2);
        viewer.InitExecute();
        EXPECT_TRUE(viewer.graph_->ControlButtons()->items().empty());
        Feed(viewer, {3, 4});
        EXPECT_EQ(Points(viewer).size(), 2u);
    }
    // Restored so that later tests find the package again; the checks above are EXPECTs, so this
    // line always runs.
    TZEB_Graph::SetPackageFolder(previous);
}

TEST_F(ViewerTest, TheAssistantsOpenerShowsModallyAndCleansUp)
{
    Link();
    bool shown = false;
    bool hourglassWhileUp = true;
    // ShowValueViewer blocks in its modal loop, so the checks run from timers; the nested timer
    // fires after the opener's cursor restore.
    QTimer::singleShot(0, [&] {
        // The opener's own restore runs first.
        QTimer::singleShot(0, [&] {
            TKMVValueViewerForm* viewer = TKMVValueViewerForm::Current();
            shown = viewer && viewer->isVisible() && QApplication::activeModalWidget() == viewer;
            hourglassWhileUp = QApplication::overrideCursor() != nullptr;
            if (viewer)
                viewer->Exit->trigger();
        });
    });
    // Returns only after Exit has closed the viewer.
    ShowValueViewer(kKey, 2, nullptr);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(hourglassWhileUp);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Current goes back to null once the viewer closes.
    EXPECT_EQ(TKMVValueViewerForm::Current(), nullptr);
    ASSERT_TRUE(WaitReceivedPayload(TKMVValueViewerForm::kStopCommand));
    EXPECT_EQ(device_->Received(), (std::vector<std::string>{"MMT0100", "MM-"}));
    // The name is free again: the viewer's item left the hub.
    const NotificationItem item(TKMVValueViewerForm::kNotificationName, nullptr);
    // Registering the same name succeeds only if the viewer's item left; it is then removed so the
    // hub ends as it began.
    EXPECT_NO_THROW(hub_.Hub().Register(item));
    hub_.Hub().Unregister(item);
}

} // namespace
