// The Switch1 page of the positioning forms: the shared page configured for the eight conditions of
// the position limits and the measurement errors, its lists, legend and logic picture.
#include "dragarrow.h"
#include "kmvfixture.h"
#include "kmvsharedpages.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "switchlogic.h"
#include "tdxr5xswitchpage.h"
#include "timagetoolbutton.h"
#include "tkmvmonitoringpage.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

namespace {

using Change = testsupport::FakeMainWindow::Change;
// The fill the painter must leave in empty parts; Compact passes it as in.background, and the gap
// and legend checks compare against it exactly.
const QColor Background(240, 240, 240);

// The conditions of the 0x471 model, built once in a function-local static and shared by every
// test and helper.
const TSwitchConditions& Conditions()
{
    static const TSwitchPageModel model = KMVSwitchPageModel(*KMVFormModel(0x471), nullptr);
    return model.conditions;
}

// The picture with both lists at the left, 45 wide, the KMV 47's lists 127 high.
TSwitchLogicInput Compact(unsigned activation, int listHeight = 127)
{
    TSwitchLogicInput in;
    // The activation list starts at y 27 and the deactivation list at 179; with height 127 the
    // first ends at 154, 25 pixels above the second.
    in.activationPanel = QRect(20, 27, 45, listHeight);
    in.deactivationPanel = QRect(20, 179, 45, listHeight);
    in.portImage = QRect(513, 156, 16, 16);
    in.imageLeft = 2;
    in.imageTop = 7;
    in.activation = activation;
    // Maps the conditions to their bits, so the painter can tell which activation bits stand for a
    // condition.
    in.conditionBits = SwitchConditionBits(Conditions());
    in.pulseWidth = 100;
    in.pulseWidthMaximum = 360;
    in.pulseWidthControlWidth = 171;
    in.pulseWidthLabelSize = 90;
    in.pulseWidthComponentSize = 60;
    in.background = Background;
    return in;
}

// Paints the logic once, on construction, into a 528x320 RGB32 image, and keeps the picture, the
// diagram geometry for 270 by 186 and the painter's result for the checks.
struct Drawn {
    QImage picture{528, 320, QImage::Format_RGB32};
    TSwitchDiagramGeometry geometry = TSwitchDiagramGeometry::Of(270, 186);
    TSwitchLogicPicture result;
    explicit Drawn(const TSwitchLogicInput& in)
    {
        plat::Canvas canvas(picture);
        result = PaintSwitchLogic(canvas, nullptr, geometry, in);
    }
    // How many of the gate's four input rows have a line.
    int InputLines() const
    {
        int lines = 0;
        for (int k = 0; k < 4; ++k)
            lines += picture.pixelColor(50, 20 + 15 + k * 31) == QColor(Qt::black);
        return lines;
    }
};

// Opens the form for the type code and keeps its switch page; changes recorded while opening are
// dropped, as on the sensor page.
class KmvSwitchPage : public KmvFixture {
protected:
    explicit KmvSwitchPage(std::uint16_t typeCode = 0x471) : KmvFixture(typeCode) {}
    void SetUp() override
    {
        KmvFixture::SetUp();
        form = Open();
        page = form->Pages().switchPage;
        main.changes.clear();
    }
    static std::string Path(bool activation, const char* name)
    {
        // Builds lower-case paths such as switch.switch0.activation.limit_1_hit.
        return std::string("switch.switch0.") + (activation ? "activation." : "deactivation.") + name;
    }
    void Show() { page->DisplayPageSwitchExecute(page->Sheet()); }
    // The list buttons shown, by number (1 to 8), and their pictures, top down.
    std::vector<std::pair<int, int>> Shown(const std::array<TImageToolButton*, TDXR5xSwitchPage::FunctionCount>& list)
    {
        std::vector<std::pair<int, int>> shown;
        // Walks the rows y 0, 30, ..., 270 top down and collects each button visible within the
        // list's panel at that y, as its number from 1 with its picture index; hidden buttons and
        // buttons off those rows are left out.
        for (int y = 0; y < 10 * 30; y += 30)
            for (int n = 0; n < TDXR5xSwitchPage::FunctionCount; ++n)
                if (list[std::size_t(n)]->isVisibleTo(list[0]->parentWidget()) && list[std::size_t(n)]->y() == y)
                    shown.emplace_back(n + 1, list[std::size_t(n)]->ImageIndex());
        return shown;
    }

