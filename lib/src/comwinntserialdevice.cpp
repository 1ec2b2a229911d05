/*
 * Keeps one device object per COM port number, made by Get on first use and run as its own thread
 * that owns the platform handle. Callers post request bits with Request; each Pass takes the first
 * pending bit that REQUEST_TABLE order and Accepted allow and moves to that bit's state. Step then
 * does the work: open with retries, read into received_, flush send_, set DTR or RTS, or close.
 * pending_, the byte buffers and the state live under deviceLock_, while untaken_ mirrors pending_
 * under takenMutex_ so WaitRequestTaken can block until the thread has served a request. Listeners
 * hear of received bytes and of a lost port from the device thread.
 */
#include "protocol/comwinntserialdevice.h"

#include "posix/threads.h"

#include <errno.h>

#include <algorithm>
#include <chrono>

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
    // Serialises Get, so two callers asking for the same port share one device.
    static auto* lock = new MscLockable("ComWinNTSerialDevice::device_lock_");
    return *lock;
}

// The serve order of the requests: bit, target state.
struct RequestRow {
    uint16_t bit;
    uint16_t target;
};
// Row order is priority: with close and write both pending, the close is taken first.
constexpr RequestRow REQUEST_TABLE[] = {
    {ComWinNTSerialDevice::REQUEST_TERMINATE, ComWinNTSerialDevice::STATE_TERMINATED},
    {ComWinNTSerialDevice::REQUEST_CLOSE, ComWinNTSerialDevice::STATE_CLOSING},
    {ComWinNTSerialDevice::REQUEST_OPEN, ComWinNTSerialDevice::STATE_OPENING},
    {ComWinNTSerialDevice::REQUEST_WRITE, ComWinNTSerialDevice::STATE_WRITING},
    {ComWinNTSerialDevice::REQUEST_DTR, ComWinNTSerialDevice::STATE_DTR},
    {ComWinNTSerialDevice::REQUEST_RTS, ComWinNTSerialDevice::STATE_RTS},
};

// Terminate and close are served in any state, open only from idle or opened, and the rest only
// once opened; a write posted while idle stays pending until the port opens.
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
    // Parity 1 is odd, 2 even, any other none; stop bits 2 gives two, any other one.
    line.parity = s.GetParity() == 1 ? plat::Parity::Odd : s.GetParity() == 2 ? plat::Parity::Even : plat::Parity::None;
    line.stopBits = s.GetStartStopBits() == 2 ? plat::StopBits::Two : plat::StopBits::One;
    line.dtr = s.GetDTR() != 0;
    line.rts = s.GetRTS() != 0;
    return line;
}

// Example: with BUFFER_LIMIT - 10 bytes held, appending 20 first empties the buffer, which then
// holds only those 20.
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
        // A new device starts its thread at once; any failure here, the start included, becomes
        // one runtime_error naming the port.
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
        // A platform error counts as no such port.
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
    // Here, not in the base: the thread waits on this object's wake-up.
    Stop();
}

// Used by the next Open: an open port keeps the line it was opened with, though a DTR or RTS
// request reads the new flags.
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
    // Applied only when a DTR or RTS request is served.
    dtrLevel_ = dtr;
    rtsLevel_ = rts;
}

void ComWinNTSerialDevice::Request(uint16_t bit)
{
    {
        MscLockGuard guard(deviceLock_);
        // The bit goes into pending_ and untaken_ under both locks, so a waiter cannot see it
        // taken before the thread has seen it; posting a bit that is already pending merges into
        // the one request.
        pending_ |= static_cast<uint16_t>(1u << bit);
        std::lock_guard taken(takenMutex_);
        untaken_ |= static_cast<uint16_t>(1u << bit);
    }
    wake_.Signal();
}

