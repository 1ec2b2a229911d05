/*
 * Turns one configuration parameter into the texts and cell state of a tree row, without any
 * widget. Make reads the actual and standard values from the value source as decimal text and
 * parses them with Number. It widens them with Widen and renders them and the limits with
 * ValueText in the row's format. It then picks the cell state from a range test and a comparison
 * with the standard value. ValueText chooses, by parameter type, among the radix helpers,
 * selection captions, character names and true/false texts, with Digits giving the minimum widths.
 * TreeColumns separately maps the enabled value columns to tree column indices.
 */
#include "treerows.h"

#include "langtext.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace {

constexpr const char* ConfigurationSection = "CONFIGURATION";
constexpr const char* OptionsSection = "CONFIG_TREE_OPTIONS_FORM";

// Writes the digits of pattern from the lowest up, then pads on the left with fill up to width; a
// longer result is never cut. Example: 255 in base 16 with width 4 and '0' gives "FF", then
// "00FF". The do-while makes zero yield one digit.
std::string RadixDigits(uint32_t pattern, unsigned base, int width, char fill)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), digits[pattern % base]);
        pattern /= base;
    } while (pattern != 0);
    if (int(text.size()) < width)
        text.insert(0, size_t(width) - text.size(), fill);
    return text;
}

// The explicit length keeps embedded NUL bytes instead of stopping at the first one.
QString Latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

// The order of on[] must match the Column enum. Example with the defaults (format off; address,
// actual and standard on): Index(Address) is 1, Index(Actual) is 1 + 0 + 1 = 2, and Index(Minimum)
// is 0.
int TreeColumns::Index(Column column) const
{
    const bool on[] = {format, address, actual, standard, minimum, maximum};
    if (!on[column])
        return 0;
    int index = 1;
    for (int i = 0; i < column; ++i)
        index += on[i] ? 1 : 0;
    return index;
}

// With the defaults this is 4: caption, address, actual and standard.
int TreeColumns::Count() const
{
    return 1 + int(format) + int(address) + int(actual) + int(standard) + int(minimum) + int(maximum);
}

bool TreeColumns::Shows(Column column) const
{
    return Index(column) != 0;
}

// Stored 4 and every value outside 0..3, negatives included, map to DATA_SPECIFIC.
TreeDisplayFormat TreeRows::FormatOf(int32_t stored)
{
    return stored >= DEC && stored <= BIN ? TreeDisplayFormat(stored) : DATA_SPECIFIC;
}

// Pads the magnitude, then prefixes '-', so the sign counts toward width. Example: -5 with width 3
// and '0' pads "5" to "05" and gives "-05".
std::string TreeRows::IntToDecString(int64_t value, int width, char fill)
{
    std::string text = std::to_string(value < 0 ? -value : value);
    int least = width - (value < 0 ? 1 : 0);
    if (int(text.size()) < least)
        text.insert(0, size_t(least) - text.size(), fill);
    return value < 0 ? "-" + text : text;
}

std::string TreeRows::IntToHexString(int64_t value, int width, char fill)
{
    // Only the low 32 bits are formatted, and width is only a minimum, so -1 with width 2 gives
    // "FFFFFFFF".
    return RadixDigits(uint32_t(value), 16, width, fill);
}

std::string TreeRows::IntToOctString(int64_t value, int width, char fill)
{
    return RadixDigits(uint32_t(value), 8, width, fill);
}

// Emits exactly bits characters, highest bit first; positions 64 and up print '0'. Example: 5 with
// 8 bits gives "00000101", and -1 with 8 bits gives "11111111".
std::string TreeRows::IntToBinString(int64_t value, int bits)
{
    std::string text;
    for (int bit = bits - 1; bit >= 0; --bit)
        text += bit < 64 && ((uint64_t(value) >> bit) & 1u) ? '1' : '0';
    return text;
}

