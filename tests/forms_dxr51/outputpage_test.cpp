// The Output page of the DXR 5x/6x forms and the output properties dialogs.
#include "dxr51fixture.h"
#include "dxr51samplefixture.h"
#include "dxr5xoutputformatter.h"
#include "dxr5xoutputpictures.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xoutputpage.h"
#include "tgraphicconfigdxr60outputpropertyform.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using testsupport::LayoutLeaf;

// The output group as the reader holds it: element codes in masked word fields, the modes and
// characters of the properties dialog, and an output channel for the models that have one.
std::vector<LayoutLeaf> OutputLeaves()
{
    // Starts from the shared test layout with its whole "output." group removed, so the leaves
    // built below are the only output parameters the page can find.
    std::vector<LayoutLeaf> leaves;
    for (const LayoutLeaf& leaf : Dxr51TestLeaves())
        if (leaf.path.rfind("output.", 0) != 0)
            leaves.push_back(leaf);
    // Captions of the title element menu: seven entries, NONE at index 0. The value of entry i in
    // a slot is i shifted into that slot's field.
    const std::vector<std::string> title{
        "NONE", "HEADER_TOKEN1", "HEADER_TOKEN2", "LABEL_COUNT", "READING_COUNTER", "DEVICE_ADDRESS", "READING_STATE"};
    // The fifteen label element captions, shared by the label header and footer slots. The
    // layout-walk test expects entry 14 to read BUSY_CHAR.
    const std::vector<std::string> label{"NONE",           "LABEL_TOKEN1",   "LABEL_TOKEN2",    "CODE_TYPE",
                                         "LABEL_LENGTH",   "SEPARATOR",      "READING_QUALITY", "SCAN_COUNT",
                                         "CODE_POSITION",  "CODE_DIRECTION", "CODE_SLOT",       "REFERENCE_CODE_RESULT",
                                         "GOOD_READ_CHAR", "BAD_READ_CHAR",  "BUSY_CHAR"};
    // Adds one WORD_SELECTION leaf per slot of a part, named output.<group>.modeN with the group
    // lowered. Item i gets the value i << shift, so the slots that share one word never overlap.
    const auto modes = [&leaves](TOutputPart part, const std::vector<std::string>& items, int count) {
        for (int n = 1; n <= count; ++n) {
            // The field offset comes from the formatter's slot table, not from n. The expected
            // values below put title slots 1 to 4 at shifts 12, 8, 4 and 0 (8192 = 2 << 12, 768 =
            // 3 << 8, 16 = 1 << 4, 2 = 2 << 0).
            const int shift = OutputSlot(OutputSlotOf(part, n))->shift;
            std::string group = OutputPartGroup(part);
            std::transform(group.begin(), group.end(), group.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            LayoutLeaf leaf{"output." + group + ".mode" + std::to_string(n), "WORD_SELECTION"};
            char limits[32];
            // The upper limit is the largest item, written in hex. For a title slot at shift 12
            // that is 6 << 12 = 0x6000, giving "<0 >6000". A label slot at shift 4 gets 14 << 4 =
            // 0xE0.
            std::snprintf(limits, sizeof limits, "<0 >%X", int(items.size() - 1) << shift);
            leaf.limits = limits;
            for (size_t i = 0; i < items.size(); ++i)
                leaf.items.emplace_back(items[i], int(i) << shift);
            leaves.push_back(leaf);
        }
    };
    modes(TOutputPart::Title, title, OutputTitleSlots);
    modes(TOutputPart::LabelHeader, label, OutputLabelSlots);
    modes(TOutputPart::LabelFooter, label, OutputLabelSlots);
    // One-bit choices, shared by the mode flags and the output channel.
    const std::vector<std::pair<std::string, int>> two{{"ZERO", 0}, {"ONE", 1}};
    for (const char* mode : {"message_mode", "label_output", "message_length_mode", "single_separator_char_mode",
                             "align_address_mode", "label_direction"})
        leaves.push_back({std::string("output.formatter_modes.") + mode, "BYTE_SELECTION", "<0 >1", two});
    leaves.push_back(
        {"output.formatter_modes.quality_mode", "BYTE_SELECTION", "<0 >2", {{"OFF", 0}, {"PERCENT", 1}, {"SCANS", 2}}});
    // The length mode steps by 16. Its limit 30 is hex, 48 decimal, which is EQUAL_LENGTH: the
    // only mode that enables the length field of the properties dialog.
    leaves.push_back({"output.formatter_modes.output_length_mode",
                      "BYTE_SELECTION",
                      "<0 >30",
                      {{"AS_DECODED", 0}, {"CUT_LEFT", 16}, {"CUT_RIGHT", 32}, {"EQUAL_LENGTH", 48}}});
    for (const char* character :
         {"output_header_token1", "output_header_token2", "label_header_token1", "label_header_token2",
          "label_separater_token", "bad_read_char", "good_read_char", "busy_char"})
        leaves.push_back({std::string("output.formatter_characters.") + character, "CHARACTER", "<0 >7F"});
    // The limits are hex again, so the range is 1 to 0x64, i.e. 1 to 100. SetUp stores 1.
    leaves.push_back({"output.equal_length_value", "BYTE", "<1 >64"});
    leaves.push_back({"output.diferent_result_output", "BIT", "<0 >1"});
    // A string of at most 20 characters, with no limits text and no items.
    leaves.push_back({"output.error_string", "STRING", "", {}, 20});
    // Only the dialog of the channel models binds this parameter; the other dialog has one binding
    // fewer.
    leaves.push_back({"output.output_chanel", "BYTE_SELECTION", "<0 >1", two});
    return leaves;
}

// Sends a plain move to (3,3) inside the widget with no button held. The page reacts to hovering,
// so this marks the slot or strip as current just as a real pointer would.
void MouseMove(QWidget* widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Picks menu entry item (1 to 15) on a slot as the user does: point at the button, choose.
void Choose(TDXR5xOutputPage& page, int slot, int item)
{
    // The hover is required: a menu choice writes into the slot last pointed at, and before any
    // hover it writes nothing.
    MouseMove(page.SlotButton(slot));
    // Entries here are counted from 1, so entry item is action item - 1. That index is also the
    // element number shifted into the field.
    page.SlotButton(slot)->menu()->actions()[item - 1]->trigger();
}

QColor At(const plat::PictureWidget* picture, int x, int y)
{
    // Reads the picture's pixel as a colour, so tests can compare it with QColor constants.
    return QColor(picture->Picture().pixel(x, y));
}

class OutputPage : public Dxr51Fixture {
protected:
    void SetUp() override
    {
        // The two values set after Fill give the monitor a single label row and put the equal
        // length inside its limits of 1 to 0x64.
        Dxr51Fixture::SetUp();
        output.Fill();
        output.Values("DECODE.PROPERTY.LABELS_TO_DECODE", "1", "1");
        output.Values("OUTPUT.EQUAL_LENGTH_VALUE", "1", "1");
    }
    TDXR5xOutputPage& Page()
    {
        // The form opens on first use, so a test can set values before the page first reads them.
        if (!form)
            form = Open();
        return *form->Pages().output;
    }
    // Both sets, then the form redisplays as after a load.
    void Values(const std::string& path, const std::string& actual, const std::string& standard)
    {
        output.Values(path, actual, standard);
    }
    // Reinitialising the form makes every page display the current values again.
    void Redisplay() { manager->ReinitialiseForm(); }

    // The value source built from the output layout. Tests read its writes and clear exists to
    // simulate a missing value source.
    FakeSource output{testsupport::LayoutText(OutputLeaves())};
    // Stays null until Page opens the form.
    TGraphicConfigDXR51Form* form = nullptr;
};

using OutputFormatter = ::testing::Test;

} // namespace

// The cases traced: slot 1 picture 2 is 2 << 12 = 8192; slot 2 picture 3 is 3 << 8 = 768; slot 9
// picture 3 is 3 << 12 = 12288; slot 16 picture 14 is 14 << 8 = 3584. Slots 0 and 17, and pictures
// 16 and -1, yield no value.
TEST(OutputFormatter, AMenuChoiceWritesTheElementCodeInTheSlotsField)
{
    struct Case {
        int slot;
        int picture;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {1, 2, 8192}, {4, 2, 2},  {2, 3, 768}, {9, 3, 12288}, {3, 1, 16},  {16, 14, 3584},
        {5, 0, 0},    {0, 2, {}}, {17, 2, {}}, {1, 16, {}},   {1, -1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutputSlotValue(c.slot, c.picture), c.value) << c.slot << "/" << c.picture;
}

// OutputSlotPicture first finds the item with the given value, then the menu index whose caption
// equals that item's caption. The last argument is returned when either lookup fails.
TEST(OutputFormatter, ASlotShowsTheMenuEntryCaptionedAsItsValuesItem)
{
    const std::vector<std::pair<std::int32_t, std::string>> items{
        {0, "Empty"}, {4096, "Token 1"}, {8192, "Token 2"}, {12288, "Count"}};
    const std::vector<std::string> menu{"Empty", "Token 1", "Token 2", "Count", "", "", ""};
    EXPECT_EQ(OutputSlotPicture(items, menu, 8192, 7), 2);
    EXPECT_EQ(OutputSlotPicture(items, menu, 0, 7), 0);
    // No item of that value, an item whose caption no entry has, an empty menu.
    EXPECT_EQ(OutputSlotPicture(items, menu, 4097, 7), 7);
    EXPECT_EQ(OutputSlotPicture({{4096, "Renamed"}}, menu, 4096, 7), 7);
    EXPECT_EQ(OutputSlotPicture(items, {}, 4096, 15), 15);
    // Two entries of one caption: the last one.
    EXPECT_EQ(OutputSlotPicture(items, {"Empty", "Token 1", "Token 1"}, 4096, 7), 2);

    // The quoted character comes from the low byte only: 321 = 256 + 65, and -191 + 256 = 65, so
    // both give 'A'.
    EXPECT_EQ(OutputTokenText(65), "'A'");
    EXPECT_EQ(OutputTokenText(321), "'A'");
    EXPECT_EQ(OutputTokenText(-191), "'A'");
}

// Cells are 35 wide and 35 high, a label is 65 wide, and the margin is 5. In "rows" the header is
// at 5, the label at 40 and the footer at 105. Width is 5 + 35 + 65 + 35 = 140; height is 5 + 2 *
// 35 = 75.
TEST(OutputFormatter, MonitorLaysOutTheTelegram)
{
    using Cell = TOutputMonitorCell;
    struct Case {
        const char* name;
        TOutputMonitorInput input;
        std::int64_t width;
        std::int64_t height;
        std::vector<Cell> cells;
    };
    // Header and footer hold one element code per slot, and only the nonzero codes get cells.
    // labels is the number of label groups drawn.
    TOutputMonitorInput rows;
    rows.header = {3, 0, 0, 0, 0, 0};
    rows.footer = {0, 5, 0, 0, 0, 0};
    rows.labels = 2;
    TOutputMonitorInput oneLine = rows;
    // The title has nonzero codes in slots 1 and 3, giving cells at x 5 and 40, so the first label
    // header starts at 75. Each label group then takes 140, for a width of 75 + 2 * 140 = 355.
    oneLine.title = {1, 0, 7, 0};
    oneLine.oneLine = true;
    TOutputMonitorInput noLabelData = rows;
    noLabelData.labels = 1;
    noLabelData.labelData = false;
    // The title-only and empty cases both expect width 70, more than their cells span. The empty
    // one is only the 5-pixel margin high.
    TOutputMonitorInput titleOnly;
    titleOnly.title = {0, 0, 0, 4};
    TOutputMonitorInput empty;
    const Case cases[] = {
        // No title row: the labels start at y 5, one row each.
        {"rows",
         rows,
         140,
         75,
         {{Cell::Header, 3, 5, 5},
          {Cell::Label, 0, 40, 5},
          {Cell::Footer, 5, 105, 5},
          {Cell::Header, 3, 5, 40},
          {Cell::Label, 0, 40, 40},
          {Cell::Footer, 5, 105, 40}}},
        // The title, then both labels on one row; the warning glyph counts as an element.
        {"one line",
         oneLine,
         75 + 2 * 140,
         40,
         {{Cell::Title, 1, 5, 5},
          {Cell::Title, 7, 40, 5},
          {Cell::Header, 3, 75, 5},
          {Cell::Label, 0, 110, 5},
          {Cell::Footer, 5, 175, 5},
          {Cell::Header, 3, 210, 5},
          {Cell::Label, 0, 245, 5},
          {Cell::Footer, 5, 310, 5}}},
        // Without label data the footer follows the header; the width still reserves the label.
        {"no label data", noLabelData, 140, 40, {{Cell::Header, 3, 5, 5}, {Cell::Footer, 5, 40, 5}}},
        {"no labels", titleOnly, 70, 40, {{Cell::Title, 4, 5, 5}}},
        {"nothing", empty, 70, 5, {}},
    };
    for (const Case& c : cases) {
        const TOutputMonitor monitor = LayOutOutputMonitor(c.input);
        EXPECT_EQ(monitor.width, c.width) << c.name;
        EXPECT_EQ(monitor.height, c.height) << c.name;
        EXPECT_EQ(monitor.cells, c.cells) << c.name;
    }

    // A count far beyond any device: the extent saturates and only the surface gets cells.
    TOutputMonitorInput many = oneLine;
    // int32 max labels at 140 pixels each overflows 32 bits. The expected width is int32 max held
    // in the 64-bit field, so the extent is clamped rather than wrapped.
    many.labels = std::numeric_limits<std::int32_t>::max();
    const TOutputMonitor huge = LayOutOutputMonitor(many);
    EXPECT_EQ(huge.width, std::numeric_limits<std::int32_t>::max());
    // Cells are made only for positions inside SurfaceWidth, which keeps the list short.
    EXPECT_LT(huge.cells.size(), 200u);
    for (const Cell& cell : huge.cells)
        EXPECT_LT(cell.x, TOutputMonitor::SurfaceWidth);
}

// Each choice yields exactly one change with its third field true. The paths follow the slot map:
// slot 9 is label header mode 5, slot 16 is label footer mode 6, and entry 1 on slot 2 writes 0.
TEST_F(OutputPage, AMenuChoiceWritesTheHoveredSlotsElementCode)
{
    TDXR5xOutputPage& page = Page();
    main.changes.clear();
    // Before any slot was pointed at, a choice writes nothing.
    page.OutputTitleHeaderPopupMenu->actions()[2]->trigger();
    EXPECT_TRUE(main.changes.empty());

    Choose(page, 1, 3);
    // Pointing at slot 1 made it the current formatter slot.
    EXPECT_EQ(page.CurrentFormatterSlot(), 1);
    Choose(page, 4, 3);
    Choose(page, 9, 4);
    Choose(page, 16, 15);
    Choose(page, 2, 1);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"OUTPUT.TITLE_HEADER_MODES.MODE1", "8192", true},
                                                       {"OUTPUT.TITLE_HEADER_MODES.MODE4", "2", true},
                                                       {"OUTPUT.LABEL_HEADER_MODES.MODE5", "12288", true},
                                                       {"OUTPUT.LABEL_FOOTER_MODES.MODE6", "3584", true},
                                                       {"OUTPUT.TITLE_HEADER_MODES.MODE2", "0", true}}));
    // The refresh redrew the slots.
    EXPECT_EQ(TDXR5xOutputPage::SlotPicture(page.SlotButton(1)), 2);
    // 3584 on slot 16 reads back as picture 14, which is 3584 >> 8.
    EXPECT_EQ(TDXR5xOutputPage::SlotPicture(page.SlotButton(16)), 14);

    // A slot the layout lacks, and no value source: nothing is written.
    SetParameterTag(page.SlotButton(3), nullptr);
    Choose(page, 3, 2);
    output.exists = false;
    Choose(page, 1, 2);
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(OutputPage, SlotsShowTheirValuesPictureAndMarkTheirStrip)
{
    Values("OUTPUT.TITLE_HEADER_MODES.MODE1", "8192", "8192");
    // Above the field's largest element: the warning glyph and an error.
    Values("OUTPUT.TITLE_HEADER_MODES.MODE2", "1792", "0");
    // The largest element is valid.
    Values("OUTPUT.TITLE_HEADER_MODES.MODE3", "96", "96");
    // Footer mode 3 is slot 13, at shift 4. 80 = 5 << 4 shows picture 5 and differs from standard
    // 0.
    Values("OUTPUT.LABEL_FOOTER_MODES.MODE3", "80", "0");
    TDXR5xOutputPage& page = Page();
    const auto picture = [&page](int slot) { return TDXR5xOutputPage::SlotPicture(page.SlotButton(slot)); };
    EXPECT_EQ(picture(1), 2);
    EXPECT_EQ(picture(2), OutputTitleNoMatchPicture);
    EXPECT_EQ(picture(3), 6);
    EXPECT_EQ(picture(13), 5);
    // Slot 14, footer mode 4, was not set and shows entry 0.
    EXPECT_EQ(picture(14), 0);
    // 1792 = 7 << 8 on title slot 2 is above the limit 6 << 8, so the title strip turns red and
    // its marker image shows. The label strip is only yellow because its value merely differs from
    // standard. The tab gets image 0.
    EXPECT_EQ(PanelColour(page.OutputTitlePanelErrorPanel.panel), QColor(Qt::red));
    EXPECT_FALSE(page.OutputTitlePanelErrorPanel.image->isHidden());
    EXPECT_EQ(PanelColour(page.OutputLabelMainPanelErrorPanel.panel), QColor(Qt::yellow));
    EXPECT_EQ(TabImageIndex(page.Sheet()), 0);

    // A value that only differs from standard marks no tab; a value no item has shows the warning.
    Values("OUTPUT.TITLE_HEADER_MODES.MODE2", "256", "0");
    // 256 = 1 << 8 is HEADER_TOKEN1, now in range. 81 is not a multiple of 16, so no label item
    // matches and slot 13 shows the warning. Yet 81 equals standard and lies below 0xE0, so the
    // label strip goes plain.
    Values("OUTPUT.LABEL_FOOTER_MODES.MODE3", "81", "81");
    Redisplay();
    EXPECT_EQ(picture(2), 1);
    EXPECT_EQ(picture(13), OutputLabelNoMatchPicture);
    EXPECT_EQ(PanelColour(page.OutputTitlePanelErrorPanel.panel), QColor(Qt::yellow));
    EXPECT_EQ(PanelColour(page.OutputLabelMainPanelErrorPanel.panel), page.OutputGroupBox->palette().window().color());
    EXPECT_TRUE(page.OutputLabelMainPanelErrorPanel.image->isHidden());
    // With no out-of-range value left, the tab loses its image.
    EXPECT_EQ(TabImageIndex(page.Sheet()), -1);

    // Pointing at a slot ticks its entry and takes its caption as hint; the warning ticks none.
    MouseMove(page.SlotButton(1));
    const QList<QAction*> title = page.OutputTitleHeaderPopupMenu->actions();
    EXPECT_TRUE(title[2]->isChecked());
    EXPECT_FALSE(title[1]->isChecked());
    // The tooltip is the layout item's caption, HEADER_TOKEN2, not the menu text.
    EXPECT_EQ(page.SlotButton(1)->toolTip(), QStringLiteral("HEADER_TOKEN2"));
    // The preset tooltip shows that hovering a slot in warning state leaves its tooltip untouched.
    page.SlotButton(13)->setToolTip(QStringLiteral("before"));
    MouseMove(page.SlotButton(13));
    for (const QAction* item : page.OutputLabelHeaderFooterPopupMenu->actions())
        EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(page.SlotButton(13)->toolTip(), QStringLiteral("before"));
}

