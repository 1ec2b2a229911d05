// The Sensor page of the positioning forms: the shared page configured for one positioning input,
// its block picture and its timing diagram with the four draggable arrows.
#include "dragarrow.h"
#include "kmvfixture.h"
#include "kmvsharedpages.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "tdxr5xsensorpage.h"
#include "timagetoolbutton.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace {

using Change = testsupport::FakeMainWindow::Change;
// The colour that greyed parts of both pictures must match exactly when sensor 0's mode is 0; the
// pixel checks compare against it with no tolerance.
const QColor Grey(160, 160, 164); // the fake host's disable colour

// Opens the form for a type code (0x471 unless a subclass passes another) and keeps its sensor
// page, so each test drives one page of a fully opened form.
class KmvSensorPage : public KmvFixture {
protected:
    explicit KmvSensorPage(std::uint16_t typeCode = 0x471) : KmvFixture(typeCode) {}
    void SetUp() override
    {
        KmvFixture::SetUp();
        form = Open();
        page = form->Pages().sensor;
        // Changes recorded while opening are dropped, so every later TakeChanges comparison sees
        // only the writes the test itself causes.
        main.changes.clear();
    }
    // Reads a pixel of the widget's current picture in picture coordinates, so checks follow what
    // was last drawn rather than what is on screen.
    QColor At(plat::PictureWidget* picture, int x, int y) const { return picture->Picture().pixelColor(x, y); }
    // An arrow's left edge in its timing picture.
    int ArrowLeft(TSensorTime time) const { return page->Sensors[0].Arrow[time]->x() - page->Sensor1TimeImage->x(); }

    TGraphicConfigKMVForm* form = nullptr;
    TDXR5xSensorPage* page = nullptr;
};

} // namespace

// The block edges come from the page model alone: 0x471 and 0x1201 share one set and 0x441 and
// 0x1202 the other, while x1, y, top and bottom are the same for all four codes.
TEST(KmvSensorLogic, TheBlocksStandWhereEachModelPutsThem)
{
    struct Case {
        std::uint16_t code;
        std::array<int, 8> edges;
    };
    for (const Case& c :
         {Case{0x471, {38, 83, 108, 177, 202, 427, 452, 521}}, Case{0x441, {36, 81, 104, 177, 200, 425, 448, 521}},
          Case{0x1201, {38, 83, 108, 177, 202, 427, 452, 521}}, Case{0x1202, {36, 81, 104, 177, 200, 425, 448, 521}}}) {
        // Only the enabled image's position, taken as a 16x16 rectangle, and the model's logic
        // feed the block layout.
        const TSensorPageModel model = KMVSensorPageModel(*KMVFormModel(c.code));
        const TSensorLogicBlocks b =
            TSensorLogicBlocks::Of(QRect(model.layout.enabledImage, QSize(16, 16)), model.logic);
        std::array<int, 8> edges{};
        // Interleaving puts block i's edges at 2i and 2i+1, so for 0x471 block 1 spans 108..177
        // and block 3 spans 452..521.
        for (int i = 0; i < 4; ++i) {
            edges[std::size_t(2 * i)] = b.left[std::size_t(i)];
            edges[std::size_t(2 * i + 1)] = b.right[std::size_t(i)];
        }
        // Streaming the code names the failing model, since all four cases share one loop.
        EXPECT_EQ(edges, c.edges) << c.code;
        EXPECT_EQ(b.x1, 18);
        EXPECT_EQ(b.y, 118);
        EXPECT_EQ(b.top, 43);
        EXPECT_EQ(b.bottom, 193);
    }
}

