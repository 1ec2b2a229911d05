/*
 * Runs the serial interface against simulated devices on pseudo-terminals, covering settings text,
 * bytes in both directions through the per-port device, open retries on a held port, two
 * interfaces sharing one port's device, and the read thread's handover to a protocol. The
 * StackOnPty fixture puts the framed protocol stack on a port and runs transactions the way
 * transfers do. Its tests then check what the device received, what the hub recorded and how long
 * each wait lasted.
 */
#include "protocol/comwinntserialdevice.h"
#include "protocol/comwinntserialitf.h"
#include "protocol/ptkitfdxrframe.h"
#include "support/simdevice.h"
#include "support/simhub.h"
#include "support/simline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

using Clock = std::chrono::steady_clock;
using Framing = PtkDXRFrame::FramingParameter;
using testsupport::HubRecorder;
using testsupport::SimDevice;
using namespace std::chrono_literals;

// Each test uses its own COM number: a port's device lives as long as the process.
namespace {

// The fixed fields 0, 1, 8, 0, 0 are what the description later shows as 8N1, for example "Com 10
// [57600baud/8N1]".
ComWinNTSerialParameter Line(uint32_t port, uint32_t baud = 57600)
{
    return ComWinNTSerialParameter(port, baud, 0, 1, 8, 0, 0);
}

// Read is called only while data is available. After two seconds the loop gives up and returns
// whatever arrived, so a short result shows in the caller's comparison instead of hanging the
// test.
std::string ReadAll(ComSerialItf& itf, size_t expected)
{
    std::string got;
    testsupport::WaitUntil(
        [&] {
            uint8_t buffer[64];
            if (itf.IsDataAvailable())
                got.append(reinterpret_cast<char*>(buffer), itf.Read(buffer, sizeof buffer));
            return got.size() >= expected;
        },
        2s);
    return got;
}

void WriteText(ComSerialItf& itf, const std::string& text)
{
    itf.Write(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size()));
}

} // namespace

TEST(SerialItf, BuiltFromSettingsTextAndDescribed)
{
    SimDevice device;
    device.BindCom(3);
    // The text leaves out the last two fields; GetSettings shows them as 0, and WriteSettings
    // writes all seven back.
    std::istringstream text("{ 3, 2580, 2, 2, 7 }");
    ComWinNTSerialItf itf(text, false);
    EXPECT_EQ(itf.GetDescription(), "Com 3 [9600baud/7E2]");
    // Building from text opens the port at once, because the pseudo-terminal bound just before is
    // free.
    EXPECT_TRUE(itf.IsPortOpen());
    EXPECT_EQ(itf.GetSettings(), ComWinNTSerialParameter(3, 9600, 2, 2, 7, 0, 0));
    std::ostringstream out;
    itf.WriteSettings(out);
    EXPECT_EQ(out.str(), "{ 3, 2580, 2, 2, 7, 0, 0 }");
}

TEST(SerialItf, BadSettingsTextOrPortOpensNothing)
{
    std::istringstream noBrace("3, 2580, 2, 2, 7");
    EXPECT_THROW(ComWinNTSerialItf(noBrace, false), ComWinNTSerialParameter::EX_ErrorWhileLoading);
    EXPECT_FALSE(ComWinNTSerialDevice::IsRegistered(1)); // the default port was never asked for
    // The error text names the port as COM33, and no device is registered under that number
    // afterwards.
    std::istringstream port33("{ 21, 2580, 0, 1, 8 }");
    try {
        ComWinNTSerialItf itf(port33, false);
        FAIL() << "COM33 built";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot create serial device COM33:");
    }
    EXPECT_FALSE(ComWinNTSerialDevice::IsRegistered(33));
    // Get on a number with no registered device throws rather than creating one.
    EXPECT_THROW(ComWinNTSerialDevice::Get(0), std::runtime_error);
}

TEST(SerialItf, PortExistsWithoutCreatingADevice)
{
    SimDevice device;
    device.BindCom(4);
    EXPECT_TRUE(ComWinNTSerialDevice::PortExists(4));
    ::setenv("DCT_COM5", "/dev/does-not-exist", 1);
    EXPECT_FALSE(ComWinNTSerialDevice::PortExists(5));
    ::unsetenv("DCT_COM5");
    EXPECT_FALSE(ComWinNTSerialDevice::IsRegistered(4));
    EXPECT_FALSE(ComWinNTSerialDevice::IsRegistered(5));
}

