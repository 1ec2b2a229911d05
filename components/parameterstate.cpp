/*
 * Computes the differs and error bits of a parameter by reading its actual and standard values
 * from the current CfgValueSource. TreeState descends structures and ORs what LeafState finds at
 * each value. Lookup and gathering swallow failures, while a single tree's state lets them
 * propagate.
 */
#include "parameterstate.h"

#include <stdexcept>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

std::int32_t NumberOf(const std::string& text, const Parameter& parameter)
{
    std::int32_t value = 0;
    if (!ParseManagerInt(text, value))
        throw std::runtime_error(parameter.GetFullName() + ": \"" + text + "\" is no number");
    return value;
}

std::uint8_t LeafState(CfgValueSource& source, const Parameter& parameter)
{
    const std::string name = parameter.GetFullName();
    switch (parameter.GetType()) {
    case Parameter::STRING: {
        const std::string actual = source.GetValue(name, VlCfgConfigManager::ActualConfigDataId());
        const std::string standard = source.GetValue(name, VlCfgConfigManager::StandardConfigDataId());
        // The limit check returns on its own, so one leaf never yields both bits: with limits 0 to
        // 10, actual 12 and standard 10, a number leaf gives StateError only.
        if (actual.size() > parameter.GetAddition())
            return StateError;
        return actual != standard ? StateDiffers : 0;
    }
    case Parameter::WORD:
    case Parameter::DWORD:
    case Parameter::BIT:
    case Parameter::BYTE:
    case Parameter::WORD_SELECTION:
    case Parameter::BYTE_SELECTION:
    case Parameter::CHARACTER: {
        // Both values are parsed before the limit check, so an unreadable standard value throws
        // even when the actual one is already out of range.
        const std::int32_t actual =
            NumberOf(source.GetValue(name, VlCfgConfigManager::ActualConfigDataId()), parameter);
        const std::int32_t standard =
            NumberOf(source.GetValue(name, VlCfgConfigManager::StandardConfigDataId()), parameter);
        if (actual < parameter.GetMinimum() || actual > parameter.GetMaximum())
            return StateError;
        return actual != standard ? StateDiffers : 0;
    }
    default:
        return 0;
    }
}

std::uint8_t TreeState(CfgValueSource& source, const Parameter& parameter)
{
    if (parameter.GetType() != Parameter::STRUCTURE)
        return LeafState(source, parameter);
    std::uint8_t state = 0;
    for (const Parameter* member : parameter.GetParamList())
        if (member)
            state |= TreeState(source, *member);
    return state;
}

} // namespace

const VlCfgConfigLayout::Parameter* FindParameterByPath(const std::string& path) noexcept
{
    try {
        CfgValueSource& source = CfgValueSource::Current();
        return source.Exists() ? source.FindParameter(path) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

std::uint8_t GetParameterTreeState(const VlCfgConfigLayout::Parameter* parameter)
{
    CfgValueSource& source = CfgValueSource::Current();
    if (!parameter || !source.Exists())
        return 0;
    return TreeState(source, *parameter);
}

std::int32_t GetActualIntValue(const VlCfgConfigLayout::Parameter& parameter)
{
    return NumberOf(
        CfgValueSource::Current().GetValue(parameter.GetFullName(), VlCfgConfigManager::ActualConfigDataId()),
        parameter);
}

std::uint8_t GatherParameterState(const std::vector<std::string>& paths) noexcept
{
    std::uint8_t state = 0;
    try {
        for (const std::string& path : paths)
            state |= GetParameterTreeState(FindParameterByPath(path));
    } catch (...) {
        // What was gathered before the failure stands.
    }
    return state;
}
