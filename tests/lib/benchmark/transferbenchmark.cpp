// Loads and stores a full image of a DXR 51, a DXR 14, an NX 90 and a DXR 19 (by command groups) against
// the simulated devices and prints frames, bytes on the wire, the wire time at 115200 baud, the elapsed
// time (the median of a few runs), their ratio and that ratio against its limit of 0.2. The pseudo-terminal has no
// baud rate, so the time above the wire is what the program itself adds. Asserts no time.

#include "cfgcommunication.h"
#include "cfgdxrmemoryconfigdata.h"
#include "support/sim19device.h"
#include "support/simhub.h"
#include "support/simmemorydevice.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double kBaud = 115200.0;
constexpr double kLimit = 0.2;
// Prefix STX and suffix CR LF around every frame body the hub announces.
constexpr size_t kFraming = 3;
// Each transfer runs this often; the median is printed, so that one stall of a busy machine does not decide.
constexpr int kRuns = 5;

struct Traffic {
    size_t frames = 0;
    size_t bytes = 0;
};

Traffic Count(testsupport::HubRecorder& hub)
{
    Traffic t;
    for (uint32_t mask : {NOTIFY_FRAME_SENT, NOTIFY_FRAME_RECEIVED})
        for (const auto& m : hub.Messages(mask)) {
            ++t.frames;
            t.bytes += m.text.size() + kFraming;
        }
    return t;
}

bool Measure(testsupport::HubRecorder& hub, const char* model, const char* what, const std::function<void()>& transfer)
{
    std::vector<double> times;
    Traffic t;
    for (int run = 0; run < kRuns; ++run) {
        hub.Clear();
        auto start = std::chrono::steady_clock::now();
        try {
            transfer();
        } catch (...) {
            std::printf("%-7s %-6s failed\n", model, what);
            return false;
        }
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        t = Count(hub);
    }
    std::sort(times.begin(), times.end());
    const double elapsed = times[times.size() / 2];
    double wire = static_cast<double>(t.bytes) * 10.0 / kBaud;
    double ratio = elapsed / wire;
    std::printf("%-7s %-6s frames %4zu  bytes %6zu  wire %7.3f s  elapsed %7.3f s  ratio %6.3f  of limit %.1f: %5.2f\n",
                model, what, t.frames, t.bytes, wire, elapsed, ratio, kLimit, ratio / kLimit);
    return true;
}

void Connect(unsigned port)
{
    CfgCommunication::StartProtocol(
        CfgCommunication::OpenSerial(ComWinNTSerialParameter(port, 115200, 0, 1, 8, 0, 0), false), nullptr,
        PtkDXRFrame::FramingParameter(), false);
}

bool LoadAndStore(testsupport::HubRecorder& hub, uint16_t type, const char* model, uint32_t size)
{
    auto commands = CfgDXRCmdBase::CreateForDeviceType(type);
    auto image = CfgCreateConfigData(type, commands.get(), size, CFG_IMAGE_ACTUAL);
    image->SetValid();
    bool ok = Measure(hub, model, "load", [&] { image->ReadAllFromDevice(); }) &&
              Measure(hub, model, "store", [&] { image->WriteAllToDevice(); });
    CfgCommunication::ReleaseStack();
    return ok;
}

bool RunMemory(testsupport::HubRecorder& hub, uint16_t type, const char* model, unsigned port)
{
    testsupport::SimMemoryDevice device(type, port);
    device.FillPattern(11);
    Connect(port);
    return LoadAndStore(hub, type, model, device.GetModel().size);
}

bool RunGroups(testsupport::HubRecorder& hub, unsigned port)
{
    testsupport::Sim19Device device(port);
    Connect(port);
    return LoadAndStore(hub, 0x190, "DXR 19", 2048);
}

} // namespace

int main()
{
    testsupport::HubRecorder hub;
    bool ok = RunMemory(hub, 0x510, "DXR 51", 31) && RunMemory(hub, 0x140, "DXR 14", 32) &&
              RunMemory(hub, 0xB00, "NX 90", 30) && RunGroups(hub, 29);
    return ok ? 0 : 1;
}
