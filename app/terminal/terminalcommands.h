#pragma once
// What the terminal sends: the texts of the device commands by model and edition, one frame through
// the device link, and the check of a user command before it goes into its file. No widgets here.
#include <cstdint>
#include <optional>
#include <string>

enum class DeviceFamily { Reader, Positioning, Other };
// The family of a device type code (the low 16 bits of the device id).
DeviceFamily DeviceFamilyOf(uint16_t typeCode);

enum class TerminalDeviceCommand { FactoryDefault, Reset, Info, Activation, Deactivation };

// The payload of a device command: the text the main window stored for it when not empty, else the
// command's default; activation and deactivation follow the selected device's family, or the edition
// (1 the reader edition) when no device is selected. A device of neither family gets the empty text.
std::string DeviceCommandText(TerminalDeviceCommand command, const std::string& stored,
                              std::optional<uint16_t> selectedType, uint8_t edition);

// The DXR 19 and DXR 19 QAV need a reset some time after their factory default.
bool ResetsAfterFactoryDefault(std::optional<uint16_t> selectedType);

// Sends one frame with the payload through the current device link; throws when there is none.
void SendTerminalFrame(const std::string& payload);

enum class UserCommandProblem { None, Name, Command };
// Whether a name and command can be written to the user-command file and read back unchanged: a line
// break or NUL in either, an "=" in the name, a name that is blank or starts with "[" or ";" cannot.
UserCommandProblem CheckUserCommand(const std::string& name, const std::string& command);
