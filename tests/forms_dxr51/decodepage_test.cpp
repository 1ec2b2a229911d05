// The Decode page: element-number texts, the code slots' marks, the type change, the picker, and
// the page drawn from the sample project.
#include "dxr51fixture.h"
#include "dxr51samplefixture.h"
#include "dxr5xcodeslots.h"
#include "elementnumberpicker.h"
#include "formhost.h"
#include "parameterstate.h"
#include "qt/picturewidget.h"
#include "support/tempdir.h"
#include "tdxr5xdecodepage.h"
#include "tzeb_cfgcombo.h"

#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <random>

namespace {

using Change = testsupport::FakeMainWindow::Change;
using Parameter = VlCfgConfigLayout::Parameter;

// Builds the four changes that committing one slot's element-number text should send to the main
// window. They come in the fixed order mode, LENGTH1, LENGTH2, LENGTH3, and only the last carries
// the refresh flag, so the page redraws once, after all four are stored. values[0] is the mode, so
// slot 2 with {"0","8","13","0"} gives DECODE.CODE2.LENGTH_MODE = 0 through DECODE.CODE2.LENGTH3 =
// 0, with the refresh on the last.
std::vector<Change> LengthWrites(int slot, const std::array<const char*, 4>& values)
{
    const std::string group = "DECODE.CODE" + std::to_string(slot) + ".";
    return {{group + "LENGTH_MODE", values[0], false},
            {group + "LENGTH1", values[1], false},
            {group + "LENGTH2", values[2], false},
            {group + "LENGTH3", values[3], true}};
}

} // namespace

