/*
 * Tests the base behaviour shared by the configuration controls, using TZEB_CfgNumeric and
 * TZEB_CfgString. It covers the layout for each label position, and binding to a parameter of a
 * FakeSource: reading its limits, standard and actual value, and writing back only when writing is
 * enabled and the value differs. It also covers committing to the current change entry, the valid
 * states with their frame colours and status pictures, image lists, loading the picture package,
 * and the property menu and panel. Events counts the three control callbacks, and RecordingEntry
 * is the current change entry for as long as it exists.
 */
#include "fakesource.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "qt/wincolor.h"
#include "support/tempdir.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgstring.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Counts the three events of a control.
struct Events {
    // Replaces the three callbacks with counters; a test that assigns OnComponentChange itself
    // later replaces the change counter.
    explicit Events(TZEB_CfgBase& control)
    {
        control.OnComponentChange = [this](TZEB_CfgBase*) { ++change; };
        control.OnComponentOutOfRange = [this](TZEB_CfgBase*) { ++outOfRange; };
        control.OnComponentStdDifferent = [this](TZEB_CfgBase*) { ++stdDifferent; };
    }
    int change = 0;
    int outOfRange = 0;
    int stdDifferent = 0;
};

// Records what forms hand to the central change entry.
struct RecordingEntry : CfgChangeEntry {
    // Installs itself as the current change entry and removes itself when destroyed, so the forms
    // commit to it only inside its scope.
    RecordingEntry() { SetCurrent(this); }
    ~RecordingEntry() override { SetCurrent(nullptr); }
    void ChangeActualParameterValue(const VlCfgConfigLayout::Parameter& parameter, const std::string& value,
                                    bool refresh) override
    {
        // Records each call as "name=value", followed by "!" when a refresh is asked for.
        calls.push_back(parameter.GetFullName() + "=" + value + (refresh ? "!" : ""));
    }
    std::vector<std::string> calls;
};

QColor Pixel(const TZEB_CfgBase& control, int x, int y)
{
    return control.StatusImage()->Picture().pixelColor(x, y);
}

// True when the status picture holds a pixel other than the frame colour.
bool ShowsPicture(const TZEB_CfgBase& control)
{
    const QImage& picture = control.StatusImage()->Picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != control.FrameColor())
                return true;
    return false;
}

} // namespace

TEST(CfgBaseLayout, GeometryForEachLabelPosition)
{
    struct Case {
        TCmpLabelPosition position;
        int labelSize;
        bool statusImage;
        QRect control, base, label, component;
    };
    // Numeric: component container 150 x 25 (edit 21 + 4), caption label 17 high.
    const Case cases[] = {
        {lpLeft, 150, true, {0, 0, 321, 27}, {18, 1, 302, 25}, {1, 5, 150, 17}, {152, 0, 150, 25}},
        {lpLeft, 150, false, {0, 0, 304, 27}, {1, 1, 302, 25}, {1, 5, 150, 17}, {152, 0, 150, 25}},
        {lpRight, 150, true, {0, 0, 325, 27}, {18, 1, 306, 25}, {156, 5, 150, 17}, {1, 0, 150, 25}},
        {lpRight, 150, false, {0, 0, 308, 27}, {1, 1, 306, 25}, {156, 5, 150, 17}, {1, 0, 150, 25}},
        {lpTop, 150, true, {0, 0, 170, 44}, {18, 1, 151, 42}, {1, 0, 150, 17}, {1, 17, 150, 25}},
        {lpTop, 100, true, {0, 0, 170, 44}, {18, 1, 151, 42}, {1, 0, 100, 17}, {1, 17, 150, 25}},
        {lpTop, 200, true, {0, 0, 220, 44}, {18, 1, 201, 42}, {1, 0, 200, 17}, {1, 17, 150, 25}},
        {lpBottom, 150, true, {0, 0, 170, 44}, {18, 1, 151, 42}, {1, 25, 150, 17}, {1, 0, 150, 25}},
        {lpBottom, 150, false, {0, 0, 153, 44}, {1, 1, 151, 42}, {1, 25, 150, 17}, {1, 0, 150, 25}},
    };
    // In the table, the status image adds 17 pixels on the left: 321 wide with it and 304 without
    // for lpLeft. For top and bottom labels the base is as wide as the wider of the label and the
    // 150-pixel component, plus 1: a label of 100 gives 151, and a label of 200 gives 201.
    for (const Case& c : cases) {
        TZEB_CfgNumeric control;
        control.SetCmpLabelPosition(c.position);
        control.SetCmpLabelSize(c.labelSize);
        control.SetCmpStatusImageVisible(c.statusImage);
        const std::string name = "position " + std::to_string(c.position) + " label " + std::to_string(c.labelSize) +
                                 (c.statusImage ? " with" : " without") + " status image";
        EXPECT_EQ(control.geometry(), c.control) << name;
        EXPECT_EQ(control.BaseContainer()->geometry(), c.base) << name;
        EXPECT_EQ(control.CaptionLabel()->geometry(), c.label) << name;
        EXPECT_EQ(control.ComponentContainer()->geometry(), c.component) << name;
        // The 16-pixel status image is centred vertically: (27 - 16) / 2 = 5 for a side label and
        // (44 - 16) / 2 = 14 for a top or bottom label.
        EXPECT_EQ(control.StatusImage()->pos(), QPoint(1, (c.control.height() - 16) / 2)) << name;
    }
}

