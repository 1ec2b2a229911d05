// The user-defined commands: their file and stored path, the list and new-command dialogs, the menu.
#include "terminalfixture.h"
#include "usercommandfile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>

namespace {

using testsupport::ReadFile;

class UserCommands : public TerminalFixture {
protected:
    // Reads the stored file path from the same settings key and value the user-command file code
    // uses.
    static std::optional<std::string> StoredPath()
    {
        plat::SettingsStore store;
        store.OpenKey(UserCommandFile::kSettingsKey, true);
        return store.ReadString(UserCommandFile::kSettingsValue);
    }
    std::vector<QString> MenuNames() const
    {
        // Collects each action's data, not its text: the text of a name with "&" is doubled to
        // "&&", while the data holds the name as typed.
        std::vector<QString> names;
        for (QAction* a : userCommands->UserCommandPopupMenu->actions())
            names.push_back(a->data().toString());
        return names;
    }
    // Opens New in the list dialog and types a command into the new-command dialog.
    void TypeNewCommand(const QString& name, const QString& command)
    {
        // Queued before the click, since ButtonNew opens the new-command dialog and the queued
        // actions run once it shows.
        WhenShown([this, name, command] {
            QTest::keyClicks(newCommand->UserCommandDialogNewCommandName, name);
            QTest::keyClicks(newCommand->UserCommandDialogNewCommand, command);
            newCommand->ButtonOK->click();
        });
        userCommands->ButtonNew->click();
    }
};

TEST_F(UserCommands, FirstStartCreatesTheDefaultFileWithVersion)
{
    MakeDialogs();
    // The stored path is relative, and the default file holds Version=V without quotes.
    EXPECT_EQ(StoredPath(), ".//default.ucf");
    EXPECT_EQ(ReadFile(root / "default.ucf"), "[UserCommandFile]\r\nVersion=V\r\n");
    ASSERT_EQ(userCommands->Commands().size(), 1u);
    EXPECT_EQ(userCommands->Commands()[0].name, "Version");
    EXPECT_EQ(userCommands->Commands()[0].command, "V");
    EXPECT_EQ(MenuNames(), std::vector<QString>{"Version"});
}

TEST_F(UserCommands, FileKeepsBlanksMergesEqualNamesAndNeverLosesTheOldFileOnAFailedSave)
{
    const std::string path = root / "cmds.ucf";
    // "Twice" and "twice" count as one name: the first spelling and place stay, the last command
    // "C" wins, and three entries are left. Quoting keeps the blanks around "  H  ".
    ASSERT_TRUE(UserCommandFile::Save(path, {{"Spaced", "  H  "}, {"Twice", "A"}, {"Other", "B"}, {"twice", "C"}}));
    EXPECT_EQ(ReadFile(path), "[UserCommandFile]\r\nSpaced=\"  H  \"\r\nTwice=\"C\"\r\nOther=\"B\"\r\n");
    const std::vector<UserCommand> back = UserCommandFile::Read(path);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].command, "  H  ");
    EXPECT_EQ(back[1].command, "C");

    // An empty list keeps the section; the empty row has no name to be written under.
    ASSERT_TRUE(UserCommandFile::Save(path, {{"", ""}}));
    // A row with no name writes nothing, so only the section line is left.
    EXPECT_EQ(ReadFile(path), "[UserCommandFile]\r\n");
    EXPECT_TRUE(UserCommandFile::Read(path).empty());

    // Everything else the file held is gone after a save.
    root.WriteFile("cmds.ucf", "; mine\r\n[Other]\r\nx=1\r\n[UserCommandFile]\r\nA=\"1\"\r\n");
    // Reading and saving again drops the comment and the [Other] section.
    ASSERT_TRUE(UserCommandFile::Save(path, UserCommandFile::Read(path)));
    EXPECT_EQ(ReadFile(path), "[UserCommandFile]\r\nA=\"1\"\r\n");

    // A name the file cannot hold fails the save as a whole.
    EXPECT_FALSE(UserCommandFile::Save(path, {{"B", "2"}, {"bad\nname", "3"}}));
    EXPECT_EQ(ReadFile(path), "[UserCommandFile]\r\nA=\"1\"\r\n");
    for (const auto& entry : std::filesystem::directory_iterator(root.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".cmds.ucf."), std::string::npos) << "temporary file left";
}

