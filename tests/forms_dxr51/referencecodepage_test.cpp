// The reference code page: compare presets, the info length, the logic picture, the switch
// pictures, the properties marker and the reference code properties dialog.
#include "dialogopener.h"
#include "dxr51fixture.h"
#include "dxr51samplefixture.h"
#include "dxr5xreferencecodelogic.h"
#include "formhost.h"
#include "langreader.h"
#include "langtext.h"
#include "qt/canvas.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "support/tempdir.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xswitchpage.h"
#include "tgraphicconfigdxr60referencecodepropertyform.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgstring.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <optional>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using Values = std::array<std::optional<int>, 6>;

// The colour given to the painters; pixels that stay bare must still have it.
const QColor Background(0xC0, 0xC0, 0xC0);

// The English language file beside the test binary. Tests that check translated captions or the
// "User-defined" text load it.
std::string Language()
{
    return testsupport::BinDir() + "/language/dct_language_eng.cfg";
}

bool IsBlack(const QImage& image, int x, int y)
{
    // Only the RGB bits are compared, so black with any alpha counts.
    return (image.pixel(x, y) & 0xFFFFFFu) == 0;
}

// Some pixel of the area is black.
bool InkIn(const QImage& image, const QRect& area)
{
    // QRect's right() and bottom() are inclusive: QRect(6, 22, 55, 13) scans x 6 to 60 and y 22 to
    // 34.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsBlack(image, x, y))
                return true;
    return false;
}

// The delivered places of the page's controls.
TRefCodeLogicGeometry DeliveredGeometry()
{
    // Ten control places. PictureBoxesFollowTheControls checks the boxes they yield.
    return RefCodeLogicGeometry({200, 50, 107, 216, 273, 244, 122, 150, 450, 450});
}

class ReferenceCodePage : public Dxr51Fixture {
protected:
    TDXR5xReferenceCodePage* OpenPage()
    {
        // Each call opens a new form, which shows whatever values were set before.
        form = Open();
        return form->Pages().referenceCode;
    }
    // The full name of a layout path, the key under which the source stores its values.
    std::string FullName(const std::string& path) { return Param(path).GetFullName(); }
    // Writes both the actual and the standard set of one parameter.
    void Set(const std::string& path, int actual, int standard)
    {
        source.Values(FullName(path), std::to_string(actual), std::to_string(standard));
    }
    void Set(const std::string& path, int value) { Set(path, value, value); }
    // Writes the six compare members of reference code `code`, in RefCodeCompareMembers order,
    // each with equal actual and standard.
    void SetComparison(int code, const std::array<int, 6>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            Set(RefCodeComparePath(code, RefCodeCompareMembers[i]), values[i]);
    }
    // The changes of choosing item on a compare combo as the user does.
    std::vector<Change> Choose(QComboBox* compare, int item)
    {
        // In Qt, setCurrentIndex alone does not emit activated. The emit reproduces a user's
        // selection, which is what the page reacts to.
        compare->setCurrentIndex(item);
        emit compare->activated(item);
        return main.TakeChanges();
    }

    TGraphicConfigDXR51Form* form = nullptr;
};

} // namespace

TEST(ReferenceCodeLogic, ComparisonsAreToldApartByTheirFlagsAndModes)
{
    struct Case {
        Values values; // compare_type, type_mode, compare_length, length_mode, compare_info, info_mode
        TRefCodePreset preset;
    } const cases[] = {
        {{0, 0, 0, 0, 0, 1}, RefCodePresetNone}, // the flags alone decide "none"
        {{1, 2, 1, 8, 1, 2}, RefCodePresetEqual},
        {{1, 0, 1, 0, 1, 1}, RefCodePresetNotEqual},
        {{2, 2, 2, 8, 2, 2}, RefCodePresetEqual}, // any flag but 0 compares
        {{1, 2, 1, 0, 1, 1}, RefCodePresetUser},  // mixed modes
        {{1, 2, 0, 8, 1, 2}, RefCodePresetUser},  // mixed flags
        {{1, 0, 0, 0, 1, 1}, RefCodePresetUser},
        {{1, 2, 1, 8, 1, std::nullopt}, RefCodePresetUser}, // a member the layout lacks
        {{0, 2, std::nullopt, 8, 0, 2}, RefCodePresetUser},
    };
    // None needs all three flags at zero, whatever the modes. Equal is flags set with modes 2, 8,
    // 2; NotEqual is flags set with modes 0, 0, 1. A flag of 2 counts as set, and any mixture or
    // missing member falls to User.
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyRefCodeComparison(c.values), c.preset)
            << *c.values[0] << *c.values[1] << c.values[2].value_or(-1) << *c.values[3] << *c.values[4]
            << c.values[5].value_or(-1);
    // Each preset's own values classify back to its own index, so the preset table and the
    // classifier agree.
    for (int item = 0; item < RefCodePresetCount; ++item) {
        const TRefCodeCompareValues& preset = RefCodePresetValues(item);
        EXPECT_EQ(ClassifyRefCodeComparison({preset[0], preset[1], preset[2], preset[3], preset[4], preset[5]}), item);
    }
}

