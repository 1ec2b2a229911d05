/*
 * Reads and checks the fields of Motorola S-record lines. Hex is the field reader that every other
 * function builds on. ChecksumOk checks a whole line: its characters, its length, its count and
 * its checksum. Type, Address, Data and HeaderName only pick out fields. They clamp the counts
 * they use but do not check the line, so callers run ChecksumOk on a line first.
 */
#include "srecord.h"

namespace fwboot::srecord {

namespace {

// Gives -1 for any non-hex character; Hex stops at it and ChecksumOk rejects the line.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Characters of the address field for data types 1, 2, 3.
size_t AddressDigits(int type)
{
    // Any type other than 1 or 2 gets 8 digits. Example: type 2 gives 6 digits, which is 3 address
    // bytes.
    return type == 1 ? 4 : (type == 2 ? 6 : 8);
}

// Reads count byte pairs from pos. Pairs past the end of the line read as 0 because Hex returns 0
// there.
std::vector<uint8_t> Bytes(const std::string& line, size_t pos, uint32_t count)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        bytes.push_back(uint8_t(Hex(line, pos + 2 * i, 2)));
    return bytes;
}

} // namespace

uint32_t Hex(const std::string& line, size_t pos, size_t digits)
{
    uint32_t value = 0;
    for (size_t i = pos; i < line.size() && i < pos + digits; ++i) {
        int d = DigitValue(line[i]);
        if (d < 0)
            break;
        value = value * 16 + uint32_t(d);
    }
    return value;
}

uint32_t ByteCount(const std::string& line)
{
    return Hex(line, 2, 2);
}

bool ChecksumOk(const std::string& line)
{
    // A CR of a CR LF file stays in the line.
    const size_t length = !line.empty() && line.back() == '\r' ? line.size() - 1 : line.size();
    if (length < 4)
        return false;
    for (size_t i = 2; i < length; ++i)
        if (DigitValue(line[i]) < 0)
            return false;
    const uint32_t count = ByteCount(line);
    // The count covers address, data and checksum, two characters each, after "S<type><count>".
    // Example: count 0x13 (19) needs 4 + 38 = 42 characters.
    if (length != 4 + 2 * size_t(count))
        return false;
    const int type = Type(line);
    // The count must hold at least the address bytes plus the checksum: 2+1 for types 0, 1, 5, 6
    // and 9; 3+1 for 2 and 8; 4+1 for 3 and 7. A line with no readable type needs only the
    // checksum.
    const uint32_t minimum = type == 2 || type == 8 ? 4 : (type == 3 || type == 7 ? 5 : (type >= 0 ? 3 : 1));
    if (count < minimum)
        return false;
    uint32_t sum = 0;
    for (uint32_t i = 0; i < count; ++i)
        sum += Hex(line, 2 + 2 * i, 2);
    // Index 0 of the loop is the count byte itself. Adding the checksum to the ones'-complement
    // sum must give 0xFF in the low byte.
    return ((sum + Hex(line, 2 + 2 * count, 2)) & 0xFF) == 0xFF;
}

int Type(const std::string& line)
{
    if (line.size() < 2 || (line[0] != 'S' && line[0] != 's') || line[1] < '0' || line[1] > '9')
        return -1;
    return line[1] - '0';
}

uint32_t Address(const std::string& line, int type)
{
    return Hex(line, 4, AddressDigits(type));
}

std::vector<uint8_t> Data(const std::string& line, int type)
{
    // Example: type 1 has 4/2 + 1 = 3 overhead bytes, so count 0x13 leaves 16 data bytes.
    const uint32_t overhead = uint32_t(AddressDigits(type) / 2 + 1); // address bytes and checksum
    const uint32_t count = ByteCount(line);
    return Bytes(line, 4 + AddressDigits(type), count > overhead ? count - overhead : 0);
}

std::string HeaderName(const std::string& line)
{
    const uint32_t count = ByteCount(line);
    std::string name;
    // Header data starts after the 2-byte address at character 8. The 3 counted bytes are that
    // address and the checksum.
    for (uint8_t b : Bytes(line, 8, count > 3 ? count - 3 : 0)) {
        if (b == 0)
            break;
        name += char(b);
    }
    return name;
}

} // namespace fwboot::srecord
