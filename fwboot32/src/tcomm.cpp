/*
 * Drives one serial line for the boot library. TCOMM keeps the line settings as small codes and
 * validates them in its setters. TCOMM_32 opens the platform port and applies only the valid
 * settings. It writes with a time limit per character and reads through a 256-byte read-ahead
 * buffer. ReceiveFrame builds frames between a start and an end character in rxBuffer_, and a
 * frame can span several calls. Settings made before Open are applied by Open, while OpenPort
 * keeps the port's own. ReadSettings pulls the port's values back into the codes.
 */
#include "tcomm.h"

#include "bootexpn.h"

#include <algorithm>
#include <cstdlib>

namespace fwboot {

namespace {

// The rate codes that opening a port applies; 560 (56000 bit/s) is accepted by the setter only.
bool IsPortRateCode(uint16_t code)
{
    static constexpr uint16_t kCodes[] = {12, 24, 48, 96, 192, 384, 576, 1152, 1280, 2560};
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

} // namespace

uint32_t TimeDivisor()
{
    // The environment is read anew on each call, so each character wait sees the current value.
    const char* value = std::getenv("DCT_FWBOOT_TIME_DIVISOR");
    if (!value)
        return 1;
    long n = std::strtol(value, nullptr, 10);
    // strtol takes a leading number, so "5x" gives 5. Anything outside 1..100, including an
    // unreadable value, gives 1.
    return (n >= 1 && n <= 100) ? uint32_t(n) : 1;
}

void TCOMM::SetPortName(const std::string& name)
{
    if (name.size() > 5)
        throw TCOMM_EXPN{kCommPortName};
    portName_ = name;
}

void TCOMM::SetBaudRate(uint32_t bitsPerSecond)
{
    static constexpr uint32_t kCodes[] = {12, 24, 48, 96, 192, 384, 560, 576, 1152, 1280, 2560};
    // Integer division keeps only whole hundreds. Example: 9650 gives code 96, which is stored and
    // reported as 9600.
    const uint32_t code = bitsPerSecond / 100;
    if (std::find(std::begin(kCodes), std::end(kCodes), code) == std::end(kCodes)) {
        rateCode_ = 0;
        throw TCOMM_EXPN{kCommBaudRate};
    }
    rateCode_ = uint16_t(code);
}

void TCOMM::SetDataBits(uint8_t bits)
{
    if (bits < 5 || bits > 8) {
        dataBits_ = 0;
        throw TCOMM_EXPN{kCommDataBits};
    }
    dataBits_ = bits;
}

void TCOMM::SetParity(uint8_t parity)
{
    if (parity > 2) {
        parity_ = 0;
        throw TCOMM_EXPN{kCommParity};
    }
    parity_ = parity;
}

void TCOMM::SetStopBits(uint8_t stopBits)
{
    if (stopBits > 2) {
        stopBits_ = 0;
        throw TCOMM_EXPN{kCommStopBits};
    }
    // Code 1 is stored as 2, so a setter call never leaves 1. Only Reset stores 1.
    stopBits_ = stopBits == 0 ? 0 : 2;
}

TCOMM_32& TCOMM_32::operator=(const TCOMM_32& other)
{
    // Only the TCOMM part is copied. port_ and the read-ahead state stay those of this object.
    TCOMM::operator=(other);
    return *this;
}

void TCOMM_32::OpenDevice()
{
    const unsigned number = plat::ComPortNumber(portName_);
    // Number 0 means the name maps to no port.
    if (number == 0 || !port_.Open(plat::ComDevicePath(number)))
        throw TCOMM_EXPN{kCommOpen};
    // Discards read-ahead characters, so none from an earlier port are handed out.
    DropReadAhead();
}

void TCOMM_32::ApplySettings(bool stopCodeOneIsTwo)
{
    plat::LineSettings s;
    if (!port_.GetSettings(s))
        return;
    s.baudRate = 0; // kept unless set below
    // Codes valid for the setter but missing here, such as 560, keep the port's rate.
    if (IsPortRateCode(rateCode_) && plat::IsSupportedBaudRate(GetBaudRate()))
        s.baudRate = GetBaudRate();
    if (dataBits_ >= 5 && dataBits_ <= 8)
        s.dataBits = dataBits_;
    // Open passes true, so stopBits_ 1 (as after Reset) sets two stop bits. WriteSettings passes
    // false, which leaves the port's stop bits as they are.
    if (stopBits_ == 0 || stopBits_ == 2 || (stopBits_ == 1 && stopCodeOneIsTwo))
        s.stopBits = stopBits_ == 0 ? plat::StopBits::One : plat::StopBits::Two;
    if (parity_ <= 2)
        s.parity = parity_ == 0 ? plat::Parity::None : (parity_ == 1 ? plat::Parity::Odd : plat::Parity::Even);
    // As with the queue sizes, a refusal leaves the port as it was.
    port_.SetSettings(s);
}

void TCOMM_32::Open()
{
    OpenDevice();
    ApplySettings(true);
}

void TCOMM_32::OpenPort()
{
    OpenDevice();
}

void TCOMM_32::Close()
{
    port_.Close();
    DropReadAhead();
}

void TCOMM_32::Purge()
{
    DropReadAhead();
    if (!port_.Purge(true, true))
        throw TCOMM_EXPN{kCommPurge};
}

void TCOMM_32::SendChar(uint8_t c)
{
    if (!port_.Write(&c, 1, timeout_))
        throw TCOMM_EXPN{kCommSend};
}

void TCOMM_32::Send(const std::string& text)
{
    // The write time limit is the time-out per character; a write that does not finish in it fails.
    const uint32_t limit = uint32_t(std::max<size_t>(text.size(), 1)) * timeout_;
    if (!port_.Write(text.data(), text.size(), limit))
        throw TCOMM_EXPN{kCommSend};
}

bool TCOMM_32::ReceiveChar(uint8_t& c)
{
    c = 0;
    if (aheadPos_ == aheadLen_) {
        // Example: timeout_ 100 with divisor 100 gives 1 ms. The floor of 1 keeps a wait from
        // dropping to 0.
        const uint32_t wait = std::max<uint32_t>(1, timeout_ / TimeDivisor());
        // Takes up to 256 available bytes at once; later calls hand them out without waiting on
        // the driver.
        long n = port_.ReadWait(ahead_.data(), ahead_.size(), wait);
        if (n < 0)
            throw TCOMM_EXPN{kCommReceive};
        aheadPos_ = 0;
        // Storing 0 after a time-out makes the next call read from the driver again.
        aheadLen_ = size_t(n);
        if (n == 0)
            return false;
    }
    c = ahead_[aheadPos_++];
    return true;
}

std::string TCOMM_32::ReceiveFrame(uint32_t reads, uint8_t start, uint8_t end)
{
    // A frame begun in an earlier call is kept and completed here.
    if (start == 0)
        inFrame_ = true;
    // With start 0, inFrame_ was set above, so every received character is collected.
    for (uint32_t i = 0; i < reads; ++i) {
        uint8_t c;
        if (!ReceiveChar(c))
            continue;
        if (!inFrame_) {
            inFrame_ = c == start;
            continue;
        }
        // At most 4095 characters are collected before the frame is dropped.
        if (writePos_ >= kReceiveBufferSize - 1) {
            // Longer than the buffer: drop what was collected and wait for the next frame.
            writePos_ = 0;
            if (start != 0) {
                inFrame_ = c == start;
                continue;
            }
        }
        rxBuffer_[writePos_++] = char(c);
        // The start character is not kept, and a repeated start restarts collection. Example: STX
        // 'a' STX 'O' 'K' CR gives "OK".
        if (c == start)
            writePos_ = 0;
        else if (c == end) {
            // writePos_ - 1 leaves out the stored end character.
            std::string frame(rxBuffer_.data(), writePos_ - 1);
            inFrame_ = false;
            writePos_ = 0;
            return frame;
        }
    }
    // inFrame_ and writePos_ are kept, so the next call continues a partly received frame.
    return {};
}

void TCOMM_32::ReadSettings()
{
    if (!port_.IsOpen())
        throw TCOMM_EXPN{kCommOpen};
    plat::LineSettings s;
    if (!port_.GetSettings(s))
        return;
    switch (s.parity) {
    case plat::Parity::None:
        parity_ = 0;
        break;
    case plat::Parity::Odd:
        parity_ = 1;
        break;
    case plat::Parity::Even:
        parity_ = 2;
        break;
    default:
        break;
    }
    // Any stop setting other than one is recorded as code 2.
    stopBits_ = s.stopBits == plat::StopBits::One ? 0 : 2;
    // Taken as reported, without the 5..8 check of SetDataBits.
    dataBits_ = s.dataBits;
    static constexpr uint32_t kRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 128000, 256000};
    // Only listed rates reach SetBaudRate, so it cannot throw here. Other rates leave rateCode_
    // unchanged.
    if (std::find(std::begin(kRates), std::end(kRates), s.baudRate) != std::end(kRates))
        SetBaudRate(s.baudRate);
}

void TCOMM_32::WriteSettings()
{
    if (!port_.IsOpen())
        throw TCOMM_EXPN{kCommOpen};
    ApplySettings(false);
}

void TCOMM_32::Reset()
{
    dataBits_ = 8;
    parity_ = 0;
    stopBits_ = 1;
    rateCode_ = 96;
    rxQueueSize_ = 2400;
    txQueueSize_ = 1200;
    timeout_ = 100;
    portName_ = "COM1";
    // Close also drops the read-ahead characters. inFrame_ and writePos_ are not reset here.
    Close();
}

} // namespace fwboot
