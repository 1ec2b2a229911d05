/*
 * Tests the DXR 70 form's Decode page on the sample project's reader. Typed element-number texts
 * and code-type choices are expected to become ordered changes on the fake main window, and
 * property marks follow which rows share a code type. The code-type and general property dialogs
 * are expected to write only their own values, flagged for refresh either on the last change or on
 * each one. The tests drain the main window with TakeChanges after every step so that one step's
 * changes are not counted in the next. After writing values with Set, they call Redraw before
 * reading marks or texts.
 */
#include "dxr70fixture.h"
#include "elementnumbers.h"
#include "langtext.h"
#include "plaincontrols.h"
#include "tdxr14decodepage.h"
#include "tgraphicconfigdxr70codepropertiesform.h"
#include "tgraphicconfigdxr70codexpropertiesform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

using Change = testsupport::FakeMainWindow::Change;

// Gives the tests the form's Decode page and a redraw that reports the DECODE path as changed
// through the form's central refresh entry.
class Dxr70Decode : public Dxr70Fixture {
protected:
    TDXR14DecodePage& Page() { return *form->Pages().decode; }
    void Redraw() { form->RefreshPagesForChangedParameter("DECODE"); }
};

// Something besides the background is drawn.
size_t Colours(const QImage& shot)
{
    // Counts the distinct colours among every third pixel in each direction, so a 300 by 150 shot
    // yields 100 by 50 samples.
    std::map<QRgb, int> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            ++colours[shot.pixel(x, y)];
    return colours.size();
}

} // namespace

TEST_F(Dxr70Decode, ElementNumberTextsCommitModeAndCountsFlaggedOnTheLast)
{
    // Index 1 is the second row, whose members lie under DECODE.CODE2, and whose handler below
    // takes the number 2.
    QLineEdit* edit = Page().SlotElementNumber[1];
    const struct {
        const char* typed;
        std::vector<std::string> values;
    } cases[] = {{"8-13", {"64", "8", "13", "0"}}, {"4,30-12", {"0", "4", "30", "12"}}, {"", {"0", "0", "0", "0"}}};
    const char* members[] = {"LENGTH_MODE", "LENGTH1", "LENGTH2", "LENGTH3"};
    for (const auto& c : cases) {
        // Clearing first keeps the previous case's text from being joined to the new keystrokes.
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        const std::vector<Change> changes = main.TakeChanges();
        ASSERT_EQ(changes.size(), 4u) << c.typed;
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(changes[k], (Change{std::string("DECODE.CODE2.") + members[k], c.values[k], k == 3})) << c.typed;
    }
    // After the second separator every digit goes to the third count: 345, which a byte cannot keep,
    // so the whole text is refused with the error mark.
    const TElementNumbers read = ParseElementNumberText("1,2,3,45");
    EXPECT_EQ((std::vector<std::int64_t>{read.lengthMode, read.length1, read.length2, read.length3}),
              (std::vector<std::int64_t>{0, 1, 2, 345}));
    // The handler is called directly instead of through Return, and the refused text must leave
    // the main window without changes and the row's panel with mark 2.
    edit->setText("1,2,3,45");
    Page().ChangeCodeElementNumberExecute(2);
    EXPECT_TRUE(main.TakeChanges().empty());
    EXPECT_EQ(Mark(Page().SlotElementNumberPanel[1]), 2);
    // Stray pasted bytes carry no meaning.
    edit->setText(QString::fromLatin1("1\xe9,2"));
    Page().ChangeCodeElementNumberExecute(2);
    // The third change is LENGTH2 = 2, so the stray byte is dropped and the remaining 1,2 still
    // parse; it is not flagged because only the fourth change is.
    EXPECT_EQ(main.TakeChanges().at(2), (Change{"DECODE.CODE2.LENGTH2", "2", false}));
}

TEST_F(Dxr70Decode, CodeTypeZeroWritesTheTypeThenFourZeros)
{
    QComboBox* type = Page().SlotType[1];
    ASSERT_GT(type->count(), 2);
    // Setting the index emits no activated signal, so the test emits it by hand to run the page's
    // handler as a user's choice would.
    type->setCurrentIndex(0);
    emit type->activated(0);
    // The type comes first and is flagged, then the four length members are reset to 0 with only
    // the last flagged.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"DECODE.CODE2.TYPE", "0", true},
                                                       {"DECODE.CODE2.LENGTH_MODE", "0", false},
                                                       {"DECODE.CODE2.LENGTH1", "0", false},
                                                       {"DECODE.CODE2.LENGTH2", "0", false},
                                                       {"DECODE.CODE2.LENGTH3", "0", true}}));
    EXPECT_FALSE(Page().SlotElementNumberDefine[1]->isEnabled());
}

