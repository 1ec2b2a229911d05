#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A device with a boot loader on a pseudo-terminal, written from the boot protocol:
// - application: answers "V", "VK", "VB" in its normal frame at its rate; "UI0" enters the boot loader;
// - boot loader: boot commands in frames of STX, text, check character, CR LF, acknowledged with "US0";
//   "UC" switches its rate, "UE" erases, "UW" writes blocks into a flash model, "UR" reads them back,
//   "UL"/"UA" take loaders, "UQ" returns to the application;
// - silent (empty): only the raw kernel protocol at 9600 bit/s, after which the kernel acts as boot loader.
// It hears only what is sent at the rate it listens at, like a real UART.
class BootSimulator {
public:
    enum class Family { Dxr5x, Dxr4 }; // 32-byte blocks at 0, 256-byte blocks at 0xFC0000
    enum class Start { Application, Loader, Silent };

    struct Options {
        Family family = Family::Dxr5x;
        Start start = Start::Application;
        uint32_t rate = 9600; // of the application, and of a boot loader found at power-up
        // Normal frame of the application: text in front of commands and answers, check character.
        std::string appAddress;
        bool appBcc = false;
        std::string versionAnswer = "DXR50 V03.01 12.05.2023";
        std::string rawVersionAnswer; // when set, sent as it stands in reply to "V"
        std::string kernelIdent = "DXR50 V03.01 12.05.2023 4711";
        std::string bootIdent = "BOOT V01.02 01.02.2020";
        // Faults.
        int garbageAnswers = 0;        // the first n boot commands get a garbage answer (its check character right)
        int corruptAnswers = 0;        // the first n boot commands get "US0" with a wrong check character
        std::string appAnswerAddress;  // when set, the application answers with this address instead
        std::string neverAcknowledge;  // boot commands beginning with this are refused
        int64_t readBackFault = -1;    // this flash address reads back altered
        bool readsWithoutData = false; // "UR" acknowledged with a bare "US0"
        int64_t kernelEchoFault = -1;  // this kernel byte is echoed altered
    };

    struct Received {
        std::string text; // command without address and check character
        uint32_t rate;
    };
    struct Loader {
        uint32_t start = 0;
        std::vector<uint8_t> bytes;
    };

    explicit BootSimulator(const Options& options);
    ~BootSimulator();
    BootSimulator(const BootSimulator&) = delete;
    BootSimulator& operator=(const BootSimulator&) = delete;

    const std::string& DevicePath() const { return slavePath_; }
    uint32_t FlashBase() const { return flashBase_; }
    void SetFlash(uint32_t address, const std::vector<uint8_t>& bytes);

    // Returns once everything sent to the device so far has been taken in.
    void Settle() const;

    std::vector<Received> Commands() const;
    std::vector<std::string> CommandTexts() const;
    std::vector<std::string> RawFrames() const; // every frame received, STX to CR, as it came
    std::vector<uint8_t> Flash() const;
    std::vector<uint8_t> Kernel() const;
    std::vector<Loader> Loaders() const;
    size_t BytesReceived() const { return bytesIn_; }
    size_t BytesSent() const { return bytesOut_; }

private:
    enum class State { Application, Loader, Kernel };
    enum class KernelStep { Sync, Synced, LengthHigh, LengthLow, Data, Extra };

    void Loop();
    void Take(uint8_t c, uint32_t lineRate);
    void KernelByte(uint8_t c);
    void Frame(const std::string& raw, uint32_t lineRate);
    void ApplicationFrame(const std::string& text);
    void LoaderCommand(const std::string& command);
    std::string ReadBack(uint32_t address, uint32_t length);
    void WriteFlash(uint32_t address, const std::string& hex);
    void Answer(const std::string& text);
    void AppAnswer(const std::string& text);
    void SendRaw(const std::string& bytes);
    uint32_t LineRate() const;
    uint32_t BlockSize() const { return options_.family == Family::Dxr4 ? 256 : 32; }

    Options options_;
    int master_ = -1;
    int slaveHold_ = -1;
    std::string slavePath_;
    uint32_t flashBase_;

    mutable std::mutex mutex_;
    State state_;
    uint32_t listenRate_;
    std::vector<uint8_t> flash_;
    std::vector<Received> commands_;
    std::vector<std::string> rawFrames_;
    std::vector<uint8_t> kernel_;
    std::vector<Loader> loaders_;
    Loader pendingLoader_;
    int garbageLeft_;
    int corruptLeft_;
    KernelStep kernelStep_ = KernelStep::Sync;
    uint32_t kernelLength_ = 0;
    std::string frame_;
    bool inFrame_ = false;
    std::atomic<size_t> bytesIn_{0};
    std::atomic<size_t> bytesOut_{0};

    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The block check character of the boot protocol, for tests that build frames by hand.
char BootBcc(const std::string& text);

} // namespace testsupport
