/*
 * Builds locks, signals, timeouts and threads on a platform binary semaphore. MscLockable counts
 * its holds, and Unlock releases the semaphore only while that count is above zero. A thread's
 * body waits for its start signal, runs, and on exit releases an end lock that Stop waits for
 * after requesting the stop and waking the body. Lock and thread events can be traced to a file.
 */
#include "mscthread.h"

#include "mscsysteminfo.h"
#include "posix/binarysemaphore.h"
#include "posix/threads.h"

#include <fstream>
#include <mutex>

namespace {

std::atomic<bool> g_traceOn{false};
std::mutex g_traceMutex;

// The line is built only when the trace is on: locks are taken far too often to pay for it otherwise.
void Trace(const char* head, const std::string& name, const char* tail)
{
    if (g_traceOn.load(std::memory_order_relaxed))
        MscLockTrace(head + ("[" + name + "]") + tail);
}

} // namespace

void MscSetLockTrace(bool on)
{
    g_traceOn = on;
}

void MscLockTrace(const std::string& line)
{
    if (!g_traceOn)
        return;
    std::lock_guard lock(g_traceMutex);
    // Opened and truncated on the first traced line, and the trace mutex keeps lines whole.
    static std::ofstream file("lock.txt", std::ios::trunc);
    file << line << "\n";
    file.flush();
}

void MscSleep(uint32_t milliseconds)
{
    plat::SleepMs(milliseconds);
}

// ---- MscLockable

MscLockable::MscLockable(const std::string& name)
    : semaphore_(std::make_unique<plat::BinarySemaphore>(true)), fullName_(MscMakeObjectName(name, GetSerialNumber()))
{}

MscLockable::~MscLockable() noexcept(false)
{
    Unlock();
}

void MscLockable::Print(std::ostream& out) const
{
    if (!fullName_.empty())
        out << fullName_;
}

bool MscLockable::TryLock(uint32_t milliseconds)
{
    // Counted before waiting and taken back on a timeout.
    holdCount_.fetch_add(1);
    Trace("++lock", fullName_, ": try to lock...");
    bool taken = true;
    if (milliseconds == 0)
        semaphore_->Acquire();
    else
        taken = semaphore_->TryAcquireFor(milliseconds);
    Trace("  lock", fullName_, ": ...lock finished");
    if (!taken) {
        Trace("  lock", fullName_, ": timeout occured");
        holdCount_.fetch_sub(1);
    }
    return taken;
}

bool MscLockable::Lock(uint32_t milliseconds)
{
    TryLock(milliseconds);
    return true;
}

bool MscLockable::Unlock()
{
    // The compare-exchange lowers only a positive count, so an Unlock with no hold counted returns
    // without releasing the semaphore.
    uint32_t count = holdCount_.load();
    do {
        if (count == 0)
            return true;
    } while (!holdCount_.compare_exchange_weak(count, count - 1));
    Trace("--lock", fullName_, ": try to unlock...");
    semaphore_->Release();
    Trace("  lock", fullName_, ": ...unlock finished");
    return true;
}

// ---- MscInternalSignal

MscInternalSignal::MscInternalSignal(const std::string& name) : lock_(std::make_unique<MscLockable>(name))
{
    // Starts with the lock held, so Wait blocks until Signal releases it.
    Arm();
}

MscInternalSignal::~MscInternalSignal() noexcept(false)
{
    lock_->Unlock();
}

void MscInternalSignal::Arm()
{
    if (!held_) {
        lock_->Lock(0);
        held_ = true;
    }
}

void MscInternalSignal::Disarm()
{
    if (held_) {
        lock_->Unlock();
        held_ = false;
    }
}

void MscInternalSignal::Wait()
{
    // Once signalled, Wait returns at once; otherwise it blocks on the held lock, then releases
    // and retakes it so the signal is armed again.
    if (signalled_)
        return;
    lock_->Lock(0);
    Disarm();
    Arm();
}

void MscInternalSignal::Signal()
{
    lock_->Unlock();
    signalled_ = true;
}

// ---- MscTimeout