TEST(SerialItf, BytesFlowBothWays)
{
    SimDevice device;
    device.BindCom(6);
    ComWinNTSerialItf itf(Line(6), false);
    ASSERT_TRUE(itf.IsPortOpen());
    WriteText(itf, "hello");
    itf.WriteChar('!');
    EXPECT_TRUE(device.WaitRaw(6, 2s));
    EXPECT_EQ(device.RawReceived(), "hello!");

    // The explicit length keeps the embedded zero byte, which a plain C string would cut off.
    device.SendRaw(std::string("ab\0de", 5));
    EXPECT_EQ(ReadAll(itf, 5), std::string("ab\0de", 5));

    // The device hands out what it holds in order, in parts.
    device.SendRaw("12345");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return itf.IsDataAvailable(); }, 2s));
    // The pause lets all five bytes reach the device's buffer. TakeReceived then hands them out in
    // parts of at most three: 3, then the remaining 2, then 0 once it is empty.
    std::this_thread::sleep_for(100ms);
    ComWinNTSerialDevice* port = ComWinNTSerialDevice::Get(6);
    uint8_t buffer[8] = {};
    EXPECT_EQ(port->TakeReceived(buffer, 3), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "123");
    EXPECT_EQ(port->TakeReceived(buffer, 3), 2);
    EXPECT_EQ(port->TakeReceived(buffer, 3), 0);
    // Read with a null buffer throws EX_ReadError.
    EXPECT_THROW(itf.Read(nullptr, 10), ComSerialItf::EX_ReadError);
}

TEST(SerialItf, CharacterDelaySendsEveryByte)
{
    SimDevice device;
    device.BindCom(7);
    ComWinNTSerialItf itf(Line(7), false);
    // With a per-character delay the bytes still all arrive, in order, and a byte sent back is
    // read singly with ReadChar.
    itf.SetCharacterDelay(5);
    WriteText(itf, "SLOW");
    EXPECT_TRUE(device.WaitRaw(4, 2s));
    EXPECT_EQ(device.RawReceived(), "SLOW");
    device.SendRaw("Z");
    EXPECT_EQ(itf.ReadChar(), 'Z');
}

TEST(SerialItf, PortHeldElsewhereIsRetriedThenClosedAndQueuedWriteGoesOutOnOpen)
{
    SimDevice device;
    device.BindCom(8);
    plat::SerialPort holder;
    // While this handle holds the pseudo-terminal, the interface's open cannot take it and has to
    // retry.
    ASSERT_TRUE(holder.Open(device.PortPath()));

    auto start = Clock::now();
    ComWinNTSerialItf itf(Line(8), false);
    long waited = testsupport::ElapsedMs(start);
    EXPECT_FALSE(itf.IsPortOpen());
    // 21 attempts leave 20 gaps of 100 ms, about 2000 ms; the bound of 1900 allows for timer
    // slack.
    EXPECT_GE(waited, 1900); // 21 attempts, 100 ms apart
    EXPECT_LT(waited, 10000);
    ComWinNTSerialDevice* port = ComWinNTSerialDevice::Get(8);
    // After the retries give up, the device is back in its idle state, ready for a later open
    // request.
    EXPECT_EQ(port->GetState(), ComWinNTSerialDevice::STATE_IDLE);

    // A write while the port is closed is kept in the device; the 300 ms pause shows nothing
    // reached the line yet.
    WriteText(itf, "queued");
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(device.RawReceived().empty());
    // Nor does a close of the port that never opened drop them.
    port->Request(ComWinNTSerialDevice::REQUEST_CLOSE);
    port->WaitRequestTaken(ComWinNTSerialDevice::REQUEST_CLOSE);

    // Once the holder lets go, an explicit open request takes the port and the kept bytes go out
    // on it.
    holder.Close();
    port->Request(ComWinNTSerialDevice::REQUEST_OPEN);
    port->WaitRequestTaken(ComWinNTSerialDevice::REQUEST_OPEN);
    EXPECT_TRUE(itf.IsPortOpen());
    EXPECT_TRUE(device.WaitRaw(6, 2s));
    EXPECT_EQ(device.RawReceived(), "queued");
}

TEST(SerialItf, TwoInterfacesOnOnePortShareTheDevice)
{
    SimDevice device;
    device.BindCom(9);
    auto first = std::make_unique<ComWinNTSerialItf>(Line(9), false);
    auto second = std::make_unique<ComWinNTSerialItf>(Line(9, 19200), false);
    // The second interface reuses the port's device and puts its own settings on it, so the baud
    // rate is now 19200.
    EXPECT_EQ(ComWinNTSerialDevice::Get(9)->GetSettings().GetBaudrate(), 19200u);
    EXPECT_TRUE(first->IsPortOpen());
    second.reset(); // its close closes the port for both
    EXPECT_FALSE(first->IsPortOpen());
    auto start = Clock::now();
    first.reset(); // close is accepted in every state
    // The second close finds the port already closed and returns within the 1000 ms bound.
    EXPECT_LT(testsupport::ElapsedMs(start), 1000);
}

