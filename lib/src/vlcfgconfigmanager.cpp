#include "vlcfgconfigmanager.h"

#include "stsvlinfo.h"

#include <cctype>
#include <limits>
#include <optional>

using Parameter = VlCfgConfigLayout::Parameter;

namespace {

constexpr ConfigDataId actualId = 0;
constexpr ConfigDataId temporaryId = 1;
constexpr ConfigDataId standardId = 2;
constexpr ConfigDataId oldId = 3;

// Decimal text as values are written: leading white space, an optional sign, digits up to the first
// other character ("12abc" is 12). None without a digit, or beyond [minimum, maximum].
std::optional<int64_t> ReadDecimal(const std::string& text, int64_t minimum, int64_t maximum)
{
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    int64_t value = 0;
    bool digits = false;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        digits = true;
        value = value * 10 + (text[pos] - '0');
        if (value > (int64_t{1} << 40))
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (!digits || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

std::optional<int64_t> ReadValue(const std::string& text, uint32_t bits, bool isSigned)
{
    const int64_t range = int64_t{1} << bits;
    return isSigned ? ReadDecimal(text, -range / 2, range / 2 - 1) : ReadDecimal(text, 0, range - 1);
}

// The address of byte k of a value at address, refused when it runs past the end of the address space.
uint32_t ByteAddress(uint32_t address, uint32_t k)
{
    if (uint64_t{address} + k > std::numeric_limits<uint32_t>::max())
        throw VlCfgConfigData::EX_InvalidAdress(address);
    return address + k;
}

[[noreturn]] void RefuseSetting(const char* reason)
{
    throw VlCfgConfigManager::EX_InvalidParameterSetting(reason);
}

} // namespace

VlCfgConfigManager::VlCfgConfigManager(const std::string& layoutFileName, NotifyCallback callback,
                                       uint32_t maximumRangeCount)
    : notifyCallback_(callback), maximumRangeCount_(maximumRangeCount),
      layout_(std::make_unique<VlCfgConfigLayout>(layoutFileName)),
      instance_(std::make_unique<MscSingleInstance<VlCfgConfigManager>>(this))
{}

VlCfgConfigManager::~VlCfgConfigManager() noexcept(false)
{
    VlCfgConfigData* sets[] = {standard_, actual_, temporary_, old_, deviceImage_};
    for (size_t i = 0; i < 5; ++i) {
        bool seen = false;
        for (size_t k = 0; k < i; ++k)
            seen = seen || sets[k] == sets[i];
        if (!seen)
            delete sets[i];
    }
    SetDataSets(nullptr, nullptr, nullptr, nullptr, nullptr);
    instance_.reset();
}

const ConfigDataId& VlCfgConfigManager::ActualConfigDataId()
{
    return actualId;
}

const ConfigDataId& VlCfgConfigManager::TemporaryConfigDataId()
{
    return temporaryId;
}

const ConfigDataId& VlCfgConfigManager::StandardConfigDataId()
{
    return standardId;
}

const ConfigDataId& VlCfgConfigManager::OldConfigDataId()
{
    return oldId;
}

void VlCfgConfigManager::SetDataSets(VlCfgConfigData* actual, VlCfgConfigData* temporary, VlCfgConfigData* standard,
                                     VlCfgConfigData* old, VlCfgConfigData* deviceImage)
{
    actual_ = actual;
    temporary_ = temporary;
    standard_ = standard;
    old_ = old;
    deviceImage_ = deviceImage;
}

void VlCfgConfigManager::PutWord(uint16_t value, uint8_t* bytes)
{
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

void VlCfgConfigManager::PutDWord(uint32_t value, uint8_t* bytes)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint16_t VlCfgConfigManager::GetWord(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t VlCfgConfigManager::GetDWord(const uint8_t* bytes)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

bool VlCfgConfigManager::SetValueToData(VlCfgConfigData* data, uint32_t type, uint32_t address, uint32_t addition,
                                        const std::string& text, uint32_t mask, bool isSigned)
{
    VlCfgConfigData::Iterator it(data);
    switch (type) {
    case Parameter::STRING: {
        if (text.size() > addition)
            RefuseSetting("string to long");
        if (addition == 0)
            return false;
        // The last byte is checked first, so a string that would run off the image writes nothing.
        it.Get(ByteAddress(address, addition - 1));
        for (uint32_t i = 0; i < addition; ++i)
            it.Set(address + i, i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
        return true;
    }
    case Parameter::WORD:
    case Parameter::WORD_SELECTION: {
        std::optional<int64_t> value = ReadValue(text, 16, isSigned);
        if (!value)
            RefuseSetting("value is invalid");
        uint8_t bytes[2] = {it.Get(address), it.Get(ByteAddress(address, 1))};
        uint16_t mask16 = static_cast<uint16_t>(mask);
        uint16_t stored = static_cast<uint16_t>((static_cast<uint16_t>(*value) & mask16) | (GetWord(bytes) & ~mask16));
        PutWord(stored, bytes);
        for (uint32_t i = 0; i < 2; ++i)
            it.Set(address + i, bytes[i]);
        return true;
    }
    case Parameter::DWORD: {
        std::optional<int64_t> value = ReadValue(text, 32, isSigned);
        if (!value)
            RefuseSetting("value is invalid");
        uint8_t bytes[4];
        for (uint32_t i = 0; i < 4; ++i)
            bytes[i] = it.Get(ByteAddress(address, i));
        uint32_t stored = (static_cast<uint32_t>(*value) & mask) | (GetDWord(bytes) & ~mask);
        PutDWord(stored, bytes);
        for (uint32_t i = 0; i < 4; ++i)
            it.Set(address + i, bytes[i]);
        return true;
    }
    case Parameter::BIT: {
        std::optional<int64_t> value = ReadDecimal(text, 0, 1);
        if (!value)
            RefuseSetting("value is invalid");
        if (addition > 7)
            RefuseSetting("invalid bit-number");
        uint8_t bit = static_cast<uint8_t>(1u << addition);
        uint8_t& byte = it.Get(address);
        byte = static_cast<uint8_t>(*value ? byte | bit : byte & ~bit);
        return true;
    }
    case Parameter::BYTE:
    case Parameter::BYTE_SELECTION:
    case Parameter::CHARACTER: {
        std::optional<int64_t> value = ReadValue(text, 32, isSigned);
        if (!value)
            RefuseSetting("value is invalid");
        uint8_t mask8 = static_cast<uint8_t>(mask);
        uint8_t& byte = it.Get(address);
        byte = static_cast<uint8_t>((static_cast<uint8_t>(*value) & mask8) | (byte & ~mask8));
        return true;
    }
    case Parameter::BITFIELD: {
        std::optional<int64_t> value = ReadDecimal(text, 0, 255);
        if (!value)
            RefuseSetting("value is invalid");
        int shift = Parameter::BitFieldShift(addition, static_cast<uint32_t>(*value));
        if (shift == -2)
            RefuseSetting("invalid bitfield-mask");
        if (shift < 0)
            RefuseSetting("value is invalid");
        uint8_t& byte = it.Get(address);
        byte = static_cast<uint8_t>((byte & ~addition) | (addition & (static_cast<uint32_t>(*value) << shift)));
        return true;
    }
    case Parameter::STRUCTURE:
        RefuseSetting("parameter is a structure");
    case Parameter::SELECTION_ITEM:
        return false;
    default:
        RefuseSetting("parameter has no type");
    }
}

bool VlCfgConfigManager::GetValueFromData(VlCfgConfigData::Iterator& data, uint32_t type, uint32_t address,
                                          uint32_t addition, std::string& text, uint32_t mask, bool isSigned)
{
    text.clear();
    switch (type) {
    case Parameter::STRING:
        for (uint32_t i = 0; i < addition; ++i)
            text += static_cast<char>(data.Get(ByteAddress(address, i)));
        return true;
    case Parameter::WORD:
    case Parameter::WORD_SELECTION: {
        uint8_t bytes[2] = {data.Get(address), data.Get(ByteAddress(address, 1))};
        uint16_t value = static_cast<uint16_t>(GetWord(bytes) & mask);
        text = isSigned ? std::to_string(static_cast<int16_t>(value)) : std::to_string(value);
        return true;
    }
    case Parameter::DWORD: {
        uint8_t bytes[4];
        for (uint32_t i = 0; i < 4; ++i)
            bytes[i] = data.Get(ByteAddress(address, i));
        uint32_t value = GetDWord(bytes) & mask;
        text = isSigned ? std::to_string(static_cast<int32_t>(value)) : std::to_string(value);
        return true;
    }
    case Parameter::BIT:
        if (addition > 7)
            throw EX_InvalidParameterGetting("invalid bit-number");
        text = (data.Get(address) >> addition) & 1 ? "1" : "0";
        return true;
    case Parameter::BYTE:
    case Parameter::BYTE_SELECTION:
    case Parameter::CHARACTER: {
        uint8_t value = static_cast<uint8_t>(data.Get(address) & mask);
        text = isSigned ? std::to_string(static_cast<int8_t>(value)) : std::to_string(value);
        return true;
    }
    case Parameter::BITFIELD: {
        uint8_t bits = static_cast<uint8_t>(addition);
        if (bits == 0)
            throw EX_InvalidParameterGetting("invalid bit-mask");
        int shift = 0;
        while (!((bits >> shift) & 1))
            ++shift;
        text = std::to_string((data.Get(address) & bits) >> shift);
        return true;
    }
    case Parameter::STRUCTURE:
        throw EX_InvalidParameterGetting("parameter is a structure");
    case Parameter::SELECTION_ITEM:
        return false;
    default:
        throw EX_InvalidParameterGetting("parameter has no type");
    }
}

bool VlCfgConfigManager::GetValue(const std::string& path, std::string& text, ConfigDataId id)
{
    Parameter* parameter = layout_->FindParameter(path);
    if (!parameter)
        throw VlCfgConfigData::EX_NoDataCreated();
    VlCfgConfigData* data = nullptr;
    switch (id) {
    case actualId:
        data = actual_;
        if (!data)
            throw EX_InvalidParameterGetting("actual config-data not given.");
        break;
    case temporaryId:
        data = temporary_;
        if (!data)
            throw EX_InvalidParameterGetting("temporary config-data not given.");
        break;
    case oldId:
        data = old_;
        if (!data)
            throw EX_InvalidParameterGetting("old config-data not given.");
        break;
    case standardId:
        data = standard_;
        if (!data)
            throw EX_InvalidParameterGetting("standard config-data not given.");
        break;
    default:
        throw EX_InvalidParameterGetting("invalid config-data-id");
    }
    VlCfgConfigData::Iterator it(data);
    return GetValueFromData(it, parameter->GetType(), parameter->GetAddress(), parameter->GetAddition(), text,
                            parameter->GetMask(), parameter->IsSigned());
}

bool VlCfgConfigManager::SetValue(const std::string& path, const std::string& text, ConfigDataId id)
{
    Parameter* parameter = layout_->FindParameter(path);
    if (!parameter)
        throw VlCfgConfigData::EX_NoDataCreated();
    if (id != actualId && id != temporaryId)
        throw EX_InvalidParameterSetting("Wrong config-data-id.");
    VlCfgConfigData* data = id == actualId ? actual_ : temporary_;
    if (!data)
        throw VlCfgConfigData::EX_NoDataCreated();
    bool written = SetValueToData(data, parameter->GetType(), parameter->GetAddress(), parameter->GetAddition(), text,
                                  parameter->GetMask(), parameter->IsSigned());
    if (written) {
        if (id == actualId)
            parameter->MarkChanged();
        else
            parameter->MarkChangedTemporary();
        // The value is written; a missing status object must not turn that into a failure.
        try {
            StsVLInfo::GetUser()->SetModified();
        } catch (...) {}
    }
    return written;
}

bool VlCfgConfigManager::HasChangedParameters() const
{
    VlCfgConfigLayout::SerialIterator it(*layout_);
    while (it.HasMore()) {
        Parameter* parameter = nullptr;
        it.Next(parameter);
        if (parameter && parameter->IsChanged())
            return true;
    }
    return false;
}