TEST_F(KmvSensorPage, ModeZeroDisablesTheTimesArrowsAndFunctionAndGreysAfterTheModeBox)
{
    for (const char* mode : {"0", "1"}) {
        SCOPED_TRACE(mode);
        // Only modes 0 and 1 are tried here; used is true for "1", and every enabled state and
        // colour below is expected to follow it.
        const bool used = mode[0] == '1';
        Set("sensor.sensor0.mode", mode);
        page->DisplayPageSensorExecute();
        const TSensorInput& input = page->Sensors[0];
        for (int t = 0; t < SensorTimeCount; ++t)
            for (QWidget* w :
                 std::initializer_list<QWidget*>{input.Time[t], input.TimeLabel[t], input.TimeUnit[t], input.Arrow[t]})
                EXPECT_EQ(w->isEnabled(), used) << w->objectName().toStdString();
        EXPECT_EQ(page->Sensor1Function->isEnabled(), used);
        EXPECT_EQ(page->Sensor1FunctionLabel->isEnabled(), used);
        EXPECT_TRUE(page->Sensor1Mode->isEnabled());
        EXPECT_TRUE(page->Sensor1Inversion->isEnabled());
        // Box 2's top stays black; box 3's and the wire after box 2 turn grey.
        EXPECT_EQ(At(page->SensorImage, 140, 43), QColor(Qt::black));
        // x 300 on the top edge (43) lies inside block 3, which spans 202..427 for 0x471, so it
        // greys with mode 0; x 140 lies in block 2 and stays black.
        EXPECT_EQ(At(page->SensorImage, 300, 43), used ? QColor(Qt::black) : Grey);
        // Row 118 is the blocks' line (b.y), and x 190 falls between block 2's right edge 177 and
        // block 3's left 202, so this pixel is the wire.
        EXPECT_EQ(At(page->SensorImage, 190, 118), used ? QColor(Qt::black) : Grey);
        // The timing picture greys together with the block picture.
        EXPECT_EQ(At(page->Sensor1TimeImage, 5, 30), used ? QColor(Qt::black) : Grey);
    }
}

TEST_F(KmvSensorPage, InversionDrawsTheCircleAndNamesTheOutput)
{
    // Both renderings are kept so the two inversion states can be compared pixel by pixel
    // afterwards.
    QImage plain, inverted;
    for (const char* inversion : {"0", "1"}) {
        Set("sensor.sensor0.inversion", inversion);
        page->DisplayPageSensorExecute();
        (inversion[0] == '1' ? inverted : plain) = page->SensorImage->Picture();
    }
    // The circle at the inversion block's right edge (83) on the line (118).
    EXPECT_EQ(inverted.pixelColor(86, 115), QColor(Qt::black));
    // (86,115) lies 3 right of block 1's edge at 83 and 3 above the line, so only the circle's ink
    // can make it black.
    EXPECT_NE(plain.pixelColor(86, 115), QColor(Qt::black));
    // "Q" or "/Q" beside the line in the block: the slash makes the inverted one start earlier.
    const auto firstInk = [](const QImage& image) {
        // Scans columns 60..81 from the left over rows 110..116 and returns the first column
        // holding black, or -1 when the area is empty.
        for (int x = 60; x < 82; ++x)
            for (int y = 110; y < 117; ++y)
                if (image.pixelColor(x, y) == QColor(Qt::black))
                    return x;
        return -1;
    };
    // Requires the plain label to be drawn at all; otherwise the next comparison could not tell a
    // slash from missing text.
    EXPECT_GT(firstInk(plain), 0);
    EXPECT_LT(firstInk(inverted), firstInk(plain));
    // The "1" at the block's top.
    bool one = false;
    // Any black pixel in the square 55..69 by 53..67 counts as the drawn "1".
    for (int x = 55; x < 70; ++x)
        for (int y = 53; y < 68; ++y)
            one = one || plain.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_TRUE(one);
}

TEST_F(KmvSensorPage, ModesTwoToFiveShowTheirPicturesAndMarkNoEntry)
{
    for (int mode = 2; mode <= 5; ++mode) {
        Set("sensor.sensor0.mode", std::to_string(mode));
        page->DisplayPageSensorExecute();
        // Each mode from 2 to 5 uses the picture with its own number, while no entry of the mode
        // menu is checked.
        EXPECT_EQ(page->Sensor1Mode->ImageIndex(), mode);
        for (QAction* item : page->Sensor1ModePopupMenu->actions())
            EXPECT_FALSE(item->isChecked()) << mode;
        EXPECT_TRUE(page->Sensor1DebounceTime->isEnabled()) << mode;
    }
}

