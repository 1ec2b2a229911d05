/*
 * Tests the toolbar a TZEB_Graph shows over its plot: where the standard and user buttons sit,
 * what their items report, and what clicks and ButtonDown do to the plot. The fixture hosts a
 * shown TestGraph in a 400 by 300 widget. RecordActions hooks OnAction so a test can record every
 * action and, if it wants, replace it. The tests click real buttons through QTest or call the
 * graph in code. They then check geometry, check state, the plot's track mode and both sets of
 * axis ranges. The last test builds a plain TZEB_Graph with the package folder set to an empty
 * temporary directory.
 */
#include "graphtestsupport.h"

#include "support/tempdir.h"

#include "qt/cwgraph.h"
#include "qt/imagelist.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

using graphtest::DoubleClick;
using graphtest::Mouse;
using graphtest::Points;
using graphtest::TestGraph;

// Standard button names in the order the tests expect them from x = 0. With no user buttons, entry
// i starts at x = 23 * i.
const char* const kLeftToRight[] = {TZEB_Graph::kButtonClear, TZEB_Graph::kButtonZoomAll, TZEB_Graph::kButtonZoomOut,
                                    TZEB_Graph::kButtonZoomIn, TZEB_Graph::kButtonZoomMouse};

// Returns null for a name no item holds, so callers can ASSERT on the result before using it.
QWidget* Control(const TZEB_Graph& graph, const std::string& name)
{
    const TZEB_Graph::ButtonItem* item = graph.ControlButtons()->findButton(name);
    return item ? item->toolButton()->control() : nullptr;
}

// qobject_cast also yields null when the control exists but is not a QToolButton.
QToolButton* Button(const TZEB_Graph& graph, const std::string& name)
{
    return qobject_cast<QToolButton*>(Control(graph, name));
}

// An opaque 16 by 16 image of one colour, for user buttons that need a non-empty picture.
QImage Picture(const char* colour)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(colour));
    return picture;
}

// A shown graph with its standard buttons, taken from the real package beside the tests.
class GraphToolBarTest : public ::testing::Test {
protected:
    // The tests compare button geometry and click buttons, so the host is shown at the graph's
    // size.
    GraphToolBarTest()
    {
        host.resize(400, 300);
        graph->resize(400, 300);
        host.show();
    }

    // One OnAction call: the action as it was passed in and the status flag.
    struct Fired {
        TButtonAction action;
        bool status;
    };

    // Records OnAction and answers with the given action, when it is not baNone.
    void RecordActions(TButtonAction answer = TButtonAction(-1))
    {
        // The handler gets the action by reference, and writing to it cancels or replaces the
        // action. TButtonAction(-1) means record only; any other answer, baNone included,
        // overwrites the action.
        graph->OnAction = [this, answer](QObject* sender, TButtonAction& action, bool status) {
            // Every report must name the graph itself as sender.
            EXPECT_EQ(sender, graph);
            fired.push_back({action, status});
            if (answer != TButtonAction(-1))
                action = answer;
        };
    }

    // The host is declared first so it exists when the graph is made as its child. As the Qt
    // parent, the host deletes the graph.
    QWidget host;
    TestGraph* graph = new TestGraph(&host);
    // Filled in call order, so indexes follow the clicks.
    std::vector<Fired> fired;
};

TEST_F(GraphToolBarTest, StandardButtonsStandNewestFirst)
{
    // Five items exist only when the button pictures load; the message names where they come from.
    ASSERT_EQ(graph->ControlButtons()->items().size(), 5u) << "libchartparts.so beside the tests carries the pictures";
    for (int i = 0; i < 5; ++i) {
        QToolButton* button = Button(*graph, kLeftToRight[i]);
        ASSERT_NE(button, nullptr) << kLeftToRight[i];
        // Each standard button is 23 by 22, edge to edge from x = 0; the third sits at x = 46.
        EXPECT_EQ(button->geometry(), QRect(23 * i, 0, 23, 22)) << kLeftToRight[i];
        EXPECT_FALSE(button->icon().isNull()) << kLeftToRight[i];
        EXPECT_FALSE(button->isHidden());
    }
    // Zoom in is a toggle and clear a plain button.
    EXPECT_TRUE(Button(*graph, TZEB_Graph::kButtonZoomIn)->isCheckable());
    EXPECT_FALSE(Button(*graph, TZEB_Graph::kButtonClear)->isCheckable());
    // One picture per standard button.
    EXPECT_EQ(graph->ImageList()->Count(), 5);
    // White is the pictures' transparent colour.
    const QImage glyph = graph->ImageList()->Masked(graph->ControlButtons()->findButton(kLeftToRight[0])->imageIndex());
    EXPECT_EQ(qAlpha(glyph.pixel(0, 0)), 0);

    // Visible reads what was last set through the item, not what shows.
    TZEB_Graph::TControlButtonsParameter& buttons = *graph->ControlButtons();
    EXPECT_FALSE(buttons.ControlButtonClear());
    buttons.SetControlButtonClear(true);
    EXPECT_TRUE(buttons.ControlButtonClear());
    buttons.SetControlButtonZoomAll(false);
    // Hiding through the item does hide the control.
    EXPECT_TRUE(Control(*graph, TZEB_Graph::kButtonZoomAll)->isHidden());
}

