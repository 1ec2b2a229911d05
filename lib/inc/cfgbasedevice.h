/*
 * Declares the abstract base of a project device. The derived class must supply communication
 * setup, record stream reading and writing, reload of standard values and the device id. The base
 * stores the channel and protocol type codes, which default to serial and frame, and their
 * settings texts. It owns its five images through unique_ptr and hands out raw pointers to them.
 * Devices cannot be copied, since each image has exactly one owner.
 */
#pragma once

// One device of a project: its texts, its settings texts, four status bytes and its five data
// sets. What is model-specific lives in the derived class.

#include "mscbase.h"
#include "vlcfgconfigdata.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

class CfgBaseDevice : public MscBase {
public:
    static constexpr uint32_t DEVICE_CLASS = 0x01000000;
    static constexpr uint32_t CHANNEL_SERIAL = 1;
    static constexpr uint32_t PROTOCOL_FRAME = 1;

    explicit CfgBaseDevice(uint32_t deviceClass);
    CfgBaseDevice(uint32_t deviceClass, const std::string& name, const std::string& version);
    // noexcept(false) lets destruction throw. Members are destroyed in reverse order of
    // declaration, so deviceImage_ goes first and actual_ last.
    ~CfgBaseDevice() noexcept(false) override;
    CfgBaseDevice(const CfgBaseDevice&) = delete;
    CfgBaseDevice& operator=(const CfgBaseDevice&) = delete;

    virtual void OpenCommunication(std::istream& in) = 0;
    virtual void OpenDefaultCommunication() = 0;
    virtual void WriteRecord(std::ostream& out) = 0;
    virtual void ReadRecord(std::istream& in) = 0;
    virtual void ReopenCommunication() = 0;
    virtual void NoOperation() = 0;
    virtual bool ReloadStandard() = 0;
    virtual uint32_t GetDeviceId() const = 0;

    // The four status bytes have no setters here; only derived classes change them.
    virtual uint8_t GetReservedFlag1() const { return reserved1_; }
    virtual uint8_t GetReservedFlag2() const { return reserved2_; }
    virtual uint8_t IsDeviceConnected() const { return connected_; }
    virtual uint8_t IsComplete() const { return complete_; }
    virtual std::string GetName() const { return name_; }
    virtual std::string GetVersion() const { return version_; }
    virtual uint32_t GetChannelType() const { return channelType_; }
    virtual uint32_t GetProtocolType() const { return protocolType_; }
    // The type codes and settings texts are stored without checks.
    virtual void SetChannelType(uint32_t type) { channelType_ = type; }
    virtual void SetProtocolType(uint32_t type) { protocolType_ = type; }
    virtual std::string GetChannelSettings() const { return channelSettings_; }
    virtual std::string GetFramingSettings() const { return framingSettings_; }
    virtual void SetChannelSettings(const std::string& text) { channelSettings_ = text; }
    virtual void SetFramingSettings(const std::string& text) { framingSettings_ = text; }
    // Borrowed; the device deletes them.
    virtual VlCfgConfigData* GetActualData() const { return actual_.get(); }
    // Each of these image getters gives null until a derived class fills that image. A pointer a
    // caller keeps dangles once the member is replaced or the device is destroyed.
    virtual VlCfgConfigData* GetStandardData() const { return standard_.get(); }
    virtual VlCfgConfigData* GetOldData() const { return old_.get(); }
    virtual VlCfgConfigData* GetTemporaryData() const { return temporary_.get(); }
    virtual VlCfgConfigData* GetDeviceImageData() const { return deviceImage_.get(); }

protected:
    uint8_t reserved1_ = 0;
    uint8_t reserved2_ = 0;
    uint8_t connected_ = 0;
    uint8_t complete_ = 0;
    // Has no default; the constructors must set it.
    uint32_t deviceClass_;
    uint32_t channelType_ = CHANNEL_SERIAL;
    uint32_t protocolType_ = PROTOCOL_FRAME;
    std::string version_;
    std::string name_;
    std::string channelSettings_;
    std::string framingSettings_;
    std::unique_ptr<VlCfgConfigData> actual_;
    std::unique_ptr<VlCfgConfigData> standard_;
    std::unique_ptr<VlCfgConfigData> old_;
    std::unique_ptr<VlCfgConfigData> temporary_;
    std::unique_ptr<VlCfgConfigData> deviceImage_;
};
