/*
 * Converts between a command group's value text and the bytes of a VlCfgConfigData image, element
 * by element, as described by an element list of "#ATR#" entries whose attributes are hexadecimal
 * numbers. TextToGroupImage takes each element in turn, lets ElementTextToHex consume its part of
 * the value text into lowercase hex, and writes those bytes at the group start plus the element's
 * "a" offset. GroupImageToText goes the other way through ElementImageToText and joins the pieces.
 * Elements with a nonzero "sc" attribute, or whose group has its own rule, go to
 * CfgDXR19SpecialConversion, which calls back into these helpers.
 */
#include "cfgdxr19conversion.h"

#include "cfgdxr19description.h"
#include "cfgdxr19specialconversion.h"
#include "mscasciitable.h"

#include <algorithm>

namespace {

constexpr const char* elementMarker = "#ATR#";

// Sets the low unitBytes bytes, so 2 gives 0xFFFF; 8 or more gives all ones, since shifting a
// 64-bit value by 64 is undefined.
uint64_t UnitMask(int unitBytes)
{
    return unitBytes >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * unitBytes)) - 1;
}

} // namespace

// Each attribute comes from GetDescriptionAttribute, which reads hexadecimal digits after the
// marker, caps them at the int32 maximum, and yields -1 when the marker is absent or has no
// digits; a marker counts only at the text start or right after a '#', so it never matches inside
// another attribute's name.
CfgDXR19ElementAttributes CfgDXR19ElementAttributes::FromText(const std::string& elementText)
{
    CfgDXR19ElementAttributes at;
    at.a = GetDescriptionAttribute(elementText, "a=");
    at.bs = GetDescriptionAttribute(elementText, "bs=");
    at.dt = GetDescriptionAttribute(elementText, "dt=");
    at.df = GetDescriptionAttribute(elementText, "df=");
    at.dsz = GetDescriptionAttribute(elementText, "dsz=");
    at.ds = GetDescriptionAttribute(elementText, "ds=");
    at.dsp = GetDescriptionAttribute(elementText, "dsp=");
    at.sc = GetDescriptionAttribute(elementText, "sc=");
    return at;
}

// Hands back the entry after the first marker, up to the next marker, and drops everything before
// that next marker. With "#ATR#A#a=0#ATR#B#a=2#", the first call yields "A#a=0#" and leaves
// "#ATR#B#a=2#"; the second yields "B#a=2#" with wasLast set. The list is then cleared unless
// keepLast is set, in which case every later call returns that last entry again. With no marker
// left, the list is cleared and false returned.
bool CfgDXR19Conversion::NextElement(std::string& elementList, bool keepLast, std::string& elementText, bool& wasLast)
{
    const std::string marker = elementMarker;
    size_t at = elementList.find(marker);
    if (at == std::string::npos) {
        elementList.clear();
        return false;
    }
    size_t begin = at + marker.size();
    size_t next = elementList.find(marker, begin);
    wasLast = next == std::string::npos;
    elementText = elementList.substr(begin, wasLast ? std::string::npos : next - begin);
    if (!wasLast)
        elementList.erase(0, next);
    else if (!keepLast)
        elementList.clear();
    return true;
}

// The name is the text before the first '#', so "A#a=0#" gives "A"; with no '#' it is the whole
// text.
std::string CfgDXR19Conversion::ElementName(const std::string& elementText)
{
    return elementText.substr(0, elementText.find('#'));
}

// Gives the byte width of one value of data type dt; an unknown type gives 0, which callers treat
// as a failure.
int CfgDXR19Conversion::UnitSize(int32_t dt)
{
    switch (dt) {
    case 0:
    case 1:
    case 6:
        return 1;
    case 2:
    case 3:
        return 2;
    case 4:
    case 5:
        return 4;
    default:
        return 0;
    }
}