TEST(CfgBaseLayout, KindsFitTheirEditors)
{
    TZEB_CfgNumeric numeric;
    // The edit starts at x 15, right after the 13-pixel-wide arrow buttons, which split the
    // 25-pixel height at y 13.
    EXPECT_EQ(numeric.Edit()->geometry(), QRect(15, 2, 133, 21)) << "arrows shown, radix hidden";
    EXPECT_EQ(numeric.UpButton()->geometry(), QRect(0, 0, 13, 12));
    EXPECT_EQ(numeric.DownButton()->geometry(), QRect(0, 13, 13, 12));
    EXPECT_NE(numeric.ComponentContainer()->frameStyle(), int(QFrame::NoFrame));
    numeric.SetCmpRadixVisible(true);
    // The radix panel sits between the arrows and the edit, so the edit moves from 15 to 26.
    EXPECT_EQ(numeric.RadixPanel()->pos(), QPoint(14, 6));
    EXPECT_EQ(numeric.Edit()->x(), 26);
    numeric.SetCmpRadixVisible(false);
    numeric.SetCmpIncDecArrowsVisible(false);
    // With neither arrows nor radix, the edit starts at x 2 and the container loses its frame.
    EXPECT_EQ(numeric.Edit()->x(), 2) << "arrows and radix hidden";
    EXPECT_EQ(numeric.ComponentContainer()->frameStyle(), int(QFrame::NoFrame));
    numeric.SetCmpComponentHeight(30);
    // A taller container moves the down arrow from y 13 to y 16.
    EXPECT_EQ(numeric.DownButton()->y(), 16) << "with a 30-pixel container";

    TZEB_CfgString text;
    EXPECT_EQ(text.Edit()->geometry(), QRect(2, 2, 146, 21));
    text.SetCmpRadixVisible(true);
    // The string edit's right edge stays at 148, so showing the radix shrinks it from 146 to 135
    // pixels wide.
    EXPECT_EQ(text.Edit()->geometry(), QRect(13, 2, 135, 21));
}

class CfgBaseBinding : public ::testing::Test {
protected:
    // SPEED gets an actual value of 40 and a standard of 20; the fake is built before the control,
    // and the counters are attached only after the control exists.
    CfgBaseBinding() { source.Values("SPEED", "40", "20"); }
    FakeSource source{ControlsLayout()};
    TZEB_CfgNumeric control;
    Events events{control};
};

