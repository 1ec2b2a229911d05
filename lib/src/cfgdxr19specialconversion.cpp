/*
 * Holds the group-specific conversions that CfgDXR19Conversion uses where its numeric rule does
 * not fit, chosen by group and element name. The text-to-hex functions take the value text,
 * consume what they read and return lowercase hex, or an empty string on failure. The
 * image-to-text functions read the bytes at an offset and return text, in most cases led by the
 * element name. Mnemonic lists, plain lists, counted text, letter codes and the length layout of
 * the CO groups each have a reading and a writing side built on the shared helpers of
 * CfgDXR19Conversion.
 */
#include "cfgdxr19specialconversion.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Conv = CfgDXR19Conversion;
using Attributes = CfgDXR19ElementAttributes;
using Mnemonics = std::vector<std::string>;

// Code tables: mnemonic i stands for the 16-bit entry (0x80 + i) << 8.
const Mnemonics tfH = {"CC", "GN", "NC", "NG", "NX", "NM", "NN", "NY", "TN"};
// In this table "TN" is entry 15, so it is stored as 0x8F00.
const Mnemonics tfS = {"CA", "CG", "CI", "CK", "CL", "CP", "CS", "CW", "DI", "ID", "ST",
                       "FC", "CX", "CY", "CZ", "TN", "CD", "ON", "OW", "PO", "IN"};
const Mnemonics tfT = {"CC", "GN", "NC", "NG", "NX", "NM", "NN", "NY", "TN", "MG", "TT"};
// "GN" in the "H" table is entry 1, so it is stored as (0x80 + 1) << 8 = 0x8100.
constexpr uint32_t firstMnemonicCode = 0x80;

// "LK" / "S": the characters for the bytes 6 to 12.
constexpr const char* lkSLetters = "6789:;<";
// ':' is letter 4, so it stands for 6 + 4 = 10.
constexpr uint32_t lkSFirst = 6;
// "RK" / "H": the letters for the modes 0 to 3.
constexpr const char* rkHLetters = "DAXM";
// "CV" / "I", "J": the letters for 0 to 10.
constexpr const char* cvLetters = "abcdefijnqx";

// Mode values stored in an LM element. After the mode's bs bytes, the image holds the 5 LE length
// bytes and then the 2 LI length bytes.
constexpr int lengthModeLE = 0;
constexpr int lengthModeLI = 1;
constexpr int lengthModeLF = 2;
constexpr int leBytes = 5;
constexpr int liBytes = 2;

// In these groups the LM element carries the length mode, and LE and LI only reserve room.
const char* const lengthLayoutGroups[] = {"COa", "COb", "COc", "COd", "COe", "COf", "COi", "COj", "COq", "COn"};

// Works like substr, but a position at or past the end gives an empty string instead of throwing.
std::string Sub(const std::string& text, size_t pos, size_t count)
{
    return pos >= text.size() ? std::string() : text.substr(pos, count);
}

// Matches "O1" to "O7".
bool IsOutputGroup(const std::string& group)
{
    return group.size() == 2 && group[0] == 'O' && group[1] >= '1' && group[1] <= '7';
}

const Mnemonics* MnemonicsOf(const std::string& group, const std::string& element)
{
    if (group != "TF")
        return nullptr;
    if (element == "H")
        return &tfH;
    if (element == "S")
        return &tfS;
    if (element == "T")
        return &tfT;
    return nullptr;
}

// These lists hold plain numbers without mnemonics.
bool IsPlainList(const std::string& group, const std::string& element)
{
    return (group == "TF" && (element == "L" || element == "M")) ||
           ((group == "ES" || group == "TS") && element == "S") || (IsOutputGroup(group) && element == "P");
}

// The '\0' check matters because strchr would otherwise find the terminator and give an index one
// past the letters.
int LetterIndex(const char* letters, char c)
{
    const char* at = c != '\0' ? std::strchr(letters, c) : nullptr;
    return at ? static_cast<int>(at - letters) : -1;
}

int MnemonicIndex(const Mnemonics& mnemonics, const std::string& field)
{
    auto found = std::find(mnemonics.begin(), mnemonics.end(), field);
    return found == mnemonics.end() ? -1 : static_cast<int>(found - mnemonics.begin());
}

