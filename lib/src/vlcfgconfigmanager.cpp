/*
 * Converts configuration values between text and the bytes of data sets, using a parsed layout.
 * Each parameter's type, address, addition, mask and sign decide how its bytes are read and
 * merged, and words and double words are stored low byte first. The manager keeps five data-set
 * pointers (actual, temporary, standard, old and device image) given through SetDataSets.
 * Whole-set operations copy between those sets, keep each parameter's changed and
 * temporary-changed flags in step, and report to the shared status object. StoreToDevice and
 * LoadFromDevice move the actual set to and from the device, with optional confirmation and a
 * notification callback. The destructor deletes every distinct set pointer it holds.
 */
#include "vlcfgconfigmanager.h"

#include "mscsysteminfo.h"
#include "mscthread.h"
#include "stsvlinfo.h"

#include <algorithm>
#include <new>

#include <cctype>
#include <limits>
#include <optional>

using Parameter = VlCfgConfigLayout::Parameter;

namespace {

// GetValue accepts all four ids, while SetValue accepts only actualId and temporaryId.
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
        // The cap stops the accumulation from overflowing. Every range used here ends below 2^33,
        // so any text reaching it is refused anyway.
        if (value > (int64_t{1} << 40))
            return std::nullopt;
    }
    // The sign is applied after the digits. "-0" yields 0, and a lone "-" has no digit and yields
    // none.
    if (negative)
        value = -value;
    if (!digits || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

// For 16 bits this gives [-32768, 32767] signed or [0, 65535] unsigned. For 32 bits it gives
// [-2^31, 2^31-1] or [0, 2^32-1].
std::optional<int64_t> ReadValue(const std::string& text, uint32_t bits, bool isSigned)
{
    const int64_t range = int64_t{1} << bits;
    return isSigned ? ReadDecimal(text, -range / 2, range / 2 - 1) : ReadDecimal(text, 0, range - 1);
}

// The address of byte k of a value at address, refused when it runs past the end of the address space.
uint32_t ByteAddress(uint32_t address, uint32_t k)
{
    // The sum is formed in 64 bits. For example, address 0xFFFFFFFF with k 1 throws instead of
    // wrapping to 0.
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

// The same set may fill several roles, so each pointer is deleted only if no earlier slot held it.
// The pointers are nulled afterwards.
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

// Low byte first: 0x1234 is stored as 0x34, 0x12.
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

// Starts from the highest byte and shifts left, so bytes 78 56 34 12 give 0x12345678.
uint32_t VlCfgConfigManager::GetDWord(const uint8_t* bytes)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// Parses text for the parameter's type and merges it into the existing bytes through an iterator
// on data. Refused text throws EX_InvalidParameterSetting. Returns false when nothing is written,
// namely for a selection item or a string of length 0.
bool VlCfgConfigManager::SetValueToData(VlCfgConfigData* data, uint32_t type, uint32_t address, uint32_t addition,
                                        const std::string& text, uint32_t mask, bool isSigned)
{
    VlCfgConfigData::Iterator it(data);
    switch (type) {
    case Parameter::STRING: {
        // A shorter string is padded with zero bytes: "ab" with addition 4 writes 'a', 'b', 0, 0.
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
        // Both bytes are read before any is written. The second goes through ByteAddress, so
        // address + i below cannot wrap.
        uint8_t bytes[2] = {it.Get(address), it.Get(ByteAddress(address, 1))};
        uint16_t mask16 = static_cast<uint16_t>(mask);
        // Only masked bits take the new value. With mask 0x00FF, old word 0xAB12 and value 0x34,
        // the stored word is 0xAB34.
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
        // Only "0" or "1" is accepted. The addition names bit 0 to 7, so addition 3 with value 1
        // sets 0x08.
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
        // BitFieldShift returns -2 for a mask it refuses and another negative value for a value it
        // refuses. Otherwise the value is shifted into the mask's bits: with shift 4, mask 0x30
        // and value 2, bits 5 and 4 become 1 and 0.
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
    // RefuseSetting never returns, so the structure case does not fall through to this one.
    case Parameter::SELECTION_ITEM:
        return false;
    default:
        RefuseSetting("parameter has no type");
    }
}

// Reverse of SetValueToData, reading through the given iterator. A string yields all addition
// bytes, padding included, so "ab" in 4 bytes gives 4 characters, the last two '\0'.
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
        // A signed value is reinterpreted after masking, so a masked 0xFFFE reads as "-2".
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
        // The shift is the mask's lowest set bit, and bits is nonzero here, so the loop ends. Mask
        // 0x30 over byte 0x25 gives 0x20 >> 4 = 2.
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

// An unknown path throws EX_NoDataCreated. Each id reads only its own set, and a missing set
// throws rather than falling back to another.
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

// Only the actual and temporary sets are writable. A successful write sets the changed flag that
// belongs to the set written.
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

// Visits the whole layout in serial order and stops at the first changed parameter.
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

// Transfers of whole data sets.

namespace {

// Status updates never fail a transfer.
template <class Update>
void UpdateStatus(Update update)
{
    try {
        auto status = StsVLInfo::GetUser();
        update(*status.GetInstance());
    } catch (...) {}
}

// One lock is shared by every manager in the process. It serialises the notification calls that
// use notifyWords.
MscLockable& TransferLock()
{
    static MscLockable* lock = new MscLockable("VlCfgConfigManager"); // kept until the process ends
    return *lock;
}

// The words sent to the notification callback. Between calls they hold 99 followed by zeros, and a
// whole-image store sends them set to all ones before restoring that state.
uint16_t notifyWords[8] = {99, 0, 0, 0, 0, 0, 0, 0};

void MarkChanged(Parameter& p)
{
    p.MarkChanged();
}

void ClearChanged(Parameter& p)
{
    p.ClearChanged();
}

void ClearChangedTemporary(Parameter& p)
{
    p.ClearChangedTemporary();
}

void ClearBoth(Parameter& p)
{
    p.ClearChangedTemporary();
    p.ClearChanged();
}

// Carries edits made in the temporary set over to the actual set's changed flags.
void MarkChangedWhereTemporary(Parameter& p)
{
    if (p.IsChangedTemporary())
        p.MarkChanged();
}

} // namespace

// Applies action to each parameter of the layout, skipping null entries from the iterator.
void VlCfgConfigManager::ForEachParameter(void (*action)(Parameter& parameter))
{
    VlCfgConfigLayout::SerialIterator it(*layout_);
    while (it.HasMore()) {
        Parameter* parameter = nullptr;
        it.Next(parameter);
        if (parameter)
            action(*parameter);
    }
}

// An empty result means nothing is to be stored, which is also the case without an actual set.
// With no range limit the whole image is always one range with mark 0; otherwise
// IsRangeTransferEnabled decides.
std::vector<VlCfgConfigManager::AdressRange> VlCfgConfigManager::GetTransferRanges()
{
    if (!actual_)
        return {};
    AdressRange whole{actual_->GetFirstAddress(), actual_->GetLastAddress(), 0};
    if (maximumRangeCount_ == 0)
        return {whole};
    return IsRangeTransferEnabled() ? std::vector<AdressRange>{whole} : std::vector<AdressRange>{};
}

// Only the first range is compared with the actual set's bounds.
bool VlCfgConfigManager::IsWholeImage(const std::vector<AdressRange>& ranges) const
{
    return actual_ && !ranges.empty() && ranges[0].first == actual_->GetFirstAddress() &&
           ranges[0].last == actual_->GetLastAddress();
}

bool VlCfgConfigManager::HasMarkedRange(const std::vector<AdressRange>& ranges)
{
    for (const AdressRange& range : ranges)
        if (range.mark)
            return true;
    return false;
}

// The actual set is snapshotted first. A thrown error or a negative read result restores it,
// unless it had no data. After a successful read, the old and device-image sets mirror the device
// and every changed flag is cleared.
void VlCfgConfigManager::LoadFromDevice()
{
    if (!actual_)
        throw EX_ErrorWhileLoading("cannot load from connected VL");
    // A failed read leaves the actual set as it was before the load.
    const uint32_t first = actual_->GetFirstAddress();
    const uint32_t last = actual_->GetLastAddress();
    const uint8_t valid = actual_->IsValid() ? 1 : 0;
    std::vector<uint8_t> before;
    if (actual_->GetData())
        before.assign(actual_->GetData(), actual_->GetData() + actual_->GetSize());
    try {
        if (actual_->ReadAllFromDevice() < 0)
            throw EX_ErrorWhileLoading("cannot load from connected VL");
    } catch (...) {
        if (!before.empty())
            actual_->Assign(first, last, before.data(), valid, nullptr);
        throw;
    }
    if (old_)
        old_->CopyFrom(*actual_);
    loadedFromDevice_ = 1;
    if (deviceImage_)
        deviceImage_->CopyFrom(*actual_);
    ForEachParameter(ClearChanged);
    UpdateStatus([](StsVLInfo& s) {
        s.ClearModified();
        s.ClearStatusBits();
        s.SetSourceDevice();
    });
}

bool VlCfgConfigManager::StoreToDevice(uint8_t confirm)
{
    std::vector<AdressRange> ranges;
    try {
        // When the data did not come from the device, every parameter counts as changed before the
        // ranges are taken.
        if (!loadedFromDevice_)
            ForEachParameter(MarkChanged);
        ranges = GetTransferRanges();
        if (ranges.empty())
            return false;
        if (confirm)
            BeginTransfer();
    } catch (const EX_Base&) {
        throw;
    } catch (...) {
        throw EX_ErrorWhileStoring("Non-EX_Base-error occured");
    }

    // Declared outside the try so the catch can pass them to EndTransfer.
    bool whole = false;
    bool ok = false;
    try {
        whole = IsWholeImage(ranges);
        // The image is written when it is whole or some range is marked. A result of 1 leads to
        // the callbacks and lets ConfirmTransfer decide ok, while any other result counts as
        // success.
        if (whole || HasMarkedRange(ranges)) {
            int r =
                whole ? actual_->WriteAllToDevice() : actual_->WriteImageToDevice(ranges[0].first, ranges[0].last, 1);
            if (r == 1) {
                if (notifyCallback_) {
                    TransferLock().Lock(0);
                    notifyCallback_(this, notifyWords);
                    if (whole) {
                        std::fill(std::begin(notifyWords), std::end(notifyWords), uint16_t{1});
                        notifyCallback_(this, notifyWords);
                        std::fill(std::begin(notifyWords), std::end(notifyWords), uint16_t{0});
                        notifyWords[0] = 99;
                    }
                    TransferLock().Unlock();
                }
                ok = ConfirmTransfer();
            } else {
                ok = true;
            }
            if (ok && deviceImage_)
                deviceImage_->CopyFrom(*actual_);
        } else {
            // Otherwise each range is copied from the actual set into the device image, and that
            // image writes the range itself.
            if (!deviceImage_)
                throw EX_ErrorWhileStoring("device image not given.");
            VlCfgConfigData::Iterator from(actual_);
            VlCfgConfigData::Iterator to(deviceImage_);
            for (size_t i = 0; i < ranges.size(); ++i) {
                MscSleep(1000);
                // The a >= first test ends the loop when a wraps past 0xFFFFFFFF to 0, as happens
                // for a range whose last is 0xFFFFFFFF.
                for (uint32_t a = ranges[i].first; a <= ranges[i].last && a >= ranges[i].first; ++a)
                    to.Set(a, from.Get(a));
                // Only the last range is written with flag 1.
                bool lastRange = i + 1 == ranges.size();
                if (deviceImage_->WriteImageToDevice(ranges[i].first, ranges[i].last, lastRange ? 1 : 0) == 1) {
                    ConfirmTransfer();
                    EndTransfer(whole, false);
                    throw EX_ErrorWhileStoring("Config-data should be confirmed.");
                }
            }
            ok = true;
        }
        if (ok)
            UpdateStatus([](StsVLInfo& s) {
                s.ClearModified();
                s.ClearStatusBits();
                s.SetSourceDevice();
            });
    } catch (...) {
        // Any error ends a confirmed transfer as failed. The rethrow turns errors that are not
        // EX_Base into EX_ErrorWhileStoring.
        if (confirm)
            EndTransfer(whole, false);
        try {
            throw;
        } catch (const EX_Base&) {
            throw;
        } catch (...) {
            throw EX_ErrorWhileStoring("Non-EX_Base-error occured");
        }
    }
    if (confirm)
        EndTransfer(whole, ok);
    // After success the old set matches the device, and the next store no longer marks every
    // parameter changed.
    if (ok) {
        if (old_)
            old_->CopyFrom(*actual_);
        loadedFromDevice_ = 1;
        ForEachParameter(ClearChanged);
    }
    return ok;
}

// Does nothing when either set is missing. The standard values are marked changed because they now
// differ from what was last stored.
void VlCfgConfigManager::LoadStandard()
{
    if (!standard_ || !actual_)
        return;
    actual_->CopyFrom(*standard_);
    ForEachParameter(MarkChanged);
    UpdateStatus([](StsVLInfo& s) { s.SetSourceDevice(); });
}

// The reported source follows where the old set came from: the device if it was last loaded or
// stored there, else the file.
void VlCfgConfigManager::RestoreOld()
{
    if (!old_ || !actual_)
        return;
    actual_->CopyFrom(*old_);
    ForEachParameter(ClearChanged);
    const bool fromDevice = loadedFromDevice_ != 0;
    UpdateStatus([fromDevice](StsVLInfo& s) { fromDevice ? s.SetSourceDevice() : s.SetSourceFile(); });
}

// After saving, loadedFromDevice_ is 0, so the next StoreToDevice marks every parameter changed.
void VlCfgConfigManager::SaveActual(std::ostream& out)
{
    if (!actual_)
        return;
    actual_->Write(out);
    if (old_)
        old_->CopyFrom(*actual_);
    loadedFromDevice_ = 0;
    ForEachParameter(ClearChanged);
    UpdateStatus([](StsVLInfo& s) {
        s.ClearModified();
        s.ClearStatusBits();
        s.SetSourceFile();
    });
}

void VlCfgConfigManager::LoadActual(std::istream&)
{
    // The authority level of a stored block cannot be checked without an access-level service.
    throw EX_AuthorityInvalid(0);
}

// Starts a temporary edit from the current actual values with no temporary flags set.
// ApplyTemporary later copies the set back and marks the parameters edited meanwhile as changed.
void VlCfgConfigManager::BeginTemporary()
{
    if (!actual_ || !temporary_)
        return;
    temporary_->CopyFrom(*actual_);
    ForEachParameter(ClearChangedTemporary);
}

void VlCfgConfigManager::ApplyTemporary()
{
    if (!actual_ || !temporary_)
        return;
    actual_->CopyFrom(*temporary_);
    ForEachParameter(MarkChangedWhereTemporary);
}

void VlCfgConfigManager::TemporaryFromOld()
{
    if (!old_ || !temporary_)
        return;
    temporary_->CopyFrom(*old_);
    ForEachParameter(ClearChangedTemporary);
}

// Makes the actual set the new baseline and clears both change flags of every parameter.
void VlCfgConfigManager::AcceptActual()
{
    if (!old_ || !actual_)
        return;
    old_->CopyFrom(*actual_);
    ForEachParameter(ClearBoth);
}

// Returns 0 for every parameter.
uint8_t VlCfgConfigManager::GetAccessRight(const Parameter*)
{
    return 0;
}

// Collects the byte range of each changed non-structure parameter, sorts by start, and joins
// ranges that touch. A word at 0x10 and a byte at 0x12 become 0x10 to 0x12, while overlapping
// ranges stay separate. Returns false with no range limit or too many ranges. The array is
// allocated with new[] for the caller, with at least one element even when count is 0.
bool VlCfgConfigManager::GetChangedRanges(AdressRange*& ranges, uint32_t& count)
{
    ranges = nullptr;
    count = 0;
    if (maximumRangeCount_ == 0)
        return false;
    std::vector<AdressRange> found;
    VlCfgConfigLayout::SerialIterator it(*layout_);
    while (it.HasMore()) {
        Parameter* p = nullptr;
        it.Next(p);
        if (!p || !p->IsChanged() || p->GetType() == Parameter::STRUCTURE)
            continue;
        // A string spans its element size times its length. A size of 0 still yields a one-byte
        // range.
        uint32_t size = Parameter::TypeSize(p->GetType());
        if (p->GetType() == Parameter::STRING)
            size *= p->GetAddition();
        found.push_back({p->GetAddress(), p->GetAddress() + (size ? size - 1 : 0), 0});
    }
    std::sort(found.begin(), found.end(), [](const AdressRange& a, const AdressRange& b) { return a.first < b.first; });
    std::vector<AdressRange> merged;
    for (const AdressRange& r : found) {
        if (!merged.empty() && r.first == merged.back().last + 1)
            merged.back().last = r.last;
        else
            merged.push_back(r);
    }
    if (merged.size() > maximumRangeCount_)
        return false;
    // The nothrow form turns a failed allocation into EX_ParameterNotCreated.
    ranges = new (std::nothrow) AdressRange[merged.empty() ? 1 : merged.size()];
    if (!ranges)
        throw EX_ParameterNotCreated("Cannot create array of parameter-pointer");
    std::copy(merged.begin(), merged.end(), ranges);
    count = static_cast<uint32_t>(merged.size());
    return true;
}

// First waits while still connected, up to count half-second steps, then waits until connected, up
// to twice as many. Count 10 allows 5 s and then 10 s, and a status error counts as not connected.
void VlCfgConfigManager::WaitForConnection(uint32_t count)
{
    auto connected = [] {
        try {
            return StsVLInfo::GetUser()->IsConnected() != 0;
        } catch (...) {
            return false;
        }
    };
    MscProgressSetText("WAIT_FOR_CONNECTION");
    for (uint32_t i = 0; i < count && connected(); ++i)
        MscSleep(500);
    MscProgressStep(1);
    for (uint32_t i = 0; i < 2 * count && !connected(); ++i)
        MscSleep(500);
}
