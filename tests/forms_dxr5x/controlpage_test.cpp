// The Control page of a reader with a laser: the reflector activation in both groups and the gate of
// sensor function 6, on the sample readers of the DXR 61 and DXR 62.
#include "dxr5xcontrollogic.h"
#include "dxr61models.h"
#include "dxr62models.h"
#include "qt/picturewidget.h"
#include "tdxr5xcontrolpage.h"
#include "tzeb_cfgbit.h"

#include <QGroupBox>

namespace {

bool HasText(const std::vector<TLogicStroke>& strokes, QPoint at, const char* text)
{
    for (const TLogicStroke& s : strokes)
        if (s.kind == TLogicStroke::Kind::Text && s.points.front() == at && s.text == QLatin1String(text))
            return true;
    return false;
}

class ControlPage : public Dxr5xModelTest {
protected:
    TDXR5xControlPage& Page() { return *Pages().control; }
    // The line of an input into its gate, 10 below the top of its box.
    bool InputLine(QGroupBox* group, const TZEB_CfgBit* box)
    {
        const int y = group->y() + box->y() + 10;
        const int x = group->x() + group->width() + 7;
        return Page().ControlImage->Picture().pixelColor(x, y) == QColor(Qt::black);
    }
};

} // namespace

TEST(ControlLogicWithLaser, ReflectorInputsJoinBothGatesAndFunction6GatesTheAutostart)
{
    TControlSources s;
    s.sensorFunction = 1;
    s.activationSensor = s.deactivationSensor = s.activationAutoreflact = s.deactivationAutoreflact = true;
    EXPECT_EQ(LaserActivationInputsOn(s), (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_EQ(LaserDeactivationInputsOn(s), (std::array<bool, 6>{true, false, true, false, false, false}));
    s.sensorFunction = 6;
    s.autostart = true;
    EXPECT_EQ(LaserActivationInputsOn(s), (std::array<bool, 5>{false, true, false, false, false}));

    const std::vector<TLogicStroke> gate = AutostartGateStrokes(80, 50, true, false);
    EXPECT_TRUE(HasText(gate, {28, 8}, "AND"));
    EXPECT_TRUE(HasText(gate, {10, 0}, "1"));
    EXPECT_TRUE(HasText(gate, {10, 24}, "0"));
    EXPECT_TRUE(HasText(gate, {65, 12}, "Q"));

    // The layout of a reader with a laser: gates, flip-flop and decoder.
    const TControlLogicGeometry g = TControlLogicGeometry::Of({10, 6, 320, 150}, {10, 165, 320, 180});
    EXPECT_EQ(
        (std::vector<int>{g.activationLeft, g.activationTop, g.activationBottom, g.deactivationTop,
                          g.deactivationBottom, g.flipFlopLeft, g.flipFlopRight, g.flipFlopTop, g.flipFlopBottom}),
        (std::vector<int>{345, 21, 141, 180, 330, 415, 455, 111, 210}));
}

TEST_P(ControlPage, TheLaserModeTicksBothReflectorBoxesAndTheirInputs)
{
    TDXR5xControlPage& page = Page();
    ASSERT_NE(page.ControlActivationAutoreflact, nullptr);
    for (const auto& [mode, on] : std::initializer_list<std::pair<const char*, bool>>{
             {"0", false}, {"1", false}, {"2", true}, {"5", true}, {"1", false}}) {
        SetAndRefresh("laser.mode", mode);
        EXPECT_EQ(page.ControlActivationAutoreflact->CmpValueActual(), on) << mode;
        EXPECT_EQ(page.ControlDeactivationAutoreflact->CmpValueActual(), on) << mode;
        EXPECT_EQ(InputLine(page.ControlActivationGroupBox, page.ControlActivationAutoreflact), on) << mode;
        EXPECT_EQ(InputLine(page.ControlDeactivationGroupBox, page.ControlDeactivationAutoreflact), on) << mode;
    }
    // The boxes only show: nothing was written.
    EXPECT_TRUE(main.TakeChanges().empty());
    EXPECT_FALSE(page.ControlActivationAutoreflact->isEnabled());
}

TEST_P(ControlPage, Function6DrawsTheGateOfSensorAndAutostart)
{
    TDXR5xControlPage& page = Page();
    Set("sensor.sensor0.mode", "1");
    Set("control.activation.autostart_after_decode", "1");
    SetAndRefresh("sensor.sensor0.function", "6");
    const QImage gate = page.ControlActivationSensor1Image->Picture();
    EXPECT_FALSE(page.ControlActivationSensor1Image->isHidden());
    EXPECT_FALSE(page.ControlActivationSensor1Image->isEnabled());
    EXPECT_TRUE(page.ControlDeactivationSensor1Image->isHidden());
    // The gate's box and both inputs.
    EXPECT_EQ(gate.pixelColor(20, 20), QColor(Qt::black));
    EXPECT_EQ(gate.pixelColor(5, 13), QColor(Qt::black));
    EXPECT_EQ(gate.pixelColor(5, 37), QColor(Qt::black));
    // Its output enters the activation gate 2 above the autostart box; the autostart row has none.
    const QImage logic = page.ControlImage->Picture();
    const int autostart = page.ControlActivationGroupBox->y() + page.ControlActivationAutostartAfterEnd->y();
    EXPECT_EQ(logic.pixelColor(337, autostart - 2), QColor(Qt::black));
    EXPECT_FALSE(InputLine(page.ControlActivationGroupBox, page.ControlActivationAutostartAfterEnd));
    EXPECT_EQ(page.ControlActivationAutostartAfterEnd->CmpLabelSize(), 190);
    EXPECT_EQ(page.ControlDeactivationSensor1->CmpLabelSize(), 269);
    Render(page.Sheet(), "control_gate");

    // Without the autostart the gate has no way into the activation gate.
    SetAndRefresh("control.activation.autostart_after_decode", "0");
    EXPECT_NE(page.ControlImage->Picture().pixelColor(337, autostart - 2), QColor(Qt::black));

    // With the first input not in use the upper input reads 0 instead of 1, the lower one is
    // unchanged, and nothing enters the activation gate.
    SetAndRefresh("control.activation.autostart_after_decode", "1");
    SetAndRefresh("sensor.sensor0.mode", "0");
    EXPECT_FALSE(page.ControlActivationSensor1->CmpValueActual());
    const QImage unused = page.ControlActivationSensor1Image->Picture();
    EXPECT_NE(unused.copy(8, 0, 12, 13), gate.copy(8, 0, 12, 13));
    EXPECT_EQ(unused.copy(8, 24, 12, 13), gate.copy(8, 24, 12, 13));
    EXPECT_NE(page.ControlImage->Picture().pixelColor(337, autostart - 2), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(Readers, ControlPage, ::testing::Values(&Dxr61Model, &Dxr62Model), ModelName);
