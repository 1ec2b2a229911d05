#pragma once

#include "boot.h"

namespace fwboot {

// Boot object of the DXR 4: the application image only, placed at its control block, 256-byte blocks, and no
// kernel for an empty device.
class DXR_4_BOOT : public BOOT {
public:
    void EvaluateDeviceState() override;
    void Attach(const BOOT_DATA_SET& set) override;
    [[noreturn]] void Fail(uint8_t code) const override;

protected:
    BOOT_DATA_SET& Set() override { return set_; }
    uint32_t BlockSize() const override { return 256; }
    uint32_t FrameReads() const override { return 1024; }
    std::string EraseCommand() const override;
    bool HasScript(int script) const override { return script == 0 || script == 1 || script == 2 || script == 8; }
    uint32_t ImageBase() const override { return set_.appControlBlock; }
    void Download() override;
    std::string ControlBlockText() const override;

private:
    // The application's progress values count from here.
    static constexpr uint32_t kApplicationOrigin = 0xFC0100;

    DXR_4_BOOT_DATA_SET set_;
};

} // namespace fwboot
