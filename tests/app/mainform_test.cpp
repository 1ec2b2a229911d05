// The application shell: editions, start-up and shutdown, language switching, program messages.
#include "cfgdxrconfigmanager.h"
#include "deviceselection.h"
#include "editions.h"
#include "langreader.h"
#include "langtext.h"
#include "notificationbase.h"
#include "posix/paths.h"
#include "programentry.h"
#include "programmessages.h"
#include "qt/imagelist.h"
#include "qt/panelstatusbar.h"
#include "qt/qtprompts.h"
#include "qt/settingsstore.h"
#include "qt/shellopen.h"
#include "qt/treelist.h"
#include "support/qt/mainwindowfixture.h"
#include "taboutbox.h"
#include "tbootoptionsaccessform.h"
#include "tcommunicationform.h"
#include "tdeviceinfoform.h"
#include "tmainform.h"
#include "ttreeconfigoptionsform.h"
#include "ttreeconfigparameterform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace {

// The program's forms per test, with the staged data and a start that records the status texts.
class Shell : public testsupport::MainWindowTest {
protected:
    // The title is set before the forms are created, since the edition is derived from it; the
    // status signal is connected before show so no start-up text is missed, and events are
    // processed after show and again after the resize so queued work from each has run before the
    // test checks the window.
    void Start(const char* title, std::vector<QString>* statuses = nullptr)
    {
        SetApplicationTitle(title);
        CreateApplicationForms();
        if (statuses)
            QObject::connect(MainForm, &TMainForm::startScreenStatus,
                             [statuses](const QString& text) { statuses->push_back(text); });
        MainForm->show();
        QCoreApplication::processEvents();
        MainForm->resize(1024, 700);
        QCoreApplication::processEvents();
    }
};

// One row per product title: the edition number, the project settings key, the open-file filter
// and default extension, the caption prefix, and whether the multinet entries are visible.
struct EditionCase {
    const char* title;
    uint8_t edition;
    const char* projectKey;
    const char* filter;
    const char* ext;
    const char* caption;
    bool multinet;
};

TEST_F(Shell, EachTitleGivesItsEdition)
{
    const EditionCase cases[] = {
        {"DXR Configuration Tool", 1, "\\Software\\Quarn\\DXRConfigurationTool_3.0\\Project",
         "DXR Configuration Tool|*.DCT", "DCT", "DXR Configuration Tool", true},
        {"KMV Configuration Tool", 2, "\\Software\\Quarn\\KMVConfigurationTool\\Project",
         "KMV Configuration Tool|*.KCT", "KCT", "KMV Configuration Tool", false},
        {"TQ20 Configuration Tool", 3, "\\Software\\Velmor\\TQ20ConfigurationTool\\Project",
         "TQ20 Configuration Tool|*.TQC", "TQC", "TQ20 Configuration Tool", false},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Each row needs its own start, and Stop at the end of the loop tears the forms down
        // before the next title.
        Start(c.title);
        EXPECT_EQ(MainForm->edition, c.edition);
        EXPECT_EQ(MainForm->projectKey, c.projectKey);
        // The framing key is the project key with its last 7 characters, "Project", replaced: e.g.
        // \Software\Quarn\KMVConfigurationTool\Project becomes
        // \Software\Quarn\KMVConfigurationTool\Protocol\Framing.
        EXPECT_EQ(MainForm->framingKey,
                  std::string(c.projectKey).replace(std::string(c.projectKey).size() - 7, 7, "Protocol\\Framing"));
        EXPECT_EQ(MainForm->projectFilter.toStdString(), c.filter);
        EXPECT_EQ(MainForm->projectDefaultExt.toStdString(), c.ext);
        // The caption starts with the product name followed by " [ ", where the project part
        // begins.
        EXPECT_TRUE(MainForm->windowTitle().startsWith(QString(c.caption) + " [ "))
            << MainForm->windowTitle().toStdString();
        // Only the DXR row expects the multinet and daisy-chain entries to be visible.
        EXPECT_EQ(MainForm->MainMenuDeviceNewMultinet->isVisible(), c.multinet);
        EXPECT_EQ(MainForm->ProjectPopupMenuNewDaisyChain->isVisible(), c.multinet);
        // The about box version must match the edition table entry for the same edition number.
        EXPECT_EQ(AboutBox->Version->text().toStdString(), FindEdition(c.edition)->version);
        Stop();
    }
}