TEST_F(GraphToolBarTest, UserButtonsStandLeftOfTheStandardOnes)
{
    // The clear control is hidden here, and installing a user button undoes that.
    graph->ButtonVisible(baClear, false);
    EXPECT_TRUE(Control(*graph, TZEB_Graph::kButtonClear)->isHidden());
    ASSERT_TRUE(graph->InstallOwnButton("gap", tbsSeparator, QImage()));
    // Arranging shows every button again, also one hidden through its item.
    EXPECT_FALSE(Control(*graph, TZEB_Graph::kButtonClear)->isHidden());
    // The item's flag keeps its old value even though the control shows again.
    EXPECT_FALSE(graph->ControlButtons()->ControlButtonClear());
    // The separator is 8 wide at x = 0 and shifts each standard button by 8, so zoom mouse moves
    // from 92 to 100.
    EXPECT_EQ(Control(*graph, "gap")->geometry(), QRect(0, 0, 8, 22));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Control(*graph, kLeftToRight[i])->x(), 8 + 23 * i) << kLeftToRight[i];

    // The newest user button goes leftmost and pushes the separator to x = 23, which puts clear at
    // 31.
    ASSERT_TRUE(graph->InstallOwnButton("mine", tbsCheck, Picture("#00ff00")));
    EXPECT_EQ(Control(*graph, "mine")->geometry(), QRect(0, 0, 23, 22));
    EXPECT_EQ(Control(*graph, "gap")->x(), 23);
    EXPECT_FALSE(Button(*graph, "mine")->icon().isNull());
    // Five standard pictures plus the green one; the separator's empty image adds none.
    EXPECT_EQ(graph->ControlButtons()->imageCount(), 6);

    std::vector<std::pair<std::string, bool>> pressed;
    graph->OnOwnButtonAction = [&](QObject*, const std::string& name, bool down) { pressed.emplace_back(name, down); };
    // Clicking the checkable button reports down = true, and the later code call reports false
    // through the same handler.
    QTest::mouseClick(Button(*graph, "mine"), Qt::LeftButton);
    graph->OwnButtonDown("mine", false);
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[0], std::make_pair(std::string("mine"), true));
    EXPECT_EQ(pressed[1], std::make_pair(std::string("mine"), false));

    graph->OwnButtonHint("mine", "Mine");
    EXPECT_EQ(Button(*graph, "mine")->toolTip(), "Mine");
    // An empty hint clears the tool tip.
    graph->OwnButtonHint("mine", "");
    EXPECT_TRUE(Button(*graph, "mine")->toolTip().isEmpty());
    graph->ControlButtons()->SetHintZoomIn("Zoom in");
    EXPECT_EQ(graph->ControlButtons()->HintZoomIn(), "Zoom in");
    // Hints that were never set read empty.
    EXPECT_TRUE(graph->ControlButtons()->HintClear().isEmpty());
    graph->OwnButtonVisible("mine", false);
    EXPECT_TRUE(Control(*graph, "mine")->isHidden());
    // Names nobody holds.
    graph->OwnButtonDown("none", true);
    graph->OwnButtonHint("none", "x");
    // For a name no item holds, setButtonHint returns null and changes nothing.
    EXPECT_EQ(graph->ControlButtons()->setButtonHint("none", "x"), nullptr);
}

