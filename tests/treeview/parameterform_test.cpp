/*
 * Tests for the parameter editor dialog opened on rows of the configuration tree. A recording
 * change entry registers itself as the current entry, and each test checks which writes the editor
 * hands it. The fixture loads one layout, fills the tree, and Open selects a member's row by its
 * parameter pointer before Prepare sets up the editor. The tests drive radix switches, typing,
 * arrows and Commit. They check what is shown, what is written, and the format the row keeps
 * afterwards.
 */
#include "qt/treelist.h"
#include "treefixture.h"
#include "ttreeconfigform.h"
#include "ttreeconfigoptionsform.h"
#include "ttreeconfigparameterform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Records what the editor hands to the central change entry.
struct RecordingEntry : CfgChangeEntry {
    // Registers itself as the current entry for its lifetime, and the destructor clears the
    // registration so later code cannot reach a destroyed object. Copying is deleted because a
    // copy's destructor would also clear it.
    RecordingEntry() { SetCurrent(this); }
    ~RecordingEntry() override { SetCurrent(nullptr); }
    RecordingEntry(const RecordingEntry&) = delete;
    RecordingEntry& operator=(const RecordingEntry&) = delete;
    void ChangeActualParameterValue(const VlCfgConfigLayout::Parameter& parameter, const std::string& value,
                                    bool refresh) override
    {
        // Each call is recorded as "name=value", with "!" added when a refresh is asked for, for
        // example "ALL.BYTEVAL=255!".
        calls.push_back(parameter.GetFullName() + "=" + value + (refresh ? "!" : ""));
    }
    std::vector<std::string> calls;
};

// The editor over member rows: the layout's parameters inside one structure.
class ParameterFormTest : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        try {
            // FlatLayout's members and a nested ZONE structure are wrapped in the structure ALL,
            // so every member is found as "ALL.<name>".
            UseLayout(std::string("\"ALL\" \"STRUCTURE\" C {\n") + FlatLayout() +
                      "\"ZONE\" \"STRUCTURE\" 1 { \"START\" \"WORD\" 30 } }\n");
        } catch (const EX_Base& error) {
            FAIL() << error.GetText(); // member counts are hexadecimal
        }
        // The tree is filled before any Open, because Open looks up the rows that this step
        // creates.
        tree.InitConfigTreeExecute(&Source().Layout());
    }

    // Opens the editor on a member with its actual and standard values.
    void Open(const std::string& name, const std::string& actual, const std::string& standard = "")
    {
        // When no standard value is given it is set to the actual value, so the row opens
        // unchanged from its standard. The row is found through the parameter pointer stored as
        // its item data.
        const Parameter* parameter = Source().FindParameter("ALL." + name);
        ASSERT_NE(parameter, nullptr) << name;
        Source().Values(parameter->GetFullName(), actual, standard.empty() ? actual : standard);
        row = tree.ParameterTree->FindItemData(reinterpret_cast<quintptr>(parameter));
        tree.ParameterTree->SetCaretIndex(row);
        ASSERT_TRUE(editor.Prepare(tree));
    }
    void Type(const QString& text)
    {
        // The edit is cleared first so the typed text replaces its content. keyClicks goes through
        // the editor's key filter, so characters that are refused never appear.
        editor.ParameterActValueMaskEdit->clear();
        QTest::keyClicks(editor.ParameterActValueMaskEdit, text);
    }
    QString Edit() const { return editor.ParameterActValueMaskEdit->text(); }

    RecordingEntry entry;
    TTreeConfigOptionsForm options;
    TTreeConfigParameterForm editor;
    // Declared after options and editor, which it is built from, because members are initialised
    // in declaration order. entry is declared first, so it is registered before the forms are
    // built and unregistered last.
    TTreeConfigForm tree{options, editor};
    int row = -1;
};

} // namespace

TEST_F(ParameterFormTest, NumberInEachRadix)
{
    Open("BYTEVAL", "10");
    struct Case {
        void (TTreeConfigParameterForm::*click)();
        const char* shown;
        int length;
    };
    // Ten in each radix: 10 decimal, 0A hex, 012 octal and 00001010 binary, each with the maximum
    // length the edit allows for a byte. actValue stays 10 through every switch.
    const Case cases[] = {{&TTreeConfigParameterForm::decClick, "10", 3},
                          {&TTreeConfigParameterForm::hexClick, "0A", 2},
                          {&TTreeConfigParameterForm::octClick, "012", 3},
                          {&TTreeConfigParameterForm::binClick, "00001010", 8}};
    for (const Case& c : cases) {
        (editor.*c.click)();
        EXPECT_EQ(Edit(), c.shown);
        EXPECT_EQ(editor.ParameterActValueMaskEdit->maxLength(), c.length);
        EXPECT_EQ(editor.actValue, 10);
    }
    Open("COUNT", "10");
    editor.octClick();
    // COUNT is a wider type, so its octal edit allows 12 digits. SPEED shows 16 binary digits.
    EXPECT_EQ(editor.ParameterActValueMaskEdit->maxLength(), 12);
    Open("SPEED", "10");
    editor.binClick();
    EXPECT_EQ(Edit(), "0000000000001010");
}

