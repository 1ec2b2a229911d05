/*
 * Builds Motorola S-record text and firmware images for tests. A FirmwareImage keeps a byte array
 * next to a per-byte flag that Put sets, so bytes never put stay at the fill value and are left
 * out of the records. PutControlBlock writes through Put. Lines turns each run of flagged bytes
 * into data records between a header and an end record. The DXR builders fill their areas with
 * PseudoRandomBytes and compute each control block's CRC from bytes already put, so an area must
 * be put before its CRC is taken. WriteLines stores the lines in a file.
 */
#include "support/srecordgen.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace testsupport {

namespace {

// Address width in bytes: 3 for S2 and S8, 4 for S3 and S7, and 2 for every other type, including
// S0, S1, S5, S9 and unknown numbers.
size_t AddressBytes(int type)
{
    switch (type) {
    case 2:
    case 8:
        return 3;
    case 3:
    case 7:
        return 4;
    default:
        return 2;
    }
}

// Two uppercase hex digits; the buffer holds both digits and the terminating zero.
std::string HexByte(uint8_t b)
{
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02X", b);
    return buf;
}

// Most significant byte first: 0x12345678 appends 12 34 56 78.
void PutBig32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

} // namespace

std::string SRecordLine(int type, uint32_t address, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> body;
    const size_t addressBytes = AddressBytes(type);
    // The count byte covers the address, the data and the checksum byte: type 2 with 3 data bytes
    // gives 3 + 3 + 1 = 7.
    body.push_back(uint8_t(addressBytes + data.size() + 1));
    // Loops i from addressBytes - 1 down to 0, so the address goes out most significant byte
    // first: 0x012345 in 3 bytes gives 01 23 45.
    for (size_t i = addressBytes; i-- > 0;)
        body.push_back(uint8_t(address >> (8 * i)));
    body.insert(body.end(), data.begin(), data.end());
    // The sum covers the count, address and data bytes but not the "S" or the type digit. The
    // checksum is its ones' complement: an S1 record at address 0 with no data sums to 03, giving
    // S1030000FC.
    uint8_t sum = 0;
    std::string line = "S" + std::to_string(type);
    for (uint8_t b : body) {
        sum = uint8_t(sum + b);
        line += HexByte(b);
    }
    return line + HexByte(uint8_t(~sum));
}

std::string WithBadChecksum(const std::string& line)
{
    // Reads the last two characters as hex, so the line must end in two hex digits or stoul
    // throws. The checksum is raised by one modulo 256, so FF becomes 00.
    const uint8_t cks = uint8_t(std::stoul(line.substr(line.size() - 2), nullptr, 16));
    return line.substr(0, line.size() - 2) + HexByte(uint8_t(cks + 1));
}

uint16_t KermitPairCrc(const std::vector<uint8_t>& bytes, uint32_t start, uint32_t end)
{
    // Reflected polynomial 0x8408, initial value 0 and no final XOR.
    uint16_t crc = 0;
    auto feed = [&](uint8_t b) {
        crc ^= b;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0x8408) : uint16_t(crc >> 1);
    };
    // Steps through the area in pairs and feeds the byte at p + 1 before the byte at p. With an
    // odd area the last pair reads the byte at end, and at() throws if that byte lies past the
    // vector.
    for (uint32_t p = start; p < end; p += 2) {
        feed(bytes.at(p + 1));
        feed(bytes.at(p));
    }
    return crc;
}

FirmwareImage::FirmwareImage(std::string headerName, uint32_t baseAddress, size_t size, uint8_t fill)
    : name(std::move(headerName)), base(baseAddress), bytes(size, fill), carried(size, false)
{}

void FirmwareImage::Put(uint32_t address, const std::vector<uint8_t>& data)
{
    for (size_t i = 0; i < data.size(); ++i) {
        // Offsets are relative to base. An address below base wraps to a huge index, and data
        // running past the image make at() throw, leaving the bytes before that point written and
        // flagged.
        bytes.at(address - base + i) = data[i];
        carried.at(address - base + i) = true;
    }
}

void FirmwareImage::PutControlBlock(uint32_t address, const std::string& text, uint32_t start, uint32_t end,
                                    uint32_t crc)
{
    // The text is cut at 32 bytes and padded with zeros. The three big-endian words then make the
    // block 44 bytes long.
    std::vector<uint8_t> block(32, 0);
    for (size_t i = 0; i < text.size() && i < 32; ++i)
        block[i] = uint8_t(text[i]);
    PutBig32(block, start);
    PutBig32(block, end);
    PutBig32(block, crc);
    Put(address, block);
}

