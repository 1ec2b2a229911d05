// The line reader of command files over arbitrary text. Every line is a section line or one command;
// what the line writer accepts reads back the same, and so does the XML form of values it can hold.

#include "cmdfilecheck.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace {

// XML holds no control character but tab, line feed and carriage return; the file name stays as written.
bool XmlCanHold(const TerminalCmdFile& file)
{
    auto plain = [](const std::string& text, bool ascii) {
        return std::all_of(text.begin(), text.end(), [ascii](char c) {
            const auto code = static_cast<unsigned char>(c);
            return (code >= 0x20 || c == '\t' || c == '\r') && (!ascii || code < 0x80);
        });
    };
    if (!plain(file.settings.fileName, true))
        return false;
    return std::all_of(file.commandVector.begin(), file.commandVector.end(),
                       [&](const auto& c) { return plain(c.GetSend(), false) && plain(c.GetReceive(), false); });
}

} // namespace

int dctfuzz::CommandTxt(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    TerminalCmdFile file;
    std::istringstream in(input);
    file.ReadTxt(in);
    const size_t lines = static_cast<size_t>(std::count(input.begin(), input.end(), '\n')) +
                         (input.empty() || input.back() == '\n' ? 0 : 1);
    DCT_FUZZ_CHECK(file.commandVector.size() <= lines);

    std::ostringstream text;
    if (file.WriteTxt(text)) {
        TerminalCmdFile back;
        std::istringstream again(text.str());
        back.ReadTxt(again);
        DCT_FUZZ_CHECK(back.settings == file.settings);
        DCT_FUZZ_CHECK(back.commandVector == file.commandVector);
    } else {
        DCT_FUZZ_CHECK(text.str().empty());
    }
    if (XmlCanHold(file))
        CheckXmlReadsBack(file);
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::CommandTxt)
#endif
