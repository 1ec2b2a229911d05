// The Decode page: the element-number texts both ways, what an entry writes, the key filter, the
// picker behind Define, the markers, and the page drawn from the sample project.
#include "dxr19fixture.h"
#include "elementnumberpicker.h"
#include "formhost.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "tdxr19decodepage.h"
#include "tzeb_cfgbit.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using Changes = std::vector<Change>;

// The order matches the row indices of the page's per-row arrays and of DXR19Symbologies().
enum Row { C2_5, C39, EAN, EAN_128, C_128, C93, UPC, CODABAR };

// Builds the changes expected from a fixed-count entry: LENGTH1 to LENGTH5 without refresh, then
// LENGTH_MODE "0" as the last change with refresh set.
Changes Counts(const char* code, std::array<const char*, 5> lengths)
{
    Changes writes;
    for (int i = 0; i < 5; ++i)
        writes.push_back({std::string("OEM_DECODE.") + code + ".FIX_LENGTH.LENGTH" + std::to_string(i + 1),
                          lengths[size_t(i)], false});
    writes.push_back({std::string("OEM_DECODE.") + code + ".LENGTH_MODE", "0", true});
    return writes;
}

class DecodePage : public Dxr19Fixture {
protected:
    void TearDown() override
    {
        // The picker that one test installs lives on that test's stack, so the global pointer is
        // cleared before the fixture tears down.
        CodeElementNumberOemForm = nullptr;
        Dxr19Fixture::TearDown();
    }
    TDXR19DecodePage* OpenPage()
    {
        // Open() may return null, in which case the page is null too, and tests ASSERT on it.
        form = Open();
        return form ? form->Pages().decode : nullptr;
    }
    // Put in as a paste would, past the key filter, then Enter.
    static void Enter(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Stores one row's length mode, its five fixed counts and its two interval bounds. The
    // interval defaults to zeros.
    void Counts(const char* code, int mode, std::array<int, 5> fixed, std::array<int, 2> interval = {})
    {
        const std::string prefix = std::string("OEM_DECODE.") + code + ".";
        Set(prefix + "LENGTH_MODE", std::to_string(mode));
        for (int i = 0; i < 5; ++i)
            Set(prefix + "FIX_LENGTH.LENGTH" + std::to_string(i + 1), std::to_string(fixed[size_t(i)]));
        for (int i = 0; i < 2; ++i)
            Set(prefix + "INTERVALL_LENGTH.LENGTH" + std::to_string(i + 1), std::to_string(interval[size_t(i)]));
    }

    TGraphicConfigDXR19Form* form = nullptr;
};

} // namespace

