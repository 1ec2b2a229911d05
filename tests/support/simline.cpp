/*
 * Implements ComSerialItf in memory: Feed appends to incoming_, which the base class's read thread
 * drains through IsDataAvailable and Read. Write appends to written_, wakes WaitWritten and passes
 * the same bytes to the peer. One mutex guards incoming, written and peer.
 */
#include "simline.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace testsupport {

MemorySerialItf::MemorySerialItf(uint16_t pollInterval) : ComSerialItf(4096, false, pollInterval) {}

MemorySerialItf::~MemorySerialItf() noexcept(false)
{
    // The read thread calls our overrides; end it while they still exist.
    Deactivate();
}

void MemorySerialItf::Feed(const std::string& bytes)
{
    std::lock_guard lock(mutex_);
    incoming_ += bytes;
}

std::string MemorySerialItf::TakeWritten()
{
    std::lock_guard lock(mutex_);
    std::string out;
    out.swap(written_);
    return out;
}

bool MemorySerialItf::WaitWritten(size_t n, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    // The predicate is checked before waiting and on each wake; TakeWritten empties written_, so n
    // counts from the last take.
    return written_cv_.wait_for(lock, timeout, [&] { return written_.size() >= n; });
}

void MemorySerialItf::SetPeer(Peer peer)
{
    std::lock_guard lock(mutex_);
    peer_ = std::move(peer);
}

uint16_t MemorySerialItf::Read(uint8_t* buffer, uint16_t maximum)
{
    if (!buffer)
        throw EX_ReadError("no input-buffer given");
    std::lock_guard lock(mutex_);
    // Returns at most maximum bytes, and 0 when nothing was fed.
    size_t n = std::min<size_t>(maximum, incoming_.size());
    std::memcpy(buffer, incoming_.data(), n);
    incoming_.erase(0, n);
    return static_cast<uint16_t>(n);
}

void MemorySerialItf::Write(const uint8_t* bytes, uint32_t count)
{
    std::string data(reinterpret_cast<const char*>(bytes), count);
    Peer peer;
    {
        std::lock_guard lock(mutex_);
        written_ += data;
        // The peer is copied and called outside the lock, so it may call Feed, which takes the
        // same mutex, without a deadlock.
        peer = peer_;
    }
    written_cv_.notify_all();
    if (peer)
        peer(data);
}

bool MemorySerialItf::IsDataAvailable()
{
    std::lock_guard lock(mutex_);
    return !incoming_.empty();
}

bool WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout)
{
    auto end = std::chrono::steady_clock::now() + timeout;
    // The predicate is tested once even with a zero time-out.
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace testsupport