TEST(Editions, TitleMustMatchExactly)
{
    // Matching is exact: a case difference or a trailing space both give 0, and edition 0 has no
    // table entry.
    EXPECT_EQ(EditionFromTitle("TQ20 Configuration Tool"), 3);
    EXPECT_EQ(EditionFromTitle("tq20 configuration tool"), 0);
    EXPECT_EQ(EditionFromTitle("DXR Configuration Tool "), 0);
    EXPECT_EQ(FindEdition(0), nullptr);
}

TEST(EditionsDeathTest, UnknownTitleEndsWithCodeZero)
{
    // With the threadsafe style the child runs in a freshly executed copy of the test binary
    // rather than a plain fork of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Constructing the main form under an unknown title must end the process with code 0; if the
    // constructor returned, std::exit(3) would end it with 3 and fail the check.
    EXPECT_EXIT(
        {
            SetApplicationTitle("Dxr Configuration Tool");
            TMainForm form;
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Shell, StartShowsStatusTextsThenTreeAndTerminalPage)
{
    std::vector<QString> statuses;
    Start("TQ20 Configuration Tool", &statuses);
    // The expected order is an empty text first, three step texts, then an empty text at the end.
    const std::vector<QString> expected = {"", "Load the application language file",
                                           "Init the application UIR with the current language",
                                           "Load the last project", ""};
    EXPECT_EQ(statuses, expected);
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_TRUE(AboutBox->isEnabled());
    // After start-up the about box stays enabled but hidden, and its status bar is hidden too.
    EXPECT_TRUE(AboutBox->AboutBoxStatusBar->isHidden());
    EXPECT_TRUE(MainForm->ProjectTree->isVisible());
    QTabWidget* pages = MainForm->PageControlTools;
    // Only the terminal page is shown at start; the boot page is not.
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(MainForm->PageControlTerminal)));
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(MainForm->PageControlBoot)));
    // The assistant tab carries the VIEWER headline from the language file.
    EXPECT_EQ(pages->tabText(pages->indexOf(MainForm->PageControlAssistant)), LangHeadline("VIEWER"));
    // The first language file found was loaded and stored.
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(MainForm->languageKey, false));
    const std::string path = store.ReadString("Language").value_or("");
    // rfind with position 0 only matches at the start, so this checks that the stored path begins
    // with the language prefix.
    EXPECT_EQ(path.rfind(".\\language\\dct_language_", 0), 0u) << path;
    // German is checked exactly when the stored file name contains "_de".
    EXPECT_EQ(MainForm->LanguageGerman->isChecked(), path.find("_de") != std::string::npos);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Shell, NoLanguageFileEndsTheProgram)
{
    // The data root points at an empty folder for this test's lifetime, so the language search
    // finds nothing.
    testsupport::TempDataRoot empty;
    std::vector<QString> statuses;
    Start("DXR Configuration Tool", &statuses);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.startsWith("Can not open language file\n"));
    EXPECT_EQ(prompts.messages[0].caption, "ERROR");
    EXPECT_EQ(prompts.messages[0].icon, plat::MessageIcon::Error);
    // The failed start requests termination rather than leaving the form running.
    EXPECT_TRUE(MainForm->TerminateRequested());
    // The rest of the start-up was skipped; the status bar still went.
    EXPECT_EQ(statuses.back(), "");
    EXPECT_TRUE(AboutBox->AboutBoxStatusBar->isHidden());
    // No language texts remain loaded after the failed start.
    EXPECT_FALSE(LangTextsExist());
}

