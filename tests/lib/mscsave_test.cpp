/*
 * Checks the save container that MscSaveOFStream writes and MscSaveIStream/MscSaveIFStream read
 * back: a text file of tagged name, time, data, size and checksum elements around a payload, which
 * may be stored plain (0) or scrambled (1). The fixture pins the header source, so the name and
 * time elements never vary and whole files can be compared byte for byte. Each test works in its
 * own temporary directory. The tests cover exact output, round trips of awkward payloads, refusal
 * of damaged or cut files with one error text, and how a save replaces its target: only on
 * completion, never through a planted link, keeping the old permissions.
 */
#include "mscsaveifstream.h"
#include "mscsaveofstream.h"
#include "support/filesizelimit.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

// Fixed writer and time so that whole files can be compared.
class MscSaveTest : public ::testing::Test {
protected:
    // Installs a header source of two callables, one giving the writer name and one the time, so
    // every file written in a test carries the same name and time elements.
    void SetUp() override
    {
        MscSaveSetHeaderSource(
            {[] { return std::string("operator"); }, [] { return MscSystemInfo::Time(5, 3, 2001, 9, 7, 0); }});
    }
    // An empty source restores the default header, so later tests do not see this fixture's fixed
    // values.
    void TearDown() override { MscSaveSetHeaderSource({}); }

    std::string Write(const std::string& payload, uint8_t scramble, const std::string& name = "c.dat")
    {
        std::string path = dir / name;
        MscSaveOFStream out(path, std::ios::out, scramble);
        out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
        // Close completes the save, and the failure flag is only meaningful after it; that is why
        // the check follows Close.
        out.Close();
        EXPECT_FALSE(out.fail());
        return path;
    }

    static std::string ReadBack(const std::string& path, uint8_t scramble)
    {
        // Reads characters until get fails; end of data and a failed read look the same here, so a
        // payload cut short shows up as a shorter string.
        MscSaveIFStream in(path, std::ios::in, scramble, 1);
        std::string text;
        char c;
        while (in.get(c))
            text += c;
        return text;
    }

    static std::string ReadBackBytes(const std::string& bytes, uint8_t scramble)
    {
        // Same reading as ReadBack but from bytes held in memory, so a test can edit a file's text
        // before it is parsed.
        std::istringstream source(bytes);
        MscSaveIStream in(source, scramble, 1);
        std::ostringstream text;
        char c;
        while (in.get(c))
            text << c;
        return text.str();
    }

    static void ExpectInvalid(const std::string& bytes, const std::string& what)
    {
        std::istringstream source(bytes);
        try {
            // The container is checked in the constructor: a bad one must throw before any byte is
            // read, and every kind of damage must give the same message.
            MscSaveIStream in(source, 1, 1);
            ADD_FAILURE() << what << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ("invalid checksum in stream", e.what()) << what;
        }
    }

    TempDir dir;
};

TEST_F(MscSaveTest, AbcUnscrambledIsExactAndReadsBack)
{
    std::string path = Write("abc", 0);
    // The time element shows day.month.year hour:minute with no seconds, and checksum 9dd6 is the
    // value the CRC test gives for "abc" from start 0.
    EXPECT_EQ("<name> operator </name>\n<time> 05.03.2001 09:07 </time>\n<data> abc </data>\n<size> 3 </size>\n"
              "<checksum> 9dd6 </checksum>",
              ReadFile(path));
    EXPECT_EQ("abc", ReadBack(path, 0));
}

TEST_F(MscSaveTest, EmptyPayload)
{
    std::string path = Write("", 1);
    std::string file = ReadFile(path);
    EXPECT_NE(std::string::npos, file.find("<data>  </data>\n<size> 0 </size>\n<checksum> 0000 </checksum>"));
    // "</checksum>" has 11 characters, so this holds only when the file ends right after the
    // closing tag, with no trailing newline.
    EXPECT_EQ(file.size(), file.rfind("</checksum>") + 11);
    EXPECT_EQ("", ReadBack(path, 1));
}

