/*
 * Sends one command frame through the process's protocol interface and waits for an answer frame
 * whose text contains an expected part, handing every other frame on to ordinary handling. An
 * Exchange guard holds the system lock and synchronous mode from before the send until the answer
 * is found or the wait gives up.
 */
#include "cfgassistantexchange.h"

#include "mscsingleinstance.h"
#include "protocol/ptkinterface.h"
#include "protocol/ptkmessage.h"
#include "vlcfgconfigdata.h"

#include <exception>
#include <memory>

namespace {

// The system lock and synchronous mode for one exchange, released in that reverse order.
class Exchange {
public:
    explicit Exchange(PtkInterface& itf) : itf_(itf)
    {
        itf_.LockSystem();
        itf_.SetSynchronousMode();
        itf_.SetAnswerTimeout(AssistantAnswerTimeoutMs);
    }
    // If ending synchronous mode throws, the system is still unlocked; the exception is rethrown
    // only when no other one is in flight, since a second throw during unwinding would terminate
    // the process.
    ~Exchange() noexcept(false)
    {
        const bool unwinding = std::uncaught_exceptions() > 0;
        try {
            itf_.EndSynchronousMode();
        } catch (...) {
            itf_.UnlockSystem();
            if (!unwinding)
                throw;
            return;
        }
        itf_.UnlockSystem();
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

private:
    PtkInterface& itf_;
};

} // namespace

bool FindAnswerInReceivedMessages(std::string& expected, std::uint16_t testsPerFrame, std::uint16_t frameLimit)
{
    // Testing one frame again gives the same outcome: once is enough.
    (void)testsPerFrame;
    auto itf = MscSingleInstance<PtkInterface>::GetUser();
    // Only frames handed on count toward frameLimit; a missing frame ends the wait at once with
    // false.
    for (std::uint16_t count = 0; count < frameLimit;) {
        std::unique_ptr<const PtkMessage> frame(itf->WaitForAnswer());
        if (!frame)
            return false;
        const std::string text = PtkMessageText(frame.get());
        // On a match expected takes the whole frame text, which is how the caller gets the full
        // answer.
        if (text.find(expected) != std::string::npos) {
            expected = text;
            return true;
        }
        itf->ForwardMessage(frame.release());
        ++count;
    }
    return false;
}

std::string SendCommandAndAwaitAnswer(std::string command, std::string expected)
{
    auto itf = MscSingleInstance<PtkInterface>::GetUser();
    const Exchange exchange(*itf.GetInstance());
    const PtkMsgDXRFrame message(command);
    if (itf->Send(&message) != 0)
        throw EX_CannotSendCommand();
    if (!FindAnswerInReceivedMessages(expected, 1, AssistantFrameLimit))
        throw VlCfgConfigData::EX_ErrorWhileStoring("received no result");
    return expected;
}
