#include "dxr5xcodeslots.h"

#include "elementnumbers.h"
#include "parameterstate.h"

#include <algorithm>

TElementNumbers ParseElementNumberText(std::string_view text)
{
    TElementNumbers numbers;
    std::int64_t* counts[] = {&numbers.length1, &numbers.length2, &numbers.length3};
    int current = 0;
    for (const char c : text) {
        if (c == ',' || c == '-') {
            if (current == 0)
                numbers.lengthMode = c == '-' ? TElementNumbers::IntervalMode : TElementNumbers::ListMode;
            current = std::min(current + 1, 2);
        } else if (c >= '0' && c <= '9') {
            std::int64_t& count = *counts[current];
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
    const std::int64_t span = std::int64_t{1} << bits;
    const bool inWidth = parameter.IsSigned() ? value >= -span / 2 && value < span / 2 : value >= 0 && value < span;
    // The manager keeps only the mask's bits of a value and the old ones elsewhere.
    const std::uint64_t width = static_cast<std::uint64_t>(span - 1);
    return inWidth && (static_cast<std::uint64_t>(value) & width & ~std::uint64_t{parameter.GetMask()}) == 0;
}

TCodeSlotState EvaluateCodeSlot(std::uint8_t codeType, const std::vector<TCodeSlotMember>& members)
{
    TCodeSlotState slot;
    for (const TCodeSlotMember& member : members) {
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
        if (shown != &slot.lengthMode && ElementNumbers::Normalise(codeType, member.actual) != member.actual)
            slot.state |= StateError;
    }
    return slot;
}

namespace {

constexpr int SlotTop = 38;
constexpr int SlotPitch = 31;

} // namespace

TCodeSlotGeometry CodeSlotGeometry(int slot)
{
    const int y = SlotTop + (slot - 1) * SlotPitch;
    TCodeSlotGeometry g;
    g.label = {10, y + 6, 75, 17};
    g.type = {85, y, 185, 26};
    g.elementPanel = {275, y, 100, 28};
    g.elementEdit = {20, 3, 77, 22};
    g.define = {380, y + 3, 60, 22};
    g.propertiesPanel = {445, y, 82, 28};
    g.propertiesButton = {20, 3, 60, 22};
    return g;
}

TDecodePageGeometry DecodePageGeometry()
{
    TDecodePageGeometry g;
    g.groupBox = {10, 6, 532, 333};
    g.typeHeading = {90, 18, 180, 17};
    g.elementHeading = {280, 18, 150, 17};
    g.numberOfBarcodes = {10, 295, 390, 26};
    g.propertiesPanel = {405, 293, 122, 28};
    g.propertiesButton = {20, 3, 100, 22};
    return g;
}
