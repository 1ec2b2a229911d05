/*
 * Tests PtkItfDXRFrame over MemorySerialItf, an in-memory serial line. Bytes pushed through the
 * protocol's Receive are split into frames by prefix and suffix, then validated and announced to
 * the hub as NOTIFY_FRAME_RECEIVED. Valid frames are also queued as answers, which WaitForAnswer
 * hands out. Send posts NOTIFY_FRAME_SENT and then writes the composed frame. Most tests feed
 * bytes directly in synchronous mode; the last one goes through the stack's own read thread after
 * Open.
 */
#include "protocol/ptkitfdxrframe.h"
#include "support/simhub.h"
#include "support/simline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using Framing = PtkDXRFrame::FramingParameter;
using testsupport::HubRecorder;
using testsupport::MemorySerialItf;
using namespace std::chrono_literals;

namespace {

// STX is the default frame prefix.
const std::string STX = "\x02";

// A stack on an in-memory line, in synchronous mode, so every delivered payload can be collected.
class FrameStack : public ::testing::Test {
protected:
    void Build(const Framing& framing = Framing())
    {
        // The old stack goes first, because it was built on the line that is about to be replaced.
        stack.reset();
        line = std::make_unique<MemorySerialItf>();
        stack = std::make_unique<PtkItfDXRFrame>(line.get(), nullptr, nullptr, framing);
        stack->SetSynchronousMode();
        // An answer timeout of 1 lets WaitForAnswer return null quickly once the queue is empty,
        // which is what ends the loop in Answers.
        stack->SetAnswerTimeout(1);
    }
    void SetUp() override { Build(); }
    void TearDown() override
    {
        // Close, then destroy the stack before the line it uses.
        if (stack)
            stack->Close();
        stack.reset();
        line.reset();
    }
    void Receive(const std::string& bytes)
    {
        // Calls the protocol's receive path directly, as the read thread would, without reading
        // the line.
        stack->GetProtocol()->Receive(reinterpret_cast<const uint8_t*>(bytes.data()),
                                      static_cast<uint32_t>(bytes.size()));
    }
    // Every payload queued so far, oldest first.
    std::vector<std::string> Answers()
    {
        std::vector<std::string> out;
        while (const PtkMessage* m = stack->WaitForAnswer()) {
            out.push_back(PtkMessageText(m));
            // Each answer is handed to the caller, which deletes it.
            delete m;
        }
        return out;
    }

    HubRecorder hub;
    std::unique_ptr<MemorySerialItf> line;
    std::unique_ptr<PtkItfDXRFrame> stack;
};

} // namespace

TEST_F(FrameStack, OneFrameInOneOrSevenChunksGivesOneFrame)
{
    // The bytes before the prefix are skipped.
    const std::string bytes = "xy" + STX + "HE\r\n";
    Receive(bytes);
    EXPECT_EQ(Answers(), std::vector<std::string>{"HE"});
    for (char c : bytes)
        Receive(std::string(1, c));
    EXPECT_EQ(Answers(), std::vector<std::string>{"HE"});
    // Both passes were announced, each with the body and ok 1.
    auto received = hub.Messages(NOTIFY_FRAME_RECEIVED);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].text, "HE");
    EXPECT_EQ(received[1].ok, 1);
}

TEST_F(FrameStack, FramesInOneChunkArriveInOrderAndPartialSuffixIsNotBody)
{
    Receive(STX + "ONE\r\n" + STX + "TWO\r\n" + STX + "A\rB\n");
    // In "A\rB\n" the '\r' starts a suffix match that 'B' breaks; the dropped '\r' is not put back
    // into the body, which gives "AB".
    EXPECT_EQ(Answers(), (std::vector<std::string>{"ONE", "TWO", "AB"}));
}

TEST_F(FrameStack, WrongChecksumIsNotifiedNotDelivered)
{
    Build(Framing("\x02", "\r\n", 1, 0, 0, 0, 0));
    // Checksum mode 1 gives "PT" the check character '4', so "PT5" is refused and "PT4" is
    // delivered as "PT".
    Receive(STX + "PT5\r\n" + STX + "\r\n" + STX + "PT4\r\n");
    EXPECT_EQ(Answers(), std::vector<std::string>{"PT"});
    auto received = hub.Messages(NOTIFY_FRAME_RECEIVED);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].text, "PT5");
    EXPECT_EQ(received[0].ok, 0);
    EXPECT_EQ(received[1].ok, 0); // empty body has no BCC
    EXPECT_EQ(received[2].ok, 1);
}