TEST(ReferenceCodeLogic, PictureBoxesFollowTheControls)
{
    const TRefCodeLogicGeometry g = DeliveredGeometry();
    EXPECT_EQ(g.R1, (TRefCodeBox{10, 24, 217, 103}));
    EXPECT_EQ(g.R2, (TRefCodeBox{10, 190, 217, 269}));
    EXPECT_EQ(g.C1, (TRefCodeBox{241, 24, 370, 103}));
    EXPECT_EQ(g.C2, (TRefCodeBox{241, 190, 370, 269}));
    EXPECT_EQ(g.D, (TRefCodeBox{10, 116, 180, 156}));
    EXPECT_EQ(g.G, (TRefCodeBox{390, 103, 430, 190}));
    // Mid is top plus half the height, truncated. R1 is 24 + 79/2 = 63, R2 190 + 79/2 = 229, D 116
    // + 40/2 = 136, G 103 + 87/2 = 146, and the box below gives -7 + 7/2 = -4.
    EXPECT_EQ(g.R1.Mid(), 63);
    EXPECT_EQ(g.R2.Mid(), 229);
    EXPECT_EQ(g.D.Mid(), 136);
    EXPECT_EQ(g.G.Mid(), 146);
    // Halves truncate toward zero, also above the picture.
    EXPECT_EQ((TRefCodeBox{0, -7, 0, 0}).Mid(), -4);
}

TEST(ReferenceCodeLogic, EachOutputModeDrawsTheSwitchesItDrives)
{
    struct Case {
        std::optional<int> mode;
        bool known, switch1, switch2;
        std::vector<QPoint> ink, bare;
    } const cases[] = {
        {0, true, false, false, {}, {{420, 63}, {420, 229}, {395, 140}}},
        {1, true, true, true, {{420, 63}, {420, 229}}, {{395, 140}}},
        // The gate's output runs at the height of the reference code box of its switch.
        {2, true, true, false, {{390, 140}, {440, 100}, {445, 63}}, {{440, 200}, {445, 229}}},
        {3, true, false, true, {{390, 140}, {440, 200}, {445, 229}}, {{440, 100}, {445, 63}}},
        {5, true, false, true, {{429, 140}, {445, 229}}, {{445, 63}}},
        {7, false, false, false, {}, {{420, 63}, {395, 140}}},
        {std::nullopt, false, false, false, {}, {{395, 140}}},
    };
    // Mode 0 draws no line into either switch at x 420 and no gate at (395,140). Mode 1 draws both
    // direct lines. Modes 2 and 3 route the gate to one switch, and mode 5 feeds switch 2 through
    // the gate. Mode 7 and no value are unknown and draw nothing.
    const TRefCodeLogicGeometry g = DeliveredGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.value_or(-1));
        const TRefCodeSwitchPart part = RefCodeSwitchPart(c.mode);
        EXPECT_EQ(part.known, c.known);
        EXPECT_EQ(part.switch1, c.switch1);
        EXPECT_EQ(part.switch2, c.switch2);
        // The same 528 by 282 size as the page's picture.
        QImage image(528, 282, QImage::Format_RGB32);
        plat::Canvas canvas(image);
        // The fixed part is painted first, and the switch part is drawn over it.
        PaintRefCodeLogicFixedPart(canvas, g, Background);
        PaintRefCodeLogicSwitchPart(canvas, g, part);
        for (const QPoint& p : c.ink)
            EXPECT_TRUE(IsBlack(image, p.x(), p.y())) << p.x() << "," << p.y();
        for (const QPoint& p : c.bare)
            EXPECT_EQ(image.pixelColor(p), Background) << p.x() << "," << p.y();
        // The fixed part: both reference code boxes with two-pixel edges, the decode result's bus to
        // both compare boxes, and nothing drawn inside a box.
        for (const QPoint& p : {QPoint(10, 60), QPoint(11, 60), QPoint(10, 230), QPoint(230, 44), QPoint(227, 100),
                                QPoint(227, 200), QPoint(230, 81), QPoint(230, 210), QPoint(180, 136)})
            EXPECT_TRUE(IsBlack(image, p.x(), p.y())) << p.x() << "," << p.y();
        // (12,60) lies just inside the two-pixel edge at x 10 and 11, and (100,60) inside R1; both
        // must stay background.
        EXPECT_EQ(image.pixelColor(100, 60), Background);
        EXPECT_EQ(image.pixelColor(12, 60), Background);
    }
}

