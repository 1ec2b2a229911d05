// Releasing the protocol stack while another thread waits in it for an answer: the release wakes the waiter,
// which leaves with no answer, and only then tears the stack down. Neither side may wait for the other for good.

#include "support/simline.h"
#include "transferfixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// Both sides are done long before an answer time-out, which here is far longer than these limits.
constexpr long kPrompt = 3000;

class StackRelease : public TransferFixture {};

} // namespace

TEST_F(StackRelease, ReleasingDuringALoadEndsTheLoadWithItsErrorAndReturnsAtOnce)
{
    Connect(0x510, 19);
    device->SetFault(testsupport::SimMemoryDevice::Fault::Silent);
    CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(20000);
    auto commands = CfgDXRCmdBase::CreateForDeviceType(0x510);
    auto image = CfgCreateConfigData(0x510, commands.get(), device->GetModel().size, CFG_IMAGE_ACTUAL);
    image->SetValid();

    std::string error;
    std::atomic<long> loadEnded{-1};
    const auto start = Clock::now();
    std::thread load([&] {
        error = ErrorText([&] { image->ReadAllFromDevice(); });
        loadEnded = testsupport::ElapsedMs(start);
    });
    // The load has sent its first request and waits for the answer.
    ASSERT_TRUE(device->Line().WaitReceived(1, 2s));
    std::this_thread::sleep_for(100ms);
    const auto released = Clock::now();
    CfgCommunication::ReleaseStack();
    const long releaseTook = testsupport::ElapsedMs(released);
    load.join();

    EXPECT_LT(releaseTook, kPrompt) << "the release waited for the load";
    EXPECT_LT(loadEnded.load(), kPrompt + 2100) << "the load waited out its answer time-out";
    EXPECT_EQ(error, "<VlCfgConfigData::EX_ErrorWhileStoring> error while storing the config-data: received no result");
    EXPECT_FALSE(MscSingleInstance<PtkInterface>::InstanceExists());
    EXPECT_EQ(MscSingleInstance<PtkInterface>::UseCount(), 0);
}

TEST_F(StackRelease, AWaitWithoutLimitIsEndedByTheReleaseAndLaterCallsFindNoStack)
{
    Connect(0x510, 32);
    device->SetFault(testsupport::SimMemoryDevice::Fault::Silent);
    std::atomic<bool> answered{true};
    std::atomic<bool> gone{false};
    std::thread waiter([&] {
        auto link = MscSingleInstance<PtkInterface>::GetUser();
        link->LockSystem();
        link->SetSynchronousMode();
        link->SetAnswerTimeout(0); // no limit: only the release can end it
        const PtkMessage* answer = link->WaitForAnswer();
        answered = answer != nullptr;
        delete answer;
        link->EndSynchronousMode();
        link->UnlockSystem();
    });
    std::this_thread::sleep_for(200ms);
    const auto start = Clock::now();
    CfgCommunication::ReleaseStack();
    waiter.join();
    EXPECT_LT(testsupport::ElapsedMs(start), kPrompt);
    EXPECT_FALSE(answered.load());
    // A caller that comes after the release finds no stack, rather than a dying one.
    try {
        MscSingleInstance<PtkInterface>::GetUser();
    } catch (const MscSingleInstanceExceptions::EX_InstanceNotExists&) {
        gone = true;
    }
    EXPECT_TRUE(gone.load());
    EXPECT_EQ(MscSingleInstance<PtkInterface>::UseCount(), 0);
}
