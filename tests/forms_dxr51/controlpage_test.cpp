/*
 * Checks the DXR51 control page in two layers. The pure logic comes first: gate and flip-flop
 * geometry derived from the two group box rectangles, the strokes drawn for the ticked inputs,
 * which sources the sensor function lets reach the gates, the sensor edge symbols, and how the
 * decode caption is shortened. The page tests then run against the sample project. The sensor
 * page's display must run before the control page's, since the control page shows sensor state.
 * InputDrawn samples the control picture to tell whether an input line was drawn. The page's check
 * boxes write only when unticked, and a page display by itself writes nothing.
 */
#include "dxr51samplefixture.h"
#include "dxr51testlayout.h"
#include "dxr5xcontrollogic.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "support/qt/fakesource.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgnumeric.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <algorithm>

namespace {

using Change = testsupport::FakeMainWindow::Change;

// The activation and deactivation group box rectangles from which the geometry and every stroke
// position below are derived.
const QRect Activation(10, 10, 320, 130);
const QRect Deactivation(10, 149, 320, 158);

// A match needs a Line stroke with exactly these points, in this order.
bool HasLine(const std::vector<TLogicStroke>& strokes, std::vector<QPoint> points)
{
    return std::any_of(strokes.begin(), strokes.end(),
                       [&](const TLogicStroke& s) { return s.kind == TLogicStroke::Kind::Line && s.points == points; });
}

// Black where the page draws an input line into a gate, at the row of a check box.
bool InputDrawn(const TDXR5xControlPage& page, int y)
{
    // x 337 lies on every input line, which runs from the box edge at 330 to the gate at 345.
    return page.ControlImage->Picture().pixelColor(337, y) == QColor(Qt::black);
}

class ControlPage : public Dxr51SampleFixture {
protected:
    void SetUp() override
    {
        Dxr51SampleFixture::SetUp();
        page = form->Pages().control;
    }
    // The sensor and control displays, as a change of the sensor redraws them.
    void Redisplay()
    {
        form->Pages().sensor->DisplayPageSensorExecute();
        page->DisplayPageControlExecute();
    }
    TDXR5xControlPage* page = nullptr;
};

} // namespace

TEST(ControlLogic, GatesFlipFlopAndInputsFollowTheGroupBoxes)
{
    const TControlLogicGeometry g = TControlLogicGeometry::Of(Activation, Deactivation);
    // The gates start 15 right of the boxes' right edge (330 + 15 = 345) and are 40 wide. Their
    // tops and bottoms sit 15 inside each box: 10 + 15 = 25 and 10 + 130 − 15 = 125, and for
    // deactivation 149 + 15 = 164 and 149 + 158 − 15 = 292.
    EXPECT_EQ((std::vector<int>{g.activationLeft, g.activationRight, g.activationTop, g.activationBottom}),
              (std::vector<int>{345, 385, 25, 125}));
    EXPECT_EQ((std::vector<int>{g.deactivationLeft, g.deactivationRight, g.deactivationTop, g.deactivationBottom}),
              (std::vector<int>{345, 385, 164, 292}));
    EXPECT_EQ((std::vector<int>{g.flipFlopLeft, g.flipFlopRight, g.flipFlopTop, g.flipFlopBottom}),
              (std::vector<int>{415, 455, 95, 194}));

    // Each input row is its offset plus the box top plus 10. Activation rows are at 15 + 20 = 35
    // and so on; deactivation rows start at 15 + 159 = 174.
    const std::vector<TLogicStroke> strokes =
        ControlLogicStrokes(Activation, Deactivation, {{true, 15}, {true, 40}, {false, 64}, {true, 92}},
                            {{true, 15}, {true, 40}, {true, 64}, {true, 92}, {true, 122}});
    for (int y : {35, 60, 112, 174, 199, 223, 251, 281})
        EXPECT_TRUE(HasLine(strokes, {{330, y}, {345, y}})) << y;
    // The third activation input is unticked, so its row at 64 + 20 = 84 gets no line.
    EXPECT_FALSE(HasLine(strokes, {{330, 84}, {345, 84}}));
    // Set from the gate middle at 75 to 120, reset from 228 to 169, the output at 144.
    EXPECT_TRUE(HasLine(strokes, {{385, 75}, {400, 75}, {400, 120}, {415, 120}}));
    // 75 is the middle of 25 and 125, and 228 the middle of 164 and 292.
    EXPECT_TRUE(HasLine(strokes, {{385, 228}, {400, 228}, {400, 169}, {415, 169}}));
    // The output at 144 is the middle of the flip-flop's 95 and 194, rounded down.
    EXPECT_TRUE(HasLine(strokes, {{455, 144}, {470, 144}}));
    // A closed outline from x 470 to 545 and y 95 to 195.
    EXPECT_TRUE(HasLine(strokes, {{470, 95}, {545, 95}, {545, 195}, {470, 195}, {470, 95}}));
}

