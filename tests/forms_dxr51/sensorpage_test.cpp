// The Sensor page: its diagram as plain drawing, the page over the test layout, and the page of the
// sample project's device rendered for a reviewer.
#include "dxr51fixture.h"
#include "dxr51samplefixture.h"
#include "qt/picturewidget.h"
#include "sensordiagram.h"
#include "statemarker.h"
#include "support/qt/pointerevents.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xsensorpage.h"
#include "timagetoolbutton.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

const QColor Background(240, 240, 240);
const QColor Grey(128, 128, 128);

TSensorDiagramInput Diagram(std::array<TSensorTimeValue, SensorTimeCount> times, bool enabled = true,
                            bool inverted = false)
{
    TSensorDiagramInput in;
    in.width = 215;
    in.height = 84;
    in.times = times;
    in.leaderX = {56, 56, 168, 168};
    in.enabled = enabled;
    in.inverted = inverted;
    in.colours = {Background, Qt::black, Qt::gray, Qt::red, Qt::darkGreen};
    return in;
}

struct Painted {
    QImage picture{215, 84, QImage::Format_RGB32};
    std::array<QImage, SensorTimeCount> arrows;
    std::array<int, SensorTimeCount> left{};
    TSensorDiagramGeometry geometry = TSensorDiagramGeometry::Of(215, 84, 9);

    // The diagram as the page paints it: cleared, the debounce arrow placed, then the chain.
    explicit Painted(const TSensorDiagramInput& in)
    {
        picture.fill(Background);
        plat::Canvas canvas(picture);
        std::vector<std::unique_ptr<plat::Canvas>> arrowCanvases;
        std::array<plat::Canvas*, SensorTimeCount> pointers{};
        for (int t = 0; t < SensorTimeCount; ++t) {
            arrows[t] = QImage(9, 9, QImage::Format_RGB32);
            arrowCanvases.push_back(std::make_unique<plat::Canvas>(arrows[t]));
            pointers[t] = arrowCanvases.back().get();
        }
        geometry.SetDebounceRange(in.width, in.times[stDebounce].value);
        left[stDebounce] = SensorArrowLeft(geometry, stDebounce, in.times[stDebounce]);
        PaintSensorDiagram(canvas, geometry, in, left, pointers);
    }
    QColor At(int x, int y) const { return picture.pixelColor(x, y); }
};

} // namespace

TEST(SensorDiagram, ArrowsStandWhereTheirValuesAreAndNeverDivideByAMaximumOfNone)
{
    struct Case {
        TSensorTime time;
        TSensorTimeValue value;
        int left;
    };
    // With a debounce time the delivered ranges: debounce 15 + 32, the others 47 pixels wide.
    TSensorDiagramGeometry g = TSensorDiagramGeometry::Of(215, 84, 9);
    for (const Case& c : std::initializer_list<Case>{{stDebounce, {250, 500}, 31},
                                                     {stDebounce, {500, 500}, 47},
                                                     {stDelayOn, {30000, 60000}, 70},
                                                     {stDelayOn, {60000, 60000}, 94},
                                                     {stActive, {1, 60000}, 94},
                                                     {stActive, {0, 60000}, 141},
                                                     {stActive, {0, 0}, 141},
                                                     {stDelayOff, {7, 0}, 141},
                                                     {stDelayOff, {7, -1}, 141},
                                                     {stDelayOff, {INT32_MAX, 1}, 188}})
        EXPECT_EQ(SensorArrowLeft(g, c.time, c.value), c.left) << c.time << ": " << c.value.value;

    g.SetDebounceRange(215, 0);
    EXPECT_EQ(SensorTimeRange(g, stDebounce).start, 2);
    EXPECT_EQ(SensorTimeRange(g, stDebounce).width, 45);
    g.SetDebounceRange(215, 1);
    EXPECT_EQ(SensorTimeRange(g, stDebounce).width, 32);
}

