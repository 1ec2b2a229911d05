#pragma once

// The special character tables and the value being edited in the special character dialog.
// Plain logic; the dialog shows it.

#include <map>
#include <string>
#include <vector>

// One table row: decimal code "001", hex "0X01", mnemonic "<SOH>", and " ".
using StringVector = std::vector<std::string>;
// Rows keyed by their decimal text, so the three-digit keys keep numeric order.
using StringMap = std::map<std::string, StringVector>;

// Add table A (output header, separator, terminator) or B (Odette filter) to a table; rows with
// the same key are replaced, others stay. The row vector ends holding the last row.
void BuildSpecialCharacterTableA(StringVector& row, StringMap& table);
void BuildSpecialCharacterTableB(StringVector& row, StringMap& table);

// The string edited in the dialog: its characters, limit and notation.
class SpecialCharacterValue {
public:
    enum OutputMode { Ascii = 0, Hex = 1, Define = 2 };

    // Keeps the characters of value with codes 1 to 127 as the initial and working value.
    void Set(const std::string& value, int maximumLength);

    const std::string& Value() const { return working_; }
    const std::string& OriginalValue() const { return initial_; }
    int Length() const { return length_; }
    int MaximumLength() const { return maximumLength_; }
    OutputMode Mode() const { return mode_; }
    void SetMode(OutputMode mode) { mode_ = mode; }

    // A typed character; false where the dialog beeps. Codes 128 to 255 are dropped silently
    // (the return value says whether the key goes on to the edit).
    enum class KeyResult { Accepted, Beep, Cancelled };
    KeyResult TypeKey(unsigned char code);
    // A click on a table row whose first cell is decimalText; false where the dialog beeps.
    // At the maximum the last character is replaced unless appendOnly.
    bool PickCode(const std::string& decimalText, bool appendOnly = false);

    // The working value in the current notation; Define spells control characters through table.
    std::string Text(const StringMap& table) const;
    static std::string HexText(const std::string& value);
    static std::string DefineText(const std::string& value, const StringMap& table, int column);

private:
    std::string initial_;
    std::string working_;
    int length_ = 0;
    int maximumLength_ = 1;
    OutputMode mode_ = Ascii;
};