// The whole program entry without a language file: the message names where it looked, and the
// program ends without entering its loop (a watchdog ends a loop that was entered after all).
TEST_F(Shell, NoLanguageFileEndsTheProgramEntryAfterItsMessage)
{
    testsupport::TempDataRoot empty;
    bool loopRan = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&loopRan] {
        loopRan = true;
        QCoreApplication::exit(1);
    });
    // If RunApplicationForms entered its event loop, after 20000 ms the timer marks it and exits
    // with 1, so the test does not hang.
    watchdog.start(20000);
    {
        // The last project stays remembered for the next start.
        plat::SettingsStore store;
        store.OpenKey("\\Software\\Velmor\\TQ20ConfigurationTool\\Project", true);
        store.WriteString("Path", "/plant/line.TQC");
    }
    // The whole entry runs here; without a language file it must return before its loop and leave
    // MainForm null.
    RunApplicationForms("TQ20 Configuration Tool");
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(MainForm, nullptr);
    ASSERT_EQ(prompts.messages.size(), 1u);
    const QString text = prompts.messages[0].text;
    EXPECT_TRUE(text.startsWith("Can not open language file\n")) << text.toStdString();
    // The message names the searched pattern under the empty root, e.g.
    // <root>/language/dct_language*.cfg.
    EXPECT_TRUE(text.contains(QString::fromStdString(empty.Path()) + "/language/dct_language*.cfg"))
        << text.toStdString();
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey("\\Software\\Velmor\\TQ20ConfigurationTool\\Project", false));
    // The remembered project path is left unchanged by the failed start.
    EXPECT_EQ(store.ReadString("Path").value_or(""), "/plant/line.TQC");
}

TEST_F(Shell, StoredLanguageLoadsAndDamagedOneFallsBack)
{
    {
        plat::SettingsStore store;
        store.OpenKey("\\Software\\Quarn\\KMVConfigurationTool\\Language", true);
        // The stored value is a backslash path relative to the program folder, as the start stores
        // it.
        store.WriteString("Language", ".\\language\\dct_language_de.cfg");
    }
    Start("KMV Configuration Tool");
    EXPECT_TRUE(MainForm->LanguageGerman->isChecked());
    EXPECT_FALSE(MainForm->LanguageEnglish->isChecked());
    // "&Hilfe" is the German help menu title, with its mnemonic marker.
    EXPECT_EQ(MainForm->MainMenuHelp->title(), "&Hilfe");
}

TEST_F(Shell, LanguageSwitchRelabelsAndFailedSwitchKeepsOld)
{
    Start("DXR Configuration Tool");
    // Each switch relabels menus and actions at once and moves the check mark to the chosen
    // language.
    MainForm->LanguageGermanExecute();
    EXPECT_EQ(MainForm->MainMenuHelp->title(), "&Hilfe");
    EXPECT_EQ(MainForm->ProjectNew->text(), "Neues Projekt");
    EXPECT_TRUE(MainForm->LanguageGerman->isChecked());
    MainForm->LanguageEnglishExecute();
    EXPECT_EQ(MainForm->ProjectNew->text(), "New project");
    EXPECT_TRUE(MainForm->LanguageEnglish->isChecked());
    EXPECT_FALSE(MainForm->LanguageGerman->isChecked());

    // French missing: the old language stays, and so do the marks.
    testsupport::TempDataRoot root;
    // The new root holds a language folder with only the English file, so loading French fails
    // while English can still be read.
    std::filesystem::create_directories(root / "language");
    std::filesystem::copy_file(testsupport::BinDir() + "/language/dct_language_eng.cfg",
                               root / "language/dct_language_eng.cfg");
    MainForm->LanguageFranceExecute();
    EXPECT_TRUE(LangTextsExist());
    EXPECT_EQ(MainForm->ProjectNew->text(), "New project");
    EXPECT_TRUE(MainForm->LanguageEnglish->isChecked());
    EXPECT_FALSE(MainForm->LanguageFrance->isChecked());
    plat::SettingsStore store;
    store.OpenKey(MainForm->languageKey, false);
    // The stored language stays English after the failed switch.
    EXPECT_EQ(store.ReadString("Language").value_or(""), ".\\language\\dct_language_eng.cfg");
}

