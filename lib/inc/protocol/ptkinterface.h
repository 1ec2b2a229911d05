#pragma once

// The program's one door to the device link (single instance). Received messages go at once to
// the message handler (asynchronous mode) or queue in a ring for a caller that waits for them
// one at a time (synchronous mode).
//
// Lock order: "system-lock" (transaction callers) before "lock", before "wait-lock", before
// "message-buffer"; "lock" before "error-lock". A waiting caller holds only "wait-lock".
//
// Release: the destructors first end every wait (the caller gets no answer), withdraw the instance and let the
// handles in use go, holding nothing meanwhile; only then is anything torn down.

#include "mscring.h"
#include "mscsingleinstance.h"
#include "mscthread.h"
#include "protocol/ptkcallbacks.h"
#include "protocol/ptkmessage.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

class PtkBase;
class ComSerialItf;

class PtkInterface : public MscBase {
public:
    class EX_CannotCreateProtocol : public EX_Base {
    public:
        EX_CannotCreateProtocol() : EX_Base("PtkInterface::EX_CannotCreateProtocol")
        {
            GetStream() << "the creation of a protocol was failed ";
        }
    };

    static constexpr int32_t RING_CAPACITY = 1000;
    static constexpr uint32_t DEFAULT_ANSWER_TIMEOUT_MS = 500;
    // The longest a release waits for the handles in use; their transactions end at once once it began.
    static constexpr uint32_t RELEASE_WAIT_MS = 5000;

    // Registers as the single instance last; a second one throws EX_InstanceExists.
    PtkInterface(PtkBase* protocol, PtkMessageHandler handler, PtkStateCallback connected,
                 PtkStateCallback disconnected);
    PtkInterface(const PtkInterface&) = delete;
    PtkInterface& operator=(const PtkInterface&) = delete;
    // A caller waiting in WaitForAnswer on another thread leaves with no answer first.
    ~PtkInterface() noexcept(false) override;

    // 0 when sent (also without a protocol, which sends nothing). The caller keeps the message.
    uint8_t Send(const PtkMessage* message);
    // From the protocol on the read thread; takes ownership.
    void Deliver(const PtkMessage* message);

    void SetSynchronousMode() { asynchronous_ = 0; }
    void SetAsynchronous();
    bool IsAsynchronous() const { return asynchronous_.load() != 0; }
    // 0 waits without limit.
    void SetAnswerTimeout(uint32_t milliseconds) { answerTimeout_ = milliseconds; }
    uint32_t GetAnswerTimeout() const { return answerTimeout_.load(); }
    // The oldest queued message (the caller owns it), waiting at most once for the answer
    // time-out; null in asynchronous mode or when nothing came.
    const PtkMessage* WaitForAnswer();
    // Gives back a message the caller took but does not want; takes ownership.
    void ForwardMessage(const PtkMessage* message);
    // Hands every queued message to the handler and returns to asynchronous mode.
    void EndSynchronousMode();
    // The line went away for good: a waiting caller is woken, and no wait waits any more.
    void LinkLost();

    void LockSystem() { systemLock_.Lock(0); }
    void UnlockSystem() { systemLock_.Unlock(); }

    // Starts the connection check and the serial interface's reading; Close stops both for good.
    void Open();
    // Waits for the threads; must not be called from them.
    void Close();

    void NotifyConnected();
    void NotifyDisconnected();

    ComSerialItf* GetSerialInterface() const;
    PtkBase* GetProtocol() const { return protocol_; }
    virtual void SetInterfaceOption(int32_t value);
    virtual void SetCharacterDelay(uint32_t milliseconds);
    virtual void ProtocolConnected();

protected:
    void SetProtocol(PtkBase* protocol) { protocol_ = protocol; }
    void SetClosing() { closing_ = 1; }
    bool IsClosing() const { return closing_.load() != 0; }
    // The first step of every release, before anything is torn down; the destructors call it.
    void Shutdown();
    MscLockable& GetLock() { return lock_; }

private:
    void Dispatch(const PtkMessage* message);
    void WakeWaiter();
    void EndWaits();

    PtkBase* protocol_;
    PtkMessageHandler handler_;
    MscLockable lock_{"lock"};
    PtkStateCallback connected_;
    PtkStateCallback disconnected_;
    MscRing<const PtkMessage*> ring_{RING_CAPACITY};
    MscLockable messageBufferLock_{"message-buffer"};
    std::atomic<uint8_t> asynchronous_{1};
    MscLockable waitLock_{"wait-lock"};
    // The wake-up keeps a signal that comes before the wait begins, so no answer waits out the time-out.
    std::mutex wakeMutex_;
    std::condition_variable wakeCondition_;
    bool woken_ = false;
    // No wait waits any more (line lost, or the release begun); guarded by wakeMutex_.
    bool waitsEnded_ = false;
    std::atomic<uint32_t> answerTimeout_{DEFAULT_ANSWER_TIMEOUT_MS};
    MscLockable systemLock_{"system-lock"};
    // Owned; a raw pointer because its destructor may throw.
    MscSingleInstance<PtkInterface>* instance_ = nullptr;
    std::atomic<uint8_t> closing_{0};
    std::atomic<bool> shutDown_{false};
};

MSC_SINGLE_INSTANCE_NAME(PtkInterface);

class PtkItfDXRBase : public PtkInterface {
public:
    using PtkInterface::PtkInterface;
};
