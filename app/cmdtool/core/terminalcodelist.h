#pragma once

// The drop-down list of character codes that command dialogs offer: choosing entry n appends the
// character with code n to the command being typed.

#include <string>

constexpr int TERMINAL_CODE_LIST_SIZE = 134;

// "02     02 Hex    STX"; entries 128 and above are empty.
std::string TerminalCodeListEntry(int code);
