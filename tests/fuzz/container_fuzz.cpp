// The container reader over arbitrary bytes, and every input round-tripped as a payload.

#include "fuzztargets.h"
#include "mscsaveifstream.h"
#include "mscsaveofstream.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Reads one character at a time until get fails, so both the end of the stream and a read error
// simply end the text.
std::string ReadAll(std::istream& in)
{
    std::string text;
    char c;
    while (in.get(c))
        text += c;
    return text;
}

} // namespace

int dctfuzz::Container(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Both scramble settings are tried on the raw bytes, and a reader that refuses them throws
    // runtime_error.
    for (uint8_t scramble : {0, 1}) {
        std::istringstream source(input);
        try {
            MscSaveIStream in(source, scramble, 1);
            // What is served never exceeds what the file holds.
            DCT_FUZZ_CHECK(ReadAll(in).size() <= size);
        } catch (const std::runtime_error&) {}
    }

    std::ostringstream file;
    {
        MscSaveOStreamBuf buffer(file, 1);
        std::ostream out(&buffer);
        buffer.WriteHeader();
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
        buffer.pubsync();
        buffer.WriteTrailer();
    }
    std::istringstream back(file.str());
    MscSaveIStream in(back, 1, 1);
    DCT_FUZZ_CHECK(ReadAll(in) == input);
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::Container)
#endif
