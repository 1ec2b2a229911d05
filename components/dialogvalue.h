#pragma once

// One parameter's values as the older-generation pages read them and their property dialogs edit
// them: the actual and standard value and the limits. A dialog changes only the actual value; the
// opener reads it back after OK. Plain logic.

#include "parameterstate.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct DialogValue {
    std::int32_t actual = 0;
    std::int32_t standard = 0;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;

    bool operator==(const DialogValue&) const = default;
};

// An on/off parameter: set when its value is not 0. A flag has no limits and so no error.
struct DialogFlag {
    bool actual = false;
    bool standard = false;

    bool operator==(const DialogFlag&) const = default;
};

// Outside [minimum, maximum]; a record whose minimum exceeds its maximum is outside for every value.
inline bool OutOfLimits(const DialogValue& value)
{
    return value.actual < value.minimum || value.actual > value.maximum;
}

// StateError outside the limits, else StateDiffers when actual and standard differ, else 0.
inline std::uint8_t ValueState(const DialogValue& value)
{
    if (OutOfLimits(value))
        return StateError;
    return value.actual != value.standard ? StateDiffers : 0;
}

inline std::uint8_t FlagState(const DialogFlag& flag)
{
    return flag.actual != flag.standard ? StateDiffers : 0;
}

// The value brought into the limits: below the minimum it becomes the minimum, then above the
// maximum the maximum (so limits the wrong way round give the maximum).
inline std::int32_t ClampToLimits(std::int64_t value, const DialogValue& limits)
{
    if (value < limits.minimum)
        value = limits.minimum;
    if (value > limits.maximum)
        value = limits.maximum;
    return static_cast<std::int32_t>(value);
}

// The actual values of a dialog's records, in their order: what its snapshot keeps.
template <std::size_t N>
std::array<std::int32_t, N> ActualValues(const std::array<DialogValue*, N>& records)
{
    std::array<std::int32_t, N> actual{};
    for (std::size_t i = 0; i < N; ++i)
        actual[i] = records[i]->actual;
    return actual;
}