TEST_F(OutputPage, MonitorDrawsTheTelegramOnTheColoursOfItsParts)
{
    // All three mode1 fields sit at shift 12: 4096 is title element 1, 12288 label header element
    // 3, and 20480 footer element 5.
    Values("OUTPUT.TITLE_HEADER_MODES.MODE1", "4096", "0");
    Values("OUTPUT.LABEL_HEADER_MODES.MODE1", "12288", "0");
    Values("OUTPUT.LABEL_FOOTER_MODES.MODE1", "20480", "0");
    Values("DECODE.PROPERTY.LABELS_TO_DECODE", "2", "2");
    TDXR5xOutputPage& page = Page();
    const plat::PictureWidget* monitor = page.OutputMonitorImage;
    // One title row plus two label rows of 35, on top of the 5-pixel margin.
    EXPECT_EQ(monitor->Picture().size(), QSize(140, 5 + 3 * 35));
    const QColor aqua(0, 255, 255), lime(0, 255, 0), teal(0, 128, 128), white(Qt::white);
    // Title cells are aqua, label headers lime, footers teal and the label itself white. (42,42)
    // lies inside the label that starts at x 40, and (5,75) is the header of the second label row.
    EXPECT_EQ(At(monitor, 5, 5), aqua);
    EXPECT_EQ(At(monitor, 5, 40), lime);
    EXPECT_EQ(At(monitor, 42, 42), white) << "the barcode";
    EXPECT_EQ(At(monitor, 105, 40), teal);
    EXPECT_EQ(At(monitor, 5, 75), lime);
    // The margin outside every cell keeps the form's neutral colour.
    EXPECT_EQ(At(monitor, 2, 2), page.Form().NeutralColour());

    // All in one line, then without the label data.
    Values("OUTPUT.FORMATTER_MODES.MESSAGE_MODE", "1", "0");
    // Message mode 1 puts everything on one row. The single title element ends at 40, and each
    // label group takes 140, so the second header starts at 180.
    Redisplay();
    EXPECT_EQ(monitor->Picture().size(), QSize(40 + 2 * 140, 40));
    EXPECT_EQ(At(monitor, 40, 5), lime);
    EXPECT_EQ(At(monitor, 180, 5), lime);
    // Label output 1 drops the label cell, so the footer moves up to 75, right after the header.
    // The group still reserves its full width.
    Values("OUTPUT.FORMATTER_MODES.LABEL_OUTPUT", "1", "0");
    Redisplay();
    EXPECT_EQ(monitor->Picture().size(), QSize(40 + 2 * 140, 40));
    EXPECT_EQ(At(monitor, 75, 5), teal);
    EXPECT_EQ(At(monitor, 110, 5), lime);

    // The token glyphs carry the characters of the actual set, by their low byte.
    const auto token = [&](const char* value) {
        // The lambda sets token 1, redraws only the monitor and returns image 1 of the title image
        // list, which is the HEADER_TOKEN1 glyph.
        Values("OUTPUT.FORMATTER_CHARACTERS.OUTPUT_HEADER_TOKEN1", value, "0");
        page.DisplayOutputFormatterMonitorExecute();
        return page.OutputTitleHeaderImageList->Image(1);
    };
    const QImage a = token("65");
    // 321 = 256 + 65 draws the same glyph as 65, while 66 draws a different one.
    EXPECT_EQ(token("321"), a);
    EXPECT_NE(token("66"), a);
    EXPECT_EQ(page.OutputTitleHeaderPopupMenu->actions()[1]->icon().pixmap(30, 30).toImage().convertToFormat(
                  QImage::Format_RGB32),
              page.OutputTitleHeaderImageList->Masked(1).convertToFormat(QImage::Format_RGB32))
        << "the menu shows the repainted glyph";

    // A value that is no number ends the monitor with what it had.
    Values("OUTPUT.LABEL_HEADER_MODES.MODE2", "x", "0");
    Values("OUTPUT.FORMATTER_MODES.MESSAGE_MODE", "0", "0");
    page.DisplayPageOutputExecute();
    // Message mode 0 would lay out rows, so the unchanged one-line size shows the display stopped
    // at "x" before any new layout.
    EXPECT_EQ(monitor->Picture().size(), QSize(40 + 2 * 140, 40));
}

