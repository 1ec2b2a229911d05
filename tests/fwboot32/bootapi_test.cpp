/*
 * Tests the boot library's entry points InitBootBuffer, DeleteBootBuffer, StartApplicationBoot and
 * VerifyApplicationCode against a simulated device. The device starts in its loader at 57600 baud
 * and already holds the test image in flash. SetUp attaches the simulator after the fixture's own
 * setup. rec_ records progress events and can answer them, which is how cancels are driven. The
 * expected codes are 0 for success, 255 when no usable boot object exists, 21 for a refused device
 * class, 60 for a cancel and 61 for a differing image.
 */
#include "bootfixture.h"

using namespace boottest;
using testsupport::BootSimulator;

namespace {

class BootApiTest : public BootTest {
protected:
    BootApiTest()
    {
        BootSimulator::Options o;
        o.start = BootSimulator::Start::Loader;
        o.rate = 57600;
        device_ = std::make_unique<BootSimulator>(o);
        // The image is already in flash, so verifying the same image finds no differences.
        device_->SetFlash(0, image_.bytes);
    }
    void SetUp() override
    {
        BootTest::SetUp();
        Attach(*device_);
    }
    // Device class 50 is accepted; the tests pass 8 and 0 to get a refusal.
    uint8_t Init(const testsupport::FirmwareImage& image, uint8_t deviceClass = 50)
    {
        return InitBootBuffer(deviceClass, Serial(57600), Data(0, 57600, File(image)));
    }

    testsupport::FirmwareImage image_ = testsupport::Dxr5xApplication("dxr50.mot", 200);
    std::unique_ptr<BootSimulator> device_;
};

} // namespace

TEST_F(BootApiTest, WithoutABootObjectNothingRuns)
{
    EXPECT_EQ(DeleteBootBuffer(), 0);
    EXPECT_EQ(DeleteBootBuffer(), 0);
    EXPECT_EQ(StartApplicationBoot(), 255);
    EXPECT_EQ(VerifyApplicationCode(), 255);
    device_->Settle();
    // No byte reached the device, so none of the calls above sent anything.
    EXPECT_EQ(device_->BytesReceived(), 0u);
}

TEST_F(BootApiTest, BadDeviceClassKeepsTheEarlierBootObjectAndANewInitReplacesIt)
{
    ASSERT_EQ(Init(image_), 0);
    EXPECT_EQ(Init(image_, 8), 21);
    EXPECT_EQ(Init(image_, 0), 21);
    EXPECT_EQ(VerifyApplicationCode(), 0) << "the first boot object is still there";
    EXPECT_TRUE(rec_.differences.empty());

    // The next init replaces it: an image the device does not hold now differs.
    ASSERT_EQ(Init(testsupport::Dxr5xApplication("dxr50.mot", 200, 99)), 0);
    // The 99 changes the image's contents, so it no longer matches the flash.
    EXPECT_EQ(VerifyApplicationCode(), 61);
    EXPECT_EQ(DeleteBootBuffer(), 0);
    EXPECT_EQ(VerifyApplicationCode(), 255);
}

TEST_F(BootApiTest, CancelWhileLoadingLeavesNoRunnableObject)
{
    // Answering 1 at state 7 cancels the load, and Init reports 60.
    rec_.answer = [](const Event& e) -> uint8_t { return e.state == 7 ? 1 : 0; };
    EXPECT_EQ(Init(image_), 60);
    rec_.answer = nullptr;
    // Its images are loaded only in part; nothing of them may reach the device.
    EXPECT_EQ(StartApplicationBoot(), 255);
    EXPECT_EQ(VerifyApplicationCode(), 255);
    device_->Settle();
    EXPECT_EQ(device_->BytesReceived(), 0u);
}

TEST_F(BootApiTest, VerifyWithoutCallbackSendsEveryRead)
{
    BOOT_DATA_SET_SETTINGS data = Data(0, 57600, File(image_));
    data.Callback = nullptr;
    ASSERT_EQ(InitBootBuffer(50, Serial(57600), data), 0);
    EXPECT_EQ(VerifyApplicationCode(), 0);
    EXPECT_TRUE(rec_.events.empty());
    // [0x8000, 0x80C8) is read up to one block past its end: 0x8000 .. 0x80E0.
    const auto reads = Starting(device_->CommandTexts(), "UR");
    // The eight reads from 0x8000 to 0x80E0 are 0x20 apart: (0xE0 / 0x20) + 1 = 8.
    ASSERT_EQ(reads.size(), 8u);
    EXPECT_EQ(reads.front(), "UR0000800032");
    EXPECT_EQ(reads.back(), "UR000080e032");
}

TEST_F(BootApiTest, VerifyAnswersBeyondOneAndTwoAreIgnored)
{
    ASSERT_EQ(Init(image_), 0);
    rec_.answer = [](const Event& e) -> uint8_t { return e.state == 81 ? 3 : 0; };
    EXPECT_EQ(VerifyApplicationCode(), 0);
    // An answer of 3 does not cancel: the verification runs on and reports state 81 seven times.
    EXPECT_EQ(rec_.Count(81), 7u);
    rec_.answer = [](const Event& e) -> uint8_t { return e.state == 81 ? 1 : 0; };
    // An answer of 1 at state 81 cancels, and the call returns 60.
    EXPECT_EQ(VerifyApplicationCode(), 60);
    EXPECT_EQ(rec_.Sequence().back(), 80) << "a cancel ends the verification at once";
}