TEST_F(GraphToolBarTest, ClearAndZoomAllActAndReportFirst)
{
    RecordActions();
    // Data spans x 10 to 20 and y 100 to 150.
    graph->InsertPolygon("values", Points({{10, 150}, {20, 100}}), 2);
    QTest::mouseClick(Button(*graph, TZEB_Graph::kButtonZoomAll), Qt::LeftButton);
    // Zoom all is not checkable, so it reports status false, once per click.
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].action, baZoomAll);
    EXPECT_FALSE(fired[0].status);
    // The plot fits the data: the x minimum becomes 10 and the y maximum 150.
    EXPECT_EQ(graph->PlotControl()->Axis(0).Minimum(), 10);
    EXPECT_EQ(graph->PlotControl()->Axis(1).Maximum(), 150);
    EXPECT_EQ(graph->XAxis()->Min(), -5000) << "the axis objects keep their range until a mouse-up";

    // Pressed in code: the action runs once and the button does not stay down.
    graph->ButtonDown(baZoomAll, true);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_FALSE(Button(*graph, TZEB_Graph::kButtonZoomAll)->isDown());

    // Clear removes every plot from the viewer.
    QTest::mouseClick(Button(*graph, TZEB_Graph::kButtonClear), Qt::LeftButton);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[2].action, baClear);
    EXPECT_EQ(graph->PlotControl()->PlotCount(), 0);
}

TEST_F(GraphToolBarTest, AHandlerCanCancelOrReplaceAnAction)
{
    graph->InsertPolygon("values", Points({{10, 150}, {20, 100}}), 2);
    // Answering baNone cancels the clear, so the one plot stays.
    RecordActions(baNone);
    QTest::mouseClick(Button(*graph, TZEB_Graph::kButtonClear), Qt::LeftButton);
    EXPECT_EQ(graph->PlotControl()->PlotCount(), 1);

    // On zoom in the answer has no effect: the mode still switches.
    QTest::mouseClick(Button(*graph, TZEB_Graph::kButtonZoomIn), Qt::LeftButton);
    EXPECT_EQ(graph->PlotControl()->TrackMode(), plat::cwGTrackPlotAreaEvents);

    // The handler turns zoom all into clear. The plot empties, and the axis keeps its old minimum
    // because no fit took place.
    RecordActions(baClear);
    QTest::mouseClick(Button(*graph, TZEB_Graph::kButtonZoomAll), Qt::LeftButton);
    EXPECT_EQ(graph->PlotControl()->PlotCount(), 0);
    EXPECT_EQ(graph->PlotControl()->Axis(0).Minimum(), -5000) << "zoom all was replaced by clear";
}

TEST_F(GraphToolBarTest, ZoomTogglesReleaseEachOtherAndSetTheMode)
{
    RecordActions();
    QToolButton* in = Button(*graph, TZEB_Graph::kButtonZoomIn);
    QToolButton* out = Button(*graph, TZEB_Graph::kButtonZoomOut);
    QToolButton* rect = Button(*graph, TZEB_Graph::kButtonZoomMouse);
    const plat::CWGraph& plot = *graph->PlotControl();

    // Rectangle zoom uses the viewer's rectangle mode, while zoom in and out both hand plot-area
    // events to the graph.
    QTest::mouseClick(rect, Qt::LeftButton);
    EXPECT_TRUE(rect->isChecked());
    EXPECT_EQ(plot.TrackMode(), plat::cwGTrackZoomRectXY);
    QTest::mouseClick(in, Qt::LeftButton);
    EXPECT_TRUE(in->isChecked());
    EXPECT_FALSE(rect->isChecked());
    EXPECT_EQ(plot.TrackMode(), plat::cwGTrackPlotAreaEvents);
    QTest::mouseClick(out, Qt::LeftButton);
    EXPECT_TRUE(out->isChecked());
    EXPECT_FALSE(in->isChecked());
    EXPECT_EQ(plot.TrackMode(), plat::cwGTrackPlotAreaEvents);
    // The three toggles are exclusive: checking one unchecks the others.
    QTest::mouseClick(rect, Qt::LeftButton);
    EXPECT_FALSE(out->isChecked());
    EXPECT_EQ(plot.TrackMode(), plat::cwGTrackZoomRectXY);
    // Releasing a toggle returns to panning.
    QTest::mouseClick(rect, Qt::LeftButton);
    EXPECT_EQ(plot.TrackMode(), plat::cwGTrackPanPlotAreaXY);
    // Five clicks give five reports, each with the new checked state. The first press reports true
    // and the final release false.
    ASSERT_EQ(fired.size(), 5u);
    EXPECT_EQ(fired[0].action, baZoomMouse);
    EXPECT_TRUE(fired[0].status);
    EXPECT_EQ(fired[1].action, baZoomIn);
    EXPECT_FALSE(fired[4].status);

    // The viewer's own mode change leaves the buttons alone.
    graph->ButtonDown(baZoomIn, true);
    graph->doGraphAction(baZoomMouse, 1.0);
    EXPECT_TRUE(in->isChecked());
    EXPECT_EQ(plot.TrackMode(), plat::cwGTrackZoomRectXY);
}