TEST_F(KmvSensorPage, FunctionEntriesWriteAndMarkTheirValues)
{
    const QList<QAction*> items = page->Sensor1FunctionPopupMenu->actions();
    // Entry places and written codes differ, so the loop pairs entries 5, 1 and 0 with the codes
    // 10, 4 and 0.
    ASSERT_EQ(items.size(), 7);
    // The menu's entries write the function codes, not their places: the sixth writes 10.
    for (const auto& [entry, value] : std::vector<std::pair<int, const char*>>{{5, "10"}, {1, "4"}, {0, "0"}}) {
        items[entry]->trigger();
        // One trigger gives exactly one write, to the upper-case path with refresh set.
        EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SENSOR.SENSOR0.FUNCTION", value, true}})) << entry;
        // The refresh shows it.
        EXPECT_TRUE(items[entry]->isChecked());
        // After the refresh the button's picture index equals the entry's place and its hint
        // equals the entry's text.
        EXPECT_EQ(page->Sensor1Function->ImageIndex(), entry);
        EXPECT_EQ(page->Sensor1Function->toolTip(), items[entry]->text());
    }
    // Code 11 belongs to the seventh entry; its hint is kept as the reference for the unknown
    // codes below.
    Set("sensor.sensor0.function", "11");
    page->DisplayPageSensorExecute();
    EXPECT_TRUE(items[6]->isChecked());
    const QString hint = page->Sensor1Function->toolTip();
    // A value no entry has marks nothing and keeps the picture and the hint.
    for (const char* value : {"8", "1", "3", "12"}) {
        Set("sensor.sensor0.function", value);
        page->DisplayPageSensorExecute();
        for (QAction* item : items)
            EXPECT_FALSE(item->isChecked()) << value;
        // The picture stays at index 6, the one left by code 11.
        EXPECT_EQ(page->Sensor1Function->ImageIndex(), 6) << value;
        EXPECT_EQ(page->Sensor1Function->toolTip(), hint);
    }
    // Choosing the mode that is set writes it again.
    Set("sensor.sensor0.mode", "1");
    page->DisplayPageSensorExecute();
    // Drops anything left from the earlier steps, so the comparison below sees only the trigger's
    // write.
    main.changes.clear();
    // Entry 1 of the mode menu writes mode 1, the value already set.
    page->Sensor1ModePopupMenu->actions()[1]->trigger();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SENSOR.SENSOR0.MODE", "1", true}}));
}

TEST(KmvSensorPageLayout, TheFunctionMarkerStaysRedWithoutItsParameter)
{
    std::string text = ShippedLayoutText("kmv47/kmv47v0102.cfg");
    // The FUNCTION line is the anchor for all the edits that follow.
    const std::size_t at = text.find("\"FUNCTION\" \"BYTE_SELECTION\" 81");
    ASSERT_NE(at, std::string::npos);
    text.replace(text.find("7 {", at - 20), 0, "");
    // Without the function the sensor has six members.
    text.replace(text.find("\"SENSOR0\" \"STRUCTURE\" 7"), 23, "\"SENSOR0\" \"STRUCTURE\" 6");
    const std::size_t line = text.rfind('\n', at);
    // Erases from the newline before the FUNCTION line up to the newline after it, so the line
    // goes and the text around it joins up.
    text.erase(line, text.find('\n', at) - line);
    FakeSource source(text);
    source.Fill();
    testsupport::FakeMainWindow main;
    TGraphicConfigKMVForm form(nullptr, *KMVFormModel(0x471));
    form.InitExecute(nullptr);
    const TStateMarker& marker = form.Pages().sensor->Sensors[0].FunctionErrorPanel;
    EXPECT_EQ(PanelColour(marker.panel), QColor(Qt::red));
    EXPECT_FALSE(marker.image->isHidden());
    // The mode marker, whose parameter remains, shows the group box's background rather than red.
    EXPECT_EQ(PanelColour(form.Pages().sensor->Sensors[0].ModeErrorPanel.panel),
              form.Pages().sensor->SensorGroupBox->palette().color(QPalette::Window));
}

