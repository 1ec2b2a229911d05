// Reads a DXR 19 description with a 2 MiB attribute and prints the time against its limit of
// 0.5 s, then the time of the group look-ups one transfer makes once the file is parsed.
// Asserts no time.

#include "cfgdxr19description.h"
#include "support/tempdir.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Only printed against; nothing fails on it.
constexpr double kLimitSeconds = 0.5;
constexpr int kGroups = 28;

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    testsupport::TempDir dir;
    // size_t{2} << 20 gives 2,097,152 'n' characters, which is the 2 MiB note attribute on LK.
    std::string document = "<dxr19>\n<LK a='10' bs='3' note='" + std::string(size_t{2} << 20, 'n') + "'>\n";
    document += "<S a='0' bs='1' dt='0'/><M a='1' bs='2'/></LK>\n";
    for (int g = 0; g < kGroups; ++g)
        document += "<G" + std::to_string(g) + " a='" + std::to_string(g * 16) + "' bs='10'><E a='0' bs='1'/></G" +
                    std::to_string(g) + ">\n";
    document += "</dxr19>\n";
    dir.WriteFile("dxr19.xml", document);
    const std::string path = dir / "dxr19.xml";

    CfgDXR19Description reader;
    reader.SetWantedGroup("LK");
    auto start = std::chrono::steady_clock::now();
    // Only the parse for LK is timed. A failed read, or a capture shorter than 2 MiB, ends the run
    // with 1.
    const bool read = reader.LoadCommandGroupDescription(path);
    const double first = Since(start);
    if (!read || reader.GetCapture().size() < (size_t{2} << 20)) {
        std::printf("description: the 2 MiB attribute was not read\n");
        return 1;
    }
    std::printf("description with a 2 MiB attribute: read %.3f s, limit %.1f s, ratio %.3f\n", first, kLimitSeconds,
                first / kLimitSeconds);

    start = std::chrono::steady_clock::now();
    // Each look-up parses the same file again by path to find the next group.
    for (int g = 0; g < kGroups; ++g) {
        reader.SetWantedGroup("G" + std::to_string(g));
        if (!reader.LoadCommandGroupDescription(path))
            return 1;
    }
    const double groups = Since(start);
    std::printf("%d group look-ups of one transfer after it: %.3f s, limit %.1f s, ratio %.3f\n", kGroups, groups,
                kLimitSeconds, groups / kLimitSeconds);
    return 0;
}