TEST_F(GraphToolBarTest, DoubleClickZoomsAroundThePointClicked)
{
    plat::CWGraph* plot = graph->PlotControl();
    int doubleClicks = 0;
    graph->OnDblClick = [&](QObject*) { ++doubleClicks; };
    // The range a zoom by factor around the centre gives, from the ranges as they stand.
    auto expected = [&](double factor, QPointF centre) {
        // The span is scaled around the centre and each corner is truncated toward zero. With
        // factor 0.8, an x span of 10000 becomes 8000, which around 1000 gives -3000 to 5000.
        const double xSpan = factor * (graph->XAxis()->Max() - graph->XAxis()->Min());
        const double ySpan = factor * (graph->YAxis()->Max() - graph->YAxis()->Min());
        return QRect(QPoint(int(std::trunc(centre.x() - xSpan * 0.5)), int(std::trunc(centre.y() - ySpan * 0.5))),
                     QPoint(int(std::trunc(centre.x() + xSpan * 0.5)), int(std::trunc(centre.y() + ySpan * 0.5))));
    };
    auto ranges = [&] {
        return QRect(QPoint(graph->XAxis()->Min(), graph->YAxis()->Min()),
                     QPoint(graph->XAxis()->Max(), graph->YAxis()->Max()));
    };
    // Rounding to a pixel moves the point slightly, so later checks allow a margin or go back
    // through ToAxis.
    const QPoint at = plot->ToPixel(1000, 2000).toPoint();

    // No zoom button down: only the event.
    DoubleClick(plot, at);
    EXPECT_EQ(doubleClicks, 1);
    // The default ranges stay untouched.
    EXPECT_EQ(ranges(), QRect(QPoint(-5000, -100), QPoint(5000, 5000)));

    graph->ButtonDown(baZoomIn, true);
    // Zoom in uses the factor 1 - 20 * 0.01 = 0.8, centred on the axis point under the pixel.
    QRect want = expected(1 - 20 * 0.01, plot->ToAxis(at));
    DoubleClick(plot, at);
    EXPECT_EQ(doubleClicks, 2);
    EXPECT_EQ(ranges(), want);
    EXPECT_NEAR(graph->XAxis()->Min(), 1000 - 4000, 30);

    // On the bar a double click never zooms.
    DoubleClick(graph->ControlToolBar(), QPoint(300, 10));
    EXPECT_EQ(doubleClicks, 3);
    EXPECT_EQ(ranges(), want);

    // Checking zoom out releases zoom in, and the factor becomes 1.2, centred on the origin.
    graph->ButtonDown(baZoomOut, true);
    EXPECT_FALSE(Button(*graph, TZEB_Graph::kButtonZoomIn)->isChecked());
    const QPoint origin = plot->ToPixel(0, 0).toPoint();
    want = expected(1 + 20 * 0.01, plot->ToAxis(origin));
    DoubleClick(plot, origin);
    EXPECT_EQ(ranges(), want);
}

TEST_F(GraphToolBarTest, DraggingPansOrZoomsAndTheMouseUpTakesTheRange)
{
    plat::CWGraph* plot = graph->PlotControl();
    // Both axes start at 0 to 1000, so pixel and axis steps are easy to follow.
    graph->XAxis()->SetMin(0);
    graph->XAxis()->SetMax(1000);
    graph->YAxis()->SetMin(0);
    graph->YAxis()->SetMax(1000);

    // Pan: drag the point at (500, 500) to where (400, 300) was.
    const QPoint from = plot->ToPixel(500, 500).toPoint();
    const QPoint to = plot->ToPixel(400, 300).toPoint();
    // The drag shifts the range by from minus to in axis units, about (100, 200). So the x minimum
    // ends near 100 and the y maximum near 1200.
    const QPointF moved = plot->ToAxis(from) - plot->ToAxis(to);
    Mouse(plot, QEvent::MouseButtonPress, from);
    Mouse(plot, QEvent::MouseMove, to);
    Mouse(plot, QEvent::MouseButtonRelease, to);
    EXPECT_EQ(graph->XAxis()->Min(), int(std::lround(moved.x())));
    EXPECT_EQ(graph->YAxis()->Max(), int(std::lround(1000 + moved.y())));
    EXPECT_NEAR(moved.x(), 100, 5);

    // Rectangle zoom.
    graph->ButtonDown(baZoomMouse, true);
    const QPoint a = plot->ToPixel(200, 800).toPoint();
    const QPoint b = plot->ToPixel(600, 400).toPoint();
    // The rectangle's low corner takes a's x and b's y, because b lies lower at 400. The high
    // corner takes the reverse.
    const QPointF low = plot->ToAxis(QPoint(a.x(), b.y()));
    const QPointF high = plot->ToAxis(QPoint(b.x(), a.y()));
    Mouse(plot, QEvent::MouseButtonPress, a);
    Mouse(plot, QEvent::MouseMove, b);
    Mouse(plot, QEvent::MouseButtonRelease, b);
    EXPECT_EQ(graph->XAxis()->Min(), int(std::lround(low.x())));
    EXPECT_EQ(graph->XAxis()->Max(), int(std::lround(high.x())));
    EXPECT_EQ(graph->YAxis()->Min(), int(std::lround(low.y())));
    EXPECT_EQ(graph->YAxis()->Max(), int(std::lround(high.y())));
}

