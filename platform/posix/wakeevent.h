#pragma once

#include <cstdint>

namespace plat {

// An auto-reset event that a poll() can wait on beside other descriptors: Signal from any thread, the
// waiter clears it. Signals before the wait are kept, so none is lost between a test and the wait.
class WakeEvent {
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    void Signal();
    // True when it was signalled since the last Clear.
    bool Clear();
    // Waits up to timeoutMs (0: not at all) for a signal, which it clears; true when one came.
    bool Wait(uint32_t timeoutMs);
    // The descriptor that becomes readable when signalled.
    int Descriptor() const { return fd_; }

private:
    int fd_ = -1;
};

} // namespace plat
