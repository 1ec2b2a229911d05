/*
 * Exercises a simulated DXR 19 on a terminal line, first frame by frame through RawLine and then
 * through the whole program stack. Dxr19Transfer copies the shipped description into a temporary
 * data root, starts the protocol on serial port 30, and only then builds a CfgDXR19ConfigData
 * image on top of it. The image's ReadAllFromDevice and WriteAllToDevice then carry out the group
 * dialogue, and the device's request log is compared with the frames expected. TearDown releases
 * the stack and resets the test answer timeout so that neither carries over into the next test.
 */
#include "cfgcommunication.h"
#include "cfgdxr19configdata.h"
#include "posix/paths.h"
#include "protocol/ptkinterface.h"
#include "support/sim19device.h"
#include "support/simhub.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

// The simulated DXR 19 on its own, driven through the terminal side of its line as a program
// would, with the default framing (STX payload CR LF).
class RawLine {
public:
    // O_NOCTTY stops the line from becoming the process's controlling terminal; if open fails, fd_
    // stays negative.
    explicit RawLine(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY))
    {
        termios raw{};
        // Raw mode passes CR, LF and STX through unaltered and without line buffering; it is set
        // only when the current settings could be read.
        if (fd_ >= 0 && ::tcgetattr(fd_, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(fd_, TCSANOW, &raw);
        }
    }
    ~RawLine()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Sends one frame and collects what comes back within the wait.
    std::string Ask(const std::string& payload, int waitMs = 300)
    {
        std::string frame = "\x02" + payload + "\r\n";
        EXPECT_EQ(static_cast<ssize_t>(frame.size()), ::write(fd_, frame.data(), frame.size()));
        std::string got;
        // Ask always waits the full time, polling in 20 ms steps, so it gathers several frames,
        // such as noise followed by an answer, and returns "" when nothing arrives.
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) {
                char buffer[256];
                ssize_t n = ::read(fd_, buffer, sizeof buffer);
                if (n > 0)
                    got.append(buffer, static_cast<size_t>(n));
            }
        }
        return got;
    }

private:
    int fd_;
};

TEST(SimulatedDxr19, AnswersTheGroupDialogueAndKeepsWrittenGroups)
{
    testsupport::Sim19Device device(31);
    RawLine line(device.Line().PortPath());
    EXPECT_EQ("\x02"
              "13\r\n",
              line.Ask("13"));
    // The group list answer starts with "3AP" followed by comma-separated group names.
    std::string list = line.Ask("3?AP");
    EXPECT_EQ(0u, list.find("\x02"
                            "3APCOa,COb,"));
    EXPECT_NE(std::string::npos, list.find(",BG,"));
    EXPECT_EQ("\x02"
              "3LKS:M12T01500\r\n",
              line.Ask("3?LK"));
    // A group write is acknowledged with "3" and the group name alone, and the device keeps the
    // text.
    EXPECT_EQ("\x02"
              "3LK\r\n",
              line.Ask("3LKS7M01T00100"));
    EXPECT_EQ("S7M01T00100", device.GroupText("LK"));
    // Neither an unknown group nor "H" gets any answer within the wait.
    EXPECT_EQ("", line.Ask("3?XY"));
    EXPECT_EQ("", line.Ask("H"));

    device.SetExternalMemoryAnswer("");
    device.SetNoiseBefore("V", "NOISE");
    // With an empty external-memory answer, "8?PS" goes unanswered.
    EXPECT_EQ("", line.Ask("8?PS"));
    EXPECT_EQ("\x02NOISE\r\n\x02"
              "DXR 19 V 1.02/A\r\n",
              line.Ask("V"));
    // Only group writes are logged as written; the reads and the other requests are not.
    EXPECT_EQ((std::vector<std::string>{"LK"}), device.GroupsWritten());
}

} // namespace

namespace {

using testsupport::Sim19Device;
using Strings = std::vector<std::string>;

// A DXR 19 image on COM 30 against the simulated device, with the program's description.
class Dxr19Transfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Later tests replace this copy to feed the image a different description.
        root.WriteFile("cfg_data/dxr19/dxr19.xml",
                       testsupport::ReadFile(testsupport::BinDir() + "/cfg_data/dxr19/dxr19.xml"));
        CfgCommunication::StartProtocol(
            CfgCommunication::OpenSerial(ComWinNTSerialParameter(30, 115200, 0, 1, 8, 0, 0), false), nullptr,
            PtkDXRFrame::FramingParameter(), false);
        // The image needs the protocol instance, so building it is pointless if the stack did not
        // come up.
        ASSERT_TRUE(MscSingleInstance<PtkInterface>::InstanceExists());
        image = std::make_unique<CfgDXR19ConfigData>(&commands, 2048, CFG_IMAGE_ACTUAL, 0x190);
        image->SetValid();
    }
    void TearDown() override
    {
        CfgCommunication::ReleaseStack();
        CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(0);
    }
    uint8_t At(uint32_t address) const { return image->GetData()[address]; }

    testsupport::HubRecorder hub;
    testsupport::TempDataRoot root;
    Sim19Device device{30};
    CfgDXR19Cmd commands;
    std::unique_ptr<CfgDXR19ConfigData> image;
};