// bs counts bytes, so dt 3 (2-byte units) with bs 8 gives 4 values and dt 5 (4-byte units) gives
// 2; dt 1 and 6 give one value per byte, and dt 0, 2 and 4 a single value whatever bs says. A
// negative bs counts as 0.
int64_t CfgDXR19Conversion::ValueCount(int32_t dt, int32_t bs)
{
    switch (dt) {
    case 0:
    case 2:
    case 4:
        return 1;
    case 1:
    case 6:
        return std::max(bs, 0);
    case 3:
        return std::max(bs, 0) / 2;
    case 5:
        return std::max(bs, 0) / 4;
    default:
        return 0;
    }
}

// True when bytes offset to offset + bytes - 1 lie inside the image's address range. An image
// without data or a negative argument fails; zero bytes fit at any nonnegative offset.
bool CfgDXR19Conversion::Fits(const VlCfgConfigData& image, int64_t offset, int64_t bytes)
{
    if (!image.HasData() || offset < 0 || bytes < 0)
        return false;
    if (bytes == 0)
        return true;
    int64_t last = offset + bytes - 1;
    return offset >= image.GetFirstAddress() && last <= image.GetLastAddress();
}

// Takes ds + max(dsp, 0) characters starting at position ds, so ds 1 and dsp 4 on "+01234," give
// "01234". Returns empty when ds is negative or at or past the text's end.
std::string CfgDXR19Conversion::Field(const std::string& valueText, const CfgDXR19ElementAttributes& attributes)
{
    if (attributes.ds < 0 || static_cast<size_t>(attributes.ds) >= valueText.size())
        return std::string();
    int64_t length = std::max<int64_t>(0, int64_t{attributes.ds} + std::max(attributes.dsp, 0));
    return valueText.substr(static_cast<size_t>(attributes.ds), static_cast<size_t>(length));
}

// Accumulates digits from the left and stops at the first character not valid in base, so "12x" in
// base 10 gives 12 and an empty text gives 0; results wrap modulo 2^32.
uint32_t CfgDXR19Conversion::ReadNumber(const std::string& text, int base)
{
    uint32_t value = 0;
    for (char c : text) {
        int digit = DigitValue(c, base);
        if (digit < 0)
            break;
        value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
    }
    return value;
}

// MscHexDigitValue's result is kept only when it is below base, so a digit too large for the base
// ends a number.
int CfgDXR19Conversion::DigitValue(char c, int base)
{
    int digit = MscHexDigitValue(static_cast<unsigned char>(c));
    return digit < base ? digit : -1;
}

// Fixed width of 2 * unitBytes lowercase digits, most significant first, after masking to the
// unit: Hex(0x1234, 1) is "34" and Hex(5, 2) is "0005".
std::string CfgDXR19Conversion::Hex(uint64_t value, int unitBytes)
{
    static const char digits[] = "0123456789abcdef";
    value &= UnitMask(unitBytes);
    std::string text(static_cast<size_t>(2 * unitBytes), '0');
    for (size_t i = text.size(); i-- > 0; value >>= 4)
        text[i] = digits[value & 0xF];
    return text;
}

// Uppercase digits, at least one ("0" for zero), padded with leading zeros to width but never cut:
// Digits(255, 16, 4) is "00FF" and Digits(255, 16, 1) is "FF".
std::string CfgDXR19Conversion::Digits(uint64_t value, int base, int64_t width)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % static_cast<uint64_t>(base)]);
        value /= static_cast<uint64_t>(base);
    } while (value != 0);
    if (width > static_cast<int64_t>(text.size()))
        text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

// The width dsp - ds is the digit count left after the ds prefix characters.
std::string CfgDXR19Conversion::InElementFormat(uint64_t value, const CfgDXR19ElementAttributes& attributes)
{
    return Digits(value, ElementBase(attributes), int64_t{attributes.dsp} - attributes.ds);
}

