// The pages of the DXR 64 form on the sample project's reader: formatter menus, laser monitor,
// condition lists, control logic, reference code presets and the sensor boxes' captions.
#include "dragarrow.h"
#include "dxr5xcontrollogic.h"
#include "dxr64models.h"
#include "langtext.h"
#include "qt/picturewidget.h"
#include "support/layouttext.h"
#include "support/qt/fakesource.h"
#include "support/qt/pointerevents.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xlasermonitor.h"
#include "tdxr5xlaserpage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xswitchpage.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>

namespace {

using Change = testsupport::FakeMainWindow::Change;

// A drag of the arrow to left, then its release.
void Drop(TDXR5xLaserPage& page, TLaserArrow arrow, int left)
{
    // Maps the arrow to its drag handle: 0 for the reflector, 1 for on and 2 for off, the order
    // the page's Drag handles are indexed in.
    const std::size_t i = arrow == TLaserArrow::Reflector ? 0 : arrow == TLaserArrow::On ? 1 : 2;
    // MoveBy takes a distance, so the target left is turned into an offset from the arrow's
    // current x.
    page.Drag[i]->MoveBy(Qt::LeftButton, left - page.Monitor->Arrow(arrow)->x());
    page.Drag[i]->Release();
}

} // namespace

TEST_F(Dxr64Sample, AFormatterMenuChoiceWritesItsCodeIntoTheSlotsBits)
{
    TDXR5xOutputPage& page = *Pages().output;
    form->GraphicConfigPageControl->setCurrentWidget(page.Sheet());
    // Before the pointer was on any slot a choice goes nowhere.
    page.OutputTitleHeaderPopupMenu->actions()[1]->trigger();
    EXPECT_TRUE(main.TakeChanges().empty());

    // Moving over the title panel and then header button 0 aims the next menu choice at MODE1. The
    // footer panel and button 1 likewise aim at MODE2.
    MoveOn(page.OutputTitlePanel, {3, 3});
    MoveOn(page.OutputHeaderToolButton[0], {3, 3});
    page.OutputTitleHeaderPopupMenu->actions()[1]->trigger();
    MoveOn(page.OutputLabelFooterPanel, {3, 3});
    MoveOn(page.LabelFooterToolButton[1], {3, 3});
    page.OutputLabelHeaderFooterPopupMenu->actions()[3]->trigger();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"OUTPUT.TITLE_HEADER_MODES.MODE1", "4096", true},
                                                       {"OUTPUT.LABEL_FOOTER_MODES.MODE2", "768", true}}));
    // Actual takes a lower-case path and reads back the value that the footer write stored.
    EXPECT_EQ(Actual("output.label_footer_modes.mode2"), "768");
}

TEST_F(Dxr64Sample, LaserArrowsStandOnTheReversedScaleAndThePollingSpeedFollowsTheMode)
{
    TDXR5xLaserPage& page = *Pages().laser;
    // Reflector on position 50 puts its arrow at 258 and its picture at 262. These are two pixels
    // to either side of the 260 where an on arrow of 50 stands.
    SetAndRefresh("laser.reflector.on_position", "50");
    EXPECT_EQ(page.Monitor->LaserReflectorPositionArrow->x(), 258);
    EXPECT_EQ(page.Monitor->LaserReflector->x(), 262);

    // The off arrow at the scale's left end leaves the on arrow free.
    SetAndRefresh("laser.normal.off_position", "100");
    // Drops the earlier changes, so only the drop's write is compared.
    main.TakeChanges();
    // With off at 100 standing at 60, the gap lets the on arrow stand anywhere from 80 rightwards.
    // A drop at 300 reads back as (460 - 300) / 4 = 40.
    Drop(page, TLaserArrow::On, 300);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"LASER.NORMAL.ON_POSITION", "40", true}}));
    EXPECT_EQ(page.Monitor->LaserOnPositionArrow->x(), 300);

    // 0 and 6 leave the speed as it was.
    struct Case {
        const char* mode;
        bool slow, fast;
    };
    // Each neutral mode follows one that set a speed and must keep it: 0 keeps the fast of 3, and
    // 6 keeps the slow of 5.
    for (const Case& c :
         {Case{"3", false, true}, Case{"0", false, true}, Case{"5", true, false}, Case{"6", true, false}}) {
        SetAndRefresh("laser.mode", c.mode);
        EXPECT_EQ(page.LaserAutoreflactPollingModeSlow->isChecked(), c.slow) << c.mode;
        EXPECT_EQ(page.LaserAutoreflactPollingModeFast->isChecked(), c.fast) << c.mode;
    }
    // Refreshing the mode redraws the buttons and writes nothing back.
    EXPECT_TRUE(main.TakeChanges().empty());
}