// Each row pairs a text with the mode and three counts the parser must return. A dash as the first
// separator sets mode 64 and a comma leaves it 0. A leading separator leaves the first count 0, so
// "-12" gives {64, 0, 12, 0}. Bytes that are neither digit nor separator are skipped without
// ending a count, so "1x2.3" reads as 123.
TEST(ElementNumberText, ReadsCountsAndSeparatorsAsTyped)
{
    struct Case {
        const char* text;
        TElementNumbers numbers;
    };
    const Case cases[] = {
        {"4-20,30", {64, 4, 20, 30}},
        {"1,2,3,4", {0, 1, 2, 34}}, // digits after a third separator go on in the third count
        {"", {0, 0, 0, 0}},
        {"8,13", {0, 8, 13, 0}},
        {"-12", {64, 0, 12, 0}},
        {"2,4-6", {0, 2, 4, 6}},   // only the first separator sets the mode
        {"1x2.3", {0, 123, 0, 0}}, // pasted bytes that are no digit pass by
        {"\xff\x80\x01"
         "5\t,\xb9"
         "7",
         {0, 5, 7, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseElementNumberText(c.text), c.numbers) << '"' << c.text << '"';

    // Any length: a count saturates instead of wrapping around.
    const std::string huge(100000, '9');
    EXPECT_EQ(ParseElementNumberText(huge + "," + huge).length2, TElementNumbers::SaturatedCount);
    // The fixed seed keeps the 2000 random texts the same on every run. Each is 0 to 63 bytes,
    // roughly one in seven a comma and the rest any byte value. Whatever they hold, the mode must
    // stay 0 or 64 and each count within 0 to SaturatedCount.
    std::mt19937 random(51);
    for (int run = 0; run < 2000; ++run) {
        std::string text(random() % 64, '\0');
        for (char& c : text)
            c = static_cast<char>(random() % 7 == 0 ? ',' : random() % 256);
        const TElementNumbers n = ParseElementNumberText(text);
        EXPECT_TRUE(n.lengthMode == 0 || n.lengthMode == 64);
        for (std::int64_t count : {n.length1, n.length2, n.length3})
            EXPECT_TRUE(count >= 0 && count <= TElementNumbers::SaturatedCount);
    }
}

// FitsStorage accepts a value only if the parameter's storage would keep it as given. 300 in an
// unsigned BYTE would come back as 300 - 256 = 44, a signed BYTE stops at 127, and a WORD stops at
// 65535. A masked WORD_SELECTION takes only values inside the mask's bits, so 0x2000 fits 0xF000
// while 2 does not. BIT and STRING parameters refuse even the small values tried here.
TEST(ElementNumberText, AValueFitsOnlyWhereItIsStoredUnchanged)
{
    struct Case {
        std::uint32_t type;
        bool isSigned;
        std::uint32_t mask;
        std::int64_t value;
        bool fits;
    };
    const Case cases[] = {
        {Parameter::BYTE, false, 0xFFFFFFFF, 255, true},
        {Parameter::BYTE, false, 0xFFFFFFFF, 300, false}, // would be stored as 44
        {Parameter::BYTE, false, 0xFFFFFFFF, -1, false},
        {Parameter::BYTE_SELECTION, false, 0xFFFFFFFF, 64, true},
        {Parameter::BYTE, true, 0xFFFFFFFF, 127, true},
        {Parameter::BYTE, true, 0xFFFFFFFF, 128, false},
        {Parameter::WORD, false, 0xFFFFFFFF, 65535, true},
        {Parameter::WORD, false, 0xFFFFFFFF, 65536, false},
        {Parameter::WORD_SELECTION, false, 0xF000, 0x2000, true},
        {Parameter::WORD_SELECTION, false, 0xF000, 2, false}, // outside the mask's bits
        {Parameter::DWORD, false, 0xFFFFFFFF, 0xFFFFFFFFLL, true},
        {Parameter::DWORD, false, 0xFFFFFFFF, TElementNumbers::SaturatedCount, false},
        {Parameter::BIT, false, 0xFFFFFFFF, 2, false},
        {Parameter::STRING, false, 0xFFFFFFFF, 0, false},
    };
    // Selection types get this one item as their list and, like STRING, a 1 in the fourth
    // constructor argument; the other types get an empty list and 0.
    Parameter item("ITEM", Parameter::SELECTION_ITEM, 0, 0, 0, {}, nullptr, true, false, false, 0, 0);
    for (const Case& c : cases) {
        const bool selection = c.type == Parameter::BYTE_SELECTION || c.type == Parameter::WORD_SELECTION;
        const bool sized = selection || c.type == Parameter::STRING;
        Parameter parameter("LENGTH1", c.type, 0, sized ? 1 : 0, 0,
                            selection ? VlCfgConfigLayout::ParamList{&item} : VlCfgConfigLayout::ParamList{}, nullptr,
                            true, false, false, 0, 0);
        parameter.SetSigned(c.isSigned);
        parameter.SetMask(c.mask);
        EXPECT_EQ(FitsStorage(parameter, c.value), c.fits) << c.type << " " << c.value;
    }
}

// EvaluateCodeSlot sets StateError when the code type or a member's limits forbid the lengths, and
// StateDiffers when an actual value differs from its standard; both bits can be set together. The
// helper's last field is 64 for LENGTH_MODE and 63 otherwise, so LENGTH1 = 64 in "above the
// maximum" is an error. A TYPE member is not marked here, even with 99 against 0.
TEST(CodeSlots, MarkWhatTheCodeTypeAndTheLimitsForbid)
{
    // standard defaults to -1, meaning the same as actual, so a member differs only when a case
    // passes its own standard.
    const auto member = [](const char* name, std::int32_t actual, std::int32_t standard = -1) {
        return TCodeSlotMember{name, actual, standard < 0 ? actual : standard, 0,
                               std::string(name) == "LENGTH_MODE" ? 64 : 63};
    };
    struct Case {
        const char* what;
        std::uint8_t type;
        std::vector<TCodeSlotMember> members;
        std::uint8_t state;
    };
    const Case cases[] = {
        {"UPC 8 and 12", 6, {member("LENGTH_MODE", 0), member("LENGTH1", 8), member("LENGTH2", 12)}, 0},
        {"UPC 8 and 10", 6, {member("LENGTH_MODE", 0), member("LENGTH1", 8), member("LENGTH2", 10)}, StateError},
        {"2/5 odd", 1, {member("LENGTH_MODE", 0), member("LENGTH1", 9)}, StateError},
        {"2/5 interval 10 to 20", 1, {member("LENGTH_MODE", 64), member("LENGTH1", 10), member("LENGTH2", 20)}, 0},
        {"mode differs", 2, {member("LENGTH_MODE", 64, 0), member("LENGTH1", 4)}, StateDiffers},
        {"above the maximum", 2, {member("LENGTH1", 64)}, StateError},
        {"differs and error", 2, {member("LENGTH1", 64, 4)}, StateError | StateDiffers},
        {"the type is not marked here", 0, {member("TYPE", 99, 0)}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateCodeSlot(c.type, c.members).state, c.state) << c.what;
    // The evaluated slot formats back through the picker's formatter. Mode 64 puts a dash between
    // the first two counts and a comma before the third, giving "4-20,30", which the parser reads
    // back as the same four values.
    const TCodeSlotState slot = EvaluateCodeSlot(2, {member("TYPE", 2), member("LENGTH_MODE", 64), member("LENGTH1", 4),
                                                     member("LENGTH2", 20), member("LENGTH3", 30)});
    EXPECT_EQ(TCodeElementNumberButtonForm::FormatElementNumberText(slot.lengthMode, slot.length1, slot.length2,
                                                                    slot.length3),
              "4-20,30");
}

// Every slot row must lie inside the group box with its five parts left to right and not
// overlapping. Each row's band must sit below the one before it, starting below the two headings
// and ending above the number-of-barcodes control.
TEST(CodeSlots, RowsStayApartInsideTheGroupBox)
{
    const TDecodePageGeometry page = DecodePageGeometry();
    const QRect inside(QPoint(0, 0), page.groupBox.size());
    QRect above = page.typeHeading.united(page.elementHeading);
    for (int n = 1; n <= TDXR5xDecodePage::SlotCount; ++n) {
        const TCodeSlotGeometry g = CodeSlotGeometry(n);
        const std::vector<QRect> row{g.label, g.type, g.elementPanel, g.define, g.propertiesPanel};
        // band starts as an empty QRect, and |= widens it to the union of the row's parts, so its
        // top and bottom span the whole row.
        QRect band;
        for (size_t k = 0; k < row.size(); ++k) {
            EXPECT_TRUE(inside.contains(row[k])) << n << " " << k;
            if (k > 0) {
                EXPECT_LE(row[k - 1].right(), row[k].left()) << n << " " << k;
            }
            band |= row[k];
        }
        // The edit and the button are placed in their panel's own coordinates, hence the panel's
        // size taken at the origin.
        EXPECT_TRUE(QRect(QPoint(0, 0), g.elementPanel.size()).contains(g.elementEdit));
        EXPECT_TRUE(QRect(QPoint(0, 0), g.propertiesPanel.size()).contains(g.propertiesButton));
        EXPECT_LT(above.bottom(), band.top()) << n;
        above = band;
    }
    EXPECT_LT(above.bottom(), page.numberOfBarcodes.top());
    EXPECT_LE(page.numberOfBarcodes.right(), page.propertiesPanel.left());
    EXPECT_TRUE(inside.contains(page.propertiesPanel));
    // The page control is 560 x 401, its tabs on top.
    EXPECT_LE(page.groupBox.right(), 552);
    // Keeps the group box at least 30 pixels above the page control's 401-pixel height, leaving
    // that room for the tabs on top.
    EXPECT_LE(page.groupBox.bottom(), 401 - 30);
}

namespace {

class DecodePage : public Dxr51Fixture {
protected:
    // The picker test points the global CodeElementNumberButtonForm at a picker on its own stack.
    // Clearing it here keeps later tests from reaching a destroyed object.
    void TearDown() override
    {
        CodeElementNumberButtonForm = nullptr;
        Dxr51Fixture::TearDown();
    }
    // Opens the form through the manager and returns its Decode page. Setting both actual and
    // standard to 1 for the general properties keeps them within limits and not differing.
    // TakeChanges then drops anything written while opening, so each test sees only its own
    // writes.
    TDXR5xDecodePage* OpenPage()
    {
        // The general decoder properties inside their limits, so only the slots mark the page.
        for (const char* name :
             {"LABELS_TO_DECODE", "PTX_QUIET_ZONE_SIZE", "MAX_ELEMENT_RELATION", "SCN_MAX_WIDTH_VARIATION",
              "SCN_MAX_INTER_CHAR_GAP", "SCANS_BETWEEN_LABELS", "PATTERN_POSITION_TOLERANCE", "EQUAL_DECODE_RESULT"})
            source.Values(std::string("DECODE.PROPERTY.") + name, "1", "1");
        form = Open();
        main.TakeChanges();
        return form->Pages().decode;
    }
    // Typed in, then Enter.
    static void Enter(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Sets the slot's TYPE and its four length members with actual equal to standard, so only
    // values a test changes afterwards can mark the slot as differing. Call it before OpenPage,
    // which reads these values.
    void Slot(int n, const char* type, const std::array<const char*, 4>& lengths)
    {
        const std::string group = "DECODE.CODE" + std::to_string(n) + ".";
        source.Values(group + "TYPE", type, type);
        const char* members[] = {"LENGTH_MODE", "LENGTH1", "LENGTH2", "LENGTH3"};
        for (int k = 0; k < 4; ++k)
            source.Values(group + members[k], lengths[k], lengths[k]);
    }
    static QColor Colour(TFormHost::ColourRole role) { return TFormHost::Colour(role); }

    // Null until OpenPage.
    TGraphicConfigDXR51Form* form = nullptr;
};

} // namespace

// For each text, the page must write the mode and three lengths, refreshing only on the last. It
// must then show the text reformatted from the stored values: "1,2,3,4" is stored as 1, 2, 34 and
// comes back as "1,2,34".
TEST_F(DecodePage, AnEnteredTextWritesModeAndLengthsWithTheRefreshOnTheLast)
{
    Slot(1, "2", {"0", "0", "0", "0"});
    TDXR5xDecodePage* page = OpenPage();
    QLineEdit* edit = page->SlotElementNumber[0];
    struct Case {
        const char* text;
        std::array<const char*, 4> written;
        const char* shown; // after the refresh
    };
    const Case cases[] = {
        {"4-20,30", {"64", "4", "20", "30"}, "4-20,30"},
        {"1,2,3,4", {"0", "1", "2", "34"}, "1,2,34"},
        {"", {"0", "0", "0", "0"}, ""},
        {"-12", {"64", "0", "12", "0"}, "-12"},
    };
    for (const Case& c : cases) {
        Enter(edit, c.text);
        EXPECT_EQ(main.TakeChanges(), LengthWrites(1, c.written)) << c.text;
        EXPECT_EQ(edit->text().toStdString(), c.shown);
    }

    // Leaving the edit commits too; a window losing the focus does not.
    edit->setText("8,13");
    // ActiveWindowFocusReason is the focus leaving with the whole window, which must not commit.
    // TabFocusReason is the user moving on inside the window, which does commit.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit, &away);
    EXPECT_TRUE(main.changes.empty());
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
    EXPECT_EQ(main.TakeChanges(), LengthWrites(1, {"0", "8", "13", "0"}));

    // Without a configuration manager nothing is written and nothing escapes.
    source.exists = false;
    Enter(edit, "5");
    EXPECT_TRUE(main.changes.empty());
}

// Typed keys pass the edit's filter only as digits, comma and dash, and the edit stops at eight
// characters. So "1a.2,B3-" keeps "12,3-", and of "45678" only "456" fits. Editing keys such as
// Backspace change the text without committing.
TEST_F(DecodePage, TheEditTakesOnlyDigitsAndSeparatorsUpToEightCharacters)
{
    Slot(2, "2", {"0", "0", "0", "0"});
    TDXR5xDecodePage* page = OpenPage();
    QLineEdit* edit = page->SlotElementNumber[1];
    QTest::keyClicks(edit, "1a.2,B3-");
    EXPECT_EQ(edit->text(), "12,3-");
    QTest::keyClicks(edit, "45678");
    EXPECT_EQ(edit->text(), "12,3-456");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "12,3-45");
    EXPECT_TRUE(main.changes.empty());

    // Pasted text keeps what fits and may hold anything; it reads safely.
    edit->clear();
    // A paste bypasses the per-key filtering but is still cut to ElementNumberLength characters.
    QApplication::clipboard()->setText("7\xc3\xa4,99999999999999999999");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text().size(), TDXR5xDecodePage::ElementNumberLength);
    // setText puts the whole text in. On Return the non-digit bytes are skipped, and the second
    // count of twenty nines is far beyond a byte, so nothing is written.
    edit->setText(QString::fromUtf8("7\xc3\xa4,99999999999999999999"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(main.changes.empty()); // the second count does not fit its byte
}

// 300 passes the parser but not LENGTH1's byte, so the page refuses it. Nothing is written, the
// stored count stays 1, the slot's marker and the tab show the error, and the typed text stays
// visible for correction. 100 fits the byte but not the slot's limits, so it is written and then
// marked by the refreshing display. "1-32" clears the mark again.
TEST_F(DecodePage, AValueItsByteCannotHoldIsRefusedWithTheErrorMark)
{
    Slot(1, "2", {"64", "1", "32", "0"});
    TDXR5xDecodePage* page = OpenPage();
    const TStateMarker& marker = page->SlotElementNumberMarker[0];
    ASSERT_EQ(page->SlotElementNumber[0]->text(), "1-32");
    // -1 means the tab shows no image before the refusal.
    ASSERT_EQ(TabImageIndex(page->Sheet()), -1);

    Enter(page->SlotElementNumber[0], "300");
    EXPECT_TRUE(main.changes.empty());
    EXPECT_EQ(source.actual.at("DECODE.CODE1.LENGTH1"), "1");
    EXPECT_EQ(PanelColour(marker.panel), Colour(TFormHost::ColourRole::ErrorPanel));
    EXPECT_TRUE(marker.image->isVisibleTo(marker.panel));
    EXPECT_EQ(TabImageIndex(page->Sheet()), TFormHost::ErrorPicture);
    EXPECT_EQ(page->SlotElementNumber[0]->text(), "300");

    // A count that fits its byte but not its limits is written and then marked by the display.
    Enter(page->SlotElementNumber[0], "100");
    EXPECT_EQ(main.TakeChanges(), LengthWrites(1, {"0", "100", "0", "0"}));
    EXPECT_EQ(PanelColour(marker.panel), Colour(TFormHost::ColourRole::ErrorPanel));

    Enter(page->SlotElementNumber[0], "1-32");
    EXPECT_EQ(main.TakeChanges().size(), 4u);
    EXPECT_FALSE(marker.image->isVisibleTo(marker.panel));
}

// Changing the type first zeroes the four lengths without a refresh, then writes TYPE last with
// the refresh. The redraw therefore sees the new type together with empty lengths, not 8,13 under
// a type that may forbid them.
TEST_F(DecodePage, ATypeChangeClearsTheLengthsBeforeItCommitsTheType)
{
    Slot(3, "2", {"0", "8", "13", "0"});
    TDXR5xDecodePage* page = OpenPage();
    ASSERT_EQ(page->SlotElementNumber[2]->text(), "8,13");
    page->SlotType[2]->SetCmpValueActual(6);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"DECODE.CODE3.LENGTH_MODE", "0", false},
                                                       {"DECODE.CODE3.LENGTH1", "0", false},
                                                       {"DECODE.CODE3.LENGTH2", "0", false},
                                                       {"DECODE.CODE3.LENGTH3", "0", false},
                                                       {"DECODE.CODE3.TYPE", "6", true}}));
    EXPECT_EQ(page->SlotElementNumber[2]->text(), "");

    // Without a manager only the form's change entry runs, and it writes nothing either.
    source.exists = false;
    page->SlotType[2]->SetCmpValueActual(2);
    EXPECT_TRUE(main.changes.empty());
}

