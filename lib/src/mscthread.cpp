#include "mscthread.h"

#include "mscsysteminfo.h"
#include "posix/binarysemaphore.h"
#include "posix/threads.h"

#include <fstream>
#include <mutex>

namespace {

std::atomic<bool> g_traceOn{false};
std::mutex g_traceMutex;

std::string TraceName(const std::string& name)
{
    return "[" + name + "]";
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
    holdCount_.fetch_add(1);
    MscLockTrace("++lock" + TraceName(fullName_) + ": try to lock...");
    bool taken = true;
    if (milliseconds == 0)
        semaphore_->Acquire();
    else
        taken = semaphore_->TryAcquireFor(milliseconds);
    MscLockTrace("  lock" + TraceName(fullName_) + ": ...lock finished");
    if (!taken) {
        MscLockTrace("  lock" + TraceName(fullName_) + ": timeout occured");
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
    uint32_t count = holdCount_.load();
    do {
        if (count == 0)
            return true;
    } while (!holdCount_.compare_exchange_weak(count, count - 1));
    MscLockTrace("--lock" + TraceName(fullName_) + ": try to unlock...");
    semaphore_->Release();
    MscLockTrace("  lock" + TraceName(fullName_) + ": ...unlock finished");
    return true;
}

// ---- MscInternalSignal

MscInternalSignal::MscInternalSignal(const std::string& name) : lock_(std::make_unique<MscLockable>(name))
{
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
    if (!waiting_)
        return;
    woken_ = true;
    lock_->Unlock();
    waiting_ = false;
}

// ---- MscThread

MscThread::MscThread(const std::string& name)
    : name_(name), startSignal_(MscMakeObjectName("start-signal", GetSerialNumber())),
      endLock_(std::make_unique<MscLockable>(MscMakeObjectName("wait-for-end", GetSerialNumber()))),
      sleepTimeout_(std::make_unique<MscTimeout>("sleep"))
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
        running_ = true;
        thread_ = plat::StartThread([this] { ThreadEntry(); });
    } catch (const std::exception&) {
        running_ = false;
        throw EX_CannotCreateThread(name_);
    }
}

void MscThread::Start()
{
    MscLockTrace("MSG:##thread" + TraceName(name_) + ": try to start...");
    if (!stopRequested_) {
        Create();
        endLock_->Lock(0);
        startSignal_.Signal();
    }
    MscLockTrace("MSG:##thread" + TraceName(name_) + ": ...start finished");
}

void MscThread::ThreadEntry()
{
    startSignal_.Wait();
    Run();
    // A body that returns without Exit still releases its stopper.
    Exit();
}

void MscThread::Exit()
{
    bool wasRunning = true;
    if (running_.compare_exchange_strong(wasRunning, false))
        endLock_->Unlock();
}

void MscThread::Stop()
{
    MscLockTrace("MSG:##thread" + TraceName(name_) + ": try to stop...");
    if (running_) {
        stopRequested_ = true;
        // A body between its stop test and its next Sleep misses one wake-up; repeat it.
        do
            sleepTimeout_->WakeUp();
        while (!endLock_->TryLock(20));
        // The end lock is ours now; give it back so the object's destructor balances.
        endLock_->Unlock();
        plat::JoinThread(thread_);
    }
    MscLockTrace("MSG:##thread" + TraceName(name_) + ": ...stop finished");
}

void MscThread::Sleep(uint32_t milliseconds)
{
    if (IsStopRequested())
        return;
    sleepTimeout_->Wait(milliseconds);
}

void MscThread::Run()
{
    while (!IsStopRequested())
        Sleep(10000);
    Exit();
}
