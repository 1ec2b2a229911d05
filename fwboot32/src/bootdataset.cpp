/*
 * Builds the memory images a boot run sends. Each data set takes its settings from the exported
 * settings structs and holds a 256 KiB application image; the DXR 5X set also holds six 4 KiB
 * loader slots with their address ranges. LoadImages parses one S-record file: it hands
 * application data records to the subclass's StoreApplication and writes loader bytes straight
 * into the slot and range the subclass returns. ReadControlBlocks then takes the application's
 * start and end from the image, and the DXR 5X checks them against the CRCs in its control blocks,
 * so the result means something only after LoadImages has filled the image.
 */
#include "bootdataset.h"

#include "boot.h"
#include "bootexpn.h"
#include "srecord.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

namespace fwboot {

namespace {

// Per-kind constants for LoadImages and the slot and range lookups: the file's header name, the
// notify state sent after the header, the error codes for an unopenable file and a wrong header,
// and where the kind's bytes go.
struct KindInfo {
    const char* headerName; // null: the application's, by device
    uint8_t headerState;    // 0: none
    uint8_t openCode;
    uint8_t headerCode;
    size_t slot;  // index of the loader slot
    size_t range; // index into the ranges and paths
};

// Kinds after Application index kLoaders in enum order, so int(kind) - 1 picks the row; for
// example Erase is 3, which gives row 2 with slot 2 and range 3. Slots run kernel first while the
// range and path arrays run info first, hence two different indexes.
const KindInfo& Info(ImageKind kind)
{
    static const KindInfo kApplication{nullptr, 0, kBootOpenApplication, kBootHeaderApplication, 0, 0};
    static const KindInfo kLoaders[] = {
        {"b_kernel.mot", 11, kBootOpenKernel, kBootHeaderKernel, 0, 5},
        {"b_config.mot", 31, kBootOpenConfig, kBootHeaderConfig, 1, 4},
        {"b_erase.mot", 21, kBootOpenErase, kBootHeaderErase, 2, 3},
        {"b_write.mot", 41, kBootOpenWrite, kBootHeaderWrite, 3, 2},
        {"b_read.mot", 51, kBootOpenRead, kBootHeaderRead, 4, 1},
        {"b_info.mot", 61, kBootOpenInfo, kBootHeaderInfo, 5, 0},
    };
    return kind == ImageKind::Application ? kApplication : kLoaders[int(kind) - 1];
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    // Sizes are compared first, so std::equal never reads past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Characters go through unsigned char because std::tolower is undefined for
               // negative values other than EOF.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The settings fields are fixed-size char arrays that need not be NUL-terminated; strnlen stops at
// the first NUL or at size, whichever comes first.
std::string FieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

uint32_t BigEndian32(const BOOT_DATA_SET& set, uint32_t index)
{
    // Goes through ImageByte, so bytes beyond the image read as the fill character instead of
    // failing.
    return uint32_t(set.ImageByte(index)) << 24 | uint32_t(set.ImageByte(index + 1)) << 16 |
           uint32_t(set.ImageByte(index + 2)) << 8 | set.ImageByte(index + 3);
}

bool IsRegularFile(const std::string& path)
{
    struct stat st {};
    // Only a regular file counts; for a directory or a missing path the stream stays unopened,
    // which LoadImages reports as the kind's open error.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

constexpr uint32_t kControlBlockLength = 44; // 32 bytes of text, start, end and CRC

// Start and end from a control block at index; false when the block or its area lies outside the image.
bool ReadBlock(const BOOT_DATA_SET& set, uint32_t index, uint32_t& start, uint32_t& end, uint32_t& crc)
{
    // The sum is 64-bit, so an index near 2^32 cannot wrap past the check.
    if (uint64_t(index) + kControlBlockLength > kImageSize)
        return false;
    start = BigEndian32(set, index + 32);
    end = BigEndian32(set, index + 36);
    crc = BigEndian32(set, index + 40);
    // An odd area also takes the byte at its end.
    return uint64_t(end) + ((end - start) & 1) <= kImageSize;
}

} // namespace

uint16_t ControlBlockCrc(const std::vector<uint8_t>& image, uint32_t start, uint32_t end)
{
    uint16_t crc = 0;
    // Each step takes two bytes as a big-endian word, so an odd range also takes the byte at end;
    // that byte reads as 0 only past the vector's end. image.at throws std::out_of_range for a
    // start outside the image, and an end not above start leaves the CRC at 0.
    for (uint64_t p = start; p < end; p += 2) {
        uint16_t word = uint16_t(image.at(size_t(p)) << 8 | (p + 1 < image.size() ? image[size_t(p + 1)] : 0));
        for (int bit = 0; bit < 16; ++bit) {
            // Shifts the 16 word bits in lowest first and XORs the polynomial whenever the low bit
            // of crc XOR word is set.
            if ((crc ^ word) & 1)
                crc = uint16_t((crc >> 1) ^ 0x8408);
            else
                crc = uint16_t(crc >> 1);
            word = uint16_t(word >> 1);
        }
    }
    return crc;
}

// Fixed-size text fields are cut at their first NUL; every other member keeps its in-class
// default.
BOOT_DATA_SET::BOOT_DATA_SET(const TSERIALFRAME_SETTINGS& serial, const BOOT_DATA_SET_SETTINGS& data)
    : mode(data.BootMode), frame(serial), fill(data.FillCharacter), reserved(data.Reserved),
      bootRate(data.BootBaudRate), appControlBlock(data.ApplicationControlBlock),
      bootControlBlock(data.BootControlBlock), portName(FieldText(data.PortName, sizeof data.PortName)),
      appPath(FieldText(data.ApplicationPath, sizeof data.ApplicationPath)), callback(data.Callback)
{}

void BOOT_DATA_SET::CopySettings(const BOOT_DATA_SET& o)
{
    mode = o.mode;
    frame = o.frame;
    deviceIndex = o.deviceIndex;
    fill = o.fill;
    reserved = o.reserved;
    bootRate = o.bootRate;
    appControlBlock = o.appControlBlock;
    appLimit = o.appLimit;
    bootControlBlock = o.bootControlBlock;
    bootLimit = o.bootLimit;
    portName = o.portName;
    appPath = o.appPath;
    appName = o.appName;
    callback = o.callback;
}

void BOOT_DATA_SET::LoadImages(BOOT& boot, const std::string& path, ImageKind kind)
{
    const KindInfo& info = Info(kind);
    const bool application = kind == ImageKind::Application;
    // A null slot or range means the device has no place for this kind, which is reported as the
    // kind's open error, the same as an unreadable file.
    uint8_t* slot = application ? nullptr : LoaderSlot(kind);
    TRange* range = application ? nullptr : LoaderRange(kind);
    std::ifstream in;
    if (IsRegularFile(path))
        in.open(path, std::ios::binary);
    // DXR_4_BOOT::Fail and DXR_5X_BOOT::Fail throw, so with those boot objects nothing below runs
    // after a failure.
    if (!in.is_open() || (!application && (!slot || !range)))
        boot.Fail(info.openCode);

    // header is set by the first matching header record, data by a data record after it, and end
    // by a termination record after data; recordRead marks that any data or termination record was
    // seen, after which a header is ignored.
    bool header = false, data = false, end = false, recordRead = false;
    std::string line;
    uint32_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A longer line would be cut into a different record.
        if (line.size() >= 255)
            boot.FailAtLine(kBootBadRecord, path, number);
        if (!srecord::ChecksumOk(line))
            boot.FailAtLine(kBootRecordChecksum, path, number);
        const int type = srecord::Type(line);
        if (type == 0) {
            // Only the first header counts, and only if no data or termination record came before
            // it. A late header is skipped, so the image then never gets a header and fails at the
            // end.
            if (header || recordRead)
                continue;
            const std::string name = srecord::HeaderName(line);
            // Application files must carry the device's appName and loaders their fixed file name;
            // case is ignored.
            if (!EqualNoCase(name, application ? appName : info.headerName))
                boot.Fail(info.headerCode);
            header = true;
            // The target is reset to the fill character only once the header matches, so bytes
            // from an earlier load into it are overwritten.
            if (application)
                std::fill(image.begin(), image.end(), fill);
            else {
                std::fill(slot, slot + kSlotSize, fill);
                boot.Notify(info.headerState, 0, 0, name);
            }
        } else if (type >= 1 && type <= 3) {
            // Data records before the header are read and reported with progress 0, but their
            // bytes are stored nowhere.
            recordRead = true;
            const uint32_t address = srecord::Address(line, type);
            uint32_t progress = 0;
            if (header) {
                data = true;
                const std::vector<uint8_t> bytes = srecord::Data(line, type);
                if (application)
                    progress = StoreApplication(address, bytes);
                else {
                    progress = address;
                    for (size_t i = 0; i < bytes.size(); ++i) {
                        const uint64_t a = uint64_t(address) + i;
                        // Loaders live above the application image, each in its own slot.
                        if (a <= kImageSize || a < range->start || a - range->start >= kSlotSize)
                            continue;
                        slot[a - range->start] = bytes[i];
                        // end only grows and is not reset at the header, so it keeps the highest
                        // address from any earlier load into the same range.
                        range->end = std::max(range->end, uint32_t(a + 1));
                    }
                }
            }
            // Sent for every data record, whether or not a header came before it.
            boot.Notify(7, progress, kImageSize);
        } else if (type >= 7 && type <= 9) {
            recordRead = true;
            // A termination record before any data does not end the image.
            if (data)
                end = true;
        } else if (!(header && data && end)) {
            boot.FailAtLine(kBootBadRecord, path, number);
        }
    }
    // An image without its header, data or end record is incomplete.
    if (!(header && data && end))
        boot.Fail(kBootBadRecord);
}

// Defaults for device index 1 (dxr50.mot), with the loaders' fixed file names listed in ranges_
// order.
DXR_5X_BOOT_DATA_SET::DXR_5X_BOOT_DATA_SET()
{
    appControlBlock = 0x3FF80;
    bootControlBlock = 0x7F80;
    appLimit = 0x3FFFF;
    bootLimit = 0x7FFF;
    appPath = appName = "dxr50.mot";
    loaderPaths_ = {"b_info.mot", "b_read.mot", "b_write.mot", "b_erase.mot", "b_config.mot", "b_kernel.mot"};
}

DXR_5X_BOOT_DATA_SET::DXR_5X_BOOT_DATA_SET(uint8_t index, const TSERIALFRAME_SETTINGS& serial,
                                           const BOOT_DATA_SET_SETTINGS& data)
    : BOOT_DATA_SET(serial, data)
{
    // Indexed by the result of IndexOfClass; entry 0 is empty, so index 0 gives no name.
    static const char* const kNames[] = {"",          "dxr50.mot", "dxr60.mot",   "dxr61.mot",
                                         "dxr62.mot", "dxr64.mot", "kmv40.mot",   "kmv44.mot",
                                         "kmv47.mot", "tq20.mot",  "tq20ssi.mot", "tq20pb.mot"};
    deviceIndex = index;
    // An index past the table also gives an empty name.
    appName = index < std::size(kNames) ? kNames[index] : "";
    appLimit = 0x3FFFF;
    bootLimit = 0x7FFF;
    const uint32_t starts[] = {data.InfoStart,  data.ReadStart,   data.WriteStart,
                               data.EraseStart, data.ConfigStart, data.KernelStart};
    const char* const paths[] = {data.InfoPath,  data.ReadPath,   data.WritePath,
                                 data.ErasePath, data.ConfigPath, data.KernelPath};
    // starts and paths are listed in ranges_ order, info first; each range's end stays 0 until a
    // loader is loaded into it.
    for (size_t i = 0; i < ranges_.size(); ++i) {
        ranges_[i] = {starts[i], 0};
        loaderPaths_[i] = FieldText(paths[i], sizeof data.InfoPath);
    }
}

// Copies the ranges, ends included, and the paths, but not the loader area, so the target keeps
// its own slot bytes.
DXR_5X_BOOT_DATA_SET& DXR_5X_BOOT_DATA_SET::operator=(const DXR_5X_BOOT_DATA_SET& other)
{
    if (this != &other) {
        CopySettings(other);
        ranges_ = other.ranges_;
        loaderPaths_ = other.loaderPaths_;
    }
    return *this;
}

uint8_t DXR_5X_BOOT_DATA_SET::IndexOfClass(uint8_t deviceClass)
{
    // Position i gives index i + 1 into the constructor's name table; for example class 140 sits
    // at position 5, which gives index 6 and "kmv40.mot".
    static constexpr uint8_t kClasses[] = {50, 60, 61, 62, 64, 140, 144, 147, 120, 121, 122};
    for (size_t i = 0; i < std::size(kClasses); ++i)
        if (kClasses[i] == deviceClass)
            return uint8_t(i + 1);
    return 0;
}

uint8_t* DXR_5X_BOOT_DATA_SET::LoaderSlot(ImageKind kind)
{
    // The slot's offset is its slot index times kSlotSize; for example Write in slot 3 starts at
    // byte 12288.
    return kind == ImageKind::Application ? nullptr : loaderArea_.data() + Info(kind).slot * kSlotSize;
}

TRange* DXR_5X_BOOT_DATA_SET::LoaderRange(ImageKind kind)
{
    return kind == ImageKind::Application ? nullptr : &ranges_[Info(kind).range];
}

const std::string& DXR_5X_BOOT_DATA_SET::LoaderPath(ImageKind kind) const
{
    return kind == ImageKind::Application ? appPath : loaderPaths_[Info(kind).range];
}

uint32_t DXR_5X_BOOT_DATA_SET::StoreApplication(uint32_t address, const std::vector<uint8_t>& data)
{
    // Bytes at or past kImageSize are dropped one by one and the rest land at their own address;
    // the address itself is the progress value.
    for (size_t i = 0; i < data.size(); ++i)
        if (uint64_t(address) + i < kImageSize)
            image[address + i] = data[i];
    return address;
}

void DXR_5X_BOOT_DATA_SET::ReadControlBlocks(BOOT& boot)
{
    // A zero block address means the default.
    if (appControlBlock == 0)
        appControlBlock = 0x3FF80;
    if (bootControlBlock == 0)
        bootControlBlock = 0x7F80;
    uint32_t appCrc = 0, bootCrc = 0;
    // A block or area outside the image cannot be checked, so it cannot match.
    const bool appInside = ReadBlock(*this, appControlBlock, appStart, appEnd, appCrc);
    const bool bootInside = ReadBlock(*this, bootControlBlock, bootStart, bootEnd, bootCrc);
    // The application block is checked first, so when both blocks are bad the application CRC
    // error is the one reported.
    if (!appInside || ControlBlockCrc(image, appStart, appEnd) != appCrc)
        boot.Fail(kBootApplicationCrc);
    if (!bootInside || ControlBlockCrc(image, bootStart, bootEnd) != bootCrc)
        boot.Fail(kBootBootCrc);
}

DXR_4_BOOT_DATA_SET::DXR_4_BOOT_DATA_SET()
{
    appControlBlock = kDefaultBase;
    bootControlBlock = 0xFFC000;
    appPath = appName = "dxr4.mot";
    SetLimits();
}

DXR_4_BOOT_DATA_SET::DXR_4_BOOT_DATA_SET(const TSERIALFRAME_SETTINGS& serial, const BOOT_DATA_SET_SETTINGS& data)
    : BOOT_DATA_SET(serial, data)
{
    // This device has a single application name.
    deviceIndex = 1;
    appName = "dxr4.mot";
    // The image is placed at the control block, so the default must hold before the file is read.
    if (appControlBlock == 0)
        appControlBlock = kDefaultBase;
    SetLimits();
}

void DXR_4_BOOT_DATA_SET::SetLimits()
{
    // The limits cover the 128 bytes from each control block.
    appLimit = appControlBlock + 128;
    bootLimit = bootControlBlock + 128;
}

DXR_4_BOOT_DATA_SET& DXR_4_BOOT_DATA_SET::operator=(const DXR_4_BOOT_DATA_SET& other)
{
    if (this != &other)
        CopySettings(other);
    return *this;
}

uint32_t DXR_4_BOOT_DATA_SET::StoreApplication(uint32_t address, const std::vector<uint8_t>& data)
{
    const uint32_t base = appControlBlock;
    // The upper bound of the accepted window depends on the configured base. A record that starts
    // below base, or whose address plus length exceeds upper, is dropped whole and reports its
    // absolute address as progress.
    const uint32_t upper = base == 0xFF0000 ? 0xFF7FFF : (base == 0xFFC000 ? 0xFFFFFF : 0xFEFFFF);
    if (address < base || uint64_t(address) + data.size() > upper)
        return address;
    for (size_t i = 0; i < data.size(); ++i)
        if (uint64_t(address - base) + i < kImageSize)
            image[address - base + i] = data[i];
    return address - base;
}

void DXR_4_BOOT_DATA_SET::ReadControlBlocks(BOOT&)
{
    if (appControlBlock == 0)
        appControlBlock = kDefaultBase;
    // The image starts at the control block, so its start and end fields sit at image offsets 32
    // and 36; no CRC is checked here.
    appStart = BigEndian32(*this, 32);
    appEnd = BigEndian32(*this, 36);
}

} // namespace fwboot