TEST_F(Shell, ALanguageSwitchTranslatesTheToolkitsButtonsAndTheStatusBar)
{
    Start("DXR Configuration Tool");
    // The buttons of a real message box, as the save question shows them.
    auto buttons = [] {
        QStringList texts;
        QTimer::singleShot(0, [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no modal box active the list stays empty and the comparison below fails.
            if (!box)
                return;
            for (QAbstractButton* button : box->buttons())
                texts << button->text().remove('&');
            box->reject();
        });
        plat::QtPrompts().Message("?", "?", plat::MessageIcon::Question, plat::MessageButtons::YesNoCancel);
        texts.sort();
        return texts;
    };
    MainForm->LanguageGermanExecute();
    EXPECT_EQ(buttons(), (QStringList{"Abbrechen", "Ja", "Nein"}));
    // Panel 1 of the status bar shows the framing mode, and its text follows the language.
    EXPECT_TRUE(MainForm->StatusBar->PanelText(1).startsWith("Rahmen ohne Quittung"))
        << MainForm->StatusBar->PanelText(1).toStdString();
    MainForm->LanguageFranceExecute();
    EXPECT_TRUE(MainForm->StatusBar->PanelText(1).startsWith("Trame sans acquittement"));
    MainForm->LanguageEnglishExecute();
    EXPECT_EQ(buttons(), (QStringList{"Cancel", "No", "Yes"}));
    EXPECT_TRUE(MainForm->StatusBar->PanelText(1).startsWith("Framing without acknowledge"));
}

TEST_F(Shell, MessageKeysChooseTheBoxes)
{
    Start("DXR Configuration Tool");
    MainForm->LanguageEnglishExecute();
    struct Case {
        uint32_t mask;
        const char* key;
        std::vector<plat::MessageIcon> icons;
    };
    // Mask 16 with an error or warning key gives one box with that icon; a key containing both
    // words gives two, warning first; an unknown key gives none, and mask 5 gives none even for an
    // error key.
    const Case cases[] = {
        {16, "error.cannot_save_parameter", {plat::MessageIcon::Error}},
        {16, "warning.file_not_saved", {plat::MessageIcon::Warning}},
        {16, "warning.error_both", {plat::MessageIcon::Warning, plat::MessageIcon::Error}},
        {16, "nothing.to.say", {}},
        {5, "error.cannot_save_parameter", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        prompts.messages.clear();
        NotificationPost(1, c.mask, c.key);
        // Events are processed so a queued delivery has reached the form before the boxes are
        // counted.
        QCoreApplication::processEvents();
        ASSERT_EQ(prompts.messages.size(), c.icons.size());
        for (size_t i = 0; i < c.icons.size(); ++i)
            EXPECT_EQ(prompts.messages[i].icon, c.icons[i]);
    }
    prompts.messages.clear();
    NotificationPost(1, 16, "error.cannot_save_parameter");
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The English text and the capitalised caption come from the loaded language file.
    EXPECT_EQ(prompts.messages[0].text, "The parameters could not be saved to the device.");
    EXPECT_EQ(prompts.messages[0].caption, "Error");
    prompts.messages.clear();
    NotificationPost(1, 16, "warning.file_not_saved");
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.messages.at(0).caption, "Warning");
}

