/*
 * Checks the plain binding kit against a small inline layout held by a FakeSource, while a
 * FakeMainWindow records each commit as a Change of path, value text and refresh flag, which
 * TakeChanges hands out. ResolvePlainBindings turns a table of widget and path rows into parameter
 * tags. ReadDialogValue and ValueState turn a tagged parameter into a value and a rating. The Show
 * and Fill helpers set controls without user signals, and CommitInOrder and CommitTagged write to
 * the main window. Two plain tests cover the older frame text helpers and TNumberChoice, which
 * switches between a list and a clamping edit.
 */
#include "dialogvalue.h"
#include "formbindings.h"
#include "framepicture.h"
#include "langreader.h"
#include "plainbinding.h"
#include "plaincontrols.h"
#include "support/qt/fakemainwindow.h"
#include "support/qt/fakesource.h"
#include "support/tempdir.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Change = testsupport::FakeMainWindow::Change;

// Names the walks must tell apart: a group name on a value (a layout holds no empty group), a name
// twice.
const char* const Layout = R"(
"DECODE" "STRUCTURE" 4 {
    "CODE1" "STRUCTURE" 1 {
        <0 >C "TYPE" "BYTE_SELECTION" 0 3 { "OFF" 0 "CODE_39" 2 "CODE_93" C }
    }
    <0 >FF "CODE3" "BYTE" 1
    <1 >A "LABELS" "BYTE" 2
    <5 >9 "LABELS" "BYTE" 3
}
"SENSOR" "STRUCTURE" 1 {
    <0 >FA "DEBOUNCE_TIME" "WORD" 4
}
"AREA" "STRUCTURE" 1 {
    <0 >FF "START" "BYTE" 8
}
)";

// The constructor calls source.Fill("3") before each test body runs, and single tests then
// override values through Values.
class PlainBinding : public ::testing::Test {
protected:
    PlainBinding() { source.Fill("3"); }
    // Finds a parameter through the source by dotted path; the tests pass lower-case paths here
    // and dereference the result, so this lookup takes lower case where the binding table does
    // not.
    const VlCfgConfigLayout::Parameter* Path(const std::string& path) { return source.FindParameter(path); }

    // Built from Layout; its exists flag is switched off later to show what resolving does without
    // a source.
    FakeSource source{Layout};
    testsupport::FakeMainWindow main;
};

} // namespace

TEST_F(PlainBinding, TagsComeFromExactNamesAfterAllWereCleared)
{
    QLabel slot1, slot3, stale;
    QComboBox type1, type3, lowerCase;
    QSlider debounce;
    QCheckBox labels;
    // stale carries a tag before resolving, and its row names DECODE.CODE9, which the layout
    // lacks, so its tag can only vanish if resolving clears every tag of the table first.
    SetParameterTag(&stale, Path("decode.code1"));
    const TPlainBindingTable table{
        {&slot1, "DECODE.CODE1", TPlainKind::Group},
        {&type1, "DECODE.CODE1.TYPE"},
        {&slot3, "DECODE.CODE3", TPlainKind::Group},
        {&type3, "DECODE.CODE3.TYPE"},
        {&lowerCase, "decode.code1.type"},
        {&labels, "DECODE.LABELS"},
        {&debounce, "SENSOR.DEBOUNCE_TIME", TPlainKind::TrackBar},
        {&stale, "DECODE.CODE9", TPlainKind::Group},
    };
    // Resolving reports success while the source exists, even though several rows match nothing.
    ASSERT_TRUE(ResolvePlainBindings(table));
    EXPECT_EQ(ParameterTag(&slot1), Path("decode.code1"));
    EXPECT_EQ(ParameterTag(&type1), Path("decode.code1.type"));
    // A group without members is neither bound nor entered.
    EXPECT_EQ(ParameterTag(&slot3), nullptr);
    EXPECT_EQ(ParameterTag(&type3), nullptr);
    // This row names the same parameter as type1, but in lower case, and stays unbound: paths are
    // matched exactly, case included.
    EXPECT_EQ(ParameterTag(&lowerCase), nullptr);
    EXPECT_EQ(ParameterTag(&stale), nullptr);
    // The later of two parameters with one name wins.
    ASSERT_NE(ParameterTag(&labels), nullptr);
    // DECODE holds LABELS twice; a minimum of 5 identifies the second one.
    EXPECT_EQ(ParameterTag(&labels)->GetMinimum(), 5);
    // A TrackBar row also sets the slider's range to the parameter's limits, here 0 to 250.
    EXPECT_EQ(debounce.minimum(), 0);
    EXPECT_EQ(debounce.maximum(), 250);

    // Without a source every tag of the table is gone.
    source.exists = false;
    // The failed resolve still clears the tags the earlier one set.
    EXPECT_FALSE(ResolvePlainBindings(table));
    EXPECT_EQ(ParameterTag(&slot1), nullptr);
    EXPECT_EQ(ParameterTag(&debounce), nullptr);
}