TEST_F(DecodePage, EveryEntryWritesItsParametersInOrderAndShowsAgain)
{
    const std::string ean = "OEM_DECODE.EAN.FIX_LENGTH.MODE_";
    const std::string upc = "OEM_DECODE.UPC.FIX_LENGTH.MODE_";
    const auto flags = [](const std::string& prefix, std::initializer_list<std::pair<const char*, const char*>> set) {
        Changes writes;
        for (const auto& [flag, value] : set)
            writes.push_back({prefix + flag, value, true});
        return writes;
    };
    struct Case {
        Row row;
        // For a counts row, "stored" is just the mode number. The loop below always stores fixed
        // {10, 0, 0, 0, 0} and interval {4, 30} with it.
        const char* stored; // "mode:fixed1,..." for a counts row, "short,long" for a flags row
        const char* text;
        Changes writes;
        const char* shown;
    } cases[] = {
        {C39, "2", "5,10,15", ::Counts("C39", {"5", "10", "15", "0", "0"}), "5,10,15"},
        {C2_5, "0", "7", ::Counts("C2_5", {"8", "0", "0", "0", "0"}), "8"},
        {C39, "0", "50", ::Counts("C39", {"49", "0", "0", "0", "0"}), "49"},
        {C_128, "0", "60", ::Counts("C_128", {"50", "0", "0", "0", "0"}), "50"},
        {C39,
         "0",
         "20-10",
         {{"OEM_DECODE.C39.INTERVALL_LENGTH.LENGTH1", "10", false},
          {"OEM_DECODE.C39.INTERVALL_LENGTH.LENGTH2", "20", false},
          {"OEM_DECODE.C39.LENGTH_MODE", "1", true}},
         "10-20"},
        // The lower bound stays as stored (4).
        {C39,
         "0",
         "15-",
         {{"OEM_DECODE.C39.INTERVALL_LENGTH.LENGTH2", "15", false}, {"OEM_DECODE.C39.LENGTH_MODE", "1", true}},
         "4-15"},
        {C39, "0", "0", {}, "10"},
        {C39, "0", "00", {}, "10"},
        {C39, "0", "", {}, "10"},
        {C39, "0", ",", ::Counts("C39", {"0", "0", "0", "0", "0"}), ""},
        {EAN, "1,1", ",", flags(ean, {{"8", "0"}, {"13", "0"}, {"8", "0"}, {"13", "0"}}), ""},
        {C93, "0", "FREE", {{"OEM_DECODE.C93.LENGTH_MODE", "2", true}}, "FREE"},
        {C93, "0", "F", {{"OEM_DECODE.C93.LENGTH_MODE", "2", true}}, "FREE"},
        {C93, "0", "FRE", {{"OEM_DECODE.C93.LENGTH_MODE", "2", true}}, "FREE"},
        {EAN, "0,0", "FREE", flags(ean, {{"8", "1"}, {"13", "1"}}), "8,13"},
        {UPC, "0,0", "F", flags(upc, {{"6", "1"}, {"12", "1"}}), "8,12"},
        {EAN, "0,1", "10", flags(ean, {{"8", "1"}, {"13", "0"}}), "8"},
        {EAN, "1,0", "20", flags(ean, {{"13", "1"}, {"8", "0"}}), "13"},
        {EAN, "0,1", "8,8", flags(ean, {{"8", "1"}, {"8", "1"}}), "8,13"},
        {UPC, "0,0", "8-12", flags(upc, {{"6", "1"}, {"12", "1"}}), "8,12"},
        {UPC, "0,1", "6", flags(upc, {{"6", "1"}, {"12", "0"}}), "8"},
        {CODABAR, "0", "1,2,3,4,5,6", ::Counts("CODABAR", {"1", "2", "3", "4", "5"}), "1,2,3,4,5"},
        {C39, "0", "5,10-20", ::Counts("C39", {"5", "20", "0", "0", "0"}), "5,20"},
        {C39,
         "0",
         "5-10,20",
         {{"OEM_DECODE.C39.INTERVALL_LENGTH.LENGTH1", "5", false},
          {"OEM_DECODE.C39.INTERVALL_LENGTH.LENGTH2", "10", false},
          {"OEM_DECODE.C39.LENGTH_MODE", "1", true}},
         "5-10"},
    };
    TDXR19DecodePage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        const TDXR19Symbology& row = DXR19Symbologies()[size_t(c.row)];
        // Flag rows take their short and long flags from the characters at positions 0 and 2 of
        // the stored text.
        if (row.Flags()) {
            const std::string stored = c.stored;
            Set(row.Prefix() + row.shortFlag, stored.substr(0, 1));
            Set(row.Prefix() + row.longFlag, stored.substr(2, 1));
        } else {
            Counts(row.name, std::stoi(c.stored), {10, 0, 0, 0, 0}, {4, 30});
        }
        // The row is switched on so that its edit takes input.
        Set(row.Prefix() + "ACTIVATION", "1");
        // Displaying once loads the stored state before the entry. Displaying again after the
        // entry shows what the writes left behind.
        page->DisplaySymbologyParameterExecute(c.row);
        Enter(page->ElementNumber[c.row], c.text);
        EXPECT_EQ(main.TakeChanges(), c.writes) << row.name << " \"" << c.text << '"';
        page->DisplaySymbologyParameterExecute(c.row);
        EXPECT_EQ(page->ElementNumber[c.row]->text().toStdString(), c.shown) << row.name << " \"" << c.text << '"';
    }
}

TEST_F(DecodePage, LeavingAnEditWritesOnlyWhatWasEdited)
{
    // The stored counts are {0, 5}, which shows as "5" with the error colour, since C2_5 counts
    // must be even.
    Counts("C2_5", 0, {0, 5, 0, 0, 0});
    TDXR19DecodePage* page = OpenPage();
    QLineEdit* edit = page->ElementNumber[C2_5];
    ASSERT_EQ(edit->text(), "5");
    ASSERT_EQ(PanelColour(page->ElementNumberMarker[C2_5].panel), TFormHost::Colour(TFormHost::ColourRole::ErrorPanel));
    // Tabbing through neither moves the stored counts forward nor makes the odd count even.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
    EXPECT_TRUE(main.changes.empty());
    EXPECT_EQ(Actual("OEM_DECODE.C2_5.FIX_LENGTH.LENGTH2"), "5");

    // Once edited, leaving writes; a window losing the focus does not.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, ",9");
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // Losing focus because the window changed is not a leave, so nothing is written yet.
    QApplication::sendEvent(edit, &away);
    EXPECT_TRUE(main.changes.empty());
    QApplication::sendEvent(edit, &out);
    // The tab-out writes 5 and 9 raised to even counts, 6 and 10.
    EXPECT_EQ(main.TakeChanges(), ::Counts("C2_5", {"6", "10", "0", "0", "0"}));
    EXPECT_EQ(edit->text(), "6,10");
    // Valid now, though not the standard 10.
    EXPECT_EQ(PanelColour(page->ElementNumberMarker[C2_5].panel),
              TFormHost::Colour(TFormHost::ColourRole::StandardPanel));
}

