/*
 * Boots devices of the DXR 5X family through the shared BOOT procedures. Attach passes the
 * settings to TakeDataSet and loads the application and, in mode 1, four loader files into the
 * data set. EvaluateDeviceState tells a running application from a boot loader by the device's
 * answer. Download then either sends the application with one script or, in mode 3, first pushes
 * the kernel over a raw echoed line and then the erase, configuration and write loaders before the
 * application. Failures throw DXR_5X_BOOT_EXPN carrying an internal code.
 */
#include "dxr5xboot.h"

#include "bootexpn.h"

#include <utility>

namespace fwboot {

namespace {

constexpr uint32_t kApplicationTop = 0x3FFFF; // the state-71 text ends before it
constexpr size_t kControlBlockTextMax = 255;

} // namespace

void DXR_5X_BOOT::Fail(uint8_t code) const
{
    throw DXR_5X_BOOT_EXPN{code};
}

std::string DXR_5X_BOOT::ControlBlockText() const
{
    std::string text;
    // Example: with the default block at 0x3FF80 the loop stops at 0x3FFFF and gives 127
    // characters; a block lower down stops at 255.
    for (uint32_t a = set_.appControlBlock; a < kApplicationTop && text.size() < kControlBlockTextMax; ++a)
        text += char(set_.ImageByte(a));
    return text;
}

void DXR_5X_BOOT::Attach(const BOOT_DATA_SET& set)
{
    if (!TakeDataSet(set_, set))
        return;
    LoadApplication();
    // Only these four loaders are loaded here, each announced by its state before its file is
    // read.
    if (set_.mode == 1) {
        const std::pair<uint8_t, ImageKind> loaders[] = {
            {10, ImageKind::Kernel}, {20, ImageKind::Erase}, {30, ImageKind::Config}, {40, ImageKind::Write}};
        for (const auto& [state, kind] : loaders) {
            Notify(state);
            set_.LoadImages(*this, set_.LoaderPath(kind), kind);
        }
    }
}

void DXR_5X_BOOT::EvaluateDeviceState()
{
    uint8_t bootMode = 0;
    const std::string answer = ProbeOnLineSettings(bootMode);
    // An answer with D, X or R means the application answers; otherwise the boot loader is
    // searched for, told whether U or S appeared.
    if (answer.find_first_of("DXR") != std::string::npos)
        Identify(set_.frame, "VK", "VB");
    else
        FindBootLoader(answer.find_first_of("US") != std::string::npos, bootMode);
}

void DXR_5X_BOOT::DownloadKernel()
{
    TCOMM_32 line;
    line.SetPortName(set_.frame.GetPortName());
    line.Open();
    // Closes the raw line on every exit, including a throw from Fail.
    PortCloser closer(line);
    line.Purge();

    uint8_t c = 0;
    bool synced = false;
    // Sends up to 50 zero bytes until one comes back as zero; after that, 0x55 must be answered
    // with 0xAA.
    for (int i = 0; i < kSyncAttempts && !synced; ++i) {
        line.SendChar(0x00);
        synced = line.ReceiveChar(c) && c == 0x00;
    }
    if (!synced)
        Fail(kBootKernelSync);
    line.SendChar(0x55);
    if (!line.ReceiveChar(c) || c != 0xAA)
        Fail(kBootKernelSync);

    const TRange& kernel = *set_.LoaderRange(ImageKind::Kernel);
    // A kernel of which no byte fell into its slot has no length (not a wrapped one).
    const uint32_t length = kernel.end > kernel.start ? kernel.end - kernel.start : 0;
    // The length goes out high byte first, each byte echoed: a kernel from 0x41000 to 0x41A00 has
    // length 0xA00 and is sent as 0x0A, 0x00.
    for (uint8_t b : {uint8_t(length >> 8), uint8_t(length)}) {
        line.SendChar(b);
        if (!line.ReceiveChar(c) || c != b)
            Fail(kBootKernelLength);
    }
    const uint8_t* bytes = set_.LoaderSlot(ImageKind::Kernel);
    for (uint32_t i = 0; i <= length; ++i) {
        // The byte after the kernel (the next slot's first) goes out without an echo.
        const uint8_t b = bytes[i];
        line.SendChar(b);
        if (i == length)
            break;
        Notify(12, i, length);
        if (!line.ReceiveChar(c) || c != b)
            Fail(kBootKernelEcho);
    }
    // Waits at most kKernelStartReads reads for the 0xAA that signals the kernel has started.
    for (int failed = 0;;) {
        if (line.ReceiveChar(c) && c == 0xAA)
            break;
        if (++failed >= kKernelStartReads)
            Fail(kBootKernelStart);
    }
}

void DXR_5X_BOOT::Download()
{
    // Modes 1 and 2 run script 0 or 1. Mode 3 first sends the kernel and loaders, then runs script
    // 2. Any other mode fails.
    switch (set_.mode) {
    case 1:
    case 2:
        Notify(72, set_.appStart, set_.appEnd);
        RunScript(set_.mode == 1 ? 0 : 1);
        Notify(73);
        break;
    case 3: {
        const TRange& kernel = *set_.LoaderRange(ImageKind::Kernel);
        Notify(13, kernel.start, kernel.end);
        DownloadKernel();
        Notify(14);
        // Each loader: its range, its script, its end.
        const struct {
            uint8_t state;
            ImageKind kind;
            int script;
        } loaders[] = {{22, ImageKind::Erase, 3}, {32, ImageKind::Config, 4}, {42, ImageKind::Write, 5}};
        for (const auto& l : loaders) {
            const TRange& range = *set_.LoaderRange(l.kind);
            Notify(l.state, range.start, range.end);
            RunScript(l.script);
            // state + 1 marks the loader's end, for example 23 after 22.
            Notify(uint8_t(l.state + 1));
        }
        Notify(72, set_.appStart, set_.appEnd);
        RunScript(2);
        Notify(73);
        break;
    }
    default:
        Fail(kBootNoDeviceState);
    }
}

} // namespace fwboot
