/*
 * Tests the block transfers of memory config images against the simulated device. The tests cover
 * which ranges each model family writes and reads, the text form of write and read requests, the
 * restart after a write and the answer it gets, and how read failures are reported and how much of
 * the image they fill. Each image is built through CfgCreateConfigData with the model's command
 * set and size, and is marked valid before any transfer. Most tests use a port of their own, and
 * the family loop releases the stack before connecting the next case.
 */
#include "transferfixture.h"

#include "support/simline.h"

#include <chrono>

using testsupport::SimMemoryDevice;
using Fault = SimMemoryDevice::Fault;

namespace {

// Builds the expected request texts for blocks of 100 from first up to end. Each carries a
// three-digit offset and, for reads, a three-digit count: first 446 and end 511 give one request,
// for offset 446 with count 65.
std::vector<std::string> Expected(const std::string& prefix, uint32_t first, uint32_t end, bool withCount)
{
    std::vector<std::string> requests;
    for (uint32_t i = first; i < end; i += 100) {
        char text[16];
        // The last block takes what is left. With >=, an end that is an exact multiple still ends
        // on a full block: end 800 gives 700 with 100.
        uint32_t count = i + 100 >= end ? end - i : 100;
        std::snprintf(text, sizeof text, withCount ? "%03u%03u" : "%03u", i, count);
        requests.push_back(prefix + text);
    }
    return requests;
}

// Only the frame headers of the write blocks, with the restart: "PT301000", ..., "H".
std::vector<std::string> Heads(const std::vector<std::string>& requests)
{
    std::vector<std::string> heads;
    for (const auto& r : requests)
        heads.push_back(r.substr(0, 8));
    return heads;
}

struct FamilyCase {
    uint16_t type;
    unsigned port;
    uint32_t writeFirst, writeEnd, readFirst, readEnd;
};

class MemoryTransfer : public TransferFixture {
protected:
    // The command set is held in the fixture because the image receives only its raw pointer. Each
    // call replaces the held set.
    std::unique_ptr<VlCfgConfigData> Image(uint16_t type, int32_t index = CFG_IMAGE_ACTUAL)
    {
        commands = CfgDXRCmdBase::CreateForDeviceType(type);
        auto image = CfgCreateConfigData(type, commands.get(), SimMemoryDevice::ModelOf(type).size, index);
        // The image is marked valid first; an image made invalid by Release refuses transfers, as
        // NoStackFailsTheTransfer shows.
        image->SetValid();
        return image;
    }
    std::unique_ptr<CfgDXRCmdBase> commands;
};

} // namespace

TEST_F(MemoryTransfer, EachFamilyWritesAndReadsItsOwnRanges)
{
    const FamilyCase cases[] = {
        {0x510, 21, 0, 894, 0, 894},     // DXR 51
        {0x140, 22, 0, 446, 0, 511},     // DXR 14: the unit's range is never written
        {0xA00, 23, 0, 511, 0, 511},     // NX 81
        {0xB00, 24, 446, 511, 446, 511}, // NX 90: the unit's range only, one block
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Connect(c.type, c.port);
        device->FillPattern(3);
        const std::vector<uint8_t> before = device->Memory();
        auto image = Image(c.type);
        Fill(*image, 9);

        EXPECT_EQ(image->WriteAllToDevice(), 0);
        std::vector<std::string> heads = Expected("PT30", c.writeFirst, c.writeEnd, false);
        // The digit after PT30 is 1 for every block but the last, which gets 0, so an 894-byte
        // write opens with PT301000 and ends with PT300800.
        for (size_t i = 0; i < heads.size(); ++i)
            heads[i].insert(4, i + 1 == heads.size() ? "0" : "1");
        heads.push_back("H");
        EXPECT_EQ(Heads(device->Requests()), heads);
        EXPECT_EQ(device->ProtectedWrites(), 0u);
        std::vector<uint8_t> memory = device->Memory();
        // Bytes outside the written range keep the pattern the device had before.
        for (uint32_t a = 0; a < memory.size(); ++a)
            ASSERT_EQ(memory[a], a >= c.writeFirst && a < c.writeEnd ? image->GetData()[a] : before[a]) << a;

        auto read = Image(c.type);
        const size_t sent = device->Requests().size();
        EXPECT_EQ(read->ReadAllFromDevice(), 0);
        std::vector<std::string> requests = device->Requests();
        requests.erase(requests.begin(), requests.begin() + static_cast<long>(sent));
        EXPECT_EQ(requests, Expected("PR30", c.readFirst, c.readEnd, true));
        for (uint32_t a = 0; a < memory.size(); ++a)
            ASSERT_EQ(read->GetData()[a], a >= c.readFirst ? memory[a] : 0) << a;
        // Releasing the stack lets the next case build its own on another port.
        CfgCommunication::ReleaseStack();
    }
}

