#pragma once

// The image of the models that move their parameter memory in blocks of at most 100 bytes over the
// framed text protocol, and keep their standard values in standard parameter files.
//
//   write:  for each block   PT30<more><ooo><hex bytes><bcc>  ->  awaits PS0
//           then             H                                ->  awaits S (restart)
//   read:   for each block   PR[30]<ooo><nnn>                 ->  awaits .....<ooo><hex bytes><bcc>
//
// Each exchange is one send-and-wait transaction on the protocol interface in synchronous mode:
// the answer is the first frame containing the expected text, each frame awaited up to
// ANSWER_TIMEOUT_MS, at most MAX_EXAMINED_FRAMES other frames handed back. Offsets and counts are
// three decimal digits; bcc is the XOR of all characters before it, moved into 0x20..0x7e.

#include "cfgdeviceimage.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class PtkInterface;

// Synchronous mode, the answer time-out and the system lock for one transaction, released on
// every path.
class CfgDXRTransaction {
public:
    explicit CfgDXRTransaction(PtkInterface& itf);
    ~CfgDXRTransaction() noexcept(false);
    CfgDXRTransaction(const CfgDXRTransaction&) = delete;
    CfgDXRTransaction& operator=(const CfgDXRTransaction&) = delete;

private:
    PtkInterface& itf_;
};

class CfgDXRMemoryConfigData : public VlCfgConfigData, public CfgDeviceImage {
public:
    static constexpr uint32_t ANSWER_TIMEOUT_MS = 15000;
    static constexpr uint32_t MAX_EXAMINED_FRAMES = 500;
    static constexpr uint32_t BLOCK_SIZE = 100;

    // What differs between the model classes.
    struct Family {
        uint32_t size;
        uint32_t writeFirst, writeEnd; // addresses written: [writeFirst, writeEnd)
        uint32_t readFirst, readEnd;   // addresses read
        bool restartMayAnswerM;        // an "M" answer serves where "S" is awaited
    };

    // Where a type code keeps its standard files and what its version answers must hold.
    struct StandardFiles {
        std::string familyLetters; // awaited and required when the file name is sought
        std::string mustContain;   // awaited when the file is created
        std::string oneOf;         // at least one of these characters when the file is created
        std::string folder;        // "dxr51\"
    };
    // None (empty folder) for a code without standard files of this kind.
    static StandardFiles StandardFilesOf(uint16_t typeCode);

    CfgDXRMemoryConfigData(const Family& family, CfgDXRCmdBase* commands, uint32_t size, int32_t index,
                           uint16_t systemId);
    ~CfgDXRMemoryConfigData() noexcept(false) override;

    // Test-only: a shorter answer time-out; 0 restores ANSWER_TIMEOUT_MS.
    static void SetAnswerTimeoutForTests(uint32_t milliseconds) { testTimeout_ = milliseconds; }
    static uint32_t AnswerTimeout();

    static char ComputeBcc(const std::string& text);
    static std::string AppendBcc(const std::string& text);
    static bool VerifyBcc(const std::string& answer);

    // The answer text of the first frame that contains expected.
    std::string SendCommandAndWait(const std::string& command, const std::string& expected);
    bool WaitForExpectedAnswer(std::string& expected, uint32_t repeatCount, uint32_t maximumFrames);

    void Release() override;
    int WriteImageToDevice(uint32_t first, uint32_t last, uint8_t flag) override;
    int ReadImageFromDevice(uint32_t first, uint32_t last) override;
    VlCfgConfigData& CopyFrom(const VlCfgConfigData& other) override;
    uint16_t GetSystemId() const override { return systemId_; }
    bool HasData() const override { return GetData() != nullptr; }

    // Standard parameter files below .\parastd.
    void LoadStandardParameters(std::string& version, uint8_t flag) override;
    bool ReadStandardFile(const std::string& version);
    // The same; when a file of that name exists but cannot be used, damage names it and the cause
    // (empty when there is no such file). The image keeps its bytes when the file is refused.
    bool ReadStandardFile(const std::string& version, std::string& damage);
    bool CreateStandardFile(uint8_t flag);
    std::string StandardFileNameFromVersion();
    virtual std::string QueryDeviceVersion(const std::string& awaited, const std::string& required);
    // .\parastd\<folder><version>.std resolved; empty when the version is no plain file name.
    std::string StandardFilePath(const std::string& version) const;

