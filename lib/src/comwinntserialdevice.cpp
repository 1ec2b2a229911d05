#include "protocol/comwinntserialdevice.h"

#include "posix/threads.h"

#include <map>
#include <stdexcept>

namespace {

// Never destroyed: device threads may outlive static destruction.
std::map<uint16_t, ComWinNTSerialDevice*>& Registry()
{
    static auto* registry = new std::map<uint16_t, ComWinNTSerialDevice*>;
    return *registry;
}

MscLockable& RegistryLock()
{
    static auto* lock = new MscLockable("ComWinNTSerialDevice::device_lock_");
    return *lock;
}

// The serve order of the requests: bit, target state.
struct RequestRow {
    uint16_t bit;
    uint16_t target;
};
constexpr RequestRow REQUEST_TABLE[] = {
    {ComWinNTSerialDevice::REQUEST_TERMINATE, ComWinNTSerialDevice::STATE_TERMINATED},
    {ComWinNTSerialDevice::REQUEST_CLOSE, ComWinNTSerialDevice::STATE_CLOSING},
    {ComWinNTSerialDevice::REQUEST_OPEN, ComWinNTSerialDevice::STATE_OPENING},
    {ComWinNTSerialDevice::REQUEST_WRITE, ComWinNTSerialDevice::STATE_WRITING},
    {ComWinNTSerialDevice::REQUEST_DTR, ComWinNTSerialDevice::STATE_DTR},
    {ComWinNTSerialDevice::REQUEST_RTS, ComWinNTSerialDevice::STATE_RTS},
};

bool Accepted(uint16_t bit, uint16_t state)
{
    switch (bit) {
    case ComWinNTSerialDevice::REQUEST_TERMINATE:
    case ComWinNTSerialDevice::REQUEST_CLOSE:
        return true;
    case ComWinNTSerialDevice::REQUEST_OPEN:
        return state == ComWinNTSerialDevice::STATE_IDLE || state == ComWinNTSerialDevice::STATE_OPENED;
    default:
        return state == ComWinNTSerialDevice::STATE_OPENED;
    }
}

plat::LineSettings ToLine(const ComWinNTSerialParameter& s)
{
    plat::LineSettings line;
    line.baudRate = s.GetBaudrate();
    line.dataBits = s.GetDatabits();
    line.parity = s.GetParity() == 1 ? plat::Parity::Odd : s.GetParity() == 2 ? plat::Parity::Even : plat::Parity::None;
    line.stopBits = s.GetStartStopBits() == 2 ? plat::StopBits::Two : plat::StopBits::One;
    line.dtr = s.GetDTR() != 0;
    line.rts = s.GetRTS() != 0;
    return line;
}

void AppendCapped(std::string& buffer, const char* bytes, size_t count)
{
    // The older bytes are lost when the buffer would overflow.
    if (buffer.size() + count > ComWinNTSerialDevice::BUFFER_LIMIT)
        buffer.clear();
    buffer.append(bytes, count);
}

} // namespace

ComWinNTSerialDevice* ComWinNTSerialDevice::Get(uint16_t port)
{
    MscLockGuard guard(RegistryLock());
    try {
        auto it = Registry().find(port);
        if (it != Registry().end())
            return it->second;
        auto* device = new ComWinNTSerialDevice(port, POLL_INTERVAL_MS);
        Registry()[port] = device;
        device->Start();
        return device;
    } catch (...) {
        throw std::runtime_error("cannot create serial device COM" + std::to_string(port) + ":");
    }
}

bool ComWinNTSerialDevice::PortExists(uint16_t port)
{
    MscLockGuard guard(RegistryLock());
    try {
        return plat::PortExists(port);
    } catch (...) {
        return false;
    }
}

bool ComWinNTSerialDevice::IsRegistered(uint16_t port)
{
    MscLockGuard guard(RegistryLock());
    return Registry().count(port) != 0;
}

ComWinNTSerialDevice::ComWinNTSerialDevice(uint16_t port, uint16_t pollInterval)
    : MscThread("serial-device"), port_(port), pollInterval_(pollInterval), settings_(port, 9600, 0, 1, 8, 0, 0)
{}

ComWinNTSerialDevice::~ComWinNTSerialDevice() noexcept(false)
{
    {
        MscLockGuard guard(deviceLock_);
        ClosePort();
    }
    Stop();
}

void ComWinNTSerialDevice::SetSettings(const ComWinNTSerialParameter& settings)
{
    MscLockGuard guard(deviceLock_);
    settings_ = settings;
}

ComWinNTSerialParameter ComWinNTSerialDevice::GetSettings()
{
    MscLockGuard guard(deviceLock_);
    return settings_;
}

void ComWinNTSerialDevice::SetLineLevels(bool dtr, bool rts)
{
    MscLockGuard guard(deviceLock_);
    dtrLevel_ = dtr;
    rtsLevel_ = rts;
}

void ComWinNTSerialDevice::Request(uint16_t bit)
{
    MscLockGuard guard(deviceLock_);
    pending_ |= static_cast<uint16_t>(1u << bit);
    untaken_ |= static_cast<uint16_t>(1u << bit);
}

void ComWinNTSerialDevice::WaitRequestTaken(uint16_t bit)
{
    // A thread that has ended serves nothing more; do not wait for it.
    while ((untaken_.load() & (1u << bit)) && IsRunning() && state_ != STATE_TERMINATED)
        MscSleep(10);
}