    TGraphicConfigKMVForm* form = nullptr;
    TDXR5xSwitchPage* page = nullptr;
};

// The same checks on the 0x441 model, whose lists are higher and differently coloured.
class KmvSwitchPage44 : public KmvSwitchPage {
protected:
    KmvSwitchPage44() : KmvSwitchPage(0x441) {}
};

} // namespace

TEST(KmvSwitchLogic, EachSetConditionDrawsAnInputLineUpToFour)
{
    // With no activation bits, no input line is drawn.
    EXPECT_EQ(Drawn(Compact(0)).InputLines(), 0);
    for (const TSwitchCondition& c : Conditions())
        EXPECT_EQ(Drawn(Compact(c.bit)).InputLines(), 1) << c.name;
    // Six condition bits still give four lines, because the gate has four input rows.
    EXPECT_EQ(Drawn(Compact(4 | 8 | 64 | 128 | 16 | 32)).InputLines(), 4);
    EXPECT_EQ(Drawn(Compact(2048 | 1024)).InputLines(), 2);
    // Bits that stand for no condition draw nothing.
    EXPECT_EQ(Drawn(Compact(1 | 2 | 256 | 512)).InputLines(), 0);
}

TEST(KmvSwitchLogic, ThePulseArrowScalesTheDurationOverItsRange)
{
    struct Case {
        std::int32_t pulse, maximum;
        int left;
    };
    // The pulse axis starts at 275 and is 180 wide: 100 of 360 gives 275 + 50 = 325, 360 of 360
    // gives 455, 0 gives 275, and a maximum of 0 keeps the arrow at 275.
    for (const Case& c : {Case{100, 360, 325}, Case{360, 360, 455}, Case{0, 360, 275}, Case{100, 0, 275}}) {
        TSwitchLogicInput in = Compact(4);
        in.pulseWidth = c.pulse;
        in.pulseWidthMaximum = c.maximum;
        const Drawn d(in);
        EXPECT_EQ(d.geometry.SwitchPulseWidthStart, 275);
        EXPECT_EQ(d.result.pulseWidthArrowLeft, c.left) << c.pulse << " of " << c.maximum;
    }
    // A duration of 0 holds the level, with a break in its middle: the gap at x 355 .. 364.
    TSwitchLogicInput zero = Compact(4);
    zero.pulseWidth = 0;
    // A red signal lets the held level be told from the black outlines.
    zero.signal = Qt::red;
    const Drawn held(zero);
    const int on = 126 + 12;
    EXPECT_EQ(held.picture.pixelColor(300, on), QColor(Qt::red));
    EXPECT_EQ(held.picture.pixelColor(360, on), Background);
    // Red at 300 and 420 with background at 360 shows the line on both sides of the gap.
    EXPECT_EQ(held.picture.pixelColor(420, on), QColor(Qt::red));
}

TEST(KmvSwitchLogic, TheLegendEndsThePictureAndTheFieldbusListsAreHigher)
{
    TSwitchLogicInput legend = Compact(4);
    legend.paletteShown = true;
    const Drawn d(legend);
    // With the legend shown no pulse arrow is placed, and its left is -1.
    EXPECT_EQ(d.result.pulseWidthArrowLeft, -1);
    // The dotted stub behind the flip-flop, nothing after it.
    int dots = 0;
    // Counts black pixels over 20 columns of row 157; more than 3 and fewer than 18 means a dotted
    // stub, neither solid nor absent.
    for (int x = 185; x < 205; ++x)
        dots += d.picture.pixelColor(x, 157) == QColor(Qt::black);
    EXPECT_GT(dots, 3);
    EXPECT_LT(dots, 18);
    EXPECT_EQ(d.picture.pixelColor(300, 157), Background);

    const TSwitchLogicLayout l = LayOutSwitchLogic(Compact(4, 129));
    EXPECT_EQ(l.flipFlop.top, l.yOut - 64);
    // With 129-high lists the flip-flop spans 64 above the output row and 65 below it.
    EXPECT_EQ(l.flipFlop.bottom, l.yOut + 65);
}

