/*
 * A base for a protocol over a serial interface, with a watch thread that judges the connection
 * from whether its frame flag was set during each sleep period. The protocol attaches itself to
 * the serial interface on construction; on destruction it deactivates the interface and stops the
 * thread. The thread reports only changes of state, to the protocol and to its interface, and
 * sends exceptions to a global error hook. Methods a subclass must provide throw when called on
 * the base.
 */
#include "protocol/ptkbase.h"

#include "protocol/comserialitf.h"
#include "protocol/ptkinterface.h"

std::atomic<PtkErrorCallback> CheckConnectionErrorHook{nullptr};

void PtkReportToHook(const std::atomic<PtkErrorCallback>& hook, const std::string& text)
{
    // The error object lives only during the call, so a hook must not keep the pointer.
    MscBase::Error error(text, 1);
    if (PtkErrorCallback callback = hook.load())
        callback(&error);
}

// ---- PtkBase::CheckConnectionThread

PtkBase::CheckConnectionThread::CheckConnectionThread(PtkBase* protocol)
    : MscThread("check-connection"), protocol_(protocol)
{}

PtkBase::CheckConnectionThread::~CheckConnectionThread() noexcept(false)
{
    Stop();
}

void PtkBase::CheckConnectionThread::SetConnected()
{
    // Acts only on a change of state, so a run of good periods notifies once.
    if (state_ != STATE_CONNECTED) {
        state_ = STATE_CONNECTED;
        protocol_->OnConnected();
        if (PtkInterface* itf = protocol_->GetProtocolInterface())
            itf->NotifyConnected();
    }
}

void PtkBase::CheckConnectionThread::SetDisconnected()
{
    if (state_ != STATE_DISCONNECTED) {
        state_ = STATE_DISCONNECTED;
        if (PtkInterface* itf = protocol_->GetProtocolInterface())
            itf->NotifyDisconnected();
    }
}

void PtkBase::CheckConnectionThread::Run()
{
    try {
        while (!IsStopRequested()) {
            // Cleared before each sleep, so only a frame seen during this period counts as
            // connected.
            frameSeen_ = 0;
            uint32_t period = testPeriod_.load();
            // A test period of zero falls back to CHECK_PERIOD_MS.
            Sleep(period ? period : CHECK_PERIOD_MS);
            // A period cut short by the stop says nothing about the line.
            if (IsStopRequested())
                break;
            if (frameSeen_)
                SetConnected();
            else
                SetDisconnected();
        }
    } catch (const EX_Base& e) {
        PtkReportToHook(CheckConnectionErrorHook, e.GetText());
        // After an error the body idles until a stop is requested instead of ending, and Exit then
        // runs after the try block.
        while (!IsStopRequested())
            Sleep(500);
    } catch (...) {
        // No exception may leave a thread body.
        PtkReportToHook(CheckConnectionErrorHook, "unknown Exception occured");
        while (!IsStopRequested())
            Sleep(500);
    }
    Exit();
}

// ---- PtkBase

PtkBase::PtkBase(ComSerialItf* serialInterface, PtkInterface* protocolInterface)
    : checkThread_(this), serialInterface_(serialInterface), protocolInterface_(protocolInterface)
{
    if (serialInterface_)
        serialInterface_->AttachProtocol(this);
}

PtkBase::~PtkBase() noexcept(false)
{
    // Deactivates the interface and ends the watch thread before any member is destroyed.
    StopThreads();
}

void PtkBase::StopThreads()
{
    if (serialInterface_)
        serialInterface_->Deactivate();
    checkThread_.Stop();
}

void PtkBase::LinkLost()
{
    if (protocolInterface_)
        protocolInterface_->LinkLost();
}

int PtkBase::Receive(const uint8_t*, uint32_t)
{
    throw EX_PureVirtualFunctionCalled("PtkBase::Receive");
}

uint8_t PtkBase::Send(const PtkMessage*)
{
    throw EX_PureVirtualFunctionCalled("PtkBase::Send");
}

void PtkBase::ReportError(MscBase::Error*)
{
    throw EX_PureVirtualFunctionCalled("PtkBase::ReportError");
}

void PtkBase::OnConnected()
{
    throw EX_PureVirtualFunctionCalled("PtkBase::OnConnected");
}
