/*
 * Checks how InitBootBuffer judges class-50 S-record application and loader files. It covers
 * accepted variants, the result code for each broken file or line, the control-block CRCs and the
 * events reported while loading. ImageTest keeps a 256-byte application image and its good lines.
 * Each case edits a copy of those lines, rewrites app.mot and initialises with it. Nothing here
 * attaches a simulator; only loading is exercised, plus one StartApplicationBoot after a failed
 * load.
 */
#include "bootfixture.h"

#include <cctype>

using namespace boottest;
using testsupport::FirmwareImage;
using testsupport::SRecordLine;

namespace {

using Lines = std::vector<std::string>;

class ImageTest : public BootTest {
protected:
    uint8_t Init(const Lines& lines, uint8_t deviceClass = 50)
    {
        // Each call rewrites app.mot, so every case replaces the previous case's file.
        return InitBootBuffer(deviceClass, Serial(), Data(0, 57600, File("app.mot", lines)));
    }
    FirmwareImage image_ = testsupport::Dxr5xApplication("dxr50.mot", 256);
    Lines good_ = image_.Lines();
};

std::vector<uint8_t> Slice(const FirmwareImage& image, uint32_t address, size_t n)
{
    // The caller keeps address + n within image.bytes; no bounds are checked here.
    return std::vector<uint8_t>(image.bytes.begin() + address, image.bytes.begin() + address + n);
}

} // namespace

TEST_F(ImageTest, FaultyApplicationFilesGiveTheirCodes)
{
    // Half the line count lands on a data record, neither the header nor the end record.
    const size_t mid = good_.size() / 2;
    auto with = [&](size_t at, const std::string& line) {
        Lines l = good_;
        l.insert(l.begin() + long(at), line);
        return l;
    };
    auto without = [&](size_t at) {
        Lines l = good_;
        l.erase(l.begin() + long(at));
        return l;
    };
    auto replaced = [&](size_t at, const std::string& line) {
        Lines l = good_;
        l[at] = line;
        return l;
    };
    Lines lower = good_;
    // Only the record letter is lowered; the hex digits stay as they were.
    for (auto& line : lower)
        line[0] = 's';
    // An S5 record with count 3 and no data bytes.
    const std::string s5 = SRecordLine(5, 3, {});
    const struct {
        const char* name;
        Lines lines;
        uint8_t result;
    } cases[] = {
        {"good file", good_, 0},
        {"record letters in lower case", lower, 0},
        {"header name in capitals", replaced(0, SRecordLine(0, 0, {'D', 'X', 'R', '5', '0', '.', 'M', 'O', 'T'})), 0},
        {"header of another device", replaced(0, SRecordLine(0, 0, {'d', 'x', 'r', '6', '0', '.', 'm', 'o', 't'})), 30},
        {"second header amid the data", with(mid, SRecordLine(0, 0, {'x', '.', 'm', 'o', 't'})), 0},
        {"wrong line checksum", replaced(mid, testsupport::WithBadChecksum(good_[mid])), 40},
        {"empty line amid the data", with(mid, ""), 40},
        {"empty line after the end record", with(good_.size(), ""), 40},
        {"S5 record amid the data", with(mid, s5), 20},
        {"S5 record after the end record", with(good_.size(), s5), 0},
        {"data beyond the image are dropped", with(mid, SRecordLine(3, 0x3FFF0, std::vector<uint8_t>(64, 0))), 0},
        {"no header record", without(0), 20},
        {"no end record", without(good_.size() - 1), 20},
        {"no data records", Lines{good_.front(), good_.back()}, 20},
        // 254 characters are read whole; a longer line would be cut into another record.
        {"line of 254 characters", with(mid, SRecordLine(3, 0x8000, Slice(image_, 0x8000, 120))), 0},
        {"line of 256 characters", with(mid, SRecordLine(3, 0x8000, Slice(image_, 0x8000, 121))), 20},
    };
    for (const auto& c : cases) {
        // The first 254-character case is "S3", 2 count digits, 8 address digits, 240 data digits
        // and 2 checksum digits; 121 bytes make it 256.
        EXPECT_EQ(Init(c.lines), c.result) << c.name;
    }
    // Both a missing file and a folder give 23.
    EXPECT_EQ(InitBootBuffer(50, Serial(), Data(0, 57600, dir_ / "missing.mot")), 23);
    EXPECT_EQ(InitBootBuffer(50, Serial(), Data(0, 57600, dir_.Path())), 23) << "a folder is no image file";
}