TEST_F(PlainBinding, ReaderGivesTheFourValuesAndRefusesTextThatIsNoNumber)
{
    // Sets the actual text 300 and the second text 100; the read appends the layout's limits,
    // giving {300, 100, 0, 250}.
    source.Values("SENSOR.DEBOUNCE_TIME", "300", "100");
    const DialogValue value = ReadDialogValue(*Path("sensor.debounce_time"));
    EXPECT_EQ(value, (DialogValue{300, 100, 0, 250}));
    // The actual 300 lies above the maximum 250, and that rates StateError even though it also
    // differs from 100.
    EXPECT_EQ(ValueState(value), StateError);
    // A value equal to the second field and inside the limits rates 0, while 90 against 100 rates
    // StateDiffers.
    EXPECT_EQ(ValueState({100, 100, 0, 250}), 0);
    EXPECT_EQ(ValueState({90, 100, 0, 250}), StateDiffers);
    EXPECT_EQ(ValueState({0, 0, 5, 1}), StateError) << "limits the wrong way round hold nothing";
    // ClampToLimits uses the third and fourth fields as bounds: -3 rises to 0 and 999 falls to
    // 250.
    EXPECT_EQ(ClampToLimits(-3, {0, 0, 0, 250}), 0);
    EXPECT_EQ(ClampToLimits(999, {0, 0, 0, 250}), 250);

    source.Values("SENSOR.DEBOUNCE_TIME", "12x", "100");
    // A trailing letter makes the read throw rather than take the leading 12.
    EXPECT_ANY_THROW(ReadDialogValue(*Path("sensor.debounce_time")));
    QLabel untagged;
    DialogValue kept{7, 7, 7, 7};
    // An untagged widget yields false and leaves the passed value untouched, shown by actual
    // staying 7.
    EXPECT_FALSE(ReadTaggedValue(&untagged, kept));
    EXPECT_EQ(kept.actual, 7);
}

TEST_F(PlainBinding, DisplaysReportNothingAndCommitsCarryTheRefreshOnTheLastMade)
{
    QComboBox type, characters;
    QCheckBox box;
    QButtonGroup group;
    QRadioButton none, equal;
    group.addButton(&none, 0);
    group.addButton(&equal, 1);
    QLineEdit edit;
    QSlider bar;
    bar.setRange(0, 100);
    QSignalSpy activated(&type, &QComboBox::activated), clicked(&box, &QCheckBox::clicked),
        idClicked(&group, &QButtonGroup::idClicked), edited(&edit, &QLineEdit::textEdited),
        changed(&type, &QComboBox::currentIndexChanged), moved(&bar, &QSlider::valueChanged);

    const VlCfgConfigLayout::Parameter& selection = *Path("decode.code1.type");
    // Fills three items from the selection and returns the index of the item whose value is 2,
    // here the second; the value 5 matches no item and gives -1.
    EXPECT_EQ(FillSelectionCombo(&type, selection, 2), 1);
    EXPECT_EQ(type.count(), 3);
    EXPECT_EQ(FillSelectionCombo(&type, selection, 5), -1);
    ShowChecked(&box, true);
    // ShowRadioId checks the button registered with that id; -1 unchecks every button of the
    // group.
    ShowRadioId(&group, 1);
    EXPECT_TRUE(equal.isChecked());
    ShowRadioId(&group, -1);
    EXPECT_FALSE(none.isChecked() || equal.isChecked()) << "an exclusive group can show no choice";
    ShowEditText(&edit, "12");
    ShowTrackPosition(&bar, 40);
    // No spy counted a signal, so these display calls cannot set off the handlers that commit user
    // input.
    for (const QSignalSpy* spy : {&activated, &clicked, &idClicked, &edited, &changed, &moved})
        EXPECT_EQ(spy->count(), 0);

    std::int32_t value = 0;
    // Maps an item's caption back to its value: the third item's caption yields 12, and an unknown
    // caption returns false.
    ASSERT_TRUE(SelectionValueOfCaption(selection, selection.GetParamList()[2]->GetCaption(), value));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(SelectionValueOfCaption(selection, "no such item", value));

    // A group edited together redraws once, on the last value made, whatever the layout lacks.
    CommitInOrder({{Path("area.start"), "1"}, {Path("sensor.debounce_time"), "2"}, {nullptr, "3"}});
    // The expected rows carry the layout's upper-case path names, with the refresh flag only on
    // the debounce row; the nullptr row writes nothing.
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<Change>{{"AREA.START", "1", false}, {"SENSOR.DEBOUNCE_TIME", "2", true}}));
    // The box got no tag here, so the commit records nothing even with a refresh asked for.
    CommitTagged(&box, "1", true);
    EXPECT_TRUE(main.TakeChanges().empty());
}