// Removes up to count leading characters; a larger count empties the text, and zero or less does
// nothing.
void CfgDXR19Conversion::Advance(std::string& valueText, int64_t count)
{
    if (count <= 0)
        return;
    valueText.erase(0, static_cast<size_t>(std::min<int64_t>(count, static_cast<int64_t>(valueText.size()))));
}

// Reads at most 4 bytes with the first byte most significant, so bytes 12 34 give 0x1234. A byte
// outside the image reads as 0.
uint32_t CfgDXR19Conversion::ReadBigEndian(const VlCfgConfigData& image, int64_t offset, int n)
{
    uint32_t value = 0;
    for (int i = 0; i < std::min(n, 4); ++i) {
        int64_t address = offset + i;
        uint8_t byte = Fits(image, address, 1) ? image.GetData()[address - image.GetFirstAddress()] : 0;
        value = (value << 8) | byte;
    }
    return value;
}

// Keeps the last element in the list, so once the list is used up the last element repeats over
// the remaining text. Stops at the first element that yields no hex, has a negative offset,
// reaches past groupEnd (offset + bs must not exceed it) or falls outside the image; bytes written
// before that stay. Returns true however the loop ends.
bool CfgDXR19Conversion::TextToGroupImage(VlCfgConfigData& image, std::string elementList, std::string valueText,
                                          int64_t groupStart, int64_t groupEnd, const std::string& group)
{
    VlCfgConfigData::Iterator bytes(&image);
    while (!valueText.empty()) {
        std::string elementText;
        bool last = false;
        if (!NextElement(elementList, true, elementText, last))
            break;
        CfgDXR19ElementAttributes at = CfgDXR19ElementAttributes::FromText(elementText);
        size_t before = valueText.size();
        std::string hex = ElementTextToHex(image, group, ElementName(elementText), valueText, at);
        int64_t offset = groupStart + at.a;
        if (hex.empty() || at.a < 0 || offset + at.bs > groupEnd ||
            !Fits(image, offset, static_cast<int64_t>(hex.size() / 2)))
            break;
        // Each hex pair is one byte at offset + j / 2; a trailing odd digit is ignored.
        for (size_t j = 0; j + 1 < hex.size(); j += 2)
            bytes.Set(static_cast<uint32_t>(offset + static_cast<int64_t>(j / 2)),
                      static_cast<uint8_t>(ReadNumber(hex.substr(j, 2), 16)));
        // The last element converts again from leftover text, but only while it eats some.
        if (last && valueText.size() >= before)
            break;
    }
    return true;
}

// Searches for the name's first occurrence in the value text; if it is absent, the unnamed rules
// decide. Otherwise the text up to and including the name is dropped, then a nonzero sc selects
// the special rules. Else each of the count values is parsed from the field, negated if signed,
// and appended as one unit of hex.
std::string CfgDXR19Conversion::ElementTextToHex(const VlCfgConfigData& image, const std::string& group,
                                                 const std::string& element, std::string& valueText,
                                                 const CfgDXR19ElementAttributes& at)
{
    if (!at.IsComplete())
        return std::string();
    size_t found = element.empty() ? std::string::npos : valueText.find(element);
    if (found == std::string::npos)
        return CfgDXR19SpecialConversion::UnnamedTextToHex(group, element, valueText, at);
    valueText.erase(0, found + element.size());
    if (at.sc != 0)
        return CfgDXR19SpecialConversion::SpecialTextToHex(image, group, element, valueText, at);

    int unit = UnitSize(at.dt);
    int64_t count = ValueCount(at.dt, at.bs);
    if (unit == 0 || count * unit > image.GetModelSize())
        return std::string();
    // A value is signed when there is a prefix (ds nonzero) and the digits fill the field (dsz ==
    // dsp); it is negated only when the first ds characters are exactly "-".
    const bool signedField = at.ds != 0 && at.dsz == at.dsp;
    // Separated values carry dsz - dsp trailing characters, and the last one advances one
    // character less. With dsz 3 and dsp 2 on "12,34", the first value skips "12," and the last
    // skips "34".
    const bool separated = at.dsp < at.dsz && at.ds == 0;
    std::string hex;
    for (int64_t i = 0; i < count; ++i) {
        uint64_t number = ReadNumber(Field(valueText, at), ElementBase(at));
        // Two's complement within the unit: "-5" with 1-byte units gives (5 ^ 0xFF) + 1 = 0xFB.
        if (signedField && valueText.compare(0, static_cast<size_t>(at.ds), "-") == 0)
            number = ((number ^ UnitMask(unit)) + 1) & UnitMask(unit);
        hex += Hex(number, unit);
        Advance(valueText, separated && i + 1 == count ? at.dsz - 1 : at.dsz);
    }
    return hex;
}