// A line must be whole: a cut-off line, trailing text or a stray character would otherwise load as
// different bytes. The refused line is named by its number (state 8) before the error.
TEST_F(ImageTest, ALineNotExactlyAsLongAsItsCountIsRefusedWithItsLine)
{
    const size_t mid = good_.size() / 2;
    const std::string whole = good_[mid];
    std::string nonHex = whole;
    // Both edits keep the line's length and change one character, so only the character check can
    // refuse them.
    nonHex[10] = 'G';
    std::string blank = whole;
    blank[10] = ' ';
    const struct {
        const char* name;
        std::string line;
        uint8_t result;
    } cases[] = {
        {"count of 19 bytes and nothing more", "S11300EC", 40},
        {"cut off amid the data", whole.substr(0, whole.size() / 2), 40},
        {"cut off before the checksum", whole.substr(0, whole.size() - 2), 40},
        {"one digit missing", whole.substr(0, whole.size() - 1), 40},
        {"text after the checksum", whole + "00", 40},
        {"a blank after the checksum", whole + " ", 40},
        {"a letter that is no digit", nonHex, 40},
        {"a blank amid the data", blank, 40},
        {"a count too small for the address", "S2030000FC", 40},
        {"a CR at the end", whole + "\r", 0},
    };
    for (const auto& c : cases) {
        Lines lines = good_;
        lines[mid] = c.line;
        rec_ = Recorder{};
        EXPECT_EQ(Init(lines), c.result) << c.name;
        if (c.result == 0) {
            EXPECT_EQ(rec_.Count(8), 0u) << c.name;
            continue;
        }
        const Event* named = rec_.First(8);
        ASSERT_NE(named, nullptr) << c.name;
        // The line is reported 1-based, so the index mid arrives as mid + 1.
        EXPECT_EQ(named->value1, mid + 1) << c.name;
        // The state-8 text is the path of the refused file.
        EXPECT_EQ(named->text, dir_ / "app.mot") << c.name;
        EXPECT_EQ(rec_.Count(72), 0u) << c.name;
    }
    // Lower-case hexadecimal digits stay valid.
    Lines lower = good_;
    for (auto& line : lower)
        for (size_t i = 2; i < line.size(); ++i)
            line[i] = char(std::tolower(static_cast<unsigned char>(line[i])));
    EXPECT_EQ(Init(lower), 0);
    // A cut-off image cannot be run.
    Lines cut = good_;
    cut[mid] = "S11300EC";
    ASSERT_EQ(Init(cut), 40);
    // After a refused load, StartApplicationBoot answers 255 instead of starting.
    EXPECT_EQ(StartApplicationBoot(), 255);
}

TEST_F(ImageTest, ControlBlocksMustCarryTheirCrc)
{
    // The area [0x100, 0x104) holding 31 32 33 34 has the CRC 0x7B2C.
    auto withArea = [](uint32_t appCrc, uint32_t bootCrc) {
        // A blank 0x40000-byte image, with two control blocks covering the same four bytes at
        // 0x100.
        FirmwareImage image("dxr50.mot", 0, 0x40000);
        image.Put(0x100, {0x31, 0x32, 0x33, 0x34});
        image.PutControlBlock(0x3FF80, "DXR50", 0x100, 0x104, appCrc);
        image.PutControlBlock(0x7F80, "BOOT", 0x100, 0x104, bootCrc);
        return image.Lines();
    };
    EXPECT_EQ(testsupport::KermitPairCrc({0x31, 0x32, 0x33, 0x34}, 0, 4), 0x7B2C);
    EXPECT_EQ(Init(withArea(0x7B2C, 0x7B2C)), 0);
    // An application block with the wrong CRC gives 38; a boot block with the wrong CRC gives 39.
    EXPECT_EQ(Init(withArea(0x7B2C0000, 0x7B2C)), 38);
    EXPECT_EQ(Init(withArea(0x7B2C, 0x7B2D)), 39);

    // A control block that does not fit into the image cannot be read, so it cannot match.
    BOOT_DATA_SET_SETTINGS data = Data(0, 57600, File(image_));
    // A block at 0x3FFF0 would run past the image end at 0x40000, so it cannot be read and gives
    // 38.
    data.ApplicationControlBlock = 0x3FFF0;
    EXPECT_EQ(InitBootBuffer(50, Serial(), data), 38);
    FirmwareImage far = testsupport::Dxr5xApplication("dxr50.mot", 256);
    // The covered area ends at 0x40010, beyond the image, which also gives 38.
    far.PutControlBlock(0x3FF80, "DXR50", 0x3FF00, 0x40010, 0);
    EXPECT_EQ(Init(far.Lines()), 38);
}

