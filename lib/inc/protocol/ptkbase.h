#pragma once

// A protocol on a serial interface: the connection-check thread, the send lock and the link to
// its protocol interface.

#include "mscthread.h"
#include "protocol/ptkcallbacks.h"

#include <atomic>
#include <cstdint>

class ComSerialItf;
class PtkInterface;

// Set by the last protocol stack built; reports failures of the connection-check threads.
extern std::atomic<PtkErrorCallback> CheckConnectionErrorHook;

// Passes a failure caught on a worker thread to a hook, when one is set.
void PtkReportToHook(const std::atomic<PtkErrorCallback>& hook, const std::string& text);

class PtkBase : public MscBase {
public:
    // Every period it tells whether frames arrived; it reports only changes, the first period always.
    class CheckConnectionThread : public MscThread {
    public:
        static constexpr uint32_t CHECK_PERIOD_MS = 4000;
        enum : uint8_t { STATE_DISCONNECTED = 0, STATE_CONNECTED = 1, STATE_UNDECIDED = 255 };

        explicit CheckConnectionThread(PtkBase* protocol);
        ~CheckConnectionThread() noexcept(false) override;

        void MarkFrameReceived() { frameSeen_ = 1; }
        void SetConnected();
        void SetDisconnected();
        uint8_t GetState() const { return state_.load(); }

        // Test-only: a shorter period; 0 restores CHECK_PERIOD_MS.
        static void SetPeriodForTests(uint32_t milliseconds) { testPeriod_ = milliseconds; }

    protected:
        void Run() override;

    private:
        PtkBase* protocol_;
        std::atomic<uint8_t> frameSeen_{0};
        std::atomic<uint8_t> state_{STATE_UNDECIDED};
        static inline std::atomic<uint32_t> testPeriod_{0};
    };

    // Attaches itself to the serial interface (a second protocol throws ComSerialItf::EX_ProtocolIsSet).
    PtkBase(ComSerialItf* serialInterface, PtkInterface* protocolInterface);
    PtkBase(const PtkBase&) = delete;
    PtkBase& operator=(const PtkBase&) = delete;
    // Stops the serial interface's reading and the check thread; does not delete the interface.
    ~PtkBase() noexcept(false) override;

    void LockSend() { sendLock_.Lock(0); }
    void UnlockSend() { sendLock_.Unlock(); }
    ComSerialItf* GetSerialInterface() const { return serialInterface_; }
    PtkInterface* GetProtocolInterface() const { return protocolInterface_; }
    CheckConnectionThread& GetCheckThread() { return checkThread_; }
    // The line went away: a pending or later wait for an answer ends at once, without one.
    void LinkLost();

    virtual int Receive(const uint8_t* bytes, uint32_t count);
    // 0 when sent; callers treat anything else as a failure to send.
    virtual uint8_t Send(const PtkMessage* message);
    virtual void ReportError(MscBase::Error* error);
    virtual void OnConnected();

protected:
    // Ends the threads that call into this object; derived destructors call it first.
    void StopThreads();

private:
    CheckConnectionThread checkThread_;
    ComSerialItf* serialInterface_;
    MscLockable sendLock_{"send-lock"};
    PtkInterface* protocolInterface_;
};

class PtkDXRBase : public PtkBase {
public:
    using PtkBase::PtkBase;
};
