#pragma once

// Element counts of barcode code types: what a code type allows, and the text that shows a
// choice ("8,12", "4-20", "FREE"). Plain functions; the pickers and the forms call them.

#include <cstdint>
#include <string>
#include <string_view>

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