TEST(ReferenceCodeLogic, SwitchPictureCaptionStandsWholeInsideTheOutline)
{
    // Paints the switch outline and checks its fixed pixels (a black edge at (1,30), grey at
    // (7,15), background at (40,15)) before adding the caption.
    const auto paint = [](const QString& caption) {
        QImage image(70, 73, QImage::Format_RGB32);
        plat::Canvas canvas(image);
        PaintRefCodeSwitch(canvas, Background);
        EXPECT_TRUE(IsBlack(image, 1, 30));
        EXPECT_EQ(image.pixelColor(7, 15), QColor(128, 128, 128));
        EXPECT_EQ(image.pixelColor(40, 15), Background);
        PaintRefCodeSwitchCaption(canvas, caption);
        return image;
    };
    // Too wide for one line: two lines inside the outline, nothing over its right edge.
    const QImage wide = paint(QStringLiteral("Switching output 1"));
    // Both line bands have ink, while the strip at x 63 to 64 stays clear, so the wrapped caption
    // does not cross the right edge.
    EXPECT_TRUE(InkIn(wide, QRect(6, 22, 55, 13)));
    EXPECT_TRUE(InkIn(wide, QRect(6, 36, 55, 13)));
    EXPECT_FALSE(InkIn(wide, QRect(63, 21, 2, 29)));
    // A short caption lies within the combined band of both lines.
    const QImage narrow = paint(QStringLiteral("Out 1"));
    EXPECT_TRUE(InkIn(narrow, QRect(6, 22, 55, 27)));
}

TEST_F(ReferenceCodePage, PlacesItsControlsWhereThePictureExpectsThem)
{
    TDXR5xReferenceCodePage* page = OpenPage();
    const TRefCodeLogicGeometry delivered = DeliveredGeometry(), placed = page->LogicGeometry();
    // C2 is not compared; the other boxes must match the delivered places exactly.
    for (const auto& [mine, theirs] :
         {std::pair{placed.R1, delivered.R1}, std::pair{placed.R2, delivered.R2}, std::pair{placed.C1, delivered.C1},
          std::pair{placed.D, delivered.D}, std::pair{placed.G, delivered.G}})
        EXPECT_EQ(mine, theirs);
    // The properties marker is placed directly on the sheet.
    EXPECT_EQ(page->ReferenceCodePropertyErrorPanel.panel->parentWidget(), page->Sheet());
    EXPECT_EQ(page->ReferenceCodeImage->Picture().size(), QSize(528, 282));
}

