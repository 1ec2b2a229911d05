/*
 * Tests the property-dialog base, the dialog opener and the drag arrow against a fake
 * configuration source and a fake main window that records the changes sent to it. ThreeValues
 * binds three numeric controls to a, b and c and counts its edit steps. ShowDialog schedules code
 * that edits the modal dialog and then accepts or rejects it, while OpenDialog runs the dialog and
 * saves values on OK. The arrow tests check the scaling between values and pixel offsets, and that
 * a drag changes its control at once but writes only on release.
 */
#include "dialogopener.h"
#include "dragarrow.h"
#include "qt/picturewidget.h"
#include "support/layouttext.h"
#include "support/qt/fakemainwindow.h"
#include "support/qt/fakesource.h"
#include "tpropertydialogbase.h"
#include "tzeb_cfgnumeric.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace {

using Change = testsupport::FakeMainWindow::Change;

class ThreeValues : public TPropertyDialogBase {
public:
    explicit ThreeValues(QWidget* parent, Refresh refresh = Refresh::EachWrite)
        : TPropertyDialogBase(parent, "Values", QSize(300, 200), refresh)
    {
        // Each of the three slots gets its own numeric control, with the dialog as parent.
        for (TZEB_CfgNumeric*& control : controls)
            control = Adopt(new TZEB_CfgNumeric(this));
    }
    void InitControlExecute(QObject*) override
    {
        // Binding order is a, b, c; after OK the changes follow this order, not the order of the
        // edits, which is c then a in the test.
        BindControls({{controls[0], "a"}, {controls[1], "b"}, {controls[2], "c"}});
    }
    // Counts each edit step the base reports, so the test can check that both edits arrived while
    // the dialog was open.
    void EditStep(TZEB_CfgBase*) override { ++editSteps; }

    TZEB_CfgNumeric* controls[3];
    int editSteps = 0;
};

class KitFixture : public ::testing::Test {
protected:
    KitFixture() { source.Fill("1"); }

    // t's hex limits 0 to 64 are 0 to 100, which is where the dragged value stops below.
    FakeSource source{testsupport::LayoutText({{"a", "BYTE"}, {"b", "BYTE"}, {"c", "BYTE"}, {"t", "WORD", "<0 >64"}})};
    testsupport::FakeMainWindow main;
};

// Opens a dialog modally; edit runs on it while it shows, then OK or Cancel closes it.
bool ShowDialog(ThreeValues::Refresh refresh, bool ok, const std::function<void(ThreeValues&)>& edit,
                QPointer<ThreeValues>* seen = nullptr)
{
    // A zero-delay timer fires only once OpenDialog's modal loop runs, so the active modal widget
    // is then the new dialog.
    QTimer::singleShot(0, [=] {
        auto* dialog = dynamic_cast<ThreeValues*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (seen)
            *seen = dialog;
        edit(*dialog);
        ok ? dialog->accept() : dialog->reject();
    });
    // The first function builds the dialog, the second (null here) would fill it, and the third
    // runs on OK to save the actual values. In these tests the result is true after OK and false
    // after Cancel or a failure.
    return OpenDialog([refresh]() -> QDialog* { return new ThreeValues(nullptr, refresh); }, nullptr,
                      [](QDialog& dialog) { static_cast<ThreeValues&>(dialog).SaveActualValuesExecute(nullptr); });
}

} // namespace

