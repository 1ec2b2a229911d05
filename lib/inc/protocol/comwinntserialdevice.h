#pragma once

// One COM port, shared by every serial interface on it. Its own thread ("serial-device", time-critical
// priority) alone opens, polls, reads, writes and closes the port; other threads post request bits and
// use the two buffers, all under "device-lock". Devices are created on first use and kept until the
// process ends.
//
//   0 initial -> 1 idle --open--> 2 opening --ok--> 3 opened (poll 100 ms / 10 ms) <--> 4 writing
//                  ^                  |fail: retried 20 times, 100 ms apart       |
//                  +------------------+<------------- close: 8 closing <----------+
//   terminate: 5 (the request loop ends, the port stays as it is)
//   A close outranks a write of the same pass, but bytes queued for the open port go out before it closes.

#include "mscthread.h"
#include "posix/serialport.h"
#include "protocol/comwinntserialparameter.h"

#include <atomic>
#include <cstdint>
#include <string>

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

    static constexpr size_t BUFFER_LIMIT = 65536;
    static constexpr size_t READ_CHUNK = 200;
    static constexpr uint16_t OPEN_RETRIES = 20;
    static constexpr uint16_t POLL_INTERVAL_MS = 100;

    // The device of a port, created and started on first use. Throws std::runtime_error
    // "cannot create serial device COM<n>:" for a port outside 1..32.
    static ComWinNTSerialDevice* Get(uint16_t port);
    // True when the port resolves to a terminal device; opens nothing and creates no device.
    static bool PortExists(uint16_t port);
    static bool IsRegistered(uint16_t port);

    ComWinNTSerialDevice(uint16_t port, uint16_t pollInterval);
    ~ComWinNTSerialDevice() noexcept(false) override;

    // Take effect at the next open.
    void SetSettings(const ComWinNTSerialParameter& settings);
    ComWinNTSerialParameter GetSettings();
    // Posts a request; it is served at the thread's next pass.
    void Request(uint16_t bit);
    // Returns once the thread has served the request (or has ended).
    void WaitRequestTaken(uint16_t bit);
    void AppendSend(const uint8_t* bytes, uint16_t count);
    uint16_t TakeReceived(uint8_t* destination, uint16_t maximum);
    bool HasReceived();

    bool IsPortOpened() const { return portOpened_.load() != 0; }
    uint16_t GetState() const { return state_.load(); }
    uint16_t GetPort() const { return port_; }
    void SetLineLevels(bool dtr, bool rts);

protected:
    void Run() override;

private:
    void Pass();
    void Step();
    bool Open();
    void PollRead();
    void Flush();
    // The whole send buffer in one write; the caller holds the device lock.
    void WriteQueued();
    void ClosePort();
    void RetryOpen();

    MscLockable deviceLock_{"device-lock"};
    std::atomic<uint8_t> handleValid_{0};
    uint16_t port_;
    std::atomic<uint16_t> state_{STATE_INITIAL};
    uint16_t pending_ = 0;
    std::atomic<uint16_t> untaken_{0};
    uint16_t retryCount_ = 0;
    uint16_t pollInterval_;
    plat::SerialPort handle_;
    ComWinNTSerialParameter settings_;
    std::string received_;
    std::string send_;
    uint8_t dtrLevel_ = 0;
    uint8_t rtsLevel_ = 0;
    std::atomic<uint8_t> portOpened_{0};
};
