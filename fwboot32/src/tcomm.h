#pragma once

#include "posix/serialport.h"

#include <array>
#include <cstdint>
#include <string>

namespace fwboot {

// Line settings and receive state of the boot library's own serial line.
class TCOMM {
public:
    static constexpr size_t kReceiveBufferSize = 4096;

    // On a bad value each setter throws TCOMM_EXPN; the rate, data-bit, parity and stop setters then leave 0.
    void SetPortName(const std::string& name);
    void SetBaudRate(uint32_t bitsPerSecond);
    void SetDataBits(uint8_t bits);
    void SetParity(uint8_t parity);
    void SetStopBits(uint8_t stopBits);

    const std::string& GetPortName() const { return portName_; }
    uint32_t GetBaudRate() const { return uint32_t(rateCode_) * 100; }
    uint8_t GetDataBits() const { return dataBits_; }
    uint8_t GetParity() const { return parity_; }
    uint8_t GetStopBits() const { return stopBits_; }
    uint16_t GetTimeout() const { return timeout_; }

protected:
    uint8_t dataBits_ = 8;
    uint8_t parity_ = 0;
    uint8_t stopBits_ = 2;   // 0 one stop bit, 1 and 2 two
    uint16_t rateCode_ = 96; // bit/s divided by 100
    uint16_t rxQueueSize_ = 2400;
    uint16_t txQueueSize_ = 1200;
    uint16_t timeout_ = 100; // ms per character
    std::string portName_ = "COM1";
    bool inFrame_ = false;
    uint32_t writePos_ = 0;
    std::array<char, kReceiveBufferSize> rxBuffer_{};
};

// TCOMM with an open port. Every failure throws TCOMM_EXPN with its code.
class TCOMM_32 : public TCOMM {
public:
    TCOMM_32() = default;
    // Copies settings and receive state, never the port.
    TCOMM_32(const TCOMM_32& other) : TCOMM(other) {}
    TCOMM_32& operator=(const TCOMM_32& other);
    virtual ~TCOMM_32() = default;

    // Opens the named port and applies every setting that is valid; the port keeps the others.
    virtual void Open();
    // Opens without changing the port's settings.
    virtual void OpenPort();
    virtual void Close();
    virtual void Purge();
    virtual void SendChar(uint8_t c);
    virtual void Send(const std::string& text);
    // Reads up to `reads` characters until a frame from start to end is complete; empty when none came.
    virtual std::string ReceiveFrame(uint32_t reads, uint8_t start, uint8_t end);
    // One read of at most one character, waiting at most the time-out; false on time-out.
    virtual bool ReceiveChar(uint8_t& c);
    virtual void ReadSettings();
    virtual void WriteSettings();
    virtual void Reset();

    bool IsOpen() const { return port_.IsOpen(); }

private:
    void OpenDevice();
    // Sets every valid setting on the open port; the port keeps the others.
    void ApplySettings(bool stopCodeOneIsTwo);
    void DropReadAhead() { aheadPos_ = aheadLen_ = 0; }

    plat::SerialPort port_;
    // Characters taken from the driver but not yet handed out; a purge discards them too.
    std::array<uint8_t, 256> ahead_{};
    size_t aheadPos_ = 0;
    size_t aheadLen_ = 0;
};

// Closes a port when the scope ends, on errors and cancels too.
class PortCloser {
public:
    explicit PortCloser(TCOMM_32& port) : port_(port) {}
    ~PortCloser() { port_.Close(); }
    PortCloser(const PortCloser&) = delete;
    PortCloser& operator=(const PortCloser&) = delete;

private:
    TCOMM_32& port_;
};

// Divides every character wait so that tests of silent devices run fast; 1 unless DCT_FWBOOT_TIME_DIVISOR
// (test use only) names 1 to 100.
uint32_t TimeDivisor();

} // namespace fwboot
