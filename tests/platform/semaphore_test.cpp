/*
 * Tests the binary semaphore's timed acquire and its release from another thread, plus basic
 * process facts reported by the system layer.
 */
#include "posix/binarysemaphore.h"
#include "posix/system.h"
#include "posix/threads.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(BinarySemaphore, TimedAcquireTellsTakenFromTimedOut)
{
    // Created with its one unit available, so the first acquire succeeds at once and the second
    // must wait out its time.
    plat::BinarySemaphore sem(true);
    EXPECT_TRUE(sem.TryAcquireFor(10));
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(sem.TryAcquireFor(50));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(45));

    // A surplus release leaves the count at one.
    sem.Release();
    sem.Release();
    EXPECT_TRUE(sem.TryAcquireFor(0));
    EXPECT_FALSE(sem.TryAcquireFor(0));
}

TEST(BinarySemaphore, ReleaseFromAnotherThreadWakesWaiter)
{
    plat::BinarySemaphore sem(false);
    auto t = plat::StartThread([&] {
        plat::SleepMs(20);
        sem.Release();
    });
    // The long limit only bounds a failure; the release comes after about 20 ms.
    EXPECT_TRUE(sem.TryAcquireFor(5000));
    plat::JoinThread(t);
}

TEST(System, ProcessFacts)
{
    EXPECT_GT(plat::ProcessId(), 0u);
    EXPECT_FALSE(plat::UserName().empty());
    // tm_year counts from 1900, so a value of at least 100 means a year from 2000 on.
    EXPECT_GE(plat::LocalTime().tm_year, 100);
    uint16_t milliseconds = 1000;
    // This overload also fills in the milliseconds within the second, so the 1000 passed in must
    // come back below it.
    EXPECT_GE(plat::LocalTime(milliseconds).tm_year, 100);
    EXPECT_LT(milliseconds, 1000);
    // Raising the priority without the right to do so is not an error.
    plat::SetCurrentThreadPriority(plat::ThreadPriority::TimeCritical);
    plat::SetCurrentThreadPriority(plat::ThreadPriority::Normal);
}