uint32_t Byte(const VlCfgConfigData& image, int64_t offset)
{
    return Conv::ReadBigEndian(image, offset, 1);
}

// The lists: up to "bs" entries of the unit's width, each "dsz" characters, ended early by a
// "00" field; missing entries are zero.
enum class EndMark { SkipWhenShort, SkipAlways, Keep };

// Example with the "H" table, 2-byte units, bs 3, ds 0, dsp and dsz 2, and text "GN00": "GN"
// becomes "8100", the "00" field ends the list, and two zero entries fill it to "810000000000".
// The end mark's ds + dsp characters are skipped always, only when the list ended early, or never,
// as endMark says.
std::string ReadList(const VlCfgConfigData& image, std::string& valueText, const Attributes& at,
                     const Mnemonics* mnemonics, EndMark endMark)
{
    int unit = Conv::UnitSize(at.dt);
    // A mnemonic entry needs 16 bits; narrower units would shift the entries that follow.
    if (unit == 0 || (mnemonics && unit < 2) || int64_t{at.bs} * unit > image.GetModelSize())
        return std::string();
    std::string hex;
    int64_t taken = 0;
    for (; taken < at.bs; ++taken) {
        std::string field = Conv::Field(valueText, at);
        if (field == "00")
            break;
        int code = mnemonics ? MnemonicIndex(*mnemonics, field) : -1;
        if (code >= 0)
            hex += Conv::Hex((firstMnemonicCode + static_cast<uint32_t>(code)) << 8, unit);
        else
            hex += Conv::Hex(Conv::ReadNumber(field, Conv::ElementBase(at)), unit);
        Conv::Advance(valueText, at.dsz);
    }
    if (endMark == EndMark::SkipAlways || (endMark == EndMark::SkipWhenShort && taken < at.bs))
        Conv::Advance(valueText, int64_t{at.ds} + at.dsp);
    for (; taken < at.bs; ++taken)
        hex += Conv::Hex(0, unit);
    return hex;
}

// Writes entries until a zero one; a list shorter than bs ends with a zero field in element
// format. With mnemonics, an entry with bits 8 to 15 set is written as its mnemonic, or as a zero
// field when its code is outside the table; other entries are written as numbers.
std::string WriteList(const VlCfgConfigData& image, const std::string& element, int64_t offset, const Attributes& at,
                      const Mnemonics* mnemonics)
{
    int unit = Conv::UnitSize(at.dt);
    if (unit == 0 || !Conv::Fits(image, offset, int64_t{at.bs} * unit))
        return std::string();
    std::string text = element;
    int64_t written = 0;
    for (; written < at.bs; ++written) {
        uint32_t value = Conv::ReadBigEndian(image, offset + written * unit, unit);
        if (value == 0)
            break;
        if (mnemonics && (value & 0xFF00) != 0) {
            uint32_t code = (value >> 8) & 0xFF;
            bool known = code >= firstMnemonicCode && code - firstMnemonicCode < mnemonics->size();
            text += known ? (*mnemonics)[code - firstMnemonicCode] : Conv::InElementFormat(0, at);
        } else {
            text += Conv::InElementFormat(value, at);
        }
    }
    if (written < at.bs)
        text += Conv::InElementFormat(0, at);
    return text;
}

// "CV" / "C", "D": a two-digit count, then that many characters, one unit each.
std::string ReadCountedText(const VlCfgConfigData& image, std::string& valueText, const Attributes& at)
{
    // Example with 1-byte units, bs 5, ds 0 and text "03abcX": the count is 3, "abc" becomes
    // "616263", padding makes "6162630000", and "X" is left. A "00" count stores only zeros and
    // leaves the count in the text.
    int unit = Conv::UnitSize(at.dt);
    if (unit == 0 || int64_t{at.bs} * unit > image.GetModelSize())
        return std::string();
    std::string hex;
    int64_t stored = 0;
    std::string count = Sub(valueText, static_cast<size_t>(at.ds), 2);
    if (count != "00") {
        uint32_t n = Conv::ReadNumber(count, 10);
        Conv::Advance(valueText, 2);
        // Characters beyond the field are read over but not stored.
        for (uint32_t i = 0; i < n && !valueText.empty(); ++i) {
            if (stored < at.bs) {
                hex += Conv::Hex(static_cast<unsigned char>(valueText[0]), unit);
                ++stored;
            }
            Conv::Advance(valueText, 1);
        }
    }
    for (; stored < at.bs; ++stored)
        hex += Conv::Hex(0, unit);
    return hex;
}

