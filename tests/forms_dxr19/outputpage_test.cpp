// The Output page: the element buttons' pictures, codes and hints, the label order, the telegram
// monitor, and the page drawn from the sample project.
#include "dxr19fixture.h"
#include "dxr19outputelements.h"
#include "formhost.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "tdxr19decodepage.h"
#include "tdxr19outputpage.h"
#include "tzeb_cfgradiogroup.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace {

using Kind = TOutputElementKind;

// Dark pixels of a picture: where text was written on it.
int Ink(const QImage& picture)
{
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 64 ? 1 : 0;
    return dark;
}

// Tests write element values with Element before OpenPage, so the page is built from them. The
// opened form is kept in form so a test can reach another page, as the marker test does with the
// decode page.
class OutputPage : public Dxr19Fixture {
protected:
    TDXR19OutputPage* OpenPage()
    {
        form = Open();
        // A form that fails to open gives a null page, which a test can stop on with ASSERT_NE.
        return form ? form->Pages().output : nullptr;
    }
    void Element(Kind kind, int index, int mode, int character, int function)
    {
        // An element's three values sit under its path with MODE, CHARACTER and FUNCTION appended,
        // each written as a decimal string.
        const std::string path = OutputElementPath(kind, index) + ".";
        Set(path + "MODE", std::to_string(mode));
        Set(path + "CHARACTER", std::to_string(character));
        Set(path + "FUNCTION", std::to_string(function));
    }
    TGraphicConfigDXR19Form* form = nullptr;
};

} // namespace

TEST(OutputElements, CodesGlyphsAndHintsByKind)
{
    // Mode 0 takes the character, while modes 130 and 1 take the function. So mode 1 gives 0 from
    // its function even though the character is 65.
    EXPECT_EQ(OutputElementCode({{"MODE", 0}, {"CHARACTER", 65}, {"FUNCTION", 130}}), 65);
    EXPECT_EQ(OutputElementCode({{"MODE", 130}, {"CHARACTER", 65}, {"FUNCTION", 130}}), 130);
    EXPECT_EQ(OutputElementCode({{"MODE", 1}, {"CHARACTER", 65}, {"FUNCTION", 0}}), 0);
    EXPECT_EQ(OutputElementCode({{"MODE", 0}, {"CHARACTER", 0x141}, {"FUNCTION", 0}}), 0x41); // the low byte
    // Codes 1 to 127 are characters, shown quoted with the character hint. From 128 up they are
    // functions whose two letters and hint depend on the kind, so 128 reads CC for a header or
    // terminator but CA for a separator. 137, 149 and 0 get neither text nor hint.
    struct Case {
        Kind kind;
        int code;
        const char* text;
        const char* hint;
    } cases[] = {
        {Kind::Header, 65, "'A'", "oem_output.lh.h1.mode.character"},
        {Kind::Terminator, 13, "'\r'", "oem_output.lh.h1.mode.character"},
        {Kind::Header, 128, "CC", "oem_output.lh.h1.function.nr_of_decode"},
        {Kind::Separator, 128, "CA", "oem_output.ls.s1.function.scan_expense"},
        {Kind::Terminator, 128, "CC", "oem_output.lt.t1.function.nr_of_decode"},
        {Kind::Header, 136, "TN", "oem_output.lh.h1.function.tick_nr"},
        {Kind::Header, 137, "", ""},
        {Kind::Terminator, 138, "TT", "oem_output.lt.t1.function.read_gate_time"},
        {Kind::Separator, 148, "IN", "oem_output.ls.s1.function.conw_inc"},
        {Kind::Separator, 149, "", ""},
        {Kind::Separator, 0, "", ""},
    };
    for (const Case& c : cases) {
        const TOutputElementGlyph glyph = OutputElementGlyph(c.kind, std::uint8_t(c.code));
        EXPECT_EQ(glyph.text, c.text) << c.code;
        EXPECT_EQ(glyph.hintKey, c.hint) << c.code;
        // The terminal font is expected exactly for codes 1 to 127. Code 0 and every function code
        // use the other font.
        EXPECT_EQ(glyph.terminalFont, c.code > 0 && c.code < 128) << c.code;
    }
    // Function pictures are indexed per kind: 128 in a header, 148 in a separator and 138 in a
    // terminator land at 1, 36 and 50. A function without a glyph, such as 137, gives -1.
    EXPECT_EQ(OutputFunctionGlyphIndex(Kind::Header, 128), 1);
    EXPECT_EQ(OutputFunctionGlyphIndex(Kind::Separator, 148), 36);
    EXPECT_EQ(OutputFunctionGlyphIndex(Kind::Terminator, 138), 50);
    EXPECT_EQ(OutputFunctionGlyphIndex(Kind::Header, 137), -1);
}