TEST_F(KmvSensorPage, ADebounceTimeOfZeroStartsNearTheAxisAndADragToTheStartWritesIt)
{
    Set("sensor.sensor0.mode", "1");
    Set("sensor.sensor0.debounce_time", "0");
    page->DisplayPageSensorExecute();
    // With debounce 0 the range starts at 2 and spans 45, and the arrow's left edge sits at that
    // start.
    EXPECT_EQ(page->Geometry.SensorDebounceStart, 2);
    EXPECT_EQ(page->Geometry.SensorDebounceWidth, 45);
    EXPECT_EQ(ArrowLeft(stDebounce), 2);

    Set("sensor.sensor0.debounce_time", "250");
    page->DisplayPageSensorExecute();
    // At 250 the range start moves to 15, and the arrow stands 16 to its right, at 31.
    EXPECT_EQ(page->Geometry.SensorDebounceStart, 15);
    EXPECT_EQ(ArrowLeft(stDebounce), 15 + 16);
    TDragArrow& drag = *page->Sensors[0].Drag[stDebounce];
    // The move of 15 - 31 = -16 brings the arrow to the range start, which shows 0 in the field.
    ASSERT_TRUE(drag.MoveBy(Qt::LeftButton, 15 - ArrowLeft(stDebounce)));
    EXPECT_EQ(page->Sensor1DebounceTime->CmpValueActual(), 0);
    // Dragging only changes the shown value; the write waits for the release.
    EXPECT_TRUE(main.changes.empty());
    ASSERT_TRUE(drag.Release());
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SENSOR.SENSOR0.DEBOUNCE_TIME", "0", true}}));
    // The refresh moved the range to the axis and the arrow with it.
    EXPECT_EQ(ArrowLeft(stDebounce), 2);
    // The width comes back to 45 once the value is 0 again.
    EXPECT_EQ(page->Geometry.SensorDebounceWidth, 45);
}

TEST_F(KmvSensorPage, AnActivationTimeOfZeroStandsAtItsRangesEndWithABreak)
{
    Set("sensor.sensor0.mode", "1");
    Set("sensor.sensor0.activation_time", "0");
    page->DisplayPageSensorExecute();
    const TSensorTimeRange range = SensorTimeRange(page->Geometry, stActive);
    // A value of 0 puts the arrow at start + width, the range's end, not at its start.
    EXPECT_EQ(ArrowLeft(stActive), range.start + range.width);
    // The output line at the upper level has its gap before the arrow.
    const int c = ArrowLeft(stActive) + 4;
    // Counts red pixels on row 25 over [from, to), the output line's upper level.
    const auto lit = [&](int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x)
            n += At(page->Sensor1TimeImage, x, 25) == QColor(Qt::red);
        return n;
    };
    // Fewer than 4 red pixels in c - 31 .. c - 24 is the gap; more than 15 in the 20 pixels just
    // before c is the line drawn again.
    EXPECT_LT(lit(c - 31, c - 23), 4);
    EXPECT_GT(lit(c - 20, c), 15);

    Set("sensor.sensor0.activation_time", "30000");
    page->DisplayPageSensorExecute();
    // A nonzero value is again placed by scale from the range start: 30000 gives start + 23.
    EXPECT_EQ(ArrowLeft(stActive), range.start + 23);
}

