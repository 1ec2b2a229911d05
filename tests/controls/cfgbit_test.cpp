/*
 * Checks the checkbox control TZEB_CfgBit against a FakeSource built from ControlsLayout(). The
 * fixture gives FLAG the value 2 and the standard 0, and counts the change and standard-difference
 * callbacks. The first test reads a nonzero value as checked, then follows user clicks that write
 * "0" and "1", and then setting the value from code. The second test covers when the parameter
 * name replaces the label caption, and what the property panel shows.
 */
#include "fakesource.h"
#include "tzeb_cfgbit.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>

class CfgBit : public ::testing::Test {
protected:
    CfgBit()
    {
        source.Values("FLAG", "2", "0");
        control.OnComponentChange = [this](TZEB_CfgBase*) { ++changes; };
        control.OnComponentStdDifferent = [this](TZEB_CfgBase*) { ++stdDifferent; };
    }
    FakeSource source{ControlsLayout()};
    TZEB_CfgBit control;
    int changes = 0;
    int stdDifferent = 0;
};

TEST_F(CfgBit, ReadsNonZeroAsOnAndWritesOneOrZero)
{
    EXPECT_EQ(control.CmpLabelPosition(), lpRight);
    EXPECT_EQ(control.CmpComponentSize(), 19);
    EXPECT_EQ(control.CheckBox()->pos(), QPoint(5, 1));
    control.SetCmpCfgManName("FLAG");
    EXPECT_TRUE(control.CmpValueActual());
    EXPECT_TRUE(control.CheckBox()->isChecked());
    // 2 reads as true but differs from the standard 0, so the state is marked before anything is
    // written.
    EXPECT_EQ(control.ValidState(), vsStandardDiff);
    // Turning the manager link off and on again must not write, because the shown value still
    // matches the value that was read.
    control.SetCmpCfgManEnabled(false);
    control.SetCmpCfgManEnabled(true);
    EXPECT_TRUE(source.writes.empty()) << "true against 2 does not differ";

    control.CheckBox()->click();
    ASSERT_EQ(source.writes.size(), 1u);
    EXPECT_EQ(source.writes[0].second, "0");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(control.ValidState(), vsOk) << "equal to standard clears the frame";
    EXPECT_EQ(stdDifferent, 1) << "only the re-read found the difference";
    control.CheckBox()->click();
    EXPECT_EQ(source.writes.back().second, "1");

    // Setting true while the value is already true: this case is expected to bring stdDifferent to
    // 3, counting the second click and this call.
    control.SetCmpValueActual(true);
    EXPECT_EQ(source.writes.size(), 2u) << "the stored value: no write";
    EXPECT_EQ(stdDifferent, 3) << "but the state is checked and announced";
    // Under rcIgnore the same true-against-0 value reports vsOk, so the range-checking mode also
    // governs the standard comparison.
    control.SetCmpRangeChecking(rcIgnore);
    control.SetCmpValueActual(true);
    EXPECT_EQ(control.ValidState(), vsOk);
}

TEST_F(CfgBit, CaptionOnlyWithALabelWidth)
{
    // With a label width of 0, binding the parameter leaves a caption set by hand in place.
    control.SetCmpLabelSize(0);
    control.SetCmpLabelCaption("own");
    control.SetCmpCfgManName("FLAG");
    EXPECT_EQ(control.CmpLabelCaption(), "own");
    control.SetCmpLabelSize(80);
    // Once the label has width, re-reading from the manager replaces the caption with the
    // parameter name.
    EXPECT_TRUE(control.reInitFromCongigManager());
    EXPECT_EQ(control.CmpLabelCaption(), "FLAG");

    // The test owns the returned dialog and deletes it through the unique_ptr when the test ends.
    std::unique_ptr<QDialog> panel(control.createPropertyPanel());
    const auto labels = panel->findChildren<QLabel*>();
    // Exactly two labels are expected: the caption and the standard value written as text.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), "Standard");
    EXPECT_EQ(labels[1]->text(), "false");
    EXPECT_EQ(labels[1]->x(), labels[0]->width() + 50) << "measured from the window's edge";
}
