/*
 * Tests the special-character tables and the dialog that edits a value made of such characters.
 * TableA and TableB fill a fresh map each time from the two builders; SpecialCharacterValue turns
 * a value into its hex and define texts and filters the codes it accepts. The dialog tests set a
 * value, a maximum length and a table through SetValueAndTable, then pick grid rows and type keys,
 * and read the result back with GetValue.
 */
#include "elementnumberpicker.h"
#include "langreader.h"
#include "specialcharacters.h"
#include "support/tempdir.h"
#include "tspecialcharacterandfunctiondefinitionform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The builder needs a row vector to fill as it goes; the row is dropped here, so each call returns
// a new map.
StringMap TableA()
{
    StringVector row;
    StringMap table;
    BuildSpecialCharacterTableA(row, table);
    return table;
}

StringMap TableB()
{
    StringVector row;
    StringMap table;
    BuildSpecialCharacterTableB(row, table);
    return table;
}

// The row of the grid whose first cell is the decimal text.
int GridRow(const QTableWidget* grid, const char* decimal)
{
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->item(r, 0) && grid->item(r, 0)->text() == decimal)
            return r;
    return -1;
}

} // namespace

TEST(SpecialCharacterTables, RowsAndMerging)
{
    StringVector row;
    StringMap a = TableA(), b = TableB();
    EXPECT_EQ(a.size(), 29u);
    EXPECT_EQ(b.size(), 31u);
    // A row holds the three-digit decimal key, the "0X" hex text, the name in angle brackets, and
    // a single space.
    EXPECT_EQ(a.at("001"), (StringVector{"001", "0X01", "<SOH>", " "}));
    EXPECT_EQ(b.at("021")[2], "<NAC>");
    EXPECT_EQ(a.count("006") + b.count("006"), 0u);
    EXPECT_EQ(a.count("017"), 0u);
    EXPECT_EQ(b.count("127"), 0u);
    // The map is ordered by its decimal key, so A starts at 001 and ends at 127.
    EXPECT_EQ(a.begin()->first, "001");
    EXPECT_EQ(a.rbegin()->first, "127");

    // Building A into B adds only the 127 row, taking B from 31 rows to 32; the row vector is left
    // holding the last row built.
    BuildSpecialCharacterTableA(row, b); // A over B keeps B's own rows and adds 127
    EXPECT_EQ(b.size(), 32u);
    EXPECT_EQ(b.count("019"), 1u);
    EXPECT_EQ(row[0], "127");
}

TEST(SpecialCharacterValue, Notations)
{
    struct Case {
        std::string value;
        bool tableA;
        const char* hex;
        const char* define;
    } cases[] = {
        {"AB", true, "0x41 0x42 ", "AB"},
        {"\x02"
         "A\r",
         true, "0x02 0x41 0x0D ", "<STX>A<CR>"},
        {"\x02"
         "A\r",
         false, "0x02 0x41 0x0D ", "<STX>A<CR>"},
        {" ", true, "0x20 ", "<SPC>"},
        {"\x7f", true, "0x7F ", "<DEL>"},
        {"\x7f", false, "0x7F ", ""},
        {"\x11", true, "0x11 ", ""},
        {"", true, "", ""},
    };
    // HexText writes each byte as "0x", two upper-case digits and a space, and does not need a
    // table. DefineText keeps printable characters and names the others from the table; one
    // character the table does not name, such as 0x11 in A or 0x7F in B, empties the whole define
    // text.
    for (const auto& c : cases) {
        const StringMap table = c.tableA ? TableA() : TableB();
        EXPECT_EQ(SpecialCharacterValue::HexText(c.value), c.hex);
        EXPECT_EQ(SpecialCharacterValue::DefineText(c.value, table, SpecialCharacterValue::Define), c.define) << c.hex;
    }
}

TEST(SpecialCharacterValue, CodesOutsideOneTo127AreDropped)
{
    SpecialCharacterValue v;
    // The explicit length of 6 keeps the embedded 0 byte in the string; Set then drops the 0 and
    // both codes of 128 and above, leaving "ABC".
    v.Set(std::string("A\0B\x80\xff"
                      "C",
                      6),
          4);
    EXPECT_EQ(v.Value(), "ABC");
    EXPECT_EQ(v.OriginalValue(), "ABC");
    EXPECT_EQ(v.Length(), 3);
    // Set again, the value is the new one, not both.
    v.Set("XY", 4);
    EXPECT_EQ(v.Value(), "XY");
    EXPECT_EQ(v.OriginalValue(), "XY");
    EXPECT_EQ(v.Length(), 2);
}

