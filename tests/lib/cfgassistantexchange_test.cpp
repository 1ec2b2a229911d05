// The reflector assistant's command exchange: on a protocol interface fed by the test, and on the
// simulated device over a real stack.
#include "cfgassistantexchange.h"
#include "cfgdeviceimage.h"
#include "cfgdxrcmdbase.h"
#include "transferfixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::mutex g_handledMutex;
std::vector<std::string> g_handled;

// The normal handling: notes the text and takes the message over.
void Handle(const PtkMessage* message)
{
    const std::lock_guard lock(g_handledMutex);
    g_handled.push_back(PtkMessageText(message));
    delete message;
}

// A protocol interface without protocol, whose frames come from the test once an exchange waits.
class FedInterface : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_handled.clear();
        itf = std::make_unique<PtkInterface>(nullptr, Handle, nullptr, nullptr);
    }
    void TearDown() override
    {
        if (feeder.joinable())
            feeder.join();
        itf.reset();
    }
    void DeliverWhenWaiting(std::vector<std::string> frames)
    {
        feeder = std::thread([this, frames] {
            while (itf->IsAsynchronous())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            for (const std::string& text : frames)
                itf->Deliver(new PtkMsgDXRFrame(text));
        });
    }

    std::unique_ptr<PtkInterface> itf;
    std::thread feeder;
};

} // namespace

TEST_F(FedInterface, TheFirstFrameHoldingTheAnswerIsReturnedWhole)
{
    DeliverWhenWaiting({"JLR=010", "xxJS0yy", "JS0"});
    EXPECT_EQ(SendCommandAndAwaitAnswer("JLM=2", "JS0"), "xxJS0yy");
    feeder.join();
    // The frame before the answer went to the normal handling, the one after it as the mode ended.
    EXPECT_EQ(g_handled, (std::vector<std::string>{"JLR=010", "JS0"}));
    EXPECT_TRUE(itf->IsAsynchronous());
    EXPECT_EQ(itf->GetAnswerTimeout(), AssistantAnswerTimeoutMs);
}

TEST_F(FedInterface, SilenceAndFramesThatNeverAnswerGiveNoResult)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(ErrorText([] { SendCommandAndAwaitAnswer("JLM?", "JLM="); }).find("received no result"),
              std::string::npos);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(AssistantAnswerTimeoutMs));

    // 500 frames without the answer end the exchange before the answer after them is looked at.
    std::vector<std::string> noise(AssistantFrameLimit, "noise");
    noise.push_back("JLM=1");
    DeliverWhenWaiting(noise);
    EXPECT_NE(ErrorText([] { SendCommandAndAwaitAnswer("JLM?", "JLM="); }).find("received no result"),
              std::string::npos);
    feeder.join();
    EXPECT_EQ(g_handled.size(), noise.size());
    // The lock was given back: the next exchange runs.
    DeliverWhenWaiting({"JLM=1"});
    EXPECT_EQ(SendCommandAndAwaitAnswer("JLM?", "JLM="), "JLM=1");
}

TEST(AssistantExchange, WithoutAProtocolInterfaceNothingIsSent)
{
    EXPECT_NE(ErrorText([] { SendCommandAndAwaitAnswer("JLM?", "JLM="); }).find("EX_InstanceNotExists"),
              std::string::npos);
}

TEST_F(TransferFixture, AFailedExchangeLeavesTheLinkToTheTransfers)
{
    Connect(0x610, 31);
    device->FillPattern(3);
    // The memory device answers transfers only.
    EXPECT_NE(ErrorText([] { SendCommandAndAwaitAnswer("JLR?", "JLR="); }).find("received no result"),
              std::string::npos);
    const std::unique_ptr<CfgDXRCmdBase> commands = CfgDXRCmdBase::CreateForDeviceType(0x610);
    auto image = CfgCreateConfigData(0x610, commands.get(), 894, CFG_IMAGE_ACTUAL);
    image->SetValid();
    EXPECT_EQ(image->ReadAllFromDevice(), 0);
    EXPECT_EQ(Bytes(*image), device->Memory());
}