TEST_F(Dxr19Transfer, LoadSendsTheGroupsOfTheListAndSkipsBG)
{
    // "BG" is in the list but is never asked for, and the noise frame ahead of the "LK" answer
    // does not disturb the load.
    device.SetGroupListAnswer("3APCOa,LK,BG,TF");
    device.SetNoiseBefore("3?LK", "NOISE");
    EXPECT_EQ(0, image->ReadAllFromDevice());
    EXPECT_EQ((Strings{"11", "13", "3?AP", "3?COa", "3?LK", "3?TF", "11"}), device.Requests());
    // "S:" is stored as 10 and "M12" as 12 at LK's block, 0x10; "CC" in TF's block at 0xA0 is
    // stored as 0x80.
    EXPECT_EQ(10, At(0x10)); // LK / S ":"
    EXPECT_EQ(12, At(0x11));
    EXPECT_EQ(0x80, At(0xA0)); // TF / H "CC"
    EXPECT_EQ(6, At(0x202));   // COa / LE
    auto received = hub.Messages(NOTIFY_FRAME_RECEIVED);
    // The noise frame must still be reported to the hub exactly once as a received frame.
    EXPECT_EQ(1, std::count_if(received.begin(), received.end(), [](const auto& m) { return m.text == "NOISE"; }));

    device.SetGroupListAnswer("3APLK,COa,TF");
    CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(2000);
    EXPECT_EQ(0, image->ReadAllFromDevice());
    Strings requests = device.Requests();
    // The first load made seven requests, so the second load's requests start at index 7; "LK",
    // first in this list, is not among them.
    EXPECT_EQ((Strings{"11", "13", "3?AP", "3?COa", "3?TF", "11"}), Strings(requests.begin() + 7, requests.end()));
}

TEST_F(Dxr19Transfer, StoreWritesTheGroupsAndEndsWithTheRestart)
{
    struct Case {
        const char* external;
        bool written;
    } cases[] = {{"8PS_103", true}, {"8PS_101", false}, {"8PS1", true}, {"", false}};
    CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(1500);
    device.SetGroupListAnswer("3APCOa,LK,BG,TF");
    ASSERT_EQ(0, image->ReadAllFromDevice());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.external);
        device.SetExternalMemoryAnswer(c.external);
        // The count taken before each case lets that case compare only its own requests.
        size_t before = device.Requests().size();
        EXPECT_EQ(0, image->WriteAllToDevice());
        Strings requests = device.Requests();
        requests.erase(requests.begin(), requests.begin() + static_cast<long>(before));
        // A store asks for the list, writes each group in list order while skipping "BG", then
        // sends "3EEW" before the closing exchange.
        Strings expected = {"11",
                            "13",
                            "3?AP",
                            "3COaLE04 06 08 10 12K1R3",
                            "3LKS:M12T01500",
                            "3TFHCCNX1200SCAIN00TTTMG00L010200M0300",
                            "3EEW",
                            "11",
                            "18",
                            "8?PS"};
        if (c.written)
            expected.push_back("8EXT_W");
        expected.push_back("11");
        expected.push_back("H");
        // The final restart "H" may reach the device after WriteAllToDevice returns, so the test
        // waits for the full count.
        ASSERT_TRUE(device.Line().WaitReceived(before + expected.size(), std::chrono::seconds(5)));
        requests = device.Requests();
        requests.erase(requests.begin(), requests.begin() + static_cast<long>(before));
        EXPECT_EQ(expected, requests);
    }
}

TEST_F(Dxr19Transfer, EveryGroupLoadsAndStoresBackUnchanged)
{
    ASSERT_EQ(0, image->ReadAllFromDevice());
    ASSERT_EQ(0, image->WriteAllToDevice());
    for (const auto& [group, text] : Sim19Device::DefaultGroups())
        EXPECT_EQ(group == "SC" ? Sim19Device::scWrittenText : text, device.GroupText(group)) << group;
    Strings written = device.GroupsWritten();
    // Every default group but "BG" is written back.
    EXPECT_EQ(Sim19Device::DefaultGroups().size() - 1, written.size());
    EXPECT_EQ(written.end(), std::find(written.begin(), written.end(), "BG"));
}