TEST(ControlLogic, TheSensorFunctionDecidesWhichSourcesReachTheGates)
{
    struct Case {
        int function;
        bool activationSensor, autostart, deactivationSensor;
    };
    // Function 1 lets both sensors and autostart through, 0 and 3 only autostart, and 6 none.
    // Every other input stays off because the test sets only those three.
    for (const Case& c : {Case{1, true, true, true}, Case{0, false, true, false}, Case{3, false, true, false},
                          Case{6, false, false, false}}) {
        TControlSources s;
        s.sensorFunction = c.function;
        s.activationSensor = s.autostart = s.deactivationSensor = true;
        EXPECT_EQ(ActivationInputsOn(s), (std::array<bool, 4>{c.activationSensor, false, c.autostart, false}))
            << c.function;
        EXPECT_EQ(DeactivationInputsOn(s), (std::array<bool, 5>{c.deactivationSensor, false, false, false, false}))
            << c.function;
    }
}

TEST(ControlLogic, SensorEdgesAndTheDecodeCaption)
{
    const TSensorSymbol rising = SensorSymbol(30, 25, true);
    // The frame is two pixels smaller than the 30 × 25 picture. A rising edge runs from low (18)
    // to high (5) with the arrow pointing up at x 14, and a falling edge mirrors it vertically.
    EXPECT_EQ(rising.frame, (std::vector<QPoint>{{0, 0}, {28, 0}, {28, 23}, {0, 23}, {0, 0}}));
    EXPECT_EQ(rising.edge, (std::vector<QPoint>{{5, 18}, {14, 18}, {14, 5}, {23, 5}}));
    EXPECT_EQ(rising.arrow, (std::vector<QPoint>{{11, 14}, {14, 11}, {17, 14}}));
    const TSensorSymbol falling = SensorSymbol(30, 25, false);
    EXPECT_EQ(falling.edge, (std::vector<QPoint>{{5, 5}, {14, 5}, {14, 18}, {23, 18}}));
    EXPECT_EQ(falling.arrow, (std::vector<QPoint>{{11, 8}, {14, 11}, {17, 8}}));

    // At 7 pixels a letter, "Decode" needs 42 and fits in 71. "Decodierung" needs 77, so it is cut
    // after eight letters and "..." is added.
    const auto width = [](const QString& text) { return int(text.size()) * 7; };
    EXPECT_EQ(DecodeSymbolText("Decode", 71, width), "Decode");
    EXPECT_EQ(DecodeSymbolText("Decodierung", 71, width), "Decodier...");
}

TEST_F(ControlPage, SensorModeAndFunctionShapeBoxesPicturesAndInputs)
{
    struct Case {
        const char* mode;
        const char* function;
        const char* inversion;
        bool checked;
        bool pictures;
        bool inputs;
        QColor frame;
        QColor arrow;
    };
    // Signal edges are red, and green when the sensor is inverted.
    const QColor grey(Qt::gray), black(Qt::black), signal(Qt::red), inverted(0, 128, 0);
    // Mode 0 unticks both boxes and greys the pictures but keeps them shown. Functions 0 and 3
    // keep the boxes ticked but hide the pictures and draw no sensor inputs.
    const Case cases[] = {
        {"1", "1", "0", true, true, true, black, signal}, {"1", "1", "1", true, true, true, black, inverted},
        {"0", "1", "0", false, true, false, grey, grey},  {"1", "0", "0", true, false, false, {}, {}},
        {"1", "3", "0", true, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.function + "/" + c.inversion);
        Set("SENSOR.SENSOR0.MODE", c.mode);
        Set("SENSOR.SENSOR0.FUNCTION", c.function);
        Set("SENSOR.SENSOR0.INVERSION", c.inversion);
        // The sensor page displays first, as the control page shows the sensor state it leaves.
        Redisplay();
        EXPECT_EQ(page->ControlActivationSensor1->CmpValueActual(), c.checked);
        EXPECT_EQ(page->ControlDeactivationSensor1->CmpValueActual(), c.checked);
        for (plat::PictureWidget* image :
             {page->ControlActivationSensor1Image, page->ControlDeactivationSensor1Image}) {
            EXPECT_EQ(image->isVisibleTo(page->Sheet()), c.pictures);
            EXPECT_EQ(image->isEnabled(), c.pictures);
            if (c.pictures) {
                // (0, 0) is the frame corner and (14, 11) the arrow tip of SensorSymbol(30, 25,
                // ...).
                EXPECT_EQ(image->Picture().pixelColor(0, 0), c.frame);
                EXPECT_EQ(image->Picture().pixelColor(14, 11), c.arrow);
            }
        }
        EXPECT_EQ(InputDrawn(*page, 35), c.inputs);
        EXPECT_EQ(InputDrawn(*page, 174), c.inputs);
    }
    // Inverted, the activation picture shows a falling edge and the deactivation picture a rising one.
    Set("SENSOR.SENSOR0.FUNCTION", "1");
    Set("SENSOR.SENSOR0.INVERSION", "1");
    Redisplay();
    // When inverted, (20, 18) lies on the falling edge's low segment from 14 to 23, and (20, 5) on
    // the rising edge's high segment.
    EXPECT_EQ(page->ControlActivationSensor1Image->Picture().pixelColor(20, 18), signal);
    EXPECT_EQ(page->ControlDeactivationSensor1Image->Picture().pixelColor(20, 5), signal);
}

