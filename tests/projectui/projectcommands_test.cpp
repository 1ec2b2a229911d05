/*
 * Drives ProjectCommands and ProjectTreePane against a FakeProjectWindow, then checks the files on
 * disk, the window's recorded state and the notes it was sent. The fixture builds the window, the
 * pane and the commands in that order: the pane takes the window, and the commands take both. Make
 * rebuilds all three from nothing, so only the files and the settings store carry over between
 * instances. Dialogs are answered by scripts queued on window->scripts, which RunDialog takes
 * front first. Message boxes and file choices are answered by ScriptedPrompts, and the settings
 * and current folder point into temporary directories.
 */
#include "cfgbasedevice.h"
#include "fakeprojectwindow.h"
#include "langreader.h"
#include "mscsaveofstream.h"
#include "posix/paths.h"
#include "projectcommands.h"
#include "projecttreepane.h"
#include "qt/imagelist.h"
#include "qt/settingsstore.h"
#include "support/filesizelimit.h"
#include "support/nestedproject.h"
#include "support/qt/scriptedprompts.h"
#include "support/simdevice.h"
#include "support/tempdir.h"
#include "tappnewform.h"
#include "tnewdeviceform.h"
#include "tnewsectionform.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using plat::Answer;

// Model codes passed to AddDevice. The tree test expects a reader made with kDXR51 to show picture
// 4 and a connection unit made with kNX90 to show picture 11.
constexpr int kDXR51 = 0x510;
constexpr int kNX90 = 0xB00;

// Devices get the staged standard files and a silent line on COM1; settings, prompts and the
// working folder are the test's own.
class ProjectCommandsTest : public ::testing::Test {
protected:
    ProjectCommandsTest() : images(16, 16)
    {
        line.SetMode(testsupport::SimDevice::Mode::Silent);
        line.BindCom(1);
        // The previous data root and current folder are kept so the destructor can put them back;
        // without that, later tests in the process would run inside this test's deleted folders.
        previousRoot = plat::DataRoot();
        plat::SetDataRoot(testsupport::BinDir());
        // Settings go to a private temporary folder, so LoadLastProject sees only the Path value
        // that this test's own SaveLastProject or fallback wrote.
        plat::SettingsStore::SetFolder(QString::fromStdString(settings.Path()));
        previousDir = QDir::currentPath();
        // Bare file names typed into the new-project dialog resolve inside the temporary folder,
        // as the default-file test checks against QDir::currentPath().
        QDir::setCurrent(QString::fromStdString(work.Path()));
        // The 18 pictures get distinct hues, 0 to 340 in steps of 20, so comparing Picture(index)
        // with a tree row tells each index apart; the tree test uses indices up to 17.
        for (int i = 0; i < 18; ++i) {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i * 20, 200, 200));
            images.Add(picture);
        }
        // Make runs last because the pane is built with the image list filled above.
        Make();
    }
    ~ProjectCommandsTest() override
    {
        // Teardown is the reverse of Make, and it happens before the current folder and settings
        // folder are restored.
        commands.reset();
        pane.reset();
        QDir::setCurrent(previousDir);
        plat::SettingsStore::SetFolder(QString());
        plat::SetDataRoot(previousRoot);
    }

    // A fresh main window, as after a restart.
    void Make()
    {
        // The commands go before the pane, and both go before the window is replaced, since each
        // was built on the old window.
        commands.reset();
        pane.reset();
        window = std::make_unique<FakeProjectWindow>();
        pane = std::make_unique<ProjectTreePane>(*window, &images, nullptr);
        commands = std::make_unique<ProjectCommands>(*window, *pane, nullptr);
    }

    // Answers the new-project dialog with a file name and a project name.
    void ScriptNewProject(const QString& file, const QString& name)
    {
        // A dynamic_cast to a reference throws std::bad_cast on a different dialog type, so a
        // dialog that comes up out of order fails the test. The script returns Accepted only when
        // the form has enabled OK, so a name the form refuses behaves like a user who cannot press
        // OK.
        window->scripts.push_back([file, name](QDialog& d) {
            auto& form = dynamic_cast<TAppNewForm&>(d);
            form.AppFileName->setText(file);
            form.AppProjectName->setText(name);
            form.AppProjectDescription->setPlainText("Line 4");
            return form.ButtonOK->isEnabled() ? QDialog::Accepted : QDialog::Rejected;
        });
    }

    // An ASSERT inside a helper only ends the helper, not the calling test. With the defaults the
    // file lands as plant.DCT in the working folder.
    void NewProject(const QString& file = "plant", const QString& name = "Plant")
    {
        ScriptNewProject(file, name);
        commands->New();
        ASSERT_NE(window->project, nullptr);
    }

    // Both the caret and treePath are set because the commands read the selection through
    // CurrentTreePath; the path is built by the pane itself, e.g. "AMn" for row 3 in the tree
    // test.
    void SelectRow(int row)
    {
        window->tree.SetCaretIndex(row);
        std::string path;
        pane->AppendTreeItemPath(path, row);
        window->treePath = path;
    }

    QImage Picture(int index) const { return images.Masked(index); }
    std::string Work(const std::string& name) const { return work / name; }

    // Members are destroyed in reverse order, so the temporary folders outlive the commands, pane
    // and window that may still hold paths into them.
    testsupport::TempDir work;
    testsupport::TempDir settings;
    testsupport::SimDevice line;
    testsupport::ScriptedPrompts prompts;
    plat::ImageList images;
    std::string previousRoot;
    QString previousDir;
    std::unique_ptr<FakeProjectWindow> window;
    std::unique_ptr<ProjectTreePane> pane;
    std::unique_ptr<ProjectCommands> commands;
};