std::vector<std::string> FirmwareImage::Lines(int dataType, size_t perRecord) const
{
    std::vector<std::string> lines;
    // The header record carries the image name as data at address 0.
    lines.push_back(SRecordLine(0, 0, std::vector<uint8_t>(name.begin(), name.end())));
    for (size_t i = 0; i < bytes.size();) {
        // Bytes never put are skipped, so every gap ends one record and the next carried byte
        // starts another.
        if (!carried[i]) {
            ++i;
            continue;
        }
        std::vector<uint8_t> data;
        const size_t first = i;
        // A record ends at a gap, at the image's end or after perRecord bytes: carried bytes 0 to
        // 69 with perRecord 32 give records at base, base + 32 and base + 64 holding 32, 32 and 6
        // bytes.
        while (i < bytes.size() && carried[i] && data.size() < perRecord)
            data.push_back(bytes[i++]);
        lines.push_back(SRecordLine(dataType, uint32_t(base + first), data));
    }
    // The end record type is 10 - dataType, so data of type 1, 2 or 3 ends with S9, S8 or S7,
    // which have the matching address width.
    lines.push_back(SRecordLine(10 - dataType, 0, {}));
    return lines;
}

std::vector<uint8_t> PseudoRandomBytes(size_t count, uint32_t seed)
{
    std::vector<uint8_t> out(count);
    // The seed is scrambled by a multiply and an add. Each byte then comes from one xorshift step
    // of the 32-bit state, taking bits 8 to 15, so equal seeds give equal bytes.
    uint32_t x = seed * 2654435761u + 12345;
    for (auto& b : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = uint8_t(x >> 8);
    }
    return out;
}

FirmwareImage Dxr5xApplication(const std::string& name, uint32_t appLength, uint32_t seed)
{
    constexpr uint32_t kBootEnd = 0x7F80, kAppStart = 0x8000, kAppBlock = 0x3FF80;
    // The application must end at or before its control block at 0x3FF80.
    if (kAppStart + appLength > kAppBlock)
        throw std::invalid_argument("application longer than its area");
    FirmwareImage image(name, 0, 0x40000);
    // The boot area takes seed + 100, so its bytes differ from the application's, which take seed.
    image.Put(0, PseudoRandomBytes(kBootEnd, seed + 100));
    image.Put(kAppStart, PseudoRandomBytes(appLength, seed));
    // The CRC is taken over [0, 0x7F80) after the boot bytes are put. The block itself starts at
    // 0x7F80, outside that range, so writing it leaves the CRC valid.
    image.PutControlBlock(kBootEnd, "BOOT V01.02 01.02.2020", 0, kBootEnd, KermitPairCrc(image.bytes, 0, kBootEnd));
    const uint32_t appEnd = kAppStart + appLength;
    // The text is the name up to its first dot, or the whole name when it has none, since find
    // then returns npos. Bytes from appEnd up to the block stay 0xFF and are not carried.
    image.PutControlBlock(kAppBlock, name.substr(0, name.find('.')) + " V03.01 12.05.2023", kAppStart, appEnd,
                          KermitPairCrc(image.bytes, kAppStart, appEnd));
    return image;
}

FirmwareImage Dxr4Application(uint32_t appLength, uint32_t seed, uint32_t base)
{
    // The device takes records up to an upper address that depends on where the image lies.
    const uint32_t upper = base == 0xFF0000 ? 0xFF7FFF : (base == 0xFFC000 ? 0xFFFFFF : 0xFEFFFF);
    FirmwareImage image("dxr4.mot", base, upper - base);
    const uint32_t appStart = base + 0x100, appEnd = appStart + appLength;
    image.Put(appStart, PseudoRandomBytes(appLength, seed));
    // The block at base spans 44 bytes, below appStart at base + 0x100, and carries a CRC of 0. An
    // appLength that runs past upper makes Put throw.
    image.PutControlBlock(base, "DXR4 V02.00 03.03.2021", appStart, appEnd, 0);
    return image;
}

FirmwareImage LoaderImage(const std::string& name, uint32_t start, uint32_t length, uint32_t seed)
{
    FirmwareImage image(name, start, length);
    // Every byte of [start, start + length) is carried, so Lines yields one unbroken run.
    image.Put(start, PseudoRandomBytes(length, seed));
    return image;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines, const char* eol)
{
    // Binary mode writes eol exactly as given, so "\r\n" stays two characters.
    std::ofstream out(path, std::ios::binary);
    for (const auto& line : lines)
        out << line << eol;
    // The state is checked only after all lines, so a file that failed to open is reported here
    // too.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace testsupport
