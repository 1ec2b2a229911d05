/*
 * Thin wrappers over std::thread and pthread scheduling. JoinThread turns a self-join into a
 * detach so a thread can end its own handle. SetCurrentThreadPriority switches between the default
 * and the real-time FIFO policy.
 */
#include "posix/threads.h"

#include <pthread.h>
#include <sched.h>

#include <chrono>

namespace plat {

std::thread StartThread(std::function<void()> fn)
{
    return std::thread(std::move(fn));
}

void JoinThread(std::thread& t)
{
    if (!t.joinable())
        return;
    // std::thread::join on the calling thread throws resource_deadlock_would_occur, so the handle
    // is detached instead.
    if (t.get_id() == std::this_thread::get_id())
        t.detach();
    else
        t.join();
}

void SetCurrentThreadPriority(ThreadPriority priority)
{
    sched_param param{};
    // Normal returns to SCHED_OTHER, which takes only sched_priority 0, the value param starts
    // with.
    int policy = SCHED_OTHER;
    if (priority == ThreadPriority::TimeCritical) {
        policy = SCHED_FIFO;
        param.sched_priority = sched_get_priority_max(SCHED_FIFO);
    }
    // Without the right to real-time scheduling (EPERM) the thread keeps its priority.
    pthread_setschedparam(pthread_self(), policy, &param);
}

void SleepMs(uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace plat
