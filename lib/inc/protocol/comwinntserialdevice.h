#pragma once

// One COM port, shared by every serial interface on it. Its own thread ("serial-device", time-critical
// priority) alone opens, reads, writes and closes the port; other threads post request bits and use the
// two buffers, all under "device-lock". Devices are created on first use and kept until the process ends.
//
//   0 initial -> 1 idle --open--> 2 opening --ok--> 3 opened (waits on the port) <--> 4 writing
//                  ^                  |fail: a busy port is retried 20 times, a poll interval apart;
//                  |                  |      a port that does not exist is not retried
//                  +------------------+<------------- close: 8 closing <----------+
//                  +<------------- the port hangs up (reported to the listeners) -+
//   terminate: 5 (the request loop ends, the port stays as it is)
//   A close outranks a write of the same pass, but bytes queued for the open port go out before it closes.
//
// The thread never sleeps a fixed time: it waits with poll() on the port and on a wake-up that every
// request signals, at most a poll interval. Received bytes are handed to the listeners at once.

#include "mscthread.h"
#include "posix/serialport.h"
#include "posix/wakeevent.h"
#include "protocol/comwinntserialparameter.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class ComWinNTSerialDevice : public MscThread {
public:
    // Request bits.
    enum : uint16_t {
        REQUEST_CLOSE = 0,
        REQUEST_DTR = 1,
        REQUEST_RTS = 2,
        REQUEST_OPEN = 3,
        REQUEST_WRITE = 4,
        REQUEST_TERMINATE = 5
    };
    enum : uint16_t {
        STATE_INITIAL = 0,
        STATE_IDLE = 1,
        STATE_OPENING = 2,
        STATE_OPENED = 3,
        STATE_WRITING = 4,
        STATE_TERMINATED = 5,
        STATE_DTR = 6,
        STATE_RTS = 7,
        STATE_CLOSING = 8
    };

    // Told on the device thread; must not call back into the device's requests.
    class Listener {
    public:
        virtual void OnReceived() = 0;
        // The open port went away (adapter pulled, terminal closed); the device is idle again.
        virtual void OnPortLost(const std::string& reason) = 0;

    protected:
        ~Listener() = default;
    };

    static constexpr size_t BUFFER_LIMIT = 65536;
    static constexpr size_t READ_CHUNK = 4096;
    static constexpr uint16_t OPEN_RETRIES = 20;
    static constexpr uint16_t POLL_INTERVAL_MS = 100;

    // The device of a port, created and started on first use. Throws std::runtime_error
    // "cannot create serial device COM<n>:" for a port outside 1..32.
    static ComWinNTSerialDevice* Get(uint16_t port);
    // True when the port resolves to a terminal device; opens nothing and creates no device.
    static bool PortExists(uint16_t port);
    static bool IsRegistered(uint16_t port);

    // The poll interval is the longest the thread waits without being asked.
    ComWinNTSerialDevice(uint16_t port, uint16_t pollInterval);
    ~ComWinNTSerialDevice() noexcept(false) override;

    // Take effect at the next open.
    void SetSettings(const ComWinNTSerialParameter& settings);
    ComWinNTSerialParameter GetSettings();
    // Posts a request and wakes the thread.
    void Request(uint16_t bit);
    // Returns once the thread has served the request (or has ended).
    void WaitRequestTaken(uint16_t bit);
    void AppendSend(const uint8_t* bytes, uint16_t count);
    uint16_t TakeReceived(uint8_t* destination, uint16_t maximum);
    bool HasReceived();

    void AddListener(Listener* listener);
    // After it returns the listener is called no more.
    void RemoveListener(Listener* listener);

    bool IsPortOpened() const { return portOpened_.load() != 0; }
    uint16_t GetState() const { return state_.load(); }
    uint16_t GetPort() const { return port_; }
    void SetLineLevels(bool dtr, bool rts);
    // Ends the thread's current wait.
    void Wake() override;

protected:
    void Run() override;

private:
    void Pass();
    void Step();
    bool Open();
    // Waits for the port or a request, then takes every byte the driver holds.
    void PollRead();
    // Waits up to the time for a request; at once when one this state serves is pending.
    void WaitForRequest(uint32_t milliseconds);
    // The wait between two attempts to open: only a close, a terminate or a stop cuts it short.
    void WaitBeforeRetry();
    bool ServablePending();
    void Flush();
    // The whole send buffer in one write; the caller holds the device lock. False when the port went away.
    bool WriteQueued();
    void ClosePort();
    void RetryOpen();
    // Closes the port that went away and tells the listeners.
    void PortLost(const std::string& reason);
    void PublishUntaken();

    MscLockable deviceLock_{"device-lock"};
    std::atomic<uint8_t> handleValid_{0};
    uint16_t port_;
    std::atomic<uint16_t> state_{STATE_INITIAL};
    uint16_t pending_ = 0;
    // The requests as the thread last saw them; guarded by takenMutex_, taken inside the device lock.
    uint16_t untaken_ = 0;
    bool loopEnded_ = false;
    std::mutex takenMutex_;
    std::condition_variable takenCondition_;
    uint16_t retryCount_ = 0;
    uint16_t pollInterval_;
    plat::SerialPort handle_;
    plat::WakeEvent wake_;
    ComWinNTSerialParameter settings_;
    std::string received_;
    std::string send_;
    uint8_t dtrLevel_ = 0;
    uint8_t rtsLevel_ = 0;
    std::atomic<uint8_t> portOpened_{0};
    std::mutex listenerMutex_;
    std::vector<Listener*> listeners_;
};
