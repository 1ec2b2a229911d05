// The port's device thread waits on the port and on its requests, never a fixed time: each test gives it
// a poll interval far longer than what it allows, so a thread that slept the interval fails it.

#include "protocol/comwinntserialdevice.h"
#include "protocol/comwinntserialitf.h"
#include "protocol/ptkitfdxrframe.h"
#include "support/simdevice.h"
#include "support/simhub.h"
#include "support/simline.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using Clock = std::chrono::steady_clock;
using testsupport::ElapsedMs;
using testsupport::SimDevice;
using namespace std::chrono_literals;

namespace {

constexpr uint16_t kLongInterval = 5000;
// Well below kLongInterval, and roomy for a loaded machine.
constexpr long kPrompt = 1500;

ComWinNTSerialParameter Line(uint32_t port)
{
    return ComWinNTSerialParameter(port, 57600, 0, 1, 8, 0, 0);
}

// A device of its own (not the port's registered one) with a long poll interval, started and idle.
std::unique_ptr<ComWinNTSerialDevice> StartedDevice(uint16_t port)
{
    auto device = std::make_unique<ComWinNTSerialDevice>(port, kLongInterval);
    device->SetSettings(Line(port));
    device->Start();
    EXPECT_TRUE(testsupport::WaitUntil([&] { return device->GetState() == ComWinNTSerialDevice::STATE_IDLE; }, 2s));
    return device;
}

void Send(ComWinNTSerialDevice& device, const std::string& text)
{
    device.AppendSend(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint16_t>(text.size()));
    device.Request(ComWinNTSerialDevice::REQUEST_WRITE);
}

std::string Taken(ComWinNTSerialDevice& device, size_t expected)
{
    std::string got;
    testsupport::WaitUntil(
        [&] {
            uint8_t buffer[256];
            got.append(reinterpret_cast<char*>(buffer), device.TakeReceived(buffer, sizeof buffer));
            return got.size() >= expected;
        },
        2s);
    return got;
}

} // namespace

TEST(SerialDevice, RequestsMadeWhileTheThreadWaitsAreServedAtOnce)
{
    SimDevice line;
    line.BindCom(20);
    auto device = StartedDevice(20);

    auto start = Clock::now();
    device->Request(ComWinNTSerialDevice::REQUEST_OPEN);
    device->WaitRequestTaken(ComWinNTSerialDevice::REQUEST_OPEN);
    EXPECT_LT(ElapsedMs(start), kPrompt) << "the open waited for the poll interval";
    ASSERT_TRUE(device->IsPortOpened());

    // The thread now waits on the open port: a write and an answer each pass at once.
    std::this_thread::sleep_for(50ms);
    start = Clock::now();
    Send(*device, "ping");
    ASSERT_TRUE(line.WaitRaw(4, 3s));
    EXPECT_LT(ElapsedMs(start), kPrompt) << "the write waited for the poll interval";
    start = Clock::now();
    line.SendRaw("pong");
    EXPECT_EQ(Taken(*device, 4), "pong");
    EXPECT_LT(ElapsedMs(start), kPrompt) << "the bytes waited for the poll interval";

    // Bytes queued just before a close go out before the port closes.
    Send(*device, "last");
    device->Request(ComWinNTSerialDevice::REQUEST_CLOSE);
    start = Clock::now();
    device->WaitRequestTaken(ComWinNTSerialDevice::REQUEST_CLOSE);
    EXPECT_LT(ElapsedMs(start), kPrompt);
    EXPECT_FALSE(device->IsPortOpened());
    EXPECT_TRUE(line.WaitRaw(8, 2s));
    EXPECT_EQ(line.RawReceived(), "pinglast");

    start = Clock::now();
    device->Stop();
    EXPECT_LT(ElapsedMs(start), kPrompt) << "the stop waited for the poll interval";
    EXPECT_FALSE(device->IsRunning());
}

TEST(SerialDevice, StopDuringAWaitOnTheOpenPortEndsTheThreadAtOnce)
{
    SimDevice line;
    line.BindCom(21);
    auto device = StartedDevice(21);
    device->Request(ComWinNTSerialDevice::REQUEST_OPEN);
    device->WaitRequestTaken(ComWinNTSerialDevice::REQUEST_OPEN);
    ASSERT_TRUE(device->IsPortOpened());
    std::this_thread::sleep_for(50ms);
    auto start = Clock::now();
    device->Stop();
    EXPECT_LT(ElapsedMs(start), kPrompt);
    // A caller that waits for a request of a thread that has ended is not left waiting.
    device->Request(ComWinNTSerialDevice::REQUEST_CLOSE);
    start = Clock::now();
    device->WaitRequestTaken(ComWinNTSerialDevice::REQUEST_CLOSE);
    EXPECT_LT(ElapsedMs(start), kPrompt);
}

