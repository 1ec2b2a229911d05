/*
 * Tests the protocol interface's message delivery, the single-instance protocol stack built on it,
 * and the stack's connection check. A bare interface with no protocol is driven directly through
 * Deliver, WaitForAnswer, ForwardMessage and the mode switches. CountedMsg keeps a shared count of
 * live messages, and TearDown requires that count to be zero, so every message the interface
 * queues, drops or hands on must be freed somewhere. The stack tests run a frame protocol over an
 * in-memory serial line whose peer callback scripts the device's answers, while a HubRecorder
 * counts the sent and received frame notices. The connection tests count the state callbacks
 * passed to a stack subclass.
 */
#include "protocol/ptkitfdxrframe.h"
#include "support/simhub.h"
#include "support/simline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;
using Framing = PtkDXRFrame::FramingParameter;
using testsupport::HubRecorder;
using testsupport::MemorySerialItf;
using namespace std::chrono_literals;

namespace {

// The number of CountedMsg objects alive. The constructor raises it and the destructor lowers it,
// so a message the interface keeps or loses leaves it above zero. It is atomic because messages
// are also made on other threads.
std::atomic<int> g_live{0};

class CountedMsg : public PtkMsgDXRFrame {
public:
    explicit CountedMsg(const std::string& text) : PtkMsgDXRFrame(text) { ++g_live; }
    ~CountedMsg() noexcept(false) override { --g_live; }
};

std::vector<std::string> g_handled;
std::thread::id g_handlerThread;

// Takes ownership of the message: it records the text and the calling thread, then deletes the
// message, so handled messages never count as leaks.
void Handler(const PtkMessage* message)
{
    g_handled.push_back(PtkMessageText(message));
    g_handlerThread = std::this_thread::get_id();
    delete message;
}

// Reads and deletes an answer that WaitForAnswer handed to the caller, who owns it from then on.
std::string Text(const PtkMessage* m)
{
    std::string t = PtkMessageText(m);
    delete m;
    return t;
}

class BareInterface : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_live = 0;
        g_handled.clear();
    }
    void TearDown() override
    {
        // The interface is destroyed before the leak check, so messages still queued in it must be
        // freed by its destructor for g_live to reach zero.
        itf.reset();
        EXPECT_EQ(g_live, 0) << "messages leaked";
    }
    void Make(PtkMessageHandler handler = nullptr)
    {
        itf = std::make_unique<PtkInterface>(nullptr, handler, nullptr, nullptr);
    }
    std::unique_ptr<PtkInterface> itf;
};

} // namespace

TEST_F(BareInterface, AsynchronousWithoutHandlerDeletesAndDoesNotWait)
{
    Make();
    // In the mode a new interface starts in, with no handler, a delivered message is deleted at
    // once, so g_live is already back to 0.
    itf->Deliver(new CountedMsg("a"));
    EXPECT_EQ(g_live, 0);
    itf->SetAnswerTimeout(2000);
    auto start = Clock::now();
    // Returns null at once even though the time-out is 2000 ms; the 500 ms bound checks that it
    // does not wait.
    EXPECT_EQ(itf->WaitForAnswer(), nullptr);
    EXPECT_LT(testsupport::ElapsedMs(start), 500);
    itf->ForwardMessage(new CountedMsg("b")); // asynchronous: deleted
    itf->ForwardMessage(nullptr);
    EXPECT_EQ(g_live, 0);
    PtkMsgDXRFrame m("V");
    // With no protocol attached, Send returns 0.
    EXPECT_EQ(itf->Send(&m), 0); // no protocol: nothing sent, no failure
    EXPECT_EQ(itf->GetSerialInterface(), nullptr);
}

TEST_F(BareInterface, SynchronousQueueKeepsOrderAndDropsOldestBeyondCapacity)
{
    Make();
    itf->SetSynchronousMode();
    for (const char* t : {"1", "2", "3"})
        itf->Deliver(new CountedMsg(t));
    EXPECT_EQ(Text(itf->WaitForAnswer()), "1");
    EXPECT_EQ(Text(itf->WaitForAnswer()), "2");
    EXPECT_EQ(Text(itf->WaitForAnswer()), "3");

    // There are 1001 deliveries to a queue that holds 1000. The oldest, "1", is deleted, so 1000
    // stay alive and the head is "2".
    for (int i = 1; i <= 1001; ++i)
        itf->Deliver(new CountedMsg(std::to_string(i)));
    EXPECT_EQ(g_live, 1000);
    EXPECT_EQ(Text(itf->WaitForAnswer()), "2");
    // The rest goes with the interface (TearDown checks nothing leaks).
}

