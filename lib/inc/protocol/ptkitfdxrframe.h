#pragma once

// The protocol stack of this program: a protocol interface that builds and owns a frame
// protocol on a serial interface and routes the library's error reports to one callback.
//
// Building: tear the old stack down (Close, take GetSerialInterface, delete the stack, delete the
// serial interface), create the serial interface, create the stack on it, Open.

#include "protocol/ptkdxrframe.h"
#include "protocol/ptkinterface.h"

class PtkItfDXRFrame : public PtkItfDXRBase {
public:
    // The error callback becomes both library error hooks (read and check threads).
    PtkItfDXRFrame(ComSerialItf* serialInterface, PtkMessageHandler handler, PtkErrorCallback errorCallback,
                   const PtkDXRFrame::FramingParameter& framing);
    // Deletes the protocol; the serial interface is left to the builder.
    ~PtkItfDXRFrame() noexcept(false) override;

    void SetMode(int32_t value);
    void OnError(MscBase::Error* error);

private:
    ComSerialItf* serialInterface_;
    PtkErrorCallback errorCallback_;
    MscLockable errorLock_{"error-lock"};
    std::unique_ptr<PtkDXRFrame> frame_;
};