TEST(OutputElements, TheMonitorRepeatsLabelAndSeparatorPerCode)
{
    using P = TDXR19MonitorPicture;
    // Pictures go left to right from x 5, an element 26 pixels wide and a label 65. With two codes
    // and nothing else, the labels sit at 5 and 70 and the width is 5 + 2 × 65 = 135.
    TDXR19MonitorInput input;
    input.codes = 2;
    TDXR19MonitorLayout layout = LayOutDXR19Monitor(input);
    EXPECT_EQ(layout.pictures, (std::vector<P>{{P::Label, 0, 5}, {P::Label, 0, 70}}));
    EXPECT_EQ(layout.width, 135);

    // Elements whose value is 0 are left out, so only header 0, separator 0 and terminator 1 can
    // appear.
    input.header[0] = 2;
    input.separator[0] = 59;
    input.terminator[1] = 13;
    // With no codes the separator is dropped along with the label: the header is at 5, then the
    // terminator at 5 + 26 = 31.
    input.codes = 0;
    layout = LayOutDXR19Monitor(input);
    EXPECT_EQ(layout.pictures, (std::vector<P>{{P::Header, 0, 5}, {P::Terminator, 1, 31}}));
    // One code adds the separator at 31 and the label at 57, which pushes the terminator to 57 +
    // 65 = 122.
    input.codes = 1;
    EXPECT_EQ(LayOutDXR19Monitor(input).pictures,
              (std::vector<P>{{P::Header, 0, 5}, {P::Separator, 0, 31}, {P::Label, 0, 57}, {P::Terminator, 1, 122}}));
    // labelFirst swaps only the separator and the label, so the label takes 31 and the separator
    // 31 + 65 = 96.
    input.labelFirst = true;
    EXPECT_EQ(LayOutDXR19Monitor(input).pictures,
              (std::vector<P>{{P::Header, 0, 5}, {P::Label, 0, 31}, {P::Separator, 0, 96}, {P::Terminator, 1, 122}}));
}

TEST_F(OutputPage, ButtonsShowTheirElementsCodeHintAndPicture)
{
    Element(Kind::Header, 0, 0, 65, 0);
    Element(Kind::Header, 1, 137, 0, 137);
    Element(Kind::Header, 2, 128, 0, 128);
    Element(Kind::Separator, 0, 128, 0, 128);
    Element(Kind::Terminator, 0, 138, 0, 138);
    Element(Kind::Terminator, 1, 0, 0, 0);
    TDXR19OutputPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Both lambdas go through Kind(kind), which holds one kind's buttons and the image list their
    // pictures are painted into, indexed like the buttons.
    const auto button = [page](Kind kind, int index) { return page->Kind(kind).buttons[size_t(index)]; };
    const auto picture = [page](Kind kind, int index) { return page->Kind(kind).buttonImages->Image(index); };

    EXPECT_EQ(TDXR19OutputPage::ElementTag(button(Kind::Header, 0)), 65);
    EXPECT_EQ(button(Kind::Header, 0)->toolTip(), "Character");
    EXPECT_GT(Ink(picture(Kind::Header, 0)), 10);
    EXPECT_EQ(TDXR19OutputPage::ElementTag(button(Kind::Header, 1)), 137);
    EXPECT_EQ(button(Kind::Header, 1)->toolTip(), "");
    // Code 137 has no glyph, so its button gets no hint and a blank picture.
    EXPECT_EQ(Ink(picture(Kind::Header, 1)), 0);
    EXPECT_EQ(button(Kind::Header, 2)->toolTip(), "Number of decodings");
    EXPECT_EQ(button(Kind::Separator, 0)->toolTip(), "Scans per code");
    EXPECT_EQ(button(Kind::Terminator, 0)->toolTip(), "Reading gate time");
    EXPECT_GT(Ink(picture(Kind::Terminator, 0)), 10);
    EXPECT_EQ(TDXR19OutputPage::ElementTag(button(Kind::Terminator, 1)), 0);
    EXPECT_EQ(Ink(picture(Kind::Terminator, 1)), 0);
    // The menus' function pictures are painted once the page is set up.
    EXPECT_GT(Ink(page->OutputImageList->Image(OutputFunctionGlyphIndex(Kind::Separator, 140))), 10);
    // Image 0 of the menu list stays blank. The first function glyph sits at 1, as
    // OutputFunctionGlyphIndex gave for header 128.
    EXPECT_EQ(Ink(page->OutputImageList->Image(0)), 0);
}