namespace {

// The hook writes g_hookText before the atomic increment, so once the test sees the count at 1 the
// text is already set.
std::atomic<int> g_hookCalls{0};
std::string g_hookText;

// A protocol whose first receive fails.
class FailingOnceProtocol : public PtkBase {
public:
    explicit FailingOnceProtocol(ComSerialItf* itf) : PtkBase(itf, nullptr) {}
    // Threads are stopped in this body, before mutex_ and got_ are destroyed, so no late Receive
    // can touch members that are already gone.
    ~FailingOnceProtocol() noexcept(false) override { StopThreads(); }
    int Receive(const uint8_t* bytes, uint32_t count) override
    {
        // exchange returns false only on the first call, so exactly one call throws; every later
        // call appends under the mutex and returns 0.
        if (!failed_.exchange(true))
            throw ComSerialItf::EX_ReadError("first block refused");
        std::lock_guard lock(mutex_);
        got_.append(reinterpret_cast<const char*>(bytes), count);
        return 0;
    }
    // The result is returned as a copy taken under the lock, because the read thread appends to
    // got_ at the same time.
    std::string Got()
    {
        std::lock_guard lock(mutex_);
        return got_;
    }

private:
    std::atomic<bool> failed_{false};
    std::mutex mutex_;
    std::string got_;
};

} // namespace

TEST(SerialItf, ReadThreadWaitsForItsProtocolAndReportsFailuresToTheHook)
{
    SimDevice device;
    device.BindCom(10);
    auto itf = std::make_unique<ComWinNTSerialItf>(Line(10), false);
    // With no protocol attached, the read thread keeps its generic name and holds off delivering.
    itf->AttachProtocol(nullptr);
    EXPECT_EQ(itf->GetReadThread()->GetName(), "reading serial-itf");
    itf->Activate();
    device.SendRaw("early"); // collects in the device until a protocol is there
    std::this_thread::sleep_for(200ms);

    g_hookCalls = 0;
    // The hook is installed before the protocol is attached, so the first failed delivery is not
    // missed.
    SerialReadErrorHook = [](MscBase::Error* e) {
        g_hookText = e->GetText();
        ++g_hookCalls;
    };
    // Attaching the protocol renames the read thread after the port's description and lets
    // delivery begin. The first delivery meets the throwing Receive, the hook reports it once and
    // the thread keeps reading, so got_ ends as just "later".
    FailingOnceProtocol protocol(itf.get());
    EXPECT_EQ(itf->GetReadThread()->GetName(), "Com 10 [57600baud/8N1]");
    EXPECT_TRUE(testsupport::WaitUntil([] { return g_hookCalls.load() == 1; }, 3s));
    EXPECT_NE(g_hookText.find("first block refused"), std::string::npos);
    device.SendRaw("later");
    EXPECT_TRUE(testsupport::WaitUntil([&] { return protocol.Got() == "later"; }, 3s)) << protocol.Got();
    EXPECT_EQ(g_hookCalls, 1);
    // The global hook is cleared so that later tests do not call a lambda that writes to these
    // globals.
    SerialReadErrorHook = nullptr;
    itf->Deactivate();
}

TEST(SerialItf, DeactivateWhileWaitingForProtocolEndsAtOnce)
{
    testsupport::MemorySerialItf itf;
    itf.Activate();
    std::this_thread::sleep_for(50ms);
    auto start = Clock::now();
    // The thread waiting for a protocol must wake on Deactivate rather than keep waiting, hence
    // the 300 ms bound.
    itf.Deactivate();
    EXPECT_LT(testsupport::ElapsedMs(start), 300);
}

