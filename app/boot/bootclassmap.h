#pragma once

// What the boot dialog derives from a device type and from its own lists: the device type item with its
// control-block addresses, the boot class handed to the library, the boot baud rate and the settings name of
// the model's image path.

#include <cstdint>
#include <optional>
#include <string>

constexpr int kBootDeviceTypeCount = 10;
constexpr int kBootBaudRateCount = 8;
constexpr int kBootDefaultBaudItem = 6; // 57600

// "DXR  4", "DXR 51", ... "TQ20 PB"; empty outside the list.
const char* BootDeviceTypeText(int item);
// "1200" .. "115200"; empty outside the list.
const char* BootBaudRateText(int item);

// The library's boot class of a device type item; 0 (which the library refuses) without a selection.
uint8_t BootClassOfItem(int item);
// The boot baud rate of a rate item; 57600 without a selection.
uint32_t BootBaudRateOfItem(int item);

struct BootTypeDefaults {
    int item;
    const char* appControlBlock;
    const char* bootControlBlock;
};
// The device type item and control blocks of a device type code; none for a code the dialog does not know.
std::optional<BootTypeDefaults> BootDefaultsOfType(uint16_t typeCode);

// Settings value name of the application image path: "Path" and the model ("PathDXR51"), or "Path" alone
// without a device or for an unknown type code.
std::string BootPathValueName(std::optional<uint16_t> typeCode);