TEST_F(OutputPage, TheLabelOrderMovesSeparatorAndLabelAndTheMonitorFollows)
{
    // The page starts with the separator panel at x 10 and the main label panel at 110. Choosing
    // the second label order writes SEP_SEND_MODE right away and swaps the two panels.
    TDXR19OutputPage* page = OpenPage();
    QFrame* separator = page->Kind(Kind::Separator).coloredPanel;
    ASSERT_EQ(separator->x(), 10);
    ASSERT_EQ(page->OutputSeperatorMainLabelPanel->x(), 110);
    page->OutputLabelOutputMode->radioGroupClick(1);
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<testsupport::FakeMainWindow::Change>{{"OEM_OUTPUT.SEP_SEND_MODE", "1", true}}));
    EXPECT_EQ(separator->x(), 110);
    EXPECT_EQ(page->OutputSeperatorMainLabelPanel->x(), 10);
    EXPECT_EQ(page->OutputSeparatorLabel->x(), 265);
    EXPECT_EQ(page->OutputBarcodeLabel->x(), 160);

    // Two codes and no elements: two labels, 135 wide.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < OutputElementCount; ++i)
            Element(static_cast<Kind>(k), i, 0, 0, 0);
    // NUMBER_OF_CODES.MAX sets the code count. DisplayPageOutputExecute then redraws the monitor
    // from the values just written.
    Set("OEM_DECODE.PROPERTY.NUMBER_OF_CODES.MAX", "2");
    page->DisplayPageOutputExecute();
    EXPECT_EQ(page->OutputMonitorImage->Picture().width(), 135);
    const QImage monitor = page->OutputMonitorImage->Picture();
    const QColor background = page->OutputGroupBox->palette().color(QPalette::Window);
    // Each label is sampled 30 right and 10 below its slot start. x 67 lies inside the first slot
    // (5 to 70) yet is expected to show the background, so a label is drawn narrower than its
    // slot.
    EXPECT_NE(QColor(monitor.pixel(5 + 30, 5 + 10)), background);
    EXPECT_NE(QColor(monitor.pixel(70 + 30, 5 + 10)), background);
    EXPECT_EQ(QColor(monitor.pixel(67, 15)), background);
}

TEST_F(OutputPage, MarkersShowTheStateOfTheirGroups)
{
    // A separator mode of 200 gives the separator marker and the tab their error look. A sort
    // length of 7 leaves the property marker at the standard colour.
    Set("OEM_OUTPUT.LS.S3.MODE", "200");
    Set("OEM_OUTPUT.PROPERTY.SORT.CODE_LENGTH_LIST.LENGTH4", "7");
    TDXR19OutputPage* page = OpenPage();
    EXPECT_EQ(PanelColour(page->Kind(Kind::Separator).mainMarker.panel),
              TFormHost::Colour(TFormHost::ColourRole::ErrorPanel));
    EXPECT_EQ(TabImageIndex(page->Sheet()), TFormHost::ErrorPicture);
    EXPECT_EQ(PanelColour(page->OutputPropertyErrorPanel.panel),
              TFormHost::Colour(TFormHost::ColourRole::StandardPanel));
    // The header marker is expected to match the colour of the decode page's code group box.
    EXPECT_EQ(PanelColour(page->Kind(Kind::Header).mainMarker.panel), PanelColour(form->Pages().decode->CodeGroupBox));
}

using SampleOutputPage = Dxr19SampleFixture;

TEST_F(SampleOutputPage, ShowsTheSampleTelegram)
{
    TGraphicConfigDXR19Form* form = Open();
    ASSERT_NE(form, nullptr);
    TDXR19OutputPage* page = form->Pages().output;
    EXPECT_EQ(TDXR19OutputPage::ElementTag(page->Kind(Kind::Header).buttons[1]), 129);
    // The width checked below works out to 5 + 52 + 2 × (65 + 52) + 52 = 343.
    EXPECT_EQ(TDXR19OutputPage::ElementTag(page->Kind(Kind::Terminator).buttons[1]), 10);
    // Two header elements, twice the label and two separator elements, two terminator elements.
    EXPECT_EQ(page->OutputMonitorImage->Picture().width(), 5 + 2 * 26 + 2 * (65 + 2 * 26) + 2 * 26);
}
