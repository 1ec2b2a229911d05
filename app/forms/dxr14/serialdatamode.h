#pragma once

// The character format of the older-generation serial interfaces: one coded parameter (DATAMODE)
// shown as three choices, data bits (7, 8, 9), stop bits (1, 2) and parity (none, even, odd). Plain
// logic.

#include <array>
#include <optional>

// The choices by item index: data bits 0 = 7, 1 = 8, 2 = 9; stop bits 0 = 1, 1 = 2; parity 0 none,
// 1 even, 2 odd; -1 no choice.
struct TDataModeChoice {
    int dataBits = -1;
    int stopBits = -1;
    int parity = -1;
    bool operator==(const TDataModeChoice&) const = default;
};

// What a code shows; none for a code without a row (0, above 13). Code 12 shows like 6.
std::optional<TDataModeChoice> DataModeChoice(int code);
// What the choices write; none for a combination without a code (a missing choice it needs). There
// is no code for 7 bits without parity and 1 stop bit: it writes 1, shown with 2 stop bits; 9 bits
// writes 13 whatever else shows.
std::optional<int> DataModeCode(const TDataModeChoice& choice);

// Which of the three choices a differing code marks, by the page's sets.
struct TDataModeMarks {
    bool dataBits = false;
    bool stopBits = false;
    bool parity = false;
};
enum class TDataModeMarking {
    // Marks what departs from 8 data bits, no parity, 1 stop bit.
    Departures,
    // The NX 81's first interface: data bits for 1 to 12.
    Nx81First,
    // The NX 81's second interface: data bits for 6 to 13, parity for 1, 3 to 7 and 10 to 13.
    Nx81Second,
};
TDataModeMarks DataModeMarks(int code, TDataModeMarking marking);