// Slot 1 has type 0, so its controls are disabled. Slot 2 is type 6 with valid lengths 8 and 12
// and keeps the neutral colour of the digit reference group box. Slot 3's length mode stands at 64
// against a standard of 0. That colours its panel as differing but leaves the tab without an
// image, since only errors reach the tab.
TEST_F(DecodePage, SlotsShowTheirStateAndEnableByType)
{
    Slot(1, "0", {"0", "0", "0", "0"});
    Slot(2, "6", {"0", "8", "12", "0"});
    Slot(3, "9", {"64", "4", "15", "0"});
    source.Values("DECODE.CODE3.LENGTH_MODE", "64", "0");
    Slot(4, "2", {"0", "0", "0", "0"});
    source.Values("DECODE.PROPERTY.PHARMACODE_LABEL_DIRECTION", "1", "0");
    TDXR5xDecodePage* page = OpenPage();

    for (QWidget* control : std::initializer_list<QWidget*>{page->SlotElementNumber[0],
                                                            page->SlotElementNumberDefine[0], page->SlotProperties[0]})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(page->SlotElementNumber[1]->isEnabled());
    const QColor neutral = PanelColour(page->DigitReferenceGroupBox);
    const QColor standard = Colour(TFormHost::ColourRole::StandardPanel);
    EXPECT_EQ(PanelColour(page->SlotElementNumberMarker[1].panel), neutral);
    // The length mode differs from the standard: the panel says so, the tab does not.
    EXPECT_EQ(PanelColour(page->SlotElementNumberMarker[2].panel), standard);
    EXPECT_EQ(TabImageIndex(page->Sheet()), -1);
    // The Pharmacode slot's properties take in its reading direction; the Code 39 slot's do not.
    EXPECT_EQ(PanelColour(page->SlotPropertiesMarker[2].panel), standard);
    EXPECT_FALSE(page->SlotPropertiesMarker[3].image->isVisibleTo(page->SlotPropertiesMarker[3].panel));
    EXPECT_FALSE(page->SlotPropertiesMarker[0].image->isVisibleTo(page->SlotPropertiesMarker[0].panel));
    // These values change the source without redrawing; only the explicit
    // DisplayDecodeParameterExecute below shows them. The Code 39 checksum then differs on slot
    // 4's properties, and 99 marks the general properties panel as an error.
    source.Values("DECODE.PROPERTY.CHECK_SUMM_VERIFICATION.CODE_39", "1", "0");
    source.Values("DECODE.PROPERTY.EQUAL_DECODE_RESULT", "99", "0");

    // UPC allows 8 and 12, not 10.
    source.Values("DECODE.CODE2.LENGTH2", "10", "12");
    page->DisplayDecodeParameterExecute();
    EXPECT_EQ(PanelColour(page->SlotElementNumberMarker[1].panel), Colour(TFormHost::ColourRole::ErrorPanel));
    EXPECT_EQ(TabImageIndex(page->Sheet()), TFormHost::ErrorPicture);
    EXPECT_EQ(PanelColour(page->SlotPropertiesMarker[3].panel), standard);
    EXPECT_EQ(PanelColour(page->CodePropertiesPanel.panel), Colour(TFormHost::ColourRole::ErrorPanel));

    // A value that is no number leaves the slot as it was shown.
    source.Values("DECODE.CODE2.LENGTH1", "x", "8");
    page->SlotElementNumber[1]->setText("kept");
    page->DisplayCodeParameterExecute(2);
    EXPECT_EQ(page->SlotElementNumber[1]->text(), "kept");
}