TEST_F(ImageTest, LoadingReportsRecordsAndTheControlBlock)
{
    ASSERT_EQ(Init(good_), 0);
    EXPECT_EQ(rec_.Sequence(), (std::vector<int>{70, 71}));
    // One state 7 per data record, with its address.
    std::vector<uint32_t> addresses;
    for (const auto& e : rec_.events)
        if (e.state == 7) {
            addresses.push_back(e.value1);
            // 262144 is 0x40000, the image size reported with each record.
            EXPECT_EQ(e.value2, 262144u);
        }
    // One state 7 for every line except the header and end record.
    ASSERT_EQ(addresses.size(), good_.size() - 2);
    EXPECT_EQ(addresses.front(), 0u);
    EXPECT_EQ(addresses.back(), 0x3FFA0u);
    // State 71: the 127 bytes from the control block up to 0x3FFFF, then the zero byte.
    const Event* block = rec_.First(71);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->text,
              std::string(image_.bytes.begin() + 0x3FF80, image_.bytes.begin() + 0x3FFFF) + std::string(1, '\0'));
}

TEST_F(ImageTest, PrimaryBootLoadsAndChecksTheLoaders)
{
    const LoaderSet loaders = MakeLoaders();
    BOOT_DATA_SET_SETTINGS data = Data(1, 57600, File(image_));
    UseLoaders(data, loaders);
    ASSERT_EQ(InitBootBuffer(50, Serial(), data), 0);
    EXPECT_EQ(rec_.Sequence(), (std::vector<int>{70, 71, 10, 11, 20, 21, 30, 31, 40, 41}));
    EXPECT_EQ(rec_.First(11)->text, "b_kernel.mot");
    EXPECT_EQ(rec_.First(41)->text, "b_write.mot");

    struct Case {
        const char* name;
        char* path;
        size_t size;
        uint8_t openResult, headerResult;
    };
    const Case cases[] = {
        {"kernel", data.KernelPath, sizeof data.KernelPath, 22, 31},
        {"erase", data.ErasePath, sizeof data.ErasePath, 25, 32},
        {"configuration", data.ConfigPath, sizeof data.ConfigPath, 24, 33},
        {"write", data.WritePath, sizeof data.WritePath, 26, 34},
    };
    for (const auto& c : cases) {
        BOOT_DATA_SET_SETTINGS d = data;
        // The field's offset in data finds the same field in the copy d, since both have the same
        // layout.
        const size_t at = size_t(c.path - reinterpret_cast<char*>(&data));
        char* field = reinterpret_cast<char*>(&d) + at;
        CopyText(field, c.size, dir_ / "none.mot");
        EXPECT_EQ(InitBootBuffer(50, Serial(), d), c.openResult) << c.name;
        // A readable loader whose header names another file gives the header result instead of the
        // open result.
        CopyText(field, c.size, File("other.mot", testsupport::LoaderImage("b_read.mot", 0x104000, 8, 1).Lines()));
        EXPECT_EQ(InitBootBuffer(50, Serial(), d), c.headerResult) << c.name;
    }
    // User boot reads no loader: its paths may be anything.
    BOOT_DATA_SET_SETTINGS user = Data(0, 57600, File(image_));
    CopyText(user.KernelPath, sizeof user.KernelPath, dir_ / "none.mot");
    // In mode 0 a path to a file that does not exist still loads with 0.
    EXPECT_EQ(InitBootBuffer(50, Serial(), user), 0);
}
