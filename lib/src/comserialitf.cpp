/*
 * Runs one read thread per interface. The thread waits until a protocol is attached, then loops
 * over Pass: while the interface is active and has data, it reads up to the read-buffer size and
 * hands the bytes to the protocol's Receive. A port loss posted by ReportPortLost is held under
 * lostMutex_ until an idle pass takes it, tells the protocol through LinkLost and reports it to
 * SerialReadErrorHook. Activate and Deactivate start and stop the thread, and Read and Write here
 * move no bytes.
 */
#include "protocol/comserialitf.h"

#include "protocol/ptkbase.h"

#include <vector>

std::atomic<PtkErrorCallback> SerialReadErrorHook{nullptr};

ComSerialItf::ComSerialItf(uint32_t readBufferSize, bool autoStart, uint16_t pollInterval)
    : readBufferSize_(readBufferSize), lockHandle_(std::make_unique<MscLockable>("lock-handle")),
      pollInterval_(pollInterval), autoStart_(autoStart ? 1 : 0)
{
    // Built here but started only by Activate; the thread keeps this pointer and calls back into
    // the interface.
    readThread_ = std::make_unique<ReadThread>(this);
}

ComSerialItf::~ComSerialItf() noexcept(false)
{
    if (readThread_) {
        // The thread is stopped before it is destroyed, since each pass calls back into this
        // object.
        Deactivate();
        readThread_.reset();
    }
}

uint16_t ComSerialItf::Read(uint8_t*, uint16_t)
{
    return 0;
}

void ComSerialItf::Write(const uint8_t*, uint32_t) {}

void ComSerialItf::Activate()
{
    active_ = 1;
    if (readThread_)
        readThread_->Start();
}

void ComSerialItf::Deactivate()
{
    active_ = 0;
    if (readThread_)
        readThread_->Stop();
}

void ComSerialItf::AttachProtocol(PtkBase* protocol)
{
    MscLockGuard guard(*lockHandle_);
    // Only one protocol per interface: a second call throws, even with the same pointer, while a
    // null protocol leaves the interface unset.
    if (protocolSet_)
        throw EX_ProtocolIsSet(this);
    if (!protocol)
        return;
    protocolSet_ = true;
    protocol_ = protocol;
    if (readThread_)
        readThread_->SetName(GetDescription());
}

void ComSerialItf::WakeReader()
{
    if (readThread_)
        readThread_->Wake();
}

void ComSerialItf::ReportPortLost(const std::string& reason)
{
    {
        // A second report before the reader takes the first overwrites the reason, so one loss is
        // delivered.
        std::lock_guard lock(lostMutex_);
        lost_ = true;
        lostReason_ = reason;
    }
    WakeReader();
}

bool ComSerialItf::TakePortLost(std::string& reason)
{
    std::lock_guard lock(lostMutex_);
    if (!lost_)
        return false;
    lost_ = false;
    reason = lostReason_;
    return true;
}

void ComSerialItf::ReadThread::Run()
{
    try {
        // At least one byte, so data() points at storage even when the configured size is zero.
        std::vector<uint8_t> buffer(itf_->GetReadBufferSize() ? itf_->GetReadBufferSize() : 1);
        PtkBase* protocol = nullptr;
        while (!IsStopRequested() && !(protocol = itf_->GetProtocol()))
            Sleep(500);
        while (!IsStopRequested())
            Pass(protocol, buffer.data());
    } catch (const EX_Base& e) {
        PtkReportToHook(SerialReadErrorHook, e.GetText());
    } catch (...) {
        PtkReportToHook(SerialReadErrorHook, "unknown Exception occured");
    }
    // Reached only when something outside Pass threw; the thread then idles until a stop is
    // requested.
    while (!IsStopRequested())
        Sleep(500);
    Exit();
}

void ComSerialItf::ReadThread::Pass(PtkBase* protocol, uint8_t* buffer)
{
    try {
        if (!itf_->IsActive()) {
            Sleep(250);
            return;
        }
        if (!itf_->IsDataAvailable()) {
            // Loss is checked only when nothing is waiting, so bytes that arrived before it are
            // still passed on.
            if (std::string reason; itf_->TakePortLost(reason)) {
                // Whoever waits for an answer hears now that none can come.
                protocol->LinkLost();
                // Caught below in this same pass: reported to the hook, then a poll interval of
                // sleep, and the thread goes on.
                throw EX_ReadError(itf_->GetDescription() + ": the port has gone (" + reason + ")");
            }
            Sleep(itf_->WakesReader() ? 0 : itf_->GetPollInterval());
            return;
        }
        uint32_t size = itf_->GetReadBufferSize();
        // Read takes a 16-bit maximum: a buffer size of 100000 reads at most 65535 bytes.
        uint16_t count = itf_->Read(buffer, static_cast<uint16_t>(size > 0xFFFF ? 0xFFFF : size));
        if (count > 0 && itf_->IsActive() && !IsStopRequested())
            protocol->Receive(buffer, count);
    } catch (const EX_Base& e) {
        PtkReportToHook(SerialReadErrorHook, e.GetText());
        Sleep(itf_->GetPollInterval()); // a failure that repeats must not spin
    } catch (...) {
        PtkReportToHook(SerialReadErrorHook, "unknown Exception occured");
        Sleep(itf_->GetPollInterval());
    }
}
