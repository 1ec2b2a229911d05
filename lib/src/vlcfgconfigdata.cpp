/*
 * Keeps a byte image of the device addresses first_ to last_, together with a validity flag and a
 * CRC object that points at the buffer. Allocate must follow every change of the range, because it
 * rebuilds the buffer and re-points the CRC. Iterator reads and writes by absolute address, and
 * only while the image is valid. Write and Read store the image as hex text. The device transfer,
 * system id and HasData hooks throw in this class.
 */
#include "vlcfgconfigdata.h"

#include "mscsysteminfo.h"
#include "vlcfgtextinput.h"

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <new>

namespace {

constexpr const char* sourceName = "vlcfgconfigdata.cpp";

void CheckWritten(std::ostream& out, const char* stage)
{
    if (out.fail())
        throw VlCfgConfigData::EX_ErrorWhileStoring(stage);
}

} // namespace

// Checks buffer, range and validity in that order. With first_ at 0x100, address 0x105 is byte 5.
uint8_t& VlCfgConfigData::Iterator::Get(uint32_t address)
{
    if (!data_->bytes_)
        throw EX_NoDataCreated();
    if (!data_->IsInRange(address))
        throw EX_InvalidAdress(address);
    if (!data_->valid_)
        throw EX_DataIsNotValid();
    return data_->bytes_[address - data_->first_];
}

void VlCfgConfigData::Iterator::Set(uint32_t address, uint8_t value)
{
    Get(address) = value;
}

// The range ends at size-1, and modelSize_ later bounds what Read accepts.
VlCfgConfigData::VlCfgConfigData(uint32_t size, uint8_t authorityFlag) : authorityFlag_(authorityFlag), modelSize_(size)
{
    if (size == 0)
        throw EX_NoDataCreated();
    last_ = size - 1;
    Allocate();
}

VlCfgConfigData::~VlCfgConfigData() noexcept(false)
{
    VlCfgConfigData::Release();
}

// source must hold the range's byte count. The copied CRC is re-pointed at this object's own
// buffer.
void VlCfgConfigData::Assign(uint32_t first, uint32_t last, const uint8_t* source, uint8_t valid, const MscCRC* crc)
{
    first_ = first;
    last_ = last;
    Allocate();
    if (source && bytes_)
        std::memcpy(bytes_.get(), source, GetSize());
    valid_ = valid;
    if (crc) {
        crc_ = *crc;
        crc_.SetData(bytes_.get(), GetSize());
    }
}

void VlCfgConfigData::Release()
{
    first_ = last_ = 0;
    bytes_.reset();
    valid_ = 0;
    crc_.SetData(nullptr, 0);
}

// from and to count from the buffer's first byte. Validity is lost even when nothing gets cleared,
// and to is cut to the last byte: with 10 bytes, Clear(5, 100) zeroes bytes 5 to 9.
void VlCfgConfigData::Clear(uint32_t from, uint32_t to)
{
    valid_ = 0;
    if (!bytes_ || from > to || from >= GetSize())
        return;
    to = std::min(to, GetSize() - 1);
    std::memset(bytes_.get() + from, 0, to - from + 1);
}

void VlCfgConfigData::ClearAll()
{
    Clear(first_, last_);
}

int VlCfgConfigData::WriteAllToDevice()
{
    return WriteImageToDevice(first_, last_, 1);
}

int VlCfgConfigData::ReadAllFromDevice()
{
    return ReadImageFromDevice(first_, last_);
}

int VlCfgConfigData::WriteImageToDevice(uint32_t, uint32_t, uint8_t)
{
    throw EX_PureVirtualFunctionCalled(sourceName);
}

int VlCfgConfigData::ReadImageFromDevice(uint32_t, uint32_t)
{
    throw EX_PureVirtualFunctionCalled(sourceName);
}

uint16_t VlCfgConfigData::GetSystemId() const
{
    throw EX_PureVirtualFunctionCalled(sourceName);
}

bool VlCfgConfigData::HasData() const
{
    throw EX_PureVirtualFunctionCalled(sourceName);
}

bool VlCfgConfigData::IsInRange(uint32_t address) const
{
    return first_ <= address && address <= last_;
}

// The CRC is detached together with the old buffer, so it never points at freed memory. Reversed
// bounds are swapped.
void VlCfgConfigData::Allocate()
{
    bytes_.reset();
    crc_.SetData(nullptr, 0);
    if (last_ < first_)
        std::swap(first_, last_);
    // A range of all 2^32 addresses has no 32-bit size.
    if (first_ == 0 && last_ == 0xFFFFFFFFu)
        throw EX_NoDataCreated();
    bytes_.reset(new (std::nothrow) uint8_t[GetSize()]);
    if (!bytes_)
        throw EX_NoDataCreated();
    Clear(first_, last_);
    crc_.SetData(bytes_.get(), GetSize());
}

uint16_t VlCfgConfigData::GetCrc() const
{
    return crc_.ComputeStored();
}

