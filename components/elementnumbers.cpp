/*
 * Plain functions for element counts. They read an element-number edit's text into counts, check
 * whether a value fits the parameter that stores it, and mark a code slot's members as differing
 * or in error. Per-code-type rules correct a count, decide which board numbers are offered and
 * choose the caption key. Two writers turn a choice back into text, and a reader parses the 1 to
 * 50 picker's text. On the numbers 1 to 63, Normalise leaves unchanged exactly the numbers
 * IsOffered offers on the 1 to 63 board, so a count that survives correction is one the board can
 * show.
 */
#include "elementnumbers.h"

#include "parameterstate.h"

#include <algorithm>
#include <cstdint>

TElementNumbers ParseElementNumberText(std::string_view text)
{
    TElementNumbers numbers;
    // The counts array maps current (0, 1 or 2) to the field that receives the digits; for
    // example, "4-20" reads as interval mode, 4 and 20.
    std::int64_t* counts[] = {&numbers.length1, &numbers.length2, &numbers.length3};
    int current = 0;
    for (const char c : text) {
        if (c == ',' || c == '-') {
            if (current == 0)
                numbers.lengthMode = c == '-' ? TElementNumbers::IntervalMode : TElementNumbers::ListMode;
            // Current is capped at 2, so the third count absorbs everything after the second
            // separator.
            current = std::min(current + 1, 2);
        } else if (c >= '0' && c <= '9') {
            std::int64_t& count = *counts[current];
            // A count is at most 2^40 before each step, so multiplying by 10 stays far inside 64
            // bits; the min then holds it at 2^40.
            count = std::min(count * 10 + (c - '0'), TElementNumbers::SaturatedCount);
        }
    }
    return numbers;
}

bool FitsStorage(const VlCfgConfigLayout::Parameter& parameter, std::int64_t value)
{
    using Parameter = VlCfgConfigLayout::Parameter;
    int bits = 0;
    switch (parameter.GetType()) {
    case Parameter::BIT:
        return value == 0 || value == 1;
    case Parameter::BITFIELD:
        // A bitfield value must be a byte and give a non-negative result from
        // Parameter::BitFieldShift with the parameter's addition.
        return value >= 0 && value <= 255 &&
               Parameter::BitFieldShift(parameter.GetAddition(), static_cast<std::uint32_t>(value)) >= 0;
    case Parameter::BYTE:
    case Parameter::BYTE_SELECTION:
    case Parameter::CHARACTER:
        bits = 8;
        break;
    case Parameter::WORD:
    case Parameter::WORD_SELECTION:
        bits = 16;
        break;
    case Parameter::DWORD:
        bits = 32;
        break;
    default:
        return false;
    }
    // Span is 2^bits: a signed byte allows -128 to 127, and an unsigned word allows 0 to 65535.
    const std::int64_t span = std::int64_t{1} << bits;
    const bool inWidth = parameter.IsSigned() ? value >= -span / 2 && value < span / 2 : value >= 0 && value < span;
    // The manager keeps only the mask's bits of a value and the old ones elsewhere.
    const std::uint64_t width = static_cast<std::uint64_t>(span - 1);
    // Negative values are tested as two's complement within the width; for example, a signed byte
    // of -1 is 0xFF and needs every mask bit, and a byte of 0x13 under mask 0x0F fails on 0x10.
    return inWidth && (static_cast<std::uint64_t>(value) & width & ~std::uint64_t{parameter.GetMask()}) == 0;
}

TCodeSlotState EvaluateCodeSlot(std::uint8_t codeType, const std::vector<TCodeSlotMember>& members)
{
    TCodeSlotState slot;
    for (const TCodeSlotMember& member : members) {
        // Only these four member names matter; any other member, such as TYPE, is skipped. A
        // repeated name overwrites the value, while its state bits add up.
        int* shown = member.name == "LENGTH_MODE" ? &slot.lengthMode
                     : member.name == "LENGTH1"   ? &slot.length1
                     : member.name == "LENGTH2"   ? &slot.length2
                     : member.name == "LENGTH3"   ? &slot.length3
                                                  : nullptr;
        if (!shown)
            continue;
        *shown = member.actual;
        if (member.actual != member.standard)
            slot.state |= StateDiffers;
        if (member.actual < member.minimum || member.actual > member.maximum)
            slot.state |= StateError;
        // The length mode is only checked against its limits; each count must also survive
        // Normalise, so for code type 1 a count of 7 is an error.
        if (shown != &slot.lengthMode && ElementNumbers::Normalise(codeType, member.actual) != member.actual)
            slot.state |= StateError;
    }
    return slot;
}