void ComWinNTSerialDevice::AppendSend(const uint8_t* bytes, uint16_t count)
{
    if (!bytes || count == 0)
        return;
    MscLockGuard guard(deviceLock_);
    AppendCapped(send_, reinterpret_cast<const char*>(bytes), count);
}

uint16_t ComWinNTSerialDevice::TakeReceived(uint8_t* destination, uint16_t maximum)
{
    if (!destination || maximum == 0)
        return 0;
    MscLockGuard guard(deviceLock_);
    size_t n = std::min<size_t>(maximum, received_.size());
    received_.copy(reinterpret_cast<char*>(destination), n);
    received_.erase(0, n);
    return static_cast<uint16_t>(n);
}

bool ComWinNTSerialDevice::HasReceived()
{
    MscLockGuard guard(deviceLock_);
    return !received_.empty();
}

void ComWinNTSerialDevice::Run()
{
    plat::SetCurrentThreadPriority(plat::ThreadPriority::TimeCritical);
    while (!IsStopRequested() && state_ != STATE_TERMINATED) {
        try {
            Pass();
        } catch (...) {
            // No exception leaves the thread; the next pass tries again.
            Sleep(pollInterval_);
        }
    }
    while (!IsStopRequested())
        Sleep(pollInterval_);
    Exit();
}

void ComWinNTSerialDevice::Pass()
{
    {
        MscLockGuard guard(deviceLock_);
        untaken_ = pending_;
        for (const auto& row : REQUEST_TABLE) {
            uint16_t mask = static_cast<uint16_t>(1u << row.bit);
            if ((pending_ & mask) && Accepted(row.bit, state_)) {
                state_ = row.target;
                pending_ &= static_cast<uint16_t>(~mask);
                break;
            }
        }
    }
    Step();
}

void ComWinNTSerialDevice::Step()
{
    switch (state_) {
    case STATE_INITIAL:
        state_ = STATE_IDLE;
        break;
    case STATE_IDLE:
        Sleep(pollInterval_);
        break;
    case STATE_OPENING: {
        ClosePort();
        if (Open()) {
            state_ = STATE_OPENED;
            portOpened_ = 1;
            retryCount_ = 0;
        } else {
            RetryOpen();
            state_ = STATE_IDLE;
            Sleep(pollInterval_);
        }
        break;
    }
    case STATE_OPENED:
        PollRead();
        Sleep(10);
        break;
    case STATE_WRITING:
        Flush();
        state_ = STATE_OPENED;
        break;
    case STATE_DTR:
    case STATE_RTS: {
        MscLockGuard guard(deviceLock_);
        bool dtr = state_ == STATE_DTR;
        if (handleValid_ && (dtr ? settings_.GetDTR() : settings_.GetRTS())) {
            uint8_t level = dtr ? dtrLevel_ : rtsLevel_;
            handle_.Escape(dtr ? (level ? plat::EscapeFunction::SetDtr : plat::EscapeFunction::ClrDtr)
                               : (level ? plat::EscapeFunction::SetRts : plat::EscapeFunction::ClrRts));
        }
        state_ = STATE_OPENED;
        break;
    }
    case STATE_CLOSING: {
        MscLockGuard guard(deviceLock_);
        // A close outranks a write taken in the same pass. Bytes queued for the open port belong to its
        // session: held back, they would open the next one, perhaps to another device or at another rate.
        if (portOpened_ && !send_.empty()) {
            WriteQueued();
            pending_ &= static_cast<uint16_t>(~(1u << REQUEST_WRITE));
        }
        ClosePort();
        state_ = STATE_IDLE;
        portOpened_ = 0;
        break;
    }
    default:
        break;
    }
}

void ComWinNTSerialDevice::RetryOpen()
{
    if (retryCount_ < OPEN_RETRIES) {
        Request(REQUEST_OPEN);
        ++retryCount_;
    } else {
        retryCount_ = 0;
    }
}

bool ComWinNTSerialDevice::Open()
{
    MscLockGuard guard(deviceLock_);
    handleValid_ = 1;
    return handle_.OpenCom(port_, ToLine(settings_));
}

void ComWinNTSerialDevice::PollRead()
{
    if (!handleValid_)
        return;
    long queued = handle_.QueuedInput();
    if (queued < 0)
        return; // the port failed; the pass repeats every 10 ms
    if (queued == 0) {
        Sleep(pollInterval_);
        return;
    }
    MscLockGuard guard(deviceLock_);
    char buffer[READ_CHUNK];
    long n = handle_.Read(buffer, sizeof buffer);
    if (n > 0)
        AppendCapped(received_, buffer, static_cast<size_t>(n));
}

void ComWinNTSerialDevice::Flush()
{
    if (!handleValid_)
        return;
    MscLockGuard guard(deviceLock_);
    WriteQueued();
    state_ = STATE_OPENED;
}

void ComWinNTSerialDevice::WriteQueued()
{
    if (!send_.empty()) {
        // Twice the wire time of the bytes, and a second more.
        uint32_t baud = std::max<uint32_t>(settings_.GetBaudrate(), 1);
        uint32_t timeout = 1000 + static_cast<uint32_t>(send_.size() * 11 * 2000 / baud);
        handle_.Write(send_.data(), send_.size(), timeout);
    }
    send_.clear();
}

void ComWinNTSerialDevice::ClosePort()
{
    if (handleValid_) {
        handle_.Close();
        handleValid_ = 0;
    }
}