TEST_F(UserCommands, APipeNamedAsTheFileIsNeverOpened)
{
    // Opening a FIFO for reading with no writer blocks, so a hang here would mean the file was
    // opened. On failure, Load leaves the given list as it was.
    ASSERT_EQ(::mkfifo((root / "pipe.ucf").c_str(), 0600), 0);
    std::vector<UserCommand> commands{{"kept", "K"}};
    EXPECT_FALSE(UserCommandFile::Load(root / "pipe.ucf", commands));
    EXPECT_EQ(commands.size(), 1u);
    EXPECT_TRUE(UserCommandFile::Read(root / "pipe.ucf").empty());
}

TEST_F(UserCommands, NewDialogRefusesWhatWouldBreakTheFile)
{
    MakeDialogs();
    TTerminalCommandUserDefineNewForm& form = *newCommand;
    const struct {
        QString name, command;
        const char* key;
    } refused[] = {
        {"a=b", "V", "error_name"}, {"[x]", "V", "error_name"},      {";x", "V", "error_name"},
        {"   ", "V", "error_name"}, {"ok", "H\nV", "error_command"}, {"ok", QString("H") + QChar(0), "error_command"},
    };
    // For each refused input, OK must leave the dialog open and give exactly one message. Cancel
    // then closes it, so exec returns Rejected.
    for (const auto& c : refused) {
        prompts.messages.clear();
        bool stillOpen = false;
        WhenShown([&] {
            form.UserCommandDialogNewCommandName->setText(c.name);
            form.UserCommandDialogNewCommand->setText(c.command);
            form.ButtonOK->click();
            stillOpen = form.isVisible();
            form.ButtonCancel->click();
        });
        form.UserCommandDialogNewCommandName->clear();
        form.UserCommandDialogNewCommand->clear();
        EXPECT_EQ(form.exec(), QDialog::Rejected);
        EXPECT_TRUE(stillOpen) << c.name.toStdString();
        ASSERT_EQ(prompts.messages.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(prompts.messages[0].text, LangText("TERMINAL_CMD_DEF_NEW", c.key));
        // Compares against the bare key to catch a lookup that found no text.
        EXPECT_NE(prompts.messages[0].text, QString(c.key)) << "text missing from the language file";
    }

    // OK waits for a name and a command; the code list appends its character.
    form.UserCommandDialogNewCommandName->clear();
    form.UserCommandDialogNewCommand->clear();
    // The command field stays off until a name is typed, and OK stays off until a command is typed
    // too.
    WhenShown([&] {
        EXPECT_FALSE(form.ButtonOK->isEnabled());
        EXPECT_FALSE(form.UserCommandDialogNewCommand->isEnabled());
        QTest::keyClicks(form.UserCommandDialogNewCommandName, "Start");
        EXPECT_TRUE(form.UserCommandDialogNewCommand->isEnabled());
        EXPECT_FALSE(form.ButtonOK->isEnabled());
        EXPECT_EQ(form.UserCommandDialogNewCommandASCII->currentIndex(), -1);
        form.UserCommandDialogNewCommandASCII->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, so the signal is sent by hand; that is what
        // appends QChar(2) before the typed "S".
        emit form.UserCommandDialogNewCommandASCII->activated(2);
        QTest::keyClicks(form.UserCommandDialogNewCommand, "S");
        form.ButtonOK->click();
    });
    ASSERT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(form.UserCommandDialogNewCommand->text(), QString(QChar(2)) + "S");
}

TEST_F(UserCommands, ListEditsAndCancelAfterLoadKeepTheEarlierFile)
{
    root.WriteFile("other.ucf", "[UserCommandFile]\r\nOne=\"1\"\r\nTwo=\"2\"\r\n");
    MakeDialogs();
    prompts.AnswerFile(QString::fromStdString(root / "other.ucf"));
    // Load fills the list and enables OK, and the title ends with the loaded file's name. Cancel
    // then keeps the stored path and the menu as they were.
    WhenShown([this] {
        EXPECT_FALSE(userCommands->ButtonOK->isEnabled());
        userCommands->ButtonLoad->click();
        EXPECT_TRUE(userCommands->ButtonOK->isEnabled());
        EXPECT_EQ(userCommands->Commands().size(), 2u);
        EXPECT_TRUE(userCommands->windowTitle().endsWith("other.ucf]"));
        userCommands->ButtonCancel->click();
    });
    userCommands->DisplayUserCommandDefineFormExecute();
    EXPECT_EQ(StoredPath(), ".//default.ucf");
    EXPECT_EQ(MenuNames(), std::vector<QString>{"Version"});

    // Delete of the only row leaves one empty row; New then fills it.
    WhenShown([this] {
        // The static selected row is set directly instead of by clicking a cell.
        TTerminalCommandUserDefineForm::selectedUserCommandRow = 1;
        userCommands->ButtonDelete->click();
        ASSERT_EQ(userCommands->TerminalCommandUserDefineStringGrid->rowCount(), 1);
        EXPECT_EQ(userCommands->Commands()[0].name, "");
        // The first New fills the empty row left by Delete, and the second appends a row, giving
        // two.
        TypeNewCommand("Reset", "H");
        TypeNewCommand("A&B", "X");
        EXPECT_EQ(userCommands->TerminalCommandUserDefineStringGrid->rowCount(), 2);
        // Change acts on the selected row.
        userCommands->TerminalCommandUserDefineStringGrid->setCurrentCell(1, 0);
        // Change opens the new-command dialog already filled from the selected row. Typing "Y"
        // appends to "X", which gives "XY" in the file.
        WhenShown([this] {
            EXPECT_EQ(newCommand->UserCommandDialogNewCommandName->text(), "A&B");
            QTest::keyClicks(newCommand->UserCommandDialogNewCommand, "Y");
            newCommand->ButtonOK->click();
        });
        userCommands->ButtonChange->click();
        userCommands->ButtonOK->click();
    });
    userCommands->DisplayUserCommandDefineFormExecute();
    EXPECT_EQ(ReadFile(root / "default.ucf"), "[UserCommandFile]\r\nReset=\"H\"\r\nA&B=\"XY\"\r\n");
    EXPECT_EQ(MenuNames(), (std::vector<QString>{"Reset", "A&B"}));
    // The action text doubles "&" so Qt does not take it as a shortcut marker.
    EXPECT_EQ(userCommands->UserCommandPopupMenu->actions()[1]->text(), "A&&B");
    EXPECT_EQ(prompts.unanswered, 0);
}

// A command made in the dialog survives a restart and goes to the device from the menu; the
// terminal's User action sends the one last chosen again.
TEST_F(UserCommands, CommandMadeBeforeARestartIsSentFromTheMenu)
{
    MakeDialogs();
    OpenTerminal();
    WhenShown([this] {
        // The blanks around "+S" are kept all the way to the device.
        TypeNewCommand("Scan on", " +S ");
        userCommands->ButtonOK->click();
    });
    terminal->TerminalDefineCommandExecute();
    EXPECT_EQ(MenuNames(), (std::vector<QString>{"Version", "Scan on"}));

    // The program ends and starts again with the same settings and file.
    CloseTerminal();
    // Closing the terminal and dropping every dialog before MakeDialogs stands in for a restart on
    // the same settings and file.
    userCommands.reset();
    newCommand.reset();
    options.reset();
    MakeDialogs();
    OpenTerminal();
    ASSERT_EQ(MenuNames(), (std::vector<QString>{"Version", "Scan on"}));

    testsupport::SimDevice& sim = Connect(5);
    QAction* item = userCommands->UserCommandPopupMenu->actions()[1];
    item->trigger();
    ASSERT_TRUE(sim.WaitReceived(1, std::chrono::seconds(5)));
    EXPECT_EQ(sim.Received()[0], " +S ");
    // Only the triggered item is checked afterwards. TerminalSendUserCommand resends that item's
    // command.
    EXPECT_TRUE(item->isChecked());
    EXPECT_FALSE(userCommands->UserCommandPopupMenu->actions()[0]->isChecked());
    terminal->TerminalSendUserCommand->trigger();
    ASSERT_TRUE(sim.WaitReceived(2, std::chrono::seconds(5)));
    EXPECT_EQ(sim.Received()[1], " +S ");
    EXPECT_TRUE(terminal->TerminalSendUserCommand->isEnabled());
    // The sent frames show in the log.
    EXPECT_TRUE(WaitFor([this] { return LogLines().size() == 2; }));
    // The transmit info "PC   -> " is followed by the command's own leading blank.
    EXPECT_EQ(LogLines()[0], "PC   ->  +S ");
}

} // namespace
