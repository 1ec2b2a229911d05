/*
 * Builds a 256-entry case-mapping table once and shares it through a function-local static, which
 * UpperCaseString uses to upper-case strings in place. The same code names control codes, converts
 * hex digits and trims spaces and tabs from strings. The table first maps only ASCII letters, then
 * adds fixed pairs of higher codes that map both ways.
 */
#include "mscasciitable.h"

MscAsciiTable::MscAsciiTable()
{
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<uint8_t>(i);
        entries_[i].code = c;
        // Every code starts mapped to itself, and only 'A'..'Z' and 'a'..'z' differ by 32; e.g.
        // 'G' (71) lowers to 'g' (103).
        entries_[i].lower = (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c + 32) : c;
        entries_[i].upper = (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 32) : c;
    }
    static const uint8_t pairs[][2] = {{129, 154}, {130, 144}, {132, 142}, {134, 143}, {148, 153},
                                       {164, 165}, {228, 196}, {246, 214}, {252, 220}};
    // Each pair overrides the identity mapping set above, so these must come after the ASCII loop.
    for (const auto& p : pairs)
        SetPair(p[0], p[1]);
}

// Only these two directions are set, so the lower code's own lower and the upper code's own upper
// stay as they were.
void MscAsciiTable::SetPair(uint8_t lower, uint8_t upper)
{
    entries_[lower].upper = upper;
    entries_[upper].lower = lower;
}

const MscAsciiTable& MscAsciiTable::Shared()
{
    // Built on first use, and a function-local static is initialised only once even with
    // concurrent callers.
    static const MscAsciiTable table;
    return table;
}

std::string MscCharacterName(int code)
{
    static constexpr const char* kControlNames[32] = {
        "NULL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",  "VT",  "FF", "CR", "SO", "SI",
        "DLE",  "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};
    if (code >= 0 && code < 32)
        return kControlNames[code];
    if (code == 32)
        return "SP";
    if (code > 32 && code < 127)
        return std::string(1, static_cast<char>(code));
    // Negative codes and codes from 127 up have no name and give an empty string.
    return {};
}

int MscHexDigitValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 marks any character that is not a hexadecimal digit; e.g. 'c' gives 12 and 'g' gives -1.
    return -1;
}

void UpperCaseString(std::string& text)
{
    const MscAsciiTable& table = MscAsciiTable::Shared();
    for (char& c : text)
        c = static_cast<char>(table.GetUpper(static_cast<uint8_t>(c)));
}

namespace {
// Only space and tab count, so the trims keep newlines and other white space.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
} // namespace

void TrimLeft(std::string& text)
{
    size_t n = 0;
    while (n < text.size() && IsBlank(text[n]))
        ++n;
    text.erase(0, n);
}

void TrimRight(std::string& text)
{
    size_t n = text.size();
    while (n > 0 && IsBlank(text[n - 1]))
        --n;
    text.erase(n);
}

void TrimString(std::string& text)
{
    TrimLeft(text);
    TrimRight(text);
}
