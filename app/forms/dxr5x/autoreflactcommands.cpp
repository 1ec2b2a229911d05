/*
 * Builds the text of a laser command for the reflector assistant and reads the number out of an
 * answer. Each command has a three-letter name; a query appends "?", a set appends "=" and the
 * value, and each exchange pairs the command with the answer text expected back.
 */
#include "autoreflactcommands.h"

#include "cfgvaluesource.h"

#include <cstdio>

namespace {

const char* Name(TLaserCommand which)
{
    switch (which) {
    case TLaserCommand::Mode:
        return "JLM";
    case TLaserCommand::ReflectorPosition:
    case TLaserCommand::StartSearch:
        return "JLR";
    case TLaserCommand::OnPosition:
        return "JLA";
    case TLaserCommand::OffPosition:
        break;
    }
    // OffPosition leaves the switch and takes this name, as does any value outside the
    // enumeration.
    return "JLD";
}

} // namespace

TLaserExchange LaserExchange(TLaserCommand which, std::optional<std::int32_t> value)
{
    const std::string name = Name(which);
    if (which == TLaserCommand::StartSearch)
        return {name, "JS0"};
    if (!value)
        return {name + "?", name + "="};
    // A mode set is answered with "JS0" rather than with its own name and "=".
    if (which == TLaserCommand::Mode)
        return {name + "=" + std::to_string(*value), "JS0"};
    char digits[16];
    // Width 3 pads with zeros: 7 becomes "007", while 1234 stays "1234".
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(*value));
    return {name + "=" + digits, name + "="};
}

std::optional<std::int32_t> LaserAnswerValue(const std::string& answer)
{
    const std::size_t equals = answer.find('=');
    std::int32_t value = 0;
    if (equals == std::string::npos || !ParseManagerInt(answer.substr(equals + 1), value))
        return std::nullopt;
    return value;
}
