/*
 * Config manager for the DXR family that picks its byte order from the size of the attached actual
 * image and binds itself to a CfgDXRDevice. AttachDevice hands the device's five data sets to the
 * base class and gives the layout the image size before loading it. It then rebuilds the global
 * communication stack from the device's stored texts: first a serial interface, then the frame
 * protocol on top of it. The word accessors ask IsBigEndian on every call, so their byte order
 * follows whichever actual set is attached at that moment.
 */
#include "cfgdxrconfigmanager.h"

#include "cfgcommunication.h"
#include "cfgdxrdevice.h"
#include "protocol/comwinntserialdevice.h"

#include <sstream>

CfgDXRConfigManager::CfgDXRConfigManager(const std::string& layoutFileName, NotifyCallback callback,
                                         uint32_t maximumRangeCount)
    : VlCfgConfigManager(layoutFileName, callback, maximumRangeCount)
{
    Initialise();
}

// Detaching all five sets keeps the base class from holding pointers into a device's data once
// this manager is gone.
CfgDXRConfigManager::~CfgDXRConfigManager() noexcept(false)
{
    SetDataSets(nullptr, nullptr, nullptr, nullptr, nullptr);
}

// The single registered instance is held as the base type. When it is some other config manager,
// the downcast gives null and EX_InstanceNotExists is thrown.
MscSingleInstance<CfgDXRConfigManager>::User CfgDXRConfigManager::GetUser()
{
    CfgDXRConfigManager* manager =
        dynamic_cast<CfgDXRConfigManager*>(MscSingleInstance<VlCfgConfigManager>::GetUser().GetInstance());
    if (!manager)
        throw MscSingleInstanceExceptions::EX_InstanceNotExists(MscSingleInstance<CfgDXRConfigManager>::Name());
    return MscSingleInstance<CfgDXRConfigManager>::User(manager);
}

bool CfgDXRConfigManager::IsBigEndian() const
{
    // The image size names the family: 511 bytes little-endian; 894 and 2048 bytes big-endian.
    // Any other size is treated like the base class, little-endian.
    const VlCfgConfigData* actual = GetActualData();
    return actual && (actual->GetSize() == 894 || actual->GetSize() == 2048);
}

// Big-endian puts the high byte first, so 0x1234 becomes bytes 0x12, 0x34.
void CfgDXRConfigManager::PutWord(uint16_t value, uint8_t* bytes)
{
    if (!IsBigEndian())
        return VlCfgConfigManager::PutWord(value, bytes);
    bytes[0] = static_cast<uint8_t>(value >> 8);
    bytes[1] = static_cast<uint8_t>(value);
}

void CfgDXRConfigManager::PutDWord(uint32_t value, uint8_t* bytes)
{
    if (!IsBigEndian())
        return VlCfgConfigManager::PutDWord(value, bytes);
    // Shifting by 8 * (3 - i) writes the high byte first, so 0x01020304 is stored as 01 02 03 04.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * (3 - i)));
}

uint16_t CfgDXRConfigManager::GetWord(const uint8_t* bytes)
{
    if (!IsBigEndian())
        return VlCfgConfigManager::GetWord(bytes);
    return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

uint32_t CfgDXRConfigManager::GetDWord(const uint8_t* bytes)
{
    if (!IsBigEndian())
        return VlCfgConfigManager::GetDWord(bytes);
    uint32_t value = 0;
    // Each byte is shifted in below the ones before it, so 01 02 03 04 reads back as 0x01020304.
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

void CfgDXRConfigManager::AttachDevice(const std::string& layoutFileName, CfgDXRDevice* device,
                                       PtkErrorCallback errorCallback)
{
    SetDataSets(device->GetActualData(), device->GetTemporaryData(), device->GetStandardData(), device->GetOldData(),
                device->GetDeviceImageData());
    // The layout gets the actual set's size before Load reads the layout file. With no actual set,
    // the layout keeps whatever size it had.
    if (const VlCfgConfigData* actual = device->GetActualData())
        GetLayout().SetImageSize(actual->GetSize());
    GetLayout().Load(layoutFileName);
    // The old stack is released before a new serial interface is opened.
    CfgCommunication::ReleaseStack();

    if (device->GetChannelType() != CfgBaseDevice::CHANNEL_SERIAL)
        throw CfgDXRDevice::EX_InvalidCommunicationChanelType();
    std::unique_ptr<ComWinNTSerialItf> serial;
    try {
        // These values are only starting values; Read overwrites them from the device's channel
        // text.
        ComWinNTSerialParameter settings(1, 57600, 0, 1, 8, 0, 0);
        std::istringstream text(device->GetChannelSettings());
        ComWinNTSerialParameter::Read(text, settings);
        // When the port named by the settings does not exist, serial stays empty and the protocol
        // is later started without an interface.
        if (ComWinNTSerialDevice::PortExists(static_cast<uint16_t>(settings.GetPort())))
            serial = CfgCommunication::OpenSerial(settings, false);
    } catch (...) {
        // Any failure while parsing or opening, including one thrown by Read, leaves as
        // EX_CanNotInitCommunicationChanel.
        throw CfgDXRDevice::EX_CanNotInitCommunicationChanel();
    }
    // The interface just built goes again, with its port.
    if (device->GetProtocolType() != CfgBaseDevice::PROTOCOL_FRAME)
        throw CfgDXRDevice::EX_InvalidCommunicationProtocolType();
    try {
        PtkDXRFrame::FramingParameter framing;
        std::istringstream text(device->GetFramingSettings());
        // A framing text that cannot be read is refused rather than left at the defaults.
        if (!framing.Read(text))
            throw CfgDXRDevice::EX_CanNotInitCommunicationProtocol();
        CfgCommunication::StartProtocol(std::move(serial), errorCallback, framing, false);
    } catch (...) {
        // Every failure in this step, including the one thrown just above, leaves as
        // EX_CanNotInitCommunicationProtocol.
        throw CfgDXRDevice::EX_CanNotInitCommunicationProtocol();
    }
}