// The page hands the slot's type and lengths to the picker set in CodeElementNumberButtonForm. It
// writes the picker's values only when the picker is accepted.
TEST_F(DecodePage, DefineHandsTheSlotToThePickerAndWritesItsChoiceOnOk)
{
    Slot(2, "2", {"64", "4", "20", "0"});
    TCodeElementNumberButtonForm picker;
    CodeElementNumberButtonForm = &picker;
    TDXR5xDecodePage* page = OpenPage();
    std::array<int, 5> handed{};
    const auto choose = [&](bool ok) {
        // Queued before the click, this runs from the event loop while the picker is open. It
        // records what the page handed over, replaces the choice with 8,13, and closes the picker
        // by accepting or rejecting.
        QTimer::singleShot(0, [&, ok] {
            handed = {picker.CodeType, picker.LengthMode, picker.Length1, picker.Length2, picker.Length3};
            picker.LengthMode = 0;
            picker.Length1 = 8;
            picker.Length2 = 13;
            picker.Length3 = 0;
            ok ? picker.accept() : picker.reject();
        });
        page->SlotElementNumberDefine[1]->click();
    };
    choose(false);
    EXPECT_EQ(handed, (std::array<int, 5>{2, 64, 4, 20, 0}));
    EXPECT_TRUE(main.changes.empty());
    choose(true);
    EXPECT_EQ(main.TakeChanges(), LengthWrites(2, {"0", "8", "13", "0"}));
    EXPECT_EQ(page->SlotElementNumber[1]->text(), "8,13");
}