TEST_F(KmvSwitchPage, ListsWidenForFiveEntriesAndScrollOverThem)
{
    struct Case {
        std::vector<const char*> set;
        int width, scrollBox, range;
    };
    // Up to four entries keep the list 45 wide with a 40-wide scroll box; the fifth widens both by
    // 16, to 61 and 56, and grows the tool bar's height from 121 to 153.
    for (const Case& c :
         {Case{{}, 45, 40, 1},
          Case{{"limit_1_hit", "limit_2_hit", "meas_area_err_true", "meas_val_err_false"}, 45, 40, 121},
          Case{{"limit_1_hit", "limit_1_not_hit", "limit_2_hit", "meas_area_err_true", "meas_val_err_false"},
               61,
               56,
               153}}) {
        // Every condition is cleared first, so each case starts from none set.
        for (const TSwitchCondition& condition : Conditions())
            Set(Path(true, condition.name), "0");
        for (const char* name : c.set)
            Set(Path(true, name), "1");
        Show();
        EXPECT_EQ(page->Switch1ActivationPanel.panel->width(), c.width) << c.set.size();
        EXPECT_EQ(page->Switch1ActivationScrollBox->width(), c.scrollBox) << c.set.size();
        EXPECT_EQ(page->Switch1ActivationToolBar->height(), c.range) << c.set.size();
        // One button is shown per set condition.
        EXPECT_EQ(int(Shown(page->Switch1ActivationToolButton).size()), int(c.set.size()));
    }
}

TEST_F(KmvSwitchPage44, TheFieldbusListsAreWiderAndPaintedInTheFieldbusColour)
{
    EXPECT_EQ(page->Switch1ActivationPanel.panel->height(), 129);
    for (int count : {0, 4, 5}) {
        int k = 0;
        // Sets the first count conditions in the deactivation list and clears the rest.
        for (const TSwitchCondition& condition : Conditions())
            Set(Path(false, condition.name), k++ < count ? "1" : "0");
        Show();
        // Here four entries give 49 and 44 and five give 65 and 60, again 16 wider.
        EXPECT_EQ(page->Switch1DeactivationPanel.panel->width(), count < 5 ? 49 : 65) << count;
        EXPECT_EQ(page->Switch1DeactivationScrollBox->width(), count < 5 ? 44 : 60) << count;
    }
    // The activation tool bar and the deactivation scroll box share one fieldbus colour.
    EXPECT_EQ(PanelColour(page->Switch1ActivationToolBar), QColor(149, 224, 238));
    EXPECT_EQ(PanelColour(page->Switch1DeactivationScrollBox), QColor(149, 224, 238));
}

TEST_F(KmvSwitchPage, SetConditionsCloseUpAtTheTopWithTheLegendsPicturesAndHints)
{
    Set(Path(true, "limit_1_not_hit"), "1");
    // Any value but 0 counts as set.
    Set(Path(true, "meas_val_err_true"), "2");
    Show();
    // limit_1_not_hit shows as button 2 with picture 3 and meas_val_err_true as button 7 with
    // picture 10, both on the first rows with no gap.
    EXPECT_EQ(Shown(page->Switch1ActivationToolButton), (std::vector<std::pair<int, int>>{{2, 3}, {7, 10}}));
    // 8 is limit_1_not_hit's bit and 1024 meas_val_err_true's, so the value 2 counts like 1.
    EXPECT_EQ(page->ActivationBits, 8u | 1024u);
    // Each list button's hint equals the legend label of the same number.
    EXPECT_EQ(page->Switch1ActivationToolButton[1]->toolTip(), page->Switch1FunctionLabel[1]->text());
    EXPECT_EQ(page->Switch1ActivationToolButton[6]->toolTip(), page->Switch1FunctionLabel[6]->text());
    // Eight legend entries; the other two are never shown.
    EXPECT_TRUE(page->Switch1FunctionToolButton[7]->isVisibleTo(page->Switch1FunctionPanel));
    EXPECT_FALSE(page->Switch1FunctionToolButton[8]->isVisibleTo(page->Switch1FunctionPanel));
    EXPECT_FALSE(page->Switch1FunctionLabel[9]->isVisibleTo(page->Switch1FunctionPanel));
}