TEST_F(ControlPage, ValuesOfZeroSwitchTheirSourcesOff)
{
    // A command character of 0 unticks activation, with no line at row 84, while 3 ticks
    // deactivation and draws row 223. Both character value fields are expected disabled either
    // way.
    Set("CONTROL.ACTIVATION.SENSOR0_CHAR_ON", "0");
    Set("CONTROL.DEACTIVATION.SENSOR0_CHAR_OFF", "3");
    Set("CONTROL.ACTIVATION.DECODE_DELAY_TIME", "0");
    Set("CONTROL.DEACTIVATION.DECODE_TIMEOUT_TIME", "500");
    Set("CONTROL.DEACTIVATION.SCANS_WITHOUT_DATA", "0");
    page->DisplayPageControlExecute();
    EXPECT_FALSE(page->ControlActivationCommandCharacter->CmpValueActual());
    EXPECT_FALSE(InputDrawn(*page, 84));
    EXPECT_TRUE(page->ControlDeactivationCommandCharacter->CmpValueActual());
    EXPECT_TRUE(InputDrawn(*page, 223));
    EXPECT_FALSE(page->ControlActivationCommandCharacterValue->isEnabled());
    EXPECT_FALSE(page->ControlDeactivationCommandCharacterValue->isEnabled());

    // A delay of 0 unticks its box and disables the value and unit. The time-out of 500 keeps its
    // box ticked and its line at row 251.
    EXPECT_FALSE(page->ControlActivationTimeBetweenDecodeActivation->CmpValueActual());
    EXPECT_FALSE(page->ControlActivationTimeBetweenDecodeActivationValue->isEnabled());
    EXPECT_FALSE(page->ControlActivationTimeBetweenDecodeActivationValueUnit->isEnabled());
    EXPECT_FALSE(InputDrawn(*page, 112));
    EXPECT_TRUE(page->ControlDeactivationDecodeTimeoutTime->CmpValueActual());
    EXPECT_TRUE(page->ControlDeactivationDecodeTimeoutTimeValue->isEnabled());
    EXPECT_TRUE(page->ControlDeactivationDecodeTimeoutTimeValueUnit->isEnabled());
    EXPECT_TRUE(InputDrawn(*page, 251));
    EXPECT_FALSE(page->ControlDeactivationScansWithoutData->CmpValueActual());
    EXPECT_FALSE(page->ControlDeactivationScansWithoutDataValue->isEnabled());
    // Deciding ticks from the values writes nothing.
    EXPECT_TRUE(main.TakeChanges().empty());
}

TEST_F(ControlPage, UntickingASourceWritesItsMinimumAndTickingWritesNothing)
{
    Set("CONTROL.DEACTIVATION.DECODE_TIMEOUT_TIME", "500");
    page->DisplayPageControlExecute();
    TZEB_CfgBit* box = page->ControlDeactivationDecodeTimeoutTime;
    // Unticking writes 0 for the time-out and closes its value field and input line.
    box->CheckBox()->click();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"CONTROL.DEACTIVATION.DECODE_TIMEOUT_TIME", "0", true}}));
    EXPECT_EQ(Actual("CONTROL.DEACTIVATION.DECODE_TIMEOUT_TIME"), "0");
    EXPECT_FALSE(box->CmpValueActual());
    EXPECT_FALSE(page->ControlDeactivationDecodeTimeoutTimeValue->isEnabled());
    EXPECT_FALSE(InputDrawn(*page, 251));

    // Ticked while its value is 0: the value opens for typing, the next display unticks it again.
    box->CheckBox()->click();
    EXPECT_TRUE(box->CmpValueActual());
    EXPECT_TRUE(page->ControlDeactivationDecodeTimeoutTimeValue->isEnabled());
    EXPECT_TRUE(main.TakeChanges().empty());
    // The value is still 0, so the next display unticks the box again.
    page->DisplayPageControlExecute();
    EXPECT_FALSE(box->CmpValueActual());
}