namespace ElementNumbers {

int Normalise(uint8_t codeType, int count)
{
    switch (codeType) {
    case 1:
        // An odd count is rounded up, so 7 becomes 8.
        return (count % 2 != 0) ? count + 1 : count;
    case 6:
        // A zero or negative count is kept; 1 to 11 snaps to 8, and 12 or more snaps to 12.
        return count <= 0 ? count : (count < 12 ? 8 : 12);
    case 7:
        return count <= 0 ? count : (count < 13 ? 8 : 13);
    case 9:
        return count > 15 ? 15 : count;
    case 10:
        return count <= 0 ? count : (count < 5 ? 2 : 5);
    default:
        return count;
    }
}

int NormaliseOem(uint8_t codeType, int count)
{
    // The clamp comes before the code-type rule, so negative counts become 0 and counts above 50
    // become 50 before any rounding.
    count = std::clamp(count, 0, 50);
    if (codeType == 2 && count == 50)
        return 49;
    // The min keeps rounding inside the board; for example, for code type 1 a count of 49 becomes
    // 50 and stays there.
    return std::min(Normalise(codeType, count), 50);
}

bool IsOffered(uint8_t codeType, int number, bool oem)
{
    switch (codeType) {
    case 1:
        return number % 2 == 0;
    case 2:
        return !oem || number <= 49;
    case 6:
        return number == 8 || number == 12;
    case 7:
        return number == 8 || number == 13;
    case 9:
        return number <= 15;
    case 10:
        return number == 2 || number == 5;
    default:
        return true;
    }
}

const char* CaptionKey(uint8_t codeType)
{
    switch (codeType) {
    case 1:
        return "decode.code1.type.code2_5";
    case 2:
        return "decode.code1.type.code39";
    case 6:
        return "decode.code1.type.code_upca_upce";
    case 7:
        return "decode.code1.type.code_ean_8_13";
    case 8:
        return "decode.code1.type.code_128_ean_128";
    case 11:
        return "decode.code1.type.code_codabar";
    case 12:
        return "decode.code1.type.code_93";
    default:
        return nullptr;
    }
}

std::string FormatButtonText(int lengthMode, int length1, int length2, int length3)
{
    std::string text;
    if (length1 != 0)
        text += std::to_string(length1);
    if (length2 != 0)
        text += (lengthMode == 64 ? "-" : ",") + std::to_string(length2);
    if (length3 != 0)
        text += "," + std::to_string(length3);
    return text;
}

std::string FormatOemText(int lengthMode, const int lengths[5])
{
    std::string text;
    switch (lengthMode) {
    case 0:
        for (int i = 0; i < 5; ++i) {
            if (lengths[i] == 0)
                continue;
            if (!text.empty())
                text += ",";
            text += std::to_string(lengths[i]);
        }
        break;
    case 1:
        if (lengths[0] != 0)
            text += std::to_string(lengths[0]);
        if (lengths[1] != 0)
            text += (text.empty() ? "" : "-") + std::to_string(lengths[1]);
        break;
    case 2:
        text = "FREE";
        break;
    default:
        break;
    }
    return text;
}

TOemElementNumbers ReadOemText(std::string_view text)
{
    using Kind = TOemElementNumbers::Kind;
    TOemElementNumbers read;
    if (text.empty())
        return read;
    // Only an uppercase F counts, and it makes FREE whatever else the text holds.
    if (text.find('F') != std::string_view::npos) {
        read.kind = Kind::Free;
        return read;
    }
    int* slots = read.counts;
    // The lambda captures a pointer into read.counts, so its writes land in the result.
    const auto intoList = [slots](int count) {
        // A zero count never takes a slot; with five counts the rest are dropped.
        for (int i = 0; i < 5 && count != 0; ++i)
            if (slots[i] == 0) {
                slots[i] = count;
                return;
            }
    };
    bool decided = false;
    std::int64_t pending = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // Saturating at the largest int keeps the later int(pending) casts in range.
            pending = std::min<std::int64_t>(pending * 10 + (c - '0'), TOemElementNumbers::SaturatedCount);
        } else if (c == ',') {
            if (!decided) {
                read.kind = Kind::List;
                decided = true;
            }
            // A comma hands the count before it to the list; an empty count adds nothing, so
            // "8,,12" fills 8 and 12.
            intoList(int(pending));
            pending = 0;
        } else if (c == '-') {
            if (!decided) {
                read.kind = Kind::Range;
                decided = true;
            }
            // Only the first dash sets the lower bound; a later dash drops the count before it.
            if (slots[0] == 0)
                slots[0] = int(pending);
            pending = 0;
        }
    }
    // The count after the last separator is placed here: with no separator it is a single-count
    // list, so "12" gives a list with 12; after a dash it fills the lower bound if that is empty,
    // otherwise the upper bound, so "4-20" gives 4 and 20.
    if (pending != 0) {
        if (!decided) {
            read.kind = Kind::List;
            decided = true;
        }
        if (read.kind == Kind::List)
            intoList(int(pending));
        else if (slots[0] == 0)
            slots[0] = int(pending);
        else if (slots[1] == 0)
            slots[1] = int(pending);
    }
    return read;
}

} // namespace ElementNumbers
