#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// One Motorola S-record line with its checksum; the address takes 4, 6 or 8 digits as the type asks.
std::string SRecordLine(int type, uint32_t address, const std::vector<uint8_t>& data);
// The same line with its checksum byte off by one.
std::string WithBadChecksum(const std::string& line);

// CRC of a control block's area as the devices compute it: CRC-16/KERMIT over the bytes of each pair in
// swapped order (an odd area takes the byte at its end into the last pair).
uint16_t KermitPairCrc(const std::vector<uint8_t>& bytes, uint32_t start, uint32_t end);

// A firmware or loader image as the device should hold it, and the S-record text that carries it.
struct FirmwareImage {
    std::string name;           // header record
    uint32_t base = 0;          // device address of bytes[0]
    std::vector<uint8_t> bytes; // the image, the fill character where no record sets a byte
    std::vector<bool> carried;  // bytes the records set

    FirmwareImage(std::string headerName, uint32_t baseAddress, size_t size, uint8_t fill = 0xFF);
    void Put(uint32_t address, const std::vector<uint8_t>& data);
    // 32 bytes of text, start, end and CRC (big-endian) at address.
    void PutControlBlock(uint32_t address, const std::string& text, uint32_t start, uint32_t end, uint32_t crc);
    // Header, data records of up to perRecord carried bytes (type 1, 2 or 3), the matching end record.
    std::vector<std::string> Lines(int dataType = 2, size_t perRecord = 32) const;
    uint8_t At(uint32_t address) const { return bytes.at(address - base); }
};

std::vector<uint8_t> PseudoRandomBytes(size_t count, uint32_t seed);

// DXR 5X application file: boot area [0, 0x7F80) with its control block at 0x7F80, application area
// [0x8000, 0x8000 + appLength) with its control block at 0x3FF80, both CRCs right.
FirmwareImage Dxr5xApplication(const std::string& name, uint32_t appLength, uint32_t seed = 1);
// DXR 4 application file at base: control block first, application [base + 0x100, base + 0x100 + appLength).
FirmwareImage Dxr4Application(uint32_t appLength, uint32_t seed = 4, uint32_t base = 0xFC0000);
// A loader image of length bytes at start.
FirmwareImage LoaderImage(const std::string& name, uint32_t start, uint32_t length, uint32_t seed);

void WriteLines(const std::string& path, const std::vector<std::string>& lines, const char* eol = "\n");

} // namespace testsupport