TEST_F(ReferenceCodePage, CompareCombosShowThePresetOrTheUserText)
{
    // The language supplies the combo items and the "User-defined" text.
    const LangReader language(Language());
    struct Case {
        std::array<int, 6> values;
        int item;
    } const cases[] = {
        {{0, 0, 0, 0, 0, 1}, 0},  {{1, 2, 1, 8, 1, 2}, 1},  {{1, 0, 1, 0, 1, 1}, 2},
        {{1, 2, 1, 0, 1, 1}, -1}, {{1, 0, 0, 0, 1, 2}, -1},
    };
    TDXR5xReferenceCodePage* page = OpenPage();
    // The first three cases are the presets none, equal and not equal. The last two mix modes or
    // flags, so the combo shows index -1, is disabled and shows the user text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SetComparison(2, c.values);
        page->DisplayPageReferenceCodeExecute();
        QComboBox* compare = page->ReferenceCode2Compare;
        EXPECT_EQ(compare->currentIndex(), c.item);
        EXPECT_EQ(compare->isEnabled(), c.item >= 0);
        EXPECT_EQ(compare->currentText(), c.item >= 0 ? compare->itemText(c.item) : QStringLiteral("User-defined"));
        // Reference code 1 keeps its own comparison (all zero: none).
        EXPECT_EQ(page->ReferenceCode1Compare->currentIndex(), 0);
    }
    // Displaying the page never writes a value.
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(ReferenceCodePage, ChoosingAPresetWritesItsSixValuesAndTheLastOneRedraws)
{
    const LangReader language(Language());
    TDXR5xReferenceCodePage* page = OpenPage();
    const std::string link = "REFERENCE_CODE.PRORORTIES.REFCODE1.LINK_MODE.";
    // The six writes come in member order, and only the last has its third field true; the refresh
    // that follows it shows the new preset.
    EXPECT_EQ(Choose(page->ReferenceCode1Compare, 2), (std::vector<Change>{{link + "COMPARE_TYPE", "1", false},
                                                                           {link + "TYPE_MODE", "0", false},
                                                                           {link + "COMPARE_LENGTH", "1", false},
                                                                           {link + "LENGTH_MODE", "0", false},
                                                                           {link + "COMPARE_INFO", "1", false},
                                                                           {link + "INFO_MODE", "1", true}}));
    // The refresh of the last write showed the new preset.
    EXPECT_EQ(page->ReferenceCode1Compare->currentIndex(), 2);
    EXPECT_TRUE(page->ReferenceCode1Compare->isEnabled());

    // "None" writes the modes too, so that the comparison is a preset again whatever came before.
    const std::vector<Change> none = Choose(page->ReferenceCode1Compare, 0);
    // None's values include type mode 2 and length mode 8.
    ASSERT_EQ(none.size(), 6u);
    EXPECT_EQ(none[1], (Change{link + "TYPE_MODE", "2", false}));
    EXPECT_EQ(none[3], (Change{link + "LENGTH_MODE", "8", false}));
    EXPECT_EQ(page->ReferenceCode1Compare->currentIndex(), 0);

    // No item chosen (text typed in) writes nothing.
    EXPECT_TRUE(Choose(page->ReferenceCode1Compare, -1).empty());
}

TEST_F(ReferenceCodePage, APresetWithAMemberTheLayoutLacksWritesNothing)
{
    // Removes one member of reference code 2 from the layout, so its comparison can be neither
    // written nor classified.
    std::vector<testsupport::LayoutLeaf> leaves = Dxr51TestLeaves();
    std::erase_if(leaves, [](const testsupport::LayoutLeaf& leaf) {
        return leaf.path == "reference_code.prororties.refcode2.link_mode.compare_length";
    });
    FakeSource lacking(testsupport::LayoutText(leaves));
    // No language is loaded in this test, so the combo items are added directly below.
    lacking.Fill();
    TGraphicConfigDXR51Form other;
    other.InitExecute(nullptr);
    TDXR5xReferenceCodePage* page = other.Pages().referenceCode;
    page->ReferenceCode2Compare->addItems({"none", "equal", "not equal"});
    // Choosing the preset must write no member at all, rather than five of the six.
    EXPECT_TRUE(Choose(page->ReferenceCode2Compare, 1).empty());
    EXPECT_TRUE(lacking.writes.empty());
    page->DisplayPageReferenceCodeExecute();
    // The missing member makes reference code 2 user-defined, which disables its combo. Reference
    // code 1 is unaffected.
    EXPECT_FALSE(page->ReferenceCode2Compare->isEnabled());
    EXPECT_TRUE(page->ReferenceCode1Compare->isEnabled());
}