TEST_F(GraphToolBarTest, TwoGraphsShareTheKeysAndEachBarOrdersItsOwn)
{
    TestGraph* other = new TestGraph(&host);
    // Item keys come from a counter shared by all graphs. A graph made later starts above the
    // first graph's last key.
    const int firstKey = graph->ControlButtons()->items().rbegin()->first;
    const int otherKey = other->ControlButtons()->items().begin()->first;
    EXPECT_GT(otherKey, firstKey);
    ASSERT_TRUE(graph->InstallOwnButton("mine", tbsButton, QImage()));
    // A user button installed after the second graph was made gets a key above all of that graph's
    // keys.
    EXPECT_GT(graph->ControlButtons()->findButton("mine")->key(), other->ControlButtons()->items().rbegin()->first);
    EXPECT_EQ(Control(*graph, "mine")->x(), 0);
    // Each bar lays out only its own buttons, so both start at x = 0.
    EXPECT_EQ(Control(*other, TZEB_Graph::kButtonClear)->x(), 0);
}

TEST_F(GraphToolBarTest, AGraphTakenOffItsParentLosesItsButtons)
{
    // Without a parent the graph drops every item and tool button. Getting a parent back rebuilds
    // all five, with clear again at x = 0.
    graph->setParent(nullptr);
    EXPECT_TRUE(graph->ControlButtons()->items().empty());
    EXPECT_TRUE(graph->ControlToolBar()->buttons().empty());
    graph->setParent(&host);
    EXPECT_EQ(graph->ControlButtons()->items().size(), 5u);
    EXPECT_EQ(graph->ControlToolBar()->buttons().size(), 5u);
    EXPECT_EQ(Control(*graph, TZEB_Graph::kButtonClear)->x(), 0);
}

TEST(GraphWithoutPackageTest, TheBarLacksTheStandardButtonsAndNothingFails)
{
    testsupport::TempDir empty;
    // With no pictures found, the checks below show the bar stays empty.
    graphtest::PackageFolder folder(QString::fromStdString(empty.Path()));
    QWidget host;
    auto* graph = new TZEB_Graph(&host);
    host.show();
    EXPECT_TRUE(graph->ControlButtons()->items().empty());
    EXPECT_TRUE(graph->ControlToolBar()->buttons().empty());
    EXPECT_FALSE(graph->ControlButtons()->ControlButtonClear());
    graph->ControlButtons()->SetControlButtonClear(true);
    // The setter has no item to act on, so the flag stays false.
    EXPECT_FALSE(graph->ControlButtons()->ControlButtonClear());
    graph->ButtonDown(baZoomIn, true);
    graph->ButtonVisible(baClear, true);
    // ButtonDown and ButtonVisible on absent buttons change nothing, and the viewer stays in pan
    // mode.
    EXPECT_EQ(graph->PlotControl()->TrackMode(), plat::cwGTrackPanPlotAreaXY);

    // The graph itself works, and user buttons can still be installed.
    graph->InsertPolygon("values", Points({{1, 2}, {3, 4}}), 2);
    graph->doGraphAction(baZoomAll, 2.0);
    // doGraphAction still fits the plot to the data, so the minimum becomes 1.
    EXPECT_EQ(graph->PlotControl()->Axis(0).Minimum(), 1);
    EXPECT_TRUE(graph->InstallOwnButton("mine", tbsButton, Picture("#ff0000")));
    // The user button is the only one on the bar.
    EXPECT_EQ(graph->ControlToolBar()->buttons().size(), 1u);
}

} // namespace
