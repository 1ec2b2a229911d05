/*
 * Tests the new-command dialog: its texts and code list, how the loop and interval edits and OK
 * are enabled from what is typed, and how picking a code adds it to the command.
 */
#include "langreader.h"
#include "langtext.h"
#include "support/tempdir.h"
#include "tterminalcommandexecutenewform.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

TEST(NewCommandForm, OkNeedsACommandItsLoopAndItsInterval)
{
    LangReader texts(testsupport::BinDir() + "/language/dct_language_eng.cfg");
    TTerminalCommandExecuteNewForm form;
    form.show();
    EXPECT_EQ(form.windowTitle(), LangHeadline("TERMINAL_CMD_EXECUTE"));
    EXPECT_EQ(form.OKButton->text(), LangText("BUTTONS", "ok"));
    EXPECT_FALSE(form.OKButton->isEnabled());
    EXPECT_EQ(form.CommandASCII->currentIndex(), -1);
    // One combo entry per code list entry, the same 134 that TERMINAL_CODE_LIST_SIZE gives, with
    // none selected at first.
    ASSERT_EQ(form.CommandASCII->count(), 134);

    struct Case {
        const char* command;
        const char* loop;
        const char* interval;
        bool loopOn, intervalOn, ok;
    } cases[] = {
        {"", "2", "100", false, false, false},
        {"V", "", "100", true, false, false},
        {"V", "2", "", true, true, false},
        {"V", "2", "100", true, true, true},
    };
    // Each case fills all three edits, command last. Loop is enabled once there is a command,
    // interval once loop has text too, and OK only when all three are filled.
    for (const Case& c : cases) {
        form.Loop->setText(c.loop);
        form.Interval->setText(c.interval);
        form.Command->setText(c.command);
        EXPECT_EQ(form.Loop->isEnabled(), c.loopOn) << c.command << "/" << c.loop << "/" << c.interval;
        EXPECT_EQ(form.Interval->isEnabled(), c.intervalOn) << c.command << "/" << c.loop << "/" << c.interval;
        EXPECT_EQ(form.OKButton->isEnabled(), c.ok) << c.command << "/" << c.loop << "/" << c.interval;
    }

    form.Command->setText("V");
    // Activating entry 2 appends the character with code 2 to the command text.
    emit form.CommandASCII->activated(2);
    EXPECT_EQ(form.Command->text(), QString("V") + QChar(2));
}

} // namespace