TEST(SerialDevice, AMissingPortFailsAtOnceABusyOneIsRetriedAtThePollInterval)
{
    ::setenv("DCT_COM22", "/dev/does-not-exist", 1);
    auto device = StartedDevice(22);
    auto start = Clock::now();
    device->Request(ComWinNTSerialDevice::REQUEST_OPEN);
    device->WaitRequestTaken(ComWinNTSerialDevice::REQUEST_OPEN);
    EXPECT_LT(ElapsedMs(start), kPrompt) << "a port without a device file was retried";
    EXPECT_FALSE(device->IsPortOpened());
    ::unsetenv("DCT_COM22");
    device->Stop();

    // A port held elsewhere is another matter: it may come free, so each attempt waits its interval.
    SimDevice line;
    line.BindCom(23);
    plat::SerialPort holder;
    ASSERT_TRUE(holder.Open(line.PortPath()));
    ComWinNTSerialDevice paced(23, 200);
    paced.SetSettings(Line(23));
    paced.Start();
    start = Clock::now();
    paced.Request(ComWinNTSerialDevice::REQUEST_OPEN);
    std::thread release([&] {
        std::this_thread::sleep_for(700ms);
        holder.Close();
    });
    paced.WaitRequestTaken(ComWinNTSerialDevice::REQUEST_OPEN);
    release.join();
    const long waited = ElapsedMs(start);
    EXPECT_TRUE(paced.IsPortOpened()) << "the port came free during the retries";
    // Free after 700 ms: the fifth attempt (at 800 ms) opens it, not an earlier one nor the last.
    EXPECT_GE(waited, 700);
    EXPECT_LT(waited, 3000);
}

namespace {

std::mutex g_hookMutex;
std::vector<std::string> g_hookTexts;

void RecordHook(MscBase::Error* error)
{
    std::lock_guard lock(g_hookMutex);
    g_hookTexts.push_back(error ? error->GetText() : std::string());
}

std::vector<std::string> HookTexts()
{
    std::lock_guard lock(g_hookMutex);
    return g_hookTexts;
}

// A stack on COM n as the builders make it.
struct Stack {
    explicit Stack(unsigned port)
        : line(std::make_unique<ComWinNTSerialItf>(Line(port), false)),
          stack(std::make_unique<PtkItfDXRFrame>(line.get(), nullptr, RecordHook, PtkDXRFrame::FramingParameter()))
    {
        stack->Open();
    }
    ~Stack()
    {
        stack->Close();
        stack.reset();
        line.reset();
    }
    // One transaction as the transfers run it; the answer, or empty.
    std::string Ask(const std::string& command, uint32_t timeout)
    {
        stack->LockSystem();
        stack->SetSynchronousMode();
        stack->SetAnswerTimeout(timeout);
        PtkMsgDXRFrame message(command);
        std::string answer;
        if (stack->Send(&message) == 0)
            if (const PtkMessage* m = stack->WaitForAnswer()) {
                answer = PtkMessageText(m);
                delete m;
            }
        stack->EndSynchronousMode();
        stack->UnlockSystem();
        return answer;
    }

    std::unique_ptr<ComWinNTSerialItf> line;
    std::unique_ptr<PtkItfDXRFrame> stack;
};

} // namespace

TEST(SerialDevice, AVanishingTerminalIsReportedEndsTheWaitAndThePortServesAgain)
{
    testsupport::HubRecorder hub;
    auto line = std::make_unique<SimDevice>();
    line->BindCom(24);
    line->SetHandler([](const std::string& payload) { return std::vector<std::string>{payload + "=OK"}; });
    {
        Stack link(24);
        ASSERT_EQ(link.Ask("A", 3000), "A=OK");
        // The device goes away while a transfer waits for its answer.
        line->SetMode(SimDevice::Mode::CloseLine);
        auto start = Clock::now();
        EXPECT_EQ(link.Ask("B", 10000), "");
        EXPECT_LT(ElapsedMs(start), 3000) << "the wait outlived the line";
        ASSERT_TRUE(testsupport::WaitUntil([] { return !HookTexts().empty(); }, 2s));
        EXPECT_NE(HookTexts().front().find("Com 24 [57600baud/8N1]: the port has gone"), std::string::npos)
            << HookTexts().front();
        EXPECT_FALSE(link.line->IsPortOpen());
        // Later transactions on the dead stack fail at once as well.
        start = Clock::now();
        EXPECT_EQ(link.Ask("C", 10000), "");
        EXPECT_LT(ElapsedMs(start), 3000);
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(HookTexts().size(), 1u) << "reported once, not retried";
    }
    // The port's thread serves the next device on that port.
    line.reset();
    line = std::make_unique<SimDevice>();
    line->BindCom(24);
    line->SetHandler([](const std::string& payload) { return std::vector<std::string>{payload + "=OK"}; });
    Stack again(24);
    EXPECT_TRUE(again.line->IsPortOpen());
    EXPECT_EQ(again.Ask("D", 3000), "D=OK");
}
