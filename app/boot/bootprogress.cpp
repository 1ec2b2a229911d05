/*
 * Turns the boot library's callback values into what the progress display shows. These are
 * percentages, identification cells read from the device's answer text or from an image control
 * block, flash map rectangles, and hex rows of a read-back block. The functions do not depend on
 * one another. Each takes the raw text or numbers of one callback state and returns plain values.
 */
#include "bootprogress.h"

#include "bootrecordfill.h"
#include "mscasciitable.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

constexpr uint8_t kDxr4Class = 4;
constexpr uint32_t kDefaultControlBlock = 0x3FF80;
constexpr uint32_t kApplicationTop = 0x3FFFF;
constexpr size_t kControlBlockTextMax = 255;
constexpr size_t kDxr4ControlBlockText = 128;

// n characters from the 1-based position p, as far as the text holds them.
std::string Chars(const std::string& text, long p, long n)
{
    // A start outside the text gives an empty string, and substr cuts n at the end of the text.
    if (p < 1 || n <= 0 || size_t(p) > text.size())
        return "";
    return text.substr(size_t(p - 1), size_t(n));
}

long Position(const std::string& text, const char* what)
{
    const size_t at = text.find(what);
    // The position is 1-based, and 0 means absent, so a missing marker tests false.
    return at == std::string::npos ? 0 : long(at) + 1;
}

std::string Upper(std::string s)
{
    for (auto& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

std::string Hex8(uint32_t value)
{
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08X", value);
    return buffer;
}

} // namespace

std::optional<int> ProgressPercent(uint32_t value1, uint32_t value2)
{
    if (value2 == 0)
        return std::nullopt;
    // The product wraps at 32 bits. For example, value1 50 and value2 200 give 5000 / 200 = 25.
    const uint32_t percent = uint32_t(value1 * 100u) / value2;
    return int(std::min<uint32_t>(percent, 100));
}

BootIdentification DeviceIdentification(const std::string& text, bool bootLoader)
{
    const long m = Position(text, bootLoader ? "BOOT" : "DXR");
    const long v = Position(text, "V");
    BootIdentification id;
    if (m && v)
        id.name = Chars(text, m, bootLoader ? v - 1 : v - 2);
    if (v)
        id.version = Chars(text, v, 7);
    // Date and checksum sit at fixed offsets from 'V'. With no 'V' they start at positions 8 and
    // 37 of the text.
    id.date = Chars(text, v + 8, bootLoader ? 10 : 11);
    id.checksum = Chars(text, v + 37, 8);
    return id;
}

std::array<std::string, 4> ImageIdentification(const char* bytes, size_t length)
{
    // A byte past length, or any byte of a null pointer, reads as 0.
    auto byte = [&](size_t i) { return i < length && bytes ? static_cast<unsigned char>(bytes[i]) : 0u; };
    auto field = [&](size_t from, size_t to) {
        std::string s;
        // A field ends at its first zero byte or at its limit, so a 12-byte name with no zero byte
        // is taken whole.
        for (size_t i = from; i < to && byte(i) != 0; ++i)
            s += char(byte(i));
        return s;
    };
    // The bytes are read big-endian. For example, bytes 12 34 56 78 give "12345678".
    const uint32_t checksum = byte(40) << 24 | byte(41) << 16 | byte(42) << 8 | byte(43);
    return {field(0, 12), field(12, 20), field(20, 32), Hex8(checksum)};
}

size_t ControlBlockTextLength(uint8_t bootClass, uint32_t appControlBlock)
{
    if (bootClass == kDxr4Class)
        return kDxr4ControlBlockText;
    // An address of 0 uses 0x3FF80, which leaves 0x3FFFF - 0x3FF80 = 127 bytes. An address at or
    // above 0x3FFFF gives 0.
    const uint32_t at = appControlBlock ? appControlBlock : kDefaultControlBlock;
    return at < kApplicationTop ? std::min<size_t>(kApplicationTop - at, kControlBlockTextMax) : 0;
}

bool SameIdentification(const std::array<std::string, 4>& device, const std::array<std::string, 4>& file)
{
    for (size_t i = 0; i < device.size(); ++i)
        if (Upper(device[i]) != Upper(file[i]))
            return false;
    return true;
}

MapRect FlashBlockLine(uint32_t address)
{
    // Take address 9224 as an example: 9224 % 1024 = 8, so x = 1 + 23 = 24. Then 9224 / 1024 = 9,
    // so y = 31, and the line covers columns 24 to 27 of row 31.
    const int x = int((address % 1024) / 8) + 23;
    const int y = int(address / 1024) + 22;
    return {x, y, x + 4, y + 1};
}

MapRect FlashRange(uint32_t start, uint32_t end)
{
    // The range spans the field's full width: 128 columns of 8 bytes make 1024 bytes per row.
    return {23, int(start / 1024) + 22, 151, int(end / 1024) + 22};
}

bool IsMappedBlock(uint32_t value1)
{
    // The first 1024 bytes and everything from 0x3FF00 upward are left out of the map.
    return value1 > 1024 && value1 < 0x3FF00;
}

ReadBackBlock SplitReadBack(const std::string& text)
{
    ReadBackBlock block;
    const size_t sep = text.find("$$");
    if (sep == std::string::npos)
        return block;
    block.file = Upper(text.substr(sep + 2));
    // The marker's length comes from the expected data. For example, 32 expected hex digits are 16
    // bytes and give "US016".
    const std::string marker = "US0" + std::to_string(block.file.size() / 2);
    const size_t at = text.find(marker);
    if (at != std::string::npos && at + marker.size() < sep)
        block.device = Upper(text.substr(at + marker.size(), sep - 1 - (at + marker.size())));
    return block;
}

std::vector<HexRow> ReadBackRows(const std::string& device, uint32_t address)
{
    const size_t pairs = device.size() / 2;
    // Pairs are rounded up to whole rows, with at least two. For example, 20 pairs give 2 rows and
    // 40 pairs give 3.
    const size_t rows = std::max<size_t>(2, (pairs + 15) / 16);
    std::vector<HexRow> out(rows);
    for (size_t r = 0; r < rows; ++r)
        out[r].address = Hex8(address + uint32_t(16 * r));
    // An odd last hex character is ignored, since only whole pairs are counted.
    for (size_t i = 0; i < pairs; ++i) {
        HexRow& row = out[i / 16];
        const std::string pair = device.substr(2 * i, 2);
        row.hex[i % 16] = pair;
        const int high = MscHexDigitValue(pair[0]), low = MscHexDigitValue(pair[1]);
        // A pair that is not hexadecimal, and a zero byte, leave the character cell empty while
        // the hex cell still shows the pair.
        if (high >= 0 && low >= 0 && (high | low) != 0)
            row.chars[i % 16] = std::string(1, char(high * 16 + low));
    }
    return out;
}
