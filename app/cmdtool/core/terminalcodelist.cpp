#include "terminalcodelist.h"

#include <cstdio>

namespace {

constexpr const char* kControlAbbreviations[32] = {
    "NULL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",  "VT",  "FF", "CR", "SO", "SI",
    "DLE",  "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};

} // namespace

std::string TerminalCodeListEntry(int code)
{
    if (code < 0 || code >= 128)
        return {};
    char number[8];
    std::snprintf(number, sizeof number, "%02d", code);
    char head[32];
    std::snprintf(head, sizeof head, "%-7s%02X Hex", number, code);
    // The list as users know it: these two stop after "Hex", a few sit one column further right.
    if (code == 64 || code == 127)
        return head;
    const bool wide = code == 15 || code == 31 || code == 47 || code == 63 || code == 111;
    std::string entry = std::string(head) + (wide ? "     " : "    ");
    if (code < 32)
        entry += kControlAbbreviations[code];
    else if (code == 32)
        entry += "SP";
    else if (code == 96)
        entry += '\xB4'; // the acute accent of Latin-1
    else
        entry += static_cast<char>(code);
    return entry;
}
