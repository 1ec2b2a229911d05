// Reads a command file with a 4 MiB attribute and one with an 8 MiB line, and prints each time
// against its limit (1 s for 4 MiB, the same rate for 8 MiB). Asserts no time.

#include "support/tempdir.h"
#include "terminalcmdfile.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

bool Measure(const char* what, const std::string& path, double limit, size_t expectedSend)
{
    TerminalCmdFile file;
    const auto start = std::chrono::steady_clock::now();
    const TerminalCmdReadResult result = file.Read(path);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!result.opened || file.commandVector.empty() || file.commandVector[0].GetSend().size() != expectedSend) {
        std::printf("%s: not read\n", what);
        return false;
    }
    std::printf("%s: read %.3f s, limit %.1f s, ratio %.3f\n", what, elapsed, limit, elapsed / limit);
    return true;
}

} // namespace

int main()
{
    const size_t mib = size_t{1} << 20;
    testsupport::TempDir dir;
    dir.WriteFile("long.xml", "<R>\n<CMD_0 Send=\"" + std::string(4 * mib - 40, 'x') + "\" Receive=\"OK\"/>\n</R>\n");
    dir.WriteFile("long.txt", std::string(8 * mib, 'y') + "\n");
    const bool ok = Measure("XML command file of 4 MiB, one attribute", dir / "long.xml", 1.0, 4 * mib - 40) &&
                    Measure("line command file of 8 MiB, one line", dir / "long.txt", 2.0, 8 * mib);
    return ok ? 0 : 1;
}
