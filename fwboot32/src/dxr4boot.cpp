#include "dxr4boot.h"

#include "bootexpn.h"

namespace fwboot {

void DXR_4_BOOT::Fail(uint8_t code) const
{
    throw DXR_4_BOOT_EXPN{code};
}

std::string DXR_4_BOOT::EraseCommand() const
{
    switch (set_.appControlBlock) {
    case 0xFF0000:
        return "UE0303";
    case 0xFFC000:
        return "UE0000";
    default:
        return "UE0406";
    }
}

std::string DXR_4_BOOT::ControlBlockText() const
{
    return std::string(set_.image.begin(), set_.image.begin() + 128);
}

void DXR_4_BOOT::Attach(const BOOT_DATA_SET& set)
{
    if (TakeDataSet(set_, set))
        LoadApplication();
}

void DXR_4_BOOT::EvaluateDeviceState()
{
    uint8_t bootMode = 0;
    const std::string answer = ProbeOnLineSettings(bootMode);
    // Here any of these characters means the application runs, a "US0" answer included; it identifies
    // itself through the boot protocol at the boot rate.
    if (answer.find_first_of("DXRUS") != std::string::npos) {
        TSERIALFRAME frame = BootFrame(set_.bootRate);
        Identify(frame, "UD2", "UD1");
    } else {
        FindBootLoader(false, bootMode);
    }
}

void DXR_4_BOOT::Download()
{
    if (set_.mode != 1 && set_.mode != 2) {
        // Without a kernel an empty DXR 4 cannot be booted; that is a failure, never a success.
        Fail(kBootNoDeviceState);
    }
    Notify(72, set_.appStart - kApplicationOrigin, set_.appEnd - kApplicationOrigin);
    RunScript(set_.mode == 1 ? 0 : 1);
    Notify(73);
}

} // namespace fwboot