// Collects units until a zero one, at most bs and at most 99, keeping each unit's low byte, then
// writes a two-digit decimal count before them, so "abc" gives the element name, "03" and "abc".
std::string WriteCountedText(const VlCfgConfigData& image, const std::string& element, int64_t offset,
                             const Attributes& at)
{
    int unit = Conv::UnitSize(at.dt);
    if (unit == 0 || !Conv::Fits(image, offset, int64_t{at.bs} * unit))
        return std::string();
    std::string characters;
    for (int64_t i = 0; i < at.bs && characters.size() < 99; ++i) {
        uint32_t value = Conv::ReadBigEndian(image, offset + i * unit, unit);
        if (value == 0)
            break;
        characters += static_cast<char>(value & 0xFF);
    }
    return element + Conv::Digits(characters.size(), 10, 2) + characters;
}

} // namespace

bool CfgDXR19SpecialConversion::IsLengthLayoutGroup(const std::string& group)
{
    return std::any_of(std::begin(lengthLayoutGroups), std::end(lengthLayoutGroups),
                       [&](const char* name) { return group == name; });
}

// Called when the element's name is not in the value text, which is left untouched except by GN
// and BT. LM reads the two-letter mode at the text start and writes it in bs bytes (bs 1 to 4), so
// "LI" with bs 1 gives "01"; LE and LI give 5 and 2 zero bytes. GN and BT read one number from the
// field and then clear the text, so nothing follows them.
std::string CfgDXR19SpecialConversion::UnnamedTextToHex(const std::string& group, const std::string& element,
                                                        std::string& valueText, const CfgDXR19ElementAttributes& at)
{
    if (IsLengthLayoutGroup(group)) {
        if (element == "LM") {
            std::string mode = Sub(valueText, 0, 2);
            int value = mode == "LE" ? lengthModeLE : mode == "LI" ? lengthModeLI : mode == "LF" ? lengthModeLF : -1;
            if (value < 0 || at.bs < 1 || at.bs > 4)
                return std::string();
            return Conv::Hex(static_cast<uint32_t>(value), at.bs);
        }
        if (element == "LE")
            return Conv::Hex(0, leBytes);
        if (element == "LI")
            return Conv::Hex(0, liBytes);
        return std::string();
    }
    if (group == "GN" || group == "BT") {
        int unit = Conv::UnitSize(at.dt);
        if (unit == 0)
            return std::string();
        std::string hex = Conv::Hex(Conv::ReadNumber(Conv::Field(valueText, at), Conv::ElementBase(at)), unit);
        valueText.clear();
        return hex;
    }
    return std::string();
}

