/*
 * Declares the image type, its error exceptions and a byte accessor. The address range, the valid
 * mark and the CRC are kept beside one owned byte array. Most of the loading, storing and device
 * transfer methods are virtual, so a derived image can replace them. Copying is deleted, so an
 * image is duplicated through CopyFrom or Assign.
 */
#pragma once

// The byte image of a device's parameter memory from a first to a last address, with a valid
// mark, a CRC and its text block "{ id first last" + the bytes in hex, 25 a line + "}".

#include "msccrc.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

class VlCfgConfigData : public MscBase {
public:
    class EX_InvalidAdress : public EX_Base {
    public:
        explicit EX_InvalidAdress(uint32_t address) : EX_Base("VlCfgConfigData::EX_InvalidAdress"), address_(address)
        {
            // The address prints in lower-case hexadecimal with no prefix: 500 reads as 1f4.
            GetStream() << "invalid access to outbound adress " << std::hex << address;
        }
        uint32_t GetAddress() const { return address_; }

    private:
        uint32_t address_;
    };
    class EX_DataIsNotValid : public EX_Base {
    public:
        EX_DataIsNotValid() : EX_Base("VlCfgConfigData::EX_DataIsNotValid")
        {
            GetStream() << "use of invalid configuration data";
        }
    };
    class EX_NoDataCreated : public EX_Base {
    public:
        EX_NoDataCreated() : EX_Base("VlCfgConfigData::EX_NoDataCreated")
        {
            GetStream() << "no configuration data-block was created";
        }
    };
    class EX_InvalidIDRead : public EX_Base {
    public:
        explicit EX_InvalidIDRead(uint16_t id) : EX_Base("VlCfgConfigData::EX_InvalidIDRead"), id_(id)
        {
            // Unlike the address message, this one writes the 0x itself: id 4660 reads as 0x1234.
            GetStream() << "read invalid system-id 0x" << std::hex << id << " while reading from file";
        }
        uint16_t GetId() const { return id_; }

    private:
        uint16_t id_;
    };
    class EX_InvalidFile : public EX_Base {
    public:
        EX_InvalidFile() : EX_Base("VlCfgConfigData::EX_InvalidFile") { GetStream() << "invalid file given"; }
    };
    class EX_ErrorWhileStoring : public EX_Base {
    public:
        explicit EX_ErrorWhileStoring(const std::string& stage) : EX_Base("VlCfgConfigData::EX_ErrorWhileStoring")
        {
            GetStream() << "error while storing the config-data: " << stage;
        }
    };
    class EX_ErrorWhileLoading : public EX_Base {
    public:
        explicit EX_ErrorWhileLoading(const std::string& stage) : EX_Base("VlCfgConfigData::EX_ErrorWhileLoading")
        {
            GetStream() << "error while loading the config-data: " << stage;
        }
    };

    // Checked access to the bytes of an image.
    class Iterator : public MscBase {
    public:
        // Keeps only a raw pointer and owns nothing, so the image must outlive the iterator.
        explicit Iterator(VlCfgConfigData* data) : data_(data) {}
        virtual uint8_t& Get(uint32_t address);
        virtual void Set(uint32_t address, uint8_t value);

    private:
        VlCfgConfigData* data_;
    };

    // An image of size bytes from address 0, all 0 and not yet valid. The size is also the only
    // range a text block may give this image.
    VlCfgConfigData(uint32_t size, uint8_t authorityFlag);
    ~VlCfgConfigData() noexcept(false) override;
    // The byte array has one owner, so a memberwise copy is ruled out rather than sharing or
    // duplicating it silently.
    VlCfgConfigData(const VlCfgConfigData&) = delete;
    VlCfgConfigData& operator=(const VlCfgConfigData&) = delete;

    // The range is inclusive: first 16 and last 31 give 16 bytes. With both at their default of 0
    // it reports 1, so the size alone does not show whether any bytes exist.
    uint32_t GetSize() const { return last_ - first_ + 1; }
    uint32_t GetFirstAddress() const { return first_; }
    uint32_t GetLastAddress() const { return last_; }
    uint32_t GetModelSize() const { return modelSize_; }
    // Any nonzero mark counts as valid; SetValid stores 1.
    bool IsValid() const { return valid_ != 0; }
    void SetValid() { valid_ = 1; }
    uint32_t GetAuthorityLevel() const { return authorityLevel_; }
    const uint8_t* GetData() const { return bytes_.get(); }
    void Assign(uint32_t first, uint32_t last, const uint8_t* source, uint8_t valid, const MscCRC* crc);

    virtual void Release();
    virtual void Clear(uint32_t from, uint32_t to);
    virtual void ClearAll();
    virtual int WriteAllToDevice();
    virtual int ReadAllFromDevice();
    virtual int WriteImageToDevice(uint32_t first, uint32_t last, uint8_t flag);
    virtual int ReadImageFromDevice(uint32_t first, uint32_t last);
    virtual std::ostream& Write(std::ostream& out);
    virtual void Read(std::istream& in);
    virtual VlCfgConfigData& CopyFrom(const VlCfgConfigData& other);
    virtual uint16_t GetSystemId() const;
    virtual bool HasData() const;
    virtual bool IsInRange(uint32_t address) const;
    virtual void Allocate();
    virtual uint16_t GetCrc() const;
    virtual bool IsLoadable(uint32_t index) const;

private:
    uint32_t first_ = 0;
    uint32_t last_ = 0;
    // Sole owner of the bytes, released with the image.
    std::unique_ptr<uint8_t[]> bytes_;
    MscCRC crc_;
    // Kept as a byte rather than a bool; only IsValid interprets it.
    uint8_t valid_ = 0;
    uint32_t authorityLevel_ = 0;
    uint8_t authorityFlag_;
    uint32_t modelSize_;
};