TEST_F(CfgBaseBinding, BindingReadsAndNeverWrites)
{
    // The lower-case path still finds SPEED, and the caption is the parameter's own name.
    control.SetCmpCfgManName("speed");
    EXPECT_EQ(control.CmpLabelCaption(), "SPEED") << "the parameter's caption without language texts";
    EXPECT_EQ(control.CmpValueMinimum(), 5);
    EXPECT_EQ(control.CmpValueMaximum(), 100);
    EXPECT_EQ(control.CmpValueStandard(), 20);
    EXPECT_EQ(control.CmpValueActual(), 40);
    EXPECT_EQ(control.Edit()->text(), "40");
    // The actual value 40 differs from the standard 20, so the state is vsStandardDiff right after
    // binding.
    EXPECT_EQ(control.ValidState(), vsStandardDiff);
    EXPECT_TRUE(source.writes.empty());
    EXPECT_EQ(events.change, 0);

    source.actual["SPEED"] = "50";
    // Setting the bound path again does not re-read it; only reInitFromCongigManager picks up the
    // new 50.
    control.SetCmpCfgManName("speed");
    EXPECT_EQ(control.CmpValueActual(), 40) << "the same path does not re-read";
    EXPECT_TRUE(control.reInitFromCongigManager());
    EXPECT_EQ(control.CmpValueActual(), 50);

    // With writing disabled, the control still re-reads its value.
    control.SetCmpCfgManEnabled(false);
    source.actual["SPEED"] = "60";
    EXPECT_TRUE(control.reInitFromCongigManager());
    EXPECT_EQ(control.CmpValueActual(), 60);
    EXPECT_EQ(events.change, 0) << "a re-read never raises a change, also when the control does not write";
    EXPECT_TRUE(source.writes.empty());
}

TEST_F(CfgBaseBinding, EnablingWritesOnlyWhatDiffers)
{
    control.SetCmpCfgManName("SPEED");
    control.SetCmpCfgManEnabled(false);
    control.SetCmpValueActual(70);
    // While writing is disabled, each value set raises a change and writes nothing.
    EXPECT_EQ(events.change, 1) << "without writing, every change is only announced";
    EXPECT_TRUE(source.writes.empty());
    int changesSeenWritten = 0;
    // The handler checks the stored value at the moment of the change, which proves the write came
    // before the change was raised.
    control.OnComponentChange = [&](TZEB_CfgBase*) { changesSeenWritten += source.actual["SPEED"] == "70"; };
    control.SetCmpCfgManEnabled(true);
    ASSERT_EQ(source.writes.size(), 1u);
    EXPECT_EQ(source.writes[0], (std::pair<std::string, std::string>{"SPEED", "70"}));
    EXPECT_EQ(changesSeenWritten, 1) << "the change follows the write";
    control.SetCmpCfgManEnabled(false);
    // Enabling again writes nothing, because the stored value already equals the control's value.
    control.SetCmpCfgManEnabled(true);
    EXPECT_EQ(source.writes.size(), 1u) << "an equal value is not written again";
}

TEST_F(CfgBaseBinding, UserCommitWritesAndAnnounces)
{
    RecordingEntry entry;
    // The change handler commits, so each change raised by the user reaches the recording entry
    // with a refresh.
    control.OnComponentChange = [](TZEB_CfgBase* sender) { sender->CommitToChangeEntry(true); };
    control.SetCmpCfgManName("SPEED");
    control.Edit()->setText("");
    QTest::keyClicks(control.Edit(), "77");
    EXPECT_TRUE(source.writes.empty()) << "typing alone takes nothing over";
    // Return takes the typed 77 over: it writes the value and commits it once.
    QTest::keyClick(control.Edit(), Qt::Key_Return);
    ASSERT_EQ(source.writes.size(), 1u);
    EXPECT_EQ(source.writes[0].second, "77");
    EXPECT_EQ(entry.calls, (std::vector<std::string>{"SPEED=77!"}));
    // Setting the value that is already stored raises no write and no new commit.
    control.SetCmpValueActual(77);
    EXPECT_EQ(source.writes.size(), 1u) << "the stored value again writes nothing";
    EXPECT_EQ(entry.calls.size(), 1u);
}

