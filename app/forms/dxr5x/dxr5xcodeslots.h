#pragma once

// The code slots of the DXR 5x/6x Decode page as plain logic: how an element-number text reads,
// whether a value survives the parameter that stores it, what a slot's members mark, and where a
// slot's controls stand. The page calls these and shows the result.

#include "vlcfgconfiglayout.h"

#include <QRect>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The length mode and the three counts of a code slot. A count read from text saturates at
// SaturatedCount, far above any 32-bit value, so no text can overflow the reading and a huge count
// still fits no parameter.
struct TElementNumbers {
    static constexpr std::int64_t ListMode = 0;
    static constexpr std::int64_t IntervalMode = 64;
    static constexpr std::int64_t SaturatedCount = std::int64_t{1} << 40;

    std::int64_t lengthMode = ListMode;
    std::int64_t length1 = 0, length2 = 0, length3 = 0;

    bool operator==(const TElementNumbers&) const = default;
};

// The text of an element-number edit: digits add to the current count; the first "," or "-" sets
// the list or interval mode and moves on to the second count; any later separator moves on to the
// third count, which then keeps every further digit ("1,2,3,4" reads 0, 1, 2, 34). Other bytes are
// passed over, so pasted text of any length and content reads safely.
TElementNumbers ParseElementNumberText(std::string_view text);

// Whether the parameter stores value unchanged: within its type's width and sign and inside its
// mask (a byte keeps 255 but would keep 300 as 44). Types that hold no number store nothing.
bool FitsStorage(const VlCfgConfigLayout::Parameter& parameter, std::int64_t value);

// One member of a slot group as the actual and standard sets hold it.
struct TCodeSlotMember {
    std::string name; // as the layout names it: "TYPE", "LENGTH_MODE", "LENGTH1" ...
    std::int32_t actual = 0;
    std::int32_t standard = 0;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
};

struct TCodeSlotState {
    int lengthMode = 0;
    int length1 = 0, length2 = 0, length3 = 0;
    std::uint8_t state = 0; // StateError and StateDiffers bits of the element-number marker
};

// What a slot of the code type shows: the mode and counts, marked as differing from the standard
// set or in error (outside the limits, or a count the code type does not allow).
TCodeSlotState EvaluateCodeSlot(std::uint8_t codeType, const std::vector<TCodeSlotMember>& members);

// Where the controls of slot n (1 to 8) stand in the slot group box. The edit and the Properties
// button sit inside their marker panels, at the rectangles given relative to the panel.
struct TCodeSlotGeometry {
    QRect label, type, elementPanel, elementEdit, define, propertiesPanel, propertiesButton;
};
TCodeSlotGeometry CodeSlotGeometry(int slot);
// The slot group box and, below the slots, the number of barcodes and the general Properties panel
// with its button inside.
struct TDecodePageGeometry {
    QRect groupBox, numberOfBarcodes, propertiesPanel, propertiesButton, typeHeading, elementHeading;
};
TDecodePageGeometry DecodePageGeometry();
