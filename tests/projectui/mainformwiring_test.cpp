// The project commands as the main window runs them: menu actions, the exit question, restart.
#include "appeditionproject.h"
#include "qt/treelist.h"
#include "support/qt/mainwindowfixture.h"
#include "tappnewform.h"
#include "tmainform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class MainFormProjects : public testsupport::MainWindowTest {
protected:
    // Answers the new-project dialog once it is up.
    static void AnswerNewProject(const QString& file, const QString& name)
    {
        QTimer::singleShot(0, [file, name] {
            auto* form = qobject_cast<TAppNewForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            form->AppFileName->setText(file);
            form->AppProjectName->setText(name);
            form->ButtonOK->click();
        });
    }
};

TEST_F(MainFormProjects, NewProjectThenExitAskedAndRestartReopens)
{
    Start();
    EXPECT_TRUE(MainForm->ProjectNew->isEnabled());
    EXPECT_FALSE(MainForm->DXRNew->isEnabled());
    AnswerNewProject("plant.txt", "Plant");
    MainForm->ProjectNew->trigger();
    ASSERT_NE(MainForm->project, nullptr);
    const std::string file = work / "plant.DCT";
    EXPECT_EQ(MainForm->projectFileName, file);
    EXPECT_EQ(MainForm->ProjectTree->Count(), 1);
    EXPECT_TRUE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(MainForm->DXRNew->isEnabled());
    EXPECT_TRUE(MainForm->windowTitle().contains("plant.DCT"));

    // Yes to the question, but the save fails: the exit stops and nothing is lost.
    MainForm->projectFileName = work / "missing/plant.DCT";
    prompts.AnswerMessage(plat::Answer::Yes);
    MainForm->ExitExecute();
    EXPECT_FALSE(MainForm->TerminateRequested());
    EXPECT_NE(MainForm->project, nullptr);

    // Cancel stops it as well; Yes with a good file saves and ends.
    prompts.AnswerMessage(plat::Answer::Cancel);
    MainForm->ExitExecute();
    EXPECT_FALSE(MainForm->TerminateRequested());
    MainForm->projectFileName = file;
    prompts.AnswerMessage(plat::Answer::Yes);
    MainForm->ExitExecute();
    EXPECT_TRUE(MainForm->TerminateRequested());
    Stop();

    Start();
    ASSERT_NE(MainForm->project, nullptr);
    EXPECT_EQ(MainForm->projectFileName, file);
    EXPECT_EQ(MainForm->ProjectTree->Count(), 1);
    EXPECT_EQ(MainForm->ProjectTree->CellText(0, 0), "Plant");
    EXPECT_FALSE(MainForm->ProjectSave->isEnabled());
    EXPECT_TRUE(MainForm->ProjectView->isEnabled());
}

} // namespace
