/*
 * Device object for the DXR family. It checks a type code against a table, builds the command set
 * and five configuration images, opens the serial frame communication and loads the standard
 * parameter set. A device is built either fresh from a type code, name and version, or from a
 * project-file record of the form WriteRecord produces. The record holds, in order: channel and
 * protocol types, quoted name and version, the channel and framing texts, and the actual image.
 * ReadRecordHead, the communication step and ReadRecordData consume it in that same order. The
 * channel and framing texts stay on the device so ReopenCommunication and WriteRecord can reuse
 * them.
 */
#include "cfgdxrdevice.h"

#include "cfgcommunication.h"
#include "cfgdeviceimage.h"
#include "notificationbase.h"
#include "protocol/comwinntserialdevice.h"

#include <iomanip>
#include <sstream>

using Framing = PtkDXRFrame::FramingParameter;

namespace {

// These texts are written in place of the device's own when it holds none.
constexpr const char* defaultSerialText = "{1, 2580, 0, 1, 8, 0, 0}";
constexpr const char* defaultFramingText = "{01 02 02 0d 0a 00000000 00000000 00000000 00000000 00000000}";

// Names and versions are written between quotes on one line, so a quote, CR or LF would end the
// field early. "DXR 51" passes; a name containing a quote does not.
bool CarriesInRecord(const std::string& text)
{
    return text.find_first_of("\"\r\n") == std::string::npos;
}

void CheckStream(const std::ios& stream)
{
    if (stream.fail())
        throw CfgDXRDevice::EX_StreamError();
}

// Uses >>, so blanks are skipped. Running out of input before the wanted character appears throws
// EX_StreamError.
void SkipTo(std::istream& in, char wanted)
{
    char c = 0;
    do {
        if (!(in >> c))
            throw CfgDXRDevice::EX_StreamError();
    } while (c != wanted);
}

// "..." read character by character: what precedes the first quote is dropped.
std::string ReadQuoted(std::istream& in)
{
    std::string text;
    char c = 0;
    do {
        if (!in.get(c))
            throw CfgDXRDevice::EX_StreamError();
    } while (c != '"');
    // get reads every character, so blanks inside the quotes are kept. Input that ends before the
    // closing quote throws EX_StreamError.
    for (;;) {
        if (!in.get(c))
            throw CfgDXRDevice::EX_StreamError();
        if (c == '"')
            break;
        text += c;
    }
    // The text read back must obey the same rule as the constructor arguments.
    if (!CarriesInRecord(text))
        throw CfgDXRDevice::EX_InvalidNameOrVersion();
    return text;
}

// The exceptions the constructors let out as they are; anything else becomes EX_UnexpectedError.
[[noreturn]] void TranslateConstruction()
{
    // Must run inside a catch handler: the bare throw rethrows the exception being handled so the
    // handlers below can sort it.
    try {
        throw;
    } catch (const VlCfgConfigData::EX_NoDataCreated&) {
        // The data class's own failure is renamed to the device's exception type.
        throw CfgDXRDevice::EX_NoConfigDataCreated();
    } catch (const CfgDXRDevice::EX_NoConfigDataCreated&) {
        throw;
    } catch (const CfgDXRDevice::EX_InvalidDeviceType&) {
        throw;
    } catch (const CfgDXRDevice::EX_InvalidCommunicationChanelType&) {
        throw;
    } catch (const CfgDXRDevice::EX_InvalidCommunicationProtocolType&) {
        throw;
    } catch (const CfgDXRDevice::EX_CanNotInitCommunicationChanel&) {
        throw;
    } catch (const CfgDXRDevice::EX_CanNotInitCommunicationProtocol&) {
        throw;
    } catch (const CfgDXRDevice::EX_BadProjectFileFormat&) {
        throw;
    } catch (const CfgDXRDevice::EX_StreamError&) {
        throw;
    } catch (const CfgDXRDevice::EX_InvalidNameOrVersion&) {
        throw;
    } catch (...) {
        throw CfgDXRDevice::EX_UnexpectedError();
    }
}

} // namespace