// STRING has widths here so its limits can be printed, while BIT has none; ValueText handles BIT
// before calling this.
bool TreeRows::Digits(uint32_t type, int& hex, int& oct, int& bin)
{
    switch (type) {
    case Parameter::BYTE:
    case Parameter::BITFIELD:
    case Parameter::BYTE_SELECTION:
    case Parameter::CHARACTER:
    case Parameter::STRING:
        hex = 2, oct = 3, bin = 8;
        return true;
    case Parameter::WORD:
    case Parameter::WORD_SELECTION:
        hex = 4, oct = 6, bin = 16;
        return true;
    case Parameter::DWORD:
        hex = 8, oct = 12, bin = 32;
        return true;
    default:
        return false;
    }
}

// STRING is not numeric: Make keeps it as text, and the caret handler lets it be changed but not
// reformatted.
bool TreeRows::IsNumeric(uint32_t type)
{
    switch (type) {
    case Parameter::WORD:
    case Parameter::DWORD:
    case Parameter::BIT:
    case Parameter::BYTE:
    case Parameter::BITFIELD:
    case Parameter::WORD_SELECTION:
    case Parameter::BYTE_SELECTION:
    case Parameter::CHARACTER:
        return true;
    default:
        return false;
    }
}

// Example: a pattern of -1 is 4294967295 for an unsigned DWORD and -1 for every other parameter.
int64_t TreeRows::Widen(const Parameter& parameter, int32_t pattern)
{
    if (parameter.GetType() == Parameter::DWORD && !parameter.IsSigned())
        return int64_t(uint32_t(pattern));
    return pattern;
}

// from_chars must consume the whole text, so empty text, spaces or a leading '+' throw. The
// accepted range spans signed and unsigned 32-bit; the value is then cut to its pattern and
// widened. Example: "4294967295" yields -1 for a signed DWORD, and "-1" yields 4294967295 for an
// unsigned one.
int64_t TreeRows::Number(const Parameter& parameter, const std::string& text)
{
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || value < std::numeric_limits<int32_t>::min() ||
        value > int64_t(std::numeric_limits<uint32_t>::max()))
        throw std::invalid_argument("not a 32-bit decimal value: " + text);
    return Widen(parameter, int32_t(uint32_t(value)));
}

QString TreeRows::ItemCaption(const Parameter& selection, int64_t number)
{
    QString caption;
    // The scan does not stop at a match, so among duplicate additions the later item wins; only
    // the low 32 bits of number are compared.
    for (const Parameter* item : selection.GetParamList())
        if (item->GetAddition() == uint32_t(number))
            caption = Latin1(item->GetCaption());
    return caption;
}

std::string TreeRows::CharacterKey(int64_t code)
{
    // Example: code 65 gives "041" and then "ascii_041"; codes of 0x1000 and above give more than
    // three digits.
    std::string digits = RadixDigits(uint32_t(code), 16, 3, '0');
    for (char& c : digits)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return "ascii_" + digits;
}

QString TreeRows::CharacterName(int64_t code)
{
    return LangText(std::string("ASCII"), CharacterKey(code));
}

QString TreeRows::AddressText(const Parameter& parameter)
{
    // Example: address 12 with bit 3 reads "12.3".
    QString text = QString::number(parameter.GetAddress());
    if (parameter.GetType() == Parameter::BIT)
        text += "." + QString::number(parameter.GetAddition());
    return text;
}

QString TreeRows::FormatName(TreeDisplayFormat format)
{
    static const char* const keys[] = {"data_format_dec", "data_format_hex", "data_format_oct", "data_format_bin",
                                       "data_format_data_spec"};
    // Going through FormatOf keeps an out-of-range format on the data-specific key instead of
    // indexing past the table.
    return LangText(OptionsSection, keys[FormatOf(format) == DATA_SPECIFIC ? 4 : format]);
}

