#pragma once

#include "tserialframe.h"

#include "fwboot32.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fwboot {

class BOOT;

constexpr uint32_t kImageSize = 262144;
constexpr uint32_t kSlotSize = 4096;

enum class ImageKind { Application, Kernel, Config, Erase, Write, Read, Info };

struct TRange {
    uint32_t start = 0;
    uint32_t end = 0; // last loaded address + 1
};

// CRC-16 of the control blocks over [start, end): words of (byte p) * 256 + (byte p + 1), reflected
// polynomial 0x8408, initial value 0.
uint16_t ControlBlockCrc(const std::vector<uint8_t>& image, uint32_t start, uint32_t end);

// Settings, images and addresses of one boot object.
class BOOT_DATA_SET {
public:
    virtual ~BOOT_DATA_SET() = default;

    // The image byte at index; bytes outside the image read as the fill character.
    uint8_t ImageByte(uint64_t index) const { return index < image.size() ? image[size_t(index)] : fill; }
    // Reads one S-record file into the place of its kind; errors go through boot.Fail.
    void LoadImages(BOOT& boot, const std::string& path, ImageKind kind);
    // Reads application (and boot) start and end from the control blocks, checking CRCs where the device has
    // them.
    virtual void ReadControlBlocks(BOOT& boot) = 0;
    // Where a loader's bytes go; null for a kind the device has no slot for.
    virtual uint8_t* LoaderSlot(ImageKind) { return nullptr; }
    virtual TRange* LoaderRange(ImageKind) { return nullptr; }

    uint8_t mode = 0; // BootMode between runs, the device state during a run
    TSERIALFRAME frame;
    uint8_t deviceIndex = 0;
    uint8_t fill = 255;
    uint32_t reserved = 4094;
    uint32_t bootRate = 9600;
    uint32_t appControlBlock = 0;
    uint32_t appLimit = 0;
    uint32_t appStart = 0;
    uint32_t appEnd = 0;
    uint32_t bootControlBlock = 0;
    uint32_t bootLimit = 0;
    uint32_t bootStart = 0;
    uint32_t bootEnd = 0;
    std::string portName = "COM1";
    std::string appPath;
    std::string appName; // the header name the application file must carry
    BOOT_PROGRESS_CALLBACK callback = nullptr;
    std::vector<uint8_t> image = std::vector<uint8_t>(kImageSize, 0xFF);

protected:
    BOOT_DATA_SET() = default;
    BOOT_DATA_SET(const BOOT_DATA_SET&) = delete;
    BOOT_DATA_SET(const TSERIALFRAME_SETTINGS& serial, const BOOT_DATA_SET_SETTINGS& data);
    // Assignment: settings, ranges and the serial frame; never start and end, loader area or image.
    void CopySettings(const BOOT_DATA_SET& other);
    // Stores one application data record; returns the progress value of state 7.
    virtual uint32_t StoreApplication(uint32_t address, const std::vector<uint8_t>& data) = 0;
};

class DXR_5X_BOOT_DATA_SET : public BOOT_DATA_SET {
public:
    DXR_5X_BOOT_DATA_SET();
    DXR_5X_BOOT_DATA_SET(uint8_t deviceIndex, const TSERIALFRAME_SETTINGS& serial, const BOOT_DATA_SET_SETTINGS& data);
    DXR_5X_BOOT_DATA_SET& operator=(const DXR_5X_BOOT_DATA_SET& other);

    void ReadControlBlocks(BOOT& boot) override;
    uint8_t* LoaderSlot(ImageKind kind) override;
    TRange* LoaderRange(ImageKind kind) override;
    const std::string& LoaderPath(ImageKind kind) const;
    // The six slots one after the other (kernel, configuration, erase, write, read, info).
    const std::vector<uint8_t>& LoaderArea() const { return loaderArea_; }

    // Index of the application header name (1 to 11) of a device class; 0 for none.
    static uint8_t IndexOfClass(uint8_t deviceClass);

private:
    uint32_t StoreApplication(uint32_t address, const std::vector<uint8_t>& data) override;

    std::array<TRange, 6> ranges_{}; // info, read, write, erase, configuration, kernel
    std::array<std::string, 6> loaderPaths_;
    std::vector<uint8_t> loaderArea_ = std::vector<uint8_t>(6 * kSlotSize, 0xFF);
};

class DXR_4_BOOT_DATA_SET : public BOOT_DATA_SET {
public:
    static constexpr uint32_t kDefaultBase = 0xFC0000;

    DXR_4_BOOT_DATA_SET();
    DXR_4_BOOT_DATA_SET(const TSERIALFRAME_SETTINGS& serial, const BOOT_DATA_SET_SETTINGS& data);
    DXR_4_BOOT_DATA_SET& operator=(const DXR_4_BOOT_DATA_SET& other);

    void ReadControlBlocks(BOOT& boot) override;

private:
    uint32_t StoreApplication(uint32_t address, const std::vector<uint8_t>& data) override;
    void SetLimits();
};

} // namespace fwboot