// The table shows the rule: everything from the first dot is replaced by the edition's extension.
// A name keeps its own extension only if that extension already starts with the edition's one,
// ignoring case. So "a.b.c" becomes a.DCT, "plant.dct" keeps its lower case, and ".tqcx" stays for
// .TQC while ".tq" does not.
TEST(ProjectPathTest, NamesBecomeFilesOfTheEdition)
{
    struct Case {
        const char* name;
        const char* ext;
        const char* path;
    } cases[] = {
        {"Noname.DCT", ".DCT", "F/Noname.DCT"},
        {"plant.txt", ".DCT", "F/plant.DCT"},
        {"plant.dct", ".DCT", "F/plant.dct"},
        {"a.b.c", ".DCT", "F/a.DCT"},
        {"x", ".DCT", "F/x.DCT"},
        {"x.kct", ".DCT", "F/x.DCT"},
        {"X.dct", ".DCT", "F/X.dct"},
        {"x.kct", ".KCT", "F/x.kct"},
        {"p.tq", ".TQC", "F/p.TQC"},
        {"p.tqcx", ".TQC", "F/p.tqcx"},
    };
    // Streaming c.name labels a failing row.
    for (const Case& c : cases)
        EXPECT_EQ(ProjectCommands::NewProjectPath("F", c.name, c.ext), c.path) << c.name;
}

TEST_F(ProjectCommandsTest, NewProjectIsWrittenAndShownUnsaved)
{
    NewProject("plant.txt", "Plant");
    EXPECT_TRUE(std::filesystem::exists(Work("plant.DCT")));
    EXPECT_EQ(window->fileName, Work("plant.DCT"));
    EXPECT_TRUE(window->save); // asks at exit although just written
    EXPECT_EQ(window->caption, "application_name [ " + QString::fromStdString(Work("plant.DCT")) + " ] ");
    ASSERT_EQ(window->tree.Count(), 1);
    EXPECT_EQ(window->tree.CellText(0, 0), "Plant");
    // A root row carries its kind, PROJECT, as item data.
    EXPECT_EQ(window->tree.ItemData(0), quintptr(PROJECT));
    EXPECT_EQ(window->project->GetDescription(), "Line 4");
    // The project was shown once, and no note came from a successful create.
    EXPECT_EQ(window->shown, 1);
    EXPECT_TRUE(window->notes.empty());
}

TEST_F(ProjectCommandsTest, NewProjectOverAnExistingFileAsksFirst)
{
    testsupport::TempDir other;
    work.WriteFile("plant.DCT", "old");
    ScriptNewProject("plant", "Plant");
    // No to the overwrite question cancels the whole command.
    prompts.AnswerMessage(Answer::No);
    commands->New();
    EXPECT_EQ(window->project, nullptr);
    // The untouched content shows the question comes before anything is written.
    EXPECT_EQ(testsupport::ReadFile(Work("plant.DCT")), "old");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "warning.prj_file_overwrite");

    // The first script was used up, so the second attempt needs its own.
    ScriptNewProject("plant", "Plant");
    prompts.AnswerMessage(Answer::Yes);
    commands->New();
    EXPECT_NE(window->project, nullptr);
    EXPECT_NE(testsupport::ReadFile(Work("plant.DCT")), "old");
}

