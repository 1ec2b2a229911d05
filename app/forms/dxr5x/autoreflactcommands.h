#pragma once

// The laser commands the reflector assistant exchanges with a DXR 6x reader: a query without a
// value, a set with one, the answer text that completes each, and the value an answer carries.
// Plain logic.

#include <cstdint>
#include <optional>
#include <string>

enum class TLaserCommand { Mode, ReflectorPosition, OnPosition, OffPosition, StartSearch };

struct TLaserExchange {
    std::string command;
    std::string expected;
};

// The query (no value) or set of a command. Positions go out with at least 3 digits, filled with
// zeros; the mode plainly. The search start has no value.
TLaserExchange LaserExchange(TLaserCommand which, std::optional<std::int32_t> value = std::nullopt);
// The value after the answer's first "=", read as a decimal number; none when it holds none, or one
// beyond 32 bits.
std::optional<std::int32_t> LaserAnswerValue(const std::string& answer);