TEST(Dxr64LaserPage, OnAScaleTo255ArrowsAndTheGapRuleKeepEveryWrittenValueWithinTheLimits)
{
    testsupport::FakeMainWindow main;
    // Every position in this layout runs to FF, 255, so one unit is no longer a whole number of
    // pixels on the 400-pixel scale.
    FakeSource source(testsupport::LayoutText({{"laser.mode", "BYTE", "<0 >5"},
                                               {"laser.reflector.on_position", "BYTE", "<0 >FF"},
                                               {"laser.normal.on_position", "BYTE", "<0 >FF"},
                                               {"laser.normal.off_position", "BYTE", "<0 >FF"},
                                               {"laser.reflector.debouncing", "BYTE", "<0 >FF"}}));
    // Every value starts at 0, and the off position is then set to 255 so that it stands at the
    // scale's left end, 60.
    source.Fill("0");
    source.Values("LASER.NORMAL.OFF_POSITION", "255", "255");
    TGraphicConfigDXR64Form form;
    TDXR5xLaserPage& page = *form.Pages().laser;
    // The page is built and drawn directly, without a sample project.
    page.InitComponent();
    page.DisplayPageLaserExecute();
    ASSERT_EQ(page.Monitor->LaserOffPositionArrow->x(), 60);

    // The drop at 259 reads back as (460 - 259) · 255 / 400 = 128.1, which is cut to 128.
    Drop(page, TLaserArrow::On, 259);
    EXPECT_EQ(source.actual.at("LASER.NORMAL.ON_POSITION"), "128");

    // Off at 2 stands at 456: the gap would take the on arrow past the scale's end and the 4 units
    // below 0.
    source.Values("LASER.NORMAL.OFF_POSITION", "2", "255");
    // The 456 comes from 460 - 2 · 400 / 255 = 456.9, cut down.
    page.DisplayPageLaserExecute();
    page.Drag[1]->MoveBy(Qt::LeftButton, -300);
    EXPECT_EQ(page.Monitor->LaserOnPositionArrow->x(), 460);
    page.Drag[1]->Release();
    EXPECT_EQ(source.actual.at("LASER.NORMAL.ON_POSITION"), "0");

    // On at 253: a typed off position of 250 gives way to 255, not 257.
    source.Values("LASER.NORMAL.ON_POSITION", "253", "0");
    page.DisplayPageLaserExecute();
    // Typing 250 with on at 253 raises off to 253 + 4 = 257, which is then held to the maximum,
    // 255.
    page.Monitor->LaserOffPosition->SetCmpValueActual(250);
    EXPECT_EQ(source.actual.at("LASER.NORMAL.OFF_POSITION"), "255");
    // And the off arrow dragged right of the on arrow stops on the scale.
    page.DisplayPageLaserExecute();
    // On at 253 stands just right of 60, so off's bound of on minus 20 lies below the scale and
    // the off arrow cannot pass 60.
    page.Drag[2]->MoveBy(Qt::LeftButton, 1000);
    EXPECT_GE(page.Monitor->LaserOffPositionArrow->x(), 60);
    page.Drag[2]->Release();
    // Whatever the drags and the typing did, both written positions stay within the layout's 0 to
    // 255.
    for (const char* path : {"LASER.NORMAL.ON_POSITION", "LASER.NORMAL.OFF_POSITION"}) {
        const int value = std::stoi(source.actual.at(path));
        EXPECT_GE(value, 0) << path;
        EXPECT_LE(value, 255) << path;
    }
}

TEST_F(Dxr64Sample, ConditionListsAreWiderForTheScrollBar)
{
    TDXR5xSwitchPage& page = *Pages().switchPage;
    const TSwitchConditions& conditions = page.ConditionTable();
    struct Case {
        int set, panel, scrollBox, range;
    };
    // Each case gives the number of activation conditions set, then the expected panel width,
    // scroll box width and toolbar height. Going from four to five conditions widens the panel and
    // the box by 16, and the toolbar grows by 32 per condition.
    for (const Case& c : {Case{0, 49, 44, 1}, Case{4, 49, 44, 121}, Case{5, 65, 60, 153}}) {
        for (int n = 0; n < int(conditions.size()); ++n)
            Set(SwitchConditionPath(0, true, conditions[std::size_t(n)]), n < c.set ? "1" : "0");
        // A single refresh of the activation group redraws the panel for the new count.
        form->RefreshPagesForChangedParameter("SWITCH.SWITCH0.ACTIVATION");
        EXPECT_EQ(page.Switch1ActivationPanel.panel->width(), c.panel) << c.set;
        if (c.set > 0) {
            EXPECT_EQ(page.Switch1ActivationScrollBox->width(), c.scrollBox) << c.set;
        }
        EXPECT_EQ(page.Switch1ActivationToolBar->height(), c.range) << c.set;
    }
    // Five conditions beside the palette, for a reviewer.
    page.SwitchZoomOutFunctionPanelExecute(page.Sheet());
    EXPECT_TRUE(page.PaletteShown);
    Render(page.Sheet(), "switch1_palette");
}

