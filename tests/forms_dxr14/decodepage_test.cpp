/*
 * Drives the decode page of the form that Dxr14Fixture opens on the sample project. Most tests
 * write a sample value with Set, redraw through the form's refresh for the DECODE prefix, and then
 * read a widget or its panel's Mark. The others act as a user would, through typed keys, emitted
 * activations or a dialog scripted through WhenShown, and compare main.TakeChanges with the
 * expected Change rows. The cases cover the element-number edits, the code-type combos, the
 * labels-to-decode choice, the property markers and the property and picker dialogs.
 */
#include "dxr14fixture.h"
#include "elementnumberpicker.h"
#include "plaincontrols.h"
#include "tdxr14decodepage.h"
#include "tgraphicconfigdxr14codepropertiesform.h"
#include "tgraphicconfigdxr14codexpropertiesform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Change = testsupport::FakeMainWindow::Change;

class Dxr14Decode : public Dxr14Fixture {
protected:
    // The decode page of the open form's page set.
    TDXR14DecodePage& Page() { return *form->Pages().decode; }
    // Refreshes every page registered for the DECODE prefix, which is how values put in with Set
    // reach the widgets.
    void Redraw() { form->RefreshPagesForChangedParameter("DECODE"); }
};

} // namespace

TEST_F(Dxr14Decode, ElementNumberTextsCommitModeAndCountsWithOneRedraw)
{
    // Edit index 2 is the third slot, whose rows are under DECODE.CODE3.
    QLineEdit* edit = Page().SlotElementNumber[2];
    // A range writes mode 64 with its two ends and then 0, and a comma list writes mode 0 with its
    // counts as the cases give them. An empty text writes four zeros, and "-5" reads as a range
    // from 0 to 5.
    const struct {
        const char* typed;
        std::vector<std::string> values;
    } cases[] = {{"4-10", {"64", "4", "10", "0"}},
                 {"1,2,3,4", {"0", "1", "2", "34"}},
                 {"", {"0", "0", "0", "0"}},
                 {"-5", {"64", "0", "5", "0"}}};
    for (const auto& c : cases) {
        edit->clear();
        // Focus goes to the edit first so the key clicks and the Return land there; the Return is
        // what commits.
        edit->setFocus();
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        const std::vector<Change> changes = main.TakeChanges();
        ASSERT_EQ(changes.size(), 4u) << c.typed;
        const char* members[] = {"LENGTH_MODE", "LENGTH1", "LENGTH2", "LENGTH3"};
        // Each entry writes its four rows in order, and only LENGTH3, the last one, carries the
        // refresh.
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(changes[k], (Change{std::string("DECODE.CODE3.") + members[k], c.values[k], k == 3})) << c.typed;
    }
    // A count its byte cannot keep is refused whole, with the error mark.
    edit->setText("4,300");
    // Called directly with slot number 3, the handler commits the same edit at index 2, so it
    // counts slots from 1.
    Page().ChangeCodeElementNumberExecute(3);
    EXPECT_TRUE(main.TakeChanges().empty());
    EXPECT_EQ(Mark(Page().SlotElementNumberPanel[2]), 2);
    // The key filter keeps letters out.
    edit->clear();
    QTest::keyClicks(edit, "1a2");
    EXPECT_EQ(edit->text(), "12");
}

TEST_F(Dxr14Decode, CountsBreakingTheCodeTypeAreErrors)
{
    // With CODE5 set to type 6, a length of 10 gives the error mark, while 8 and 12 give the
    // milder mark 1.
    for (const auto& [length, mark] : {std::pair{"10", 2}, std::pair{"8", 1}, std::pair{"12", 1}}) {
        // Type and length are set again and redrawn each round, so each mark reflects just that
        // pair.
        Set("DECODE.CODE5.TYPE", "6");
        Set("DECODE.CODE5.LENGTH1", length);
        Redraw();
        EXPECT_EQ(Mark(Page().SlotElementNumberPanel[4]), mark) << "UPC with " << length;
    }
    // Type 0 disables the slot's edit and buttons; a type no item carries selects nothing.
    Set("DECODE.CODE5.TYPE", "0");
    Redraw();
    EXPECT_FALSE(Page().SlotElementNumber[4]->isEnabled());
    EXPECT_FALSE(Page().SlotProperties[4]->isEnabled());
    Set("DECODE.CODE5.TYPE", "5");
    Redraw();
    // Type 5 matches no item of the combo, so nothing is selected and its panel shows mark 1
    // rather than the error mark.
    EXPECT_EQ(Page().SlotType[4]->currentIndex(), -1);
    EXPECT_EQ(Mark(Page().SlotTypePanel[4]), 1);
}

