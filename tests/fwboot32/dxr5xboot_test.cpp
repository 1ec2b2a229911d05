/*
 * Exercises class-50 downloads against a simulator. User boot (mode 0) reaches either a running
 * application or a waiting loader; primary boot (mode 1) of a silent device sends a kernel and
 * three loaders. Further tests cover injected device faults, cancelling and verification in
 * 32-byte blocks. Device preloads flash with pseudo-random bytes and then the image's first 0x8000
 * bytes, so a successful download shows as flash equal to the whole image. Init adds the loader
 * paths only in mode 1 and passes the caller's rate separately from the boot rate.
 */
#include "bootfixture.h"

using namespace boottest;
using testsupport::BootSimulator;
using testsupport::FirmwareImage;

namespace {

constexpr uint32_t kAppStart = 0x8000;

class Dxr5xBootTest : public BootTest {
protected:
    // A device of the given start; its flash holds the boot area of the image and old bytes elsewhere.
    BootSimulator& Device(BootSimulator::Start start, uint32_t rate, BootSimulator::Options o = {})
    {
        o.start = start;
        o.rate = rate;
        device_ = std::make_unique<BootSimulator>(o);
        // A silent device keeps an empty flash and needs the primary boot to get anything.
        if (start != BootSimulator::Start::Silent) {
            // Order matters: the random fill covers everything first, then the boot area
            // overwrites its start.
            device_->SetFlash(0, testsupport::PseudoRandomBytes(0x40000, 77));
            device_->SetFlash(0, std::vector<uint8_t>(image_.bytes.begin(), image_.bytes.begin() + 0x8000));
        }
        Attach(*device_);
        return *device_;
    }
    uint8_t Init(uint8_t mode, uint32_t callerRate, uint32_t bootRate = 57600)
    {
        BOOT_DATA_SET_SETTINGS data = Data(mode, bootRate, File(image_));
        if (mode == 1)
            UseLoaders(data, loaders_);
        return InitBootBuffer(50, Serial(callerRate), data);
    }
    // Rounds up to whole 32-byte blocks: 1000 bytes give (1000 + 31) / 32 = 32.
    size_t Blocks(uint32_t length) const { return (length + 31) / 32; }

    FirmwareImage image_ = testsupport::Dxr5xApplication("dxr50.mot", 1000);
    LoaderSet loaders_ = MakeLoaders();
    std::unique_ptr<BootSimulator> device_;
};

} // namespace

TEST_F(Dxr5xBootTest, RunningApplicationGetsTheImageAndVerifies)
{
    BootSimulator& device = Device(BootSimulator::Start::Application, 9600);
    ASSERT_EQ(Init(0, 9600), 0);
    ASSERT_EQ(StartApplicationBoot(), 0);

    // Equal to the whole image only if the application overwrote the random bytes at and after
    // 0x8000 and the control block.
    EXPECT_EQ(device.Flash(), image_.bytes);
    EXPECT_EQ(rec_.Sequence(), (std::vector<int>{70, 71, 0, 1, 2, 3, 72, 73}));
    EXPECT_EQ(rec_.First(2)->text, "DXR50 V03.01 12.05.2023 4711");
    EXPECT_EQ(rec_.First(3)->text, "BOOT V01.02 01.02.2020");
    EXPECT_EQ(rec_.First(72)->value1, kAppStart);
    EXPECT_EQ(rec_.First(72)->value2, kAppStart + 1000);
    // Before the first block, state 6 counts from the start position 1: a wrapped value.
    EXPECT_EQ(rec_.First(6)->value1, uint32_t(1 - 32));

    const auto commands = device.Commands();
    const std::vector<std::string> head = {"V", "VK", "VB", "UI0", "UFC", "UC70000", "UFE", "UE0111", "UFW"};
    ASSERT_GT(commands.size(), head.size());
    // Commands 0 to 5 must run at the caller's 9600, and the rest at the 57600 boot rate.
    for (size_t i = 0; i < head.size(); ++i) {
        EXPECT_EQ(commands[i].text, head[i]);
        // The rate switch is the last command at the device's own rate.
        EXPECT_EQ(commands[i].rate, i <= 5 ? 9600u : 57600u) << head[i];
    }
    const auto writes = Starting(device.CommandTexts(), "UW");
    // Control block [0x3FF80, 0x3FFFF) in four blocks first, then the application.
    ASSERT_EQ(writes.size(), 4 + Blocks(1000));
    EXPECT_EQ(writes[0].substr(0, 12), "UW0003ff8032");
    EXPECT_EQ(writes[4].substr(0, 12), "UW0000800032");
    // A 12-character header ("UW", 8 address digits, "32") plus 64 hex digits for 32 bytes.
    EXPECT_EQ(writes[4].size(), 12u + 64);
    EXPECT_EQ(commands.back().text, "UQ");

    // A fresh recorder also drops any answer function, so verification runs with default replies.
    rec_ = Recorder{};
    ASSERT_EQ(VerifyApplicationCode(), 0);
    EXPECT_TRUE(rec_.differences.empty());
    EXPECT_EQ(rec_.Sequence(), (std::vector<int>{80, 82, 83}));
    // Read up to one block past the end; every answer but the last is handed on.
    ASSERT_EQ(Starting(device.CommandTexts(), "UR").size(), Blocks(1000) + 1);
    ASSERT_EQ(rec_.Count(81), Blocks(1000));
    EXPECT_EQ(rec_.First(81)->value1, kAppStart);
    EXPECT_EQ(rec_.First(81)->value2, kAppStart + 1000 + 32);
}

