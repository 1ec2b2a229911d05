#pragma once

// Element counts of barcode code types: what a code type allows, and the text that shows a
// choice ("8,12", "4-20", "FREE"); how an element-number edit's text reads, whether a value
// survives the parameter that stores it, and what a code slot's members mark. Plain functions; the
// pickers and the forms call them.

#include "vlcfgconfiglayout.h"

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

namespace ElementNumbers {

// The correction of a count to what the code type allows (1 to 63 board).
int Normalise(uint8_t codeType, int count);
// The same on the DXR 19 board (1 to 50): clamped to 0..50 first, 50 becomes 49 for type 2.
int NormaliseOem(uint8_t codeType, int count);
// Whether a number is offered on a board of the given size for the code type.
bool IsOffered(uint8_t codeType, int number, bool oem);
// The language key of the picker's caption for a code type, or nullptr.
const char* CaptionKey(uint8_t codeType);

// Length mode 64 is a range from length1 to length2; separators are written even when nothing
// stands before them.
std::string FormatButtonText(int lengthMode, int length1, int length2, int length3);
// Mode 0 fixed counts, 1 a range, 2 FREE.
std::string FormatOemText(int lengthMode, const int lengths[5]);

// What a DXR 19 element-number text asks for: nothing, FREE, up to five counts, or a range from the
// first count to the second. A count of 0 is an empty slot.
struct TOemElementNumbers {
    enum class Kind { None, Free, List, Range };
    // Digits beyond a 32-bit count stay at this, which every code type corrects like any count above 50.
    static constexpr int SaturatedCount = 0x7FFFFFFF;

    Kind kind = Kind::None;
    int counts[5] = {};
};
// Reads the text the user typed, pasted or the picker gave: an "F" anywhere is FREE; otherwise
// digits make counts and the first "," or "-" decides between a list and a range, each separator
// placing the count before it by its own rule (a list's next empty slot, a range's lower bound);
// other characters are passed over. No count and no separator is no entry.
TOemElementNumbers ReadOemText(std::string_view text);

} // namespace ElementNumbers