TEST_F(Dxr19Transfer, FailuresNameTheirStage)
{
    // Returns the exception's text, or an empty string when nothing was thrown.
    auto error = [](auto f) -> std::string {
        try {
            f();
        } catch (const EX_Base& e) {
            return e.GetText();
        }
        return {};
    };
    CfgDXRMemoryConfigData::SetAnswerTimeoutForTests(800);
    // A group the description cannot write stops before anything is kept.
    root.WriteFile("cfg_data/dxr19/dxr19.xml", "<d><LK a='10' bs='2'><Q a='0' bs='1' dt='0' df='0' dsz='1' ds='0' "
                                               "dsp='1' sc='1'/></LK><COa a='0' bs='1'/></d>");
    device.SetGroupListAnswer("3APCOa,LK");
    EXPECT_EQ("<VlCfgConfigData::EX_ErrorWhileStoring> error while storing the config-data: error in command group",
              error([&] { image->WriteAllToDevice(); }));
    Strings requests = device.Requests();
    EXPECT_EQ(requests.end(), std::find(requests.begin(), requests.end(), "3EEW"));
    // A group without elements, and one the file lacks, fail the load.
    EXPECT_EQ("<VlCfgConfigData::EX_ErrorWhileLoading> error while loading the config-data: error in command group",
              error([&] { image->ReadAllFromDevice(); }));
    device.SetGroupListAnswer("3APLK,TF");
    // "TF" is missing from the file, which gives a different message.
    EXPECT_EQ("<VlCfgConfigData::EX_ErrorWhileLoading> error while loading the config-data: no command group receive",
              error([&] { image->ReadAllFromDevice(); }));
    // A device that stays silent on "13" fails the load with the "received no result" message.
    device.SetSilentOn("13");
    EXPECT_EQ("<VlCfgConfigData::EX_ErrorWhileStoring> error while storing the config-data: received no result",
              error([&] { image->ReadAllFromDevice(); }));

    // The standard image being filled goes back to standard, whatever happens.
    image->SetImageIndex(CFG_IMAGE_CREATING_STANDARD);
    EXPECT_THROW(image->ReadAllFromDevice(), EX_Base);
    // Even after the throw the index goes from CREATING_STANDARD back to STANDARD.
    EXPECT_EQ(CFG_IMAGE_STANDARD, image->GetImageIndex());
}

TEST_F(Dxr19Transfer, StandardValuesComeFromTheVersionsFile)
{
    // "DXR 19 V 1.02/A" becomes "DXR19V102": spaces, the dot and the part from '/' on are all
    // dropped.
    EXPECT_EQ("DXR19V102", CfgDXR19ConfigData::VersionOfAnswer("DXR 19 V 1.02/A"));
    EXPECT_EQ("DXR19V102", image->QueryDeviceVersion("DXR", "19"));
    EXPECT_EQ(plat::ResolvePath(".\\parastd\\dxr19\\DXR19V102.std"), image->StandardFilePath("DXR19V102"));

    root.MakeDir("parastd/dxr19");
    auto standard = std::make_unique<CfgDXR19ConfigData>(&commands, 2048, CFG_IMAGE_STANDARD, 0x190);
    std::string version = "DXR19V100";
    // The version asked for is replaced by the device's version, and the image is filled so that
    // LK's "S" reads 10.
    standard->LoadStandardParameters(version, 1);
    EXPECT_EQ("DXR19V102", version);
    EXPECT_EQ(CFG_IMAGE_STANDARD, standard->GetImageIndex());
    EXPECT_EQ(10, standard->GetData()[0x10]);
    size_t asked = device.Requests().size();

    auto again = std::make_unique<CfgDXR19ConfigData>(&commands, 2048, CFG_IMAGE_STANDARD, 0x190);
    again->LoadStandardParameters(version, 1);
    // A second standard image loads without a single new request to the device.
    EXPECT_EQ(asked, device.Requests().size());
    EXPECT_EQ(10, again->GetData()[0x10]);

    // The standard image takes no other image's bytes.
    image->Clear(0, 2047);
    image->SetValid();
    // The source is cleared and valid, yet the standard image keeps its own bytes.
    again->CopyFrom(*image);
    EXPECT_EQ(10, again->GetData()[0x10]);
}

} // namespace