TEST_F(OutputPage, HoveringAStripShowsItsSlotBarUnderAGreyFunnel)
{
    TDXR5xOutputPage& page = Page();
    const QColor grey(128, 128, 128);
    // The group box's window colour, which the output image keeps outside the funnel.
    const QColor plain = page.OutputGroupBox->palette().window().color();
    // Hovering a strip shows only its own config bar: the label header bar at (87,90), with the
    // title bar hidden. Funnel pixels near the top are grey, while the far left and right stay
    // plain.
    MouseMove(page.OutputLabelHeaderPanel);
    EXPECT_TRUE(page.OutputLabelHeaderPanelConfig->isVisibleTo(page.OutputGroupBox));
    EXPECT_FALSE(page.OutputTitlePanelConfig->isVisibleTo(page.OutputGroupBox));
    EXPECT_EQ(page.OutputLabelHeaderPanelConfig->pos(), QPoint(87, 90));
    EXPECT_EQ(At(page.OutputImage, 132, 15), grey);
    EXPECT_EQ(At(page.OutputImage, 200, 2), grey);
    EXPECT_EQ(At(page.OutputImage, 5, 20), plain);
    EXPECT_EQ(At(page.OutputImage, 500, 5), plain);

    // Moving to the title hides the label header bar, places the title bar at (145,90) and clears
    // the earlier funnel pixel at (200,2). The footer shares the label bar's place at (87,90).
    MouseMove(page.OutputTitlePanel);
    EXPECT_FALSE(page.OutputLabelHeaderPanelConfig->isVisibleTo(page.OutputGroupBox));
    EXPECT_EQ(page.OutputTitlePanelConfig->pos(), QPoint(145, 90));
    EXPECT_EQ(At(page.OutputImage, 145, 10), grey);
    EXPECT_EQ(At(page.OutputImage, 200, 2), plain);
    MouseMove(page.OutputLabelFooterPanel);
    EXPECT_EQ(page.OutputLabelFooterPanelConfig->pos(), QPoint(87, 90));
    EXPECT_EQ(At(page.OutputImage, 400, 10), grey);
}