TEST_F(Dxr64Sample, ControlLogicStandsWhereTheGroupsLeaveItAndTheLaserFeedsBothGates)
{
    TDXR5xControlPage& page = *Pages().control;
    // The flip-flop's place is worked out from the frames of the two group boxes; on the sample
    // form it spans x 415 to 455 and y 111 to 210.
    const TControlLogicGeometry g = TControlLogicGeometry::Of(page.ControlActivationGroupBox->geometry(),
                                                              page.ControlDeactivationGroupBox->geometry());
    EXPECT_EQ((std::vector<int>{g.flipFlopLeft, g.flipFlopRight, g.flipFlopTop, g.flipFlopBottom}),
              (std::vector<int>{415, 455, 111, 210}));
    const QImage logic = page.ControlImage->Picture();
    // The edges of the flip-flop (its right edge outside) and of the decoder box, and nothing beside.
    for (int x : {415, 454, 470, 545})
        EXPECT_EQ(logic.pixelColor(x, 130), QColor(Qt::black)) << x;
    for (int x : {414, 455, 471, 546})
        EXPECT_NE(logic.pixelColor(x, 130), QColor(Qt::black)) << x;

    // Looks 7 px right of the group box, 10 px below the box's top, where the picture is black
    // when that gate input is on.
    const auto input = [&page](QGroupBox* group, const TZEB_CfgBit* box) {
        return page.ControlImage->Picture().pixelColor(group->x() + group->width() + 7, group->y() + box->y() + 10) ==
               QColor(Qt::black);
    };
    // Modes 2 and 4 tick the laser input of both the activation and the deactivation gate and draw
    // its line. Modes 1 and 0 clear both.
    for (const auto& [mode, on] :
         std::initializer_list<std::pair<const char*, bool>>{{"1", false}, {"2", true}, {"4", true}, {"0", false}}) {
        SetAndRefresh("laser.mode", mode);
        EXPECT_EQ(page.ControlActivationAutoreflact->CmpValueActual(), on) << mode;
        EXPECT_EQ(page.ControlDeactivationAutoreflact->CmpValueActual(), on) << mode;
        EXPECT_EQ(input(page.ControlActivationGroupBox, page.ControlActivationAutoreflact), on) << mode;
        EXPECT_EQ(input(page.ControlDeactivationGroupBox, page.ControlDeactivationAutoreflact), on) << mode;
    }
    EXPECT_TRUE(main.TakeChanges().empty());
}

TEST_F(Dxr64Sample, ThePresetsWriteTheirSixValuesTheLastOneRefreshing)
{
    TDXR5xReferenceCodePage& page = *Pages().referenceCode;
    const auto choose = [&page](int item) {
        page.ReferenceCode1Compare->setCurrentIndex(item);
        // setCurrentIndex alone does not emit activated, which Qt fires only on a user's choice,
        // so the test emits it itself to run the preset.
        emit page.ReferenceCode1Compare->activated(item);
    };
    const std::string group = "REFERENCE_CODE.PRORORTIES.REFCODE1.LINK_MODE.";
    // Builds the six expected writes in member order, with only the sixth flagged true; the test's
    // name says that last write refreshes.
    const auto writes = [&group](std::array<const char*, 6> values) {
        const char* members[] = {"COMPARE_TYPE", "TYPE_MODE",    "COMPARE_LENGTH",
                                 "LENGTH_MODE",  "COMPARE_INFO", "INFO_MODE"};
        std::vector<Change> changes;
        for (std::size_t i = 0; i < values.size(); ++i)
            changes.push_back({group + members[i], values[i], i == 5});
        return changes;
    };
    choose(2);
    EXPECT_EQ(main.TakeChanges(), writes({"1", "0", "1", "0", "1", "1"}));
    EXPECT_EQ(page.ReferenceCode1Compare->currentIndex(), 2);
    EXPECT_TRUE(page.ReferenceCode1Compare->isEnabled());
    choose(0);
    EXPECT_EQ(main.TakeChanges(), writes({"0", "2", "0", "8", "0", "2"}));
    EXPECT_EQ(page.ReferenceCode1Compare->currentIndex(), 0);
}

TEST_F(Dxr64Sample, TheSensorBoxesOfTheControlPageReadTheSensorAndItsFunction)
{
    // The caption is the sensor's text and its function's text, joined by a space.
    const QString expected =
        LangText("CONFIGURATION", "sensor.sensor0") + " " + LangText("CONFIGURATION", "sensor.sensor0.function");
    EXPECT_EQ(Pages().control->ControlActivationSensor1->CmpLabelCaption(), expected);
    EXPECT_EQ(Pages().control->ControlDeactivationSensor1->CmpLabelCaption(), expected);
    EXPECT_EQ(expected, QStringLiteral("Sensor 1 Function"));
}
