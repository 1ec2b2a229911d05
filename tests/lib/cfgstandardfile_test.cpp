/*
 * Tests the standard parameter files of memory images. The tests cover how a device's version
 * answers become a file name, how a missing or damaged file is fetched from the device and written
 * under parastd and the model folder, and how bad versions and missing folders are refused without
 * leaving files behind. They also check that shipped files read into their model images. The
 * fixture builds a standard image for type 0x510 with 894 bytes and can check that a second, fresh
 * image loads from the file alone. LoadStandardParameters acts only on images with index
 * CFG_IMAGE_STANDARD and may rewrite the version string it is given.
 */
#include "transferfixture.h"

#include "mscsaveifstream.h"
#include "packedfile.h"
#include "posix/paths.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using testsupport::SimMemoryDevice;

namespace {

class StandardFile : public TransferFixture {
protected:
    void SetUp() override
    {
        commands = CfgDXRCmdBase::CreateForDeviceType(0x510);
        standard = std::make_unique<CfgDXR50ConfigData>(commands.get(), 894, CFG_IMAGE_STANDARD, 0x510);
        standard->SetValid();
    }
    std::string FilePath(const std::string& name) const { return root / ("parastd/dxr51/" + name); }
    // A fresh standard image loads from the file alone: the device's memory, nothing sent.
    void ExpectLoadedFromTheFileAlone(std::string version)
    {
        // A fresh image has nothing to draw on but the file.
        auto again = std::make_unique<CfgDXR50ConfigData>(commands.get(), 894, CFG_IMAGE_STANDARD, 0x510);
        again->SetValid();
        const size_t sent = device->Requests().size();
        again->LoadStandardParameters(version, 1);
        // The request count is unchanged, so nothing was read from the device.
        EXPECT_EQ(device->Requests().size(), sent);
        EXPECT_EQ(Bytes(*again), device->Memory());
    }

    std::unique_ptr<CfgDXRCmdBase> commands;
    std::unique_ptr<CfgDXR50ConfigData> standard;
};

} // namespace

TEST_F(StandardFile, VersionAnswersGiveTheFileName)
{
    struct Case {
        std::vector<std::string> answers;
        const char* name;
        size_t queries;
    } cases[] = {
        {{"DXR 51 V 03.01 X"}, "DXR51V0301", 1},
        {{"DXR 51", "V 03.01"}, "DXR51V0301", 2},
        {{"DXR51V0301"}, "DXR51V0301", 1},
    };
    Connect(0x510, 2);
    for (const auto& c : cases) {
        device->SetVersionAnswers(c.answers);
        const size_t before = device->Requests().size();
        EXPECT_EQ(standard->QueryDeviceVersion("DXR", "51"), c.name);
        EXPECT_EQ(device->Requests().size() - before, c.queries);
    }
    device->SetVersionAnswers({"DXR 60 V 02"});
    // A different model number in the answer is refused as invalid data.
    EXPECT_THROW(standard->QueryDeviceVersion("DXR", "51"), CfgDXR50ConfigData::EX_ReceivedDataIsInvalid);
}

TEST_F(StandardFile, MissingFileIsFetchedFromTheDeviceAndCreated)
{
    Connect(0x510, 3);
    device->FillPattern(5);
    device->SetVersionAnswers({"DXR 51 V 03.01 X"});
    root.MakeDir("parastd/dxr51");
    std::string version = "DXR51V0200";
    // The passed version is replaced by the one the device answers, so 0200 becomes 0301.
    standard->LoadStandardParameters(version, 1);
    EXPECT_EQ(version, "DXR51V0301");
    EXPECT_EQ(standard->GetImageIndex(), CFG_IMAGE_STANDARD);
    EXPECT_EQ(Bytes(*standard), device->Memory());
    // Two version queries come before the nine block reads the file is built from.
    std::vector<std::string> expected = {"V", "V"};
    for (int i = 0; i < 9; ++i) {
        char r[16];
        std::snprintf(r, sizeof r, "PR30%03d%03d", i * 100, i < 8 ? 100 : 94);
        expected.push_back(r);
    }
    EXPECT_EQ(device->Requests(), expected);

    // The file now holds the device's values; the next load reads it and sends nothing.
    ASSERT_TRUE(std::filesystem::exists(FilePath("DXR51V0301.std")));
    ExpectLoadedFromTheFileAlone(version);

    // Other images are not standard images: nothing happens.
    CfgDXR50ConfigData actual(commands.get(), 894, CFG_IMAGE_ACTUAL, 0x510);
    // actual is neither a standard image nor marked valid, and the load leaves it invalid.
    actual.LoadStandardParameters(version, 1);
    EXPECT_FALSE(actual.IsValid());
}

