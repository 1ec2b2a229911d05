/*
 * Tests a configuration manager that reads and writes typed parameters as text inside byte images,
 * using a parameter layout that WritePacked stores in a temporary file. The fixture builds one
 * manager per test and attaches five test images of equal size as its data sets. Tests then read
 * or plant raw bytes in image 0 to check what the manager did. The cases cover value conversion,
 * refusals that must leave the images untouched, bit and mask handling, byte order chosen by image
 * size, bounds at the image end, data-set ids, change marking and the one-instance rule.
 */
#include "cfgdxrconfigmanager.h"
#include "packedfile.h"
#include "stsvlinfo.h"
#include "testimage.h"

#include <gtest/gtest.h>

using testsupport::TempDir;

namespace {

// Each line describes one parameter. The tests rely on SPEED, MASKED and SWORD sharing the word at
// 8, SBYTE and UBYTE sharing byte 0xA, FIELD and FLAG lying in bytes 0xB and 0xC, LONG being a
// double word at 0x10, TAIL taking eight bytes from 0x1FC, and FAR lying at 0x1000, beyond every
// image size used here.
const char* const layoutText = "\"NAME\" \"STRING\" 0 8\n"
                               "<0 >64 \"SPEED\" \"WORD\" 8\n"
                               "S \"SBYTE\" \"BYTE\" A\n"
                               "\"UBYTE\" \"BYTE\" A\n"
                               "\"FIELD\" \"BITFIELD\" B 38\n"
                               "\"FLAG\" \"BIT\" C 2\n"
                               "\"LONG\" \"DWORD\" 10\n"
                               "S \"SLONG\" \"DWORD\" 10\n"
                               "MF0 \"MASKED\" \"WORD\" 8\n"
                               "S \"SWORD\" \"WORD\" 8\n"
                               "\"MODE\" \"BYTE_SELECTION\" 14 2 { \"OFF\" 0 \"ON\" 1 }\n"
                               "\"CH\" \"CHARACTER\" 15\n"
                               "\"GROUP\" \"STRUCTURE\" 2 { \"A\" \"WORD\" 20 \"B\" \"BYTE\" 22 }\n"
                               "\"TAIL\" \"STRING\" 1FC 8\n"
                               "\"FAR\" \"WORD\" 1000\n";

// Inherits the constructors and makes SetDataSets public, so the fixture can attach its images.
class TestManager : public CfgDXRConfigManager {
public:
    using CfgDXRConfigManager::CfgDXRConfigManager;
    using VlCfgConfigManager::SetDataSets;
};

// A manager over a 511-byte (little-endian) or 2048/894-byte (big-endian) image set.
class ManagerTest : public ::testing::Test {
protected:
    ~ManagerTest() noexcept override = default;

    // Replaces all five images with fresh ones of the given size and passes them in index order,
    // so data set 0 is images[0], the image Byte() reads by default.
    void Attach(uint32_t size)
    {
        for (auto& image : images)
            image = std::make_unique<TestImage>(size, 0x510);
        manager->SetDataSets(images[0].get(), images[1].get(), images[2].get(), images[3].get(), images[4].get());
    }
    // Ignores the result of GetValue, so a read that writes nothing yields an empty string.
    std::string Get(const std::string& path, ConfigDataId id = 0)
    {
        std::string text;
        manager->GetValue(path, text, id);
        return text;
    }
    // Returns a reference into the image itself, so tests can both inspect and plant raw bytes
    // without going through the manager.
    uint8_t& Byte(uint32_t address, int set = 0) { return VlCfgConfigData::Iterator(images[set].get()).Get(address); }
    // Returns the text of an Exception thrown by the action, or "no exception"; exceptions of any
    // other type pass through and fail the test.
    template <class Exception>
    std::string ErrorOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const Exception& e) {
            return e.GetText();
        }
        return "no exception";
    }

    // Declared before manager because the manager's initializer writes the layout file into dir.
    // Members are built in declaration order and destroyed in reverse, so the manager goes before
    // its directory.
    TempDir dir;
    StsVLInfo status{0};
    std::unique_ptr<TestImage> images[5];
    std::unique_ptr<TestManager> manager{
        std::make_unique<TestManager>(WritePacked(dir, "layout.cfg", layoutText), nullptr, 0)};
};

