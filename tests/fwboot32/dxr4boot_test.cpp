/*
 * Runs downloads and verification for device class 4 against a simulator of that family, which
 * writes in 256-byte blocks, takes the control block at 0xFC0000 and the application from
 * 0xFC0100. The fixture gives the recorder this class's read-answer prefix and state-71 length.
 * Device builds a fresh simulator on each call and attaches COM9 to it; Init then loads the
 * 1000-byte image with the control block address set. The tests compare the simulator's flash and
 * command texts with the image and check which states were reported.
 */
#include "bootfixture.h"

using namespace boottest;
using testsupport::BootSimulator;
using testsupport::FirmwareImage;

namespace {

constexpr uint32_t kBase = 0xFC0000;
constexpr uint32_t kAppStart = 0xFC0100;
constexpr uint32_t kAppLength = 1000;

class Dxr4BootTest : public BootTest {
protected:
    void SetUp() override
    {
        BootTest::SetUp();
        // BootTest::SetUp resets the recorder first; only then are these two settings changed, or
        // the reset would undo them.
        rec_.blockPrefix = "US0256";
        // 128 image bytes plus the closing zero, as the first test checks for state 71.
        rec_.blockBytes71 = 129;
    }
    BootSimulator& Device(BootSimulator::Start start, BootSimulator::Options o = {})
    {
        o.family = BootSimulator::Family::Dxr4;
        o.start = start;
        o.rate = 57600;
        // Replacing device_ destroys the previous simulator, so a loop that calls Device again
        // gets a fresh flash and command log.
        device_ = std::make_unique<BootSimulator>(o);
        Attach(*device_);
        return *device_;
    }
    uint8_t Init(uint8_t mode)
    {
        BOOT_DATA_SET_SETTINGS data = Data(mode, 57600, File(image_));
        // Set before InitBootBuffer, which reads the image and its control block during that call.
        data.ApplicationControlBlock = kBase;
        return InitBootBuffer(4, Serial(57600), data);
    }
    // The image as the whole flash should hold it.
    std::vector<uint8_t> ExpectedFlash() const
    {
        std::vector<uint8_t> flash(image_.bytes);
        // resize pads with 0xFF when the image is shorter than 0x40000 bytes and would cut it when
        // longer.
        flash.resize(0x40000, 0xFF);
        return flash;
    }

    FirmwareImage image_ = testsupport::Dxr4Application(kAppLength);
    std::unique_ptr<BootSimulator> device_;
};

} // namespace

TEST_F(Dxr4BootTest, DownloadUses256ByteBlocksAndVerifies)
{
    // Any answer with "DXR", "U" or "S" counts as a running application, the boot loader's "US0" too.
    for (auto start : {BootSimulator::Start::Application, BootSimulator::Start::Loader}) {
        BootSimulator& device = Device(start);
        // Only events are cleared between the two runs; differences and the block settings carry
        // over.
        rec_.events.clear();
        ASSERT_EQ(Init(0), 0);
        // First(71) is dereferenced without a null check, so this relies on Init having reported
        // state 71.
        EXPECT_EQ(rec_.First(71)->text, std::string(image_.bytes.begin(), image_.bytes.begin() + 128) + '\0');
        ASSERT_EQ(StartApplicationBoot(), 0);

        EXPECT_EQ(device.Flash(), ExpectedFlash());
        EXPECT_EQ(rec_.Sequence(), (std::vector<int>{70, 71, 0, 1, 2, 3, 72, 73}));
        // Answers in the boot frame keep their check character.
        const std::string ident = "DXR50 V03.01 12.05.2023 4711";
        EXPECT_EQ(rec_.First(2)->text, ident + testsupport::BootBcc(ident));
        EXPECT_EQ(rec_.First(72)->value1, 0u);
        EXPECT_EQ(rec_.First(72)->value2, kAppLength);
        const auto texts = device.CommandTexts();
        const std::vector<std::string> head = {"V", "UD2", "UD1", "UI0", "UFC", "UC70000", "UFE", "UE0406", "UFW"};
        ASSERT_GT(texts.size(), head.size());
        // The first nine commands must match exactly and in order; later commands are checked by
        // their prefixes.
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + long(head.size())), head);
        // The control block's 128 bytes in one block, then the application in four.
        const auto writes = Starting(texts, "UW");
        // Application blocks: 1000 bytes in 256-byte blocks round up to 4, plus one write for the
        // control block.
        ASSERT_EQ(writes.size(), 5u);
        EXPECT_EQ(writes[0].substr(0, 13), "UW00fc0000256");
        EXPECT_EQ(writes[1].substr(0, 13), "UW00fc0100256");
        // Each write is a 13-character header ("UW", 8 address digits, "256") plus 512 hex digits,
        // so even the control block's write carries 256 bytes.
        for (const auto& w : writes)
            EXPECT_EQ(w.size(), 13u + 512);

        rec_.events.clear();
        ASSERT_EQ(VerifyApplicationCode(), 0);
        EXPECT_TRUE(rec_.differences.empty());
        // Five reads for four application blocks; the recorder counts four state-81 answers below.
        EXPECT_EQ(Starting(device.CommandTexts(), "UR").size(), 5u);
        ASSERT_EQ(rec_.Count(81), 4u);
        EXPECT_EQ(rec_.First(81)->value1, kAppStart);
        // The reported end is one block past the image: 0xFC0100 + 1000 + 256.
        EXPECT_EQ(rec_.First(81)->value2, kAppStart + kAppLength + 256);
    }
}

