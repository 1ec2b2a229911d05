// The Output page of a reader with an output channel, on the DXR 61's sample reader: a menu choice
// goes to the slot whose menu is open, however the menu was opened.
#include "dxr61models.h"
#include "qt/picturewidget.h"
#include "support/qt/pointerevents.h"
#include "tdxr5xoutputpage.h"

#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using Change = testsupport::FakeMainWindow::Change;

class OutputPage : public Dxr61Sample {
protected:
    TDXR5xOutputPage& Page() { return *Pages().output; }
    // While the slot's menu is open, its entry item (1 to 15) is chosen.
    void ChooseWhenOpen(int slot, int item)
    {
        QMenu* menu = Page().SlotButton(slot)->menu();
        QTimer::singleShot(0, [menu, item] {
            ASSERT_TRUE(menu->isVisible());
            menu->actions()[item - 1]->trigger();
            menu->close();
        });
    }
};

} // namespace

TEST_F(OutputPage, AChoiceGoesToTheSlotWhoseMenuIsOpen)
{
    TDXR5xOutputPage& page = Page();
    form->GraphicConfigPageControl->setCurrentWidget(page.Sheet());
    MoveOn(page.OutputTitlePanel, {3, 3});
    ASSERT_FALSE(page.OutputTitlePanelConfig->isHidden());
    // The pointer rests on the first slot; the keyboard opens the second one's menu.
    MoveOn(page.SlotButton(1), {3, 3});
    ChooseWhenOpen(2, 4);
    QTest::keyClick(page.SlotButton(2), Qt::Key_F4);
    EXPECT_EQ(page.CurrentFormatterSlot(), 2);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"OUTPUT.TITLE_HEADER_MODES.MODE2", "768", true}}));

    // Opened from the keyboard again, with Alt and the down key, on the fourth slot.
    ChooseWhenOpen(4, 4);
    QTest::keyClick(page.SlotButton(4), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(main.TakeChanges(), (std::vector<Change>{{"OUTPUT.TITLE_HEADER_MODES.MODE4", "3", true}}));
    // The open menu shows its slot's token ticked.
    EXPECT_TRUE(page.SlotButton(4)->menu()->actions()[3]->isChecked());
}