TEST_F(OutputPage, PropertiesDialogWritesOnlyChangedValuesInItsOrderAfterOk)
{
    TDXR5xOutputPage& page = Page();
    using Dialog = TGraphicConfigDXR52OutputPropertyForm;
    // The edits: bad read character 63, quality mode 2 and length 20.
    const auto edit = [](Dialog& d) {
        d.CharacterNoRead->SetCmpValueActual(63);
        d.ModeQuality->SetCmpValueActual(2);
        d.GeneralOutputLength->SetCmpValueActual(20);
    };
    main.changes.clear();
    // Cancelling after these edits writes nothing, neither as changes nor into the source.
    WhenShown<Dialog>(edit, false);
    page.OutputProperty->click();
    EXPECT_TRUE(main.changes.empty());
    EXPECT_TRUE(output.writes.empty());

    WhenShown<Dialog>(
        [this, edit](Dialog& d) {
            edit(d);
            // Nothing reaches the values while the dialog is open.
            EXPECT_TRUE(output.writes.empty());
        },
        true);
    page.OutputProperty->click();
    // The order is the dialog's commit order (length, quality mode, bad read character), not the
    // order of the edits. Each change has its third field true.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"OUTPUT.EQUAL_LENGTH_VALUE", "20", true},
                                                       {"OUTPUT.FORMATTER_MODES.QUALITY_MODE", "2", true},
                                                       {"OUTPUT.FORMATTER_CHARACTERS.BAD_READ_CHAR", "63", true}}));
    // The refresh marked the properties as different from standard.
    EXPECT_EQ(PanelColour(page.OutputPropertyErrorPanel.panel), QColor(Qt::yellow));
    // The busy cursor is restored once the dialog has closed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Accepting with no edits writes nothing, since only changed values are committed.
    WhenShown<Dialog>([](Dialog&) {}, true);
    page.OutputProperty->click();
    EXPECT_TRUE(main.changes.empty());
}

