#pragma once

// How the graphical forms judge what they mark: the state bits of a parameter or of a whole group,
// read from the actual and standard sets of the controls' value source. Plain logic.

#include "cfgvaluesource.h"

#include <cstdint>
#include <string>
#include <vector>

// State bits; a group ORs its members', so both can be set.
constexpr std::uint8_t StateDiffers = 1;
constexpr std::uint8_t StateError = 2;

// The parameter of a dotted path in any case, or null: without a source, for a path the layout
// lacks and on any failure.
const VlCfgConfigLayout::Parameter* FindParameterByPath(const std::string& path) noexcept;

// Error (a value outside its limits, a string longer than its length) or differs (the actual value
// is not the standard one) of one parameter, ORed over a structure's members at any depth. 0 for
// null, without a source and for types that hold no value. A value that cannot be read or is no
// number leaves as an exception.
std::uint8_t GetParameterTreeState(const VlCfgConfigLayout::Parameter* parameter);

// The actual value of a number parameter; a value that cannot be read or is no number leaves as an
// exception.
std::int32_t GetActualIntValue(const VlCfgConfigLayout::Parameter& parameter);

// The OR of the states of the paths in order; a missing path adds nothing, and the first failure
// ends the gathering, keeping what was gathered.
std::uint8_t GatherParameterState(const std::vector<std::string>& paths) noexcept;