TEST_F(CfgBaseBinding, FailuresAndMissingManager)
{
    try {
        // The path is kept even though reading it fails, so a later re-read fails again.
        control.SetCmpCfgManName("NO.SUCH");
        ADD_FAILURE() << "no exception";
    } catch (const TZEB_CfgBase::EX_Component& e) {
        EXPECT_STREQ(e.what(), "Error in a base component member function");
    }
    EXPECT_EQ(control.CmpCfgManName(), "NO.SUCH") << "the path is stored before the re-read fails";
    EXPECT_FALSE(control.reInitFromCongigManager());

    // No values in the fake: GetValue fails after the limits are read.
    EXPECT_THROW(control.SetCmpCfgManName("SMALL"), TZEB_CfgBase::EX_Component);
    EXPECT_FALSE(control.reInitFromCongigManager());
    // The maximum of 254 was read before GetValue failed and is not undone.
    EXPECT_EQ(control.CmpValueMaximum(), 254) << "steps before the failure stay done";

    control.SetCmpCfgManName("");
    EXPECT_TRUE(control.reInitFromCongigManager()) << "an unbound control reads nothing";
    source.exists = false;
    // With the manager marked absent, binding reads nothing and leaves the actual value at -1.
    control.SetCmpCfgManName("SPEED");
    EXPECT_EQ(control.CmpValueActual(), -1) << "no manager: nothing is read";
    control.SetCmpValueActual(30);
    EXPECT_TRUE(source.writes.empty());
    // A commit with no manager behind it reports failure.
    EXPECT_FALSE(control.CommitToChangeEntry(true));
}

TEST_F(CfgBaseBinding, StateColoursAndPictures)
{
    control.SetCmpCfgManName("SPEED");
    // 200 is above the maximum of 100, so the state is out of range.
    control.SetCmpValueActual(200);
    EXPECT_EQ(control.ValidState(), vsOutOfRange);
    EXPECT_EQ(control.FrameColor(), plat::WinColor(TZEB_CfgBase::DEFAULT_COLOR_OUT_OF_RANGE));
    // The status pictures are loaded from the package next to the tests; without it the picture
    // checks below would mean nothing.
    ASSERT_FALSE(TZEB_CfgBase::StatusPicture(1).isNull()) << "the vazode package is beside the tests";
    EXPECT_TRUE(ShowsPicture(control));
    EXPECT_EQ(Pixel(control, 7, 8), QColor(0, 0, 0x80)) << "the exclamation mark";
    EXPECT_EQ(Pixel(control, 0, 0), control.FrameColor()) << "the silver background is dropped";
    control.SetCmpValueActual(201);
    // 200 and then 201 are both out of range, so the callback has fired twice.
    EXPECT_EQ(events.outOfRange, 2) << "fired again on every value set while out of range";

    control.SetCmpStatusColorStdDiff(0x00FF00);
    control.SetCmpValueActual(30);
    EXPECT_EQ(control.ValidState(), vsStandardDiff);
    EXPECT_EQ(control.FrameColor(), QColor(0, 0xFF, 0));
    EXPECT_TRUE(ShowsPicture(control));
    // The first call came when binding read 40; the second when 30 was set.
    EXPECT_EQ(events.stdDifferent, 2) << "found by the binding and again now";

    control.SetCmpValueActual(20);
    EXPECT_EQ(control.ValidState(), vsOk);
    // When the value is valid, the frame takes the base container's own window colour and no
    // picture is shown.
    EXPECT_EQ(control.FrameColor(), control.BaseContainer()->palette().color(QPalette::Window));
    EXPECT_FALSE(ShowsPicture(control));

    control.SetCmpRangeChecking(rcIgnore);
    // With range checking ignored, even 500 counts as valid.
    control.SetCmpValueActual(500);
    EXPECT_EQ(control.ValidState(), vsOk);
}

