#pragma once

// The line settings of one COM port, and their text form "{ 1, 2580, 0, 1, 8, 0, 0 }" (hexadecimal).

#include "mscbase.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

class ComWinNTSerialParameter {
public:
    class EX_IllegalParameter : public EX_Base {
    public:
        explicit EX_IllegalParameter(const std::string& name) : EX_Base("ComWinNTSerialParameter::EX_IllegalParameter")
        {
            GetStream() << "the given value of the parameter " << name << " was invalid";
        }
    };
    class EX_ErrorWhileLoading : public EX_Base {
    public:
        EX_ErrorWhileLoading() : EX_Base("ComWinNTSerialParameter::EX_ErrorWhileLoading")
        {
            GetStream() << "error while loading the parameters from a input-stream";
        }
    };

    static constexpr uint32_t MIN_PORT = 1, MAX_PORT = 32;
    static constexpr uint32_t MIN_BAUD = 1200, MAX_BAUD = 115200;

    // Checks port, baud rate, parity (0 none, 1 odd, 2 even), stop bits and data bits in this order.
    ComWinNTSerialParameter(uint32_t port, uint32_t baudrate, uint8_t parity, uint8_t stopBits, uint8_t dataBits,
                            uint8_t dtr, uint8_t rts);

    uint32_t GetPort() const { return port_; }
    uint32_t GetBaudrate() const { return baudrate_; }
    uint8_t GetParity() const { return parity_; }
    uint8_t GetStartStopBits() const { return stopBits_; }
    uint8_t GetDatabits() const { return dataBits_; }
    uint8_t GetDTR() const { return dtr_; }
    uint8_t GetRTS() const { return rts_; }

    static std::ostream& Write(std::ostream& out, const ComWinNTSerialParameter& settings);
    // Accepts the seven- and the five-number form; stores the values without range checks.
    // Throws EX_ErrorWhileLoading; the fields read before the failure keep their new values.
    static std::istream& Read(std::istream& in, ComWinNTSerialParameter& settings);

    bool operator==(const ComWinNTSerialParameter&) const = default;

private:
    uint32_t port_;
    uint32_t baudrate_;
    uint8_t parity_;
    uint8_t stopBits_;
    uint8_t dataBits_;
    uint8_t dtr_;
    uint8_t rts_;
};