TEST_F(OutputPage, PropertiesDialogEnablesTheLengthOnlyForEqualLength)
{
    // As it opens, and as the mode changes; the length keeps its value.
    for (const char* mode : {"0", "48"}) {
        Values("OUTPUT.FORMATTER_MODES.OUTPUT_LENGTH_MODE", mode, "0");
        // A fresh dialog per mode reads the value just set. 48 is EQUAL_LENGTH.
        TGraphicConfigDXR52OutputPropertyForm dialog;
        dialog.show();
        EXPECT_EQ(dialog.GeneralOutputLength->isEnabled(), std::string(mode) == "48") << mode;
        dialog.ModeOutputLength->SetCmpValueActual(16);
        EXPECT_FALSE(dialog.GeneralOutputLength->isEnabled());
        dialog.ModeOutputLength->SetCmpValueActual(48);
        EXPECT_TRUE(dialog.GeneralOutputLength->isEnabled());
        // The length keeps the 1 stored by SetUp through both the disabling and the enabling.
        EXPECT_EQ(dialog.GeneralOutputLength->CmpValueActual(), 1);
        EXPECT_EQ(dialog.GeneralOutputDifferentOnly->CmpLabelSize(), 400);
    }
    // Dialog edits stay in the dialog; none reach the source without OK.
    EXPECT_TRUE(output.writes.empty());
}

