/*
 * Wraps a Linux eventfd counter as an auto-reset event. Signal adds one to the counter. Clear
 * reads it, which returns the count and resets it to zero. Wait polls the descriptor and then
 * clears it.
 */
#include "posix/wakeevent.h"

#include <errno.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <stdexcept>

namespace plat {

// Non-blocking, so Clear returns at once when nothing was signalled instead of waiting for a
// write.
WakeEvent::WakeEvent() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (fd_ < 0)
        throw std::runtime_error("cannot create a wake-up event");
}

WakeEvent::~WakeEvent()
{
    ::close(fd_);
}

void WakeEvent::Signal()
{
    const uint64_t one = 1;
    // A full counter (EAGAIN) is signalled already.
    while (::write(fd_, &one, sizeof one) < 0 && errno == EINTR) {}
}

bool WakeEvent::Clear()
{
    uint64_t count = 0;
    ssize_t n;
    while ((n = ::read(fd_, &count, sizeof count)) < 0 && errno == EINTR) {}
    // A failed read (EAGAIN when the counter is zero) leaves n at -1, so the result is false.
    return n == static_cast<ssize_t>(sizeof count) && count > 0;
}

bool WakeEvent::Wait(uint32_t timeoutMs)
{
    pollfd p{fd_, POLLIN, 0};
    int r;
    while ((r = ::poll(&p, 1, static_cast<int>(timeoutMs))) < 0 && errno == EINTR) {}
    // Another thread clearing between poll and read makes this false even though poll saw a
    // signal.
    return r > 0 && Clear();
}

} // namespace plat