std::string CfgDXR19SpecialConversion::SpecialTextToHex(const VlCfgConfigData& image, const std::string& group,
                                                        const std::string& element, std::string& valueText,
                                                        const CfgDXR19ElementAttributes& at)
{
    // A digit is read in decimal and consumed, so "7" gives "07".
    if (group == "LK" && element == "S") {
        if (valueText.empty())
            return std::string();
        // ":" ";" "<" stand for 10 to 12 and stay in the text.
        char first = valueText[0];
        if (first == ':' || first == ';' || first == '<')
            return Conv::Hex(lkSFirst + static_cast<uint32_t>(LetterIndex(lkSLetters, first)), 1);
        std::string hex = Conv::Hex(Conv::ReadNumber(valueText.substr(0, 1), 10), 1);
        Conv::Advance(valueText, 1);
        return hex;
    }
    // "aa" gives 3 and stays in the text; otherwise two decimal digits are read and consumed, so
    // "12" gives "0c".
    if (group == "LK" && element == "M") {
        if (valueText.empty())
            return std::string();
        if (valueText.compare(0, 2, "aa") == 0)
            return Conv::Hex(3, 1);
        std::string hex = Conv::Hex(Conv::ReadNumber(valueText.substr(0, 2), 10), 1);
        Conv::Advance(valueText, 2);
        return hex;
    }
    // Thirteen hexadecimal characters, one digit and then six pairs, become 7 bytes:
    // "10A0B0C0D0E0F" gives "010a0b0c0d0e0f".
    if (group == "COn" && element == "C") {
        std::string hex = Conv::Hex(Conv::ReadNumber(Sub(valueText, 0, 1), 16), 1);
        for (size_t i = 0; i < 6; ++i)
            hex += Conv::Hex(Conv::ReadNumber(Sub(valueText, 1 + 2 * i, 2), 16), 1);
        Conv::Advance(valueText, 13);
        return hex;
    }
    if (const Mnemonics* mnemonics = MnemonicsOf(group, element))
        return ReadList(image, valueText, at, mnemonics, EndMark::SkipWhenShort);
    if (IsPlainList(group, element))
        return ReadList(image, valueText, at, nullptr,
                        (group == "ES" || group == "TS") ? EndMark::Keep : EndMark::SkipAlways);
    if (group == "RK" && element == "H") {
        // Read with the widths the writer uses: a mode byte, a 16-bit and two 8-bit numbers.
        int mode = LetterIndex(rkHLetters, valueText.empty() ? '\0' : valueText[0]);
        if (mode < 0)
            return std::string();
        // "X12AB0304" gives mode 2 and then "02", "12ab", "03", "04", and 9 characters are
        // consumed.
        std::string hex = Conv::Hex(static_cast<uint32_t>(mode), 1) +
                          Conv::Hex(Conv::ReadNumber(Sub(valueText, 1, 4), 16), 2) +
                          Conv::Hex(Conv::ReadNumber(Sub(valueText, 5, 2), 16), 1) +
                          Conv::Hex(Conv::ReadNumber(Sub(valueText, 7, 2), 16), 1);
        Conv::Advance(valueText, 9);
        return hex;
    }
    // One hexadecimal digit and then two become 2 bytes, consuming 3 characters; the writing side
    // prints the first byte in decimal.
    if (group == "RK" && element == "F") {
        std::string hex = Conv::Hex(Conv::ReadNumber(Sub(valueText, 0, 1), 16), 1) +
                          Conv::Hex(Conv::ReadNumber(Sub(valueText, 1, 2), 16), 1);
        Conv::Advance(valueText, 3);
        return hex;
    }
    if (group == "CV" && (element == "C" || element == "D"))
        return ReadCountedText(image, valueText, at);
    // The letter's index in cvLetters is stored in one unit, and the text is not consumed.
    if (group == "CV" && (element == "I" || element == "J")) {
        int letter = LetterIndex(cvLetters, valueText.empty() ? '\0' : valueText[0]);
        int unit = Conv::UnitSize(at.dt);
        if (letter < 0 || unit == 0)
            return std::string();
        return Conv::Hex(static_cast<uint32_t>(letter), unit);
    }
    return std::string();
}

