#pragma once

// A serial interface on a COM port, over the port's shared device thread. Building one opens the
// port with its settings (the constructor returns after the open attempts); destroying one closes it.

#include "protocol/comserialitf.h"
#include "protocol/comwinntserialdevice.h"
#include "protocol/comwinntserialparameter.h"

#include <istream>

class ComWinNTSerialItf : public ComSerialItf, private ComWinNTSerialDevice::Listener {
public:
    static constexpr uint32_t READ_BUFFER_SIZE = 4096;
    static constexpr uint16_t POLL_INTERVAL_MS = 100;

    ComWinNTSerialItf(const ComWinNTSerialParameter& settings, bool autoStart);
    // Reads the settings text first (EX_ErrorWhileLoading, and no open, when it is wrong).
    ComWinNTSerialItf(std::istream& settingsText, bool autoStart);
    ~ComWinNTSerialItf() noexcept(false) override;

    // "Com 1 [57600baud/8N1]"
    std::string GetDescription() const override;
    uint16_t Read(uint8_t* buffer, uint16_t maximum) override;
    void Write(const uint8_t* bytes, uint32_t count) override;
    uint8_t ReadChar() override;
    void WriteChar(uint8_t byte) override;
    void SetCharacterDelay(uint32_t milliseconds) override;
    bool IsDataAvailable() override;
    bool IsPortOpen() override;
    bool WakesReader() const override { return true; }
    // Changes the interface's settings only; the open port keeps its own.
    void ReadSettings(std::istream& in) override;
    void WriteSettings(std::ostream& out) override;

    const ComWinNTSerialParameter& GetSettings() const { return settings_; }
    uint16_t GetPortNumber() const { return port_; }

private:
    void OpenPort();
    void OnReceived() override { WakeReader(); }
    void OnPortLost(const std::string& reason) override;
    ComWinNTSerialDevice* Device() const;

    std::atomic<uint32_t> characterDelay_{0};
    // Its port went away under it: what it writes now belongs to no session and is dropped.
    std::atomic<bool> portLost_{false};
    uint16_t port_ = 0;
    ComWinNTSerialParameter settings_;
};