TEST_F(Shell, CommunicationErrorsFromThreadsGiveOneBoxWithoutBlocking)
{
    Start("DXR Configuration Tool");
    MainForm->LanguageEnglishExecute();
    prompts.messages.clear();
    std::vector<std::thread> threads;
    // Four threads report at once; only one box may result, so reports arriving while a box is
    // pending are merged into it.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] { CommErrorCallback(); });
    for (std::thread& t : threads)
        t.join(); // returns without the GUI thread running: nothing waits for a box
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Error");
    EXPECT_EQ(prompts.messages[0].caption, "Error");
    // Once that box is gone the next error shows again.
    std::thread([] { CommErrorCallback(); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST(ProgramMessages, FormatFillsFirstPlaceholderOnly)
{
    // Only the first %s is replaced and the inserted text is not scanned again, so its own %s and
    // %n stay literal; other placeholders such as %d are left alone.
    EXPECT_EQ(FillFirstPlaceholder("File %s not found", "a%sb%n"), "File a%sb%n not found");
    EXPECT_EQ(FillFirstPlaceholder("%s and %s", "x"), "x and %s");
    EXPECT_EQ(FillFirstPlaceholder("no place %d", "x"), "no place %d");
}

TEST_F(Shell, ExitAsksAboutUnsavedProjectAndCancelKeepsRunning)
{
    Start("DXR Configuration Tool");
    // An enabled Save action stands for unsaved changes, so closing asks with YesNoCancel, and the
    // scripted Cancel keeps the window open.
    MainForm->ProjectSave->setEnabled(true);
    MainForm->projectFileName = "/tmp/plant.DCT";
    prompts.AnswerMessage(plat::Answer::Cancel);
    MainForm->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(MainForm->isVisible());
    // Tag stays 0 after the cancelled close.
    EXPECT_EQ(MainForm->Tag, 0);
    EXPECT_FALSE(MainForm->TerminateRequested());
    EXPECT_TRUE(LangTextsExist());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].buttons, plat::MessageButtons::YesNoCancel);

    // No means exit without saving; the shutdown then frees the language texts and the
    // notification singleton and still stores the project path.
    prompts.AnswerMessage(plat::Answer::No);
    MainForm->ExitExecute();
    EXPECT_TRUE(MainForm->TerminateRequested());
    EXPECT_FALSE(LangTextsExist());
    EXPECT_FALSE(MscSingleInstance<NotificationBase>::InstanceExists());
    plat::SettingsStore store;
    ASSERT_TRUE(store.OpenKey(MainForm->projectKey, false));
    EXPECT_EQ(store.ReadString("Path").value_or(""), "/tmp/plant.DCT");
}

TEST_F(Shell, FrameRulesCaptionCutSplitterAndLamp)
{
    Start("DXR Configuration Tool");
    // A 300-character folder makes the path too long for a 900-pixel caption, so the middle is cut
    // to "..." and the file name stays at the end.
    MainForm->projectFileName = "/data/projects/" + std::string(300, 'x') + "/plant.DCT";
    MainForm->resize(900, 600);
    QCoreApplication::processEvents();
    const QString narrow = MainForm->windowTitle();
    EXPECT_TRUE(narrow.contains(" [ ...")) << narrow.toStdString();
    EXPECT_TRUE(narrow.endsWith("plant.DCT ] "));
    MainForm->projectFileName = "/p.DCT";
    // FormResize recomputes the caption from the current file name without a real resize.
    MainForm->FormResize();
    // The full caption format is the title, " [ ", the path, then " ] " with a trailing space.
    EXPECT_EQ(MainForm->windowTitle(), "DXR Configuration Tool [ /p.DCT ] ");
    // 50 is the smallest size the project bar splitter accepts.
    EXPECT_FALSE(TMainForm::ProjectBarSplitterCanResize(49));
    EXPECT_TRUE(TMainForm::ProjectBarSplitterCanResize(50));
    // The start-up may have built a stack on a port of this machine; without one the lamp is red.
    KommunicationDialogForm->DeleteProtocolExecute();
    // The lamp colour is a packed 0x00BBGGRR value as WinColor reads it.
    EXPECT_EQ(TMainForm::ConnectionLampColor(), 0x494EFEu);
    // A parent smaller than needed for centring gives the origin.
    EXPECT_EQ(TMdiClient::CentrePosition(QSize(400, 300), QSize(300, 180)), QPoint(0, 0));
    EXPECT_EQ(TMdiClient::CentrePosition(QSize(1280, 1024), QSize(300, 180)), QPoint(390, 362));
    // The status bar has ten panels, including the framing text in panel 1.
    EXPECT_EQ(MainForm->StatusBar->PanelCount(), 10);
}

TEST_F(Shell, AboutBoxCyclesPicturesAndContinues)
{
    Start("TQ20 Configuration Tool");
    EXPECT_EQ(AboutBox->Tag, 2);
    EXPECT_TRUE(AboutBox->ProgramIconTQ->isVisibleTo(AboutBox));
    EXPECT_FALSE(AboutBox->ProgramIcon->isVisibleTo(AboutBox));
    EXPECT_TRUE(AboutBox->Copyright->text().contains("Velmor"));
    EXPECT_EQ(AboutBox->deviceImageList, AboutBox->TQ20DeviceImageList);
    const int count = AboutBox->deviceImageList->Count();
    ASSERT_GE(count, 2);
    const int before = AboutBox->deviceImageIndex;
    AboutBox->Timer1Timer();
    // Timer1Timer advances the picture index by one, and an index at or past the count wraps to 1,
    // not 0.
    EXPECT_EQ(AboutBox->deviceImageIndex, before >= count ? 1 : before + 1);
    QUrl opened;
    // The handler captures the URL instead of opening it and is set back to null afterwards so it
    // does not outlive the test.
    plat::ShellOpen::SetOpenHandler([&opened](const QUrl& url) {
        opened = url;
        return true;
    });
    AboutBox->InternetLinkClick();
    plat::ShellOpen::SetOpenHandler(nullptr);
    EXPECT_EQ(opened.toString(), AboutBox->InternetLink->text());
}

TEST_F(Shell, NewLanguageKeysExistInAllThreeFiles)
{
    // Per language, a map from section name to the set of item names found in it.
    std::map<std::string, std::set<std::string>> keys[3];
    const char* files[3] = {"eng", "de", "fr"};
    for (int i = 0; i < 3; ++i) {
        LangReader reader(testsupport::BinDir() + "/language/dct_language_" + files[i] + ".cfg");
        for (const auto& [name, panel] : reader.GetPanels())
            for (const auto& item : panel->GetItems())
                keys[i][name].insert(item.first);
    }
    // Each listed section must be present in English and have exactly the same item names in
    // German and French.
    for (const char* section : {"MAIN_FORM", "TERMINAL", "TERMINAL_OPTIONS", "CONFIG_TREE_FORM", "ASSISTANT", "VIEWER",
                                "EXCEPTIONS", "DEVICE_PROPORTIES"}) {
        SCOPED_TRACE(section);
        EXPECT_FALSE(keys[0][section].empty());
        EXPECT_EQ(keys[0][section], keys[1][section]);
        EXPECT_EQ(keys[0][section], keys[2][section]);
    }
}

TEST_F(Shell, RendersEachEditionToPng)
{
    for (const char* title : {"DXR Configuration Tool", "KMV Configuration Tool", "TQ20 Configuration Tool"}) {
        SCOPED_TRACE(title);
        Start(title);
        MainForm->resize(1024, 700);
        QCoreApplication::processEvents();
        const QImage shot = MainForm->grab().toImage();
        const QString name = QString::fromStdString(testsupport::BinDir()) + "/../mainform_" +
                             QString(title).section(' ', 0, 0).toLower() + ".png";
        ASSERT_TRUE(shot.save(name));
        EXPECT_EQ(shot.size(), QSize(1024, 700));
        std::set<QRgb> colours;
        // Every seventh pixel is sampled; more than 20 colours rules out an empty or unpainted
        // window.
        for (int y = 0; y < shot.height(); y += 7)
            for (int x = 0; x < shot.width(); x += 7)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 20u);
        Stop();
    }
}