TEST_F(ParameterFormTest, TypedValueOutsideTheLimitsIsMarkedNotWrittenAndCommittedWithItsRadix)
{
    Open("BYTEVAL", "10");
    EXPECT_EQ(editor.CurrentRadix(), TTreeConfigParameterForm::RadixDec) << "data specific rows open in dec";
    Type("300");
    EXPECT_EQ(Edit(), "300");
    // Marked, with the limits, and OK refused: nothing clamped and written in silence.
    EXPECT_FALSE(editor.ButtonOK->isEnabled());
    EXPECT_TRUE(editor.ParameterActValueLabel->text().contains("(0 ... 255)"))
        << editor.ParameterActValueLabel->text().toStdString();
    // With 300 typed, Commit writes nothing.
    editor.Commit();
    EXPECT_TRUE(entry.calls.empty());
    // The arrows and a radix switch go on from the nearest limit, shown as it is.
    EXPECT_EQ(editor.actValue, 255);
    editor.hexClick();
    EXPECT_EQ(Edit(), "FF");
    EXPECT_TRUE(editor.ButtonOK->isEnabled());
    EXPECT_FALSE(editor.ParameterActValueLabel->text().contains("255"));
    editor.Commit();
    // The second Commit writes 255 with a refresh, the row takes the hex format, and the caret
    // stays on the row.
    EXPECT_EQ(entry.calls, std::vector<std::string>{"ALL.BYTEVAL=255!"});
    EXPECT_EQ(tree.rowFormats[size_t(row)], HEX);
    EXPECT_EQ(tree.ParameterTree->CaretIndex(), row);

    // Unsigned DWORD values above 2^31 go out as they are.
    Open("COUNT", "3000000000");
    // 3000000000 must not wrap to a negative number, and one arrow step up gives 3000000001.
    EXPECT_EQ(Edit(), "3000000000");
    editor.ChangeValueControlArrowUpExecute();
    editor.Commit();
    EXPECT_EQ(entry.calls.back(), "ALL.COUNT=3000000001!");
}

// Return in the value's edit is OK; it does nothing while the
// entry is outside the limits.
TEST_F(ParameterFormTest, ReturnIsOk)
{
    Open("BYTEVAL", "10");
    // The editor is shown so that closing it on Return can be seen through isVisible.
    editor.show();
    Type("300");
    QTest::keyClick(editor.ParameterActValueMaskEdit, Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible());
    Type("20");
    QTest::keyClick(editor.ParameterActValueMaskEdit, Qt::Key_Return);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
}

TEST_F(ParameterFormTest, NegativeValuesInOtherRadixesAndUnchangedOk)
{
    Open("SIGNED", "-1");
    editor.hexClick();
    // -1 in a one-byte signed type shows as FF and 11111111. The same width gives 10000000 as -128
    // and 01111111 as 127.
    EXPECT_EQ(Edit(), "FF");
    EXPECT_EQ(editor.actValue, -1) << "reads back within the type's width";
    editor.binClick();
    EXPECT_EQ(Edit(), "11111111");
    EXPECT_EQ(editor.actValue, -1);
    Type("10000000");
    EXPECT_EQ(editor.actValue, -128);
    Type("01111111");
    EXPECT_EQ(editor.actValue, 127);
    // 11111111 is the -1 the row opened with, so this Commit counts as unchanged.
    Type("11111111");
    editor.Commit();
    EXPECT_TRUE(entry.calls.empty()) << "OK without a change writes nothing";
    EXPECT_EQ(tree.rowFormats[size_t(row)], BIN) << "the radix still becomes the row's format";
    EXPECT_EQ(tree.ParameterTree->CellText(row, 2), "11111111");

    // Outside its limits at OK: nothing written, the format stays.
    Open("GAIN", "9");
    editor.hexClick();
    // actValue is set directly, without going through the edit. Unlike the unchanged SIGNED case,
    // the row here keeps its data specific format.
    editor.actValue = 9;
    editor.Commit();
    EXPECT_TRUE(entry.calls.empty());
    EXPECT_EQ(tree.rowFormats[size_t(row)], DATA_SPECIFIC);
}