// Linear search over a table that lives for the whole program, so the returned pointer stays
// usable; an unknown code gives nullptr. The third column is the image size used for every data
// set of that type.
const CfgDXRDevice::DeviceType* CfgDXRDevice::FindDeviceType(uint16_t code)
{
    static const DeviceType table[] = {
        {0x040, "DXR 4", 894},     {0x510, "DXR 51", 894},   {0x520, "DXR 52", 894},
        {0x600, "DXR 60", 894},    {0x610, "DXR 61", 894},   {0x620, "DXR 62", 894},
        {0x630, "DXR 63", 894},    {0x640, "DXR 64", 894},   {0x650, "DXR 65", 894},
        {0x660, "DXR 66", 894},    {0x670, "DXR 67", 894},   {0x680, "DXR 68", 894},
        {0x690, "DXR 69", 894},    {0x441, "KMV 44", 894},   {0x471, "KMV 47", 894},
        {0x700, "DXR 70", 511},    {0x710, "DXR 71", 511},   {0x750, "DXR 75", 511},
        {0x140, "DXR 14", 511},    {0x190, "DXR 19", 2048},  {0x191, "DXR 19 QAV", 2048},
        {0xA00, "NX 81", 511},     {0xB00, "NX 90", 511},    {0x3040, "DXR 304", 511},
        {0x3340, "DXR 334", 511},  {0x3440, "DXR 344", 511}, {0x3441, "DXR 344 variant 1", 511},
        {0x1201, "TQ20 SSI", 894}, {0x1202, "TQ20 PB", 894},
    };
    for (const DeviceType& row : table)
        if (row.code == code)
            return &row;
    return nullptr;
}

CfgDXRDevice::CfgDXRDevice(int32_t typeCode, const std::string& name, const std::string& version)
    : CfgBaseDevice(DEVICE_CLASS, name, version), typeCode_(typeCode)
{
    try {
        // Name and version are checked before anything is created, so a bad one fails without
        // opening communication.
        if (!CarriesInRecord(name) || !CarriesInRecord(version))
            throw EX_InvalidNameOrVersion();
        CreateCommandSetAndData();
        OpenDefaultCommunication();
    } catch (...) {
        TranslateConstruction();
    }
    // LoadStandardSet catches its own failures and records them in complete_ and connected_, so it
    // cannot undo a finished construction. With true, the standard values also fill the actual
    // set.
    LoadStandardSet(true);
}

CfgDXRDevice::CfgDXRDevice(int32_t typeCode, std::istream& in) : CfgBaseDevice(DEVICE_CLASS), typeCode_(typeCode)
{
    try {
        // The command set and images come first because reading the head and the data block needs
        // them. The rest follows the record layout: head, communication texts, then image.
        CreateCommandSetAndData();
        ReadRecordHead(in);
        OpenCommunication(in);
        ReadRecordData(in);
    } catch (...) {
        TranslateConstruction();
    }
    // false keeps the actual image just read from the record instead of overwriting it with
    // standard values.
    LoadStandardSet(false);
}

CfgDXRDevice::~CfgDXRDevice() noexcept(false)
{
    commands_.reset();
}

void CfgDXRDevice::CreateCommandSetAndData()
{
    // The range is checked before the cast, so a code such as 0x10040 is refused instead of being
    // truncated to 0x040.
    const DeviceType* row =
        typeCode_ >= 0 && typeCode_ <= 0xFFFF ? FindDeviceType(static_cast<uint16_t>(typeCode_)) : nullptr;
    if (!row)
        throw EX_InvalidDeviceType();
    const uint16_t code = row->code;
    commands_ = CfgDXRCmdBase::CreateForDeviceType(code);
    // Every code in the table is also known to CreateForDeviceType, so null here only happens if
    // the two lists disagree.
    if (!commands_)
        throw EX_UnexpectedError();
    // The five sets are created in this order with index 0 to 4. Each gets the row's image size
    // and a raw pointer to the command set owned by commands_.
    std::unique_ptr<VlCfgConfigData>* sets[] = {&actual_, &temporary_, &standard_, &old_, &deviceImage_};
    for (int32_t index = 0; index < 5; ++index) {
        *sets[index] = CfgCreateConfigData(code, commands_.get(), row->imageSize, index);
        if (!*sets[index])
            throw EX_UnexpectedError();
        (*sets[index])->SetValid();
    }
}

void CfgDXRDevice::LoadStandardSet(bool intoActual)
{
    try {
        // Only a CfgDeviceImage can load standard parameters; anything else counts as a failure
        // and clears complete_.
        auto* image = dynamic_cast<CfgDeviceImage*>(standard_.get());
        if (!image)
            throw EX_UnexpectedError();
        // version_ is passed by reference and may be replaced by the version the image finds.
        image->LoadStandardParameters(version_, 1);
        if (intoActual)
            actual_->CopyFrom(*standard_);
        complete_ = 1;
    } catch (const CfgImageDeviceIsNotConnected&) {
        // A missing device clears connected_ but leaves complete_ as it was.
        connected_ = 0;
    } catch (...) {
        complete_ = 0;
    }
}

