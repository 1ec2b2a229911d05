/*
 * Holds the layout text that the control tests bind to: one parameter per line with its name, type
 * and placement, hex limits after < and >, and the items of selections in braces.
 */
#pragma once

#include "support/qt/fakesource.h"

// The layout the control tests bind to.
inline const char* ControlsLayout()
{
    // LEVEL has an item valued 7 beyond its upper limit 3, and TWIN gives two items the same value
    // 1.
    return "\"NAME\" \"STRING\" 0 A\n"
           "\"SHORT\" \"STRING\" 20 3\n"
           "<0 >FE \"SMALL\" \"BYTE\" 30\n"
           "<0 >FF \"BYTEVAL\" \"BYTE\" 31\n"
           "S <FFFFFF80 >7F \"SIGNED\" \"BYTE\" 32\n"
           "<5 >64 \"SPEED\" \"WORD\" 34\n"
           "\"FLAG\" \"BIT\" 36 0\n"
           "<0 >5 \"MODE\" \"BYTE_SELECTION\" 38 3 { \"A\" 0 \"B\" 1 \"C\" 5 }\n"
           "<1 >3 \"LEVEL\" \"BYTE_SELECTION\" 39 4 { \"ONE\" 1 \"TWO\" 2 \"THREE\" 3 \"SEVEN\" 7 }\n"
           "<0 >9 \"TWIN\" \"BYTE_SELECTION\" 3A 3 { \"X\" 1 \"Y\" 1 \"Z\" 2 }\n"
           "<0 >FF \"CH\" \"CHARACTER\" 3C\n"
           "<20 >7E \"PRINT\" \"CHARACTER\" 3D\n"
           "<0 >7F \"ANY\" \"CHARACTER\" 3E\n";
}