TEST_F(ParameterFormTest, KeyFilterAndArrows)
{
    Open("SPEED", "0");
    // SPEED is unsigned: the minus sign is refused, and an arrow step down from 0 stays at 0.
    EXPECT_FALSE(editor.ParameterActValueMaskEditKeyPress('-')) << "unsigned";
    EXPECT_TRUE(editor.ParameterActValueMaskEditKeyPress('7'));
    editor.ChangeValueControlArrowDownExecute();
    EXPECT_EQ(editor.actValue, 0);
    editor.ChangeValueControlArrowUpExecute();
    EXPECT_EQ(editor.actValue, 1);
    editor.hexClick();
    EXPECT_TRUE(editor.ParameterActValueMaskEditKeyPress('f'));
    EXPECT_FALSE(editor.ParameterActValueMaskEditKeyPress('g'));
    EXPECT_FALSE(editor.ParameterActValueMaskEditKeyPress('-'));
    editor.octClick();
    EXPECT_FALSE(editor.ParameterActValueMaskEditKeyPress('8'));
    editor.binClick();
    EXPECT_FALSE(editor.ParameterActValueMaskEditKeyPress('2'));
    // Backspace is still accepted in the binary radix.
    EXPECT_TRUE(editor.ParameterActValueMaskEditKeyPress('\b'));

    Open("SIGNED", "127");
    editor.decClick();
    EXPECT_TRUE(editor.ParameterActValueMaskEditKeyPress('-'));
    editor.ChangeValueControlArrowUpExecute();
    // SIGNED at 127 does not step past its upper limit.
    EXPECT_EQ(editor.actValue, 127);
    Type("1x2");
    EXPECT_EQ(Edit(), "12") << "typed letters are dropped";
}

TEST_F(ParameterFormTest, ChoiceEditors)
{
    Open("FLAG", "1", "0");
    EXPECT_EQ(editor.ParameterActValueComboBox->currentIndex(), 1);
    EXPECT_TRUE(editor.ButtonOK->isEnabled());
    EXPECT_EQ(editor.ParameterMinValue->text().toStdString(), Text("CONFIGURATION", "datatype_bool_false"));
    EXPECT_EQ(editor.ParameterMaxValue->text().toStdString(), Text("CONFIGURATION", "datatype_bool_true"));
    EXPECT_EQ(editor.ParameterAddress->text(), "24.3");
    editor.ParameterActValueComboBox->setCurrentIndex(0);
    editor.ParameterActValueComboBoxChange();
    editor.Commit();
    EXPECT_EQ(entry.calls.back(), "ALL.FLAG=0!");

    // A value of 2 has no item in FLAG's list, so nothing is selected. Even after an item is
    // chosen, OK stays disabled, unlike MODE below.
    Open("FLAG", "2");
    EXPECT_FALSE(editor.ButtonOK->isEnabled());
    EXPECT_EQ(editor.ParameterActValueComboBox->currentIndex(), -1);
    editor.ParameterActValueComboBox->setCurrentIndex(1);
    editor.ParameterActValueComboBoxChange();
    EXPECT_FALSE(editor.ButtonOK->isEnabled()) << "only Cancel closes it";

    Open("CH", "65");
    EXPECT_EQ(editor.ParameterActValueComboBox->currentText().toStdString(), Text("ASCII", "ascii_041"));
    // Item 13 commits the value 13, so here the item index is the value itself.
    editor.ParameterActValueComboBox->setCurrentIndex(13);
    editor.ParameterActValueComboBoxChange();
    editor.Commit();
    EXPECT_EQ(entry.calls.back(), "ALL.CH=13!");

    // A selection value that no item carries: nothing selected, OK enabled, limits from the layout.
    Open("MODE", "2");
    EXPECT_EQ(editor.ParameterActValueComboBox->currentIndex(), -1);
    EXPECT_EQ(editor.ParameterActValueComboBox->placeholderText().toStdString(),
              Text("CONFIGURATION", "data_out_of_range"));
    EXPECT_TRUE(editor.ButtonOK->isEnabled());
    EXPECT_EQ(editor.minLimit, 0);
    EXPECT_EQ(editor.maxLimit, 3);
    EXPECT_EQ(editor.ParameterMaxValue->text(), "3");
    const size_t before = entry.calls.size();
    editor.Commit();
    EXPECT_EQ(entry.calls.size(), before) << "unchanged";
}

TEST_F(ParameterFormTest, StringStructureAndReadOnly)
{
    Open("NAME", "abc");
    // A string edit allows 10 characters and accepts the minus sign, and an empty edit is written
    // as an empty value.
    EXPECT_EQ(editor.ParameterActValueMaskEdit->maxLength(), 10);
    EXPECT_TRUE(editor.ParameterActValueMaskEditKeyPress('-'));
    editor.ParameterActValueMaskEdit->clear();
    editor.Commit();
    EXPECT_EQ(entry.calls.back(), "ALL.NAME=!");

    // A structure row has no value to edit: OK is disabled and no limits are shown.
    Open("ZONE", "");
    EXPECT_FALSE(editor.ButtonOK->isEnabled());
    EXPECT_TRUE(editor.ParameterMinValue->text().isEmpty());

    // Read-only rows open nothing; a row without a parameter opens nothing either.
    tree.ParameterTree->SetCaretIndex(0);
    EXPECT_FALSE(editor.Prepare(tree));
    const size_t before = entry.calls.size();
    // The LOCKED row is selected through its parameter pointer, and changing its value records no
    // write.
    tree.ParameterTree->SetCaretIndex(
        tree.ParameterTree->FindItemData(reinterpret_cast<quintptr>(tree.Layout()->FindParameter("ALL.LOCKED"))));
    tree.ParameterChangeValueExecute();
    EXPECT_EQ(entry.calls.size(), before);
}