TEST_F(ReferenceCodePage, InfoLengthFollowsTheInformationText)
{
    TDXR5xReferenceCodePage* page = OpenPage();
    // Each info edit is followed by a length write: "ABC" gives 3, the empty text 0, and "4711-X"
    // 6.
    page->ReferenceCode1CodeInfo->SetCmpValueActual("ABC");
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"REFERENCE_CODE.INFO.REFCODE1.INFO", "ABC", true},
                                                       {"REFERENCE_CODE.INFO.REFCODE1.LENGTH", "3", true}}));
    page->ReferenceCode1CodeInfo->SetCmpValueActual("");
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"REFERENCE_CODE.INFO.REFCODE1.INFO", "", true},
                                                       {"REFERENCE_CODE.INFO.REFCODE1.LENGTH", "0", true}}));
    page->ReferenceCode2CodeInfo->SetCmpValueActual("4711-X");
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"REFERENCE_CODE.INFO.REFCODE2.INFO", "4711-X", true},
                                                       {"REFERENCE_CODE.INFO.REFCODE2.LENGTH", "6", true}}));
    // The source holds the length under its full name.
    EXPECT_EQ(source.actual[FullName("reference_code.info.refcode2.length")], "6");

    // Any other sender, and no configuration manager, write nothing.
    page->SetRefCodeInfoLegthExecute(page->ReferenceCode1CodeType);
    source.exists = false;
    page->SetRefCodeInfoLegthExecute(page->ReferenceCode1CodeInfo);
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(ReferenceCodePage, OutputModeShowsTheSwitchPicturesItDrives)
{
    const LangReader language(Language());
    TDXR5xReferenceCodePage* page = OpenPage();
    const QImage& picture = page->ReferenceCodeImage->Picture();
    struct Case {
        int mode;
        bool switch1, switch2;
        QPoint output; // on the output line into switch 2
    } const cases[] = {
        {1, true, true, {420, 229}},
        {3, false, true, {445, 229}},
        // An unknown mode draws no switch part and leaves the pictures as they were.
        {7, false, true, {}},
        {0, false, false, {}},
        {9, false, false, {}},
    };
    // The case order matters. Mode 7 keeps switch 2 shown from mode 3, and 9 follows 0 so both
    // stay hidden. Cases without an output point require the gate area, x 371 to 450 and y 104 to
    // 188, to have no ink.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Set("reference_code.prororties.output_mode.switches", c.mode);
        page->DisplayPageReferenceCodeExecute();
        EXPECT_EQ(!page->ReferenceCodeSwitch1->isHidden(), c.switch1);
        EXPECT_EQ(!page->ReferenceCodeSwitch2->isHidden(), c.switch2);
        if (!c.output.isNull()) {
            EXPECT_TRUE(IsBlack(picture, c.output.x(), c.output.y()));
        } else {
            EXPECT_FALSE(InkIn(picture, QRect(371, 104, 80, 85)));
        }
    }
    // A shown switch picture carries its caption, cut to fit.
    Set("reference_code.prororties.output_mode.switches", 1);
    page->DisplayPageReferenceCodeExecute();
    // There is ink in the band at y 28 and none in the band at y 52.
    EXPECT_TRUE(InkIn(page->ReferenceCodeSwitch2->Picture(), QRect(5, 28, 60, 14)));
    EXPECT_FALSE(InkIn(page->ReferenceCodeSwitch2->Picture(), QRect(5, 52, 60, 14)));
}

TEST_F(ReferenceCodePage, SwitchPicturesOpenTheSwitchPage)
{
    Set("reference_code.prororties.output_mode.switches", 1);
    TDXR5xReferenceCodePage* page = OpenPage();
    for (plat::PictureWidget* picture : {page->ReferenceCodeSwitch1, page->ReferenceCodeSwitch2}) {
        form->GraphicConfigPageControl->setCurrentWidget(page->Sheet());
        // A right click leaves the current page in place; only a left click switches to the switch
        // page.
        QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(10, 10));
        EXPECT_EQ(form->GraphicConfigPageControl->currentWidget(), page->Sheet());
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(form->GraphicConfigPageControl->currentWidget(), form->Pages().switchPage->Sheet());
    }
}