TEST_F(OutputPage, ChannelModelsOpenTheDialogWithTheChannelAndMarkIt)
{
    TGraphicConfigDXR60OutputPropertyForm withChannel;
    TGraphicConfigDXR52OutputPropertyForm without;
    withChannel.show();
    without.show();
    // The channel variant is 30 pixels taller and has one binding more: the channel, bound first.
    EXPECT_EQ(withChannel.size(), QSize(672, 568));
    EXPECT_EQ(without.size(), QSize(672, 538));
    ASSERT_EQ(withChannel.Bindings().size(), 18u);
    EXPECT_EQ(withChannel.Bindings().front().control, withChannel.GeneralOutputChanal);
    EXPECT_EQ(withChannel.GeneralOutputChanal->CmpCfgManName(), "output.output_chanel");
    EXPECT_EQ(without.GeneralOutputChanal, nullptr);
    EXPECT_EQ(without.Bindings().size(), 17u);
    EXPECT_EQ(without.Bindings().front().path, "output.equal_length_value");
    EXPECT_EQ(without.CharacterBussy->CmpCfgManName(), "output.formatter_characters.busy_char");

    // Channel 1 differs from standard 0. Only a page built with OutputChannel::Present counts the
    // channel in its properties marker.
    Values("OUTPUT.OUTPUT_CHANEL", "1", "0");
    // The factory replaces only the output page, building it with the channel present.
    TGraphicConfigDXR51Form channelForm(nullptr, [] {
        TDXR5xPageFactory factory;
        factory.output = [](TGraphicConfigFormBase& form, const TDXR5xPages& pages) {
            return new TDXR5xOutputPage(form, pages, TDXR5xOutputPage::OutputChannel::Present);
        };
        return factory;
    }());
    channelForm.InitExecute(nullptr);
    TDXR5xOutputPage& page = *channelForm.Pages().output;
    EXPECT_EQ(PanelColour(page.OutputPropertyErrorPanel.panel), QColor(Qt::yellow));
    bool shown = false;
    // The click opens the channel dialog. The callback records whether it has the channel control,
    // and false closes the dialog without OK.
    WhenShown<TGraphicConfigDXR60OutputPropertyForm>(
        [&shown](TGraphicConfigDXR60OutputPropertyForm& d) { shown = d.GeneralOutputChanal != nullptr; }, false);
    page.OutputProperty->click();
    EXPECT_TRUE(shown);
    // The family's page without a channel does not mark it.
    EXPECT_NE(PanelColour(Page().OutputPropertyErrorPanel.panel), QColor(Qt::yellow));
}

