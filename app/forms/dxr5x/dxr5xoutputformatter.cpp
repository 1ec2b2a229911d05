/*
 * Maps the sixteen element slots of the output formatter to their part, element and shift, and
 * turns a menu choice into the value written to a slot. The table is indexed by slot - 1, so
 * OutputSlot is a direct lookup, while OutputSlotOf searches it row by row.
 */
#include "dxr5xoutputformatter.h"

namespace {

// Rows must stay in slot order because OutputSlot reads row slot - 1. Each run of four elements
// takes the four-bit fields at 12, 8, 4 and 0, and elements 5 and 6 start over at 12 and 8.
constexpr TOutputSlot Slots[OutputSlotCount] = {
    {1, TOutputPart::Title, 1, 12},       {2, TOutputPart::Title, 2, 8},         {3, TOutputPart::Title, 3, 4},
    {4, TOutputPart::Title, 4, 0},        {5, TOutputPart::LabelHeader, 1, 12},  {6, TOutputPart::LabelHeader, 2, 8},
    {7, TOutputPart::LabelHeader, 3, 4},  {8, TOutputPart::LabelHeader, 4, 0},   {9, TOutputPart::LabelHeader, 5, 12},
    {10, TOutputPart::LabelHeader, 6, 8}, {11, TOutputPart::LabelFooter, 1, 12}, {12, TOutputPart::LabelFooter, 2, 8},
    {13, TOutputPart::LabelFooter, 3, 4}, {14, TOutputPart::LabelFooter, 4, 0},  {15, TOutputPart::LabelFooter, 5, 12},
    {16, TOutputPart::LabelFooter, 6, 8},
};

// One element field of a word holds codes 0 to 15.
constexpr int MaxElementCode = 15;

} // namespace

const TOutputSlot* OutputSlot(int slot)
{
    return slot >= 1 && slot <= OutputSlotCount ? &Slots[slot - 1] : nullptr;
}

int OutputSlotOf(TOutputPart part, int element)
{
    for (const TOutputSlot& row : Slots)
        if (row.part == part && row.element == element)
            return row.slot;
    return 0;
}

std::optional<std::int32_t> OutputSlotValue(int slot, int pictureIndex)
{
    const TOutputSlot* row = OutputSlot(slot);
    if (!row || pictureIndex < 0 || pictureIndex > MaxElementCode)
        return std::nullopt;
    // Example: slot 6 is label header element 2 with shift 8, so picture index 3 gives 3 << 8 =
    // 768.
    return std::int32_t(pictureIndex) << row->shift;
}
