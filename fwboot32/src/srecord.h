#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fwboot::srecord {

// Unsigned hexadecimal of up to `digits` characters from pos, ending at the first non-digit; 0 when the field
// lies beyond the line or starts with no digit.
uint32_t Hex(const std::string& line, size_t pos, size_t digits);
// The byte count field (characters 3 and 4).
uint32_t ByteCount(const std::string& line);
// A whole, well-formed line: a type field of two characters, then the count byte and exactly count
// bytes as hexadecimal digits and nothing else (one CR at the end excepted), a record's count covering
// its address and checksum, and the count byte and the following count - 1 bytes adding up with the
// checksum byte to 0xFF. A line cut short or carrying anything more fails.
bool ChecksumOk(const std::string& line);
// 0..9 for "S<digit>" or "s<digit>", -1 for anything else.
int Type(const std::string& line);
// Address and data of a data record (types 1, 2, 3).
uint32_t Address(const std::string& line, int type);
std::vector<uint8_t> Data(const std::string& line, int type);
// The data field of a header record read as characters, up to a zero byte.
std::string HeaderName(const std::string& line);

} // namespace fwboot::srecord