TEST_F(BareInterface, WaitTimesOutOrWakesEarly)
{
    Make();
    itf->SetSynchronousMode();
    itf->SetAnswerTimeout(2000);
    auto start = Clock::now();
    // With an empty queue the wait lasts about the 2000 ms time-out; the bounds allow 1900 to 4000
    // ms.
    EXPECT_EQ(itf->WaitForAnswer(), nullptr);
    long waited = testsupport::ElapsedMs(start);
    EXPECT_GE(waited, 1900);
    EXPECT_LT(waited, 4000);

    // A second thread delivers after 300 ms. The waiter wakes on the delivery, not at the
    // time-out, so it takes 250 to 1500 ms.
    std::thread reader([&] {
        std::this_thread::sleep_for(300ms);
        itf->Deliver(new CountedMsg("late"));
    });
    start = Clock::now();
    const PtkMessage* m = itf->WaitForAnswer();
    waited = testsupport::ElapsedMs(start);
    reader.join();
    EXPECT_EQ(Text(m), "late");
    EXPECT_GE(waited, 250);
    EXPECT_LT(waited, 1500);
    EXPECT_EQ(itf->GetAnswerTimeout(), 2000u); // stays set
}

TEST_F(BareInterface, ZeroTimeoutWaitsUntilDeliveryOrSetAsynchronous)
{
    Make();
    itf->SetSynchronousMode();
    // A time-out of 0 sets no limit. The wait ends only on a delivery or a switch to asynchronous
    // mode, here made by another thread after 150 ms, and then returns null.
    itf->SetAnswerTimeout(0);
    std::thread other([&] {
        std::this_thread::sleep_for(150ms);
        itf->SetAsynchronous();
    });
    auto start = Clock::now();
    EXPECT_EQ(itf->WaitForAnswer(), nullptr);
    EXPECT_GE(testsupport::ElapsedMs(start), 120);
    other.join();
}

TEST_F(BareInterface, EndSynchronousModeHandsQueueToHandlerInOrder)
{
    Make(Handler);
    itf->SetSynchronousMode();
    for (const char* t : {"a", "b", "c"})
        itf->Deliver(new CountedMsg(t));
    // In synchronous mode a forwarded message goes to the handler at once, so "back" comes before
    // the queued a, b and c, which EndSynchronousMode hands over in arrival order on the calling
    // thread.
    itf->ForwardMessage(new CountedMsg("back")); // synchronous: dispatched at once
    itf->EndSynchronousMode();
    EXPECT_EQ(g_handled, (std::vector<std::string>{"back", "a", "b", "c"}));
    EXPECT_EQ(g_handlerThread, std::this_thread::get_id());
    EXPECT_TRUE(itf->IsAsynchronous());
    itf->Deliver(new CountedMsg("d")); // asynchronous: straight to the handler
    EXPECT_EQ(g_handled.back(), "d");
}

TEST(ProtocolStack, OneStackAtATimeAndErrorHooksSet)
{
    HubRecorder hub;
    // The unary plus turns the captureless lambda into a function pointer, so it can be compared
    // with the stored hook values.
    auto hook = +[](MscBase::Error*) {};
    auto line1 = std::make_unique<MemorySerialItf>();
    auto first = std::make_unique<PtkItfDXRFrame>(line1.get(), nullptr, hook, Framing());
    EXPECT_EQ(SerialReadErrorHook.load(), hook);
    EXPECT_EQ(CheckConnectionErrorHook.load(), hook);
    auto line2 = std::make_unique<MemorySerialItf>();
    // A second stack throws EX_InstanceExists while the first exists, and it leaves its line
    // without a protocol. Once the first is reset, a stack can be built on that line, and its null
    // hook replaces the earlier one.
    EXPECT_THROW(PtkItfDXRFrame(line2.get(), nullptr, nullptr, Framing()),
                 MscSingleInstanceExceptions::EX_InstanceExists);
    EXPECT_EQ(line2->GetProtocol(), nullptr); // nothing was built on the second line
    EXPECT_EQ(MscSingleInstance<PtkInterface>::InstancePointer(), first.get());
    first.reset();
    auto second = std::make_unique<PtkItfDXRFrame>(line2.get(), nullptr, nullptr, Framing());
    EXPECT_EQ(SerialReadErrorHook.load(), nullptr);
    second.reset();
}

