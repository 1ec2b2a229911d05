// The command file reader over arbitrary documents. A refused document names its error; one that was
// read is written again and reads back the same; the line reading of a refused one never fails.

#include "cmdfilecheck.h"

#include <sstream>
#include <string>

int dctfuzz::CommandXml(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    TerminalCmdFile file;
    std::istringstream in(input);
    const TerminalCmdReadResult result = file.ReadXml(in);
    DCT_FUZZ_CHECK(result.xmlValid == result.xmlError.empty());
    DCT_FUZZ_CHECK(result.binary == (input.find('\0') != std::string::npos));
    if (result.xmlValid) {
        CheckXmlReadsBack(file);
    } else if (!result.binary) {
        std::istringstream lines(input);
        file.ReadTxt(lines);
    }
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::CommandXml)
#endif