TEST_F(KmvSwitchPage, TheLimitConditionsPicturesFollowTheLimitsSwitchingModes)
{
    const auto legend = [this] {
        std::vector<int> pictures;
        for (int n = 0; n < 8; ++n)
            pictures.push_back(page->Switch1FunctionToolButton[std::size_t(n)]->ImageIndex());
        return pictures;
    };
    Set("kmv_measurement.value_monitoring.limit_1.switch_mode", "0");
    Set("kmv_measurement.value_monitoring.limit_2.switch_mode", "1");
    Set(Path(false, "limit_2_not_hit"), "1");
    form->RefreshPagesForChangedParameter("KMV_MEASUREMENT.VALUE_MONITORING.LIMIT_2.SWITCH_MODE");
    // Limit 1 at mode 0 and limit 2 at mode 1 give pictures 2, 3, 6 and 7 for the four limit
    // conditions; the error conditions keep 8 to 11.
    EXPECT_EQ(legend(), (std::vector<int>{2, 3, 6, 7, 8, 9, 10, 11}));
    // The list follows the legend.
    EXPECT_EQ(Shown(page->Switch1DeactivationToolButton), (std::vector<std::pair<int, int>>{{4, 7}}));

    Set("kmv_measurement.value_monitoring.limit_1.switch_mode", "1");
    Set("kmv_measurement.value_monitoring.limit_2.switch_mode", "0");
    form->RefreshPagesForChangedParameter("KMV_MEASUREMENT.VALUE_MONITORING.LIMIT_1.SWITCH_MODE");
    // Swapping the modes gives 0, 1, 4 and 5, so each limit's pictures follow its own mode.
    EXPECT_EQ(legend(), (std::vector<int>{0, 1, 4, 5, 8, 9, 10, 11}));
    // The set deactivation button 4 changes its picture with the legend, from 7 to 5.
    EXPECT_EQ(Shown(page->Switch1DeactivationToolButton), (std::vector<std::pair<int, int>>{{4, 5}}));
}

TEST_F(KmvSwitchPage, ConditionsAreAddedAndRemovedOneParameterAtATime)
{
    Set(Path(true, "limit_2_hit"), "1");
    Show();
    // A condition in the activation list only: that list's input stays off, the other's comes on.
    page->Switch1FunctionToolButton[2]->click();
    EXPECT_FALSE(page->Switch1ActivationInputButton->isEnabled());
    EXPECT_TRUE(page->Switch1DeactivationInputButton->isEnabled());
    EXPECT_FALSE(page->Switch1ActivationOutputButton->isEnabled());
    EXPECT_FALSE(page->Switch1DeactivationOutputButton->isEnabled());

    // Zooming out shows the legend, so its entry 8 can be clicked.
    page->SwitchZoomOutFunctionPanelExecute(page->Sheet());
    page->Switch1FunctionToolButton[7]->click();
    page->Switch1DeactivationInputButton->click();
    // Adding it to the deactivation list writes 1, once, with refresh set.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SWITCH.SWITCH0.DEACTIVATION.MEAS_VAL_ERR_FALSE", "1", true}}));
    EXPECT_FALSE(page->Switch1ActivationInputButton->isEnabled());
    // A condition already in one list can be added to neither list.
    EXPECT_FALSE(page->Switch1DeactivationInputButton->isEnabled());
    ASSERT_EQ(Shown(page->Switch1DeactivationToolButton), (std::vector<std::pair<int, int>>{{8, 11}}));

    // Choosing it in the list and taking it out writes 0.
    page->Switch1DeactivationToolButton[7]->click();
    EXPECT_TRUE(page->Switch1DeactivationOutputButton->isEnabled());
    page->Switch1DeactivationOutputButton->click();
    // Removing it writes 0, and the list is empty again.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SWITCH.SWITCH0.DEACTIVATION.MEAS_VAL_ERR_FALSE", "0", true}}));
    EXPECT_TRUE(Shown(page->Switch1DeactivationToolButton).empty());
}

