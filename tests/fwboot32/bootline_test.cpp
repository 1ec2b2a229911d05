#include "bootfixture.h"

using namespace boottest;
using testsupport::BootSimulator;

namespace {

uint8_t CancelAt(uint8_t state, const Event& e)
{
    return e.state == state ? 1 : 0;
}

} // namespace

// The first probe of a download runs on the caller's frame; what the device sees shows the framing.
TEST_F(BootTest, ProbeFramesFollowTheCallersSettings)
{
    struct Case {
        const char* name;
        uint8_t prefix[3];
        uint8_t addressMode, address, bccMode;
        std::string deviceAddress;
        bool deviceBcc;
        std::string rawProbe;                 // the "V" frame as it reaches the device, STX to CR
        std::string identPrefix, identSuffix; // around the identification text handed on in state 2
    };
    const std::string ident = "DXR50 V03.01 12.05.2023 4711";
    const Case cases[] = {
        {"plain", {2, 0, 0}, 0, 0, 0, "", false, "\x02V\r", "", ""},
        {"prefix in second place", {0, 2, 0}, 0, 0, 0, "", false, "\x02V\r", "", ""},
        // The check character of "V" is "V"; a received one stays at the end of the text.
        {"block check", {2, 0, 0}, 0, 0, 1, "", true, "\x02VV\r", "", std::string(1, testsupport::BootBcc(ident))},
        {"address mode 1",
         {2, 0, 0},
         1,
         5,
         0,
         "05",
         false,
         "\x02"
         "05V\r",
         "",
         ""},
        // "S12": the whole address is checked and removed.
        {"address mode 2", {2, 0, 0}, 2, 12, 0, "S12", false, "\x02S12V\r", "", ""},
    };
    for (const auto& c : cases) {
        BootSimulator::Options o;
        o.appAddress = c.deviceAddress;
        o.appBcc = c.deviceBcc;
        BootSimulator device(o);
        Attach(device);
        TSERIALFRAME_SETTINGS serial = Serial();
        std::memcpy(serial.Prefix, c.prefix, 3);
        serial.AddressMode = c.addressMode;
        serial.Address = c.address;
        serial.BccMode = c.bccMode;
        rec_ = Recorder{};
        rec_.answer = [](const Event& e) { return CancelAt(3, e); };
        ASSERT_EQ(InitBootBuffer(50, serial, Data(0, 57600, File(testsupport::Dxr5xApplication("dxr50.mot", 64)))), 0);
        EXPECT_EQ(StartApplicationBoot(), 60) << c.name;
        const auto raw = device.RawFrames();
        ASSERT_FALSE(raw.empty()) << c.name;
        EXPECT_EQ(raw.front(), c.rawProbe) << c.name;
        EXPECT_EQ(rec_.Sequence(), (std::vector<int>{70, 71, 0, 1, 2, 3})) << c.name;
        ASSERT_NE(rec_.First(2), nullptr);
        EXPECT_EQ(rec_.First(2)->text, c.identPrefix + ident + c.identSuffix) << c.name;
    }
}

// An answer with another device's address or a wrong check character is a transmission error (result 10),
// never taken for the device's own answer.
TEST_F(BootTest, AnAnswerWithAWrongAddressOrCheckCharacterIsATransmissionError)
{
    struct Case {
        const char* name;
        uint8_t addressMode, address, bccMode;
        std::string deviceAddress, answerAddress, rawVersionAnswer;
    };
    const Case cases[] = {
        {"another device's address", 1, 5, 0, "05", "06", ""},
        {"no address", 2, 3, 0, "S3", "",
         "\x02"
         "DXR50 V03.01\r\n"},
        {"a wrong check character", 0, 0, 1, "", "",
         "\x02"
         "DXR50 V03.01#\r\n"},
    };
    for (const auto& c : cases) {
        BootSimulator::Options o;
        o.appAddress = c.deviceAddress;
        o.appAnswerAddress = c.answerAddress;
        o.rawVersionAnswer = c.rawVersionAnswer;
        o.appBcc = c.bccMode != 0;
        BootSimulator device(o);
        Attach(device);
        TSERIALFRAME_SETTINGS serial = Serial();
        serial.AddressMode = c.addressMode;
        serial.Address = c.address;
        serial.BccMode = c.bccMode;
        rec_ = Recorder{};
        ASSERT_EQ(InitBootBuffer(50, serial, Data(0, 57600, File(testsupport::Dxr5xApplication("dxr50.mot", 64)))), 0);
        EXPECT_EQ(StartApplicationBoot(), 10) << c.name;
        EXPECT_EQ(rec_.Count(2), 0u) << c.name << ": the answer was not handed on";
        EXPECT_EQ(rec_.Count(72), 0u) << c.name;
    }
}

TEST_F(BootTest, ReceiveTakesTheFrameFromTheLastStartCharacter)
{
    // With "DXR" characters in front the answer would count as a running application; taken from the
    // (last) start character it is the boot loader's "US0".
    for (const char* raw : {"R!\x02US0\r\n", "\x02"
                                             "DX\x02US0\r\n"}) {
        BootSimulator::Options o;
        o.rawVersionAnswer = raw;
        BootSimulator device(o);
        Attach(device);
        rec_ = Recorder{};
        rec_.answer = [](const Event& e) { return CancelAt(4, e); };
        ASSERT_EQ(InitBootBuffer(50, Serial(), Data(0, 57600, File(testsupport::Dxr5xApplication("dxr50.mot", 64)))),
                  0);
        EXPECT_EQ(StartApplicationBoot(), 60);
        EXPECT_EQ(rec_.Sequence(), (std::vector<int>{70, 71, 0, 4})) << raw;
    }
}

TEST_F(BootTest, BootRateWithoutSwitchIsRefusedBeforeAnythingIsSent)
{
    BootSimulator device(BootSimulator::Options{});
    Attach(device);
    const std::string app = File(testsupport::Dxr5xApplication("dxr50.mot", 64));
    for (uint32_t rate : {1200u, 56000u, 14400u, 128000u, 256000u}) {
        ASSERT_EQ(InitBootBuffer(50, Serial(), Data(0, rate, app)), 0);
        EXPECT_EQ(StartApplicationBoot(), 2) << rate;
        EXPECT_EQ(VerifyApplicationCode(), 2) << rate;
    }
    device.Settle();
    EXPECT_EQ(device.BytesReceived(), 0u);
}
