#pragma once

// The sixteen element slots of a DXR 5x/6x reader's output formatter with the layout parameter and
// the shift of each, and the value a menu choice writes. The pictures, monitor and callout are the
// kit's. Plain logic.

#include "outputformatter.h"

#include <cstdint>
#include <optional>

struct TOutputSlot {
    int slot; // 1 to 16
    TOutputPart part;
    int element; // 1 to 4 (title) or 1 to 6 within its part
    // The element code is stored in the slot's field of a masked word, this far to the left.
    int shift;
};

constexpr int OutputSlotCount = 16;
// Pictures that no menu entry stands for.
constexpr int OutputTitleNoMatchPicture = 7;
constexpr int OutputLabelNoMatchPicture = 15;

// The slot row; null outside 1 to 16.
const TOutputSlot* OutputSlot(int slot);
// The slot of an element of a part; 0 when there is none.
int OutputSlotOf(TOutputPart part, int element);

// What choosing the menu entry with this picture index writes to the slot; none for a slot outside
// 1 to 16 or a picture index outside 0 to 15 (a code that does not fit the four-bit field).
std::optional<std::int32_t> OutputSlotValue(int slot, int pictureIndex);
