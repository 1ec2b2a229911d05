// The project text reader over arbitrary payload bytes: it builds a whole project or refuses
// with one of the project's exceptions.

#include "appeditionproject.h"
#include "fuzztargets.h"

#include <sstream>
#include <string>

int dctfuzz::Project(const uint8_t* data, size_t size)
{
    std::istringstream payload(std::string(reinterpret_cast<const char*>(data), size));
    try {
        AppDXRConfigTool project(payload);
        std::ostringstream out;
        project.Write(out);
        DCT_FUZZ_CHECK(!out.str().empty());
    } catch (const std::logic_error&) {}
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::Project)
#endif
