// Reads a plant project of 500 devices, once with every device on a port that does not exist and once with
// all of them on one simulated port, and prints each time against its limit (0.5 s, 1 s). Every device
// record builds the protocol stack it describes, so this is the device link's open and release, 500 times.
// Asserts no time, only that every device was read.

#include "appeditionproject.h"
#include "cfgbasedevice.h"
#include "posix/paths.h"
#include "support/simdevice.h"
#include "support/tempdir.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kDevices = 500;
constexpr int kDXR51 = 0x510;
constexpr int kRuns = 3;

// The project text of kDevices DXR 51 on COM1.
std::string PlantText()
{
    AppDXRConfigTool project(0xFFFFFFFF, "operator", "plant");
    project.AddSection(PROJECT, "Plant");
    for (int i = 0; i < kDevices; ++i)
        project.AddDevice(PROJECT, "Plant", kDeviceClassReader, kDXR51, "Reader" + std::to_string(i), "DXR51V0301");
    std::ostringstream out;
    project.Write(out);
    return out.str();
}

size_t Devices(const AppDXRConfigTool& project)
{
    size_t n = 0;
    for (const auto& [name, main] : project.GetMainProjects())
        n += main->GetSingleDevices().size();
    return n;
}

bool Measure(const char* what, const std::string& text, double limit)
{
    // The median of a few reads, so that one stall of a busy machine does not decide.
    std::vector<double> times;
    size_t read = 0;
    for (int run = 0; run < kRuns; ++run) {
        std::istringstream in(text);
        const auto start = std::chrono::steady_clock::now();
        try {
            AppDXRConfigTool project(in);
            read = Devices(project);
        } catch (...) {
            std::printf("%s: failed\n", what);
            return false;
        }
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const double elapsed = times[times.size() / 2];
    std::printf("project of %zu devices %s: %.3f s, of limit %.1f s: %.2f\n", read, what, elapsed, limit,
                elapsed / limit);
    return read == kDevices;
}

} // namespace

int main()
{
    plat::SetDataRoot(testsupport::BinDir());
    // Built against a silent device on COM1: the text then holds COM1 in every record.
    testsupport::SimDevice line;
    line.SetMode(testsupport::SimDevice::Mode::Silent);
    line.BindCom(1);
    const std::string text = PlantText();

    bool ok = Measure("on one simulated port", text, 1.0);
    ::setenv("DCT_COM1", "/dev/no-such-port", 1);
    ok = Measure("on a port that does not exist", text, 0.5) && ok;
    return ok ? 0 : 1;
}