TEST_F(KitFixture, PropertyDialogWritesOnlyChangedValuesAfterOkInItsOrder)
{
    const auto edit = [](ThreeValues& d) {
        d.controls[2]->SetCmpValueActual(7);
        d.controls[0]->SetCmpValueActual(5);
        EXPECT_EQ(d.editSteps, 2);
    };
    QPointer<ThreeValues> seen;
    EXPECT_FALSE(ShowDialog(ThreeValues::Refresh::EachWrite, false, edit, &seen));
    EXPECT_TRUE(main.changes.empty());
    EXPECT_TRUE(source.writes.empty());
    // After Cancel nothing is recorded or written, and the dialog no longer exists.
    EXPECT_TRUE(seen.isNull());

    EXPECT_TRUE(ShowDialog(ThreeValues::Refresh::EachWrite, true, edit));
    // With EachWrite, every recorded change carries true in its third field.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"A", "5", true}, {"C", "7", true}}));

    source.Fill("1");
    EXPECT_TRUE(ShowDialog(ThreeValues::Refresh::LastWrite, true, edit));
    // With LastWrite, only the last change carries true.
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"A", "5", false}, {"C", "7", true}}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(DialogOpener, AFailureOnTheWayIsDroppedAndTheCursorRestored)
{
    // A throwing factory yields false; the exception does not reach the caller and the busy cursor
    // is gone.
    EXPECT_FALSE(OpenDialog([]() -> QDialog* { throw std::runtime_error("no dialog"); }, nullptr, nullptr));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QPointer<QDialog> made;
    EXPECT_FALSE(OpenDialog([&made]() -> QDialog* { return made = new QDialog; },
                            [](QDialog&) { throw std::runtime_error("cannot fill"); }, nullptr));
    // When filling throws, the dialog already built is destroyed.
    EXPECT_TRUE(made.isNull());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ArrowScale, NeverDividesByANonPositiveMaximumNorOverflows)
{
    struct Offset {
        std::int32_t value, maximum;
        int width, offset;
    };
    // 50 of 100 over width 47 gives 23.5, cut to 23. Values beyond the range clamp to 0 or 47, and
    // a maximum of 0 or -1 gives 0. INT32_MAX over 1 still gives 47 without overflow.
    for (const Offset& c : std::initializer_list<Offset>{{0, 100, 47, 0},
                                                         {50, 100, 47, 23},
                                                         {100, 100, 47, 47},
                                                         {200, 100, 47, 47},
                                                         {-5, 100, 47, 0},
                                                         {5, 0, 47, 0},
                                                         {5, -1, 47, 0},
                                                         {INT32_MAX, 1, 47, 47},
                                                         {1, INT32_MAX, 47, 0}})
        EXPECT_EQ(ArrowOffset(c.value, c.maximum, c.width), c.offset) << c.value << "/" << c.maximum;
    struct Value {
        long long offset;
        std::int32_t maximum;
        int width;
        std::int32_t value;
    };
    // 23 of 47 at maximum 100 gives 48.9, cut to 48. Offsets past either end clamp to 0 or the
    // maximum. A maximum of 0 or less, or width 0, gives 0.
    for (const Value& c : std::initializer_list<Value>{{47, 100, 47, 100},
                                                       {23, 100, 47, 48},
                                                       {90, 100, 47, 100},
                                                       {-3, 100, 47, 0},
                                                       {47, INT32_MAX, 47, INT32_MAX},
                                                       {10, 0, 47, 0},
                                                       {10, -1, 47, 0},
                                                       {10, 100, 0, 0}})
        EXPECT_EQ(ArrowValue(c.offset, c.maximum, c.width), c.value) << c.offset << "/" << c.maximum;
}

TEST_F(KitFixture, DraggedArrowEditsItsControlAndTheReleaseCommitsOnce)
{
    QWidget parent;
    auto* arrow = new plat::PictureWidget(&parent);
    arrow->SetPictureSize(9, 9);
    arrow->move(0, 65);
    TZEB_CfgNumeric time(&parent);
    // Commits only while the control is enabled for the configuration manager.
    time.OnComponentChange = [](TZEB_CfgBase* sender) {
        if (sender->CmpCfgManEnabled())
            CommitControlChange(sender);
    };
    time.SetCmpCfgManName("t");
    int drawn = 0;
    TDragArrow drag(
        arrow, &time,
        [] {
            return TDragArrow::Range{10, 15, 32};
        },
        [&drawn] { ++drawn; });

    source.Values("T", "50", "0");
    time.reInitFromCongigManager();
    drag.Place();
    EXPECT_EQ(arrow->x(), 41);

    // Only the left button drags; a right-button move is refused.
    EXPECT_FALSE(drag.MoveBy(Qt::RightButton, 20));
    // A move of 500 pixels pushes past the end, so the value stops at t's maximum 100.
    EXPECT_TRUE(drag.MoveBy(Qt::LeftButton, 500));
    EXPECT_EQ(arrow->x(), 57);
    EXPECT_EQ(time.CmpValueActual(), 100);
    EXPECT_TRUE(drag.Dragging());
    EXPECT_EQ(drawn, 1);
    // During the drag the control already shows 100, but nothing is recorded or written yet.
    EXPECT_TRUE(main.changes.empty());
    EXPECT_EQ(source.actual.at("T"), "50");

    EXPECT_TRUE(drag.Release());
    // The second release finds no drag in progress.
    EXPECT_FALSE(drag.Release());
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"T", "100", true}}));

    // Dragged back to where it was: nothing to write.
    drag.MoveBy(Qt::LeftButton, -500);
    // -500 pulls to the minimum and +500 back to 100, the value the release already committed.
    drag.MoveBy(Qt::LeftButton, 500);
    drag.Release();
    EXPECT_TRUE(main.changes.empty());
}
