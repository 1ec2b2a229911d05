#pragma once

#include "mscbitfield.h"
#include "stsinfobase.h"

#include <cstdint>

class StsVLInfo;
MSC_SINGLE_INSTANCE_NAME(StsVLInfo);

// State of the configuration data: changed since the last transfer, and where it came from.
class StsVLInfo : public StsInfoBase {
public:
    enum Source : uint8_t { SourceNone = 0, SourceDevice = 1, SourceFile = 2 };

    explicit StsVLInfo(int value);
    ~StsVLInfo() noexcept(false) override = default;

    // The handle on the object registered under StsInfoBase.
    static MscSingleInstance<StsVLInfo>::User GetUser();

    uint8_t IsConnected() const { return connected_; }
    void ClearStatusBits() { statusBits_->SetValue(0); }
    const MscBitField<unsigned short>& GetStatusBits() const { return *statusBits_; }
    void SetModified() { modified_ = 1; }
    void ClearModified() { modified_ = 0; }
    uint8_t IsModified() const { return modified_; }
    void SetSourceDevice() { source_ = SourceDevice; }
    void SetSourceFile() { source_ = SourceFile; }
    uint8_t GetSource() const { return source_; }
    int GetValue() const { return value_; }

private:
    uint8_t connected_ = 0;
    std::unique_ptr<MscBitField<unsigned short>> statusBits_;
    uint8_t modified_ = 0;
    uint8_t source_ = SourceNone;
    int value_;
};
