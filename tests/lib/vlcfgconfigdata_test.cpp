/*
 * Tests the configuration image's text block: its line layout, what Read accepts and refuses, the
 * bounds-checked Iterator, and CopyFrom. Block captures Write output as a string, so a written
 * image and its read-back copy can be compared text for text. Each TestImage carries a fixed
 * system id and starts valid.
 */
#include "testimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

// Throws whatever Write throws, for example EX_NoDataCreated for a released image.
std::string Block(VlCfgConfigData& image)
{
    std::ostringstream out;
    image.Write(out);
    return out.str();
}

TEST(VlCfgConfigData, TextBlockHasItsLineShapeAndReadsBack)
{
    TestImage small(3, 0x040);
    VlCfgConfigData::Iterator it(&small);
    for (uint32_t a = 0; a < 3; ++a)
        it.Set(a, static_cast<uint8_t>(a + 1));
    // The header holds the system id and the first and last address in hex. Each byte follows as
    // two hex digits and a space, and the closing brace has its own line.
    EXPECT_EQ("{ 40 0 2 \n01 02 03 \n}\n", Block(small));

    // 894 bytes run from 0 to 0x37d. At 25 bytes per 75-character line that gives 35 full lines
    // and one of 19 bytes, which with the header and the brace makes 38 lines.
    TestImage image(894, 0x510);
    VlCfgConfigData::Iterator write(&image);
    for (uint32_t a = 0; a < 894; ++a)
        write.Set(a, static_cast<uint8_t>(a * 37 + 11));
    std::string text = Block(image);
    std::istringstream lines(text);
    std::string line;
    std::vector<size_t> lengths;
    while (std::getline(lines, line))
        lengths.push_back(line.size());
    ASSERT_EQ(38u, lengths.size());
    EXPECT_EQ(text.substr(0, 12), "{ 510 0 37d ");
    for (size_t i = 1; i <= 35; ++i)
        EXPECT_EQ(75u, lengths[i]) << i;
    EXPECT_EQ(19u * 3, lengths[36]);
    EXPECT_EQ("}\n", text.substr(text.size() - 2));

    TestImage back(894, 0x510);
    std::istringstream in(text);
    back.Read(in);
    EXPECT_TRUE(back.IsValid());
    EXPECT_EQ(Block(image), Block(back));
    EXPECT_EQ(image.GetCrc(), back.GetCrc());

    // 25 bytes fill exactly one data line, so there are 3 newlines. A 26th byte starts a second
    // data line, so there are 4.
    for (uint32_t size : {25u, 26u}) {
        TestImage lined(size, 1);
        std::string block = Block(lined);
        EXPECT_EQ(size == 25 ? 3 : 4, std::count(block.begin(), block.end(), '\n')) << size;
    }
}

TEST(VlCfgConfigData, ReadAcceptsWhatTheBlockMayHold)
{
    TestImage image(3, 0x040);
    // Text before the brace is skipped, and the addresses may come in either order, so 2 0 gives 0
    // to 2. 1ff is stored as ff, and the extra 7 is not kept.
    std::istringstream reversed("key { 40 2 0 1 2 1ff 7 }");
    image.Read(reversed);
    EXPECT_EQ(0u, image.GetFirstAddress());
    EXPECT_EQ(2u, image.GetLastAddress());
    EXPECT_EQ("{ 40 0 2 \n01 02 ff \n}\n", Block(image));
}

TEST(VlCfgConfigData, BlockOfAnotherRangeReadsBackAsWritten)
{
    // A block from 100 of the model's size, and a shorter one: Read takes what Write gave.
    struct Case {
        uint32_t first, last;
    };
    // A range from 100 runs past the image's 894 bytes, yet Read restores exactly the addresses
    // that Write gave.
    for (const Case c : {Case{100, 993}, Case{0, 9}, Case{880, 893}}) {
        TestImage source(894, 0x510);
        std::vector<uint8_t> bytes(c.last - c.first + 1);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(i * 7 + 1);
        source.Assign(c.first, c.last, bytes.data(), 1, nullptr);
        const std::string text = Block(source);
        TestImage back(894, 0x510);
        std::istringstream in(text);
        back.Read(in);
        EXPECT_EQ(back.GetFirstAddress(), c.first);
        EXPECT_EQ(back.GetLastAddress(), c.last);
        EXPECT_EQ(Block(back), text);
        EXPECT_EQ(VlCfgConfigData::Iterator(&back).Get(c.first + 1), bytes[1]);
    }
}