TEST_F(Dxr5xBootTest, VerifyReportsAWrongByteAtItsBlock)
{
    BootSimulator::Options o;
    // 0x123 rounded down to a multiple of 32 is 0x120, so the block at kAppStart + 0x120 is
    // reported.
    o.readBackFault = kAppStart + 0x123;
    BootSimulator& device = Device(BootSimulator::Start::Loader, 57600, o);
    // Loading the full image leaves the injected fault as the only difference.
    device.SetFlash(0, image_.bytes);
    ASSERT_EQ(Init(0, 57600), 0);
    EXPECT_EQ(VerifyApplicationCode(), 61);
    EXPECT_EQ(rec_.differences, (std::vector<uint32_t>{kAppStart + 0x120}));
    // The verification stops at the difference.
    EXPECT_EQ(Starting(device.CommandTexts(), "UR").size(), 0x120 / 32 + 1);
}

TEST_F(Dxr5xBootTest, BootLoaderFoundOnlyAtTheBootRate)
{
    BootSimulator& device = Device(BootSimulator::Start::Loader, 57600);
    // The caller's 9600 finds nothing, since the loader listens only at 57600.
    ASSERT_EQ(Init(0, 9600), 0);
    ASSERT_EQ(StartApplicationBoot(), 0);
    EXPECT_EQ(device.Flash(), image_.bytes);
    // State 4 replaces the 1, 2, 3 run of a running application.
    EXPECT_EQ(rec_.Sequence(), (std::vector<int>{70, 71, 0, 4, 72, 73}));
    // The probe at the boot rate heard the loader; from then on everything runs at that rate.
    const auto commands = device.Commands();
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands[0].text, "V");
    EXPECT_EQ(commands[1].text, "UFC");
    for (const auto& c : commands)
        EXPECT_EQ(c.rate, 57600u) << c.text;
}

TEST_F(Dxr5xBootTest, EmptyDeviceGetsKernelLoadersAndBothAreas)
{
    BootSimulator& device = Device(BootSimulator::Start::Silent, 9600);
    ASSERT_EQ(Init(1, 19200), 0);
    // Resetting after Init drops the loading events, so the sequence starts with the boot's own
    // state 0.
    rec_ = Recorder{};
    ASSERT_EQ(StartApplicationBoot(), 0);

    EXPECT_EQ(rec_.Sequence(), (std::vector<int>{0, 5, 13, 14, 22, 23, 32, 33, 42, 43, 72, 73}));
    EXPECT_EQ(rec_.First(13)->value1, 0x100000u);
    EXPECT_EQ(rec_.First(13)->value2, 0x100000u + 300);
    // Sequence skips state 12, but Count sees one event per kernel byte: 300 in all.
    EXPECT_EQ(rec_.Count(12), 300u);
    // End of the erase loader: its base plus its 200 bytes.
    EXPECT_EQ(rec_.First(22)->value2, 0x102000u + 200);

    // The kernel's 300 bytes echoed, then the byte after it.
    const auto kernel = device.Kernel();
    ASSERT_EQ(kernel.size(), 300u);
    EXPECT_TRUE(std::equal(kernel.begin(), kernel.end(), loaders_.kernel.bytes.begin()));
    // Erase, configuration and write loaders, each activated after its blocks.
    const auto loaded = device.Loaders();
    ASSERT_EQ(loaded.size(), 3u);
    const FirmwareImage* expected[] = {&loaders_.erase, &loaders_.config, &loaders_.write};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded[i].start, expected[i]->base);
        // The simulator may hold more bytes than the file, so only the file's length is compared.
        ASSERT_GE(loaded[i].bytes.size(), expected[i]->bytes.size());
        EXPECT_TRUE(std::equal(expected[i]->bytes.begin(), expected[i]->bytes.end(), loaded[i].bytes.begin())) << i;
    }
    // Boot area and application, both written into the erased flash.
    EXPECT_EQ(device.Flash(), image_.bytes);
}