void ComWinNTSerialDevice::WaitRequestTaken(uint16_t bit)
{
    // untaken_ is copied from pending_ at the start of each pass, before that pass clears a bit,
    // so the wait ends one pass after the request was taken, once its step has run. An open that
    // is being retried is posted again, which keeps the wait going.
    std::unique_lock taken(takenMutex_);
    // A thread that has ended serves nothing more; do not wait for it. Its end is announced, but a thread
    // that never ran announces nothing, hence the slices.
    while ((untaken_ & (1u << bit)) && !loopEnded_ && IsRunning())
        takenCondition_.wait_for(taken, std::chrono::milliseconds(pollInterval_));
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
    // Example: with 10 bytes held and a maximum of 4, four are copied and six remain.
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

void ComWinNTSerialDevice::AddListener(Listener* listener)
{
    std::lock_guard lock(listenerMutex_);
    // Duplicates are allowed and each is called; RemoveListener erases every copy.
    listeners_.push_back(listener);
}

void ComWinNTSerialDevice::RemoveListener(Listener* listener)
{
    std::lock_guard lock(listenerMutex_);
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void ComWinNTSerialDevice::Wake()
{
    wake_.Signal();
    // wake_ is signalled too, so a wait in WaitEvent or WaitForRequest returns early.
    MscThread::Wake();
}

void ComWinNTSerialDevice::Run()
{
    plat::SetCurrentThreadPriority(plat::ThreadPriority::TimeCritical);
    // Pass errors are caught inside, so only a stop request or the terminated state ends the loop.
    while (!IsStopRequested() && state_ != STATE_TERMINATED) {
        try {
            Pass();
        } catch (...) {
            // No exception leaves the thread; the next pass tries again.
            wake_.Wait(pollInterval_);
        }
    }
    {
        std::lock_guard taken(takenMutex_);
        // Set under takenMutex_ and then broadcast, so every WaitRequestTaken returns instead of
        // waiting on bits no pass will clear.
        loopEnded_ = true;
    }
    takenCondition_.notify_all();
    // After the loop the thread idles until a stop is requested.
    while (!IsStopRequested())
        Sleep(pollInterval_);
    Exit();
}

void ComWinNTSerialDevice::PublishUntaken()
{
    {
        std::lock_guard taken(takenMutex_);
        untaken_ = pending_;
    }
    takenCondition_.notify_all();
}

void ComWinNTSerialDevice::Pass()
{
    {
        MscLockGuard guard(deviceLock_);
        PublishUntaken();
        // At most one request per pass, the first match in table order.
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

bool ComWinNTSerialDevice::ServablePending()
{
    MscLockGuard guard(deviceLock_);
    for (const auto& row : REQUEST_TABLE)
        if ((pending_ & (1u << row.bit)) && Accepted(row.bit, state_))
            return true;
    return false;
}

void ComWinNTSerialDevice::WaitForRequest(uint32_t milliseconds)
{
    // No wait when a request can be served now, so the next pass takes it.
    if (!ServablePending() && !IsStopRequested())
        wake_.Wait(milliseconds);
}

void ComWinNTSerialDevice::WaitBeforeRetry()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(pollInterval_);
    // Only close and terminate cut the wait short; any other wake-up waits out the rest, so a 100
    // ms poll woken at 30 ms waits about 70 ms more.
    constexpr uint16_t cutting = (1u << REQUEST_CLOSE) | (1u << REQUEST_TERMINATE);
    for (;;) {
        {
            MscLockGuard guard(deviceLock_);
            if (pending_ & cutting)
                return;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0 || IsStopRequested())
            return;
        wake_.Wait(static_cast<uint32_t>(left));
    }
}

void ComWinNTSerialDevice::Step()
{
    switch (state_) {
    case STATE_INITIAL:
        state_ = STATE_IDLE;
        break;
    case STATE_IDLE:
        WaitForRequest(pollInterval_);
        break;
    case STATE_OPENING: {
        // Any handle is closed first, so an open request on an opened port reopens it with the
        // current settings.
        ClosePort();
        if (Open()) {
            state_ = STATE_OPENED;
            portOpened_ = 1;
            retryCount_ = 0;
        } else if (!plat::PortExists(port_)) {
            // No such device: nothing to wait for, and a project full of such ports opens at once.
            retryCount_ = 0;
            state_ = STATE_IDLE;
        } else {
            // RetryOpen posts the open again up to OPEN_RETRIES times, then resets the count and
            // leaves the port idle.
            RetryOpen();
            state_ = STATE_IDLE;
            WaitBeforeRetry();
        }
        break;
    }
    case STATE_OPENED:
        PollRead();
        break;
    case STATE_WRITING:
        Flush();
        break;
    case STATE_DTR:
    case STATE_RTS: {
        MscLockGuard guard(deviceLock_);
        bool dtr = state_ == STATE_DTR;
        // The line changes only with a valid handle and when the settings enable it; either way
        // the state returns to opened.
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
            // Its result is not checked: the port closes either way.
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
    MscLockGuard guard(deviceLock_);
    if (retryCount_ < OPEN_RETRIES) {
        // Posted without a wake-up: the retry waits its interval.
        pending_ |= static_cast<uint16_t>(1u << REQUEST_OPEN);
        ++retryCount_;
    } else {
        retryCount_ = 0;
    }
}

bool ComWinNTSerialDevice::Open()
{
    MscLockGuard guard(deviceLock_);
    handleValid_ = 1;
    // A new session starts clean: what the last one left unread belongs to nobody now.
    received_.clear();
    if (!handle_.OpenCom(port_, ToLine(settings_)))
        return false;
    handle_.Purge(true, false);
    return true;
}

void ComWinNTSerialDevice::PollRead()
{
    if (!handleValid_) {
        WaitForRequest(pollInterval_);
        return;
    }
    // A servable request returns at once, so the next pass takes it instead of waiting for input.
    if (ServablePending())
        return;
    // Returns on input, on failure, on a signal of wake_, or after the poll interval.
    const plat::SerialPort::Events events = handle_.WaitEvent(wake_, pollInterval_);
    bool gone = events.failed;
    std::string reason = gone ? handle_.LastErrorText() : std::string();
    bool received = false;
    if (events.input) {
        MscLockGuard guard(deviceLock_);
        char buffer[READ_CHUNK];
        // Everything the driver holds now, so that an answer is handed on whole.
        for (size_t total = 0; total < BUFFER_LIMIT;) {
            long n = handle_.Read(buffer, sizeof buffer);
            if (n < 0) {
                gone = true;
                reason = handle_.LastErrorText();
                break;
            }
            if (n == 0)
                break;
            AppendCapped(received_, buffer, static_cast<size_t>(n));
            total += static_cast<size_t>(n);
            received = true;
        }
    }
    if (received) {
        // Listeners are called after the device lock is released.
        std::lock_guard lock(listenerMutex_);
        for (Listener* listener : listeners_)
            listener->OnReceived();
    }
    // An empty reason is reported as hang-up.
    if (gone)
        PortLost(reason.empty() ? "hang-up" : reason);
}

void ComWinNTSerialDevice::PortLost(const std::string& reason)
{
    {
        // The port is closed and the state set to idle before the listeners hear of it.
        MscLockGuard guard(deviceLock_);
        ClosePort();
        portOpened_ = 0;
        state_ = STATE_IDLE;
    }
    {
        std::lock_guard lock(listenerMutex_);
        for (Listener* listener : listeners_)
            listener->OnPortLost(reason);
    }
    // What was queued for the lost session cannot go out, and must not open the next one. The listeners
    // write no more from now on; this takes what came before.
    MscLockGuard guard(deviceLock_);
    send_.clear();
    pending_ &= static_cast<uint16_t>(~(1u << REQUEST_WRITE));
}

void ComWinNTSerialDevice::Flush()
{
    if (!handleValid_) {
        state_ = STATE_OPENED;
        return;
    }
    std::string lost;
    {
        MscLockGuard guard(deviceLock_);
        if (!WriteQueued())
            lost = handle_.LastErrorText();
        state_ = STATE_OPENED;
    }
    if (!lost.empty())
        PortLost(lost);
}

bool ComWinNTSerialDevice::WriteQueued()
{
    bool gone = false;
    if (!send_.empty()) {
        // Twice the wire time of the bytes, and a second more.
        uint32_t baud = std::max<uint32_t>(settings_.GetBaudrate(), 1);
        // Eleven bits per byte, doubled, in milliseconds: 100 bytes at 9600 baud give
        // 100*11*2000/9600 = 229, so 1229 ms; a baud of 0 is taken as 1.
        uint32_t timeout = 1000 + static_cast<uint32_t>(send_.size() * 11 * 2000 / baud);
        // A line that does not take the bytes in time keeps its session; one that fails has gone.
        gone = !handle_.Write(send_.data(), send_.size(), timeout) && handle_.LastError() != ETIMEDOUT;
    }
    // The queue is emptied whether or not the write worked.
    send_.clear();
    return !gone;
}

void ComWinNTSerialDevice::ClosePort()
{
    // A second close does nothing.
    if (handleValid_) {
        handle_.Close();
        handleValid_ = 0;
    }
}