TEST_F(Dxr14Decode, ChoosingCodeTypeZeroZeroesTheLengthsAfterTheType)
{
    QComboBox* type = Page().SlotType[0];
    ASSERT_GT(type->count(), 2);
    // The combo is moved before activated is emitted, since a user's pick does both.
    type->setCurrentIndex(0);
    emit type->activated(0);
    // Type 0 is written first with its own refresh, followed by the four length rows with a
    // refresh only on the last, so the page redraws twice.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"DECODE.CODE1.TYPE", "0", true},
                                                       {"DECODE.CODE1.LENGTH_MODE", "0", false},
                                                       {"DECODE.CODE1.LENGTH1", "0", false},
                                                       {"DECODE.CODE1.LENGTH2", "0", false},
                                                       {"DECODE.CODE1.LENGTH3", "0", true}}));
    // The slot's element-number text is cleared to match the zeroed lengths.
    EXPECT_EQ(Page().SlotElementNumber[0]->text(), "");
    type->setCurrentIndex(2);
    emit type->activated(2);
    // Any other type writes just the type.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"DECODE.CODE1.TYPE", "2", true}}));
}

TEST_F(Dxr14Decode, LabelsToDecodeListTheLimitsAndMapMinimumPlusIndex)
{
    // A stored 3 has to show as the list text "3".
    Set("DECODE.PROPERTY.LABELS_TO_DECODE", "3");
    Redraw();
    QComboBox* list = Page().NumberOfBarcodes->List();
    // Twenty entries span the parameter's limits.
    ASSERT_EQ(list->count(), 20);
    EXPECT_EQ(list->currentText(), "3");
    // Entry 1 commits "2", so entry 0 stands for the minimum 1.
    emit list->activated(1);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"DECODE.PROPERTY.LABELS_TO_DECODE", "2", true}}));
    Set("DECODE.PROPERTY.LABELS_TO_DECODE", "25");
    Redraw();
    // A value of 25 leaves the list empty and gives its panel the error mark; the page's tab
    // picture index then reads 0.
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(Mark(Page().NumberOfBarcodesPanel), 2);
    EXPECT_EQ(TabImageIndex(Page().Sheet()), 0);
}

TEST_F(Dxr14Decode, PropertyMarkersFollowTheSlotsCodeTypes)
{
    // Slot 1 reads Code 39, slot 2 Code 128; Code 128's descriptor out of its limits marks slot 2.
    Limits("DECODE.PROPERTY.E128_BEZ_DATA_DESCRIPTOR", 0, 20);
    // Type 8 on slot 3 gives it the same code type as slot 2.
    Set("DECODE.CODE3.TYPE", "8");
    Redraw();
    EXPECT_EQ(Mark(Page().SlotPropertiesPanel[1]), 2);
    EXPECT_EQ(Mark(Page().SlotPropertiesPanel[2]), 2) << "two slots of a type share its marker";
    EXPECT_EQ(Mark(Page().SlotPropertiesPanel[0]), 1) << "Code 39's transmission differs in the sample";
    Set("DECODE.CODE1.TYPE", "9");
    Redraw();
    EXPECT_EQ(Mark(Page().SlotPropertiesPanel[0]), 0) << "Pharmacode has no marker";
}