TEST_F(ProjectCommandsTest, SavedProjectReopensAfterRestart)
{
    NewProject();
    SelectRow(0);
    // The device lands under the root "Plant", and GetDevice finds it below as "PlantReader1", the
    // section name followed by the device name.
    window->project->AddDevice(PROJECT, "Plant", kDeviceClassReader, kDXR51, "Reader1", "DXR51V0301");
    ASSERT_TRUE(commands->Save());
    EXPECT_FALSE(window->save);
    // The file path is stored in the settings under ProjectKey; Make then discards the window, so
    // only this setting and the saved file lead the next instance back.
    commands->SaveLastProject();

    Make();
    commands->LoadLastProject();
    ASSERT_NE(window->project, nullptr);
    EXPECT_EQ(window->fileName, Work("plant.DCT"));
    EXPECT_FALSE(window->save);
    ASSERT_EQ(window->tree.Count(), 2);
    EXPECT_EQ(window->tree.CellText(1, 0), "Reader1");
    // After loading, the caret row is also selected.
    EXPECT_TRUE(window->tree.IsRowSelected(window->tree.CaretIndex()));
    EXPECT_NE(window->project->GetDevice("PlantReader1"), nullptr);
}

TEST_F(ProjectCommandsTest, StartUpWithoutSettingFallsBackToDefaultFile)
{
    // With an empty settings folder nothing opens, yet a default file name is written to Path for
    // the next start.
    commands->LoadLastProject();
    EXPECT_EQ(window->project, nullptr);
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(window->ProjectKey(), false));
    EXPECT_EQ(store.ReadString("Path").value_or(""), "default_projekt_file_name");
    store.CloseKey();

    // Naming the file DEFAULT makes it the one the next start opens without any stored path.
    NewProject("DEFAULT", "Plant");
    Make();
    commands->LoadLastProject();
    ASSERT_NE(window->project, nullptr);
    EXPECT_EQ(window->fileName, (QDir::currentPath() + "/DEFAULT.DCT").toStdString());
}

// Every file that cannot be read as a project is named with its reason; the open project and its
// file name stay as they were, through LoadProject and Open alike.
TEST_F(ProjectCommandsTest, UnreadableProjectFilesAreNamedWithTheirReasonAndChangeNothing)
{
    // With the English language file loaded, messages hold translated text that the reasons can be
    // matched against; tests without one see the bare keys.
    LangReader language{testsupport::BinDir() + "/language/dct_language_eng.cfg"};
    NewProject();
    ASSERT_TRUE(commands->Save());
    // The pointer is kept to check that the very same project stays open, not merely some project.
    const AppEditionProject* open = window->project.get();
    const std::string before = window->fileName;
    const std::string good = testsupport::ReadFile(before);

    // A directory that carries a project file name.
    std::filesystem::create_directory(Work("folder.DCT"));
    work.WriteFile("broken.DCT", "not a container");
    // Half of a valid file.
    work.WriteFile("truncated.DCT", good.substr(0, good.size() / 2));
    // Writing through MscSaveOFStream produces a container that passes its own check, so these
    // cases fail on the body instead.
    auto packed = [this](const std::string& name, const std::string& text) {
        MscSaveOFStream out(Work(name), std::ios::out, 1);
        out << text;
    };
    packed("garbage.DCT", "{ 99 nothing like a project }");
    // Three levels cut in half: the container is whole but the body cannot be read.
    const std::string nested = testsupport::NestedProjectText(3);
    packed("cutbody.DCT", nested.substr(0, nested.size() / 2));
    // 50000 levels; the expected reason shows the reader refuses nesting beyond 64 levels.
    packed("deep.DCT", testsupport::NestedProjectText(50000));
    std::string other = testsupport::NestedProjectText(2);
    // Swapping the first "11100000" for other digits leaves a readable body that is reported as no
    // project of this program.
    other.replace(other.find("11100000"), 8, "12345678");
    packed("other.DCT", other);

    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"missing.DCT", "does not exist"},
        {"folder.DCT", "a folder or a device"},
        {"broken.DCT", "check sum does not match"},
        {"truncated.DCT", "check sum does not match"},
        {"garbage.DCT", "no project of this program"},
        {"cutbody.DCT", "no readable project"},
        {"deep.DCT", "more than 64 levels"},
        {"other.DCT", "no project of this program"},
    };
    // For every file the load fails, the open project and file name stay, and exactly one error
    // box names both the path and the reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        prompts.messages.clear();
        EXPECT_FALSE(commands->LoadProject(Work(c.file)));
        EXPECT_EQ(window->project.get(), open);
        EXPECT_EQ(window->fileName, before);
        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString text = prompts.messages[0].text;
        EXPECT_TRUE(text.contains(QString::fromStdString(Work(c.file)))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        EXPECT_EQ(prompts.messages[0].caption, "Error");
        EXPECT_EQ(prompts.messages[0].icon, plat::MessageIcon::Error);
    }
    // Load failures go only to the message box, never through Notify, and the tree is not rebuilt.
    EXPECT_TRUE(window->notes.empty());
    EXPECT_EQ(window->tree.Count(), 1);

    // Open reports the same and keeps the communication stack as it was.
    prompts.messages.clear();
    // The counter is taken to show that a failed Open does not call RebuildProtocol.
    const int protocols = window->protocols;
    // The file dialog answers with the truncated file.
    prompts.AnswerFile(QString::fromStdString(Work("truncated.DCT")));
    commands->Open();
    EXPECT_EQ(window->project.get(), open);
    EXPECT_EQ(window->protocols, protocols);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains("truncated.DCT"));
}

