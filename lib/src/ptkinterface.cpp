#include "protocol/ptkinterface.h"

#include "protocol/comserialitf.h"
#include "protocol/ptkbase.h"

#include <chrono>
#include <utility>

PtkInterface::PtkInterface(PtkBase* protocol, PtkMessageHandler handler, PtkStateCallback connected,
                           PtkStateCallback disconnected)
    : protocol_(protocol), handler_(handler), connected_(connected), disconnected_(disconnected)
{
    instance_ = new MscSingleInstance<PtkInterface>(this);
}

PtkInterface::~PtkInterface() noexcept(false)
{
    Shutdown();
    lock_.Lock(0);
    SetAsynchronous();
    {
        MscLockGuard guard(messageBufferLock_);
        while (ring_.Count() > 0)
            delete ring_.Get();
    }
    // A caller still inside WaitForAnswer has left once the wait lock is free.
    waitLock_.Lock(0);
    waitLock_.Unlock();
    lock_.Unlock();
    delete std::exchange(instance_, nullptr);
}

void PtkInterface::Shutdown()
{
    if (shutDown_.exchange(true))
        return;
    closing_ = 1;
    // A caller waiting for an answer leaves now, without one, and no later wait waits.
    EndWaits();
    SetAsynchronous();
    // No new handle from here on; those in use are given back once their transactions have ended, which they
    // do at once now. Nothing of this object is held meanwhile, so none of them is blocked by the release.
    if (instance_)
        instance_->Withdraw();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(RELEASE_WAIT_MS);
    while (MscSingleInstance<PtkInterface>::UseCount() > 0 && std::chrono::steady_clock::now() < end)
        MscSleep(1);
}

uint8_t PtkInterface::Send(const PtkMessage* message)
{
    return protocol_ ? protocol_->Send(message) : 0;
}

void PtkInterface::Dispatch(const PtkMessage* message)
{
    if (handler_)
        handler_(message);
    else
        delete message;
}

void PtkInterface::WakeWaiter()
{
    {
        std::lock_guard lock(wakeMutex_);
        woken_ = true;
    }
    wakeCondition_.notify_all();
}

void PtkInterface::Deliver(const PtkMessage* message)
{
    std::unique_ptr<const PtkMessage> owned(message);
    MscLockGuard guard(lock_);
    if (closing_)
        return;
    if (protocol_)
        protocol_->GetCheckThread().MarkFrameReceived();
    MscLockGuard bufferGuard(messageBufferLock_);
    if (asynchronous_) {
        Dispatch(owned.release());
        return;
    }
    if (ring_.Count() >= ring_.Capacity())
        delete ring_.Get();
    ring_.Put(owned.release());
    WakeWaiter();
}

void PtkInterface::EndWaits()
{
    {
        std::lock_guard lock(wakeMutex_);
        waitsEnded_ = true;
    }
    wakeCondition_.notify_all();
}

void PtkInterface::LinkLost()
{
    EndWaits();
}

void PtkInterface::SetAsynchronous()
{
    asynchronous_ = 1;
    WakeWaiter();
}

const PtkMessage* PtkInterface::WaitForAnswer()
{
    // Lock order on every path: "lock", "wait-lock", "message-buffer". After its wait the caller takes only the
    // message buffer again: a release that holds "lock" while it waits for this caller is never blocked by it.
    lock_.Lock(0);
    waitLock_.Lock(0);
    const PtkMessage* answer = nullptr;
    bool wait = false;
    if (!asynchronous_) {
        MscLockGuard bufferGuard(messageBufferLock_);
        if (ring_.Count() > 0) {
            answer = ring_.Get();
        } else {
            // Found empty: only what comes from now on may end the wait.
            std::lock_guard wake(wakeMutex_);
            woken_ = false;
            wait = !waitsEnded_;
        }
    }
    lock_.Unlock();
    if (wait) {
        {
            std::unique_lock wake(wakeMutex_);
            auto ended = [this] { return woken_ || waitsEnded_; };
            uint32_t timeout = answerTimeout_.load();
            if (timeout == 0)
                wakeCondition_.wait(wake, ended);
            else
                wakeCondition_.wait_for(wake, std::chrono::milliseconds(timeout), ended);
        }
        MscLockGuard bufferGuard(messageBufferLock_);
        if (ring_.Count() > 0)
            answer = ring_.Get();
    }
    waitLock_.Unlock();
    return answer;
}

void PtkInterface::ForwardMessage(const PtkMessage* message)
{
    if (!message)
        return;
    std::unique_ptr<const PtkMessage> owned(message);
    MscLockGuard guard(lock_);
    if (!asynchronous_)
        Dispatch(owned.release());
}

void PtkInterface::EndSynchronousMode()
{
    MscLockGuard guard(lock_);
    MscLockGuard bufferGuard(messageBufferLock_);
    try {
        while (ring_.Count() > 0)
            Dispatch(ring_.Get());
    } catch (...) {
        asynchronous_ = 1;
        while (ring_.Count() > 0)
            delete ring_.Get();
        throw;
    }
    asynchronous_ = 1;
    ring_.Clear();
}

void PtkInterface::Open()
{
    MscLockGuard guard(lock_);
    if (!protocol_)
        return;
    protocol_->GetCheckThread().Start();
    if (ComSerialItf* serial = protocol_->GetSerialInterface())
        serial->Activate();
}

void PtkInterface::Close()
{
    if (!protocol_)
        return;
    // Both threads end together rather than one after the other.
    protocol_->GetCheckThread().RequestStop();
    if (ComSerialItf* serial = protocol_->GetSerialInterface())
        serial->Deactivate();
    protocol_->GetCheckThread().Stop();
}

void PtkInterface::NotifyConnected()
{
    MscLockGuard guard(lock_);
    if (!closing_ && connected_)
        connected_(0);
}

void PtkInterface::NotifyDisconnected()
{
    MscLockGuard guard(lock_);
    if (!closing_ && disconnected_)
        disconnected_(0);
}

ComSerialItf* PtkInterface::GetSerialInterface() const
{
    return protocol_ ? protocol_->GetSerialInterface() : nullptr;
}

void PtkInterface::SetInterfaceOption(int32_t value)
{
    if (ComSerialItf* serial = GetSerialInterface())
        serial->SetOption(value);
}

void PtkInterface::SetCharacterDelay(uint32_t milliseconds)
{
    if (ComSerialItf* serial = GetSerialInterface())
        serial->SetCharacterDelay(milliseconds);
}

void PtkInterface::ProtocolConnected()
{
    if (protocol_)
        protocol_->OnConnected();
}
