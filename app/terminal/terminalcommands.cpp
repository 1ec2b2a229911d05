/*
 * Sorts device type codes into families, picks the payload text of a terminal device command,
 * sends one frame through the PtkInterface user instance and checks user-command names and texts.
 * DeviceCommandText prefers the stored text and otherwise falls back to fixed defaults; for
 * activation and deactivation the default depends on the family. These code tables are separate
 * from the dialogs' tables, and a code missing here counts as Other.
 */
#include "terminalcommands.h"

#include "protocol/ptkinterface.h"
#include "protocol/ptkmessage.h"

#include <algorithm>
#include <array>

namespace {

// Matched against the low 16 bits of the device id; a code in neither array is
// DeviceFamily::Other.
constexpr std::array<uint16_t, 13> kReaderCodes{0x040, 0x510, 0x520, 0x610, 0x620, 0x640, 0x700,
                                                0x710, 0x140, 0x190, 0x191, 0xA00, 0xB00};
constexpr std::array<uint16_t, 4> kPositioningCodes{0x441, 0x471, 0x1201, 0x1202};

bool Contains(const auto& codes, uint16_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

DeviceFamily DeviceFamilyOf(uint16_t typeCode)
{
    if (Contains(kReaderCodes, typeCode))
        return DeviceFamily::Reader;
    if (Contains(kPositioningCodes, typeCode))
        return DeviceFamily::Positioning;
    return DeviceFamily::Other;
}

std::string DeviceCommandText(TerminalDeviceCommand command, const std::string& stored,
                              std::optional<uint16_t> selectedType, uint8_t edition)
{
    if (!stored.empty())
        return stored;
    switch (command) {
    case TerminalDeviceCommand::FactoryDefault:
        return "PC20";
    case TerminalDeviceCommand::Reset:
        return "H";
    case TerminalDeviceCommand::Info:
        return "V";
    case TerminalDeviceCommand::Activation:
    case TerminalDeviceCommand::Deactivation:
        break;
    }
    // Example: Activation with no device selected and edition 1 gives "+". With type 0x441 it
    // gives "M+". With an unlisted type it gives "", even in edition 1, because a selected device
    // overrides the edition.
    const bool on = command == TerminalDeviceCommand::Activation;
    DeviceFamily family = edition == 1 ? DeviceFamily::Reader : DeviceFamily::Positioning;
    if (selectedType)
        family = DeviceFamilyOf(*selectedType);
    if (family == DeviceFamily::Reader)
        return on ? "+" : "-";
    if (family == DeviceFamily::Positioning)
        return on ? "M+" : "M-";
    return {};
}

bool ResetsAfterFactoryDefault(std::optional<uint16_t> selectedType)
{
    return selectedType && (*selectedType == 0x190 || *selectedType == 0x191);
}

void SendTerminalFrame(const std::string& payload)
{
    auto link = MscSingleInstance<PtkInterface>::GetUser();
    PtkMsgDXRFrame message(payload);
    link->Send(&message);
}

UserCommandProblem CheckUserCommand(const std::string& name, const std::string& command)
{
    // The explicit length 3 puts NUL into the set; the literal alone would end at the NUL.
    auto breaksLine = [](const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != text.npos; };
    // The first non-blank character decides the "[" and ";" test, so " [x" is rejected too. An
    // all-blank name has no such character and is rejected.
    const size_t first = name.find_first_not_of(" \t");
    if (first == std::string::npos || breaksLine(name) || name.find('=') != std::string::npos || name[first] == '[' ||
        name[first] == ';')
        return UserCommandProblem::Name;
    if (breaksLine(command))
        return UserCommandProblem::Command;
    return UserCommandProblem::None;
}
