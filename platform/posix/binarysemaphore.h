#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace plat {

// A semaphore of count 0 or 1. A release while it is already available is harmless
// (the count stays 1), as the locks built on it expect.
class BinarySemaphore {
public:
    explicit BinarySemaphore(bool available = true) : available_(available) {}
    BinarySemaphore(const BinarySemaphore&) = delete;
    BinarySemaphore& operator=(const BinarySemaphore&) = delete;

    void Acquire();
    // True when taken, false when the time ran out.
    bool TryAcquireFor(uint32_t milliseconds);
    void Release();

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool available_;
};

} // namespace plat
