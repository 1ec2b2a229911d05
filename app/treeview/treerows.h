#pragma once

// The texts, colours and pictures of one parameter row of the parameter tree, worked out without a
// widget: the tree form writes them into its cells. Values come through the value source, captions
// through the language texts.

#include "cfgvaluesource.h"

#include <QString>

#include <cstdint>
#include <string>

// A row's display format; any stored value outside 0..3 counts as DATA_SPECIFIC.
enum TreeDisplayFormat : int32_t { DEC = 0, HEX = 1, OCT = 2, BIN = 3, DATA_SPECIFIC = 4 };

// How the actual-value cell is marked.
enum class TreeCellState {
    Structure,  // valid colour, state picture untouched
    OutOfRange, // error colour, picture 0
    Standard,   // base colour, picture removed
    Differs,    // standard-difference colour, difference picture
};

// Which value columns the tree shows, in their fixed order after the caption.
struct TreeColumns {
    bool format = false;
    bool address = true;
    bool actual = true;
    bool standard = true;
    bool minimum = false;
    bool maximum = false;

    enum Column { Format, Address, Actual, Standard, Minimum, Maximum };
    // 1 plus the present columns before it, or 0 when the column is off.
    int Index(Column column) const;
    // Caption column included.
    int Count() const;
    bool Shows(Column column) const;
    bool operator==(const TreeColumns&) const = default;
};

struct TreeRowTexts {
    QString format, address, actual, standard, minimum, maximum;
    TreeCellState state = TreeCellState::Standard;
};

class TreeRows {
public:
    using Parameter = VlCfgConfigLayout::Parameter;

    static TreeDisplayFormat FormatOf(int32_t stored);

    // The four number-to-text operations; a negative value shows its 32-bit two's-complement pattern
    // in hexadecimal and octal, its low bits in a bit string. Nothing is cut.
    static std::string IntToDecString(int64_t value, int width, char fill);
    static std::string IntToHexString(int64_t value, int width, char fill);
    static std::string IntToOctString(int64_t value, int width, char fill);
    static std::string IntToBinString(int64_t value, int bits);

    // Hexadecimal, octal and bit-string digits of a type; false for types without them.
    static bool Digits(uint32_t type, int& hex, int& oct, int& bin);
    static bool IsNumeric(uint32_t type);
    // The numeric types and STRING: the rows that carry a value.
    static bool IsValueType(uint32_t type) { return type == Parameter::STRING || IsNumeric(type); }

    // The value of a 32-bit pattern as the parameter means it: an unsigned DWORD of 2^31 and above
    // stays positive, every other type is signed 32-bit.
    static int64_t Widen(const Parameter& parameter, int32_t pattern);
    // The manager's decimal text as that value; accepts signed and unsigned 32-bit decimal texts and
    // throws std::invalid_argument for anything else.
    static int64_t Number(const Parameter& parameter, const std::string& text);
    static int64_t Minimum(const Parameter& parameter) { return Widen(parameter, parameter.GetMinimum()); }
    static int64_t Maximum(const Parameter& parameter) { return Widen(parameter, parameter.GetMaximum()); }

    // A number of the parameter in a format, by its type (item caption, character name, true/false
    // name for the data-specific format).
    static QString ValueText(const Parameter& parameter, int64_t number, TreeDisplayFormat format);
    // The caption of the last selection item carrying the value, or empty.
    static QString ItemCaption(const Parameter& selection, int64_t number);
    // The language name of a character code ("ascii_" and three lower-case hexadecimal digits).
    static QString CharacterName(int64_t code);
    static std::string CharacterKey(int64_t code);
    // Address in decimal; a BIT adds "." and its bit number.
    static QString AddressText(const Parameter& parameter);
    static QString FormatName(TreeDisplayFormat format);

    // Everything a row shows for the parameter in the format. A value that cannot be read is shown as
    // out of range, so that one bad value does not stop the tree.
    static TreeRowTexts Make(const Parameter& parameter, TreeDisplayFormat format, CfgValueSource& source);
};
