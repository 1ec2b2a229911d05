#pragma once

// The class library's concurrency kit: named lock, one-shot start signal, interruptible
// time-out and a thread object with a cooperative stop.

#include "mscbase.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace plat {
class BinarySemaphore;
}

class MscThreadBase : public MscBase {};

// A named, non-recursive lock over a binary semaphore; any thread may release it.
class MscLockable : public MscThreadBase {
public:
    class EX_CreateError : public EX_Base {
    public:
        explicit EX_CreateError(const std::string& fullName) : EX_Base("MscLockable::EX_CreateError")
        {
            GetStream() << "cannot create the lockable-object " << fullName;
        }
    };
    class EX_LockError : public EX_Base {
    public:
        explicit EX_LockError(const std::string& fullName) : EX_Base("MscLockable::EX_LockError")
        {
            GetStream() << "cannot lock the lockable-object " << fullName;
        }
    };

    explicit MscLockable(const std::string& name);
    MscLockable(const MscLockable&) = delete;
    MscLockable& operator=(const MscLockable&) = delete;
    ~MscLockable() noexcept(false) override;

    void Print(std::ostream& out) const override;
    // Waits for the lock, 0 meaning without limit. True also when the time ran out: then the
    // caller does not hold the lock.
    virtual bool Lock(uint32_t milliseconds);
    virtual bool LockForwarded(uint32_t milliseconds) { return Lock(milliseconds); }
    virtual bool Unlock();

    const std::string& GetFullName() const { return fullName_; }
    uint32_t GetHoldCount() const { return holdCount_.load(); }
    // Lock that reports whether it was taken; for callers that must tell a time-out.
    bool TryLock(uint32_t milliseconds);

private:
    std::unique_ptr<plat::BinarySemaphore> semaphore_;
    std::string fullName_;
    std::atomic<uint32_t> holdCount_{0};
};

// Scoped Lock(0) / Unlock.
class MscLockGuard {
public:
    explicit MscLockGuard(MscLockable& lock) : lock_(lock) { lock_.Lock(0); }
    ~MscLockGuard() { lock_.Unlock(); }
    MscLockGuard(const MscLockGuard&) = delete;
    MscLockGuard& operator=(const MscLockGuard&) = delete;

private:
    MscLockable& lock_;
};

// One-shot signal: Wait blocks until Signal; once signalled it stays signalled.
class MscInternalSignal : public MscThreadBase {
public:
    explicit MscInternalSignal(const std::string& name);
    ~MscInternalSignal() noexcept(false) override;

    void Arm();
    void Disarm();
    void Wait();
    void Signal();
    bool IsSignalled() const { return signalled_.load(); }

private:
    std::unique_ptr<MscLockable> lock_;
    std::atomic<bool> held_{false};
    std::atomic<bool> signalled_{false};
};

// A wait of up to n milliseconds that WakeUp ends early.
class MscTimeout : public MscThreadBase {
public:
    explicit MscTimeout(const std::string& name);
    ~MscTimeout() noexcept(false) override;

    void Wait(uint32_t milliseconds);
    void WakeUp();
    bool WasWoken() const { return woken_.load(); }

private:
    std::atomic<bool> waiting_{false};
    std::unique_ptr<MscLockable> lock_;
    std::atomic<bool> woken_{false};
};

// A worker thread: Start once, the body loops on IsStopRequested, waits only through Sleep and
// ends with Exit. A stopped thread object is not started again.
class MscThread : public MscThreadBase {
public:
    class EX_CannotCreateThread : public EX_Base {
    public:
        explicit EX_CannotCreateThread(const std::string& name) : EX_Base("MscThread::EX_CannotCreateThread")
        {
            GetStream() << "can't create thread ";
            if (!name.empty())
                GetStream() << name;
        }
    };
    class EX_CannotCancelThread : public EX_Base {
    public:
        EX_CannotCancelThread() : EX_Base("MscThread::EX_CannotCancelThread") {}
    };

    explicit MscThread(const std::string& name);
    ~MscThread() noexcept(false) override;

    void Print(std::ostream& out) const override;
    virtual void Start();
    // Returns once the body has ended.
    virtual void Stop();
    // Asks the body to end without waiting for it; Stop then waits.
    void RequestStop();
    bool IsStopRequested() const { return stopRequested_.load(); }
    bool IsRunning() const { return running_.load(); }
    // Waits up to the time (0: without limit); Stop and Wake end it at once.
    void Sleep(uint32_t milliseconds);
    // Ends the body's current Sleep, or its next one when it is not sleeping: a wake-up is never lost.
    virtual void Wake();
    void SetName(const std::string& name) { name_ = name; }
    const std::string& GetName() const { return name_; }

protected:
    // The thread body; the default sleeps in 10 s steps until a stop is requested.
    virtual void Run();
    // The body's last act: releases whoever waits in Stop.
    void Exit();

private:
    void Create();
    void ThreadEntry();

    std::thread thread_;
    std::atomic<bool> running_{false};
    std::string name_;
    MscInternalSignal startSignal_;
    std::atomic<bool> stopRequested_{false};
    std::unique_ptr<MscLockable> endLock_;
    // The sleep: a condition, so that a stop or a wake-up ends it without a pause.
    std::mutex sleepMutex_;
    std::condition_variable sleepCondition_;
    bool wakePending_ = false;
};

// Plain, not interruptible sleep.
void MscSleep(uint32_t milliseconds);

// The lock trace ("lock.txt" in the current folder); off unless switched on.
void MscSetLockTrace(bool on);
void MscLockTrace(const std::string& line);
