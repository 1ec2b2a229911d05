#pragma once

// What both command file targets promise of the XML writer.

#include "fuzztargets.h"
#include "terminalcmdfile.h"

#include <sstream>

namespace dctfuzz {

// The XML form of a file reads back as the same settings and commands.
inline void CheckXmlReadsBack(const TerminalCmdFile& file)
{
    std::ostringstream out;
    DCT_FUZZ_CHECK(file.WriteXml(out));
    TerminalCmdFile back;
    std::istringstream again(out.str());
    DCT_FUZZ_CHECK(back.ReadXml(again).xmlValid);
    DCT_FUZZ_CHECK(back.settings == file.settings);
    DCT_FUZZ_CHECK(back.commandVector == file.commandVector);
}

} // namespace dctfuzz
