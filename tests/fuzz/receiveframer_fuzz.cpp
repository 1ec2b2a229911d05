// The frame receiver over arbitrary bytes arriving in arbitrary chunks, under framing settings taken
// from the input: it never holds more than its body bound and never reports more frames than the bytes
// can end.

#include "fuzztargets.h"
#include "notificationbase.h"
#include "protocol/ptkdxrframe.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_received;

void Record(const NotificationMsgBase* message)
{
    if (const auto* frame = dynamic_cast<const NotificationMsgDXR*>(message))
        if (frame->Matches(NOTIFY_FRAME_RECEIVED))
            g_received.push_back(frame->GetText());
}

} // namespace

int dctfuzz::ReceiveFramer(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    // Eight bytes of settings: prefix and suffix lengths, their characters, check and address settings.
    const size_t prefixLength = data[0] % 4, suffixLength = 1 + data[1] % 3;
    const std::string prefix(reinterpret_cast<const char*>(data + 2), prefixLength);
    const std::string suffix(reinterpret_cast<const char*>(data + 5), suffixLength);
    const uint8_t modes = data[4];
    PtkDXRFrame::FramingParameter framing(prefix, suffix, modes & 3, 0, (modes >> 2) & 3, (modes >> 4) & 3, modes >> 6);
    auto hub = std::make_unique<NotificationDXR>();
    hub->Register(NotificationItem("fuzz-receiver", Record));
    g_received.clear();
    {
        PtkDXRFrame receiver(nullptr, framing, nullptr);
        size_t pos = 8;
        while (pos < size) {
            // The byte at pos sets the next chunk's length, as a read thread would hand the bytes on.
            const size_t chunk = std::min<size_t>(size - pos, 1 + data[pos] % 64);
            receiver.Receive(data + pos, uint32_t(chunk));
            pos += chunk;
        }
    }
    for (const std::string& body : g_received)
        DCT_FUZZ_CHECK(body.size() <= PtkDXRFrame::MAX_BODY);
    // Every frame was ended by a whole suffix (or cut at the body bound).
    DCT_FUZZ_CHECK(g_received.size() <= (size - 8) / suffixLength);
    hub.reset();
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::ReceiveFramer)
#endif
