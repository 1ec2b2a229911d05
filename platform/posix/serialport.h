#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

class WakeEvent;

enum class Parity : uint8_t { None, Odd, Even, Mark, Space };
enum class StopBits : uint8_t { One, Two };

// The escape functions of a serial port: the modem lines and the break state.
enum class EscapeFunction : uint8_t { SetDtr, ClrDtr, SetRts, ClrRts, SetBreak, ClrBreak };

struct LineSettings {
    uint32_t baudRate = 9600; // 0: the rate is left as it is (GetSettings: a rate outside the supported list)
    uint8_t dataBits = 8;     // 5 to 8
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
    bool dtr = true; // line raised
    bool rts = true;
};

constexpr unsigned kFirstComPort = 1;
constexpr unsigned kLastComPort = 32;

// The device of COM n: the environment variable DCT_COM<n> when set, else COM1-16 /dev/ttyS0-15,
// COM17-24 /dev/ttyUSB0-7, COM25-32 /dev/ttyACM0-7. Empty outside 1..32.
std::string ComDevicePath(unsigned port);
// The number n of a port name "COM<n>" (letters in any case, n from 1 to 32 without leading zero); 0 for
// any other name.
unsigned ComPortNumber(const std::string& name);
// True when COM n resolves to an existing terminal device. Opens nothing; a standard serial device whose
// driver reports no hardware behind it counts as missing.
bool PortExists(unsigned port);
// The rates a port can be set to: 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200 and 230400 bit/s.
bool IsSupportedBaudRate(uint32_t rate);

// One serial port, open exclusively and in raw mode, without flow control. Reads never block longer than
// they are asked to; writes deliver every byte or fail. Not shared between threads without a lock.
class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;
    SerialPort(SerialPort&& other) noexcept;
    SerialPort& operator=(SerialPort&& other) noexcept;

    // Opens the device for reading and writing, exclusively, in raw mode. The line format (rate, data bits,
    // parity, stop bits) stays as the device had it. False when it does not exist, is no terminal, is in use
    // or refuses; LastError tells why. An open port is closed first.
    bool Open(const std::string& devicePath);
    // Opens as above, then applies the settings; a refused setting closes the port again.
    bool Open(const std::string& devicePath, const LineSettings& settings);
    bool OpenCom(unsigned port, const LineSettings& settings);
    bool IsOpen() const { return fd_ >= 0; }
    // Releases the port so that it can be opened again; nothing when not open.
    void Close();
    const std::string& DevicePath() const { return path_; }

    // The current line settings; the modem lines read as raised where the device cannot tell them.
    bool GetSettings(LineSettings& settings) const;
    // Applies rate, format and the two modem lines. Refuses (and changes nothing) an unsupported rate, data
    // bits outside 5..8 or a parity the system lacks. A pseudo-terminal's refusal of the modem lines is not an
    // error.
    bool SetSettings(const LineSettings& settings);

    // Takes what the driver holds, up to max bytes, without waiting. Returns the count, or -1 when the port
    // failed (for example a device that went away).
    long Read(void* buffer, size_t max);
    // As Read, but waits up to timeoutMs for the first byte; 0 when none came.
    long ReadWait(void* buffer, size_t max, uint32_t timeoutMs);
    // Bytes waiting in the driver's input queue; -1 when the port failed.
    long QueuedInput() const;
    // What WaitEvent saw; more than one may be set.
    struct Events {
        bool input = false;  // bytes to read
        bool woken = false;  // the wake-up was signalled (and is cleared)
        bool failed = false; // hang-up or error: the device has gone
    };
    // Waits up to timeoutMs for input, a failure of the port or the wake-up, whichever comes first.
    Events WaitEvent(WakeEvent& wake, uint32_t timeoutMs) const;
    // Writes all count bytes. False when the port fails or timeoutMs passes before the driver took them all.
    bool Write(const void* data, size_t count, uint32_t timeoutMs);
    // Discards what the driver holds in its input and/or output queue.
    bool Purge(bool input, bool output);
    bool Escape(EscapeFunction function);

    // errno of the last failed operation and its text.
    int LastError() const { return error_; }
    std::string LastErrorText() const;

private:
    bool Fail(int error) const;
    // Waits for input; true when some is there, false on time-out; error_ set when the port failed.
    int WaitInput(uint32_t timeoutMs) const;

    int fd_ = -1;
    std::string path_;
    mutable int error_ = 0;
};

} // namespace plat
