/*
 * Wraps texts in serial frames on top of TCOMM_32. Send builds prefix, address text, text and
 * optional block check character, then postfix, and refuses anything longer than 1024 characters.
 * ReceiveFrame takes its start and end characters from the prefix and postfix. It then checks the
 * leading address and the check character before handing the text back. The constructors fill the
 * line and frame settings from defaults, a standard kind or a settings record.
 */
#include "tserialframe.h"

#include "bootexpn.h"

#include <cstdio>
#include <cstring>

namespace fwboot {

namespace {

// Covers the whole frame, prefix and postfix included.
constexpr size_t kMaxFrameLength = 1024;

} // namespace

TSERIALFRAME::TSERIALFRAME(Standard kind)
{
    rxQueueSize_ = 1024;
    txQueueSize_ = 1024;
    timeout_ = 10;
    prefix_[0] = 0x02;
    postfix_[0] = '\r';
    postfix_[1] = '\n';
    bccMode_ = kind == Standard::WithBcc ? 2 : 0;
}

TSERIALFRAME::TSERIALFRAME(const TSERIALFRAME_SETTINGS& s)
{
    dataBits_ = s.DataBits;
    parity_ = s.Parity;
    // Other values are kept as given; ApplySettings then leaves the port's stop bits.
    stopBits_ = (s.StopBits == 1 || s.StopBits == 2) ? 2 : s.StopBits;
    const uint32_t code = s.BaudRate / 100;
    rateCode_ = code <= 0xFFFF ? uint16_t(code) : 0; // 0 leaves the port's rate
    rxQueueSize_ = s.RxBufferSize;
    txQueueSize_ = s.TxBufferSize;
    timeout_ = s.Timeout != 0 ? s.Timeout : 100; // a time-out of 0 would never wait
    // strnlen stops at the array size, so a name filling all bytes without a terminator is still
    // read.
    portName_.assign(s.PortName, strnlen(s.PortName, sizeof s.PortName));
    std::memcpy(prefix_, s.Prefix, 3);
    std::memcpy(postfix_, s.Postfix, 3);
    address_ = s.Address;
    addressMode_ = s.AddressMode;
    bccMode_ = s.BccMode;
}

// Example: "AB" gives 0x41 ^ 0x42 = 0x03. That is below 0x20, so the result is 0x23, '#'.
char TSERIALFRAME::Bcc(const std::string& text)
{
    uint8_t x = 0;
    for (char c : text)
        x ^= uint8_t(c);
    x &= 0x7F;
    if (x < 0x20)
        x += 0x20;
    else if (x == 0x7F)
        x = 0x20;
    return char(x);
}

void TSERIALFRAME::AppendBcc(std::string& text) const
{
    if (bccMode_ >= 1 && bccMode_ <= 3)
        text += Bcc(text);
}

void TSERIALFRAME::Send(const std::string& text)
{
    std::string body = text;
    // Modes above 3 pass this test, but AppendBcc adds nothing for them.
    if (bccMode_ != 0)
        AppendBcc(body);
    std::string frame;
    for (uint8_t c : prefix_)
        if (c)
            frame += char(c);
    // The check character covers only the text, not the prefix or address.
    frame += AddressText();
    frame += body;
    for (uint8_t c : postfix_)
        if (c)
            frame += char(c);
    // A cut frame would reach the device as a different command.
    if (frame.size() > kMaxFrameLength)
        throw TCOMM_EXPN{kCommSend};
    TCOMM_32::Send(frame);
}

std::string TSERIALFRAME::AddressText() const
{
    char buf[16];
    if (addressMode_ == 1)
        std::snprintf(buf, sizeof buf, "%02u", unsigned(address_));
    else if (addressMode_ == 2)
        std::snprintf(buf, sizeof buf, "S%u", unsigned(address_));
    else
        return {};
    return buf;
}

std::string TSERIALFRAME::ReceiveFrame(uint32_t reads, uint8_t, uint8_t)
{
    // Start is the last nonzero prefix character and end the first nonzero postfix character.
    // Example: STX with CR LF gives 0x02 and CR. The LF after CR then arrives outside a frame and
    // is skipped.
    const uint8_t start = prefix_[2] ? prefix_[2] : (prefix_[1] ? prefix_[1] : prefix_[0]);
    const uint8_t end = postfix_[0] ? postfix_[0] : (postfix_[1] ? postfix_[1] : postfix_[2]);
    std::string frame = TCOMM_32::ReceiveFrame(reads, start, end);
    if (frame.empty())
        return frame;
    // An answer of another device, or one the line corrupted, must not be taken for ours.
    const std::string address = AddressText();
    // Example: address mode 1 with address 5 requires the frame to begin with "05".
    if (frame.compare(0, address.size(), address) != 0)
        throw TSERIALFRAME_EXPN{1};
    frame.erase(0, address.size());
    // The check is computed over the frame minus its last character. An empty frame fails.
    if (bccMode_ >= 1 && bccMode_ <= 3 && (frame.empty() || frame.back() != Bcc(frame.substr(0, frame.size() - 1))))
        throw TSERIALFRAME_EXPN{1};
    return frame;
}

void TSERIALFRAME::Reset()
{
    TCOMM_32::Reset();
    // bccMode_ is left as it was; only the frame characters and address are cleared.
    std::memset(prefix_, 0, sizeof prefix_);
    std::memset(postfix_, 0, sizeof postfix_);
    address_ = 0;
    addressMode_ = 0;
}

} // namespace fwboot
