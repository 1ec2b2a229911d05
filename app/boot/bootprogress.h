#pragma once

// What the progress display computes from the library's callback values: percentages, identification
// cells, the flash map geometry and the read-back rows. No drawing here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// value1 * 100 / value2, the product in 32 bits as the library's values are, clamped to 0..100; none for a
// total of 0, which leaves the bar where it is.
std::optional<int> ProgressPercent(uint32_t value1, uint32_t value2);

// Name, version, date and checksum of one identification column (rows 1 to 4); a cell left unset keeps
// what it shows.
struct BootIdentification {
    std::optional<std::string> name, version;
    std::string date, checksum;
};
// The device's identification answer (state 2, family marker "DXR") or its boot loader's (state 3, "BOOT").
BootIdentification DeviceIdentification(const std::string& text, bool bootLoader);
// The application image's control block (state 71): name, version, date up to their first zero byte, the
// checksum bytes 40 to 43 as eight hexadecimal digits. Bytes past length count as zero.
std::array<std::string, 4> ImageIdentification(const char* bytes, size_t length);
// How many bytes the library passes in state 71: DXR 4 128, the others the control block up to 0x3FFFF
// (at most 255).
size_t ControlBlockTextLength(uint8_t bootClass, uint32_t appControlBlock);
// Row by row, ASCII letters without regard to case.
bool SameIdentification(const std::array<std::string, 4>& device, const std::array<std::string, 4>& file);

// Flash map: one pixel row per 1024 bytes, one column per 8 bytes, over the chip's body.
struct MapRect {
    int left, top, right, bottom; // right and bottom excluded
};
constexpr MapRect kFlashField{23, 23, 151, 276};
// The 4-pixel line of one transferred block.
MapRect FlashBlockLine(uint32_t address);
// The range about to be written.
MapRect FlashRange(uint32_t start, uint32_t end);
// A boot command's value1 that is an application block the map shows.
bool IsMappedBlock(uint32_t value1);

// State 81: the device's reply, "$$", the expected data as hexadecimal text.
struct ReadBackBlock {
    std::string device; // the data of the reply, upper case
    std::string file;   // the expected data, upper case
};
// The reply's data follow "US0" and the block length in decimal; its last character before "$$" is its
// check character. Without the marker or "$$" the device part is empty, so the block differs.
ReadBackBlock SplitReadBack(const std::string& text);

// Rows of 16 bytes for the flash data grid: address, the bytes in hexadecimal, the bytes as characters
// (empty for a zero byte or a pair that is no hexadecimal number). A block gives at least two rows.
struct HexRow {
    std::string address;
    std::array<std::string, 16> hex;
    std::array<std::string, 16> chars;
};
std::vector<HexRow> ReadBackRows(const std::string& device, uint32_t address);