TEST_F(Dxr5xBootTest, KernelBytesBeyondItsSlotAreDropped)
{
    BootSimulator& device = Device(BootSimulator::Start::Silent, 9600);
    // A 5000-byte kernel of which only 4096 bytes are sent; the reported end is 0x100000 + 4096.
    loaders_.kernel = testsupport::LoaderImage("b_kernel.mot", 0x100000, 5000, 21);
    ASSERT_EQ(Init(1, 57600), 0);
    ASSERT_EQ(StartApplicationBoot(), 0);
    EXPECT_EQ(rec_.First(13)->value2, 0x100000u + 4096);
    const auto kernel = device.Kernel();
    ASSERT_EQ(kernel.size(), 4096u);
    EXPECT_TRUE(std::equal(kernel.begin(), kernel.end(), loaders_.kernel.bytes.begin()));
    EXPECT_EQ(device.Flash(), image_.bytes);
}

TEST_F(Dxr5xBootTest, SilentDeviceInUserBootCannotBeBooted)
{
    BootSimulator& device = Device(BootSimulator::Start::Silent, 9600);
    ASSERT_EQ(Init(0, 9600), 0);
    EXPECT_EQ(StartApplicationBoot(), 46);
    EXPECT_EQ(rec_.Sequence(), (std::vector<int>{70, 71, 0}));
    EXPECT_TRUE(device.Kernel().empty());
}

TEST_F(Dxr5xBootTest, DeviceFaultsGiveTheirResults)
{
    struct Case {
        const char* name;
        BootSimulator::Start start;
        BootSimulator::Options options;
        uint8_t mode, result;
    };
    // Builds one Options value per case by applying the given change to default options.
    auto with = [](auto change) {
        BootSimulator::Options o;
        change(o);
        return o;
    };
    // A single garbage or corrupted answer is tolerated; a second gives 45 or 10.
    const Case cases[] = {
        {"one garbage answer, then acknowledged", BootSimulator::Start::Loader,
         with([](auto& o) { o.garbageAnswers = 1; }), 0, 0},
        {"two garbage answers", BootSimulator::Start::Loader, with([](auto& o) { o.garbageAnswers = 2; }), 0, 45},
        {"one corrupted acknowledgement, then a right one", BootSimulator::Start::Loader,
         with([](auto& o) { o.corruptAnswers = 1; }), 0, 0},
        {"two corrupted acknowledgements", BootSimulator::Start::Loader, with([](auto& o) { o.corruptAnswers = 2; }), 0,
         10},
        {"write mode never acknowledged", BootSimulator::Start::Loader,
         with([](auto& o) { o.neverAcknowledge = "UFW"; }), 0, 45},
        {"kernel byte echoed wrong", BootSimulator::Start::Silent, with([](auto& o) { o.kernelEchoFault = 17; }), 1,
         43},
    };
    for (const auto& c : cases) {
        BootSimulator& device = Device(c.start, 57600, c.options);
        rec_ = Recorder{};
        ASSERT_EQ(Init(c.mode, 57600), 0) << c.name;
        EXPECT_EQ(StartApplicationBoot(), c.result) << c.name;
        // Successful cases must leave the full image in flash; failed ones must never report state
        // 73.
        if (c.result == 0)
            EXPECT_EQ(device.Flash(), image_.bytes) << c.name;
        else
            EXPECT_EQ(rec_.Count(73), 0u) << c.name;
    }
}

TEST_F(Dxr5xBootTest, CancelStopsTheDownloadAtOnce)
{
    BootSimulator& device = Device(BootSimulator::Start::Loader, 57600);
    ASSERT_EQ(Init(0, 57600), 0);
    // Declining at state 72 sends no block.
    rec_.answer = [](const Event& e) -> uint8_t { return e.state == 72 ? 1 : 0; };
    EXPECT_EQ(StartApplicationBoot(), 60);
    device.Settle();
    EXPECT_TRUE(Starting(device.CommandTexts(), "U").empty());

    // Cancelling at the tenth block: that block was sent, none after it.
    int blocks = 0;
    // Only state-6 events inside the application range count, which excludes the control-block
    // writes and the wrapped value before the first block; true converts to the answer 1.
    rec_.answer = [&](const Event& e) -> uint8_t {
        return e.state == 6 && e.value1 >= kAppStart && e.value1 < kAppStart + 1000 && ++blocks == 10;
    };
    EXPECT_EQ(StartApplicationBoot(), 60);
    device.Settle();
    const auto commands = device.CommandTexts();
    // The tenth application block starts at 0x8000 + 9 * 32 = 0x8120, and its write is the last
    // command seen.
    EXPECT_EQ(commands.back().substr(0, 10), "UW00008120");
    EXPECT_EQ(rec_.Count(73), 0u);
}