TEST(SensorDiagram, EachRangeStartsWhereTheArrowBeforeItStands)
{
    struct Case {
        std::array<TSensorTimeValue, SensorTimeCount> times;
        std::array<int, SensorTimeCount> left;
    };
    for (const Case& c : std::initializer_list<Case>{
             // No debounce time: no bouncing, every range starts near the axis; the active time
             // without an end stands at the right of its range.
             {{{{0, 500}, {0, 60000}, {0, 60000}, {0, 60000}}}, {2, 2, 59, 59}},
             {{{{500, 500}, {60000, 60000}, {60000, 60000}, {60000, 60000}}}, {47, 94, 151, 198}},
             {{{{250, 500}, {20000, 60000}, {30000, 60000}, {15000, 60000}}}, {31, 46, 79, 90}},
         }) {
        const Painted p(Diagram(c.times));
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.geometry.SensorDelayOnStart, c.left[stDebounce]);
        EXPECT_EQ(p.geometry.SensorSignalStart, c.left[stDelayOn] + 10);
        EXPECT_EQ(p.geometry.SensorDelayOffStart, c.left[stActive]);
    }
}

TEST(SensorDiagram, DrawsTheCurvesMarksAndAxesInTheirColours)
{
    const std::array<TSensorTimeValue, SensorTimeCount> times{{{250, 500}, {20000, 60000}, {30000, 60000}, {0, 1}}};
    const Painted p(Diagram(times));
    // The input bounces up to the debounce arrow (centre 35): a vertical stroke at x 9.
    EXPECT_EQ(p.At(9, 40), QColor(Qt::darkGreen));
    EXPECT_EQ(p.At(40, 40), Background);
    // The output rises at the delay-on arrow's centre (50) and falls at the delay-off arrow's (83).
    EXPECT_EQ(p.At(50, 40), QColor(Qt::red));
    EXPECT_EQ(p.At(70, 25), QColor(Qt::red));
    EXPECT_EQ(p.At(120, 59), QColor(Qt::red));
    EXPECT_EQ(p.At(120, 25), Background);
    // Leaders from the controls; the axes.
    EXPECT_EQ(p.At(56, 11), QColor(Qt::darkGreen));
    EXPECT_EQ(p.At(168, 11), QColor(Qt::red));
    EXPECT_EQ(p.At(56, 72), QColor(0, 255, 255));
    EXPECT_EQ(p.At(5, 30), QColor(Qt::black));
    EXPECT_EQ(p.At(150, 60), QColor(Qt::black));
    // The arrow pictures: filled, pointing down above the curve and up below it.
    EXPECT_EQ(p.arrows[stDebounce].pixelColor(4, 6), QColor(Qt::darkGreen));
    EXPECT_EQ(p.arrows[stDebounce].pixelColor(1, 1), Background);
    EXPECT_EQ(p.arrows[stDelayOff].pixelColor(4, 2), QColor(0, 0, 255));
    EXPECT_EQ(p.arrows[stDelayOff].pixelColor(1, 7), Background);

    // Inverted, every level is mirrored.
    const Painted inverted(Diagram(times, true, true));
    EXPECT_EQ(inverted.At(70, 59), QColor(Qt::red));
    EXPECT_EQ(inverted.At(120, 25), QColor(Qt::red));

    // Disabled: marks and curves grey, the axes in the disabled colour.
    const Painted disabled(Diagram(times, false));
    EXPECT_EQ(disabled.At(9, 40), Grey);
    EXPECT_EQ(disabled.At(70, 25), Grey);
    EXPECT_EQ(disabled.arrows[stDebounce].pixelColor(4, 6), Grey);
    EXPECT_EQ(disabled.At(150, 60), QColor(Qt::gray));

    // Without an active time the output has no end: a break left of the arrow (centre 63).
    const Painted open(Diagram({{{0, 500}, {0, 60000}, {0, 60000}, {0, 60000}}}));
    EXPECT_EQ(open.left[stActive], 59);
    EXPECT_EQ(open.At(29, 25), QColor(Qt::red));
    EXPECT_EQ(open.At(33, 25), Background);
    EXPECT_EQ(open.At(35, 25), QColor(Qt::red));
    EXPECT_EQ(open.At(45, 25), QColor(Qt::red));
}