TEST(ProtocolStack, SynchronousTransactionOverTheLine)
{
    HubRecorder hub;
    auto line = std::make_unique<MemorySerialItf>();
    auto stack = std::make_unique<PtkItfDXRFrame>(line.get(), nullptr, nullptr, Framing());
    // The device answers every frame with noise first, then the answer.
    line->SetPeer([&](const std::string& written) {
        // Only the frame written for the RD command gets a reply, and the reply has two frames:
        // noise first, then the answer.
        if (written == "\x02RD\r\n")
            line->Feed("\x02NOISE\r\n\x02RD=42\r\n");
    });
    stack->Open();
    stack->LockSystem();
    stack->SetSynchronousMode();
    stack->SetAnswerTimeout(3000);
    PtkMsgDXRFrame command("RD");
    ASSERT_EQ(stack->Send(&command), 0);
    std::string answer;
    // Messages without "RD=" are handed back through ForwardMessage rather than kept. A null
    // result means the time-out passed and ends the loop, and the count of 500 bounds it.
    for (int i = 0; i < 500 && answer.empty(); ++i) {
        const PtkMessage* m = stack->WaitForAnswer();
        if (!m)
            break;
        if (PtkMessageText(m).find("RD=") != std::string::npos)
            answer = Text(m);
        else
            stack->ForwardMessage(m);
    }
    stack->EndSynchronousMode();
    stack->UnlockSystem();
    EXPECT_EQ(answer, "RD=42");
    // One frame was sent, and two were received: the noise and the answer.
    EXPECT_EQ(hub.Messages(NOTIFY_FRAME_SENT).size(), 1u);
    EXPECT_EQ(hub.Messages(NOTIFY_FRAME_RECEIVED).size(), 2u);
    stack->Close();
    stack.reset();
}

namespace {

std::atomic<int> g_connected{0};
std::atomic<int> g_disconnected{0};

// A stack with state callbacks, which the program's own stack never passes.
class CallbackStack : public PtkItfDXRBase {
public:
    // Passes a connect and a disconnect callback, each counting its calls. It builds the frame on
    // the line with this stack as owner and attaches it through SetProtocol.
    explicit CallbackStack(ComSerialItf* line)
        : PtkItfDXRBase(
              nullptr, nullptr, [](int) { ++g_connected; }, [](int) { ++g_disconnected; })
    {
        frame_ = std::make_unique<PtkDXRFrame>(line, Framing(), this);
        SetProtocol(frame_.get());
    }
    ~CallbackStack() noexcept(false) override
    {
        // Marks the stack as closing before the frame it owns is destroyed.
        SetClosing();
        frame_.reset();
    }

private:
    std::unique_ptr<PtkDXRFrame> frame_;
};

class ConnectionCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_connected = 0;
        g_disconnected = 0;
        line = std::make_unique<MemorySerialItf>();
        stack = std::make_unique<CallbackStack>(line.get());
    }
    void TearDown() override
    {
        // Clears any period that a test set, so the next test runs with the default period.
        PtkBase::CheckConnectionThread::SetPeriodForTests(0);
        stack->Close();
        stack.reset();
        line.reset();
    }
    HubRecorder hub;
    std::unique_ptr<MemorySerialItf> line;
    std::unique_ptr<CallbackStack> stack;
};

} // namespace

TEST_F(ConnectionCheck, SilenceReportsDisconnectedOnceAfterFourSeconds)
{
    auto start = Clock::now();
    stack->Open();
    // With the default period and no traffic, one disconnect is reported after about four seconds;
    // 3900 to 7000 ms is allowed.
    ASSERT_TRUE(testsupport::WaitUntil([] { return g_disconnected > 0; }, 8s));
    long waited = testsupport::ElapsedMs(start);
    EXPECT_GE(waited, 3900);
    EXPECT_LT(waited, 7000);
    EXPECT_EQ(g_connected, 0);
    start = Clock::now();
    stack->Close(); // a stop in mid-period reports nothing, and does not wait the period out
    EXPECT_LT(testsupport::ElapsedMs(start), 1500);
    EXPECT_EQ(g_disconnected, 1);
}

TEST_F(ConnectionCheck, ReportsOnlyChanges)
{
    // With a 100 ms period, 450 ms of silence gives exactly one disconnect report.
    PtkBase::CheckConnectionThread::SetPeriodForTests(100);
    stack->Open();
    std::this_thread::sleep_for(450ms);
    EXPECT_EQ(g_disconnected, 1);
    EXPECT_EQ(g_connected, 0);
    // Traffic resumes: a frame in every period.
    for (int i = 0; i < 12; ++i) {
        // A frame every 40 ms puts traffic in every 100 ms period. That is one change, so connect
        // is reported once.
        line->Feed("\x02PING\r\n");
        std::this_thread::sleep_for(40ms);
    }
    EXPECT_EQ(g_connected, 1);
    EXPECT_EQ(g_disconnected, 1);
    EXPECT_EQ(stack->GetProtocol()->GetCheckThread().GetState(), PtkBase::CheckConnectionThread::STATE_CONNECTED);
    // When feeding stops, the next silent period is a change again and gives the second
    // disconnect.
    ASSERT_TRUE(testsupport::WaitUntil([] { return g_disconnected == 2; }, 2s));
    EXPECT_EQ(g_connected, 1);
}