TEST_F(ManagerTest, ValuesByTypeAsText)
{
    Attach(511);
    struct Case {
        const char* path;
        const char* written;
        const char* read;
    };
    // "  12abc" keeps only the leading number 12, and "300" stored in a byte reads back as 300 -
    // 256 = 44.
    const Case cases[] = {
        {"speed", "200", "200"}, // the manager applies no limits
        {"speed", "  12abc", "12"},
        {"sbyte", "-1", "-1"},
        {"ubyte", "255", "255"},
        {"ubyte", "300", "44"},
        {"field", "5", "5"},
        {"flag", "1", "1"},
        {"long", "4000000000", "4000000000"},
        {"slong", "-2", "-2"},
        {"sword", "-32768", "-32768"},
        {"mode", "1", "1"},
        {"ch", "65", "65"},
        {"group.a", "513", "513"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(manager->SetValue(c.path, c.written, 0)) << c.path << "=" << c.written;
        EXPECT_EQ(c.read, Get(c.path)) << c.path << "=" << c.written;
    }
    // SBYTE and UBYTE share byte 0xA, so -1 written through one reads as 255 through the other.
    manager->SetValue("sbyte", "-1", 0);
    EXPECT_EQ(0xFF, Byte(0xA));
    EXPECT_EQ("-1", Get("SBYTE"));
    EXPECT_EQ("255", Get("UBYTE"));
}

TEST_F(ManagerTest, RefusedValuesChangeNothing)
{
    Attach(511);
    struct Case {
        const char* path;
        const char* written;
        const char* reason;
    };
    // A structure takes no value itself; only its members do.
    const Case cases[] = {
        {"speed", "abc", "value is invalid"},    {"speed", "70000", "value is invalid"},
        {"sword", "40000", "value is invalid"},  {"flag", "2", "value is invalid"},
        {"field", "8", "value is invalid"},      {"field", "256", "value is invalid"},
        {"name", "ninechars", "string to long"}, {"group", "1", "parameter is a structure"},
        {"long", "", "value is invalid"},        {"ubyte", "-1", "value is invalid"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            std::string("<VlCfgConfigManager::EX_InvalidParameterSetting> Set parameter wrong: ") + c.reason,
            ErrorOf<VlCfgConfigManager::EX_InvalidParameterSetting>([&] { manager->SetValue(c.path, c.written, 0); }))
            << c.path << "=" << c.written;
    }
    // After all the refusals nothing is marked changed, the status shows no change, and bytes
    // 0..0x2F, which hold every parameter the cases touch, are still zero.
    EXPECT_FALSE(manager->HasChangedParameters());
    EXPECT_EQ(0, status.IsModified());
    for (uint32_t a = 0; a < 0x30; ++a)
        EXPECT_EQ(0, Byte(a)) << a;
}

TEST_F(ManagerTest, BitFieldAndMaskKeepTheOtherBits)
{
    Attach(511);
    // FIELD covers bits 3..5 of byte 0xB. Clearing those bits in 0xC7 leaves 0xC7, and 5 shifted
    // left by three adds 0x28, giving 0xEF.
    Byte(0xB) = 0xC7;
    manager->SetValue("field", "5", 0);
    EXPECT_EQ(0xEF, Byte(0xB)); // 0xC7 with bits 3..5 = 101
    Byte(0xB) = 0xFF;
    // Reading shifts the bits back down, so all three bits set read as 7.
    EXPECT_EQ("7", Get("field"));
    Byte(0xC) = 0xFF;
    manager->SetValue("flag", "0", 0);
    // FLAG is bit 2 of byte 0xC, so clearing it in 0xFF gives 0xFB and leaves the other seven
    // bits.
    EXPECT_EQ(0xFB, Byte(0xC));

    Byte(8) = 0x34; // little-endian 0x1234
    Byte(9) = 0x12;
    // Of 0x1234 only 0x30 survives the mask, which reads as 48.
    EXPECT_EQ("48", Get("masked")); // masked, not shifted
    // Writing 255 changes only bits 4..7 of the low byte: 0x34 keeps its low nibble and becomes
    // 0xF4, and the high byte 0x12 stays.
    manager->SetValue("masked", "255", 0);
    EXPECT_EQ(0xF4, Byte(8));
    EXPECT_EQ(0x12, Byte(9));
}

TEST_F(ManagerTest, ByteOrderFollowsTheImageSize)
{
    // Images of 2048 and 894 bytes are written big-endian and 511-byte images little-endian. Each
    // size gets fresh images, and the text read back is the same in both orders.
    for (uint32_t size : {2048u, 894u, 511u}) {
        Attach(size);
        manager->SetValue("speed", std::to_string(0x1234), 0);
        manager->SetValue("long", std::to_string(0x12345678), 0);
        bool big = size != 511;
        EXPECT_EQ(big ? 0x12 : 0x34, Byte(8)) << size;
        EXPECT_EQ(big ? 0x12 : 0x78, Byte(0x10)) << size;
        EXPECT_EQ(big ? 0x78 : 0x12, Byte(0x13)) << size;
        EXPECT_EQ(std::to_string(0x1234), Get("speed"));
        EXPECT_EQ(std::to_string(0x12345678), Get("long"));
    }
}

TEST_F(ManagerTest, StringsArePaddedAndNeverRunOffTheImage)
{
    Attach(511);
    manager->SetValue("name", "abc", 0);
    // A shorter string is padded with zero bytes to the field's full eight bytes, and the read
    // returns all eight.
    EXPECT_EQ(std::string("abc\0\0\0\0\0", 8), Get("name"));
    Byte(0x1FC) = 'x';
    // TAIL spans 0x1FC..0x203, past the last byte 0x1FE of a 511-byte image. The write is refused
    // before any byte changes, and the parameter is not marked as changed.
    EXPECT_THROW(manager->SetValue("tail", "abcdefgh", 0), VlCfgConfigData::EX_InvalidAdress);
    EXPECT_EQ('x', Byte(0x1FC)); // nothing written
    EXPECT_FALSE(manager->GetLayout().FindParameter("tail")->IsChanged());
    EXPECT_THROW(manager->SetValue("far", "1", 0), VlCfgConfigData::EX_InvalidAdress);
}

TEST_F(ManagerTest, DataSetsIdsAndPaths)
{
    Attach(511);
    // Both helpers return deferred calls so that ErrorOf can run them inside its try block.
    auto set = [&](const char* path, ConfigDataId id) { return [=, this] { manager->SetValue(path, "1", id); }; };
    auto get = [&](ConfigDataId id) {
        return [=, this] {
            std::string text;
            manager->GetValue("speed", text, id);
        };
    };
    // Setting is refused for ids 2 and 3 and reading for id 4; unknown names raise
    // EX_NoDataCreated instead.
    EXPECT_EQ("<VlCfgConfigManager::EX_InvalidParameterSetting> Set parameter wrong: Wrong config-data-id.",
              ErrorOf<VlCfgConfigManager::EX_InvalidParameterSetting>(set("speed", 2)));
    EXPECT_NE("no exception", ErrorOf<VlCfgConfigManager::EX_InvalidParameterSetting>(set("speed", 3)));
    EXPECT_EQ("<VlCfgConfigManager::EX_InvalidParameterGetting> Get parameter wrong: invalid config-data-id",
              ErrorOf<VlCfgConfigManager::EX_InvalidParameterGetting>(get(4)));
    EXPECT_NE("no exception", ErrorOf<VlCfgConfigData::EX_NoDataCreated>(set("nothing", 0)));
    EXPECT_NE("no exception", ErrorOf<VlCfgConfigData::EX_NoDataCreated>([this] {
                  std::string text;
                  manager->GetValue("zone", text, 0);
              }));

    EXPECT_FALSE(manager->SetValue("mode.on", "1", 0)); // a selection item has no value
    std::string text = "x";
    EXPECT_FALSE(manager->GetValue("mode.on", text, 0));
    // A failed read clears the output text rather than leaving its old content.
    EXPECT_EQ("", text);

    // A value written to data set 1 does not reach set 0. It counts as a temporary change, which
    // HasChangedParameters does not report.
    manager->SetValue("speed", "7", 1);
    EXPECT_EQ("7", Get("speed", 1));
    EXPECT_EQ("0", Get("speed", 0));
    EXPECT_TRUE(manager->GetLayout().FindParameter("speed")->IsChangedTemporary());
    EXPECT_FALSE(manager->HasChangedParameters());

    // With only data set 0 given, reading id 2 reports that the standard set is missing, and
    // writing id 1 finds no data.
    manager->SetDataSets(images[0].get(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ("<VlCfgConfigManager::EX_InvalidParameterGetting> Get parameter wrong: standard config-data not given.",
              ErrorOf<VlCfgConfigManager::EX_InvalidParameterGetting>(get(2)));
    EXPECT_NE("no exception", ErrorOf<VlCfgConfigData::EX_NoDataCreated>(set("speed", 1)));
}

TEST_F(ManagerTest, ChangesAreMarkedAndRecorded)
{
    Attach(511);
    EXPECT_FALSE(manager->HasChangedParameters());
    // Writing a structure member marks that member, makes the manager report changes and sets the
    // status to modified.
    manager->SetValue("group.b", "3", 0);
    EXPECT_TRUE(manager->GetLayout().FindParameter("group.b")->IsChanged());
    EXPECT_TRUE(manager->HasChangedParameters());
    EXPECT_EQ(1, status.IsModified());
}

TEST_F(ManagerTest, OneManagerPerProcess)
{
    // While the fixture's manager exists, a second construction is refused, and GetUser returns
    // that same instance.
    EXPECT_THROW(TestManager(WritePacked(dir, "second.cfg", layoutText), nullptr, 0),
                 MscSingleInstanceExceptions::EX_InstanceExists);
    EXPECT_EQ(manager.get(), CfgDXRConfigManager::GetUser().GetInstance());
    manager.reset();
    // A layout file that does not exist makes construction fail, and the failed attempt leaves no
    // registered instance behind.
    EXPECT_THROW(TestManager(dir / "missing.cfg", nullptr, 0), VlCfgConfigLayout::EX_NoConfigLayoutCreated);
    EXPECT_FALSE(MscSingleInstance<VlCfgConfigManager>::InstanceExists());
}

} // namespace
