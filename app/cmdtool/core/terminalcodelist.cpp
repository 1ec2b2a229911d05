#include "terminalcodelist.h"

#include "mscasciitable.h"

#include <cstdio>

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
    if (code == 96)
        entry += '\xB4'; // the acute accent of Latin-1
    else
        entry += MscCharacterName(code);
    return entry;
}
