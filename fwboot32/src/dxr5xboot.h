#pragma once

#include "boot.h"

namespace fwboot {

// Boot object of the DXR 5X, KMV 4x and TQ20 devices: 32-byte blocks, boot kernel and loaders for an empty
// device.
class DXR_5X_BOOT : public BOOT {
public:
    void EvaluateDeviceState() override;
    void Attach(const BOOT_DATA_SET& set) override;
    [[noreturn]] void Fail(uint8_t code) const override;

    // Sends the kernel byte by byte, each echoed, over a raw line at 9600 bit/s.
    void DownloadKernel();

protected:
    BOOT_DATA_SET& Set() override { return set_; }
    uint32_t BlockSize() const override { return 32; }
    uint32_t FrameReads() const override { return 255; }
    std::string EraseCommand() const override { return "UE0111"; }
    bool HasScript(int script) const override { return script >= 0 && script <= 8; }
    uint32_t ImageBase() const override { return 0; }
    void Download() override;
    std::string ControlBlockText() const override;

private:
    // Kernel line waits, in reads of the default 100 ms time-out.
    static constexpr int kSyncAttempts = 50;
    static constexpr int kKernelStartReads = 51;

    DXR_5X_BOOT_DATA_SET set_;
};

} // namespace fwboot