TEST_F(Dxr14Decode, CodeTypeDialogWritesBackOnlyWhatChanged)
{
    // A descriptor output of 2 is on; turned off and on again it stays 2 when nothing else moves.
    Set("DECODE.PROPERTY.E128_BEZ_DESCRIPTOR_OUTPUT", "2");
    Limits("DECODE.PROPERTY.E128_BEZ_DESCRIPTOR_OUTPUT", 0, 2);
    // The callback runs while the dialog is shown. With true its changes are written, while the
    // later run with false writes nothing.
    WhenShown<TGraphicConfigDXR14CodeXPropertiesForm>(
        [](TGraphicConfigDXR14CodeXPropertiesForm& dialog) {
            // The dialog receives code type 8 for slot 2.
            EXPECT_EQ(dialog.CodeType, 8);
            EXPECT_TRUE(dialog.EAN128DataDescriptorOutputEnabled->isChecked());
            // One click on check-sum verification is the only change, so only that path is written
            // and the descriptor output keeps its 2.
            QTest::mouseClick(dialog.CheckSumVerification, Qt::LeftButton);
        },
        true);
    Page().DisplayCodeSecificPropertyExecute(2);
    EXPECT_EQ(main.TakeChanges(),
              (std::vector<Change>{{"DECODE.PROPERTY.CHECK_SUMM_VERIFICATION.CODE128_EAN128", "1", true}}));
    EXPECT_EQ(Actual("DECODE.PROPERTY.E128_BEZ_DESCRIPTOR_OUTPUT"), "2");
    WhenShown<TGraphicConfigDXR14CodeXPropertiesForm>([](TGraphicConfigDXR14CodeXPropertiesForm&) {}, false);
    Page().DisplayCodeSecificPropertyExecute(2);
    EXPECT_TRUE(main.TakeChanges().empty());
}

TEST_F(Dxr14Decode, GeneralDialogWritesEachChangeWithItsOwnRedraw)
{
    WhenShown<TGraphicConfigDXR14CodePropertiesForm>(
        [](TGraphicConfigDXR14CodePropertiesForm& dialog) {
            // Index 0 of each list commits the values shown below, 2 for the quiet zone and 1 for
            // the element relation.
            emit dialog.QuietZoneSize->List()->activated(0);
            emit dialog.MaxElementRelation->List()->activated(0);
        },
        true);
    Page().DisplayCodeGeneralPropertyExecute();
    // Unlike the batch commits, each list choice is written at once with its own refresh.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"DECODE.PROPERTY.PTX_QUIET_ZONE_SIZE", "2", true},
                                                       {"DECODE.PROPERTY.MAX_ELEMENT_RELATION", "1", true}}));
}

TEST_F(Dxr14Decode, PickerChoiceIsWrittenAsModeAndCounts)
{
    // The picker lives on the stack and is installed in the global CodeElementNumberButtonForm for
    // the page to open.
    TCodeElementNumberButtonForm picker;
    CodeElementNumberButtonForm = &picker;
    WhenShown<TCodeElementNumberButtonForm>(
        [](TCodeElementNumberButtonForm& dialog) {
            // Slot 1 of the sample shows "4-30" and is handed over as code type 2, mode 64 and
            // second length 30.
            EXPECT_EQ(dialog.CodeType, 2);
            EXPECT_EQ(dialog.LengthMode, 64);
            EXPECT_EQ(dialog.Length2, 30);
            dialog.LengthMode = 0;
            dialog.Length1 = 6;
            dialog.Length2 = 8;
        },
        true);
    Page().DefineCodeElementNumberExecute(1);
    // Reset before the picker leaves scope, so the global never points at a destroyed form.
    CodeElementNumberButtonForm = nullptr;
    // Mode 0 with lengths 6 and 8 writes LENGTH3 as 0, with the refresh on that last row.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"DECODE.CODE1.LENGTH_MODE", "0", false},
                                                       {"DECODE.CODE1.LENGTH1", "6", false},
                                                       {"DECODE.CODE1.LENGTH2", "8", false},
                                                       {"DECODE.CODE1.LENGTH3", "0", true}}));
}