// A damaged last project at start-up is named; the program goes on without a project.
TEST_F(ProjectCommandsTest, DamagedLastProjectIsReportedAtStartUp)
{
    // The German language file shows that the start-up report is translated as well.
    LangReader language{testsupport::BinDir() + "/language/dct_language_de.cfg"};
    NewProject("DEFAULT", "Plant");
    const std::string good = testsupport::ReadFile(window->fileName);
    // Dropping the last 20 bytes is enough to break the check sum.
    work.WriteFile("DEFAULT.DCT", good.substr(0, good.size() - 20));
    Make();
    commands->LoadLastProject();
    EXPECT_EQ(window->project, nullptr);
    // Unlike a failed LoadProject, a failed start leaves no file name, because there was no
    // project before.
    EXPECT_EQ(window->fileName, "");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.startsWith("Die Projektdatei " + QString::fromStdString(Work("DEFAULT.DCT"))))
        << prompts.messages[0].text.toStdString();
    EXPECT_TRUE(prompts.messages[0].text.contains("Prüfsumme"));
}

TEST_F(ProjectCommandsTest, UnsavedQuestionOnNewOpenAndExit)
{
    NewProject();
    std::string first = testsupport::ReadFile(window->fileName);

    // Cancel: New ends with nothing changed.
    prompts.AnswerMessage(Answer::Cancel);
    // Cancel ends New before its dialog runs, and the unsaved project stays.
    commands->New();
    EXPECT_EQ(window->project->GetMainProjects().count("Plant"), 1u);
    EXPECT_TRUE(window->save);
    EXPECT_EQ(prompts.messages.back().text, "warning.file_not_saved");
    EXPECT_EQ(prompts.messages.back().buttons, plat::MessageButtons::YesNoCancel);

    // No: Open goes on without saving (and here the dialog is cancelled).
    prompts.AnswerMessage(Answer::No);
    commands->Open();
    // One file request shows Open went on to its dialog after No.
    EXPECT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_TRUE(window->save);

    // Yes: saved first, then the question is answered for exit.
    prompts.AnswerMessage(Answer::Yes);
    // Yes saves first, then lets the command go on.
    EXPECT_TRUE(commands->AskUnsaved());
    EXPECT_FALSE(window->save);
    // With save now false no question is asked, so the total stays at three: Cancel, No and Yes.
    EXPECT_TRUE(commands->AskUnsaved()); // nothing to ask any more
    EXPECT_EQ(prompts.messages.size(), 3u);

    // Yes, but the save fails: the command stops as Cancel would.
    window->save = true;
    // A path in a folder that does not exist makes the save fail.
    window->fileName = Work("missing/folder/plant.DCT");
    prompts.AnswerMessage(Answer::Yes);
    EXPECT_FALSE(commands->AskUnsaved());
    EXPECT_EQ(window->notes.back(), "error.cannot_save_prj");
    ScriptNewProject("other", "Other");
    prompts.AnswerMessage(Answer::Yes);
    commands->New();
    EXPECT_EQ(window->project->GetMainProjects().count("Plant"), 1u);
    // The script still queued shows New stopped before its dialog.
    EXPECT_EQ(window->scripts.size(), 1u); // the dialog never came
}

