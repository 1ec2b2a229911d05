#pragma once

#include "tcomm.h"

#include "fwboot32.h"

namespace fwboot {

// Texts wrapped in frames: prefix characters, optional address, text, optional block check character,
// postfix characters.
class TSERIALFRAME : public TCOMM_32 {
public:
    // Kind 0: STX, text, CR LF at 9600 bit/s, 8 data bits, no parity, two stop bits, 10 ms, queues 1024/1024;
    // kind 1: the same with the block check character (the boot protocol frame).
    enum class Standard { Plain, WithBcc };

    TSERIALFRAME() = default; // the line defaults, no frame characters
    explicit TSERIALFRAME(Standard kind);
    explicit TSERIALFRAME(const TSERIALFRAME_SETTINGS& settings);

    void Send(const std::string& text) override;
    // The start and end characters come from the prefix and postfix. An answer must carry the frame's
    // address and, with the block check on, a right check character; the address is removed, the check
    // character stays. A frame that fails either is a transmission error (TSERIALFRAME_EXPN 1).
    std::string ReceiveFrame(uint32_t reads, uint8_t start, uint8_t end) override;
    std::string ReceiveFrame(uint32_t reads) { return ReceiveFrame(reads, 0, 0); }
    void Reset() override;
    void AppendBcc(std::string& text) const;

    // XOR of the characters in 7 bits, moved into the printable range 0x20..0x7E.
    static char Bcc(const std::string& text);

private:
    // The address as it stands in a frame: "%02u", "S%u" or nothing.
    std::string AddressText() const;

    uint8_t prefix_[3]{};
    uint8_t postfix_[3]{};
    uint32_t address_ = 0;
    uint32_t addressMode_ = 0;
    uint32_t bccMode_ = 0;
};

} // namespace fwboot