TEST_F(FrameStack, PrefixIsNotRestartedAndEmptySuffixMakesByteFrames)
{
    Build(Framing("AB", "\n", 0, 0, 0, 0, 0));
    // 'A' matches, 'x' is skipped without starting the prefix again, and 'B' completes it, so "12"
    // becomes the body.
    Receive("AxB12\n");
    EXPECT_EQ(Answers(), std::vector<std::string>{"12"});
    // With an empty suffix, each single byte after a prefix is a whole frame.
    Build(Framing("\x02", "", 0, 0, 0, 0, 0));
    Receive("z" + STX + "pq" + STX + "r"); // after each frame the prefix is awaited again
    EXPECT_EQ(Answers(), (std::vector<std::string>{"p", "r"}));
}

TEST_F(FrameStack, EndlessBodyIsCutAndReportedInvalid)
{
    // This is one byte more than MAX_BODY with no suffix: the receiver cuts the body at MAX_BODY
    // and reports it with ok 0.
    Receive(STX + std::string(PtkDXRFrame::MAX_BODY, 'a') + "b");
    auto received = hub.Messages(NOTIFY_FRAME_RECEIVED);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].ok, 0);
    EXPECT_EQ(received[0].text.size(), PtkDXRFrame::MAX_BODY);
    EXPECT_TRUE(Answers().empty());
    // After the cut the receiver waits for a prefix again, so "tail\r\n" is discarded and the next
    // frame goes through.
    Receive("tail\r\n" + STX + "OK\r\n");
    EXPECT_EQ(Answers(), std::vector<std::string>{"OK"});
}

TEST(FrameReceiver, FailureResetsTheReceiverAndDropsTheRestOfTheChunk)
{
    auto line = std::make_unique<MemorySerialItf>();
    auto stack = std::make_unique<PtkItfDXRFrame>(line.get(), nullptr, nullptr, Framing());
    stack->SetSynchronousMode();
    stack->SetAnswerTimeout(1);
    auto receive = [&](const std::string& bytes) {
        stack->GetProtocol()->Receive(reinterpret_cast<const uint8_t*>(bytes.data()),
                                      static_cast<uint32_t>(bytes.size()));
    };
    // Without a hub the first frame cannot be announced.
    EXPECT_THROW(receive(STX + "A\r\n" + STX + "B"), MscSingleInstanceExceptions::EX_InstanceNotExists);
    {
        HubRecorder hub;
        // The receiver was reset, so "C\r\n" lacks a prefix and is skipped; only "D" is queued.
        receive("C\r\n" + STX + "D\r\n");
        const PtkMessage* m = stack->WaitForAnswer();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(PtkMessageText(m), "D");
        delete m;
        EXPECT_EQ(stack->WaitForAnswer(), nullptr);
        // The stack is destroyed inside this block, while the hub still exists.
        stack.reset();
    }
}

TEST_F(FrameStack, SendPostsBeforeWritingTheFrame)
{
    size_t sentBeforeWrite = 99;
    // The peer callback runs when bytes are written and records how many sent notifications exist
    // at that moment.
    line->SetPeer([&](const std::string&) { sentBeforeWrite = hub.Messages(NOTIFY_FRAME_SENT).size(); });
    PtkMsgDXRFrame message("V");
    EXPECT_EQ(stack->Send(&message), 0);
    EXPECT_EQ(line->TakeWritten(), "\x02V\r\n");
    // A count of 1 means the notification was posted before the frame was written.
    EXPECT_EQ(sentBeforeWrite, 1u);
    auto sent = hub.Messages(NOTIFY_FRAME_SENT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, "V");
    EXPECT_EQ(line->GetCharacterDelay(), 0u); // the protocol switched pauses off

    PtkMessage notText;
    // A message that is not frame text, and null, are both refused with a non-zero result and
    // nothing written to the line.
    EXPECT_NE(stack->Send(&notText), 0);
    EXPECT_NE(stack->Send(nullptr), 0);
    EXPECT_TRUE(line->TakeWritten().empty());
}

TEST_F(FrameStack, SecondProtocolOnOneLineIsRefused)
{
    // A line takes one protocol: a second PtkDXRFrame, or any AttachProtocol call, is refused
    // while the first is attached.
    EXPECT_THROW(PtkDXRFrame(line.get(), Framing(), stack.get()), ComSerialItf::EX_ProtocolIsSet);
    EXPECT_THROW(line->AttachProtocol(nullptr), ComSerialItf::EX_ProtocolIsSet);
}

TEST_F(FrameStack, ReadThreadDeliversToWaitingCaller)
{
    // Open starts the read thread, so bytes fed to the line reach Receive without the test calling
    // it.
    stack->Open();
    stack->SetAnswerTimeout(3000);
    std::thread device([&] {
        std::this_thread::sleep_for(50ms);
        // The answer arrives in two pieces 20 ms apart and must be joined into one frame.
        line->Feed(STX + "ANS");
        std::this_thread::sleep_for(20ms);
        line->Feed("WER\r\n");
    });
    const PtkMessage* answer = stack->WaitForAnswer();
    device.join();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(PtkMessageText(answer), "ANSWER");
    delete answer;
}
