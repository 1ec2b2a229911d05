#pragma once

// A device of this system: its type code chooses the command set and the image class of its five
// data sets. Constructing one, reading it from a project and reopening its communication each
// replace the process-wide protocol stack.
//
// Device record in the project file, one line and the data block:
//   { 00000001 00000001 "name" "version" {serial settings} {framing settings} { 510 0 37d
//   <bytes, 25 a line>
//   }
//   }

#include "cfgbasedevice.h"
#include "cfgdxrcmdbase.h"
#include "protocol/ptkcallbacks.h"

#include <stdexcept>

class CfgDXRDevice : public CfgBaseDevice {
public:
#define CFG_DEVICE_EXCEPTION(Name, text)                                                                               \
    class Name : public std::logic_error {                                                                             \
    public:                                                                                                            \
        Name() : std::logic_error(text) {}                                                                             \
    }
    CFG_DEVICE_EXCEPTION(EX_UnexpectedError, "Can not create this type of DXR");
    CFG_DEVICE_EXCEPTION(EX_NoConfigDataCreated, "Can not create config data for this device");
    CFG_DEVICE_EXCEPTION(EX_InvalidDeviceType, "Invalid DXR type. Can not create this DXR type");
    CFG_DEVICE_EXCEPTION(EX_InvalidCommunicationChanelType, "Invalid communication chanel type");
    CFG_DEVICE_EXCEPTION(EX_InvalidCommunicationProtocolType, "Invalid communication protocol type");
    CFG_DEVICE_EXCEPTION(EX_CanNotInitCommunicationChanel, "Can not init communication chanel");
    CFG_DEVICE_EXCEPTION(EX_CanNotInitCommunicationProtocol, "Can not init communication protocol");
    CFG_DEVICE_EXCEPTION(EX_BadProjectFileFormat, "Can not read Config data from project file");
    CFG_DEVICE_EXCEPTION(EX_StreamError, "The stream have a bad format");
    // The record keeps names and versions in double quotes, one line: it cannot hold these.
    CFG_DEVICE_EXCEPTION(EX_InvalidNameOrVersion, "Name or version contains a double quote or a line break");
#undef CFG_DEVICE_EXCEPTION

    // One row of the type-code table.
    struct DeviceType {
        uint16_t code;
        const char* model;
        uint32_t imageSize;
    };
    // None for a code outside the table.
    static const DeviceType* FindDeviceType(uint16_t code);

    // A new device: the default stack on COM1, the standard set loaded, the actual set from it.
    CfgDXRDevice(int32_t typeCode, const std::string& name, const std::string& version);
    // A device read from a project stream, positioned after its id line.
    CfgDXRDevice(int32_t typeCode, std::istream& in);
    // Deletes the command set, then the data sets; the stack it built lives on.
    ~CfgDXRDevice() noexcept(false) override;

    void OpenCommunication(std::istream& in) override;
    void OpenDefaultCommunication() override;
    void WriteRecord(std::ostream& out) override;
    void ReadRecord(std::istream& in) override;
    void ReopenCommunication() override;
    void NoOperation() override {}
    bool ReloadStandard() override;
    uint32_t GetDeviceId() const override
    {
        return deviceClass_ + static_cast<uint32_t>(typeCode_);
    }

    int32_t GetDeviceType() const
    {
        return typeCode_;
    }

    // Posts "ERROR Communication <text>" to the hub; never throws.
    static void DeviceCommunicationError(MscBase::Error* error);

private:
    void CreateCommandSetAndData();
    void LoadStandardSet(bool intoActual);
    void ReadRecordHead(std::istream& in);
    void ReadRecordData(std::istream& in);

    int32_t typeCode_;
    std::unique_ptr<CfgDXRCmdBase> commands_;
};