TEST_F(MemoryTransfer, BlockTextsFollowTheLineFormat)
{
    Connect(0x040, 25);
    auto image = Image(0x040);
    image->WriteAllToDevice();
    auto requests = device->Requests();
    ASSERT_EQ(requests.size(), 10u);
    // The image was never filled, so the first block is 100 zero bytes written as 200 hex digits,
    // closed by &.
    EXPECT_EQ(requests[0], "PT301000" + std::string(200, '0') + "&");
    EXPECT_EQ(requests[8].substr(0, 8), "PT300800");
    // 8 header characters, 94 bytes as 188 hex digits and the closing & make 197.
    EXPECT_EQ(requests[8].size(), 8u + 94 * 2 + 1);
    EXPECT_EQ(requests[9], "H");

    // The old image reads without the bank digits.
    auto old = Image(0x040, CFG_IMAGE_OLD);
    old->ReadAllFromDevice();
    // Index 10 is the first request after the nine writes and the restart.
    EXPECT_EQ(device->Requests()[10], "PR000100");

    EXPECT_EQ(CfgDXRMemoryConfigData::ComputeBcc(std::string("\x01", 1)), '\x21');
    EXPECT_EQ(CfgDXRMemoryConfigData::ComputeBcc("\x7f"), ' ');
    // A text with its check character appended must pass VerifyBcc.
    EXPECT_TRUE(CfgDXRMemoryConfigData::VerifyBcc(CfgDXRMemoryConfigData::AppendBcc("PT301000")));
}

TEST_F(MemoryTransfer, RestartAnswerMServesOnlyTheOlderFamilies)
{
    ShortTimeout();
    Connect(0x140, 26);
    // The device answers the restart with M. The 0x140 family accepts that, while the 0x040 family
    // ends its write with received no result.
    device->SetFault(Fault::RestartAnswersM);
    auto dxr14 = Image(0x140);
    EXPECT_EQ(dxr14->WriteAllToDevice(), 0);
    CfgCommunication::ReleaseStack();

    Connect(0x040, 27);
    device->SetFault(Fault::RestartAnswersM);
    auto dxr4 = Image(0x040);
    EXPECT_EQ(ErrorText([&] { dxr4->WriteAllToDevice(); }),
              "<VlCfgConfigData::EX_ErrorWhileStoring> error while storing the config-data: received no result");
}

