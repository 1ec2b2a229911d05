// The laser monitor's scale and the Laser page, on the sample readers of the DXR 61 and DXR 62 and on
// a layout of its own where a maximum is missing.
#include "dragarrow.h"
#include "dxr61models.h"
#include "dxr62models.h"
#include "laserscale.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "support/layouttext.h"
#include "support/qt/fakesource.h"
#include "tdxr5xlasermonitor.h"
#include "tdxr5xlaserpage.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QToolButton>

#include <cstdint>

namespace {

using Change = testsupport::FakeMainWindow::Change;

const TLaserScale Scale;

} // namespace

TEST(LaserScale, ValuesStandOnAReversedScaleAndAMissingMaximumNeverDivides)
{
    struct Left {
        TLaserArrow arrow;
        std::int32_t value, maximum;
        int left;
    };
    // On the reversed scale the on arrow stands at 460 for 0 and at 60 for the maximum, 4 px per
    // unit for a maximum of 100, so 50 stands at 260. The reflector arrow stands 2 px further
    // left. A value of 1 of 3 gives 460 - 133.3, cut to 326. Values past either end are held at 60
    // or 460, and a maximum of 0 or below puts the arrow at its place for 0.
    for (const Left& c : std::initializer_list<Left>{{TLaserArrow::On, 0, 100, 460},
                                                     {TLaserArrow::On, 50, 100, 260},
                                                     {TLaserArrow::Off, 100, 100, 60},
                                                     {TLaserArrow::Reflector, 0, 100, 458},
                                                     {TLaserArrow::Reflector, 50, 100, 258},
                                                     {TLaserArrow::Reflector, 100, 100, 58},
                                                     {TLaserArrow::On, 1, 3, 326},
                                                     {TLaserArrow::On, 200, 100, 60},
                                                     {TLaserArrow::On, -5, 100, 460},
                                                     {TLaserArrow::On, 5, 0, 460},
                                                     {TLaserArrow::Reflector, 5, -1, 458}})
        EXPECT_EQ(LaserArrowLeft(Scale, c.arrow, c.value, c.maximum), c.left) << c.value << "/" << c.maximum;
    struct Value {
        int left;
        std::int32_t maximum, value;
    };
    // The reverse reading: a left of 163 with maximum 100 gives (460 - 163) / 4 = 74.25, cut to
    // 74. Any left at or beyond 60 reads the maximum, and a maximum of 0 reads 0.
    for (const Value& c : std::initializer_list<Value>{{163, 100, 74},
                                                       {300, 100, 40},
                                                       {259, 255, 128},
                                                       {459, 100, 0},
                                                       {60, 100, 100},
                                                       {20, 100, 100},
                                                       {163, 0, 0}})
        EXPECT_EQ(LaserArrowValue(Scale, c.left, c.maximum), c.value) << c.left << "/" << c.maximum;

    // The beam starts 4 px inside the off arrow at 100 and spans the 320 px up to the on arrow at
    // 420.
    const TLaserBeamSpan beam = LaserBeamSpan(100, 420);
    EXPECT_EQ(beam.left, 104);
    EXPECT_EQ(beam.width, 320);
}