using SampleDecodePage = Dxr51SampleFixture;

// Dxr51SampleFixture opens the form on the sample project. The four used slots show their texts
// and are enabled, slot 8 is not, and slot 1's type combo names Code 39. Render writes the page to
// the named PNG, once before and once after the refusal of 300.
TEST_F(SampleDecodePage, ShowsTheSampleSlotsAndRendersThem)
{
    TDXR5xDecodePage* page = form->Pages().decode;
    const char* shown[] = {"1-32", "10", "8,13", "1-48"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page->SlotElementNumber[i]->text().toStdString(), shown[i]) << i + 1;
        EXPECT_TRUE(page->SlotElementNumber[i]->isEnabled());
    }
    EXPECT_FALSE(page->SlotElementNumber[7]->isEnabled());
    EXPECT_EQ(page->SlotType[0]->ComboBox()->currentText(), "Code 39");

    ASSERT_FALSE(Render(page->Sheet(), "dxr51_decode.png").isNull());

    // The reader's byte would keep 300 as 44: the text is refused and the stored count stays.
    QLineEdit* edit = page->SlotElementNumber[0];
    edit->setText("300");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(main.changes.empty());
    EXPECT_EQ(Actual("DECODE.CODE1.LENGTH1"), "1");
    EXPECT_EQ(PanelColour(page->SlotElementNumberMarker[0].panel),
              TFormHost::Colour(TFormHost::ColourRole::ErrorPanel));
    Render(page->Sheet(), "dxr51_decode_refused.png");
}