TEST_F(ProjectCommandsTest, FailedSaveKeepsTheOldFile)
{
    NewProject();
    ASSERT_TRUE(commands->Save());
    std::string before = testsupport::ReadFile(window->fileName);
    window->project->AddSection(MULTINET, "PlantLine");
    window->save = true;

    {
        // The disk fills up halfway through the save.
        testsupport::FileSizeLimit full(16);
        EXPECT_FALSE(commands->Save());
    }

    // The previous bytes are still there, and the project stays marked unsaved with a single note.
    EXPECT_EQ(testsupport::ReadFile(window->fileName), before);
    EXPECT_EQ(window->notes, std::vector<std::string>{"error.cannot_save_prj"});
    EXPECT_TRUE(window->save);
}

TEST_F(ProjectCommandsTest, ReadOnlyFileLeadsToSaveAs)
{
    NewProject();
    namespace fs = std::filesystem;
    // Only the owner may read, so a plain save to this path is refused.
    fs::permissions(window->fileName, fs::perms::owner_read);
    prompts.AnswerFile(""); // cancel the save-as dialog
    // Save notices the read-only file, notes it and offers save-as; the empty answer cancels,
    // leaving the project unsaved.
    EXPECT_FALSE(commands->Save());
    EXPECT_EQ(window->notes, std::vector<std::string>{"message.prj_file_is_read_only"});
    EXPECT_TRUE(window->save);

    // With a path given, save-as writes the copy and moves the file name and caption to it.
    prompts.AnswerFile(QString::fromStdString(Work("copy.DCT")));
    EXPECT_TRUE(commands->Save());
    EXPECT_EQ(window->fileName, Work("copy.DCT"));
    EXPECT_TRUE(window->caption.contains("copy.DCT"));
    EXPECT_TRUE(fs::exists(Work("copy.DCT")));
    EXPECT_FALSE(window->save);
}

TEST_F(ProjectCommandsTest, TreeShowsKindsAndModels)
{
    // Unknown ids give -1; the known ones match the pictures in the rows below.
    EXPECT_EQ(ProjectTreePane::DevicePictureIndex(0x01000510), 4);
    EXPECT_EQ(ProjectTreePane::DevicePictureIndex(0x02000B00), 11);
    EXPECT_EQ(ProjectTreePane::DevicePictureIndex(0x01001202), 5);
    EXPECT_EQ(ProjectTreePane::DevicePictureIndex(0x01000191), 15);
    EXPECT_EQ(ProjectTreePane::DevicePictureIndex(0x03000510), -1);
    EXPECT_EQ(ProjectTreePane::DevicePictureIndex(0x01000999), -1);

    window->project = std::make_unique<AppDXRConfigTool>(0xFFFFFFFF, "u", "d");
    AppEditionProject& p = *window->project;
    // Roots added B then A appear A first. Names that start with a parent's name appear under that
    // parent with the prefix cut, so "AM" shows as "M" and "AS" as a sub-project "S".
    p.AddSection(PROJECT, "B");
    p.AddSection(PROJECT, "A");
    p.AddDevice(PROJECT, "A", kDeviceClassReader, kDXR51, "r", "DXR51V0301");
    p.AddSection(MULTINET, "AM");
    p.AddDevice(MULTINET, "AM", kDeviceClassConnectionUnit, kNX90, "n", "NX90V0100");
    p.AddSection(DAISY_CHAIN, "AD");
    p.AddSection(PROJECT, "AS");
    pane->DisplayProjectInTree();

    plat::TreeList& t = window->tree;
    struct Row {
        const char* text;
        uint32_t kind;
        int picture;
    } rows[] = {{"A", PROJECT, 0},     {"r", SINGLE_DEVICE, 4}, {"M", MULTINET, 2}, {"n", SINGLE_DEVICE, 11},
                {"D", DAISY_CHAIN, 3}, {"S", PROJECT, 0},       {"B", PROJECT, 0}};
    ASSERT_EQ(t.Count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(t.CellText(i, 0), rows[i].text) << i;
        // The second column reads "0" on every row here.
        EXPECT_EQ(t.CellText(i, 1), "0") << i;
        EXPECT_EQ(t.ItemData(i), quintptr(rows[i].kind)) << i;
        EXPECT_EQ(t.ItemPicture(i), Picture(rows[i].picture)) << i;
    }
    EXPECT_TRUE(t.IsExpanded(0));     // a root shows its nodes
    EXPECT_FALSE(t.IsExpanded(2));    // a group with members is collapsed
    EXPECT_FALSE(t.IsExpanded(5));    // so is a sub-project
    EXPECT_EQ(window->treePath, "B"); // the root added last
    std::string path;
    pane->AppendTreeItemPath(path, 3);
    EXPECT_EQ(path, "AMn");

    // Edition 3 gives the root picture 17 instead of 0.
    window->edition = 3;
    t.Collapse(0);
    pane->DisplayProjectInTree();
    EXPECT_EQ(t.ItemPicture(0), Picture(17));
    EXPECT_TRUE(t.IsExpanded(0)) << "a rebuild shows the roots expanded again";
}