TEST(SensorLogic, BlocksFollowTheSensorSymbolAndGreyAfterADisabledMode)
{
    const TSensorLogicBlocks b = TSensorLogicBlocks::Of(QRect(5, 87, 16, 16));
    EXPECT_EQ((std::vector<int>{b.x1, b.x2, b.y, b.top, b.bottom}), (std::vector<int>{18, 43, 80, 18, 138}));
    EXPECT_EQ(b.left, (std::array<int, 4>{43, 108, 202, 452}));
    EXPECT_EQ(b.right, (std::array<int, 4>{83, 177, 427, 521}));

    QImage picture(528, 316, QImage::Format_RGB32);
    picture.fill(Background);
    plat::Canvas canvas(picture);
    TSensorLogicInput in;
    in.sensorSymbol = QRect(5, 87, 16, 16);
    in.inverted = true;
    in.enabled = false;
    in.colours = {Background, Qt::black, Qt::gray, Qt::red, Qt::darkGreen};
    PaintSensorLogic(canvas, in);
    EXPECT_EQ(picture.pixelColor(140, 18), QColor(Qt::black)); // mode block
    EXPECT_EQ(picture.pixelColor(300, 18), QColor(Qt::gray));  // timing block
    EXPECT_EQ(picture.pixelColor(190, 80), QColor(Qt::gray));  // the line after the mode block
    EXPECT_EQ(picture.pixelColor(86, 77), QColor(Qt::black));  // the inversion's circle
    EXPECT_EQ(picture.pixelColor(100, 200), Background);       // no link from another input

    // Two inputs combined: the upper one's mode block takes the lower one's line.
    in.linkedLineY = 240;
    PaintSensorLogic(canvas, in);
    EXPECT_EQ(picture.pixelColor(100, 200), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(104, 95), QColor(Qt::black));
}

namespace {

class SensorPage : public Dxr51Fixture {
protected:
    void SetUp() override
    {
        Dxr51Fixture::SetUp();
        source.Values("SENSOR.SENSOR0.MODE", "1", "1");
        source.Values("SENSOR.SENSOR0.FUNCTION", "1", "1");
        form = Open();
        page = form->Pages().sensor;
    }
    TGraphicConfigDXR51Form* form = nullptr;
    TDXR5xSensorPage* page = nullptr;
};

} // namespace

TEST_F(SensorPage, ADragPastTheEndShowsTheMaximumAndTheReleaseWritesOnce)
{
    plat::PictureWidget* arrow = page->Sensor1DebounceArrow;
    const int first = page->Sensor1TimeImage->x() + 2;
    EXPECT_EQ(arrow->x(), first);

    // Only the left button drags.
    MoveOn(arrow, {100, 4}, Qt::RightButton);
    MoveOn(arrow, {100, 4});
    EXPECT_EQ(page->Sensor1DebounceTime->CmpValueActual(), 0);

    MoveOn(arrow, {500, 4}, Qt::LeftButton);
    EXPECT_EQ(page->Sensor1DebounceTime->CmpValueActual(), 10000);
    EXPECT_EQ(arrow->x(), page->Sensor1TimeImage->x() + 15 + 32);
    EXPECT_TRUE(main.changes.empty());
    EXPECT_EQ(source.actual.at("SENSOR.SENSOR0.DEBOUNCE_TIME"), "0");
    // The ranges after it moved with it.
    EXPECT_EQ(page->Geometry.SensorDelayOnStart, 47);

    ReleaseOn(arrow);
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<testsupport::FakeMainWindow::Change>{{"SENSOR.SENSOR0.DEBOUNCE_TIME", "10000", true}}));
    ReleaseOn(arrow);
    EXPECT_TRUE(main.changes.empty());

    // The active time dragged to its start is 0, which has no end: the arrow goes to the range's end.
    plat::PictureWidget* active = page->Sensor1ActiveArrow;
    source.Values("SENSOR.SENSOR0.ACTIVATION_TIME", "5000", "0");
    form->RefreshPagesForChangedParameter("SENSOR.SENSOR0.ACTIVATION_TIME");
    const TSensorTimeRange range = SensorTimeRange(page->Geometry, stActive);
    EXPECT_EQ(active->x(), page->Sensor1TimeImage->x() + range.start + range.width / 2);
    MoveOn(active, {-500, 4}, Qt::LeftButton);
    EXPECT_EQ(page->Sensor1ActiveTime->CmpValueActual(), 0);
    EXPECT_EQ(active->x(), page->Sensor1TimeImage->x() + range.start + range.width);
    ReleaseOn(active);
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<testsupport::FakeMainWindow::Change>{{"SENSOR.SENSOR0.ACTIVATION_TIME", "0", true}}));
}