MscTimeout::MscTimeout(const std::string& name) : lock_(std::make_unique<MscLockable>(name + "-timeout"))
{
    // Held from construction, so Wait's timed lock blocks until the time runs out or WakeUp
    // releases it.
    lock_->Lock(0);
}

MscTimeout::~MscTimeout() noexcept(false)
{
    lock_->Unlock();
    lock_->Unlock();
}

void MscTimeout::Wait(uint32_t milliseconds)
{
    woken_ = false;
    waiting_ = true;
    lock_->Lock(milliseconds);
    waiting_ = false;
    if (woken_) {
        MscSleep(10);
        lock_->Unlock();
        lock_->Lock(0);
    }
}

void MscTimeout::WakeUp()
{
    // Only a Wait in progress is woken; a WakeUp that comes before Wait has no effect.
    if (!waiting_)
        return;
    woken_ = true;
    lock_->Unlock();
    waiting_ = false;
}

// ---- MscThread

MscThread::MscThread(const std::string& name)
    : name_(name), startSignal_(MscMakeObjectName("start-signal", GetSerialNumber())),
      endLock_(std::make_unique<MscLockable>(MscMakeObjectName("wait-for-end", GetSerialNumber())))
{}

MscThread::~MscThread() noexcept(false)
{
    Stop();
    plat::JoinThread(thread_);
}

void MscThread::Print(std::ostream& out) const
{
    if (!name_.empty())
        out << name_;
}

void MscThread::Create()
{
    if (running_)
        return;
    // A body that ended through Exit leaves a finished thread to collect.
    plat::JoinThread(thread_);
    try {
        // Set before the thread starts, so an early Exit or Stop already sees it running.
        running_ = true;
        thread_ = plat::StartThread([this] { ThreadEntry(); });
    } catch (const std::exception&) {
        running_ = false;
        throw EX_CannotCreateThread(name_);
    }
}

void MscThread::Start()
{
    Trace("MSG:##thread", name_, ": try to start...");
    if (!stopRequested_) {
        Create();
        // The end lock stays held while the body runs, and Exit releases it for Stop to take.
        endLock_->Lock(0);
        startSignal_.Signal();
    }
    Trace("MSG:##thread", name_, ": ...start finished");
}

void MscThread::ThreadEntry()
{
    // The body starts only after Start has taken the end lock and sent the signal.
    startSignal_.Wait();
    Run();
    // A body that returns without Exit still releases its stopper.
    Exit();
}

void MscThread::Exit()
{
    bool wasRunning = true;
    // Only the first Exit, from the body or from ThreadEntry, gets past the compare-exchange and
    // releases the end lock.
    if (running_.compare_exchange_strong(wasRunning, false))
        endLock_->Unlock();
}

void MscThread::RequestStop()
{
    if (!running_)
        return;
    {
        // Set under the sleep mutex so that a Sleep testing its predicate cannot miss it.
        std::lock_guard lock(sleepMutex_);
        stopRequested_ = true;
    }
    Wake();
}

void MscThread::Stop()
{
    Trace("MSG:##thread", name_, ": try to stop...");
    if (running_) {
        RequestStop();
        // A body that waits elsewhere than in Sleep is woken by its own Wake; repeat it until it ends.
        while (!endLock_->TryLock(20))
            Wake();
        // The end lock is ours now; give it back so the object's destructor balances. The thread has only
        // its last steps left, in this base; the destructor collects it.
        endLock_->Unlock();
    }
    Trace("MSG:##thread", name_, ": ...stop finished");
}

void MscThread::Sleep(uint32_t milliseconds)
{
    std::unique_lock lock(sleepMutex_);
    auto woken = [this] { return stopRequested_.load() || wakePending_; };
    if (milliseconds == 0)
        sleepCondition_.wait(lock, woken);
    else
        sleepCondition_.wait_for(lock, std::chrono::milliseconds(milliseconds), woken);
    // A pending wake is used up here, while a stop request stays set.
    wakePending_ = false;
}

void MscThread::Wake()
{
    {
        std::lock_guard lock(sleepMutex_);
        wakePending_ = true;
    }
    sleepCondition_.notify_all();
}

void MscThread::Run()
{
    while (!IsStopRequested())
        Sleep(10000);
    Exit();
}