TEST_F(MemoryTransfer, FailedReadsNameTheirCauseAndStoreNothingOutside)
{
    ShortTimeout();
    const std::string head = "<VlCfgConfigData::EX_ErrorWhileStoring> error while storing the config-data: ";
    struct Case {
        Fault fault;
        const char* text;
    } cases[] = {
        {Fault::Silent, "received no result"},
        {Fault::BadFrameChecksum, "received no result"},
        {Fault::BadBlockCheck, "no correect bcc received"},
        {Fault::OffsetBeyond, "received data is invalid"},
        {Fault::ShortAnswer, "received data is invalid"},
        {Fault::NotHex, "received data is invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        // Frame check characters on, so that a wrong one is seen.
        testsupport::SimFraming sim;
        sim.bccMode = 2;
        Connect(0x510, 28, sim, PtkDXRFrame::FramingParameter("\x02", "\r\n", 2, 0, 0, 0, 0));
        device->FillPattern(1);
        // With count 2 the first two blocks, 0 to 199, are answered correctly, which the check
        // below relies on.
        device->SetFault(c.fault, 2);
        auto image = Image(0x510);
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ErrorText([&] { image->ReadAllFromDevice(); }), head + c.text);
        // Each fault must end the read within 30000 ms of steady time.
        EXPECT_LT(testsupport::ElapsedMs(start), 30000);
        // The blocks before the fault are in, the rest untouched.
        auto memory = device->Memory();
        for (uint32_t a = 0; a < 894; ++a)
            ASSERT_EQ(image->GetData()[a], a < 200 ? memory[a] : 0) << a;
        CfgCommunication::ReleaseStack();
    }
}

TEST_F(MemoryTransfer, AnswerNamingAnotherOffsetIsStoredThereButLeavesAGap)
{
    Connect(0x510, 20);
    device->FillPattern(4);
    device->SetFault(Fault::OtherOffset, 1); // the block at 100 is answered with the one at 200
    auto image = Image(0x510);
    EXPECT_EQ(ErrorText([&] { image->ReadAllFromDevice(); }),
              "<VlCfgConfigData::EX_ErrorWhileStoring> error while storing the config-data: received data is invalid");
    // All nine blocks are still requested; the error comes afterwards, from the gap left at 100 to
    // 199.
    EXPECT_EQ(device->Requests().size(), 9u);
    const auto memory = device->Memory();
    for (uint32_t a = 0; a < 894; ++a)
        ASSERT_EQ(image->GetData()[a], a >= 100 && a < 200 ? 0 : memory[a]) << a;
}

TEST_F(MemoryTransfer, RefusedBlockStopsTheWriteWithoutRestart)
{
    ShortTimeout();
    Connect(0x510, 29);
    device->SetFault(Fault::RefuseWrite, 1);
    auto image = Image(0x510);
    EXPECT_NE(ErrorText([&] { image->WriteAllToDevice(); }).find("received no result"), std::string::npos);
    // One block is taken before the refusal, and no restart word follows the failed write.
    EXPECT_EQ(device->BlocksWritten(), 1u);
    EXPECT_EQ(device->Restarts(), 0u);
}

TEST_F(MemoryTransfer, OtherFramesArePassedOnUpToTheLimit)
{
    Connect(0x510, 30);
    device->FillPattern(2);
    device->SetFault(Fault::Noise);
    auto image = Image(0x510);
    // Frames that are no answer are passed over while they stay below the limit, so the read still
    // succeeds.
    EXPECT_EQ(image->ReadAllFromDevice(), 0);
    EXPECT_EQ(Bytes(*image), device->Memory());

    // 500 frames that are no answer end the wait before the answer is looked at.
    ShortTimeout();
    device->SetNoiseCount(CfgDXRMemoryConfigData::MAX_EXAMINED_FRAMES);
    EXPECT_NE(ErrorText([&] { image->ReadAllFromDevice(); }).find("received no result"), std::string::npos);
}

TEST_F(MemoryTransfer, NoStackFailsTheTransfer)
{
    // Without Connect there is no stack, so the read fails with EX_InstanceNotExists.
    auto image = Image(0x510);
    EXPECT_NE(ErrorText([&] { image->ReadAllFromDevice(); }).find("EX_InstanceNotExists"), std::string::npos);
    // After Release the image is invalid, and the write reports invalid data rather than the
    // missing stack.
    image->Release();
    EXPECT_NE(ErrorText([&] { image->WriteAllToDevice(); }).find("use of invalid configuration data"),
              std::string::npos);
}