TEST_F(StandardFile, CreationFailuresKeepTheFolderClean)
{
    ShortTimeout();
    Connect(0x510, 4);
    std::string version = "DXR51V0301";
    // No model folder: read from the device, then refused.
    device->SetVersionAnswers({"DXR 51 V 03.01"});
    EXPECT_THROW(standard->LoadStandardParameters(version, 1), CfgDXR50ConfigData::EX_CantCreateStandardParameterFile);
    // Without the folder the file cannot be made, yet the 2 version queries and 9 block reads have
    // already been sent.
    EXPECT_EQ(device->Requests().size(), 2u + 9u);

    // A version that is no plain file name never becomes a path, from a project or from the device.
    root.MakeDir("parastd/dxr51");
    // Versions with a path step or a slash are refused after one version query and no memory read,
    // and the caller's version is kept.
    for (const char* answer : {"DXR 51 V ../../x", "DXR 51 V 03/01"}) {
        device->SetVersionAnswers({answer});
        const size_t before = device->Requests().size();
        version = "DXR51V0301";
        EXPECT_THROW(standard->LoadStandardParameters(version, 1),
                     CfgDXR50ConfigData::EX_CantCreateStandardParameterFile)
            << answer;
        EXPECT_EQ(version, "DXR51V0301");
        EXPECT_EQ(device->Requests().size() - before, 1u) << "no memory read for " << answer;
    }
    EXPECT_FALSE(standard->ReadStandardFile("../dxr51/DXR51V0301"));
    // The file reader and the path builder refuse such names as well; a backslash name gives an
    // empty path.
    EXPECT_EQ(standard->StandardFilePath("..\\x"), "");
    // After these failures the model folder holds nothing at all.
    EXPECT_TRUE(std::filesystem::is_empty(root / "parastd/dxr51"));

    // Nobody answers: the device is taken as not connected.
    device->SetVersionAnswers({});
    // An empty answer list is taken as no device at all.
    EXPECT_THROW(standard->LoadStandardParameters(version, 1), CfgDXR50ConfigData::EX_DeviceIsNotConnected);
}