TEST_F(OutputPage, ReleasesEverySlotBeforeTheLayoutWalk)
{
    TDXR5xOutputPage& page = Page();
    // Slot 16, label footer mode 6, is bound before the layout changes.
    ASSERT_NE(ParameterTag(page.SlotButton(16)), nullptr);
    // Another layout without the footer: no slot keeps a parameter of the one before.
    std::vector<LayoutLeaf> leaves;
    for (const LayoutLeaf& leaf : OutputLeaves())
        if (leaf.path.rfind("output.label_footer_modes", 0) != 0)
            leaves.push_back(leaf);
    FakeSource other(testsupport::LayoutText(leaves));
    other.Fill();
    // Every slot is released before the new layout is walked. Slot 16, whose path is gone, ends
    // with no parameter instead of one left over from the old layout.
    manager->ReinitialiseForm();
    EXPECT_EQ(ParameterTag(page.SlotButton(16)), nullptr);
    EXPECT_EQ(ParameterTag(page.SlotButton(1)), other.FindParameter("output.title_header_modes.mode1"));
    // The menu captions are rebuilt from the new layout's items; entry 14 is the last label
    // caption.
    EXPECT_EQ(page.OutputLabelHeaderFooterPopupMenu->actions()[14]->text(), QStringLiteral("BUSY_CHAR"));
}