TEST(KmvSwitchPageLayout, AConditionTheLayoutLacksCountsAsNotSetAndWritesNothing)
{
    std::string text = ShippedLayoutText("kmv47/kmv47v0102.cfg");
    const std::size_t at = text.find("\"LIMIT_2_HIT\" \"BIT\" A5");
    ASSERT_NE(at, std::string::npos);
    const std::size_t line = text.rfind('\n', at);
    // Erases the LIMIT_2_HIT line, from the newline before it to the newline after it.
    text.erase(line, text.find('\n', at) - line);
    const std::size_t group = text.find("\"ACTIVATION\" \"STRUCTURE\" 8");
    // 26 is the length of the quoted name, the quoted type and the count, so the member count
    // drops from 8 to 7.
    text.replace(group, 26, "\"ACTIVATION\" \"STRUCTURE\" 7");
    FakeSource source(text);
    source.Fill("1");
    testsupport::FakeMainWindow main;
    TGraphicConfigKMVForm form(nullptr, *KMVFormModel(0x471));
    form.InitExecute(nullptr);
    TDXR5xSwitchPage& page = *form.Pages().switchPage;
    // With every remaining condition set, only LIMIT_2_HIT's bit 64 is missing from the set 4, 8,
    // 64, 128, 16, 32, 1024 and 2048.
    EXPECT_EQ(page.ActivationBits, 4u | 8u | 128u | 16u | 32u | 1024u | 2048u);
    main.changes.clear();
    page.SwitchZoomOutFunctionPanelExecute(page.Sheet());
    page.Switch1FunctionToolButton[2]->click();
    ASSERT_TRUE(page.Switch1ActivationInputButton->isEnabled());
    page.Switch1ActivationInputButton->click();
    // The input button stays enabled for the missing condition, but clicking it writes nothing.
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(KmvSwitchPage, ThePictureFollowsThePageAndThePulseArrowIsDragged)
{
    Set("switch.switch0.pulse_duration", "5000");
    Set(Path(true, "limit_1_hit"), "1");
    Show();
    page->SwitchZoomInFunctionPanelExecute(page->Sheet());
    EXPECT_FALSE(page->PaletteShown);
    EXPECT_FALSE(page->Switch1PulseDelay->isVisibleTo(page->Sheet()));
    EXPECT_TRUE(page->Switch1PortImage->isVisibleTo(page->Sheet()));
    // The lists at the left, 45 wide: the diagram's axis at 275; 5000 of 10000 halfway along 180.
    EXPECT_EQ(page->Geometry.SwitchPulseWidthStart, 275);
    EXPECT_EQ(page->Switch1PulseWidthArrow->x(), 275 + 90);
    // Dragging 500 right clamps at 275 + 180 and shows the maximum, 10000.
    ASSERT_TRUE(page->PulseWidthDrag->MoveBy(Qt::LeftButton, 500));
    EXPECT_EQ(page->Switch1PulseWidthArrow->x(), 275 + 180);
    EXPECT_EQ(page->Switch1PulseWidth->CmpValueActual(), 10000);
    // As on the sensor page, nothing is written before the release.
    EXPECT_TRUE(main.changes.empty());
    ASSERT_TRUE(page->PulseWidthDrag->Release());
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"SWITCH.SWITCH0.PULSE_DURATION", "10000", true}}));

    // With the legend shown the port goes and the picture stops behind the flip-flop.
    page->SwitchZoomOutFunctionPanelExecute(page->Sheet());
    EXPECT_FALSE(page->Switch1PortImage->isVisibleTo(page->Sheet()));
    EXPECT_EQ(page->Switch1ActivationPanel.panel->x(), 339);
}

TEST(KmvSwitchPageLayout, APulseMaximumOfNoneNeverDividesAndALargeOneNeverOverflows)
{
    for (const char* maximum : {"0", "1312D00"}) {
        SCOPED_TRACE(maximum);
        std::string text = ShippedLayoutText("kmv47/kmv47v0102.cfg");
        const std::size_t at = text.find("\"PULSE_DURATION\" \"WORD\"");
        ASSERT_NE(at, std::string::npos);
        const std::size_t begin = text.rfind('<', at);
        // Replaces the limits with <0 >maximum, then widens the type from WORD to DWORD so the
        // large maximum fits.
        text.replace(begin, at - begin, std::string("<0 >") + maximum + " ");
        text.replace(text.find("\"WORD\"", at - 20), 6, "\"DWORD\"");
        FakeSource source(text);
        source.Fill();
        testsupport::FakeMainWindow main;
        TGraphicConfigKMVForm form(nullptr, *KMVFormModel(0x471));
        source.Values("SWITCH.SWITCH0.PULSE_DURATION", "100", "100");
        form.InitExecute(nullptr);
        TDXR5xSwitchPage& page = *form.Pages().switchPage;
        // 1312D00 hexadecimal is 20,000,000, the value the clamped drag shows in the other branch.
        if (std::string(maximum) == "0") {
            // With maximum 0 the arrow stays at the start, the drag is refused and the value keeps
            // 100.
            EXPECT_EQ(page.Switch1PulseWidthArrow->x(), page.Geometry.SwitchPulseWidthStart);
            EXPECT_FALSE(page.PulseWidthDrag->MoveBy(Qt::LeftButton, 50));
            EXPECT_EQ(page.Switch1PulseWidth->CmpValueActual(), 100);
        } else {
            // 180 pixels of 20,000,000 ms: the product leaves 32 bits.
            ASSERT_TRUE(page.PulseWidthDrag->MoveBy(Qt::LeftButton, 1000));
            EXPECT_EQ(page.Switch1PulseWidth->CmpValueActual(), 20'000'000);
        }
    }
}