TEST_F(CfgBaseBinding, ImageListPicturesWhereTheListHasThem)
{
    plat::ImageList list(16, 16);
    QImage white(16, 16, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage green = white;
    green.setPixelColor(0, 0, Qt::green); // the bottom-left (white) is the transparent colour
    list.Add(white);
    list.Add(green);
    // The list holds picture 0 in white and picture 1 with one green pixel; it has no picture 2.
    control.SetCmpStatusImageList(&list);
    control.SetCmpCfgManName("SPEED");
    control.SetCmpValueActual(200);
    EXPECT_EQ(Pixel(control, 0, 0), QColor(Qt::green)) << "out of range: the list's picture 1";
    control.SetCmpValueActual(30);
    // The list has no picture 2, so the state that differs from standard falls back to the class
    // picture, which has black at (2, 8).
    EXPECT_EQ(Pixel(control, 2, 8), QColor(Qt::black)) << "differs from standard: the class picture (no picture 2)";
}

TEST_F(CfgBaseBinding, MissingPackageLeavesThePicturesEmpty)
{
    testsupport::TempDir empty;
    // The pictures are static, so loading from an empty folder clears them for every control.
    TZEB_CfgBase::LoadPictures(QString::fromStdString(empty.Path()));
    for (int id = 1; id <= 4; ++id)
        EXPECT_TRUE(TZEB_CfgBase::StatusPicture(id).isNull()) << id;
    control.SetCmpCfgManName("SPEED");
    control.SetCmpValueActual(200);
    EXPECT_EQ(control.FrameColor(), plat::WinColor(TZEB_CfgBase::DEFAULT_COLOR_OUT_OF_RANGE));
    EXPECT_FALSE(ShowsPicture(control)) << "the state shows by its colour alone";
    // Reloading from the default package puts the pictures back for the tests that follow.
    TZEB_CfgBase::LoadPictures();
    EXPECT_EQ(TZEB_CfgBase::StatusPicture(3).size(), QSize(5, 5));
    EXPECT_EQ(TZEB_CfgBase::StatusPicture(2).size(), QSize(16, 16));
}

TEST_F(CfgBaseBinding, PropertyMenuAndPanel)
{
    control.SetCmpCfgManName("SPEED");
    QStringList items;
    for (QAction* a : control.PropertyMenu()->actions())
        items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, (QStringList{"Property", "-", "Display radix mode", "Display inc/dec arrows", "-",
                                  "Set standard value"}));
    // Action 3 is "Display inc/dec arrows"; triggering it hides the arrow buttons.
    control.PropertyMenu()->actions()[3]->trigger();
    EXPECT_FALSE(control.CmpIncDecArrowsVisible());
    EXPECT_FALSE(control.UpButton()->isVisibleTo(&control));
    // Action 5 sets the standard value 20 and writes it like any other change.
    control.PropertyMenu()->actions()[5]->trigger();
    EXPECT_EQ(control.CmpValueActual(), 20);
    EXPECT_EQ(source.actual["SPEED"], "20") << "set standard writes like any change";

    std::unique_ptr<QDialog> panel(control.createPropertyPanel());
    EXPECT_EQ(panel->windowTitle(), "Property") << "no language texts";
    QStringList texts;
    for (QLabel* label : panel->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList{"Minimum", "5", "Maximum", "100", "Standard", "20"}));
    const auto labels = panel->findChildren<QLabel*>();
    // The first label sits at y 120, below the space of the hidden memo; each following pair
    // starts 10 pixels below the one before.
    EXPECT_EQ(labels[0]->pos(), QPoint(10, 120)) << "below the hidden memo";
    EXPECT_EQ(labels[2]->y(), labels[0]->y() + labels[0]->height() + 10);
    EXPECT_EQ(labels[1]->y(), labels[0]->y());
    EXPECT_TRUE(panel->findChild<QPlainTextEdit*>()->isHidden());
    // The panel ends 30 pixels below the last value label.
    EXPECT_EQ(panel->height(), labels[5]->y() + labels[5]->height() + 30);
}
