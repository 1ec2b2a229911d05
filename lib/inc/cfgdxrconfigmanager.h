#pragma once

#include "protocol/ptkcallbacks.h"
#include "vlcfgconfigmanager.h"

class CfgDXRDevice;

class CfgDXRConfigManager;
MSC_SINGLE_INSTANCE_NAME(CfgDXRConfigManager);

// The manager the program creates. Its data sets are borrowed from the selected device; multi-byte
// values are big-endian in 894- and 2048-byte images, little-endian otherwise.
class CfgDXRConfigManager : public VlCfgConfigManager {
public:
    CfgDXRConfigManager(const std::string& layoutFileName, NotifyCallback callback, uint32_t maximumRangeCount);
    // Forgets the borrowed sets, so the device's images survive.
    ~CfgDXRConfigManager() noexcept(false) override;

    // The handle on the manager registered under VlCfgConfigManager.
    static MscSingleInstance<CfgDXRConfigManager>::User GetUser();

    void Initialise() override {}
    void BeginTransfer() override {}
    bool ConfirmTransfer() override { return true; }
    void EndTransfer(bool, bool) override {}

    // Points the manager at the device's five sets, reloads the layout (EX_NoConfigLayoutCreated
    // leaves it empty) and rebuilds the process's protocol stack from the device's settings texts.
    // A port that is missing or does not open leaves no stack and reports nothing.
    void AttachDevice(const std::string& layoutFileName, CfgDXRDevice* device, PtkErrorCallback errorCallback);
    void PutWord(uint16_t value, uint8_t* bytes) override;
    void PutDWord(uint32_t value, uint8_t* bytes) override;
    uint16_t GetWord(const uint8_t* bytes) override;
    uint32_t GetDWord(const uint8_t* bytes) override;

    bool IsBigEndian() const;
};