TEST(OlderFramePicture, AddressAndBlockCheckFollowTheOlderRules)
{
    const struct {
        int format, address;
        bool hasAuto;
        const char* text;
    } cases[] = {
        {0, 7, true, ""},       {1, 7, true, ""},       {2, 7, false, "<7>"}, {3, 7, false, "<07>"},
        {3, 12, false, "<12>"}, {4, 7, true, "<auto>"}, {4, 7, false, "<>"},  {5, 7, true, "<>"},
    };
    // Formats 0 and 1 show nothing and 2 shows the plain address. Format 3 pads to two digits, so
    // 7 becomes "<07>" and 12 stays as it is. Format 4 shows "<auto>" with an automatic address
    // and "<>" without one, and 5 shows "<>" either way.
    for (const auto& c : cases)
        EXPECT_EQ(OlderFrameAddressText(c.format, c.address, c.hasAuto), c.text) << c.format << " " << c.hasAuto;

    // Loads the English language texts from the build's bin directory ahead of the frame character
    // checks below.
    LangReader texts(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    // Block-check mode 0 gives no text and mode 5 gives "<>".
    EXPECT_EQ(OlderFrameBlockCheck(0), "");
    EXPECT_EQ(OlderFrameBlockCheck(5), "<>");
    TFraming framing;
    // The prefix bytes are 2, 0 and 13, yet the expected prefix names only two characters: the 0
    // adds nothing.
    framing.prefix = {2, 0, 13};
    framing.bccMode = 1;
    framing.addressFormat = 3;
    framing.address = 7;
    const TFrameTexts texts3 = ComposeOlderFrameTexts(framing, true, false);
    // The character names come whole from the names, "STX" not "X".
    EXPECT_EQ(texts3.prefix, "<" + FrameCharacterName(2) + "><" + FrameCharacterName(13) + ">");
    EXPECT_EQ(FrameCharacterName(2), "STX");
    EXPECT_EQ(texts3.address, "<07>");
    // With the second argument false, the address text is empty although format and address are
    // set.
    EXPECT_EQ(ComposeOlderFrameTexts(framing, false, false).address, "");
    // Each left is the previous left plus that part's width plus the gap: 5, then 5 + 10 + 5 = 20,
    // 20 + 20 + 5 = 45 and 45 + 30 + 5 = 80. The fifth part gets -1.
    EXPECT_EQ(FrameRowLefts(texts3, {10, 20, 30, 40, 50}, OlderFrameRowStart, OlderFrameRowGap),
              (std::array<int, FrameParts>{5, 20, 45, 80, -1}));
}

TEST(NumberChoice, AListUpToAThousandEntriesAndAClampingEditBeyond)
{
    QWidget parent;
    TNumberChoice choice(&parent, "QuietZoneSize");
    std::vector<std::int32_t> chosen;
    choice.OnChosen = [&](std::int32_t value) { chosen.push_back(value); };
    // Nine values from 2 to 10 fit the list, one entry each.
    choice.SetRange(2, 10);
    ASSERT_TRUE(choice.IsList());
    EXPECT_EQ(choice.List()->count(), 9);
    choice.Show(3);
    // Show selects the entry at value minus minimum, 3 - 2 = 1; 11 lies outside the range and
    // selects nothing.
    EXPECT_EQ(choice.List()->currentIndex(), 1);
    choice.Show(11);
    EXPECT_EQ(choice.List()->currentIndex(), -1);
    // Activating entry 3 reports the minimum plus the index, 2 + 3 = 5.
    emit choice.List()->activated(3);
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{5}));

    // With 5000 values the choice drops the list, leaving it empty, and shows numbers in the edit
    // instead.
    choice.SetRange(1, 5000);
    ASSERT_FALSE(choice.IsList());
    EXPECT_EQ(choice.List()->count(), 0);
    choice.Show(1234);
    EXPECT_EQ(choice.Edit()->text(), "1234");
    chosen.clear();
    parent.show();
    choice.Edit()->clear();
    QTest::keyClicks(choice.Edit(), "9x9");
    // The edit accepts only digits, so the typed x is dropped.
    EXPECT_EQ(choice.Edit()->text(), "99") << "digits only";
    choice.Edit()->setText("99999");
    emit choice.Edit()->textEdited("99999");
    // An edit past the range reports the maximum 5000, and 0 reports the minimum 1.
    EXPECT_EQ(chosen.back(), 5000);
    emit choice.Edit()->textEdited("0");
    EXPECT_EQ(chosen.back(), 1);
}
