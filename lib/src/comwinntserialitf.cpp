/*
 * Serial interface that works through the shared ComWinNTSerialDevice for its port. Construction
 * stores the settings, registers as a listener and posts an open, returning once the device thread
 * has served it. Reads take bytes from the device's receive buffer, and writes queue bytes and
 * post write requests. A lost port arrives through OnPortLost, which stops further writes and
 * hands the reason to the base read thread.
 */
#include "protocol/comwinntserialitf.h"

#include <sstream>

ComWinNTSerialItf::ComWinNTSerialItf(const ComWinNTSerialParameter& settings, bool autoStart)
    : ComSerialItf(READ_BUFFER_SIZE, autoStart, POLL_INTERVAL_MS), settings_(settings)
{
    OpenPort();
}

ComWinNTSerialItf::ComWinNTSerialItf(std::istream& settingsText, bool autoStart)
    : ComSerialItf(READ_BUFFER_SIZE, autoStart, POLL_INTERVAL_MS), settings_(1, 57600, 0, 1, 8, 0, 0)
{
    // The defaults are replaced field by field; a malformed text throws out of the constructor.
    ReadSettings(settingsText);
    OpenPort();
}

ComWinNTSerialItf::~ComWinNTSerialItf() noexcept(false)
{
    try {
        Device()->RemoveListener(this);
    } catch (...) {}
    // The read thread calls this object's overrides; end it before they go.
    Deactivate();
    try {
        ComWinNTSerialDevice* device = Device();
        // WaitRequestTaken stops waiting once the device thread has ended, so this does not block
        // on a finished thread.
        device->Request(ComWinNTSerialDevice::REQUEST_CLOSE);
        device->WaitRequestTaken(ComWinNTSerialDevice::REQUEST_CLOSE);
    } catch (...) {}
}

void ComWinNTSerialItf::OpenPort()
{
    port_ = static_cast<uint16_t>(settings_.GetPort());
    ComWinNTSerialDevice* device = Device();
    // Listening starts before the open, so a loss reported during it reaches this object.
    device->AddListener(this);
    device->SetSettings(settings_);
    device->Request(ComWinNTSerialDevice::REQUEST_OPEN);
    device->WaitRequestTaken(ComWinNTSerialDevice::REQUEST_OPEN);
}

ComWinNTSerialDevice* ComWinNTSerialItf::Device() const
{
    // Looked up by port on each call; Get creates and starts a device if none exists yet.
    return ComWinNTSerialDevice::Get(port_);
}

std::string ComWinNTSerialItf::GetDescription() const
{
    static const char parity[] = {'N', 'O', 'E'};
    std::ostringstream out;
    // Example: port 3, 9600 baud, 8 data bits, parity 2 and 1 stop bit give Com 3 [9600baud/8E1];
    // a parity above 2 prints ?.
    out << "Com " << port_ << " [" << settings_.GetBaudrate() << "baud/" << unsigned(settings_.GetDatabits())
        << (settings_.GetParity() < 3 ? parity[settings_.GetParity()] : '?') << unsigned(settings_.GetStartStopBits())
        << "]";
    return out.str();
}

uint16_t ComWinNTSerialItf::Read(uint8_t* buffer, uint16_t maximum)
{
    if (!buffer)
        throw EX_ReadError("no input-buffer given");
    return Device()->TakeReceived(buffer, maximum);
}

void ComWinNTSerialItf::OnPortLost(const std::string& reason)
{
    // While set, Write and WriteChar drop their bytes.
    portLost_ = true;
    ReportPortLost(reason);
}

void ComWinNTSerialItf::Write(const uint8_t* bytes, uint32_t count)
{
    if (!bytes || portLost_)
        return;
    ComWinNTSerialDevice* device = Device();
    if (characterDelay_ == 0) {
        // The device takes at most 65535 bytes at a time.
        for (uint32_t done = 0; done < count;) {
            uint16_t n = static_cast<uint16_t>(std::min<uint32_t>(count - done, 0xFFFF));
            device->AppendSend(bytes + done, n);
            done += n;
        }
        device->Request(ComWinNTSerialDevice::REQUEST_WRITE);
        return;
    }
    // With a delay, each byte is queued and requested alone and the caller sleeps after each, so
    // 10 bytes at 5 ms block about 50 ms.
    for (uint32_t i = 0; i < count; ++i) {
        device->AppendSend(bytes + i, 1);
        device->Request(ComWinNTSerialDevice::REQUEST_WRITE);
        MscSleep(characterDelay_);
    }
}

uint8_t ComWinNTSerialItf::ReadChar()
{
    uint8_t byte = 0;
    // Blocks without limit, checking every 100 ms.
    while (Device()->TakeReceived(&byte, 1) == 0)
        MscSleep(100);
    return byte;
}

void ComWinNTSerialItf::WriteChar(uint8_t byte)
{
    if (portLost_)
        return;
    ComWinNTSerialDevice* device = Device();
    device->AppendSend(&byte, 1);
    device->Request(ComWinNTSerialDevice::REQUEST_WRITE);
}

void ComWinNTSerialItf::SetCharacterDelay(uint32_t milliseconds)
{
    MscLockGuard guard(GetLockHandle());
    characterDelay_ = milliseconds;
}

bool ComWinNTSerialItf::IsDataAvailable()
{
    return Device()->HasReceived();
}

bool ComWinNTSerialItf::IsPortOpen()
{
    return Device()->IsPortOpened();
}

void ComWinNTSerialItf::ReadSettings(std::istream& in)
{
    ComWinNTSerialParameter::Read(in, settings_);
}

void ComWinNTSerialItf::WriteSettings(std::ostream& out)
{
    ComWinNTSerialParameter::Write(out, settings_);
}
