// Download and verify of a 256 KiB image against the simulated boot device, with the figures that matter:
// blocks, bytes on the wire, what that costs at the real line rates, and the time taken here.
#include "fwboot32.h"
#include "support/bootsimulator.h"
#include "support/srecordgen.h"
#include "support/tempdir.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Does nothing; data.Callback is given a function to call.
void Progress(const char*, uint8_t, int32_t, uint8_t*, uint32_t, uint32_t) {}

// Counts the UW and UR commands sent since index from, one per block written or read.
size_t Blocks(const testsupport::BootSimulator& device, size_t from)
{
    const auto commands = device.CommandTexts();
    size_t n = 0;
    for (size_t i = from; i < commands.size(); ++i)
        n += commands[i].compare(0, 2, "UW") == 0 || commands[i].compare(0, 2, "UR") == 0;
    return n;
}

double WireSeconds(size_t bytes, uint32_t rate)
{
    // For example, 1000 bytes at 57600 take 11000 / 57600, about 0.19 s.
    return double(bytes) * 11 / rate; // start bit, 8 data bits, two stop bits
}

} // namespace

int main()
{
    // The application area runs from 0x8000 up to 0x3FF80, which is 0x37F80 = 229248 bytes.
    constexpr uint32_t kAppLength = 0x3FF80 - 0x8000;
    testsupport::TempDir dir;
    const auto image = testsupport::Dxr5xApplication("dxr50.mot", kAppLength);
    const std::string path = dir / "dxr50.mot";
    testsupport::WriteLines(path, image.Lines());

    testsupport::BootSimulator::Options o;
    o.start = testsupport::BootSimulator::Start::Application;
    o.rate = 57600;
    testsupport::BootSimulator device(o);
    // The device holds its boot area; a user boot rewrites the application area and its control block.
    device.SetFlash(0, std::vector<uint8_t>(image.bytes.begin(), image.bytes.begin() + 0x8000));
    // DCT_COM9 is set to the simulator's device path, to pair it with the port name COM9 used in
    // both settings below.
    setenv("DCT_COM9", device.DevicePath().c_str(), 1);

    TSERIALFRAME_SETTINGS serial{};
    serial.Prefix[0] = 2;
    serial.Postfix[0] = '\r';
    serial.Postfix[1] = '\n';
    serial.DataBits = 8;
    serial.Timeout = 100;
    serial.BaudRate = 57600;
    std::strcpy(serial.PortName, "COM9");
    BOOT_DATA_SET_SETTINGS data{};
    data.FillCharacter = 0xFF;
    data.BootBaudRate = 57600;
    std::strcpy(data.PortName, "COM9");
    // Copies at most size - 1 bytes; the last byte stays zero from data{}, so a path that is too
    // long is cut but still ends in a null.
    std::strncpy(data.ApplicationPath, path.c_str(), sizeof data.ApplicationPath - 1);
    data.Callback = &Progress;

    if (InitBootBuffer(50, serial, data) != 0) {
        std::printf("init failed\n");
        return 1;
    }
    struct Phase {
        const char* name;
        uint8_t (*run)();
    };
    const Phase phases[] = {{"download", &StartApplicationBoot}, {"verify", &VerifyApplicationCode}};
    int failures = 0;
    std::printf("%-9s %8s %10s %10s %12s %12s %10s\n", "phase", "blocks", "to device", "from dev.", "wire 57600",
                "wire 115200", "elapsed");
    for (const auto& phase : phases) {
        // Byte counters and the command count are taken before each phase, so each row shows only
        // that phase's traffic.
        const size_t in0 = device.BytesReceived(), out0 = device.BytesSent();
        const size_t commands0 = device.CommandTexts().size();
        const auto start = std::chrono::steady_clock::now();
        const uint8_t result = phase.run();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Settle is called before the counters are read for the row.
        device.Settle();
        const size_t blocks = Blocks(device, commands0);
        const size_t toDevice = device.BytesReceived() - in0, fromDevice = device.BytesSent() - out0;
        std::printf("%-9s %8zu %10zu %10zu %11.1fs %11.1fs %9.2fs%s\n", phase.name, blocks, toDevice, fromDevice,
                    WireSeconds(toDevice + fromDevice, 57600), WireSeconds(toDevice + fromDevice, 115200), elapsed,
                    result ? " FAILED" : "");
        // A nonzero result counts as a failure and marks the row FAILED.
        failures += result != 0;
    }
    DeleteBootBuffer();
    // After both phases, the whole flash must equal the full image: the boot area set above plus
    // what the download wrote.
    if (device.Flash() != image.bytes) {
        std::printf("flash differs from the image\n");
        ++failures;
    }
    return failures ? 1 : 0;
}