// The protocol stack over a pseudo-terminal, against the simulated device.
class StackOnPty : public ::testing::Test {
protected:
    void Build(unsigned port, const testsupport::SimFraming& simFraming, const Framing& framing)
    {
        // The device is bound before the interface is built, so the interface's open finds the
        // pseudo-terminal ready.
        device = std::make_unique<SimDevice>(simFraming);
        device->BindCom(port);
        line = std::make_unique<ComWinNTSerialItf>(Line(port), false);
        stack = std::make_unique<PtkItfDXRFrame>(line.get(), nullptr, nullptr, framing);
        stack->Open();
    }
    void TearDown() override
    {
        // Teardown runs in reverse order: the stack closes before the interface it uses is
        // destroyed, and the device goes last. Tests also call it directly; the null check and the
        // resets make a second call harmless.
        if (stack)
            stack->Close();
        stack.reset();
        line.reset();
        device.reset();
    }
    // One request-and-answer transaction as the transfers run it.
    std::string Transaction(const std::string& command, const std::string& expected, uint32_t timeout)
    {
        // Locking and synchronous mode are undone at the end on every path, including a failed
        // send.
        stack->LockSystem();
        stack->SetSynchronousMode();
        stack->SetAnswerTimeout(timeout);
        PtkMsgDXRFrame message(command);
        std::string answer;
        if (stack->Send(&message) == 0) {
            for (int i = 0; i < 500; ++i) {
                const PtkMessage* m = stack->WaitForAnswer();
                if (!m)
                    break;
                if (PtkMessageText(m).find(expected) != std::string::npos) {
                    answer = PtkMessageText(m);
                    delete m;
                    break;
                }
                stack->ForwardMessage(m);
            }
        }
        stack->EndSynchronousMode();
        stack->UnlockSystem();
        return answer;
    }

    HubRecorder hub;
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<ComWinNTSerialItf> line;
    std::unique_ptr<PtkItfDXRFrame> stack;
};

TEST_F(StackOnPty, FrameReachesDeviceAndAnswerComesBackAsFrame)
{
    testsupport::SimFraming sim;
    sim.bccMode = 1;
    sim.address = "07";
    // With address "07" and checksum mode 1, the sent frame is recorded as address, payload and
    // one checksum character.
    Build(11, sim, Framing("\x02", "\r\n", 1, 0, 1, 1, 7));
    device->SetScript({{"RD 0000", {"ST", "RD 0000=4142"}}});
    EXPECT_EQ(Transaction("RD 0000", "RD 0000=", 3000), "RD 0000=4142");
    EXPECT_EQ(device->Received(), std::vector<std::string>{"RD 0000"});
    auto sent = hub.Messages(NOTIFY_FRAME_SENT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, "07RD 0000" + std::string(1, SimDevice::Checksum("07RD 0000", 1)));
    // Two received frames are expected: the "ST" status and the answer.
    EXPECT_TRUE(hub.WaitFor(NOTIFY_FRAME_RECEIVED, 2, 1s));
}

TEST_F(StackOnPty, BadAnswersGiveNoAnswerAndNoThreadHangs)
{
    struct Case {
        SimDevice::Mode mode;
        const char* name;
        unsigned port;
    } cases[] = {
        {SimDevice::Mode::Silent, "silent", 12},
        {SimDevice::Mode::Garbage, "garbage", 13},
        {SimDevice::Mode::BadChecksum, "bad checksum", 14},
        {SimDevice::Mode::CloseLine, "line closed", 15},
    };
    for (const auto& c : cases) {
        hub.Clear();
        testsupport::SimFraming sim;
        sim.bccMode = 2;
        Build(c.port, sim, Framing("\x02", "\r\n", 2, 0, 0, 0, 0));
        device->SetScript({{"V", {"V1.0"}}});
        device->SetMode(c.mode);
        auto start = Clock::now();
        EXPECT_EQ(Transaction("V", "V", 600), "") << c.name;
        long waited = testsupport::ElapsedMs(start);
        // A closed line ends the wait before the 600 ms timeout. The other modes wait out the
        // timeout, and 550 leaves room for timer slack.
        if (c.mode == SimDevice::Mode::CloseLine) {
            EXPECT_LT(waited, 550) << "a line that went away is not waited for";
        } else {
            EXPECT_GE(waited, 550) << c.name;
            EXPECT_LT(waited, 3000) << c.name;
        }
        // The device still got the request, so each empty result comes from the answer side, not
        // the send.
        EXPECT_TRUE(device->WaitReceived(1, 1s)) << c.name;
        if (c.mode == SimDevice::Mode::BadChecksum) {
            auto received = hub.Messages(NOTIFY_FRAME_RECEIVED);
            ASSERT_EQ(received.size(), 1u);
            // A frame with a bad checksum is still reported to the hub, with ok set to 0.
            EXPECT_EQ(received[0].ok, 0);
        }
        start = Clock::now();
        // Each case is torn down inside the loop so that the next Build starts on a fresh port
        // with its own device.
        TearDown();
        EXPECT_LT(testsupport::ElapsedMs(start), 3000) << c.name << ": closing took too long";
    }
}