TEST_F(MscSaveTest, PayloadsRoundTrip)
{
    std::string all;
    // The first payload holds every byte value once.
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    // Fills 512 bytes, then adds a 0xff byte and every byte value, which puts the 0xff at offset
    // 512 of the payload.
    std::string ffAtBlock(512, 'x');
    ffAtBlock += '\xff';
    ffAtBlock += all;
    std::string large;
    for (int i = 0; i < 5000; ++i)
        large += static_cast<char>((i * 7) & 0xff);
    // The last three sizes sit on both sides of 1024.
    const std::string payloads[] = {all,
                                    ffAtBlock,
                                    large,
                                    "ends with blanks   ",
                                    "line\nfeed <tag> </data> </size>",
                                    std::string(1023, 'a'),
                                    std::string(1024, 'b'),
                                    std::string(1025, 'c')};
    // Every payload goes through both stored forms: 0 plain and 1 scrambled.
    for (uint8_t scramble : {0, 1}) {
        for (const std::string& payload : payloads) {
            if (!scramble && payload.find(" </data>") != std::string::npos)
                continue; // unscrambled, that payload cuts its own element short (below)
            EXPECT_EQ(payload, ReadBack(Write(payload, scramble), scramble)) << payload.size();
        }
    }
}

TEST_F(MscSaveTest, HowThePayloadIsWrittenDoesNotChangeTheFile)
{
    std::string payload;
    for (int i = 0; i < 3000; ++i)
        payload += static_cast<char>(i * 13);
    // The reference is written with one write call; the two copies below must equal it byte for
    // byte.
    std::string whole = ReadFile(Write(payload, 1, "whole"));
    {
        MscSaveOFStream out(dir / "bytes", std::ios::out, 1);
        for (size_t i = 0; i < payload.size(); ++i) {
            // One byte at a time, with a flush every 97 bytes; this block never calls Close, so
            // the destructor alone must finish the save.
            out.put(payload[i]);
            if (i % 97 == 0)
                out.flush();
        }
    }
    EXPECT_EQ(whole, ReadFile(dir / "bytes"));
    {
        MscSaveOFStream out(dir / "stream", std::ios::out, 1);
        out << payload.substr(0, 10) << std::flush << payload.substr(10);
        out.Close();
        // A second Close is harmless: the file still equals the reference.
        out.Close();
    }
    EXPECT_EQ(whole, ReadFile(dir / "stream"));
}

TEST_F(MscSaveTest, DamagedContainersFail)
{
    std::string good = ReadFile(Write("some payload\nwith two lines", 1));
    ASSERT_EQ("some payload\nwith two lines", ReadBackBytes(good, 1));
    // Every cut of the file is refused; a file cut anywhere is never a partial result.
    for (size_t length = 0; length < good.size(); ++length)
        ExpectInvalid(good.substr(0, length), "cut at " + std::to_string(length));
    // 7 is the length of "<data> ", so dataAt is the first stored data byte; 27 is the payload's
    // length.
    size_t dataAt = good.find("<data> ") + 7;
    for (size_t i = dataAt; i < dataAt + 27; ++i) {
        std::string flipped = good;
        // Flips only the lowest bit of one byte per attempt.
        flipped[i] ^= 0x01;
        ExpectInvalid(flipped, "flipped byte " + std::to_string(i));
    }
    // Removes the size element by splicing the text from <size> up to <checksum>.
    std::string noSize = good.substr(0, good.find("<size>")) + good.substr(good.find("<checksum>"));
    ExpectInvalid(noSize, "no size");
    ExpectInvalid("not a container at all", "garbage");

    // Unscrambled, the stored " </data>" ends the data element early, so the rest no longer fits
    // and the file is refused.
    std::string cutShort = ReadFile(Write("x </data>y", 0, "short"));
    ExpectInvalid(cutShort, "stored closing tag");

    try {
        // A missing file is reported with the same checksum error as a damaged one, not with a
        // separate open error.
        MscSaveIFStream in(dir / "missing", std::ios::in, 1, 1);
        ADD_FAILURE() << "missing file accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("invalid checksum in stream", e.what());
    }
}