TEST(SpecialCharacterDialog, MaximumOneClickReplacesAndTypingBeeps)
{
    TSpecialCharacterAndFunctionDefinitionForm form;
    // The third argument is the maximum length, here 1; the grid has 30 rows, a heading row and
    // one row for each of the 29 entries of table A.
    form.SetValueAndTable(nullptr, "X", 1, TableA());
    auto* grid = form.SpecialCharacterStringGrid;
    EXPECT_EQ(grid->rowCount(), 30);
    EXPECT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(grid->item(0, 0)->text(), "ASCII");
    EXPECT_TRUE(form.FunctionStringGrid->isHidden());

    // At maximum 1, each pick replaces the value instead of adding to it.
    form.SpecialCharacterStringGridClick(GridRow(grid, "013"));
    EXPECT_EQ(form.GetValue(nullptr), "\r");
    form.SpecialCharacterStringGridClick(GridRow(grid, "010"));
    EXPECT_EQ(form.GetValue(nullptr), "\n");
    // Typing at the maximum changes nothing, and the original value "X" stays as it was given.
    QTest::keyClick(form.StringInputEdit, Qt::Key_Q);
    EXPECT_EQ(form.GetValue(nullptr), "\n");
    EXPECT_EQ(form.GetOriginalValue(nullptr), "X");
}

TEST(SpecialCharacterDialog, TypingBackspaceAndPickingAtMaximumFour)
{
    TSpecialCharacterAndFunctionDefinitionForm form;
    form.SetValueAndTable(nullptr, "AB", 4, TableB());
    // Control+B types a control character into the value, and a plain C adds a lower-case "c".
    QTest::keyClick(form.StringInputEdit, Qt::Key_B, Qt::ControlModifier); // STX
    QTest::keyClick(form.StringInputEdit, Qt::Key_C);
    EXPECT_EQ(form.GetValue(nullptr), "AB\x02"
                                      "c");
    QTest::keyClick(form.StringInputEdit, Qt::Key_D); // at the maximum
    EXPECT_EQ(form.GetValue(nullptr), "AB\x02"
                                      "c");
    // Backspace removes the last character even when that character was typed as a letter.
    QTest::keyClick(form.StringInputEdit, Qt::Key_Backspace);
    EXPECT_EQ(form.GetValue(nullptr), "AB\x02");
    form.SpecialCharacterStringGridClick(GridRow(form.SpecialCharacterStringGrid, "013"));
    EXPECT_EQ(form.GetValue(nullptr), "AB\x02\r");

    // The output modes change only the shown text; GetValue still returns the raw characters.
    form.OutputModeDefineRadioButtonClick();
    EXPECT_EQ(form.StringInputEdit->text(), "AB<STX><CR>");
    form.OutputModeHexRadioButtonClick();
    EXPECT_EQ(form.StringInputEdit->text(), "0x41 0x42 0x02 0x0D ");
    // Clicks on the heading row are no pick.
    form.SpecialCharacterStringGridClick(0);
    EXPECT_EQ(form.GetValue(nullptr), "AB\x02\r");
}

TEST(SpecialCharacterDialog, CaptionsComeFromTheLanguageFile)
{
    // The German language file is read before either form is built, and both forms take their
    // captions from it.
    LangReader reader(testsupport::BinDir() + "/language/dct_language_de.cfg");
    TSpecialCharacterAndFunctionDefinitionForm form;
    form.SetValueAndTable(nullptr, "", 1, TableA());
    EXPECT_EQ(form.windowTitle(), "Sonderzeichen festlegen");
    EXPECT_EQ(form.ButtonCancel->text(), "Abbrechen");
    EXPECT_EQ(form.OutputModeAsciiRadioButton->text(), "ASCII");
    EXPECT_EQ(form.SpecialCharacterStringGrid->item(0, 2)->text(), QString::fromUtf8("Definition"));

    TCodeElementNumberButtonForm picker;
    picker.CodeType = 6;
    picker.FormShow();
    // The button picker's title depends on its code type; here it names the code type 6 families.
    EXPECT_EQ(picker.windowTitle(), "UPC-A / UPC-E");
    EXPECT_EQ(picker.ButtonClear->text(), QString::fromUtf8("Löschen"));
}