TEST_F(StackOnPty, DeviceRecoversAfterGarbageBetweenFrames)
{
    Build(16, testsupport::SimFraming(), Framing());
    device->SetHandler([](const std::string& payload) { return std::vector<std::string>{payload + "=OK"}; });
    // The noise before any frame has to be skipped, or the following answers would not parse.
    device->SendRaw("\x01\xff noise \r\n\x03");
    EXPECT_EQ(Transaction("A", "A=", 2000), "A=OK");
    EXPECT_EQ(Transaction("B", "B=", 2000), "B=OK");
}

TEST_F(StackOnPty, RebuiltOnTheSamePortEachStackSpeaksOnlyInItsOwnSession)
{
    // Every device selection rebuilds the stack on the same port; the port's device outlives each one.
    // A frame sent just before the release must reach the line before the port closes, not open the next
    // session (where another device or other settings may be waiting).
    auto echo = [](const std::string& payload) { return std::vector<std::string>{payload + "=OK"}; };
    for (bool sameDevice : {true, false}) {
        SCOPED_TRACE(sameDevice ? "the device's side stays open" : "another device on the port");
        Build(17, testsupport::SimFraming(), Framing());
        device->SetHandler(echo);
        ASSERT_EQ(Transaction("RD 0000", "RD 0000=", 2000), "RD 0000=OK");
        PtkMsgDXRFrame last("MM-");
        ASSERT_EQ(stack->Send(&last), 0);
        stack->Close();
        stack.reset();
        line.reset();
        EXPECT_TRUE(device->WaitReceived(2, 1s));
        EXPECT_EQ(device->Received(), (std::vector<std::string>{"RD 0000", "MM-"}));

        if (!sameDevice) {
            device.reset();
            device = std::make_unique<SimDevice>();
            device->BindCom(17);
            device->SetHandler(echo);
        }
        // The count taken before the rebuild lets the check compare only the frames of the new
        // session.
        const size_t before = device->Received().size();
        line = std::make_unique<ComWinNTSerialItf>(Line(17, 9600), false);
        stack = std::make_unique<PtkItfDXRFrame>(line.get(), nullptr, nullptr, Framing());
        stack->Open();
        PtkMsgDXRFrame first("MMT0100");
        ASSERT_EQ(stack->Send(&first), 0);
        EXPECT_TRUE(device->WaitReceived(before + 1, 1s));
        // The pause gives any leftover frame from the old session time to appear, so seeing only
        // "MMT0100" proves none did.
        std::this_thread::sleep_for(300ms); // room for a stray frame
        auto received = device->Received();
        EXPECT_EQ(std::vector<std::string>(received.begin() + static_cast<long>(before), received.end()),
                  std::vector<std::string>{"MMT0100"});
        TearDown();
    }
}

TEST_F(StackOnPty, ANewStackOnThePortStartsWithACleanReceiveBuffer)
{
    // What arrives after a stack stopped reading, and what waits on the line while the port is closed, belongs
    // to that stack's session: the next stack on the port must not take it for an answer of its own.
    Build(18, testsupport::SimFraming(), Framing());
    device->SetHandler([](const std::string& payload) { return std::vector<std::string>{payload + "=OK"}; });
    ASSERT_EQ(Transaction("A", "A=", 2000), "A=OK");
    // The stack closes while the port stays open, so "B=STALE" is read into the port's buffer, as
    // HasReceived confirms.
    stack->Close();
    device->SendFrame("B=STALE");
    ComWinNTSerialDevice* port = ComWinNTSerialDevice::Get(18);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return port->HasReceived(); }, 2s)) << "the port read nothing";
    stack.reset();
    line.reset();
    // "B=LATE" is sent after the interface is gone, so it waits on the line while the port is
    // closed.
    device->SendFrame("B=LATE");
    std::this_thread::sleep_for(50ms);

    // The hub is cleared so that only frames received by the new stack are counted.
    hub.Clear();
    line = std::make_unique<ComWinNTSerialItf>(Line(18), false);
    stack = std::make_unique<PtkItfDXRFrame>(line.get(), nullptr, nullptr, Framing());
    stack->Open();
    EXPECT_EQ(Transaction("B", "B=", 2000), "B=OK");
    std::this_thread::sleep_for(100ms);
    std::vector<std::string> received;
    for (const auto& m : hub.Messages(NOTIFY_FRAME_RECEIVED))
        received.push_back(m.text);
    // Only the new stack's own answer counts as received; the stale and late frames must not
    // appear.
    EXPECT_EQ(received, std::vector<std::string>{"B=OK"});
}