TEST_F(Dxr70Decode, PropertyMarksFollowTheRowsCodeTypes)
{
    // Rows 2 and 5 read Code 39; one differing transmission member marks both.
    Set("DECODE.CODE5.TYPE", "2");
    // Row 1 is given type 7, unlike rows 2 and 5, and its panel must stay unmarked.
    Set("DECODE.CODE1.TYPE", "7");
    const std::string property = "DECODE.PROPERTY.";
    // All four check-digit members start at their standard values, so the one flip below is the
    // only difference from the standard.
    for (const char* member : {"CHECK_SUMM_TRANSMITION.CODE_39", "CHECK_SUMM_VERIFICATION.CODE_39",
                               "CHECK_SUMM_TRANSMITION.EAN_8_13", "CHECK_SUMM_VERIFICATION.EAN_8_13"})
        Set(property + member, Standard(property + member));
    const std::string transmission = property + "CHECK_SUMM_TRANSMITION.CODE_39";
    // The flip is taken from the standard value: a standard of 1 gives 0, and any other standard
    // gives 1.
    Set(transmission, Standard(transmission) == "1" ? "0" : "1");
    Redraw();
    // Panel indexes 1 and 4 are rows 2 and 5, and index 0 is row 1.
    EXPECT_EQ(Mark(Page().SlotPropertiesPanel[1]), 1);
    EXPECT_EQ(Mark(Page().SlotPropertiesPanel[4]), 1);
    EXPECT_EQ(Mark(Page().SlotPropertiesPanel[0]), 0);
    // The DXR 70's element relation belongs to the general properties.
    const std::string relation = "DECODE.PROPERTY.SCN_MIN_WIDE_NARROW_RATION";
    Set(relation, "40");
    Redraw();
    // For this relation value, only the general panel carries mark 2, while the test expects the
    // sheet's tab image index to stay 0.
    EXPECT_EQ(Mark(Page().CodePropertiesPanel), 2);
    EXPECT_EQ(TabImageIndex(Page().Sheet()), 0);
}

TEST_F(Dxr70Decode, CodeTypeDialogWritesItsFourValuesFlaggedOnTheLast)
{
    // Row 3 becomes type 8, whose dialog must show the EAN 128 box and neither a Codabar box nor a
    // UPC box.
    Set("DECODE.CODE3.TYPE", "8");
    Set("DECODE.PROPERTY.E128_BEZ_DESCRIPTOR_OUTPUT", "0");
    Redraw();
    // WhenShown lets the callback act on the dialog once the page shows it; true accepts it and
    // false cancels it, as the last step of this test shows.
    WhenShown<TGraphicConfigDXR70CodeXPropertiesForm>(
        [](TGraphicConfigDXR70CodeXPropertiesForm& dialog) {
            EXPECT_EQ(dialog.CodeType, 8);
            EXPECT_EQ(dialog.CodabarGroupBox, nullptr);
            EXPECT_EQ(dialog.UPCGroupBox, nullptr);
            QTest::mouseClick(dialog.EAN128DataDescriptorOutputEnabled, Qt::LeftButton);
        },
        true);
    Page().DisplayCodeSecificPropertyExecute(3);
    const std::vector<Change> changes = main.TakeChanges();
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].path, "DECODE.PROPERTY.CHECK_SUMM_VERIFICATION.CODE128_EAN128");
    EXPECT_EQ(changes[1].path, "DECODE.PROPERTY.CHECK_SUMM_TRANSMITION.CODE128_EAN128");
    EXPECT_EQ(changes[2].path, "DECODE.PROPERTY.E128_BEZ_DATA_DESCRIPTOR");
    EXPECT_EQ(changes[3], (Change{"DECODE.PROPERTY.E128_BEZ_DESCRIPTOR_OUTPUT", "1", true}));
    EXPECT_FALSE(changes[0].refresh || changes[1].refresh || changes[2].refresh);
    // A stored 2 is on and goes back as 2 while the user leaves the box alone.
    Limits("DECODE.PROPERTY.E128_BEZ_DESCRIPTOR_OUTPUT", 0, 2);
    Set("DECODE.PROPERTY.E128_BEZ_DESCRIPTOR_OUTPUT", "2");
    WhenShown<TGraphicConfigDXR70CodeXPropertiesForm>(
        [](TGraphicConfigDXR70CodeXPropertiesForm& dialog) {
            EXPECT_TRUE(dialog.EAN128DataDescriptorOutputEnabled->isChecked());
            QTest::mouseClick(dialog.CheckSumVerification, Qt::LeftButton);
        },
        true);
    Page().DisplayCodeSecificPropertyExecute(3);
    EXPECT_EQ(main.TakeChanges().at(3), (Change{"DECODE.PROPERTY.E128_BEZ_DESCRIPTOR_OUTPUT", "2", true}));
    EXPECT_EQ(Actual("DECODE.PROPERTY.E128_BEZ_DESCRIPTOR_OUTPUT"), "2");
    // Cancel writes nothing.
    WhenShown<TGraphicConfigDXR70CodeXPropertiesForm>([](TGraphicConfigDXR70CodeXPropertiesForm&) {}, false);
    Page().DisplayCodeSecificPropertyExecute(3);
    EXPECT_TRUE(main.TakeChanges().empty());
}

