/*
 * Maps the boot dialog's list indexes to device type texts, boot classes and baud rates. It also
 * maps a device type code back to its list item, its control-block defaults and its image path
 * setting name. kTypes serves both directions: an item index picks a row directly, and a type code
 * is found by a linear search whose row offset becomes the item.
 */
#include "bootclassmap.h"

#include <array>

namespace {

// The code is the device type code, the text is the list entry, the model builds the path value
// name and bootClass is handed to the library.
struct TypeRow {
    uint16_t code;
    const char* text;
    const char* model;
    uint8_t bootClass;
};

// In the order of the device type list. Two models of a family share one boot class; the library then
// expects the family's image file name.
constexpr std::array<TypeRow, kBootDeviceTypeCount> kTypes{{
    {0x040, "DXR  4", "DXR4", 4},
    {0x510, "DXR 51", "DXR51", 50},
    {0x520, "DXR 52", "DXR52", 50},
    {0x610, "DXR 61", "DXR61", 60},
    {0x620, "DXR 62", "DXR62", 60},
    {0x640, "DXR 64", "DXR64", 64},
    {0x441, "KMV 44", "KMV44", 140},
    {0x471, "KMV 47", "KMV47", 140},
    {0x1201, "TQ20 SSI", "TQ20SSI", 121},
    {0x1202, "TQ20 PB", "TQ20PB", 122},
}};

constexpr std::array<uint32_t, kBootBaudRateCount> kRates{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr std::array<const char*, kBootBaudRateCount> kRateTexts{"1200",  "2400",  "4800",  "9600",
                                                                 "19200", "38400", "57600", "115200"};

// Negative or past-the-end items give false, so the "no selection" value -1 takes each caller's
// fallback.
bool InList(int item, size_t size)
{
    return item >= 0 && size_t(item) < size;
}

const TypeRow* RowOfCode(uint16_t code)
{
    for (const auto& row : kTypes)
        if (row.code == code)
            return &row;
    return nullptr;
}

} // namespace

const char* BootDeviceTypeText(int item)
{
    return InList(item, kTypes.size()) ? kTypes[size_t(item)].text : "";
}

const char* BootBaudRateText(int item)
{
    return InList(item, kRateTexts.size()) ? kRateTexts[size_t(item)] : "";
}

uint8_t BootClassOfItem(int item)
{
    return InList(item, kTypes.size()) ? kTypes[size_t(item)].bootClass : 0;
}

uint32_t BootBaudRateOfItem(int item)
{
    // An out-of-range item falls back to kRates[6], which is 57600.
    return InList(item, kRates.size()) ? kRates[size_t(item)] : kRates[kBootDefaultBaudItem];
}

std::optional<BootTypeDefaults> BootDefaultsOfType(uint16_t typeCode)
{
    const TypeRow* row = RowOfCode(typeCode);
    if (!row)
        return std::nullopt;
    // The pointer difference is the item index; for example, 0x520 is row 2.
    const int item = int(row - kTypes.data());
    // Only 0x040 has its own control blocks; every other known code shares the second pair.
    if (typeCode == 0x040)
        return BootTypeDefaults{item, "00FC0000", "00FFC000"};
    return BootTypeDefaults{item, "0003FF80", "00007F80"};
}

std::string BootPathValueName(std::optional<uint16_t> typeCode)
{
    const TypeRow* row = typeCode ? RowOfCode(*typeCode) : nullptr;
    // For example, 0x510 gives "PathDXR51".
    return row ? std::string("Path") + row->model : std::string("Path");
}
