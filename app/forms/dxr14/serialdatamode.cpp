/*
 * Converts between the coded DATAMODE value and the three radio choices, and picks which choices a
 * non-standard code marks. DataModeChoice reads a 13-row table; DataModeCode computes the code
 * back arithmetically, matching every row except 12, which reads like 6 but is never written.
 */
#include "serialdatamode.h"

std::optional<TDataModeChoice> DataModeChoice(int code)
{
    // data bits, stop bits, parity for the codes 1 to 13
    static constexpr std::array<TDataModeChoice, 13> rows{{
        {0, 1, 0},
        {0, 0, 1},
        {0, 1, 1},
        {0, 0, 2},
        {0, 1, 2},
        {1, 0, 0},
        {1, 1, 0},
        {1, 0, 1},
        {1, 1, 1},
        {1, 0, 2},
        {1, 1, 2},
        {1, 0, 0},
        {2, 0, 0},
    }};
    if (code < 1 || code > 13)
        return std::nullopt;
    return rows[size_t(code - 1)];
}

std::optional<int> DataModeCode(const TDataModeChoice& c)
{
    if (c.dataBits == 2)
        return 13;
    // Stop bits are not checked here, so 7 bits without parity writes 1 even when no stop bits are
    // chosen.
    if (c.dataBits == 0 && c.parity == 0)
        return 1;
    if (c.dataBits < 0 || c.dataBits > 1 || c.parity < 0 || c.parity > 2 || c.stopBits < 0 || c.stopBits > 1)
        return std::nullopt;
    // 7 bits, odd parity, 2 stop bits gives 2 + 2 + 1 = 5; 8 bits, even parity, 1 stop bit gives 6
    // + 2 + 0 = 8.
    if (c.dataBits == 0)
        return 2 + (c.parity - 1) * 2 + c.stopBits;
    return 6 + c.parity * 2 + c.stopBits;
}

TDataModeMarks DataModeMarks(int code, TDataModeMarking marking)
{
    // The odd codes 1 to 11 are those whose row has 2 stop bits, and every marking set marks stop
    // bits for them.
    const bool oddStop = code == 1 || code == 3 || code == 5 || code == 7 || code == 9 || code == 11;
    switch (marking) {
    case TDataModeMarking::Departures:
        return {(code >= 1 && code <= 5) || code == 13, oddStop, (code >= 2 && code <= 5) || (code >= 8 && code <= 11)};
    case TDataModeMarking::Nx81First:
        return {code >= 1 && code <= 12, oddStop, (code >= 2 && code <= 5) || (code >= 8 && code <= 11)};
    case TDataModeMarking::Nx81Second:
        return {code >= 6 && code <= 13, oddStop, code == 1 || (code >= 3 && code <= 7) || (code >= 10 && code <= 13)};
    }
    return {};
}
