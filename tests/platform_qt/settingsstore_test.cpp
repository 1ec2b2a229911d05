/*
 * Exercises plat::SettingsStore, a store of keys and values addressed by backslash paths. It is
 * backed by a settings.ini file in the folder given to SetFolder, which the fixture points at a
 * temporary folder and resets afterwards. Names of keys and values match without regard to case.
 * Reads of anything missing come back empty, and writes fail while no key is open.
 */
#include "qt/settingsstore.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

const std::string kTerminal = "\\Software\\Quarn\\DXRConfigurationTool_3.0\\Terminal";

class SettingsStoreTest : public testing::Test {
protected:
    // SetFolder is static, so it applies to every store; TearDown clears it so later tests use the
    // default folder.
    void SetUp() override { plat::SettingsStore::SetFolder(QString::fromStdString(dir_.Path())); }
    void TearDown() override { plat::SettingsStore::SetFolder(QString()); }
    testsupport::TempDir dir_;
};

TEST_F(SettingsStoreTest, ValuesReadBackUnderTheRedirectedFolder)
{
    {
        // The writing store is destroyed before settings.ini is checked and read back by a new
        // store.
        plat::SettingsStore store;
        ASSERT_TRUE(store.OpenKey(kTerminal, true));
        EXPECT_TRUE(store.WriteString("UserCmdFile", ".//default.ucf"));
        EXPECT_TRUE(store.WriteInteger("Baud", -9600));
        EXPECT_TRUE(store.WriteBool("Visible", true));
        EXPECT_TRUE(store.WriteBool("Hidden", false));
    }
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dir_ / "settings.ini")));
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kTerminal, false));
    EXPECT_EQ(store.ReadString("UserCmdFile"), ".//default.ucf");
    EXPECT_EQ(store.ReadInteger("Baud"), -9600);
    EXPECT_EQ(store.ReadBool("Visible"), true);
    EXPECT_EQ(store.ReadBool("Hidden"), false);
    // The registry's names ignore case.
    EXPECT_EQ(store.ReadString("usercmdfile"), ".//default.ucf");
    // A value written as bool true reads as the integer 1.
    EXPECT_EQ(store.ReadInteger("Visible"), 1);
}

TEST_F(SettingsStoreTest, MissingValuesAndKeysReadAsAbsent)
{
    plat::SettingsStore store;
    // No key is open yet, so the read comes back empty.
    EXPECT_FALSE(store.ReadString("Path"));
    EXPECT_FALSE(store.WriteString("Path", "x")) << "no key open";
    // Opening without create fails for a missing key and leaves no key open.
    EXPECT_FALSE(store.OpenKey("\\Software\\Quarn\\KMVConfigurationTool\\Project", false));
    EXPECT_FALSE(store.HasOpenKey());
    ASSERT_TRUE(store.OpenKey("\\Software\\Quarn\\KMVConfigurationTool\\Project", true));
    EXPECT_FALSE(store.ValueExists("Path"));
    EXPECT_FALSE(store.ReadString("Path"));
    EXPECT_FALSE(store.ReadInteger("Path"));
    EXPECT_FALSE(store.ReadBool("Path"));
    EXPECT_TRUE(store.ValueNames().empty());
    // Text that is not a number reads as absent both as an integer and as a bool.
    ASSERT_TRUE(store.WriteString("Path", "not a number"));
    EXPECT_FALSE(store.ReadInteger("Path"));
    EXPECT_FALSE(store.ReadBool("Path"));
}

TEST_F(SettingsStoreTest, KeysExistOnceCreatedAndGoWhenDeleted)
{
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey("\\Software\\Velmor\\TQ20ConfigurationTool\\Boot", true));
    // CurrentKey keeps the case the key was opened with.
    EXPECT_EQ(store.CurrentKey(), "\\Software\\Velmor\\TQ20ConfigurationTool\\Boot");
    EXPECT_TRUE(store.KeyExists("\\software\\velmor\\tq20configurationtool\\boot"));
    store.CloseKey();
    // A relative path is taken from the open key.
    ASSERT_TRUE(store.OpenKey("\\Software\\Velmor\\TQ20ConfigurationTool", false));
    // A path without a leading backslash is taken below the open key.
    ASSERT_TRUE(store.OpenKey("Viewer", true));
    EXPECT_EQ(store.CurrentKey(), "\\Software\\Velmor\\TQ20ConfigurationTool\\Viewer");
    ASSERT_TRUE(store.WriteInteger("Rate", 5));
    EXPECT_TRUE(store.DeleteValue("rate"));
    EXPECT_FALSE(store.ValueExists("Rate"));
    // Deleting the key removes its subkeys, closes the open key below it, and leaves the parent
    // path unopenable too.
    EXPECT_TRUE(store.DeleteKey("\\Software\\Velmor\\TQ20ConfigurationTool"));
    EXPECT_FALSE(store.KeyExists("\\Software\\Velmor\\TQ20ConfigurationTool\\Boot"));
    EXPECT_FALSE(store.HasOpenKey());
    EXPECT_FALSE(store.OpenKey("\\Software\\Velmor", false));
}

} // namespace