// Same load as LoadStandardSet, but it reports success as a bool and leaves the actual set,
// complete_ and connected_ untouched.
bool CfgDXRDevice::ReloadStandard()
{
    try {
        auto* image = dynamic_cast<CfgDeviceImage*>(standard_.get());
        if (!image)
            return false;
        image->LoadStandardParameters(version_, 1);
        return true;
    } catch (...) {
        return false;
    }
}

void CfgDXRDevice::OpenDefaultCommunication()
{
    CfgCommunication::ReleaseStack();
    if (channelType_ != CHANNEL_SERIAL)
        throw EX_InvalidCommunicationChanelType();
    std::unique_ptr<ComWinNTSerialItf> serial;
    try {
        ComWinNTSerialParameter settings(1, 9600, 0, 1, 8, 0, 0);
        // Opening port 1 is best effort: a missing port or any failure leaves serial empty and the
        // device is still built. OpenSerial is given channelSettings_ to fill in.
        if (ComWinNTSerialDevice::PortExists(1))
            serial = CfgCommunication::OpenSerial(settings, false, &channelSettings_);
    } catch (...) {}
    if (protocolType_ != PROTOCOL_FRAME)
        throw EX_InvalidCommunicationProtocolType(); // the port goes with the interface
    try {
        Framing framing;
        // Type 0xB00 gets its own address format, address and mode; every other type uses the
        // framing defaults.
        if (typeCode_ == 0xB00) {
            framing.SetAddressFormat(Framing::FORMAT_DIGITS);
            framing.SetAddress(0);
            framing.SetAddressMode(Framing::ADDRESS_MULTINET);
        }
        // The framing text is stored before the protocol starts, so it is kept even when
        // StartProtocol fails; that failure is swallowed.
        framingSettings_ = CfgCommunication::FramingText(framing);
        CfgCommunication::StartProtocol(std::move(serial), DeviceCommunicationError, framing, false);
    } catch (...) {}
}

void CfgDXRDevice::OpenCommunication(std::istream& in)
{
    CfgCommunication::ReleaseStack();
    if (channelType_ != CHANNEL_SERIAL)
        throw EX_InvalidCommunicationChanelType();
    std::unique_ptr<ComWinNTSerialItf> serial;
    try {
        // A channel text that cannot be opened leaves serial empty instead of failing the read.
        serial = CfgCommunication::OpenSerial(in, false, &channelSettings_);
    } catch (...) {}
    if (protocolType_ != PROTOCOL_FRAME)
        throw EX_InvalidCommunicationProtocolType();
    Framing framing;
    // A record that is cut off or would frame every byte alone is refused, not replaced by defaults.
    if (!framing.Read(in))
        throw EX_CanNotInitCommunicationProtocol();
    try {
        framingSettings_ = CfgCommunication::FramingText(framing);
        CfgCommunication::StartProtocol(std::move(serial), DeviceCommunicationError, framing, false);
    } catch (...) {}
}

// Rebuilds the stack from the stored texts, and an empty text skips its part. Unlike the
// constructors, errors from OpenSerial leave this method. The last argument is true here, as in
// ReadRecord, and false in the constructors.
void CfgDXRDevice::ReopenCommunication()
{
    CfgCommunication::ReleaseStack();
    std::unique_ptr<ComWinNTSerialItf> serial;
    if (!channelSettings_.empty() && channelType_ == CHANNEL_SERIAL) {
        std::istringstream text(channelSettings_);
        serial = CfgCommunication::OpenSerial(text, true);
    }
    if (!framingSettings_.empty() && protocolType_ == PROTOCOL_FRAME) {
        Framing framing;
        std::istringstream text(framingSettings_);
        if (!framing.Read(text))
            throw EX_CanNotInitCommunicationProtocol();
        CfgCommunication::StartProtocol(std::move(serial), DeviceCommunicationError, framing, true);
    }
}

