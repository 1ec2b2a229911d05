/*
 * Timing tests for MscLockable, MscInternalSignal, MscTimeout and MscThread, measured with the
 * steady clock. Lower bounds leave about 5 milliseconds of slack for timer granularity and upper
 * bounds are generous, so the tests check order and rough duration rather than exact times.
 */
#include "mscthread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {
// Milliseconds since start, rounded down by the cast.
milliseconds Since(Clock::time_point start)
{
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}
} // namespace

TEST(MscLockable, TimedLockOnHeldLockReportsTimeOutAndRestoresHoldCount)
{
    MscLockable lock("test-lock");
    // The main thread holds the lock, so the other thread's TryLock can only time out.
    EXPECT_TRUE(lock.Lock(0));
    bool taken = true;
    milliseconds waited{};
    std::thread other([&] {
        auto start = Clock::now();
        // TryLock waits up to 50 ms before giving up.
        taken = lock.TryLock(50);
        waited = Since(start);
    });
    other.join();
    EXPECT_FALSE(taken);
    EXPECT_GE(waited.count(), 45);
    EXPECT_LT(waited.count(), 2000);
    // The failed attempt leaves nothing behind: the hold count is still the holder's 1.
    EXPECT_EQ(lock.GetHoldCount(), 1u);
    // The holder's Unlock still releases, and the plain form returns true on a time-out too.
    lock.Unlock();
    EXPECT_TRUE(lock.TryLock(10));
    std::thread late([&] { EXPECT_TRUE(lock.Lock(20)); });
    late.join();
}

TEST(MscLockable, UnlockOfFreeLockChangesNothingAndNamesAreUnique)
{
    MscLockable a("same"), b("same");
    // Names alone are not unique: two locks called "same" still get distinct full names, each
    // holding the given name between ':' and a blank.
    EXPECT_NE(a.GetFullName(), b.GetFullName());
    EXPECT_NE(a.GetFullName().find(":same "), std::string::npos);
    // Unlocking a lock nobody holds reports success and leaves the count at 0.
    EXPECT_TRUE(a.Unlock());
    EXPECT_EQ(a.GetHoldCount(), 0u);
    EXPECT_TRUE(a.TryLock(10));
    EXPECT_FALSE(a.TryLock(10)); // not recursive
}

TEST(MscLockable, AnyThreadMayRelease)
{
    MscLockable lock("x");
    lock.Lock(0);
    std::thread releaser([&] {
        std::this_thread::sleep_for(milliseconds(20));
        // The release comes from a thread that did not take the lock; the waiting TryLock below
        // must succeed once it happens.
        lock.Unlock();
    });
    auto start = Clock::now();
    EXPECT_TRUE(lock.TryLock(5000));
    // At least 15 ms: the lock could not be taken before the releaser's 20 ms sleep ended.
    EXPECT_GE(Since(start).count(), 15);
    releaser.join();
}

TEST(MscInternalSignal, SignalBeforeWaitReturnsAtOnceForEver)
{
    MscInternalSignal signal("sig");
    signal.Signal();
    auto start = Clock::now();
    // The signal stays set, so both waits return at once, well under 500 ms.
    signal.Wait();
    signal.Wait();
    EXPECT_LT(Since(start).count(), 500);
}

TEST(MscTimeout, WakeUpWithoutWaiterIsNotRemembered)
{
    MscTimeout timeout("t");
    timeout.WakeUp();
    auto start = Clock::now();
    // The earlier WakeUp had no waiter, so this wait runs its full 100 ms.
    timeout.Wait(100);
    EXPECT_GE(Since(start).count(), 95);
    EXPECT_FALSE(timeout.WasWoken());
}

TEST(MscTimeout, WakeUpEndsWaitEarly)
{
    MscTimeout timeout("t");
    std::thread waker([&] {
        std::this_thread::sleep_for(milliseconds(30));
        timeout.WakeUp();
    });
    auto start = Clock::now();
    // Woken after about 30 ms, long before the 10000 ms limit.
    timeout.Wait(10000);
    EXPECT_LT(Since(start).count(), 3000);
    EXPECT_TRUE(timeout.WasWoken());
    waker.join();
    // The object holds its lock again: the next wait lasts its time.
    start = Clock::now();
    timeout.Wait(50);
    EXPECT_GE(Since(start).count(), 45);
}

namespace {
// Counts passes of its loop; each pass ends in a 10000 Sleep that, in these tests, only a stop
// request cuts short.
class CountingThread : public MscThread {
public:
    CountingThread() : MscThread("counting") {}
    std::atomic<int> loops{0};

protected:
    void Run() override
    {
        // The stop request is checked before every pass, so after Stop the loop ends without
        // counting again.
        while (!IsStopRequested()) {
            ++loops;
            Sleep(10000);
        }
        Exit();
    }
};
} // namespace

TEST(MscThread, StopEndsSleepingThreadWithinItsStep)
{
    MscThread thread("default");
    thread.Start();
    std::this_thread::sleep_for(milliseconds(20));
    auto start = Clock::now();
    // Stop must interrupt the running thread and return within 2 s.
    thread.Stop();
    EXPECT_LT(Since(start).count(), 2000);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(MscThread, StartStopRules)
{
    CountingThread thread;
    thread.Stop(); // never started: nothing, and a later Start still starts
    thread.Start();
    for (int i = 0; i < 200 && thread.loops == 0; ++i)
        std::this_thread::sleep_for(milliseconds(5));
    // One pass only: the thread is inside its long Sleep.
    EXPECT_EQ(thread.loops, 1);
    thread.Stop();
    thread.Start(); // after a stop nothing starts again
    std::this_thread::sleep_for(milliseconds(20));
    EXPECT_FALSE(thread.IsRunning());
    // Still 1: Stop ended the sleep without a further pass, and the second Start did nothing.
    EXPECT_EQ(thread.loops, 1);
}

TEST(MscThread, DestroyingRunningThreadStopsIt)
{
    auto start = Clock::now();
    {
        CountingThread thread;
        thread.Start();
        std::this_thread::sleep_for(milliseconds(10));
    }
    // The destructor stops the thread without waiting for its 10000 Sleep to run out.
    EXPECT_LT(Since(start).count(), 3000);
}

TEST(MscThread, ExceptionTexts)
{
    // Exception texts begin with the class-qualified exception name in angle brackets, followed by
    // the message.
    EXPECT_EQ(MscThread::EX_CannotCreateThread("reader").GetText(),
              "<MscThread::EX_CannotCreateThread> can't create thread reader");
    EXPECT_EQ(MscLockable::EX_LockError("1:a 2").GetText(),
              "<MscLockable::EX_LockError> cannot lock the lockable-object 1:a 2");
}
