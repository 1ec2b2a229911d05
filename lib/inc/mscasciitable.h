#pragma once

#include "mscbase.h"

#include <cstdint>
#include <string>

// Lower- and upper-case partners of every byte value: ASCII letters plus six DOS code-page
// letters and the three Latin-1 umlauts. Fixed, independent of the C library's locale.
class MscAsciiTable : public MscBase {
public:
    struct Entry {
        uint8_t code;
        uint8_t lower;
        uint8_t upper;
    };

    MscAsciiTable();
    void SetPair(uint8_t lower, uint8_t upper);
    const Entry& GetEntry(uint8_t code) const { return entries_[code]; }
    uint8_t GetUpper(uint8_t code) const { return entries_[code].upper; }
    uint8_t GetLower(uint8_t code) const { return entries_[code].lower; }

    // The one table the string helpers use.
    static const MscAsciiTable& Shared();

private:
    Entry entries_[256];
};

// The value of a hexadecimal digit, either case, or -1.
int MscHexDigitValue(int c);
// The name of a character in code lists: the ASCII abbreviation for 0 to 31 (0 is "NULL"), "SP" for 32, the
// character itself for 33 to 126, nothing for any other code.
std::string MscCharacterName(int code);

void UpperCaseString(std::string& text);
void TrimString(std::string& text);
void TrimLeft(std::string& text);
void TrimRight(std::string& text);
