#pragma once

// The single access point to the selected device's parameters: values as text by dotted path in
// one of the data sets, converted by the parameter's type, mask and sign in the device's byte order.

#include "mscsingleinstance.h"
#include "vlcfgconfigdata.h"
#include "vlcfgconfiglayout.h"

#include <cstdint>
#include <memory>
#include <string>

// One byte naming a data set.
using ConfigDataId = uint8_t;

class VlCfgConfigManager;
MSC_SINGLE_INSTANCE_NAME(VlCfgConfigManager);

class VlCfgConfigManager : public MscBase {
public:
    class EX_InvalidParameterSetting : public EX_Base {
    public:
        explicit EX_InvalidParameterSetting(const std::string& reason)
            : EX_Base("VlCfgConfigManager::EX_InvalidParameterSetting")
        {
            GetStream() << "Set parameter wrong: " << reason;
        }
    };
    class EX_InvalidParameterGetting : public EX_Base {
    public:
        explicit EX_InvalidParameterGetting(const std::string& reason)
            : EX_Base("VlCfgConfigManager::EX_InvalidParameterGetting")
        {
            GetStream() << "Get parameter wrong: " << reason;
        }
    };
    class EX_ErrorWhileStoring : public EX_Base {
    public:
        explicit EX_ErrorWhileStoring(const std::string& reason) : EX_Base("VlCfgConfigManager::EX_ErrorWhileStoring")
        {
            GetStream() << "Error while storing: " << reason;
        }
    };
    class EX_ErrorWhileLoading : public EX_Base {
    public:
        explicit EX_ErrorWhileLoading(const std::string& reason) : EX_Base("VlCfgConfigManager::EX_ErrorWhileLoading")
        {
            GetStream() << "Error while loading: " << reason;
        }
    };
    class EX_WrongParameterType : public EX_Base {
    public:
        EX_WrongParameterType() : EX_Base("VlCfgConfigManager::EX_WrongParameterType")
        {
            GetStream() << "Wrong parameter-type.";
        }
    };
    class EX_AuthorityInvalid : public EX_Base {
    public:
        explicit EX_AuthorityInvalid(uint32_t level) : EX_Base("VlCfgConfigManager::EX_AuthorityInvalid")
        {
            GetStream() << "invalid authority level " << level << " of configuration stored in file";
        }
    };

    using NotifyCallback = void (*)(VlCfgConfigManager* manager, uint16_t* words);

    // Builds the layout from the file (its EX_NoConfigLayoutCreated reaches the caller) and
    // registers the single instance.
    VlCfgConfigManager(const std::string& layoutFileName, NotifyCallback callback, uint32_t maximumRangeCount);
    // Deletes the data sets it still points to.
    ~VlCfgConfigManager() noexcept(false) override;
    VlCfgConfigManager(const VlCfgConfigManager&) = delete;
    VlCfgConfigManager& operator=(const VlCfgConfigManager&) = delete;

    static const ConfigDataId& ActualConfigDataId();
    static const ConfigDataId& TemporaryConfigDataId();
    static const ConfigDataId& StandardConfigDataId();
    static const ConfigDataId& OldConfigDataId();

    VlCfgConfigLayout& GetLayout() { return *layout_; }
    const VlCfgConfigLayout& GetLayout() const { return *layout_; }

    virtual void Initialise() = 0;
    virtual bool GetValueFromData(VlCfgConfigData::Iterator& data, uint32_t type, uint32_t address, uint32_t addition,
                                  std::string& text, uint32_t mask, bool isSigned);
    virtual bool SetValueToData(VlCfgConfigData* data, uint32_t type, uint32_t address, uint32_t addition,
                                const std::string& text, uint32_t mask, bool isSigned);
    virtual void PutWord(uint16_t value, uint8_t* bytes);
    virtual void PutDWord(uint32_t value, uint8_t* bytes);
    virtual uint16_t GetWord(const uint8_t* bytes);
    virtual uint32_t GetDWord(const uint8_t* bytes);
    virtual bool GetValue(const std::string& path, std::string& text, ConfigDataId id);

    // Writes the actual (0) or temporary (1) set and marks the parameter changed.
    bool SetValue(const std::string& path, const std::string& text, ConfigDataId id);
    bool HasChangedParameters() const;

    VlCfgConfigData* GetActualData() const { return actual_; }
    VlCfgConfigData* GetTemporaryData() const { return temporary_; }
    VlCfgConfigData* GetStandardData() const { return standard_; }
    VlCfgConfigData* GetOldData() const { return old_; }
    VlCfgConfigData* GetDeviceImageData() const { return deviceImage_; }

protected:
    // Points the manager at its five sets (any may be none).
    void SetDataSets(VlCfgConfigData* actual, VlCfgConfigData* temporary, VlCfgConfigData* standard,
                     VlCfgConfigData* old, VlCfgConfigData* deviceImage);

    NotifyCallback notifyCallback_;
    uint8_t loadedFromDevice_ = 0;
    uint32_t maximumRangeCount_;

private:
    std::unique_ptr<VlCfgConfigLayout> layout_;
    VlCfgConfigData* standard_ = nullptr;
    VlCfgConfigData* actual_ = nullptr;
    VlCfgConfigData* temporary_ = nullptr;
    VlCfgConfigData* old_ = nullptr;
    VlCfgConfigData* deviceImage_ = nullptr;
    std::unique_ptr<MscSingleInstance<VlCfgConfigManager>> instance_;
};
