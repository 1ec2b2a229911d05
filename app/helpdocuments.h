#pragma once
// Where the manuals and read-me documents lie below ".\HelpFiles\", and the message key of a shell
// failure. Plain logic: the main window's help commands build on it.
#include <cstdint>
#include <optional>
#include <string>

// The manual name of a device type code ("DXR51_52"), empty for a model without one.
std::string ManualName(uint16_t typeCode);
// ".\HelpFiles\" + the manual name of the device (nothing without a device) + the language suffix.
std::string ManualPath(std::optional<uint16_t> typeCode, const std::string& languageSuffix);
// ".\HelpFiles\readme_" + "dxr", "kmv" or "tq20" by edition + the language suffix.
std::string ReadmePath(uint8_t edition, const std::string& languageSuffix);
// The "EXCEPTIONS" key for a shell result below 32.
const char* ShellErrorKey(int result);