TEST_F(KmvSensorPage, AMaximumStandsAtTheRangesEndADragClampsThereAndLaterArrowsFollow)
{
    Set("sensor.sensor0.mode", "1");
    Set("sensor.sensor0.debounce_time", "500");
    Set("sensor.sensor0.delay_on_time", "30000");
    Set("sensor.sensor0.activation_time", "30000");
    Set("sensor.sensor0.delay_off", "30000");
    page->DisplayPageSensorExecute();
    // The debounce range always ends at 47.
    EXPECT_EQ(ArrowLeft(stDebounce), 47);
    const int start = page->Geometry.SensorDelayOnStart;
    // The drag below reaches start + 47 for 60000, so 30000 is half of 47 pixels, 23.5, rounded
    // down to 23.
    EXPECT_EQ(ArrowLeft(stDelayOn), start + 23);
    const int active = ArrowLeft(stActive), off = ArrowLeft(stDelayOff);

    TDragArrow& drag = *page->Sensors[0].Drag[stDelayOn];
    // A move of 500 overshoots; the arrow clamps at start + 47 and the field shows the maximum,
    // 60000.
    ASSERT_TRUE(drag.MoveBy(Qt::LeftButton, 500));
    EXPECT_EQ(ArrowLeft(stDelayOn), start + 47);
    EXPECT_EQ(page->Sensor1DelayOnTime->CmpValueActual(), 60000);
    // Later arrows moved with it; their values did not.
    EXPECT_EQ(ArrowLeft(stActive), active + 24);
    // Both later arrows shift by the same 24 pixels the delay-on arrow moved (from 23 to 47).
    EXPECT_EQ(ArrowLeft(stDelayOff), off + 24);
    EXPECT_EQ(page->Sensor1ActiveTime->CmpValueActual(), 30000);
    EXPECT_EQ(page->Sensor1DelayOffTime->CmpValueActual(), 30000);
    // Shown, not written, until the release, which writes once.
    EXPECT_TRUE(main.changes.empty());
    // The source still holds the old value while the drag is under way.
    EXPECT_EQ(source.actual.at("SENSOR.SENSOR0.DELAY_ON_TIME"), "30000");
    ASSERT_TRUE(drag.Release());
    // The release writes the dragged value once, with refresh set.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SENSOR.SENSOR0.DELAY_ON_TIME", "60000", true}}));
    // A release without a drag, or a drag back to the stored value, writes nothing.
    EXPECT_FALSE(drag.Release());
    // One pixel further right clamps back to the end, so the value stays the stored 60000 and the
    // release writes nothing.
    ASSERT_TRUE(drag.MoveBy(Qt::LeftButton, 1));
    ASSERT_TRUE(drag.Release());
    EXPECT_TRUE(main.changes.empty());
    // No button held: no drag.
    EXPECT_FALSE(drag.MoveBy(Qt::NoButton, -10));
}

TEST(KmvSensorPageLayout, AMaximumOfNoneNeverDividesAndALargeOneNeverOverflows)
{
    std::string text = ShippedLayoutText("kmv47/kmv47v0102.cfg");
    // Replaces the text from the last '<' before the name up to the name with the given limits,
    // then turns the WORD type found from 20 characters before the name into DWORD.
    const auto limit = [&text](const char* name, const char* limits) {
        const std::size_t at = text.find(std::string("\"") + name + "\" \"WORD\"");
        ASSERT_NE(at, std::string::npos) << name;
        const std::size_t begin = text.rfind('<', at);
        text.replace(begin, at - begin, limits);
        text.replace(text.find("\"WORD\"", at - 20), 6, "\"DWORD\"");
    };
    // A maximum of 0 leaves the delay-on range nothing to scale against.
    limit("DELAY_ON_TIME", "<0 >0 ");
    // 2FAF080 hexadecimal is 50,000,000, which the drag below reaches.
    limit("DELAY_OFF", "<0 >2FAF080 ");
    FakeSource source(text);
    source.Fill();
    testsupport::FakeMainWindow main;
    TGraphicConfigKMVForm form(nullptr, *KMVFormModel(0x471));
    source.Values("SENSOR.SENSOR0.MODE", "1", "1");
    source.Values("SENSOR.SENSOR0.DELAY_ON_TIME", "500", "0");
    form.InitExecute(nullptr);
    TDXR5xSensorPage& page = *form.Pages().sensor;
    const int start = page.Geometry.SensorDelayOnStart;
    // With maximum 0 the arrow stands at the range start although the value is 500.
    EXPECT_EQ(page.Sensor1DelayOnArrow->x() - page.Sensor1TimeImage->x(), start);
    // The drag is refused, and the value stays 500.
    EXPECT_FALSE(page.Sensors[0].Drag[stDelayOn]->MoveBy(Qt::LeftButton, 20));
    EXPECT_EQ(page.Sensor1DelayOnTime->CmpValueActual(), 500);
    // 47 pixels of 50,000,000 ms: the product leaves 32 bits.
    TDragArrow& off = *page.Sensors[0].Drag[stDelayOff];
    ASSERT_TRUE(off.MoveBy(Qt::LeftButton, 1000));
    // The clamped drag shows the full maximum, with no wrapped or truncated result.
    EXPECT_EQ(page.Sensor1DelayOffTime->CmpValueActual(), 50'000'000);
    ASSERT_TRUE(off.Release());
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<testsupport::FakeMainWindow::Change>{{"SENSOR.SENSOR0.DELAY_OFF", "50000000", true}}));
}