TEST_F(ReferenceCodePage, PropertiesMarkerShowsWhatOnlyTheDialogEdits)
{
    TDXR5xReferenceCodePage* page = OpenPage();
    const TStateMarker& marker = page->ReferenceCodePropertyErrorPanel;
    EXPECT_TRUE(marker.image->isHidden());
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);

    // The dont-care character differs from standard. The marker image shows on the standard panel
    // colour, and the tab stays unmarked.
    Set("reference_code.prororties.dont_care_character", 42, 0);
    page->DisplayPageReferenceCodeExecute();
    EXPECT_FALSE(marker.image->isHidden());
    EXPECT_EQ(PanelColour(marker.panel), TFormHost::Colour(TFormHost::ColourRole::StandardPanel));
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);

    // Info mode 7 turns the panel to the error colour and gives the tab the error picture.
    Set("reference_code.prororties.refcode2.link_mode.info_mode", 7);
    page->DisplayPageReferenceCodeExecute();
    EXPECT_EQ(PanelColour(marker.panel), TFormHost::Colour(TFormHost::ColourRole::ErrorPanel));
    EXPECT_EQ(TabImageIndex(page->Sheet()), TFormHost::ErrorPicture);

    // The bound controls mark themselves; a differing info alone leaves the button neutral.
    Set("reference_code.prororties.refcode2.link_mode.info_mode", 2);
    Set("reference_code.prororties.dont_care_character", 0);
    // The info text is edited on the page itself, so its difference alone leaves the marker
    // hidden.
    source.Values(FullName("reference_code.info.refcode1.info"), "A", "");
    page->DisplayPageReferenceCodeExecute();
    EXPECT_TRUE(marker.image->isHidden());
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);
}