// Tries, in this order, the special rules when sc is nonzero, then PlainRuleImageToText's group
// rules, then the numeric rule. The numeric rule writes the element name followed by each unit
// read big-endian, in base 10 for df 0 or 16 for df 1, padded to dsp - ds digits.
std::string CfgDXR19Conversion::ElementImageToText(const VlCfgConfigData& image, const std::string& group,
                                                   const std::string& element, int64_t offset,
                                                   const CfgDXR19ElementAttributes& at)
{
    if (!at.IsComplete() || offset < 0)
        return std::string();
    if (at.sc != 0)
        return CfgDXR19SpecialConversion::SpecialImageToText(image, group, element, offset, at);
    std::string text;
    if (CfgDXR19SpecialConversion::PlainRuleImageToText(image, group, element, offset, at, text))
        return text;

    int unit = UnitSize(at.dt);
    int64_t count = ValueCount(at.dt, at.bs);
    if (!Fits(image, offset, count * unit))
        return std::string();
    const bool signedField = at.ds != 0 && at.dsz == at.dsp;
    const int64_t width = int64_t{at.dsp} - at.ds;
    const uint64_t mask = UnitMask(unit);
    text = element;
    int base = 10;
    for (int64_t i = 0; i < count; ++i) {
        uint64_t value = ReadBigEndian(image, offset + i * unit, unit);
        // Any other df keeps the previous value's base, which starts at 10.
        if (at.df == 0)
            base = 10;
        else if (at.df == 1)
            base = 16;
        // Signed values get a "+" or "-" before the magnitude: with a 1-byte unit and width 3, the
        // byte 0xFB gives "-005" and 0x05 gives "+005", while zero gives "+" and width zeros.
        if (!signedField)
            text += Digits(value, base, width);
        else if (value == 0)
            text += "+" + std::string(static_cast<size_t>(std::max<int64_t>(width, 0)), '0');
        else if (value & (uint64_t{1} << (8 * unit - 1)))
            text += "-" + Digits(((value ^ mask) + 1) & mask, base, width);
        else
            text += "+" + Digits(value, base, width);
    }
    return text;
}

// Visits each element once. The loop runs only while groupEnd exceeds groupStart, and an element's
// offset is groupStart plus its a attribute. One element without text makes the whole result
// empty.
std::string CfgDXR19Conversion::GroupImageToText(const VlCfgConfigData& image, const std::string& group,
                                                 int64_t groupStart, int64_t groupEnd, std::string elementList)
{
    std::string text;
    while (!elementList.empty() && groupEnd > groupStart) {
        std::string elementText;
        bool last = false;
        if (!NextElement(elementList, false, elementText, last))
            break;
        CfgDXR19ElementAttributes at = CfgDXR19ElementAttributes::FromText(elementText);
        std::string name = ElementName(elementText);
        std::string piece = ElementImageToText(image, group, name, groupStart + at.a, at);
        if (piece.empty())
            return std::string();
        // The lengths of these groups travel with their mode element.
        if (CfgDXR19SpecialConversion::IsLengthLayoutGroup(group) && (name == "LE" || name == "LI"))
            continue;
        text += piece;
    }
    return text;
}
