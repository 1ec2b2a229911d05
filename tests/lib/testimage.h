#pragma once

#include "vlcfgconfigdata.h"

// An image as the model classes give it: a system id, data when the bytes exist; marked valid.
class TestImage : public VlCfgConfigData {
public:
    TestImage(uint32_t size, uint16_t systemId) : VlCfgConfigData(size, 0), systemId_(systemId) { SetValid(); }
    uint16_t GetSystemId() const override { return systemId_; }
    bool HasData() const override { return GetData() != nullptr; }

private:
    uint16_t systemId_;
};