TEST_F(DecodePage, TheKeyFilterTakesWhatTheTextsFormAllows)
{
    TDXR19DecodePage* page = OpenPage();
    QLineEdit* edit = page->ElementNumber[C39];
    struct Case {
        const char* start;
        bool selectAll;
        const char* typed;
        const char* result;
    } cases[] = {
        {"", false, "1a2,3-4", "12,34"}, // a list takes no "-"
        {"", false, "4-5,6-", "4-56"},   // a range takes no second separator
        {"", false, "free", "FREE"},     // typed as F, R, E, E
        {"", false, "fx9", "F"},
        {"5,6", false, "-", "5,6"},
        {"5,6", true, "-", "-"}, // the selection goes first
        {"", false, "123456789012345678901234", "12345678901234567890"},
    };
    for (const Case& c : cases) {
        // Each case starts with the cursor at the end of its start text, or with everything
        // selected.
        edit->setText(c.start);
        edit->setCursorPosition(int(edit->text().size()));
        if (c.selectAll)
            edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text().toStdString(), c.result) << '"' << c.typed << '"';
    }
    // Typing alone never writes; only a commit does.
    EXPECT_TRUE(main.changes.empty());
    // Enter commits and the edit keeps the focus.
    edit->setFocus();
    edit->setText("12");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(main.TakeChanges(), ::Counts("C39", {"12", "0", "0", "0", "0"}));
    // Passes either when the edit still has focus or when no widget has focus at all.
    EXPECT_TRUE(edit->hasFocus() || !QApplication::focusWidget());
}

TEST_F(DecodePage, DefineFillsThePickerFromTheRowAndWritesItsChoice)
{
    Set("OEM_DECODE.EAN.FIX_LENGTH.MODE_8", "1");
    Set("OEM_DECODE.EAN.FIX_LENGTH.MODE_13", "1");
    Set("OEM_DECODE.EAN.ACTIVATION", "1");
    Counts("C39", 1, {0, 0, 0, 0, 0}, {4, 30});
    Set("OEM_DECODE.C39.ACTIVATION", "1");
    TCodeElementNumberOemForm picker;
    CodeElementNumberOemForm = &picker;
    TDXR19DecodePage* page = OpenPage();
    std::array<int, 7> handed{};
    const auto define = [&](Row row, bool ok, const char* chosen) {
        // click() opens the picker modally and blocks. The zero-time timer fires inside the
        // picker's own event loop, records what the row handed over, and then closes the picker.
        QTimer::singleShot(0, [&, ok, chosen] {
            handed = {picker.CodeType, picker.LengthMode, picker.Length1, picker.Length2,
                      picker.Length3,  picker.Length4,    picker.Length5};
            picker.ElementNumberEdit->setText(chosen);
            ok ? picker.accept() : picker.reject();
        });
        page->ElementNumberDefine[row]->click();
    };
    define(EAN, false, "13");
    // EAN hands code type 7 with mode 0 and its lengths 8 and 13. Cancelling writes nothing and
    // leaves the text as it was.
    EXPECT_EQ(handed, (std::array<int, 7>{7, 0, 8, 13, 0, 0, 0}));
    EXPECT_TRUE(main.changes.empty());
    EXPECT_EQ(page->ElementNumber[EAN]->text(), "8,13");

    define(C39, true, "6,8");
    // C39 in interval mode hands mode 1 with its bounds 4 and 30. Accepting "6,8" writes them as
    // fixed counts.
    EXPECT_EQ(handed, (std::array<int, 7>{2, 1, 4, 30, 0, 0, 0}));
    EXPECT_EQ(main.TakeChanges(), ::Counts("C39", {"6", "8", "0", "0", "0"}));
    EXPECT_EQ(page->ElementNumber[C39]->text(), "6,8");
    // After the picker closes, Length1 holds 0 rather than the 4 it was handed.
    EXPECT_EQ(picker.Length1, 0);
}