TEST_F(ProjectCommandsTest, DeletingARootMovesTheCaretToTheFirstRoot)
{
    // The roots are sorted, so A is row 0 and B row 1, with its reader r as row 2.
    NewProject("plant", "B");
    window->project->AddSection(PROJECT, "A");
    window->project->AddDevice(PROJECT, "B", kDeviceClassReader, kDXR51, "r", "DXR51V0301");
    pane->DisplayProjectInTree();
    window->save = false;
    SelectRow(1); // root B
    ASSERT_EQ(window->treePath, "B");
    int released = window->released;
    // Deleting root B and its device leaves only A.
    pane->DeleteSelected();
    EXPECT_EQ(window->project->GetMainProjects().size(), 1u);
    ASSERT_EQ(window->tree.Count(), 1);
    EXPECT_EQ(window->tree.CaretIndex(), 0);
    EXPECT_TRUE(window->tree.IsRowSelected(0));
    // TreeCaretChanged was called once, with the new row 0.
    EXPECT_EQ(window->carets, std::vector<int>{0});
    // Devices were released before the root went.
    EXPECT_GT(window->released, released);
    EXPECT_TRUE(window->save);
}

TEST_F(ProjectCommandsTest, SectionOfAnExistingNameAsksFirst)
{
    NewProject();
    SelectRow(0);
    auto name = [](const QString& text) {
        return [text](QDialog& d) {
            auto& form = dynamic_cast<TNewSectionForm&>(d);
            // OK starts disabled until a name is typed.
            EXPECT_FALSE(form.ButtonOK->isEnabled());
            form.NewSectionName->setText(text);
            return form.ButtonOK->isEnabled() ? QDialog::Accepted : QDialog::Rejected;
        };
    };
    window->save = false;
    window->scripts.push_back(name(" "));
    pane->NewSection(MULTINET);
    // The new section's name is the selected root's name followed by the typed text, so a single
    // space gives "Plant ".
    EXPECT_TRUE(window->project->SectionExists(MULTINET, "Plant "));
    EXPECT_TRUE(window->save);
    EXPECT_EQ(window->tree.Count(), 2);
    EXPECT_TRUE(prompts.messages.empty());

    SelectRow(0);
    window->scripts.push_back(name(" "));
    // A second section of the same name brings a Yes/No question; No keeps the existing one.
    prompts.AnswerMessage(Answer::No);
    pane->NewSection(MULTINET);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "warning.prj_section_overwrite");
    EXPECT_EQ(prompts.messages[0].buttons, plat::MessageButtons::YesNo);

    // No script is queued, so RunDialog rejects, yet the form is still tagged with the kind it was
    // opened for.
    pane->NewSection(DAISY_CHAIN); // cancelled
    EXPECT_FALSE(window->project->SectionExists(DAISY_CHAIN, "Plant "));
    EXPECT_EQ(pane->NewSectionForm().Tag(), uint32_t(DAISY_CHAIN));
}

