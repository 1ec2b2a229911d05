// The Output page of a reader with an output channel, on the sample readers of the DXR 61 and DXR 62:
// a menu choice goes to the slot whose menu is open, however the menu was opened; the monitor of a
// message in one line.
#include "dxr61models.h"
#include "dxr62models.h"
#include "qt/picturewidget.h"
#include "support/qt/pointerevents.h"
#include "tdxr5xoutputpage.h"

#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using Change = testsupport::FakeMainWindow::Change;

class OutputPage : public Dxr5xModelTest {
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

TEST_P(OutputPage, AChoiceGoesToTheSlotWhoseMenuIsOpen)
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

TEST_P(OutputPage, InOneLineTheMonitorHoldsTheTitleAndEachLabelsTokens)
{
    // Two title tokens, one label header and one label footer token, two labels.
    const std::pair<const char*, const char*> values[] = {
        {"output.title_header_modes.mode1", "4096"}, {"output.title_header_modes.mode2", "512"},
        {"output.title_header_modes.mode3", "0"},    {"output.title_header_modes.mode4", "0"},
        {"output.label_header_modes.mode1", "4096"}, {"output.label_footer_modes.mode1", "8192"},
        {"output.formatter_modes.label_output", "0"}};
    for (const auto& [path, value] : values)
        Set(path, value);
    for (const char* strip : {"label_header_modes", "label_footer_modes"})
        for (int mode = 2; mode <= 6; ++mode)
            Set(std::string("output.") + strip + ".mode" + std::to_string(mode), "0");
    SetAndRefresh("decode.property.labels_to_decode", "2");
    SetAndRefresh("output.formatter_modes.message_mode", "1");
    EXPECT_EQ(Page().OutputMonitorImage->Picture().size(), QSize(355, 40));
}

INSTANTIATE_TEST_SUITE_P(Readers, OutputPage, ::testing::Values(&Dxr61Model, &Dxr62Model), ModelName);