namespace {

using OutputPageOfTheSample = Dxr51SampleFixture;

// Pixels of the monitor that are not its background.
int Drawn(const plat::PictureWidget* monitor, const QColor& background)
{
    // Counts each pixel whose colour differs from the background.
    int n = 0;
    const QImage& picture = monitor->Picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += QColor(picture.pixel(x, y)) != background;
    return n;
}

} // namespace

TEST_F(OutputPageOfTheSample, RendersItsTelegramAndWritesElementsIntoTheMaskedWord)
{
    TDXR5xOutputPage& page = *form->Pages().output;
    // The sample runs with its language, so the entries show translated captions instead of the
    // layout's item names.
    EXPECT_EQ(page.OutputTitleHeaderPopupMenu->actions()[3]->text(), QStringLiteral("Number of labels"));
    EXPECT_EQ(page.BarcodeLabel->text(), QStringLiteral("Label"));
    const plat::PictureWidget* monitor = page.OutputMonitorImage;
    // More than 500 non-neutral pixels show that the sample's monitor was drawn.
    EXPECT_GT(Drawn(monitor, form->NeutralColour()), 500);
    MouseMove(page.OutputLabelHeaderPanel);
    // Saves the sheet as dxr51_output.png while the label header strip is hovered.
    Render(page.Sheet(), "dxr51_output.png");

    // Two title elements in the word of four fields, the second label header element.
    Choose(page, 1, 3);
    Choose(page, 4, 3);
    Choose(page, 6, 8);
    // Slot 1 entry 3 gives 2 << 12 = 8192 and slot 4 entry 3 gives 2 << 0 = 2, while title mode 2
    // stays 0. Slot 6 entry 8 is label header mode 2 at shift 8: 7 << 8 = 1792.
    EXPECT_EQ(Actual("OUTPUT.TITLE_HEADER_MODES.MODE1"), "8192");
    EXPECT_EQ(Actual("OUTPUT.TITLE_HEADER_MODES.MODE4"), "2");
    EXPECT_EQ(Actual("OUTPUT.TITLE_HEADER_MODES.MODE2"), "0");
    EXPECT_EQ(Actual("OUTPUT.LABEL_HEADER_MODES.MODE2"), "1792");
    EXPECT_EQ(TDXR5xOutputPage::SlotPicture(page.SlotButton(4)), 2);
    // A title row and one label row: 5 + 2 * 35.
    EXPECT_EQ(monitor->Picture().height(), 5 + 2 * 35);
    MouseMove(page.OutputTitlePanel);
    Render(page.Sheet(), "dxr51_output_elements.png");

    // The shipped layout holds every parameter of the properties dialog.
    TGraphicConfigDXR52OutputPropertyForm dialog;
    dialog.show();
    // A control's bound name equals its path only when the layout holds that path; a missing path
    // leaves the name empty.
    for (const TBinding& row : dialog.Bindings())
        EXPECT_EQ(row.control->CmpCfgManName(), row.path);
    EXPECT_EQ(dialog.ModesGroupBox->title(), QStringLiteral("Output modes"));
    // The sample's length mode is not EQUAL_LENGTH, so the length stays disabled.
    EXPECT_FALSE(dialog.GeneralOutputLength->isEnabled());
}