TEST_F(Dxr4BootTest, VerifyReportsAWrongByte)
{
    BootSimulator::Options o;
    // 300 bytes in lies in the second 256-byte block, which starts at kAppStart + 256, so that
    // start is the one difference expected.
    o.readBackFault = kAppStart + 300;
    BootSimulator& device = Device(BootSimulator::Start::Loader, o);
    // Preloading the whole image leaves the injected fault as the only place that can differ.
    device.SetFlash(kBase, image_.bytes);
    ASSERT_EQ(Init(0), 0);
    EXPECT_EQ(VerifyApplicationCode(), 61);
    EXPECT_EQ(rec_.differences, (std::vector<uint32_t>{kAppStart + 256}));
}

TEST_F(Dxr4BootTest, VerifyCountsAReadWithoutDataAsADifference)
{
    // A device that acknowledges reads without data must not pass as identical.
    BootSimulator::Options o;
    o.readsWithoutData = true;
    Device(BootSimulator::Start::Loader, o);
    ASSERT_EQ(Init(0), 0);
    EXPECT_EQ(VerifyApplicationCode(), 61);
    // No data came back, so no state-81 event is raised, yet the result is still 61.
    EXPECT_EQ(rec_.Count(81), 0u);
}

TEST_F(Dxr4BootTest, SilentDeviceFailsEvenInPrimaryBoot)
{
    BootSimulator& device = Device(BootSimulator::Start::Silent);
    // Mode 1 without UseLoaders still ends with 46 after state 5, and no kernel byte reaches the
    // device.
    ASSERT_EQ(Init(1), 0);
    EXPECT_EQ(StartApplicationBoot(), 46);
    EXPECT_EQ(rec_.Sequence(), (std::vector<int>{70, 71, 0, 5}));
    EXPECT_TRUE(device.Kernel().empty());
}

TEST_F(Dxr4BootTest, EraseCommandFollowsTheImagePlace)
{
    const struct {
        uint32_t base;
        const char* erase;
    } cases[] = {{0xFF0000, "UE0303"}, {0xFFC000, "UE0000"}};
    for (const auto& c : cases) {
        BootSimulator& device = Device(BootSimulator::Start::Loader);
        const FirmwareImage image = testsupport::Dxr4Application(600, 5, c.base);
        BOOT_DATA_SET_SETTINGS data = Data(0, 57600, File(image));
        data.ApplicationControlBlock = c.base;
        ASSERT_EQ(InitBootBuffer(4, Serial(57600), data), 0);
        ASSERT_EQ(StartApplicationBoot(), 0) << std::hex << c.base;
        EXPECT_EQ(Starting(device.CommandTexts(), "UE"), (std::vector<std::string>{c.erase}));
        const auto flash = device.Flash();
        // Offset of the image base inside the simulator's flash; the comparison spans the 0x100
        // header bytes plus the 600 application bytes.
        const size_t at = c.base - device.FlashBase();
        EXPECT_TRUE(std::equal(image.bytes.begin(), image.bytes.begin() + 0x100 + 600, flash.begin() + long(at)));
    }
}
