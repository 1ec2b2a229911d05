/*
 * Tests TZEB_CfgRadioGroup, which shows a parameter's members as radio buttons inside a group box
 * titled with the parameter name. Button returns the i-th QRadioButton found under that group box.
 * The checks cover the mapping between a button, its item and the stored value, and writes on a
 * click. They also cover the state when the device value matches no item or lies out of range, and
 * the group box height for a given column count.
 */
#include "fakesource.h"
#include "tzeb_cfgradiogroup.h"

#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>

class CfgRadioGroup : public ::testing::Test {
protected:
    CfgRadioGroup()
    {
        source.Values("MODE", "5", "0");
        source.Values("LEVEL", "2", "2");
        source.Values("TWIN", "1", "1");
        source.Values("SPEED", "7", "7");
    }
    QRadioButton* Button(int i) { return control.RadioGroup()->findChildren<QRadioButton*>()[i]; }
    FakeSource source{ControlsLayout()};
    TZEB_CfgRadioGroup control;
};

TEST_F(CfgRadioGroup, ButtonsStandForItemValues)
{
    EXPECT_EQ(control.CmpLabelSize(), 0);
    EXPECT_EQ(control.CmpComponentHeight(), 41);
    control.SetCmpCfgManName("MODE");
    EXPECT_EQ(control.Items(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(control.RadioGroup()->title(), "MODE");
    // MODE's value 5 belongs to the third item, so the item index is 2.
    EXPECT_EQ(control.ItemIndex(), 2);
    EXPECT_TRUE(Button(2)->isChecked());
    // 5 against the standard 0 marks the state before any write.
    EXPECT_EQ(control.ValidState(), vsStandardDiff);
    EXPECT_TRUE(source.writes.empty());
    Button(0)->click();
    ASSERT_EQ(source.writes.size(), 1u);
    EXPECT_EQ(source.writes[0], (std::pair<std::string, std::string>{"MODE", "0"}));
    Button(0)->click();
    EXPECT_EQ(source.writes.size(), 1u) << "the chosen button again writes nothing";

    // 4 matches no item but stays within range, so the state remains vsStandardDiff rather than
    // out of range.
    source.actual["MODE"] = "4";
    EXPECT_TRUE(control.reInitFromCongigManager());
    EXPECT_EQ(control.ItemIndex(), -1) << "no item has the device's value";
    EXPECT_FALSE(Button(0)->isChecked() || Button(1)->isChecked() || Button(2)->isChecked());
    EXPECT_EQ(control.ValidState(), vsStandardDiff);
    source.actual["MODE"] = "9";
    EXPECT_TRUE(control.reInitFromCongigManager());
    EXPECT_EQ(control.ValidState(), vsOutOfRange);
}

TEST_F(CfgRadioGroup, CoercionAndTwins)
{
    control.SetCmpCfgManName("LEVEL");
    // The fourth button stands for 7. Held at the maximum 3, the stored value selects the item at
    // index 2.
    Button(3)->click();
    EXPECT_EQ(control.CmpValueActual(), 3) << "7 held at the maximum";
    EXPECT_EQ(control.ItemIndex(), 2) << "the item of value 3";
    EXPECT_EQ(source.actual["LEVEL"], "3");

    control.SetCmpCfgManName("TWIN");
    EXPECT_EQ(control.ItemIndex(), 1) << "the later of two items with one value";
    // Under rcIgnore even 99 reports vsOk.
    control.SetCmpRangeChecking(rcIgnore);
    control.SetCmpValueActual(99);
    EXPECT_EQ(control.ValidState(), vsOk);
}

TEST_F(CfgRadioGroup, HeightsByColumns)
{
    struct Case {
        const char* path;
        int columns;
        int height;
    };
    // MODE has 3 items, LEVEL 4; a count below 1 lays the buttons out in one column.
    const Case cases[] = {{"MODE", 1, 90},  {"MODE", 2, 30},   {"MODE", 3, 40},   {"MODE", 5, 40},
                          {"LEVEL", 2, 60}, {"LEVEL", 0, 120}, {"LEVEL", -3, 120}};
    for (const Case& c : cases) {
        TZEB_CfgRadioGroup group;
        group.SetCmpRadioGroupColumn(c.columns);
        group.SetCmpCfgManName(c.path);
        EXPECT_EQ(group.RadioGroup()->height(), c.height) << c.path << " " << c.columns;
        EXPECT_EQ(group.CmpComponentHeight(), c.height + 1) << c.path << " " << c.columns;
        // Columns reports at least 1, whatever count was set.
        EXPECT_EQ(group.Columns(), std::max(c.columns, 1));
    }
    control.SetCmpCfgManName("SPEED");
    EXPECT_TRUE(control.Items().isEmpty()) << "a parameter without members";
    // With no items the group box keeps a height of 40.
    EXPECT_EQ(control.RadioGroup()->height(), 40);
}
