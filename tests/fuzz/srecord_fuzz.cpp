// The firmware image line reader over arbitrary lines: a line is taken only when it is whole, and then
// its fields give back exactly the line.

#include "fuzztargets.h"
#include "srecord.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace {

std::string Hex(uint32_t value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

void CheckLine(const std::string& line)
{
    namespace sr = fwboot::srecord;
    if (!sr::ChecksumOk(line))
        return;
    std::string body = line;
    if (!body.empty() && body.back() == '\r')
        body.pop_back();
    const uint32_t count = sr::ByteCount(line);
    DCT_FUZZ_CHECK(body.size() == 4 + 2 * size_t(count));
    std::string upper = body.substr(2);
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    const int type = sr::Type(line);
    if (type < 1 || type > 3)
        return;
    // Count, address, data and checksum, written again, are the line.
    const int addressDigits = type == 1 ? 4 : (type == 2 ? 6 : 8);
    const std::vector<uint8_t> data = sr::Data(line, type);
    DCT_FUZZ_CHECK(data.size() + size_t(addressDigits / 2) + 1 == count);
    std::string again = Hex(count, 2) + Hex(sr::Address(line, type), addressDigits);
    for (uint8_t b : data)
        again += Hex(b, 2);
    again += upper.substr(upper.size() - 2);
    DCT_FUZZ_CHECK(again == upper);
}

} // namespace

int dctfuzz::SRecord(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t pos = 0;
    while (pos <= input.size()) {
        size_t end = input.find('\n', pos);
        if (end == std::string::npos)
            end = input.size();
        CheckLine(input.substr(pos, end - pos));
        (void)fwboot::srecord::HeaderName(input.substr(pos, end - pos));
        pos = end + 1;
    }
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::SRecord)
#endif
