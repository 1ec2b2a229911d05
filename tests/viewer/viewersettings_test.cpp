/*
 * Tests how ViewerSettings reads and writes the viewer's values under one settings key, each test
 * in a temporary settings folder that SetUp sets and TearDown resets. Read fills missing names
 * with defaults and writes them back, maps the stored font index to points, turns both autoscale
 * flags off and raises a window below one to one. On a value of the wrong type, Read returns false
 * and leaves every default in place. Write stores the font size as its index again, so a Read
 * after a Write gives back the same points.
 */
#include "qt/settingsstore.h"
#include "support/tempdir.h"
#include "viewersettings.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

constexpr const char* kKey = "\\Software\\Test\\ViewerTool\\Viewer";

class ViewerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { plat::SettingsStore::SetFolder(QString::fromStdString(folder_.Path())); }
    void TearDown() override { plat::SettingsStore::SetFolder(QString()); }

    testsupport::TempDir folder_;
};

TEST_F(ViewerSettingsTest, AnEmptyKeyGetsAllTwelveDefaults)
{
    ViewerSettings::Values v;
    // Set to 7 first so that reading 100 afterwards shows Read overwrote it with the default.
    v.polygonSize = 7;
    ASSERT_TRUE(ViewerSettings::Read(kKey, v));
    EXPECT_EQ(v.polygonSize, 100);
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, false));
    // Twelve names are in the key after reading an empty one, so Read wrote every default back.
    EXPECT_EQ(store.ValueNames().size(), 12u);
    EXPECT_EQ(store.ReadInteger("NumericFontSize"), 1);
    EXPECT_EQ(store.ReadInteger("NumericFontColor"), 255);
    EXPECT_EQ(store.ReadBool("Info"), false);
    EXPECT_EQ(store.ReadInteger("GraphikPoligonSize"), 100);
    EXPECT_EQ(store.ReadInteger("GraphikPlotColor"), 255);
    EXPECT_EQ(store.ReadInteger("GraphikXStart"), 0);
    EXPECT_EQ(store.ReadBool("GraphikXAutoscale"), false);
    EXPECT_EQ(store.ReadInteger("GraphikYStart"), 0);
    EXPECT_EQ(store.ReadInteger("GraphikYStop"), 1000000);
    EXPECT_EQ(store.ReadBool("GraphikYAutoscale"), false);
    EXPECT_EQ(store.ReadString("GraphikXLabel"), "Measurements");
    EXPECT_EQ(store.ReadString("GraphikYLabel"), "mm");
}

TEST_F(ViewerSettingsTest, StoredValuesAreTakenButAutoscaleNever)
{
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, true));
    store.WriteInteger("NumericFontSize", 7);
    store.WriteInteger("GraphikPoligonSize", 250);
    store.WriteInteger("GraphikYStop", -5);
    store.WriteBool("GraphikXAutoscale", true);
    store.WriteBool("GraphikYAutoscale", true);
    store.WriteString("GraphikYLabel", "cm");
    ViewerSettings::Values v;
    ASSERT_TRUE(ViewerSettings::Read(kKey, v));
    // The stored 7 is an index and reads as 24 points, the last row of the font table.
    EXPECT_EQ(v.numericFontSize, 24);
    EXPECT_EQ(v.polygonSize, 250);
    // A negative y stop is taken as it stands, with no range check.
    EXPECT_EQ(v.yStop, -5);
    EXPECT_EQ(v.yLabel, "cm");
    EXPECT_FALSE(v.xAutoScale);
    EXPECT_FALSE(v.yAutoScale);
}

TEST_F(ViewerSettingsTest, FontSizeIndexesAndTheirWayBack)
{
    const struct {
        int index;
        int points;
    } table[] = {{0, 8}, {1, 10}, {2, 12}, {3, 14}, {4, 16}, {5, 18}, {6, 20}, {7, 24}};
    for (const auto& row : table) {
        EXPECT_EQ(ViewerSettings::FontSizeOfIndex(row.index), row.points);
        EXPECT_EQ(ViewerSettings::IndexOfFontSize(row.points), row.index);
    }
    // Indexes outside 0 to 7 give 10 points, and sizes not in the table give index 1, the same
    // pair, so an unknown value maps to a consistent fallback either way.
    for (int index : {-1, 8, 9, 1000})
        EXPECT_EQ(ViewerSettings::FontSizeOfIndex(index), 10) << index;
    for (int points : {9, 11, 0, -3})
        EXPECT_EQ(ViewerSettings::IndexOfFontSize(points), 1) << points;
}

TEST_F(ViewerSettingsTest, AWrongTypeGivesEveryDefaultAndWritesNoFurther)
{
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, true));
    store.WriteInteger("NumericFontSize", 4);
    store.WriteString("GraphikPoligonSize", "many");
    ViewerSettings::Values v;
    EXPECT_FALSE(ViewerSettings::Read(kKey, v));
    // NumericFontSize 4 was read before the string value failed, yet the result holds the default
    // 10 points.
    EXPECT_EQ(v.numericFontSize, 10) << "the value read before the failure is not kept";
    EXPECT_EQ(v.polygonSize, 100);
    // Names that come after the failing one get no defaults written.
    EXPECT_FALSE(store.ValueExists("GraphikPlotColor"));
    EXPECT_FALSE(store.ValueExists("GraphikYLabel"));
}

TEST_F(ViewerSettingsTest, AWindowBelowOnePointCountsAsOne)
{
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, true));
    // Both 0 and -20 become a window of 1.
    for (int stored : {0, -20}) {
        store.WriteInteger("GraphikPoligonSize", stored);
        ViewerSettings::Values v;
        ASSERT_TRUE(ViewerSettings::Read(kKey, v));
        EXPECT_EQ(v.polygonSize, 1) << stored;
    }
}

TEST_F(ViewerSettingsTest, WritingMapsTheFontSizeBackToItsIndex)
{
    ViewerSettings::Values v;
    v.numericFontSize = 18;
    v.xLabel = "Samples";
    v.yAutoScale = true;
    ASSERT_TRUE(ViewerSettings::Write(kKey, v));
    ViewerSettings::Values back;
    ASSERT_TRUE(ViewerSettings::Read(kKey, back));
    EXPECT_EQ(back.numericFontSize, 18);
    EXPECT_EQ(back.xLabel, "Samples");
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kKey, false));
    // 18 points goes into the store as index 5.
    EXPECT_EQ(store.ReadInteger("NumericFontSize"), 5);
    EXPECT_EQ(store.ReadBool("GraphikYAutoscale"), true);
}

} // namespace
