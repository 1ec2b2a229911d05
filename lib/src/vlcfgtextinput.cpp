/*
 * Reads an unsigned number in a given base from a stream, skipping leading whitespace and stopping
 * at the first character that is not a digit of that base.
 */
#include "vlcfgtextinput.h"

namespace vlcfg {

namespace {

int DigitValue(int c, unsigned base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

} // namespace

bool ReadNumber(std::istream& in, unsigned base, uint32_t max, uint32_t& value)
{
    in >> std::ws;
    uint64_t number = 0;
    bool digits = false;
    bool tooLarge = false;
    int digit;
    while ((digit = DigitValue(in.peek(), base)) >= 0) {
        in.get();
        digits = true;
        number = number * base + static_cast<uint64_t>(digit);
        // Clamping to max keeps the 64-bit sum from overflowing while the remaining digits are
        // still consumed; the caller then gets max and false.
        if (number > max) {
            tooLarge = true;
            number = max;
        }
    }
    value = static_cast<uint32_t>(number);
    return digits && !tooLarge;
}

} // namespace vlcfg