// Read stores a byte only where this returns true; the base accepts every offset.
bool VlCfgConfigData::IsLoadable(uint32_t) const
{
    return true;
}

VlCfgConfigData& VlCfgConfigData::CopyFrom(const VlCfgConfigData& other)
{
    // Without this check, Release would free the very buffer that Assign is about to copy.
    if (&other == this)
        return *this;
    Release();
    Assign(other.first_, other.last_, other.bytes_.get(), other.valid_, &other.crc_);
    authorityLevel_ = other.authorityLevel_;
    authorityFlag_ = other.authorityFlag_;
    return *this;
}

// The text is "{ ", the system id, the authority level (only when authorityFlag_ is set), the
// first and last address, then each byte as two hex digits with a new line every 25 bytes, then
// "}". Read must use the same flag to parse it.
std::ostream& VlCfgConfigData::Write(std::ostream& out)
{
    if (!bytes_)
        throw EX_NoDataCreated();
    if (!valid_)
        throw EX_DataIsNotValid();
    if (out.fail())
        throw EX_InvalidFile();
    out << std::hex << std::nouppercase << std::setfill('0');
    out << "{ ";
    CheckWritten(out, "writing begin to file");
    out << GetSystemId() << " ";
    CheckWritten(out, "writing system-id to file");
    if (authorityFlag_) {
        out << authorityLevel_ << " ";
        CheckWritten(out, "writing authority-level to file");
    }
    out << first_ << " ";
    CheckWritten(out, "writing start-adress to file");
    out << last_ << " ";
    CheckWritten(out, "writing stop-adress to file");
    const uint32_t size = GetSize();
    MscProgressStart(size);
    for (uint32_t i = 0; i < size; ++i) {
        if (i % 25 == 0)
            out << "\n" << std::flush;
        out << std::setw(2) << static_cast<unsigned>(bytes_[i]) << " ";
        CheckWritten(out, "writing data to file");
        MscProgressSetPosition(i);
    }
    MscProgressSetPosition(size);
    out << "\n}\n";
    CheckWritten(out, "writing end to file");
    out << std::dec;
    return out;
}

// Every failure leaves the object released: no buffer and not valid.
void VlCfgConfigData::Read(std::istream& in)
{
    if (in.fail() || in.peek() == std::char_traits<char>::eof())
        throw EX_InvalidFile();
    Release();
    char c;
    do {
        if (!(in >> c))
            throw EX_InvalidFile();
    } while (c != '{');
    in >> std::hex;
    if (in.peek() == std::char_traits<char>::eof())
        throw EX_InvalidFile();

    // A number, and more input after it.
    auto number = [&](uint32_t max, const char* stage) {
        uint32_t value = 0;
        // Each number must be followed by more input, so a file cut off just after a value fails.
        if (!vlcfg::ReadNumber(in, 16, max, value) || in.peek() == std::char_traits<char>::eof()) {
            Release();
            throw EX_ErrorWhileLoading(stage);
        }
        return value;
    };
    uint16_t id = static_cast<uint16_t>(number(0xFFFF, "reading system-id from file"));
    // The id is checked before any buffer is allocated.
    if (id != GetSystemId()) {
        in.setstate(std::ios_base::badbit);
        throw EX_InvalidIDRead(id);
    }
    if (authorityFlag_)
        authorityLevel_ = number(0xFFFFFFFFu, "reading authority-level from file");
    uint32_t first = number(0xFFFFFFFFu, "reading start-adress from file");
    // A first address of 0x10 and a last of 0x1F ask for 16 bytes. The 64-bit sum stops the range
    // 0..0xFFFFFFFF from wrapping to 0, so that range is checked too.
    uint32_t last = number(0xFFFFFFFFu, "reading stop-adress from file");
    // A block may lie anywhere, as Write gives any image's range; its size is bounded by the
    // model's, so a hostile file cannot ask for more memory than the device has.
    if (uint64_t{std::max(first, last)} - std::min(first, last) + 1 > modelSize_)
        throw EX_ErrorWhileLoading("checking adress-range of file");
    first_ = first;
    last_ = last;
    Allocate();

    const uint32_t size = GetSize();
    MscProgressStart(size);
    for (uint32_t i = 0; i < size; ++i) {
        // Values of up to 32 bits are accepted, but only the low byte is stored.
        uint32_t value = number(0xFFFFFFFFu, "reading data from file");
        if (IsLoadable(i))
            bytes_[i] = static_cast<uint8_t>(value);
        MscProgressSetPosition(i);
    }
    MscProgressSetPosition(size);
    do {
        if (!(in >> c)) {
            Release();
            throw EX_InvalidFile();
        }
    } while (c != '}');
    if (!HasData()) {
        Release();
        throw EX_ErrorWhileLoading("checking data after loading from file");
    }
    // The image becomes valid only once the closing brace and HasData have both passed.
    valid_ = 1;
}