TEST(LaserScale, TheGapKeepsOnRightOfOffButNeverTakesAnArrowOffTheScale)
{
    struct Bounds {
        TLaserArrow arrow;
        int other, lowest, highest;
    };
    // The on arrow must stand at least 20 px right of the off arrow and the off arrow 20 px left
    // of the on arrow, both within 60 to 460. Where the gap would leave the scale, both bounds
    // meet at its end: 444 gives 460 to 460 and 70 gives 60 to 60. The reflector has no gap.
    for (const Bounds& c : std::initializer_list<Bounds>{{TLaserArrow::On, 100, 120, 460},
                                                         {TLaserArrow::On, 444, 460, 460},
                                                         {TLaserArrow::Off, 420, 60, 400},
                                                         {TLaserArrow::Off, 70, 60, 60},
                                                         {TLaserArrow::Reflector, 200, 60, 460}}) {
        const TLaserArrowBounds bounds = LaserArrowBounds(Scale, c.arrow, c.other);
        EXPECT_EQ(bounds.lowest, c.lowest) << c.other;
        EXPECT_EQ(bounds.highest, c.highest) << c.other;
    }
    // A left of 30 with off at 100 is held to the lowest bound, 120.
    EXPECT_EQ(LaserHeldLeft(Scale, TLaserArrow::On, 30, 100), 120);

    struct Held {
        std::int32_t value, other, minimum, maximum, held;
    };
    // The on position 4 below off, the off position 4 above on, within the limits.
    for (const Held& c : std::initializer_list<Held>{
             {80, 82, 0, 100, 78}, {50, 52, 0, 100, 48}, {40, 82, 0, 100, 40}, {3, 2, 0, 100, 0}, {-9, 2, 0, 100, -9}})
        EXPECT_EQ(LaserOnPositionHeld(c.value, c.other, c.minimum, c.maximum), c.held) << c.value << " " << c.other;
    // Off rises to on plus 4, so 30 beside 28 gives 32, and 98 beside 97 is held to 100. Both 90
    // and 150 are far enough above 10 to stay as typed.
    for (const Held& c : std::initializer_list<Held>{
             {30, 28, 0, 100, 32}, {98, 97, 0, 100, 100}, {90, 10, 0, 100, 90}, {150, 10, 0, 100, 150}})
        EXPECT_EQ(LaserOffPositionHeld(c.value, c.other, c.minimum, c.maximum), c.held) << c.value << " " << c.other;

    // Expected polling speeds for modes 0 to 6; Neither marks a mode that sets no speed.
    const TLaserPolling polling[] = {TLaserPolling::Neither, TLaserPolling::Neither, TLaserPolling::Slow,
                                     TLaserPolling::Fast,    TLaserPolling::Fast,    TLaserPolling::Slow,
                                     TLaserPolling::Neither};
    for (std::int32_t mode = 0; mode < 7; ++mode)
        EXPECT_EQ(LaserPollingOfMode(mode), polling[mode]) << mode;
}

// Each test runs on the sample reader given by the suite's parameter and reaches the laser page
// through Page().
class LaserPage : public Dxr5xModelTest {
protected:
    TDXR5xLaserPage& Page() { return *Pages().laser; }
    // A drag of the arrow to left, then its release.
    void Drop(plat::PictureWidget* arrow, int left)
    {
        // Picks the drag handle by comparing against the monitor's arrows; any other arrow falls
        // to the off handle, 2.
        const std::size_t i = arrow == Page().Monitor->LaserReflectorPositionArrow ? 0
                              : arrow == Page().Monitor->LaserOnPositionArrow      ? 1
                                                                                   : 2;
        Page().Drag[i]->MoveBy(Qt::LeftButton, left - arrow->x());
        Page().Drag[i]->Release();
    }
};

TEST_P(LaserPage, ArrowsStandAtTheirValuesAndTheReflectorPictureFollows)
{
    TDXR5xLaserPage& page = Page();
    for (const auto& [value, left] :
         std::initializer_list<std::pair<const char*, int>>{{"0", 460}, {"50", 260}, {"100", 60}}) {
        // Off goes to 100 without a refresh of its own. The on arrow is still drawn at its value
        // where that breaks the gap, as 100 beside off at 100 shows.
        Set("laser.normal.off_position", "100");
        SetAndRefresh("laser.normal.on_position", value);
        SetAndRefresh("laser.reflector.on_position", value);
        EXPECT_EQ(page.Monitor->LaserOnPositionArrow->x(), left) << value;
        // The reflector arrow stands 2 px left of an on arrow of the same value, and its picture 2
        // px right.
        EXPECT_EQ(page.Monitor->LaserReflectorPositionArrow->x(), left - 2) << value;
        EXPECT_EQ(page.Monitor->LaserReflector->x(), left + 2) << value;
    }
    // The beam from the middle of the off arrow to the middle of the on arrow.
    SetAndRefresh("laser.normal.off_position", "90");
    SetAndRefresh("laser.normal.on_position", "10");
    EXPECT_EQ(page.Monitor->LaserBeam->x(), 104);
    EXPECT_EQ(page.Monitor->LaserBeam->width(), 320);
    EXPECT_TRUE(main.TakeChanges().empty());
}

