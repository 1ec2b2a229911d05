#pragma once

// A simulated device that keeps a parameter memory and answers the transfer commands over it,
// written from the line protocol:
//   PT30<more><ooo><hex bytes><bcc>  write a block        -> PS0 (PS1 refused)
//   PR[30]<ooo><nnn>                 read nnn bytes at ooo -> PT30<more><ooo><hex bytes><bcc>
//   H                                restart               -> S (the NX 81: s)
//   V                                version               -> the version answers, one per query
// bcc: XOR of all characters before it; below 0x20 plus 0x20, 0x7f becomes 0x20. Offsets and counts
// are three decimal digits. Addresses outside the model's writable range are protected: a block
// that touches them is refused and counted.

#include "support/simdevice.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

class SimMemoryDevice {
public:
    struct Model {
        uint32_t size;
        uint32_t writableFirst, writableEnd; // [first, end)
        std::string restartAnswer;
    };
    // The memory of a device type code (894, 511 or 2048 bytes).
    static Model ModelOf(uint16_t typeCode);

    // Ways to fail, from the fault's first request on (see SetFault).
    enum class Fault {
        None,
        Silent,           // no answer at all
        BadFrameChecksum, // the frame's own check character is wrong
        BadBlockCheck,    // a read answer whose bcc is wrong
        RefuseWrite,      // PS1 for each block
        NoRestart,        // the restart is not answered
        RestartAnswersM,  // the restart is answered "M"
        OffsetBeyond,     // a read answer whose offset runs past the memory
        ShortAnswer,      // a read answer with fewer bytes than asked
        NotHex,           // a read answer whose data are not hexadecimal
        OtherOffset,      // once: the read answer names and carries the next block instead
        Noise,            // each answer is preceded by NoiseCount frames that are no answer
    };

    SimMemoryDevice(uint16_t typeCode, unsigned comPort, const SimFraming& framing = SimFraming());

    SimDevice& Line() { return line_; }
    const Model& GetModel() const { return model_; }

    std::vector<uint8_t> Memory() const;
    void SetMemory(const std::vector<uint8_t>& bytes);
    // A memory of distinct, non-zero bytes.
    void FillPattern(uint8_t seed);

    // Successive answers to the version command; the last one repeats.
    void SetVersionAnswers(const std::vector<std::string>& answers);
    // The fault applies from the fromRequest-th transfer request (0: the first) on.
    void SetFault(Fault fault, size_t fromRequest = 0);
    void SetNoiseCount(size_t count) { noiseCount_ = count; }

    // Payloads received, oldest first.
    std::vector<std::string> Requests() const { return line_.Received(); }
    size_t ProtectedWrites() const;
    size_t BlocksWritten() const;
    size_t Restarts() const;
    // Frames and bytes the device sent.
    size_t FramesSent() const;
    size_t BytesSent() const;

    static char Bcc(const std::string& text);

private:
    std::vector<std::string> Answer(const std::string& payload);
    std::vector<std::string> Write(const std::string& payload, bool faulty);
    std::string Read(const std::string& payload, bool faulty);
    std::vector<std::string> Send(std::vector<std::string> answers, bool faulty);

    uint16_t typeCode_;
    Model model_;
    SimDevice line_;
    mutable std::mutex mutex_;
    std::vector<uint8_t> memory_;
    std::vector<std::string> versions_;
    size_t versionsAsked_ = 0;
    Fault fault_ = Fault::None;
    size_t faultFrom_ = 0;
    size_t noiseCount_ = 3;
    size_t requests_ = 0;
    size_t protectedWrites_ = 0;
    size_t blocksWritten_ = 0;
    size_t restarts_ = 0;
    size_t framesSent_ = 0;
    size_t bytesSent_ = 0;
};

} // namespace testsupport