TEST_F(ReferenceCodePage, WithoutAConfigurationManagerNothingIsWrittenOrMarked)
{
    TDXR5xReferenceCodePage* page = OpenPage();
    // Mode 9 first puts the error picture on the tab, so the cleared mark below comes from
    // displaying without a source.
    Set("reference_code.prororties.output_mode.switches", 9);
    page->DisplayPageReferenceCodeExecute();
    ASSERT_EQ(TabImageIndex(page->Sheet()), TFormHost::ErrorPicture);
    source.exists = false;
    page->DisplayPageReferenceCodeExecute();
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);
    // Items are added so the choice has an entry to pick; with no source it still writes nothing.
    page->ReferenceCode1Compare->addItems({"none", "equal", "not equal"});
    EXPECT_TRUE(Choose(page->ReferenceCode1Compare, 1).empty());
    EXPECT_TRUE(source.writes.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReferenceCodePage, AValueThatIsNoNumberEndsTheDisplayQuietly)
{
    TDXR5xReferenceCodePage* page = OpenPage();
    // The same start: mode 9 puts the error picture on the tab.
    Set("reference_code.prororties.output_mode.switches", 9);
    page->DisplayPageReferenceCodeExecute();
    ASSERT_EQ(TabImageIndex(page->Sheet()), TFormHost::ErrorPicture);
    // Already the page's mark stops there; the cursor comes back and what was shown stays.
    source.Values(FullName(RefCodeComparePath(1, "compare_info")), "x", "0");
    // "x" is in reference code 1's compare_info, so reading it stops the display. No change is
    // written.
    page->DisplayPageReferenceCodeExecute();
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);
    EXPECT_TRUE(page->ReferenceCode1Compare->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(ReferenceCodePage, DialogModeListsFollowTheirCompareBoxes)
{
    // Reference code 2 compares type and length but not info. Reference code 1 keeps all-zero
    // flags, so its type mode list starts disabled.
    SetComparison(2, {1, 2, 1, 8, 0, 2});
    TGraphicConfigDXR60ReferenceCodePropertyForm dialog;
    dialog.show();
    EXPECT_TRUE(dialog.ReferenceCode2ComparisionModeCodeLength->isEnabled());
    EXPECT_FALSE(dialog.ReferenceCode2ComparisionModeCodeInfo->isEnabled());
    EXPECT_FALSE(dialog.ReferenceCode1ComparisionModeCodeType->isEnabled());
    EXPECT_EQ(dialog.ReferenceCodePropertyOutputMode->CmpCfgManName(),
              "reference_code.prororties.output_mode.switches");

    // Clearing a flag disables its mode list but keeps the value 8. Setting the info flag enables
    // its list. None of this is written before OK.
    dialog.ReferenceCode2ComparisionModeCodeLengthEnabled->SetCmpValueActual(false);
    EXPECT_FALSE(dialog.ReferenceCode2ComparisionModeCodeLength->isEnabled());
    EXPECT_EQ(dialog.ReferenceCode2ComparisionModeCodeLength->CmpValueActual(), 8);
    dialog.ReferenceCode2ComparisionModeCodeInfoEnabled->SetCmpValueActual(true);
    EXPECT_TRUE(dialog.ReferenceCode2ComparisionModeCodeInfo->isEnabled());
    EXPECT_TRUE(main.changes.empty());
    EXPECT_TRUE(source.writes.empty());
}

TEST_F(ReferenceCodePage, DialogCancelWritesNothingAndOkOnlyTheChangedValuesInOrder)
{
    SetComparison(1, {1, 2, 1, 8, 1, 2});
    const auto edit = [](TGraphicConfigDXR60ReferenceCodePropertyForm& d) {
        // Edited in the reverse of the commit order.
        d.ReferenceCodePropertyDontCareCharacter->SetCmpValueActual('*');
        d.ReferenceCode1ComparisionModeCodeTypeEnabled->SetCmpValueActual(false);
    };
    WhenShown<TGraphicConfigDXR60ReferenceCodePropertyForm>(edit, false);
    // The edits are cancelled: OpenPropertyDialog returns false and nothing is written.
    EXPECT_FALSE(OpenPropertyDialog<TGraphicConfigDXR60ReferenceCodePropertyForm>(nullptr));
    EXPECT_TRUE(main.changes.empty());
    EXPECT_TRUE(source.writes.empty());

    WhenShown<TGraphicConfigDXR60ReferenceCodePropertyForm>(edit, true);
    EXPECT_TRUE(OpenPropertyDialog<TGraphicConfigDXR60ReferenceCodePropertyForm>(nullptr));
    // The writes follow commit order, the type flag before the dont-care character. The character
    // is stored as its code, 42 for '*'.
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<Change>{{"REFERENCE_CODE.PRORORTIES.REFCODE1.LINK_MODE.COMPARE_TYPE", "0", true},
                                   {"REFERENCE_CODE.PRORORTIES.DONT_CARE_CHARACTER", "42", true}}));

    // A new dialog shows what was committed, and OK without edits writes nothing.
    bool shown = false;
    // The next dialog reads the committed values: '*', the cleared flag and its disabled list.
    WhenShown<TGraphicConfigDXR60ReferenceCodePropertyForm>(
        [&shown](TGraphicConfigDXR60ReferenceCodePropertyForm& d) {
            shown = true;
            EXPECT_EQ(d.ReferenceCodePropertyDontCareCharacter->CmpValueActual(), '*');
            EXPECT_FALSE(d.ReferenceCode1ComparisionModeCodeTypeEnabled->CmpValueActual());
            EXPECT_FALSE(d.ReferenceCode1ComparisionModeCodeType->isEnabled());
        },
        true);
    EXPECT_TRUE(OpenPropertyDialog<TGraphicConfigDXR60ReferenceCodePropertyForm>(nullptr));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(ReferenceCodePage, PropertiesButtonOpensTheDialogWhoseWritesRedrawThePage)
{
    // The language gives the dialog its title and group captions.
    const LangReader language(Language());
    TDXR5xReferenceCodePage* page = OpenPage();
    Set("reference_code.prororties.output_mode.switches", 1);
    page->DisplayPageReferenceCodeExecute();
    WhenShown<TGraphicConfigDXR60ReferenceCodePropertyForm>(
        [](TGraphicConfigDXR60ReferenceCodePropertyForm& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Reference code - Decode properties"));
            EXPECT_EQ(d.ReferenceCodePropertyTeachInCommand->title(), QStringLiteral("Teach-in"));
            // Mode 4 drives only switch 1, as the visibility after OK shows.
            d.ReferenceCodePropertyOutputMode->SetCmpValueActual(4);
        },
        true);
    page->ReferenceCodeProperty->click();
    // Only the one changed value is written, and the page redraws its switch pictures.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"REFERENCE_CODE.PRORORTIES.OUTPUT_MODE.SWITCHES", "4", true}}));
    EXPECT_FALSE(page->ReferenceCodeSwitch1->isHidden());
    EXPECT_TRUE(page->ReferenceCodeSwitch2->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReferenceCodePage, DialogOpensOnALayoutThatLacksAPathAndLeavesTheRestUnbound)
{
    std::vector<testsupport::LayoutLeaf> leaves = Dxr51TestLeaves();
    std::erase_if(leaves, [](const testsupport::LayoutLeaf& leaf) {
        return leaf.path == "reference_code.prororties.teach_in.save_mode";
    });
    FakeSource lacking(testsupport::LayoutText(leaves));
    lacking.Fill();
    TGraphicConfigDXR60ReferenceCodePropertyForm dialog;
    // The deactivation character keeps its bound name, while the dont-care character is left
    // without one.
    dialog.show();
    EXPECT_EQ(dialog.ReferenceCodePropertyTeachInDeactivationCommand->CmpCfgManName(),
              "reference_code.prororties.teach_in.deactivate_teach_in_character");
    EXPECT_TRUE(dialog.ReferenceCodePropertyDontCareCharacter->CmpCfgManName().empty());
    // Saving writes nothing to the lacking source.
    dialog.SaveActualValuesExecute(nullptr);
    EXPECT_TRUE(lacking.writes.empty());
}

using SampleProjectPage = Dxr51SampleFixture;

TEST_F(SampleProjectPage, RendersTheLogicPictureOfTheSampleDevice)
{
    TDXR5xReferenceCodePage* page = form->Pages().referenceCode;
    Render(page->Sheet(), "dxr51_referencecode.png");
    const QImage& picture = page->ReferenceCodeImage->Picture();
    const TRefCodeLogicGeometry g = page->LogicGeometry();
    // R1's left edge at its mid height, and the right edge of C2, are drawn in the sample picture.
    EXPECT_TRUE(IsBlack(picture, g.R1.left, g.R1.Mid()));
    EXPECT_TRUE(IsBlack(picture, g.C2.right - 1, g.C2.Mid()));
    EXPECT_EQ(page->ReferenceCode1Compare->currentIndex(), 0);
    // The language's text for preset 0.
    EXPECT_EQ(page->ReferenceCode1Compare->currentText(), QStringLiteral("No comparison"));

    // The user teaches two codes, compares them and lets either switch output 1.
    page->ReferenceCode1CodeInfo->SetCmpValueActual("4711");
    page->ReferenceCode2CodeInfo->SetCmpValueActual("0815-B");
    // The emit after setCurrentIndex is what makes the page write the preset, as in the fixture's
    // Choose.
    page->ReferenceCode1Compare->setCurrentIndex(1);
    emit page->ReferenceCode1Compare->activated(1);
    page->ReferenceCode2Compare->setCurrentIndex(2);
    emit page->ReferenceCode2Compare->activated(2);
    WhenShown<TGraphicConfigDXR60ReferenceCodePropertyForm>(
        [](TGraphicConfigDXR60ReferenceCodePropertyForm& d) {
            // The last binding stands, so every path of the dialog is in the shipped layout.
            EXPECT_EQ(d.ReferenceCodePropertyOutputMode->CmpCfgManName(),
                      "reference_code.prororties.output_mode.switches");
            d.ReferenceCodePropertyOutputMode->SetCmpValueActual(4);
            const std::string png = testsupport::BinDir() + "/../dxr51_referencecode_dialog.png";
            EXPECT_TRUE(d.grab().save(QString::fromStdString(png), "PNG")) << png;
        },
        true);
    page->ReferenceCodeProperty->click();
    Render(page->Sheet(), "dxr51_referencecode_edited.png");
    std::string length;
    // "0815-B" has six characters, so the info edit wrote length 6.
    manager->GetValue("REFERENCE_CODE.INFO.REFCODE2.LENGTH", length, VlCfgConfigManager::ActualConfigDataId());
    EXPECT_EQ(length, "6");
    // With mode 4 the gate's input line at its left edge is drawn, and only switch 1 is shown.
    EXPECT_TRUE(IsBlack(picture, g.G.left, g.G.Mid()));
    EXPECT_FALSE(page->ReferenceCodeSwitch1->isHidden());
    EXPECT_TRUE(page->ReferenceCodeSwitch2->isHidden());
    EXPECT_EQ(page->ReferenceCode2Compare->currentIndex(), 2);
}