TEST_F(ProjectCommandsTest, NewDeviceFromTheDialogAndOverwrite)
{
    NewProject();
    SelectRow(0);
    auto reader = [](const QString& name) {
        return [name](QDialog& d) {
            auto& form = dynamic_cast<TNewDeviceForm&>(d);
            form.NewDeviceName->setText(name);
            EXPECT_TRUE(form.NewDeviceType->isEnabled());
            EXPECT_FALSE(form.ButtonOK->isEnabled());
            // Choosing the type first shows the DXR group, and then the DXR type fills the version
            // list.
            form.NewDeviceType->setCurrentIndex(0);
            form.NewDeviceTypeChange();
            EXPECT_FALSE(form.NewDeviceDXRGroupBox->isHidden());
            form.NewDeviceDXRType->setCurrentIndex(1);
            form.NewDeviceDXRTypeChange();
            EXPECT_EQ(form.NewDeviceDXRVersion->currentText(), "DXR51V0301");
            return form.ButtonOK->isEnabled() ? QDialog::Accepted : QDialog::Rejected;
        };
    };
    window->save = false;
    window->scripts.push_back(reader("Reader1"));
    commands->NewDevice();
    CfgBaseDevice* first = window->project->GetDevice("PlantReader1");
    ASSERT_NE(first, nullptr);
    // The device id read back from the new reader.
    EXPECT_EQ(first->GetDeviceId(), 0x01000510u);
    EXPECT_EQ(first->GetVersion(), "DXR51V0301");
    EXPECT_TRUE(window->save);
    EXPECT_EQ(window->tree.Count(), 2);

    // No keeps the device; Yes replaces it.
    SelectRow(0);
    window->scripts.push_back(reader("Reader1"));
    prompts.AnswerMessage(Answer::No);
    commands->NewDevice();
    EXPECT_EQ(window->project->GetDevice("PlantReader1"), first);
    EXPECT_EQ(prompts.messages.back().text, "warning.prj_device_overwrite");

    SelectRow(0);
    // The mark tells a replaced device apart from the one kept.
    window->project->GetDevice("PlantReader1")->SetChannelSettings("marked");
    window->scripts.push_back(reader("Reader1"));
    prompts.AnswerMessage(Answer::Yes);
    int released = window->released;
    commands->NewDevice();
    CfgBaseDevice* second = window->project->GetDevice("PlantReader1");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetChannelSettings(), "marked");
    // Replacing a device releases the devices first.
    EXPECT_GT(window->released, released);
    EXPECT_TRUE(window->notes.empty());
}

TEST_F(ProjectCommandsTest, NamesTheFileCannotHoldChangeNothingAndAreReported)
{
    NewProject();
    SelectRow(0);
    window->save = false;
    const int rows = window->tree.Count();
    // The dialogs take a typed quote out; a name that reaches a command all the same is refused.
    window->scripts.push_back([](QDialog& d) {
        auto& form = dynamic_cast<TNewDeviceForm&>(d);
        form.NewDeviceName->setText("Gate \"4\"");
        form.NewDeviceType->setCurrentIndex(0);
        form.NewDeviceTypeChange();
        form.NewDeviceDXRType->setCurrentIndex(1);
        form.NewDeviceDXRTypeChange();
        return form.ButtonOK->isEnabled() ? QDialog::Accepted : QDialog::Rejected;
    });
    commands->NewDevice();
    window->scripts.push_back([](QDialog& d) {
        dynamic_cast<TNewSectionForm&>(d).NewSectionName->setText("Line \"4\"");
        return QDialog::Accepted;
    });
    pane->NewSection(MULTINET);
    // Each refused name brings exactly one note, in the order of the commands.
    EXPECT_EQ(window->notes,
              (std::vector<std::string>{"error.cannot_create_single_device", "error.cannot_create_section"}));
    EXPECT_FALSE(window->save);
    EXPECT_EQ(window->tree.Count(), rows);
    // Neither refusal added a device or a group to the root.
    EXPECT_EQ(window->project->GetMainProjects().at("Plant")->GetSingleDevices().size(), 0u);
    EXPECT_TRUE(window->project->GetMainProjects().at("Plant")->GetMultinetGroups().empty());

    // A new project of such a name: the open one stays, no file is written.
    AppEditionProject* open = window->project.get();
    // A quoted project name is refused too: a note, the open project kept, no file written and the
    // save flag untouched.
    ScriptNewProject("other", "Plant \"2\"");
    commands->New();
    EXPECT_EQ(window->notes.back(), "error.cannot_create_new_prj");
    EXPECT_EQ(window->project.get(), open);
    EXPECT_FALSE(std::filesystem::exists(Work("other.DCT")));
    EXPECT_FALSE(window->save);
}

} // namespace
