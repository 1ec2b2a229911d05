#pragma once

// What the device needs of its model's image class beyond VlCfgConfigData: loading the standard
// values, and the failures every model class nests. Each model class derives its own four nested
// exceptions from the bases below, so a caller can tell them apart whatever the model.

#include "cfgdxrcmdbase.h"
#include "vlcfgconfigdata.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class CfgImageError : public std::logic_error {
public:
    explicit CfgImageError(const std::string& text) : std::logic_error(text), text_(text) {}
    const char* what() const noexcept override { return text_.c_str(); }
    // What the thrower's caller knows of the cause, appended to the text.
    void AddDetail(const std::string& detail) { text_ += detail; }

private:
    std::string text_;
};
class CfgImageCannotSendCommand : public CfgImageError {
public:
    CfgImageCannotSendCommand() : CfgImageError("Can not send command") {}
};
class CfgImageDeviceIsNotConnected : public CfgImageError {
public:
    CfgImageDeviceIsNotConnected() : CfgImageError("Device is not connected") {}
};
class CfgImageReceivedDataIsInvalid : public CfgImageError {
public:
    CfgImageReceivedDataIsInvalid() : CfgImageError("Received config-data is invalid") {}
};
class CfgImageCantCreateStandardParameterFile : public CfgImageError {
public:
    CfgImageCantCreateStandardParameterFile() : CfgImageError("Can not create standard parameter file") {}
};

// Image index of a device's five images; -1 only while a standard file is being made.
enum : int32_t {
    CFG_IMAGE_CREATING_STANDARD = -1,
    CFG_IMAGE_ACTUAL = 0,
    CFG_IMAGE_TEMPORARY = 1,
    CFG_IMAGE_STANDARD = 2,
    CFG_IMAGE_OLD = 3,
    CFG_IMAGE_DEVICE = 4,
};

class CfgDeviceImage {
public:
    virtual ~CfgDeviceImage() noexcept(false) = default;
    // Fills the standard image (index 2 only) from its standard file, or from the device when the
    // file cannot be read; then the version text becomes the one the device reports.
    virtual void LoadStandardParameters(std::string& version, uint8_t flag) = 0;
    virtual int32_t GetImageIndex() const = 0;
};

// The image class of a device type code, constructed with (command set, size, index, type code);
// none for a code without an image class.
std::unique_ptr<VlCfgConfigData> CfgCreateConfigData(uint16_t typeCode, CfgDXRCmdBase* commands, uint32_t size,
                                                     int32_t index);

// The DXR 19 image (type codes 0x190 and 0x191), defined in cfgdxr19imagefactory.cpp. The DXR 19
// image class plugs in there; until it does, the function gives none and such devices are refused.
std::unique_ptr<VlCfgConfigData> CfgCreateDXR19ConfigData(CfgDXRCmdBase* commands, uint32_t size, int32_t index,
                                                          uint16_t typeCode);
