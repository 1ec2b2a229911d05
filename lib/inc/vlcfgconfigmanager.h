#pragma once

// The single access point to the selected device's parameters: values as text by dotted path in
// one of the data sets, converted by the parameter's type, mask and sign in the device's byte order.

#include "mscsingleinstance.h"
#include "vlcfgconfigdata.h"
#include "vlcfgconfiglayout.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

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

    class EX_ParameterNotCreated : public EX_Base {
    public:
        explicit EX_ParameterNotCreated(const std::string& reason)
            : EX_Base("VlCfgConfigManager::EX_ParameterNotCreated")
        {
            GetStream() << reason;
        }
    };

    using NotifyCallback = void (*)(VlCfgConfigManager* manager, uint16_t* words);

    // A range of image addresses sent to the device; a marked range is sent on its own.
    struct AdressRange {
        uint32_t first = 0;
        uint32_t last = 0; // inclusive
        uint8_t mark = 0;
    };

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

    // Transfers of whole data sets. Load: the actual set read from the device, then old and the
    // device image take it and the changed marks are cleared. Store: the actual set written, then
    // the device image and old take it and the marks are cleared; a failure leaves them as they were.
    virtual bool IsRangeTransferEnabled() { return true; }
    virtual bool GetChangedRanges(AdressRange*& ranges, uint32_t& count);
    virtual void BeginTransfer() = 0;
    virtual bool ConfirmTransfer() = 0;
    virtual void EndTransfer(bool wholeImage, bool success) = 0;
    virtual void WaitForConnection(uint32_t count);
    virtual bool StoreToDevice(uint8_t confirm);
    virtual void LoadFromDevice();
    virtual void RestoreOld();
    virtual void LoadStandard();
    virtual void SaveActual(std::ostream& out);
    virtual void LoadActual(std::istream& in);
    virtual void BeginTemporary();
    virtual void ApplyTemporary();
    virtual void TemporaryFromOld();
    virtual void AcceptActual();
    // No access-level service exists: every parameter reads as not accessible.
    virtual uint8_t GetAccessRight(const VlCfgConfigLayout::Parameter* parameter);
    virtual std::vector<AdressRange> GetTransferRanges();

    bool IsWholeImage(const std::vector<AdressRange>& ranges) const;
    static bool HasMarkedRange(const std::vector<AdressRange>& ranges);
    uint8_t IsLoadedFromDevice() const { return loadedFromDevice_; }

    VlCfgConfigData* GetActualData() const { return actual_; }
    VlCfgConfigData* GetTemporaryData() const { return temporary_; }
    VlCfgConfigData* GetStandardData() const { return standard_; }
    VlCfgConfigData* GetOldData() const { return old_; }
    VlCfgConfigData* GetDeviceImageData() const { return deviceImage_; }

protected:
    // Points the manager at its five sets (any may be none).
    void SetDataSets(VlCfgConfigData* actual, VlCfgConfigData* temporary, VlCfgConfigData* standard,
                     VlCfgConfigData* old, VlCfgConfigData* deviceImage);
    // Every parameter of the layout, structures and items included.
    void ForEachParameter(void (*action)(VlCfgConfigLayout::Parameter& parameter));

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
