#pragma once

#include <cstdint>
#include <functional>
#include <thread>

namespace plat {

enum class ThreadPriority { Normal, TimeCritical };

// Starts a thread running fn.
std::thread StartThread(std::function<void()> fn);
// Joins t unless it is the calling thread or not joinable; a self-join is detached instead.
void JoinThread(std::thread& t);
// Raises or lowers the calling thread's priority; a refusal for lack of rights is ignored.
void SetCurrentThreadPriority(ThreadPriority priority);
// Plain, not interruptible sleep.
void SleepMs(uint32_t milliseconds);

} // namespace plat
