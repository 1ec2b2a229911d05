#pragma once

// Element counts of barcode code types: what a code type allows, and the text that shows a
// choice ("8,12", "4-20", "FREE"). Plain functions; the pickers and the forms call them.

#include <cstdint>
#include <string>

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

} // namespace ElementNumbers