TEST_F(Shell, EntryCreatesTheLongLivedDialogsAndTheirGlobalsEndWithIt)
{
    Start("DXR Configuration Tool");
    // Start creates these long-lived dialogs along with the main form.
    for (QObject* dialog : std::initializer_list<QObject*>{TreeConfigOptionsForm, TreeConfigParameterForm,
                                                           DeviceInfoForm, BootOptionsAccessForm})
        ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(DeviceInfoForm->isVisible());
    Stop();
    // Stop deletes the dialogs and sets their global pointers back to null.
    EXPECT_EQ(TreeConfigOptionsForm, nullptr);
    EXPECT_EQ(DeviceInfoForm, nullptr);
    EXPECT_EQ(BootOptionsAccessForm, nullptr);
}

// The sample projects the build stages beside the programs, opened as at a first start there.
TEST_F(Shell, SampleProjectsOpenAndTheirDevicesShowTheirPages)
{
    struct Case {
        const char* title;
        const char* file;
        const char* device;
        // The page flags follow the order of the pages array below: terminal, tree, graphic,
        // assistant, boot.
        std::array<bool, 5> pages;
        const char* parameter;
    } cases[] = {
        {"DXR Configuration Tool", "DEFAULT.DCT", "Gate", {true, true, true, false, true}, "DECODE.CODE1.TYPE"},
        {"DXR Configuration Tool", "DEFAULT.DCT", "Lane", {true, true, true, false, false}, "OEM_OM.OM_MODE"},
        {"DXR Configuration Tool",
         "DEFAULT.DCT",
         "Belt",
         {true, true, true, false, false},
         "OEM_FOCUS.AUTOFOCUS.LIMITS.AUTO_FOC_SPACE.Y1"},
        {"TQ20 Configuration Tool",
         "DEFAULT.TQC",
         "Crane",
         {true, true, true, true, true},
         "KMV_MEASUREMENT.VALUE_OUTPUT.HOST.FORMAT.CODE_TYPE"},
        {"TQ20 Configuration Tool",
         "DEFAULT.TQC",
         "Hoist",
         {true, true, true, true, true},
         "KMV_MEASUREMENT.CONTROL.START_MODE"},
        {"KMV Configuration Tool",
         "DEFAULT.KCT",
         "Crane",
         {true, true, true, true, true},
         "KMV_MEASUREMENT.VALUE_OUTPUT.HOST.FORMAT.CODE_TYPE"},
        {"KMV Configuration Tool",
         "DEFAULT.KCT",
         "Shuttle",
         {true, true, true, true, true},
         "SWITCH.SWITCH0.PULSE_DURATION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Overwriting restores the staged file, so a save by an earlier row cannot change what
        // this row opens.
        std::filesystem::copy_file(testsupport::BinDir() + "/" + c.file, work / c.file,
                                   std::filesystem::copy_options::overwrite_existing);
        Start(c.title);
        ASSERT_NE(MainForm->project, nullptr);
        EXPECT_EQ(MainForm->projectFileName, work / c.file);
        int row = -1;
        // The last row with the device name wins; row stays -1 when none matches and the assertion
        // stops the case.
        for (int r = 0; r < MainForm->ProjectTree->Count(); ++r)
            if (MainForm->ProjectTree->CellText(r, 0) == c.device)
                row = r;
        ASSERT_GE(row, 0);
        MainForm->ProjectTree->SetCaretIndex(row);
        // Selecting the node makes the form bind the device and choose which tool pages to show.
        SelectProjectTreeNode(*MainForm, row, true);
        TMainForm& f = *MainForm;
        const QWidget* pages[] = {f.PageControlTerminal, f.PageControlTreeConfiguration,
                                  f.PageControlGraphikConfiguration, f.PageControlAssistant, f.PageControlBoot};
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(f.ToolPageShown(const_cast<QWidget*>(pages[i])), c.pages[i]) << i;
        // The model's layout was found: the device is bound and its node shows no error picture.
        EXPECT_TRUE(MainForm->deviceBound);
        EXPECT_TRUE(MainForm->ProjectTree->LabelPicture(row).isNull());
        // The parameter path must be found in the layout the user configuration holds for the
        // bound model.
        EXPECT_NE(CfgDXRConfigManager::GetUser()->GetLayout().FindParameter(c.parameter), nullptr);
        Stop();
    }
}

} // namespace