TEST_F(DecodePage, RowsShowTheirStoredStateAndEnableByTheirSwitch)
{
    Set("OEM_DECODE.C2_5.ACTIVATION", "0");
    Counts("EAN_128", 3, {10, 0, 0, 0, 0});
    Counts("C93", 0, {7, 0, 0, 0, 0}); // the standard is FREE
    Set("OEM_DECODE.C39.PROPERTY.NO_MULTI_READ", "4");
    // Every row is switched off. Off rows disable their edit, Define and Properties controls, and
    // with all rows off the shared code-properties button is disabled too.
    for (const char* name : {"C2_5", "C39", "EAN", "EAN_128", "C_128", "C93", "UPC", "CODABAR"})
        Set(std::string("OEM_DECODE.") + name + ".ACTIVATION", "0");
    TDXR19DecodePage* page = OpenPage();
    // The group box's own colour serves as the neutral colour for a marker with nothing to report.
    const QColor neutral = PanelColour(page->CodeGroupBox);
    const QColor differs = TFormHost::Colour(TFormHost::ColourRole::StandardPanel);
    const QColor error = TFormHost::Colour(TFormHost::ColourRole::ErrorPanel);
    for (QWidget* control : std::initializer_list<QWidget*>{page->ElementNumber[C2_5], page->ElementNumberDefine[C2_5],
                                                            page->Properties[C2_5], page->DecodeCodeProperties})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // A length mode no row knows shows nothing, and is out of its limits.
    EXPECT_EQ(page->ElementNumber[EAN_128]->text(), "");
    EXPECT_EQ(PanelColour(page->ElementNumberMarker[EAN_128].panel), error);
    EXPECT_EQ(TabImageIndex(page->Sheet()), TFormHost::ErrorPicture);
    // A difference colours the marker only.
    EXPECT_EQ(PanelColour(page->ElementNumberMarker[C93].panel), differs);
    EXPECT_EQ(PanelColour(page->PropertiesMarker[C39].panel), differs);
    EXPECT_EQ(PanelColour(page->ElementNumberMarker[UPC].panel), neutral);
    // Mode 2 is a known mode, so displaying again clears the error picture from the tab.
    Set("OEM_DECODE.EAN_128.LENGTH_MODE", "2");
    page->DisplayDecodeParameterExecute();
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);

    Set("OEM_DECODE.C_128.ACTIVATION", "1");
    // A fixed count of 51 for C_128 is out of its limits; a test above lowers 60 to 50. The marker
    // turns to the error colour, shows its image, and the tab shows the error picture again.
    Counts("C_128", 0, {51, 0, 0, 0, 0});
    page->DisplayDecodeParameterExecute();
    EXPECT_TRUE(page->DecodeCodeProperties->isEnabled());
    EXPECT_EQ(PanelColour(page->ElementNumberMarker[C_128].panel), error);
    EXPECT_EQ(TabImageIndex(page->Sheet()), TFormHost::ErrorPicture);
    const TStateMarker& marker = page->ElementNumberMarker[C_128];
    EXPECT_TRUE(marker.image->isVisibleTo(marker.panel));
}

using SampleDecodePage = Dxr19SampleFixture;

TEST_F(SampleDecodePage, ShowsTheSampleAndRendersIt)
{
    TGraphicConfigDXR19Form* form = Open();
    ASSERT_NE(form, nullptr);
    TDXR19DecodePage* page = form->Pages().decode;
    // These are the texts expected for the eight rows, in Row order, from the sample project.
    const char* shown[] = {"10", "5,10,15", "8,13", "FREE", "FREE", "FREE", "8,12", "6,8"};
    for (int i = 0; i < DXR19SymbologyCount; ++i)
        EXPECT_EQ(page->ElementNumber[i]->text().toStdString(), shown[i]) << i;
    EXPECT_TRUE(page->ElementNumber[C39]->isEnabled());
    EXPECT_FALSE(page->ElementNumber[C93]->isEnabled());
    EXPECT_EQ(PanelColour(page->ElementNumberMarker[C39].panel),
              TFormHost::Colour(TFormHost::ColourRole::StandardPanel));
    ASSERT_FALSE(Render(form, page->Sheet(), "dxr19_decode.png").isNull());
}