TEST_F(Dxr70Decode, GeneralDialogWritesOnlyItsChangesEachFlagged)
{
    WhenShown<TGraphicConfigDXR70CodePropertiesForm>(
        [](TGraphicConfigDXR70CodePropertiesForm& dialog) {
            EXPECT_EQ(dialog.MaxElementRelationLabel->text(),
                      LangText("CONFIGURATION", "decode.property.scn_min_wide_narrow_ration"));
            // Choosing index 0 in both lists changes both values, so exactly these two are written
            // and each is flagged; nothing else the dialog holds is written.
            emit dialog.QuietZoneSize->List()->activated(0);
            emit dialog.MaxElementRelation->List()->activated(0);
        },
        true);
    Page().DisplayCodeGeneralPropertyExecute();
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"DECODE.PROPERTY.PTX_QUIET_ZONE_SIZE", "2", true},
                                                       {"DECODE.PROPERTY.SCN_MIN_WIDE_NARROW_RATION", "1", true}}));
}

TEST_F(Dxr70Decode, CodeTypeDialogShowsOutOfRangeValuesAsTheyAre)
{
    // The dialog is built directly on the form with hand-set value groups, so values outside the
    // member's range reach it without passing through the page.
    TGraphicConfigDXR70CodeXPropertiesForm dialog(form);
    dialog.CodeType = 8;
    // The verification group's 2 must show as unchecked with error mark 2, and the descriptor
    // group's 300 must leave an actual of 255, which keeps OK enabled.
    dialog.CheckSumVerificationValue = {2, 0, 0, 1};
    dialog.CheckSumTransmissionValue = {1, 1, 0, 1};
    dialog.DataDescriptorValue = {300, 0, 0, 255};
    dialog.DescriptorOutputFlag = {true, true};
    dialog.show();
    QApplication::processEvents();
    EXPECT_FALSE(dialog.CheckSumVerification->isChecked());
    EXPECT_EQ(Mark(dialog.CheckSumVerificationErrorPanel), 2);
    EXPECT_TRUE(dialog.CheckSumTransmission->isChecked());
    EXPECT_EQ(dialog.EAN128DataDescriptorOutputValue->text(), "255");
    EXPECT_EQ(dialog.DataDescriptorValue.actual, 255);
    EXPECT_TRUE(dialog.ButtonOK->isEnabled()) << "255 differs from the 300 shown";
    EXPECT_TRUE(dialog.CodeEAN128GroupBox->isVisible());
    EXPECT_EQ(dialog.CodeEAN128GroupBox->y(), 83);
    EXPECT_EQ(dialog.size(), QSize(443, 173));
    EXPECT_EQ(dialog.windowTitle(), LangText("CONFIGURATION", "decode.code1.type.code_128_ean_128") + " - " +
                                        LangText("CONFIGURATION", "decode.property"));
    EXPECT_GT(Colours(testsupport::SaveRender(dialog, "dxr70_codex_dialog.png")), 4u);
    // The keyboard toggles a check-digit box as the mouse does.
    dialog.CheckSumVerification->setFocus();
    QTest::keyClick(dialog.CheckSumVerification, Qt::Key_Space);
    EXPECT_EQ(dialog.CheckSumVerificationValue.actual, 1);
}

TEST_F(Dxr70Decode, TheDecodePageAndTheGeneralDialogRenderFromTheSample)
{
    EXPECT_GT(Colours(Render(Page().Sheet(), "dxr70_decode.png")), 4u);
    // The sample's Chute reads Code 39 in row 2 with three lengths.
    EXPECT_EQ(Page().SlotElementNumber[1]->text(), "12,14,16");
    EXPECT_EQ(Page().SlotType[1]->currentText(), LangText("CONFIGURATION", "decode.code2.type.code_39"));
    // Hand-set groups again: the equal-decode group {3, 2, 1, 15} must get error mark 1 and
    // disable OK, while the quiet-zone list shows 5.
    TGraphicConfigDXR70CodePropertiesForm dialog(form);
    dialog.MaxElementRelationValue = {4, 4, 1, 15};
    dialog.QuietZoneSizeValue = {5, 5, 2, 20};
    dialog.ScansBetweenLabelsValue = {0, 0, 0, 255};
    dialog.EqualDecodeResultValue = {3, 2, 1, 15};
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), QSize(428, 203));
    EXPECT_EQ(dialog.QuietZoneSize->List()->currentText(), "5");
    EXPECT_EQ(Mark(dialog.EqualScansValueErrorPanel), 1);
    EXPECT_FALSE(dialog.ButtonOK->isEnabled());
    EXPECT_GT(Colours(testsupport::SaveRender(dialog, "dxr70_code_dialog.png")), 4u);
}