    int32_t GetImageIndex() const override { return index_; }
    void SetImageIndex(int32_t index) { index_ = index; }
    CfgDXRCmdBase* GetCommandSet() const { return commands_; }
    const Family& GetFamily() const { return family_; }

protected:
    // The model class's own exceptions.
    [[noreturn]] virtual void ThrowCannotSendCommand() const = 0;
    [[noreturn]] virtual void ThrowDeviceIsNotConnected() const = 0;
    [[noreturn]] virtual void ThrowReceivedDataIsInvalid() const = 0;
    [[noreturn]] virtual void ThrowCantCreateStandardParameterFile() const = 0;
    virtual void OnRelease() {}

private:
    void CheckTransfer(uint32_t first, uint32_t last) const;
    void ReadBlock(uint32_t offset, uint32_t count, std::vector<bool>& received);

    Family family_;
    CfgDXRCmdBase* commands_;
    uint32_t imageSize_;
    int32_t index_;
    uint16_t systemId_;
    static inline std::atomic<uint32_t> testTimeout_{0};
};

// A model class: its four exceptions, nested and distinct, each derived from the common base.
template <class Model>
class CfgDXRModelConfigData : public CfgDXRMemoryConfigData {
public:
    class EX_CannotSendCommand : public CfgImageCannotSendCommand {};
    class EX_DeviceIsNotConnected : public CfgImageDeviceIsNotConnected {};
    class EX_ReceivedDataIsInvalid : public CfgImageReceivedDataIsInvalid {};
    class EX_CantCreateStandardParameterFile : public CfgImageCantCreateStandardParameterFile {};

    using CfgDXRMemoryConfigData::CfgDXRMemoryConfigData;

protected:
    [[noreturn]] void ThrowCannotSendCommand() const override { throw EX_CannotSendCommand(); }
    [[noreturn]] void ThrowDeviceIsNotConnected() const override { throw EX_DeviceIsNotConnected(); }
    [[noreturn]] void ThrowReceivedDataIsInvalid() const override { throw EX_ReceivedDataIsInvalid(); }
    [[noreturn]] void ThrowCantCreateStandardParameterFile() const override
    {
        throw EX_CantCreateStandardParameterFile();
    }
};

#define CFG_DXR_MEMORY_CLASS(Name, size, writeFirst, writeEnd, readFirst, readEnd, mayAnswerM)                         \
    class Name : public CfgDXRModelConfigData<Name> {                                                                  \
    public:                                                                                                            \
        static constexpr Family FAMILY = {size, writeFirst, writeEnd, readFirst, readEnd, mayAnswerM};                 \
        Name(CfgDXRCmdBase* commands, uint32_t imageSize, int32_t index, uint16_t systemId)                            \
            : CfgDXRModelConfigData<Name>(FAMILY, commands, imageSize, index, systemId)                                \
        {}                                                                                                             \
    }

CFG_DXR_MEMORY_CLASS(CfgDXR4ConfigData, 894, 0, 894, 0, 894, false);
CFG_DXR_MEMORY_CLASS(CfgDXR50ConfigData, 894, 0, 894, 0, 894, false);
CFG_DXR_MEMORY_CLASS(CfgKMV40ConfigData, 894, 0, 894, 0, 894, false);
CFG_DXR_MEMORY_CLASS(CfgTQ20ConfigData, 894, 0, 894, 0, 894, false);
// Addresses 446 and above are the connection unit's; the reader never writes them.
CFG_DXR_MEMORY_CLASS(CfgDXR14ConfigData, 511, 0, 446, 0, 511, true);
CFG_DXR_MEMORY_CLASS(CfgNX81ConfigData, 511, 0, 511, 0, 511, true);
CFG_DXR_MEMORY_CLASS(CfgNX90ConfigData, 511, 446, 511, 446, 511, true);

#undef CFG_DXR_MEMORY_CLASS