TEST_P(LaserPage, DraggingCommitsOnReleaseAndKeepsTheGap)
{
    TDXR5xLaserPage& page = Page();
    // A left of 163 reads 74, as in the table above, and the reflector arrow is redrawn at 458 -
    // 74 · 4 = 162.
    Drop(page.Monitor->LaserReflectorPositionArrow, 163);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"LASER.REFLECTOR.ON_POSITION", "74", true}}));
    EXPECT_EQ(page.Monitor->LaserReflectorPositionArrow->x(), 162);

    // Off at 90 stands at 100: the on arrow stops 20 further right.
    ASSERT_EQ(page.Monitor->LaserOffPositionArrow->x(), 100);
    // A long drag to the left is held at the gap bound, off's 100 plus 20. The field follows the
    // drag with (460 - 120) / 4 = 85, yet nothing is written until the release.
    page.Drag[1]->MoveBy(Qt::LeftButton, -1000);
    EXPECT_EQ(page.Monitor->LaserOnPositionArrow->x(), 120);
    EXPECT_EQ(page.Monitor->LaserOnPosition->CmpValueActual(), 85);
    EXPECT_TRUE(main.changes.empty());
    page.Drag[1]->Release();
    // The gap of 4 units held: 85 is above 90 - 4.
    EXPECT_EQ(Actual("laser.normal.on_position"), "85");
    EXPECT_EQ(main.TakeChanges().back(), (Change{"LASER.NORMAL.ON_POSITION", "85", true}));

    // Off at 4 stands at 444: the gap would take the on arrow beyond the scale, so it stops at 0.
    SetAndRefresh("laser.normal.off_position", "4");
    page.Drag[1]->MoveBy(Qt::LeftButton, -100);
    EXPECT_EQ(page.Monitor->LaserOnPositionArrow->x(), 460);
    page.Drag[1]->Release();
    EXPECT_EQ(Actual("laser.normal.on_position"), "0");

    // A press and release without a move writes nothing.
    main.TakeChanges();
    page.Drag[2]->Release();
    EXPECT_TRUE(main.changes.empty());
}

TEST_P(LaserPage, TypedPositionsKeepFourUnitsWithinTheLimits)
{
    TDXR5xLaserPage& page = Page();
    SetAndRefresh("laser.normal.off_position", "82");
    // Typing 80 with off at 82 breaks the 4-unit gap, so 78 is written instead.
    page.Monitor->LaserOnPosition->SetCmpValueActual(80);
    EXPECT_EQ(Actual("laser.normal.on_position"), "78");
    EXPECT_EQ(main.TakeChanges().back(), (Change{"LASER.NORMAL.ON_POSITION", "78", true}));

    SetAndRefresh("laser.normal.on_position", "28");
    // With on at 28, a typed off position of 30 is raised to 32.
    page.Monitor->LaserOffPosition->SetCmpValueActual(30);
    EXPECT_EQ(Actual("laser.normal.off_position"), "32");

    // Off at 2 would put on below 0: it stops at the minimum.
    SetAndRefresh("laser.normal.off_position", "2");
    page.Monitor->LaserOnPosition->SetCmpValueActual(3);
    EXPECT_EQ(Actual("laser.normal.on_position"), "0");
    // A typed value beyond the limits that the rule leaves alone is only marked.
    SetAndRefresh("laser.normal.on_position", "10");
    // 150 is well above on's 10, so the gap rule keeps it even though it lies beyond the limits,
    // and the tab's image index stays 0.
    page.Monitor->LaserOffPosition->SetCmpValueActual(150);
    EXPECT_EQ(Actual("laser.normal.off_position"), "150");
    EXPECT_EQ(TabImageIndex(page.Sheet()), 0);
}