TEST(ControlPageDisplay, UntickingABoxWhoseValueLiesBelowItsMinimumWritesNothing)
{
    std::vector<testsupport::LayoutLeaf> leaves = Dxr51TestLeaves();
    // Only this leaf gets a raised lower limit; the rest of the layout is the shared test leaves.
    for (testsupport::LayoutLeaf& leaf : leaves)
        if (leaf.path == "control.activation.decode_delay_time")
            leaf.limits = "<A >EA60";
    FakeSource source{testsupport::LayoutText(leaves)};
    source.Fill();
    source.Values("CONTROL.ACTIVATION.DECODE_DELAY_TIME", "500", "500");
    testsupport::FakeMainWindow main;
    TGraphicConfigDXR51Form form;
    // InitExecute builds the pages from the fake source, ticking the box since the value is 500.
    form.InitExecute(nullptr);
    TDXR5xControlPage* page = form.Pages().control;
    ASSERT_TRUE(page->ControlActivationTimeBetweenDecodeActivation->CmpValueActual());
    source.Values("CONTROL.ACTIVATION.DECODE_DELAY_TIME", "0", "500");
    // The value is now 0, below the leaf's minimum, so the display unticks the box but writes no
    // change and leaves the value at 0.
    page->DisplayPageControlExecute();
    EXPECT_FALSE(page->ControlActivationTimeBetweenDecodeActivation->CmpValueActual());
    EXPECT_TRUE(main.changes.empty());
    EXPECT_EQ(source.actual.at("CONTROL.ACTIVATION.DECODE_DELAY_TIME"), "0");
}

TEST_F(ControlPage, OnlyAnErrorBelowControlMarksTheTab)
{
    // Flipping autostart to the opposite of the sample's value changes a value without making an
    // error, so the tab stays at -1.
    Set("CONTROL.ACTIVATION.AUTOSTART_AFTER_DECODE",
        Actual("CONTROL.ACTIVATION.AUTOSTART_AFTER_DECODE") == "0" ? "1" : "0");
    page->DisplayPageControlExecute();
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);
    // 2000 scans without data is an error under control, so the tab shows picture 0.
    Set("CONTROL.DEACTIVATION.SCANS_WITHOUT_DATA", "2000");
    page->DisplayPageControlExecute();
    EXPECT_EQ(TabImageIndex(page->Sheet()), 0);
}

TEST_F(ControlPage, TheDecodeSymbolAndTheSensorPicturesLeadToTheirPages)
{
    // Function 1 is set so the sensor pictures are shown and can be clicked.
    Set("SENSOR.SENSOR0.FUNCTION", "1");
    Redisplay();
    QTabWidget* tabs = form->GraphicConfigPageControl;
    tabs->setCurrentWidget(page->Sheet());
    QTest::mouseClick(page->ControlDecodeSymbolImage, Qt::LeftButton);
    EXPECT_EQ(tabs->currentWidget(), form->Pages().decode->Sheet());
    tabs->setCurrentWidget(page->Sheet());
    // After the decode check, the test returns to the control tab so the sensor click starts from
    // the same place.
    QTest::mouseClick(page->ControlDeactivationSensor1Image, Qt::LeftButton);
    EXPECT_EQ(tabs->currentWidget(), form->Pages().sensor->Sheet());
}

TEST_F(ControlPage, RendersFromTheSampleProject)
{
    Redisplay();
    const QImage& picture = page->ControlImage->Picture();
    // x 345 is the activation gate's left edge, and y 50 lies between its top 25 and bottom 125.
    EXPECT_EQ(picture.pixelColor(345, 50), QColor(Qt::black)); // the activation gate
    // The flip-flop's inputs keep their names inside its box.
    for (const QRect& name : {QRect(418, 113, 12, 16), QRect(418, 162, 12, 16)}) {
        int ink = 0;
        for (int y = name.top(); y <= name.bottom(); ++y)
            for (int x = name.left(); x <= name.right(); ++x)
                ink += picture.pixelColor(x, y) == QColor(Qt::black);
        EXPECT_GT(ink, 5) << name.y();
    }
    Render(page->Sheet(), "dxr51_control.png");
}