TEST_F(SensorPage, ModeZeroGreysTheDiagramAndDisablesWhatTheModeRules)
{
    const auto pixelOf = [](const plat::PictureWidget* picture, int x, int y) {
        return picture->Picture().pixelColor(x, y);
    };
    for (const char* mode : {"0", "1"}) {
        SCOPED_TRACE(mode);
        const bool used = mode[0] == '1';
        source.Values("SENSOR.SENSOR0.MODE", mode, "1");
        page->DisplayPageSensorExecute();
        EXPECT_EQ(page->Sensor1Mode->ImageIndex(), used ? 1 : 0);
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 page->Sensor1DebounceTime, page->Sensor1ActiveTime, page->Sensor1DelayOffArrow,
                 page->Sensor1DebounceArrow, page->Sensor1Function, page->Sensor1FunctionLabel,
                 page->Sensors[0].TimeUnit[stDelayOn], page->Sensors[0].TimeLabel[stActive]})
            EXPECT_EQ(widget->isEnabled(), used) << widget->objectName().toStdString();
        EXPECT_TRUE(page->Sensor1Inversion->isEnabled());
        EXPECT_TRUE(page->Sensor1Mode->isEnabled());
        EXPECT_EQ(page->Sensor1ModePopupMenu->actions()[used ? 1 : 0]->isChecked(), true);

        EXPECT_EQ(pixelOf(page->Sensor1DebounceArrow, 4, 6), used ? QColor(Qt::darkGreen) : Grey);
        EXPECT_EQ(pixelOf(page->Sensor1TimeImage, 5, 30), used ? QColor(Qt::black) : QColor(Qt::gray));
        // The block picture: the timing block greys, the mode block does not.
        EXPECT_EQ(pixelOf(page->SensorImage, 300, 18), used ? QColor(Qt::black) : QColor(Qt::gray));
        EXPECT_EQ(pixelOf(page->SensorImage, 140, 18), QColor(Qt::black));
    }
    // A disabled arrow does not drag.
    source.Values("SENSOR.SENSOR0.MODE", "0", "1");
    page->DisplayPageSensorExecute();
    MoveOn(page->Sensor1DelayOnArrow, {500, 4}, Qt::LeftButton);
    ReleaseOn(page->Sensor1DelayOnArrow);
    EXPECT_EQ(page->Sensor1DelayOnTime->CmpValueActual(), 0);
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(SensorPage, MenusWriteTheirValueAndTheDisplayShowsAndMarksTheSelection)
{
    page->Sensor1FunctionPopupMenu->actions()[4]->trigger();
    page->Sensor1ModePopupMenu->actions()[0]->trigger();
    EXPECT_EQ(main.TakeChanges(), (std::vector<testsupport::FakeMainWindow::Change>{
                                      {"SENSOR.SENSOR0.FUNCTION", "4", true}, {"SENSOR.SENSOR0.MODE", "0", true}}));
    // The refresh showed the written values.
    EXPECT_EQ(page->Sensor1Function->ImageIndex(), 4);
    EXPECT_TRUE(page->Sensor1FunctionPopupMenu->actions()[4]->isChecked());
    EXPECT_EQ(page->Sensor1Function->toolTip(), page->Sensor1FunctionPopupMenu->actions()[4]->text());

    // A value the menu lacks shows its picture, ticks nothing and keeps the hint; one beyond the
    // limits marks the selection and the tab.
    const QString hint = page->Sensor1Mode->toolTip();
    source.Values("SENSOR.SENSOR0.MODE", "3", "3");
    source.Values("SENSOR.SENSOR0.FUNCTION", "9", "1");
    page->DisplayPageSensorExecute();
    EXPECT_EQ(page->Sensor1Mode->ImageIndex(), 3);
    EXPECT_EQ(page->Sensor1Mode->toolTip(), hint);
    for (QAction* item : page->Sensor1ModePopupMenu->actions())
        EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(page->Sensor1DebounceTime->isEnabled());
    EXPECT_EQ(PanelColour(page->Sensors[0].FunctionErrorPanel.panel), QColor(Qt::red));
    EXPECT_FALSE(page->Sensors[0].FunctionErrorPanel.image->isHidden());
    EXPECT_EQ(TabImageIndex(page->Sheet()), 0);
}