TEST_F(StandardFile, DamagedFileIsRewrittenFromTheDeviceOrNamedInTheError)
{
    ShortTimeout();
    Connect(0x510, 5);
    device->FillPattern(6);
    device->SetVersionAnswers({"DXR 51 V 03.01"});
    root.MakeDir("parastd/dxr51");
    const std::string file = FilePath("DXR51V0301.std");
    auto fileBytes = [&] {
        // The file is read raw, so any rewrite shows as a byte difference.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Sound containers around blocks that cannot be used.
    const std::string damaged[] = {"{ 520 0 37d 1 2 3 }", "{ 510 0 37d 1 2 3", "no block at all"};
    for (const std::string& block : damaged) {
        SCOPED_TRACE(block);
        WritePacked(root, "parastd/dxr51/DXR51V0301.std", block);
        const std::string before = fileBytes();
        auto image = std::make_unique<CfgDXR50ConfigData>(commands.get(), 894, CFG_IMAGE_STANDARD, 0x510);
        image->SetValid();
        std::string version = "DXR51V0301";
        image->LoadStandardParameters(version, 1);
        EXPECT_EQ(Bytes(*image), device->Memory());
        EXPECT_NE(fileBytes(), before);
        // Each damaged file is rewritten from device memory, and the new file then loads without
        // the device.
        ExpectLoadedFromTheFileAlone(version);
    }

    // Nothing to fetch it from: the file stays and the failure names it.
    WritePacked(root, "parastd/dxr51/DXR51V0301.std", damaged[0]);
    const std::string before = fileBytes();
    device->SetVersionAnswers({});
    std::string version = "DXR51V0301";
    try {
        standard->LoadStandardParameters(version, 1);
        ADD_FAILURE() << "loaded";
    } catch (const CfgDXR50ConfigData::EX_DeviceIsNotConnected& e) {
        const std::string text = e.what();
        // The message starts with the not-connected text, then names the file path and the read
        // error: system id 0x520 from damaged[0].
        EXPECT_EQ(text.rfind("Device is not connected; the standard parameter file ", 0), 0u) << text;
        EXPECT_NE(text.find(file), std::string::npos) << text;
        EXPECT_NE(text.find("read invalid system-id 0x520"), std::string::npos) << text;
    }
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(standard->GetSize(), 894u); // the image is whole for the next try
    // A device that answers its version but not the read: the transfer's error names the file.
    device->SetVersionAnswers({"DXR 51 V 03.01"});
    device->SetFault(SimMemoryDevice::Fault::Silent, 2);
    const std::string text = ErrorText([&] { standard->LoadStandardParameters(version, 1); });
    // The transfer's own error text comes first, with the file path appended after it.
    EXPECT_NE(text.find("received no result; the standard parameter file " + file), std::string::npos) << text;
    // The damaged file is kept when the fetch fails.
    EXPECT_EQ(fileBytes(), before);
}

TEST(StandardFiles, ShippedFilesReadIntoTheirModelImages)
{
    // The build folder serves as data root while the shipped files are read, and the root is reset
    // to empty at the end.
    plat::SetDataRoot(testsupport::BinDir());
    struct Case {
        uint16_t type;
        const char* version;
    } cases[] = {{0x510, "DXR51V0301"}, {0x140, "DXR14V0200"}, {0xB00, "NX90V0100"}};
    for (const auto& c : cases) {
        auto commands = CfgDXRCmdBase::CreateForDeviceType(c.type);
        auto image =
            CfgCreateConfigData(c.type, commands.get(), SimMemoryDevice::ModelOf(c.type).size, CFG_IMAGE_STANDARD);
        // The factory must give a memory image for each model, 0x140 and 0xB00 included.
        auto* standard = dynamic_cast<CfgDXRMemoryConfigData*>(image.get());
        ASSERT_NE(standard, nullptr);
        EXPECT_TRUE(standard->ReadStandardFile(c.version)) << c.version;
        EXPECT_TRUE(standard->IsValid());
    }
    plat::SetDataRoot("");
}

namespace {

// The models that have only the tree: the version a device answers names a file the program ships.
class ShippedStandardFile : public TransferFixture {};

} // namespace

TEST_F(ShippedStandardFile, TheDevicesVersionAnswerFindsTheShippedFile)
{
    // Copies the shipped tree into the temporary root, so that the files are found there.
    std::filesystem::copy(testsupport::BinDir() + "/parastd", root / "parastd",
                          std::filesystem::copy_options::recursive);
    const struct {
        uint16_t type;
        const char* answer;
        const char* version;
    } cases[] = {
        {0x040, "DXR 4 V 01.00", "DXR4V0100"},      {0x750, "DXR 75 V 51.32", "DXR75V5132"},
        {0x3040, "DXR 304 V 51.01", "DXR304V5101"}, {0x3340, "DXR 334 V 51.01", "DXR334V5101"},
        {0x3440, "DXR 344 V 51.01", "DXR344V5101"}, {0x3441, "DXR 344.1 V 51.01", "DXR3441V5101"},
    };
    // Each case gets its own port, counting up from 20, and its stack is released at the end of
    // the case.
    unsigned port = 20;
    for (const auto& c : cases) {
        Connect(c.type, port++);
        device->SetVersionAnswers({c.answer});
        auto commands = CfgDXRCmdBase::CreateForDeviceType(c.type);
        auto image = CfgCreateConfigData(c.type, commands.get(), device->GetModel().size, CFG_IMAGE_STANDARD);
        auto* standard = dynamic_cast<CfgDXRMemoryConfigData*>(image.get());
        ASSERT_NE(standard, nullptr);
        EXPECT_EQ(standard->StandardFileNameFromVersion(), c.version) << c.answer;
        // Known, the file is read and the device is not asked for its memory.
        const size_t before = device->Requests().size();
        std::string version = c.version;
        standard->LoadStandardParameters(version, 1);
        EXPECT_EQ(version, c.version);
        // The request count is unchanged, so the shipped file was enough and no memory was read.
        EXPECT_EQ(device->Requests().size(), before) << c.version;
        EXPECT_TRUE(standard->IsValid());
        CfgCommunication::ReleaseStack();
    }
}
