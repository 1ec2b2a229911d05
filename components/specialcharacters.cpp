/*
 * Builds the special character tables and keeps the string edited in the special character dialog.
 * BuildTable fills a map keyed by three-digit decimal text from a fixed list of control codes,
 * each row marked for table A, table B or both. SpecialCharacterValue holds an initial and a
 * working copy of the value, a length counter and a limit: Set fills both copies, TypeKey and
 * PickCode grow or shrink the working copy, and Text renders it as plain characters, hex or
 * mnemonics looked up in a table.
 */
#include "specialcharacters.h"

#include <cstdio>
#include <cstdlib>

namespace {

// One control code with its mnemonic and the tables it belongs to; a code marked false for a table
// is skipped when that table is built.
struct Row {
    int code;
    const char* mnemonic;
    bool inA;
    bool inB;
};

const Row kRows[] = {
    {1, "<SOH>", true, true},  {2, "<STX>", true, true},   {3, "<ETX>", true, true},  {4, "<EOT>", true, true},
    {5, "<ENQ>", true, true},  {7, "<BEL>", true, true},   {8, "<BS>", true, true},   {9, "<HT>", true, true},
    {10, "<LF>", true, true},  {11, "<VT>", true, true},   {12, "<FF>", true, true},  {13, "<CR>", true, true},
    {14, "<SO>", true, true},  {15, "<SI>", true, true},   {16, "<DLE>", true, true}, {17, "<DC1>", false, true},
    {18, "<DC2>", true, true}, {19, "<DC3>", false, true}, {20, "<DC4>", true, true}, {21, "<NAC>", false, true},
    {22, "<SYN>", true, true}, {23, "<ETB>", true, true},  {24, "<CAN>", true, true}, {25, "<EM>", true, true},
    {26, "<SUB>", true, true}, {27, "<ESC>", true, true},  {28, "<FS>", true, true},  {29, "<GS>", true, true},
    {30, "<RS>", true, true},  {31, "<US>", true, true},   {32, "<SPC>", true, true}, {127, "<DEL>", true, false},
};

void BuildTable(StringVector& row, StringMap& table, bool a)
{
    // Four cells: decimal, hex, mnemonic and a blank. The same vector is reused for every row and
    // copied into the map, so the caller's vector ends holding the last row written.
    row.resize(4);
    for (const Row& r : kRows) {
        if (!(a ? r.inA : r.inB))
            continue;
        char decimal[8], hex[8];
        // Code 9 gives "009" and "0X09"; the zero-padded key keeps the map in numeric order.
        std::snprintf(decimal, sizeof(decimal), "%03d", r.code);
        std::snprintf(hex, sizeof(hex), "0X%02X", r.code);
        row[0] = decimal;
        row[1] = hex;
        row[2] = r.mnemonic;
        row[3] = " ";
        table[row[0]] = row;
    }
}

} // namespace

void BuildSpecialCharacterTableA(StringVector& row, StringMap& table)
{
    BuildTable(row, table, true);
}

void BuildSpecialCharacterTableB(StringVector& row, StringMap& table)
{
    BuildTable(row, table, false);
}

void SpecialCharacterValue::Set(const std::string& value, int maximumLength)
{
    // A value set again replaces the one before.
    initial_.clear();
    // Code 0 and codes 128 to 255 are dropped, so "A\x80B" keeps "AB" and sets the length to 2.
    for (char c : value) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 1 && code <= 127)
            initial_ += c;
    }
    working_ = initial_;
    mode_ = Ascii;
    maximumLength_ = maximumLength;
    length_ = static_cast<int>(initial_.size());
}

// Backspace removes the last character even at the limit; any other code under 128 is appended
// only while the length is below the maximum.
SpecialCharacterValue::KeyResult SpecialCharacterValue::TypeKey(unsigned char code)
{
    // Cancelled tells the dialog to swallow the key without a beep.
    if (code >= 128)
        return KeyResult::Cancelled;
    if (code == 8) {
        // Backspace on an empty value has nothing to remove.
        if (working_.empty())
            return KeyResult::Beep;
        working_.pop_back();
        --length_;
        return KeyResult::Accepted;
    }
    if (length_ >= maximumLength_)
        return KeyResult::Beep;
    working_ += static_cast<char>(code);
    ++length_;
    return KeyResult::Accepted;
}

bool SpecialCharacterValue::PickCode(const std::string& decimalText, bool appendOnly)
{
    if (decimalText.empty())
        return false;
    // The row's decimal text, such as "013", becomes the character itself.
    const char c = static_cast<char>(std::atoi(decimalText.c_str()));
    if (length_ < maximumLength_) {
        working_ += c;
        ++length_;
        return true;
    }
    // With a limit of 3 and a value of three characters, a pick replaces the third character and
    // the length stays 3; appendOnly or an empty value makes it a beep instead.
    if (length_ == maximumLength_ && !appendOnly && !working_.empty()) {
        working_.back() = c;
        return true;
    }
    return false;
}

std::string SpecialCharacterValue::HexText(const std::string& value)
{
    // Each character becomes "0x" with two upper-case digits and a trailing space, so "AB" gives
    // "0x41 0x42 ".
    std::string out;
    for (char c : value) {
        char buf[8];
        std::snprintf(buf, sizeof(buf), "0x%02X ", static_cast<unsigned char>(c));
        out += buf;
    }
    return out;
}

std::string SpecialCharacterValue::DefineText(const std::string& value, const StringMap& table, int column)
{
    std::string out;
    for (char c : value) {
        const auto code = static_cast<unsigned char>(c);
        // Printable characters from 33 up, except 127, are copied as they are; space and control
        // codes are spelt through the table.
        if (code >= 33 && code != 127) {
            out += c;
            continue;
        }
        // A code with no row in the table, or a column beyond the row, adds nothing, so the
        // character vanishes from the text. With row "013" in the table and column 2, "A\r" gives
        // "A<CR>".
        for (const auto& [key, row] : table)
            if (!row.empty() && !row[0].empty() && std::atoi(row[0].c_str()) == code &&
                static_cast<size_t>(column) < row.size())
                out += row[static_cast<size_t>(column)];
    }
    return out;
}

std::string SpecialCharacterValue::Text(const StringMap& table) const
{
    switch (mode_) {
    case Hex:
        return HexText(working_);
    case Define:
        // Define's value, 2, is the mnemonic column of a row.
        return DefineText(working_, table, Define);
    case Ascii:
        break;
    }
    return working_;
}