TEST_F(Dxr51Fixture, TwoInputsAreBoundNamedAndDrawnEachOnItsOwn)
{
    std::vector<testsupport::LayoutLeaf> leaves = Dxr51TestLeaves();
    leaves.push_back({"sensor.sensor1.inversion", "BIT", "<0 >1"});
    for (const char* name : {"debounce_time", "delay_on_time", "activation_time", "delay_off"})
        leaves.push_back({std::string("sensor.sensor1.") + name, "WORD", "<0 >2710"});
    leaves.push_back({"sensor.sensor1.mode", "BYTE", "<0 >5"});
    leaves.push_back({"sensor.sensor1.function", "BYTE", "<0 >6"});
    FakeSource both(testsupport::LayoutText(leaves));
    both.Fill();
    both.Values("SENSOR.SENSOR0.MODE", "2", "0");
    both.Values("SENSOR.SENSOR1.MODE", "1", "0");
    both.Values("SENSOR.SENSOR1.FUNCTION", "6", "0");
    both.Values("SENSOR.SENSOR1.DEBOUNCE_TIME", "10000", "0");

    TDXR5xPageFactory factory;
    factory.sensor = [](TGraphicConfigFormBase& form, const TDXR5xPages& pages) {
        return new TDXR5xSensorPage(form, pages, {2, 6, 7});
    };
    TGraphicConfigDXR51Form form(nullptr, factory);
    form.InitExecute(nullptr);
    TDXR5xSensorPage& page = *form.Pages().sensor;
    ASSERT_EQ(page.Sensors.size(), 2u);
    const TSensorInput& lower = page.Sensors[1];
    EXPECT_EQ(lower.Time[stDelayOff]->objectName(), QStringLiteral("Sensor2DelayOffTime"));
    EXPECT_EQ(lower.Time[stDelayOff]->CmpCfgManName(), "sensor.sensor1.delay_off");
    EXPECT_EQ(lower.TimeImage->y(), page.Sensor1TimeImage->y() + 160);
    EXPECT_EQ(lower.ModePopupMenu->actions().size(), 6);
    ASSERT_EQ(lower.FunctionPopupMenu->actions().size(), 7);
    EXPECT_TRUE(lower.FunctionPopupMenu->actions()[6]->isChecked());
    // Mode 2 of the upper input combines both: its link runs down to the lower line.
    EXPECT_EQ(page.SensorImage->Picture().pixelColor(100, 200), QColor(Qt::black));
    // Each diagram keeps its own ranges.
    EXPECT_EQ(lower.Arrow[stDebounce]->x(), lower.TimeImage->x() + 47);
    EXPECT_EQ(page.Sensor1DebounceArrow->x(), page.Sensor1TimeImage->x() + 2);
    EXPECT_EQ(lower.Geometry.SensorDelayOnStart, 47);
    EXPECT_EQ(page.Geometry.SensorDelayOnStart, 2);

    // A lower input's time repaints only its own diagram.
    both.Values("SENSOR.SENSOR1.DEBOUNCE_TIME", "0", "0");
    both.Values("SENSOR.SENSOR0.DEBOUNCE_TIME", "10000", "0");
    form.RefreshPagesForChangedParameter("SENSOR.SENSOR1.DEBOUNCE_TIME");
    EXPECT_EQ(lower.Arrow[stDebounce]->x(), lower.TimeImage->x() + 2);
    EXPECT_EQ(page.Sensor1DebounceTime->CmpValueActual(), 0);
}

using SensorSample = Dxr51SampleFixture;

TEST_F(SensorSample, RendersThePageOfTheSampleDevice)
{
    TDXR5xSensorPage& page = *form->Pages().sensor;
    EXPECT_EQ(std::to_string(page.Sensor1DebounceTime->CmpValueActual()), Actual("sensor.sensor0.debounce_time"));
    EXPECT_EQ(std::to_string(page.Sensor1Mode->ImageIndex()), Actual("sensor.sensor0.mode"));
    EXPECT_EQ(page.Sensors[0].TimeUnit[stDebounce]->text(), QStringLiteral("ms"));
    EXPECT_EQ(page.Sensor1EnabledImageLabel->text(), QStringLiteral("S 1"));
    // Drawn: the axes of the diagram and the blocks of the input path.
    EXPECT_EQ(page.Sensor1TimeImage->Picture().pixelColor(5, 30), QColor(Qt::black));
    EXPECT_EQ(page.SensorImage->Picture().pixelColor(140, 18), QColor(Qt::black));
    Render(page.Sheet(), "dxr51_sensor.png");
}
