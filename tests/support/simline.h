#pragma once

// An in-memory serial line for protocol tests: bytes fed here are read by the interface's read
// thread as if they came from the device; bytes the program writes are kept for the test, and
// an optional peer sees each write at once (a simulated device can answer from it).

#include "protocol/comserialitf.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace testsupport {

class MemorySerialItf : public ComSerialItf {
public:
    using Peer = std::function<void(const std::string& written)>;

    explicit MemorySerialItf(uint16_t pollInterval = 10);
    ~MemorySerialItf() noexcept(false) override;

    // Bytes as if received from the device.
    void Feed(const std::string& bytes);
    // Everything written since the last call.
    std::string TakeWritten();
    // Waits until at least n bytes were written since the last TakeWritten; false on time-out.
    bool WaitWritten(size_t n, std::chrono::milliseconds timeout);
    void SetPeer(Peer peer);
    uint32_t GetCharacterDelay() const { return characterDelay_; }

    std::string GetDescription() const override { return "memory line"; }
    uint16_t Read(uint8_t* buffer, uint16_t maximum) override;
    void Write(const uint8_t* bytes, uint32_t count) override;
    bool IsDataAvailable() override;
    bool IsPortOpen() override { return true; }
    void SetCharacterDelay(uint32_t milliseconds) override { characterDelay_ = milliseconds; }

private:
    std::mutex mutex_;
    std::condition_variable written_cv_;
    std::string incoming_;
    std::string written_;
    Peer peer_;
    uint32_t characterDelay_ = 0xFFFFFFFF;
};

// Milliseconds since start.
inline long ElapsedMs(std::chrono::steady_clock::time_point start)
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

// Polls pred every few milliseconds; true as soon as it holds, false after the time-out.
bool WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout);

} // namespace testsupport