TEST(VlCfgConfigData, BadBlocksAreRefusedAndReleaseTheImage)
{
    struct Case {
        const char* text;
        const char* message; // the end of the exception text
    };
    // Each bad block throws an exception whose text ends with the given words. Truncated data, a
    // bad hex digit, a missing brace, a range that is too long, reversed past the size, or out of
    // bounds, and a foreign system id are all refused.
    const Case cases[] = {
        {"{ 40 0 2 1 2 3 ", "invalid file given"},
        {"{ 40 0 2 1 2 3", "reading data from file"},
        {"{ 40 0 2 1 2", "reading data from file"},
        {"{ 40 0 2 1 x 3 }", "reading data from file"},
        {"{ 40 0", "reading start-adress from file"},
        {"{ 40 0 zz", "reading stop-adress from file"},
        {"{", "invalid file given"},
        {"{ ", "reading system-id from file"},
        {"no brace", "invalid file given"},
        {"{ x", "reading system-id from file"},
        {"{ 40 0 9 1 2 3 4 5 6 7 8 9 a }", "checking adress-range of file"},
        {"{ 40 1 4 1 2 3 4 }", "checking adress-range of file"},
        {"{ 40 ffffffff 0 1 }", "checking adress-range of file"},
        {"{ 190 0 2 1 2 3 }", "read invalid system-id 0x190 while reading from file"},
    };
    for (const Case& c : cases) {
        TestImage image(3, 0x040);
        std::istringstream in(c.text);
        try {
            image.Read(in);
            ADD_FAILURE() << c.text << ": accepted";
        } catch (const EX_Base& e) {
            std::string text = e.GetText();
            // Only the end of the text is compared, and the prefix is capped at the text length.
            EXPECT_EQ(c.message, text.substr(text.size() - std::min(text.size(), std::strlen(c.message)))) << c.text;
        }
        // A failed read releases the data and marks the image invalid.
        EXPECT_EQ(nullptr, image.GetData()) << c.text;
        EXPECT_FALSE(image.IsValid()) << c.text;
    }
    TestImage image(3, 0x040);
    // An empty stream is refused before the image changes. A wrong id leaves the stream in the bad
    // state.
    std::istringstream empty("");
    EXPECT_THROW(image.Read(empty), VlCfgConfigData::EX_InvalidFile);
    EXPECT_TRUE(image.IsValid()); // refused before anything changed
    std::istringstream wrongId("{ 190 0 2 1 2 3 }");
    EXPECT_THROW(image.Read(wrongId), VlCfgConfigData::EX_InvalidIDRead);
    EXPECT_TRUE(wrongId.bad());
}

TEST(VlCfgConfigData, IteratorChecksEveryAccess)
{
    TestImage image(16, 1);
    VlCfgConfigData::Iterator it(&image);
    try {
        it.Get(16);
        FAIL();
    } catch (const VlCfgConfigData::EX_InvalidAdress& e) {
        // The address is given in hex in the text (16 is 10) and kept as a number in the
        // exception.
        EXPECT_EQ("<VlCfgConfigData::EX_InvalidAdress> invalid access to outbound adress 10", e.GetText());
        EXPECT_EQ(16u, e.GetAddress());
    }
    // ClearAll marks the data invalid, so reading throws. Release frees the bytes, so writing
    // throws, GetCrc gives 0 and Write throws.
    image.ClearAll();
    EXPECT_THROW(it.Get(0), VlCfgConfigData::EX_DataIsNotValid);
    image.Release();
    EXPECT_THROW(it.Set(0, 1), VlCfgConfigData::EX_NoDataCreated);
    EXPECT_EQ(0, image.GetCrc());
    EXPECT_THROW(Block(image), VlCfgConfigData::EX_NoDataCreated);

    // The base class itself throws EX_PureVirtualFunctionCalled from the calls a model class must
    // provide.
    VlCfgConfigData base(4, 0);
    EXPECT_THROW(base.GetSystemId(), EX_PureVirtualFunctionCalled);
    EXPECT_THROW(base.WriteAllToDevice(), EX_PureVirtualFunctionCalled);
}

TEST(VlCfgConfigData, CopyFromTakesRangeBytesAndValidity)
{
    TestImage source(8, 1), target(4, 1);
    VlCfgConfigData::Iterator(&source).Set(7, 0x42);
    // CopyFrom takes the source's size, bytes and CRC; copying an image onto itself changes
    // nothing.
    target.CopyFrom(source);
    EXPECT_EQ(8u, target.GetSize());
    EXPECT_EQ(0x42, VlCfgConfigData::Iterator(&target).Get(7));
    EXPECT_EQ(source.GetCrc(), target.GetCrc());
    std::string before = Block(target);
    target.CopyFrom(target);
    EXPECT_EQ(before, Block(target));

    TestImage released(4, 1);
    released.Release();
    // Copying from a released image leaves a one-byte, zeroed, invalid image rather than no data.
    target.CopyFrom(released);
    EXPECT_EQ(1u, target.GetSize());
    EXPECT_FALSE(target.IsValid());
    ASSERT_NE(nullptr, target.GetData());
    EXPECT_EQ(0, target.GetData()[0]);
}

} // namespace
