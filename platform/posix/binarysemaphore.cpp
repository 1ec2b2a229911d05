/*
 * Implements the binary semaphore as a mutex-guarded flag with a condition variable: acquiring
 * waits for the flag and clears it, and releasing sets it and wakes one waiter outside the lock.
 */
#include "posix/binarysemaphore.h"

namespace plat {

void BinarySemaphore::Acquire()
{
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return available_; });
    available_ = false;
}

bool BinarySemaphore::TryAcquireFor(uint32_t milliseconds)
{
    std::unique_lock lock(mutex_);
    if (!cv_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return available_; }))
        return false;
    available_ = false;
    return true;
}

void BinarySemaphore::Release()
{
    {
        std::lock_guard lock(mutex_);
        available_ = true;
    }
    cv_.notify_one();
}

} // namespace plat