void CfgDXRDevice::WriteRecord(std::ostream& out)
{
    // Each step is followed by CheckStream, so a failed stream throws EX_StreamError at the first
    // bad write.
    CheckStream(out);
    out << std::hex;
    CheckStream(out);
    out << "{ ";
    CheckStream(out);
    for (uint32_t type : {channelType_, protocolType_}) {
        // Each type is written as eight hex digits, so a channel type of 1 gives 00000001.
        out << std::setw(8) << std::setfill('0') << type << " ";
        CheckStream(out);
    }
    for (const std::string* text : {&name_, &version_}) {
        out << '"' << *text << "\" ";
        CheckStream(out);
    }
    // The texts stand as their writers gave them: the framing text ends in its own blank, so
    // two blanks follow it.
    out << (channelSettings_.empty() ? defaultSerialText : channelSettings_) << " ";
    CheckStream(out);
    out << (framingSettings_.empty() ? defaultFramingText : framingSettings_) << " ";
    CheckStream(out);
    // The image block is written in decimal.
    out << std::dec;
    CheckStream(out);
    actual_->Write(out);
    CheckStream(out);
    out << "} " << std::endl;
    // The stream is left in decimal with fill '0'.
    out << std::dec << std::setfill('0');
    CheckStream(out);
}

void CfgDXRDevice::ReadRecordHead(std::istream& in)
{
    in >> std::hex;
    // The two type numbers are read as hexadecimal to match WriteRecord, and the stream stays in
    // hex mode after this method.
    CheckStream(in);
    SkipTo(in, '{');
    CheckStream(in);
    for (uint32_t* type : {&channelType_, &protocolType_}) {
        uint32_t value = 0;
        // A missing or non-numeric value throws EX_StreamError; each member changes only after its
        // value was read.
        if (!(in >> value))
            throw EX_StreamError();
        *type = value;
    }
    name_.clear();
    name_ = ReadQuoted(in);
    CheckStream(in);
    version_ = ReadQuoted(in);
    CheckStream(in);
}

void CfgDXRDevice::ReadRecordData(std::istream& in)
{
    // Read into a fresh image first, so a damaged block leaves the actual set as it was.
    std::unique_ptr<VlCfgConfigData> block;
    try {
        // The block gets the actual set's model size and this device's commands. Any failure while
        // creating or reading it, whatever its type, becomes EX_BadProjectFileFormat.
        block = CfgCreateConfigData(static_cast<uint16_t>(typeCode_), commands_.get(), actual_->GetModelSize(),
                                    CFG_IMAGE_ACTUAL);
        if (!block)
            throw EX_UnexpectedError();
        block->Read(in);
    } catch (...) {
        throw EX_BadProjectFileFormat();
    }
    // Only a block read without error reaches CopyFrom.
    actual_->CopyFrom(*block);
    // Skips the rest of the record up to its closing brace, then puts the stream back to decimal.
    SkipTo(in, '}');
    in >> std::dec;
    CheckStream(in);
}

// Re-reads a record into an existing device. Unlike the stream constructor, failing to open the
// channel or start the protocol throws EX_CanNotInitCommunicationChanel or
// EX_CanNotInitCommunicationProtocol.
void CfgDXRDevice::ReadRecord(std::istream& in)
{
    CfgCommunication::ReleaseStack();
    ReadRecordHead(in);
    if (channelType_ != CHANNEL_SERIAL)
        throw EX_InvalidCommunicationChanelType();
    std::unique_ptr<ComWinNTSerialItf> serial;
    try {
        serial = CfgCommunication::OpenSerial(in, true, &channelSettings_);
    } catch (...) {
        throw EX_CanNotInitCommunicationChanel();
    }
    if (protocolType_ != PROTOCOL_FRAME)
        throw EX_InvalidCommunicationProtocolType();
    try {
        Framing framing;
        if (!framing.Read(in))
            throw EX_CanNotInitCommunicationProtocol();
        framingSettings_ = CfgCommunication::FramingText(framing);
        CfgCommunication::StartProtocol(std::move(serial), DeviceCommunicationError, framing, true);
    } catch (...) {
        throw EX_CanNotInitCommunicationProtocol();
    }
    ReadRecordData(in);
}

void CfgDXRDevice::DeviceCommunicationError(MscBase::Error* error)
{
    // Runs on the read or check thread, maybe after the hub is gone: nothing may leave.
    try {
        // A null error gives "ERROR Communication " with nothing after the last blank.
        std::string text = std::string("ERROR") + " " + "Communication" + " " + (error ? error->GetText() : "");
        NotificationPost(0, NOTIFY_PROGRAM_MESSAGE, text);
    } catch (...) {}
}