TEST_P(LaserPage, TheModeHidesTheReflectorAndShowsThePollingSpeed)
{
    TDXR5xLaserPage& page = Page();
    // Mode 1 hides the reflector's polling group, field, arrow and picture, and the polling speed
    // group too.
    SetAndRefresh("laser.mode", "1");
    for (QWidget* part :
         std::initializer_list<QWidget*>{page.LaserPeflectorPollingGroupBox, page.Monitor->LaserReflectorPosition,
                                         page.Monitor->LaserReflectorPositionArrow, page.Monitor->LaserReflector,
                                         page.LaserAutoreflactPollingModeGroupBox})
        EXPECT_TRUE(part->isHidden()) << part->objectName().toStdString();
    // The reflector's leader is not drawn; the on and off arrows and the beam still are.
    EXPECT_NE(page.Monitor->LaserImage->Picture().pixelColor(257, 27), QColor(Qt::black));
    EXPECT_FALSE(page.Monitor->LaserBeam->isHidden());

    struct Case {
        const char* mode;
        bool slow, fast;
    };
    // Each mode is set after the one before it, and modes 0 and 1 set no speed, so each keeps the
    // fast set by the 3 or the 4 before it.
    for (const Case& c : {Case{"2", true, false}, Case{"3", false, true}, Case{"0", false, true},
                          Case{"5", true, false}, Case{"4", false, true}, Case{"1", false, true}}) {
        SetAndRefresh("laser.mode", c.mode);
        EXPECT_EQ(page.LaserAutoreflactPollingModeSlow->isChecked(), c.slow) << c.mode;
        EXPECT_EQ(page.LaserAutoreflactPollingModeFast->isChecked(), c.fast) << c.mode;
    }

    main.TakeChanges();
    // Clicking the slow button and then the fast button writes modes 2 and 4, each as a change of
    // its own.
    page.LaserAutoreflactPollingModeSlow->click();
    page.LaserAutoreflactPollingModeFast->click();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"LASER.MODE", "2", true}, {"LASER.MODE", "4", true}}));
}

TEST(LaserPageWithoutMaximum, TheArrowStaysAtZeroAndADragGivesZero)
{
    testsupport::FakeMainWindow main;
    // The reflector and on positions have a maximum of 0, the off position keeps a maximum of its
    // own, and both reflector characters are present.
    FakeSource source(testsupport::LayoutText({{"laser.mode", "BYTE", "<0 >5"},
                                               {"laser.reflector.on_position", "BYTE", "<0 >0"},
                                               {"laser.normal.on_position", "BYTE", "<0 >0"},
                                               {"laser.normal.off_position", "BYTE", "<0 >64"},
                                               {"laser.reflector.debouncing", "BYTE", "<0 >FF"},
                                               {"laser.reflector.character.detect", "CHARACTER", "<0 >7F"},
                                               {"laser.reflector.character.not_detect", "CHARACTER", "<0 >7F"}}));
    source.Fill("5");
    source.Values("LASER.NORMAL.OFF_POSITION", "90", "90");
    // A form made only of the laser page, built on TDXR5xForm with the DXR 61 window name;
    // PagesMade is called once pages_ holds the page.
    struct LaserOnly : TDXR5xForm {
        LaserOnly() : TDXR5xForm(nullptr, "LaserOnly", "gr_cfg_window_dxr_61_name")
        {
            pages_.laser = new TDXR5xLaserPage(*this, pages_);
            PagesMade();
        }
    } form;
    TDXR5xLaserPage& page = *form.Pages().laser;
    page.InitComponent();
    page.DisplayPageLaserExecute();
    // With no maximum, the value 5 is never divided: the on arrow stands at its place for 0, 460,
    // and the reflector at 458, while off at 90 stands at 100.
    EXPECT_EQ(page.Monitor->LaserOnPositionArrow->x(), 460);
    EXPECT_EQ(page.Monitor->LaserReflectorPositionArrow->x(), 458);
    EXPECT_EQ(page.Monitor->LaserOffPositionArrow->x(), 100);

    // Dragged 200 px to the left, the reflector still reads 0, since a maximum of 0 reads 0 for
    // any left, and 0 is what the release writes.
    page.Drag[0]->MoveBy(Qt::LeftButton, -200);
    EXPECT_EQ(page.Monitor->LaserReflectorPositionArrow->x(), 460);
    EXPECT_EQ(page.Monitor->LaserReflectorPosition->CmpValueActual(), 0);
    page.Drag[0]->Release();
    EXPECT_EQ(source.actual.at("LASER.REFLECTOR.ON_POSITION"), "0");
}

// Runs each LaserPage test once on the DXR 61 model and once on the DXR 62 model, with each run
// named by ModelName.
INSTANTIATE_TEST_SUITE_P(Readers, LaserPage, ::testing::Values(&Dxr61Model, &Dxr62Model), ModelName);