QString TreeRows::ValueText(const Parameter& parameter, int64_t number, TreeDisplayFormat format)
{
    const uint32_t type = parameter.GetType();
    int hex = 0, oct = 0, bin = 0;
    // A BIT shows 0 or 1 in every radix format; in the data-specific format only 0 and 1 have
    // names, and other numbers give empty text.
    if (type == Parameter::BIT) {
        if (format != DATA_SPECIFIC)
            return Latin1(IntToDecString(number, 1, '0'));
        if (number == 0)
            return LangText(ConfigurationSection, "datatype_bool_false");
        if (number == 1)
            return LangText(ConfigurationSection, "datatype_bool_true");
        return QString();
    }
    // Types without digit widths, such as STRUCTURE, get empty text.
    if (!Digits(type, hex, oct, bin))
        return QString();
    switch (format) {
    case HEX:
        return Latin1(IntToHexString(number, hex, '0'));
    case OCT:
        return Latin1(IntToOctString(number, oct, '0'));
    case BIN:
        return Latin1(IntToBinString(number, bin));
    case DEC:
        break;
    // Every other type, STRING included, falls through to decimal in the data-specific format.
    case DATA_SPECIFIC:
        if (type == Parameter::WORD_SELECTION || type == Parameter::BYTE_SELECTION)
            return ItemCaption(parameter, number);
        if (type == Parameter::CHARACTER)
            return CharacterName(number);
        break;
    }
    // DEC and any format value outside the enum end here.
    return Latin1(IntToDecString(number, 1, '0'));
}

TreeRowTexts TreeRows::Make(const Parameter& parameter, TreeDisplayFormat format, CfgValueSource& source)
{
    TreeRowTexts row;
    const uint32_t type = parameter.GetType();
    // An invisible parameter gets all texts empty and the default Standard state.
    if (!parameter.IsVisible())
        return row;
    if (type != Parameter::STRUCTURE) {
        row.format = FormatName(format);
        row.address = AddressText(parameter);
    }
    if (type == Parameter::STRUCTURE) {
        row.state = TreeCellState::Structure;
        return row;
    }
    const bool numeric = IsNumeric(type);
    // Other types, such as selection items, get only their format and address texts.
    if (!numeric && type != Parameter::STRING) {
        row.state = TreeCellState::Standard;
        return row;
    }

    // The limits are widened like the values, so an unsigned DWORD compares correctly above 2^31.
    const int64_t minimum = Minimum(parameter), maximum = Maximum(parameter);
    // A STRING shows its limits as numbers in the row's format.
    row.minimum = ValueText(parameter, minimum, format);
    row.maximum = ValueText(parameter, maximum, format);

    std::string actualText, standardText;
    int64_t actual = 0, standard = 0;
    // Both values are read before either is parsed; any exception from reading or parsing ends the
    // row with only format, address and limits filled.
    try {
        actualText = source.GetValue(parameter.GetFullName(), VlCfgConfigManager::ActualConfigDataId());
        standardText = source.GetValue(parameter.GetFullName(), VlCfgConfigManager::StandardConfigDataId());
        if (numeric) {
            actual = Number(parameter, actualText);
            standard = Number(parameter, standardText);
        }
    } catch (...) {
        row.actual = LangText(ConfigurationSection, "data_out_of_range");
        row.state = TreeCellState::OutOfRange;
        return row;
    }

    if (numeric) {
        row.standard = ValueText(parameter, standard, format);
        row.actual = ValueText(parameter, actual, format);
    } else {
        // A string fills its field with NULs: it ends at the first.
        row.standard = Latin1(standardText.substr(0, standardText.find('\0')));
        row.actual = Latin1(actualText.substr(0, actualText.find('\0')));
    }
    // A STRING keeps both numbers at 0, so its range test compares 0 with its limits, and out of
    // range it still shows its own text; a numeric value is replaced by the out-of-range text.
    if (actual < minimum || actual > maximum) {
        if (numeric)
            row.actual = LangText(ConfigurationSection, "data_out_of_range");
        row.state = TreeCellState::OutOfRange;
    } else if (actual == standard && actualText == standardText) {
        row.state = TreeCellState::Standard;
    } else {
        row.state = TreeCellState::Differs;
    }
    return row;
}
