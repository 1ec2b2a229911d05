#pragma once

// A notification hub for tests that keeps a copy of every message posted to it.

#include "notificationbase.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class HubRecorder {
public:
    struct Entry {
        uint8_t ok;
        uint32_t typeMask;
        std::string text;
    };

    HubRecorder();
    ~HubRecorder();
    HubRecorder(const HubRecorder&) = delete;
    HubRecorder& operator=(const HubRecorder&) = delete;

    NotificationDXR& Hub() { return *hub_; }
    std::vector<Entry> Messages() const;
    // Only the messages whose type mask is exactly mask (5 received, 9 sent, 16 program).
    std::vector<Entry> Messages(uint32_t mask) const;
    // Waits until count messages of the mask were posted.
    bool WaitFor(uint32_t mask, size_t count, std::chrono::milliseconds timeout) const;
    void Clear();

private:
    std::unique_ptr<NotificationDXR> hub_;
};

} // namespace testsupport
