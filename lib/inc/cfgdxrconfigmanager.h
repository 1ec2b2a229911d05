#pragma once

#include "vlcfgconfigmanager.h"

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
    void PutWord(uint16_t value, uint8_t* bytes) override;
    void PutDWord(uint32_t value, uint8_t* bytes) override;
    uint16_t GetWord(const uint8_t* bytes) override;
    uint32_t GetDWord(const uint8_t* bytes) override;

    bool IsBigEndian() const;
};
