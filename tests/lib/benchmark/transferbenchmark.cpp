// Loads and stores a full image of a DXR 51 and a DXR 14 against the simulated device and prints
// frames, bytes on the wire, the wire time at 115200 baud, the elapsed time and their ratio.
// Asserts no time.

#include "cfgcommunication.h"
#include "cfgdxrmemoryconfigdata.h"
#include "support/simhub.h"
#include "support/simmemorydevice.h"

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

constexpr double BAUD = 115200.0;

bool Measure(const char* model, const char* what, testsupport::SimMemoryDevice& device,
             const std::function<void()>& transfer)
{
    const size_t framesIn = device.Requests().size();
    const size_t bytesIn = device.Line().RawReceived().size();
    const size_t framesOut = device.FramesSent();
    const size_t bytesOut = device.BytesSent();
    auto start = std::chrono::steady_clock::now();
    try {
        transfer();
    } catch (...) {
        std::printf("%-7s %-6s failed\n", model, what);
        return false;
    }
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    size_t frames = device.Requests().size() - framesIn + device.FramesSent() - framesOut;
    size_t bytes = device.Line().RawReceived().size() - bytesIn + device.BytesSent() - bytesOut;
    double wire = static_cast<double>(bytes) * 10.0 / BAUD;
    std::printf("%-7s %-6s frames %4zu  bytes %6zu  wire %7.3f s  elapsed %7.3f s  ratio %6.2f\n", model, what, frames,
                bytes, wire, elapsed, elapsed / wire);
    return true;
}

bool Run(uint16_t type, const char* model, unsigned port)
{
    testsupport::SimMemoryDevice device(type, port);
    device.FillPattern(11);
    CfgCommunication::StartProtocol(
        CfgCommunication::OpenSerial(ComWinNTSerialParameter(port, 115200, 0, 1, 8, 0, 0), false), nullptr,
        PtkDXRFrame::FramingParameter(), false);
    auto commands = CfgDXRCmdBase::CreateForDeviceType(type);
    auto image = CfgCreateConfigData(type, commands.get(), device.GetModel().size, CFG_IMAGE_ACTUAL);
    image->SetValid();
    bool ok = Measure(model, "load", device, [&] { image->ReadAllFromDevice(); }) &&
              Measure(model, "store", device, [&] { image->WriteAllToDevice(); });
    CfgCommunication::ReleaseStack();
    return ok;
}

} // namespace

int main()
{
    testsupport::HubRecorder hub;
    bool ok = Run(0x510, "DXR 51", 31) && Run(0x140, "DXR 14", 32);
    return ok ? 0 : 1;
}
