/*
 * Wraps a PtkDXRFrame protocol that reports back to this interface. The protocol's errors go to
 * one user callback, which also serves the connection-check and serial-read hooks.
 */
#include "protocol/ptkitfdxrframe.h"

#include "protocol/comserialitf.h"

#include <new>

PtkItfDXRFrame::PtkItfDXRFrame(ComSerialItf* serialInterface, PtkMessageHandler handler, PtkErrorCallback errorCallback,
                               const PtkDXRFrame::FramingParameter& framing)
    : PtkItfDXRBase(nullptr, handler, nullptr, nullptr), serialInterface_(serialInterface),
      errorCallback_(errorCallback)
{
    // An allocation failure becomes EX_CannotCreateProtocol. The base was built without a
    // protocol, so SetProtocol follows.
    try {
        frame_ = std::make_unique<PtkDXRFrame>(serialInterface, framing, this);
    } catch (const std::bad_alloc&) {
        throw EX_CannotCreateProtocol();
    }
    SetProtocol(frame_.get());
    CheckConnectionErrorHook = errorCallback;
    SerialReadErrorHook = errorCallback;
}

PtkItfDXRFrame::~PtkItfDXRFrame() noexcept(false)
{
    // Before the protocol goes: a transaction on another thread may still be using it.
    Shutdown();
    // A delivery in progress finishes first.
    GetLock().Lock(0);
    GetLock().Unlock();
    SetClosing();
    // frame_ owns the protocol; SetProtocol only clears the pointer that the base holds.
    frame_.reset();
    SetProtocol(nullptr);
}

void PtkItfDXRFrame::SetMode(int32_t value)
{
    if (serialInterface_)
        serialInterface_->SetMode(value);
}

void PtkItfDXRFrame::OnError(MscBase::Error* error)
{
    MscLockGuard guard(GetLock());
    if (IsClosing())
        return;
    MscLockGuard errorGuard(errorLock_);
    if (errorCallback_)
        errorCallback_(error);
    // After an error, the partly received frame is dropped.
    if (frame_)
        frame_->ResetReceiver();
}