TEST_F(MscSaveTest, ReaderTakesOtherElementsAndSizesAsSpecified)
{
    std::string good = ReadFile(Write("abc", 0));
    // Unknown elements before the container and between data and size are skipped, even one whose
    // content holds '>'.
    std::string foreign = "<note> hello </note>\n" + good;
    foreign.insert(foreign.find("<size>"), "<extra> x > y </extra>\n");
    EXPECT_EQ("abc", ReadBackBytes(foreign, 0));

    // The size element decides how many data bytes come back: 0 gives nothing, and 2 gives "ab"
    // although three are stored.
    std::string sizeZero = "<data> abc </data>\n<size> 0 </size>\n<checksum> 0000 </checksum>";
    EXPECT_EQ("", ReadBackBytes(sizeZero, 0));
    std::string smaller = good;
    // "<size> 3" is 8 characters long, so only the number changes.
    smaller.replace(smaller.find("<size> 3"), 8, "<size> 2");
    EXPECT_EQ("ab", ReadBackBytes(smaller, 0));

    std::istringstream source(good);
    MscSaveIStream in(source, 0, 1);
    // The reader reports no position: tellg gives -1.
    EXPECT_EQ(std::streampos(-1), in.tellg());
}

TEST_F(MscSaveTest, FailedSaveKeepsThePreviousFile)
{
    std::string path = Write("first version", 1);
    std::string before = ReadFile(path);
    {
        // While the new stream is open the old file stays as it was; the replacement happens when
        // out is destroyed at the end of this block.
        MscSaveOFStream out(path, std::ios::out, 1);
        out << "second version";
        EXPECT_EQ(before, ReadFile(path)); // nothing replaced until the save completes
    }
    EXPECT_EQ("second version", ReadBack(path, 1));

    before = ReadFile(path);
    {
        testsupport::FileSizeLimit full(16); // the disk fills up halfway
        MscSaveOFStream out(path, std::ios::out, 1);
        out << "third version";
        out.Close();
        // Running past the size limit surfaces as a failure flag after Close, not as an exception.
        EXPECT_TRUE(out.fail());
    }
    EXPECT_EQ(before, ReadFile(path));
    // Only the original file is left in the directory: the failed save removed its temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "no temporary left";

    // The constructor does not throw for a folder that does not exist; the failure shows only
    // after Close.
    MscSaveOFStream nowhere(dir / "no/such/folder/file", std::ios::out, 1);
    nowhere.Close();
    EXPECT_TRUE(nowhere.fail());
}

// The temporary is made afresh beside the target: a link or file planted under a name the program
// might use is left alone, and the saved file keeps the permissions of the one it replaces.
TEST_F(MscSaveTest, SavingFollowsNoPlantedLinkAndKeepsThePermissions)
{
    const std::string path = Write("first version", 1);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    testsupport::TempDir elsewhere;
    elsewhere.WriteFile("victim", "keep me");
    // Links named like likely temporaries point at a file outside the directory; the save must
    // neither write through them nor remove them.
    for (const std::string& planted : {path + ".saving~", path + ".tmp"})
        ASSERT_EQ(::symlink((elsewhere / "victim").c_str(), planted.c_str()), 0);
    {
        MscSaveOFStream out(path, std::ios::out, 1);
        out << "second version";
    }
    EXPECT_EQ("second version", ReadBack(path, 1));
    EXPECT_EQ(ReadFile(elsewhere / "victim"), "keep me");
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // The 0640 set above survives the replacement.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    for (const std::string& planted : {path + ".saving~", path + ".tmp"}) {
        ASSERT_EQ(::lstat(planted.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << planted;
    }

    // A new file gets the usual permissions, not those of a private temporary.
    const mode_t mask = ::umask(022);
    const std::string fresh = dir / "fresh.cfg";
    {
        MscSaveOFStream out(fresh, std::ios::out, 1);
        out << "new";
    }
    ::umask(mask);
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    // The umask of 022 is set only around this save and restored right after, so the expected 0644
    // does not depend on the process's own mask.
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

} // namespace
