#include "protocol/ptkdxrframe.h"

#include "notificationbase.h"
#include "protocol/comserialitf.h"
#include "protocol/ptkitfdxrframe.h"

PtkDXRFrame::PtkDXRFrame(ComSerialItf* serialInterface, const FramingParameter& framing,
                         PtkInterface* protocolInterface)
    : PtkDXRBase(serialInterface, protocolInterface), framing_(framing),
      outputMessage_(std::make_unique<PtkMsgDXRFrameOutputMessage>(""))
{
    // Frames go out without pauses between bytes.
    if (serialInterface)
        serialInterface->SetCharacterDelay(0);
}

PtkDXRFrame::~PtkDXRFrame() noexcept(false)
{
    // The read and check threads call into this object; end them before its parts go.
    StopThreads();
}

void PtkDXRFrame::ResetReceiver()
{
    body_.clear();
    prefixMatched_ = 0;
    suffixMatched_ = 0;
}

int PtkDXRFrame::Receive(const uint8_t* bytes, uint32_t count)
{
    if (!bytes || count == 0)
        return 0;
    try {
        for (uint32_t i = 0; i < count; ++i)
            ReceiveByte(bytes[i]);
    } catch (...) {
        ResetReceiver();
        throw;
    }
    return 0;
}

void PtkDXRFrame::ReceiveByte(uint8_t b)
{
    const std::string& prefix = framing_.GetPrefix();
    const std::string& suffix = framing_.GetSuffix();
    if (prefixMatched_ < prefix.size()) {
        // A byte that does not fit is dropped without restarting the prefix.
        if (b == static_cast<uint8_t>(prefix[prefixMatched_]))
            ++prefixMatched_;
        return;
    }
    if (suffixMatched_ < suffix.size() && b == static_cast<uint8_t>(suffix[suffixMatched_])) {
        ++suffixMatched_;
    } else {
        // A partial suffix match is kept; its characters do not go into the body.
        if (body_.size() >= MAX_BODY) {
            std::string cut;
            cut.swap(body_);
            ResetReceiver();
            NotificationPost(0, NOTIFY_FRAME_RECEIVED, cut);
            // The byte that overflowed belongs to nothing we can trust either.
            return;
        }
        body_.push_back(static_cast<char>(b));
    }
    if (suffixMatched_ == suffix.size())
        FrameComplete();
}

void PtkDXRFrame::FrameComplete()
{
    std::string body;
    body.swap(body_);
    ResetReceiver();
    if (framing_.Validate(body)) {
        if (PtkInterface* itf = GetProtocolInterface())
            itf->Deliver(new PtkMsgDXRFrame(body));
    }
}

uint8_t PtkDXRFrame::Send(const PtkMessage* message)
{
    auto* text = dynamic_cast<const PtkMsgDXRBase*>(message);
    if (!text)
        return 1; // nothing this protocol can send
    std::string payload = text->GetText();
    std::string frame = framing_.Compose(payload);
    LockSend();
    struct Unlock {
        PtkBase* protocol;
        ~Unlock() { protocol->UnlockSend(); }
    } unlock{this};
    framing_.PostSent(payload);
    if (ComSerialItf* serial = GetSerialInterface())
        serial->Write(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<uint32_t>(frame.size()));
    return 0;
}

void PtkDXRFrame::ReportError(MscBase::Error* error)
{
    if (auto* stack = dynamic_cast<PtkItfDXRFrame*>(GetProtocolInterface()))
        stack->OnError(error);
}