// Writes from the bytes at offset what SpecialTextToHex reads. An empty string means the bytes are
// not in the image or the pair has no rule.
std::string CfgDXR19SpecialConversion::SpecialImageToText(const VlCfgConfigData& image, const std::string& group,
                                                          const std::string& element, int64_t offset,
                                                          const CfgDXR19ElementAttributes& at)
{
    if (group == "LK" && (element == "S" || element == "M")) {
        if (!Conv::Fits(image, offset, 1))
            return std::string();
        uint32_t value = Byte(image, offset);
        // Mode 3 is written as "aa", others as two decimal digits.
        if (element == "M")
            return element + (value == 3 ? std::string("aa") : Conv::Digits(value, 10, 2));
        // Only bytes 6 to 12 have a character; any other value gives the name alone.
        bool lettered = value >= lkSFirst && value - lkSFirst < std::strlen(lkSLetters);
        return lettered ? element + lkSLetters[value - lkSFirst] : element;
    }
    if (group == "COn" && element == "C") {
        if (!Conv::Fits(image, offset, 7))
            return std::string();
        // The first byte is written in uppercase hex as at least one digit, and the next six as
        // two digits each.
        std::string text = element + Conv::Digits(Byte(image, offset), 16, 1);
        for (int64_t i = 1; i < 7; ++i)
            text += Conv::Digits(Byte(image, offset + i), 16, 2);
        return text;
    }
    if (const Mnemonics* mnemonics = MnemonicsOf(group, element))
        return WriteList(image, element, offset, at, mnemonics);
    if (IsPlainList(group, element))
        return WriteList(image, element, offset, at, nullptr);
    if (group == "RK" && element == "H") {
        if (!Conv::Fits(image, offset, 5))
            return std::string();
        uint32_t mode = Byte(image, offset);
        // A mode of 4 or more writes no letter, but the numbers still follow.
        std::string text = element + (mode < std::strlen(rkHLetters) ? std::string(1, rkHLetters[mode]) : "");
        return text + Conv::Digits(Conv::ReadBigEndian(image, offset + 1, 2), 16, 4) +
               Conv::Digits(Byte(image, offset + 3), 16, 2) + Conv::Digits(Byte(image, offset + 4), 16, 2);
    }
    if (group == "RK" && element == "F") {
        if (!Conv::Fits(image, offset, 2))
            return std::string();
        return element + Conv::Digits(Byte(image, offset), 10, 1) + Conv::Digits(Byte(image, offset + 1), 16, 2);
    }
    if (group == "CV" && (element == "C" || element == "D"))
        return WriteCountedText(image, element, offset, at);
    if (group == "CV" && (element == "I" || element == "J")) {
        int unit = Conv::UnitSize(at.dt);
        if (unit == 0 || !Conv::Fits(image, offset, unit))
            return std::string();
        uint32_t value = Conv::ReadBigEndian(image, offset, unit);
        // Values past the 11 letters give the name alone.
        return value < std::strlen(cvLetters) ? element + cvLetters[value] : element;
    }
    return std::string();
}

// Returns true when the group's rule handles the element, with text empty on failure, and false to
// let the numeric rule run. LM writes the mode and, for LE, the 5 length bytes as two-digit
// decimals separated by spaces, or for LI the 2 bytes after those, so bytes 00 01 02 03 04 05 give
// "LE01 02 03 04 05". An unknown mode falls back. GN and BT write a bare decimal number of at
// least 2 digits for GN and 1 for BT, without the element name.
bool CfgDXR19SpecialConversion::PlainRuleImageToText(const VlCfgConfigData& image, const std::string& group,
                                                     const std::string& element, int64_t offset,
                                                     const CfgDXR19ElementAttributes& at, std::string& text)
{
    if (IsLengthLayoutGroup(group) && element == "LM") {
        text.clear();
        if (at.bs < 1 || at.bs > 4 || !Conv::Fits(image, offset, at.bs + leBytes + liBytes))
            return true;
        uint32_t mode = Conv::ReadBigEndian(image, offset, at.bs);
        int64_t lengths = offset + at.bs;
        if (mode == lengthModeLE) {
            text = "LE";
            for (int64_t i = 0; i < leBytes; ++i)
                text += (i ? " " : "") + Conv::Digits(Byte(image, lengths + i), 10, 2);
        } else if (mode == lengthModeLI) {
            text = "LI";
            for (int64_t i = 0; i < liBytes; ++i)
                text += (i ? " " : "") + Conv::Digits(Byte(image, lengths + leBytes + i), 10, 2);
        } else if (mode == lengthModeLF) {
            text = "LF";
        } else {
            return false;
        }
        return true;
    }
    if (group == "GN" || group == "BT") {
        text.clear();
        int unit = Conv::UnitSize(at.dt);
        if (unit != 0 && Conv::Fits(image, offset, unit))
            text = Conv::Digits(Conv::ReadBigEndian(image, offset, unit), 10, group == "GN" ? 2 : 1);
        return true;
    }
    return false;
}
