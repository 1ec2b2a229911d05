// The description reader over arbitrary documents: the first line names the wanted group, the
// rest is the document. A capture is empty or begins with the group's own marker; a refused
// document is reported with at least one error line.

#include "cfgdxr19description.h"
#include "fuzztargets.h"

#include <sstream>
#include <string>

int dctfuzz::Description(const uint8_t* data, size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t newline = input.find('\n');
    std::string group = input.substr(0, newline);
    std::istringstream document(newline == std::string::npos ? std::string() : input.substr(newline + 1));

    CfgDXR19Description reader;
    reader.SetWantedGroup(group);
    bool ok = reader.LoadCommandGroupDescription(document);
    DCT_FUZZ_CHECK(ok == reader.GetErrors().empty());
    const std::string& capture = reader.GetCapture();
    if (!capture.empty())
        DCT_FUZZ_CHECK(!group.empty() && capture.rfind("#CMD_GRP#" + group + "#", 0) == 0);
    for (const char* marker : {"a=", "bs=", "dt=", "df=", "dsz=", "ds=", "dsp=", "sc="})
        DCT_FUZZ_CHECK(GetDescriptionAttribute(capture, marker) >= -1);
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::Description)
#endif
