#pragma once
// The main window: the MDI frame with the project buttons, the tool pages, the project tree pane,
// the status bar with the connection lamp, the menus and the actions. It owns the edition, the
// settings key paths every other window reads, the open project and the selected tree path.
#include "cfgvaluesource.h"
#include <QMainWindow>
#include <QMdiArea>
#include <cstdint>
#include <memory>
#include <string>

class AppProjectBase;
class ProjectCommands;
class ProjectTreePane;
class ProjectWindow;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWidget;
namespace plat {
class ImageList;
class PanelStatusBar;
class TreeList;
} // namespace plat

// The MDI client: paints the edition's background tile and centre picture once installed.
class TMdiClient : public QMdiArea {
    Q_OBJECT
public:
    explicit TMdiClient(QWidget* parent = nullptr);
    void SetPictures(const QImage& tile, const QImage& tileSize, const QImage& centre);
    void Install()
    {
        installed_ = true;
        viewport()->update();
    }
    bool IsInstalled() const { return installed_; }
    // Top-left of the centre picture on a screen of the given size (never negative).
    static QPoint CentrePosition(const QSize& screen, const QSize& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage tile_;
    QSize tileStep_;
    QImage centre_;
    bool installed_ = false;
};

class TMainForm : public QMainWindow, public CfgChangeEntry {
    Q_OBJECT
public:
    // Reads the application title; an unknown title ends the process with code 0.
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // --- Members other windows rely on ---
    std::string projectKey, projectValueName, languageKey, languageValueName, communicationKey, serialDeviceKey,
        protocolKey, framingKey, terminalTransmitKey, terminalReceiveKey, terminalOptionsKey, bootKey, viewerKey,
        presentationKey;
    std::string projectFileName;
    std::string currentTreePath;
    // The open project, owned; null when none. Only the project commands replace it.
    AppProjectBase* project = nullptr;
    uint8_t edition = 0;
    // Set to 1 when the user cancelled the exit.
    int Tag = 0;

    // --- Window definition ---
    QWidget* ToolBar1 = nullptr;
    QWidget* ProjectToolbarPanel = nullptr;
    QToolBar* ProjectToolbarPanelToolbarApplication = nullptr;
    QToolBar* ProjectToolbarPanelToolbarProject = nullptr;
    QWidget* PageControlToolsPanel = nullptr;
    QTabWidget* PageControlTools = nullptr;
    QWidget* PageControlTerminal = nullptr;
    QToolBar* PageControlTerminalToolBar = nullptr;
    QToolButton* ToolButtonTerminalUserCommand = nullptr;
    QLabel* TerminalStatusPanelNoLinesLabel = nullptr;
    QLineEdit* TerminalStatusPanelNoLines = nullptr;
    QWidget* PageControlTreeConfiguration = nullptr;
    QToolBar* PageControlTreeConfigurationToolBar = nullptr;
    QWidget* PageControlGraphikConfiguration = nullptr;
    QWidget* PageControlAssistant = nullptr;
    QToolButton* PageControlAssistantToolButton1 = nullptr;
    QWidget* PageControlBoot = nullptr;
    QWidget* ProjectBar = nullptr;
    QWidget* ProjectBarPanel = nullptr;
    QSplitter* ProjectBarSplitter = nullptr;
    // The project tree pane (its content: the project tree commands).
    plat::TreeList* ProjectTree = nullptr;
    QMenu* ProjectPopupMenu = nullptr;
    TMdiClient* MdiClient = nullptr;
    plat::PanelStatusBar* StatusBar = nullptr;
    plat::PanelStatusBar* HintBar = nullptr;

    QMenu *MainMenuProject = nullptr, *MainMenuDevice = nullptr, *MainMenuDeviceNew = nullptr,
          *MainMenuOptions = nullptr, *MainMenuLanguage = nullptr, *MainMenuWindow = nullptr, *MainMenuHelp = nullptr,
          *ProjectPopupMenuNew = nullptr;
    QAction *MainMenuDeviceNewProject = nullptr, *MainMenuDeviceNewSingle = nullptr,
            *MainMenuDeviceNewMultinet = nullptr, *MainMenuDeviceNewDaisyChain = nullptr,
            *MainMenuDeviceNewSubProject = nullptr, *ProjectPopupMenuNewProject = nullptr,
            *ProjectPopupMenuNewDevice = nullptr, *ProjectPopupMenuNewMultinet = nullptr,
            *ProjectPopupMenuNewDaisyChain = nullptr, *ProjectPopupMenuNewSubProject = nullptr;

    // Actions, by their names (Action(name) finds any of them).
    QAction *ProjectNew = nullptr, *ProjectOpen = nullptr, *ProjectSave = nullptr, *ProjectSaveAs = nullptr,
            *ProjectView = nullptr, *Exit = nullptr, *HelpContents = nullptr, *HelpIndex = nullptr,
            *HelpUsing = nullptr, *ProductInfo = nullptr, *Info = nullptr, *DXRNew = nullptr, *SaveToDevice = nullptr,
            *LoadFromDevice = nullptr, *DXRInfo = nullptr, *DXRPresentation = nullptr, *LoadStandardValues = nullptr,
            *KommunicationOptions = nullptr, *LanguageGerman = nullptr, *LanguageEnglish = nullptr,
            *LanguageFrance = nullptr, *WindowsMinimize = nullptr;
    QAction *ProjectPopupMenuActionListNewDevice = nullptr, *ProjectPopupMenuActionListNewProject = nullptr,
            *ProjectPopupMenuActionListNewMultinet = nullptr, *ProjectPopupMenuActionListNewDaisyChain = nullptr,
            *ProjectPopupMenuActionListNewSubProject = nullptr, *ProjectPopupMenuActionListNewSection = nullptr,
            *ProjectPopupMenuActionListDeleteDevice = nullptr;
    QAction *TerminalLoadFile = nullptr, *TerminalSendFile = nullptr, *TerminalSaveAs = nullptr,
            *TerminalPrint = nullptr, *TerminalClear = nullptr, *TerminalOptions = nullptr,
            *TerminalDeviceFactoryDefault = nullptr, *TerminalDeviceReset = nullptr, *TerminalDeviceInfo = nullptr,
            *TerminalDeviceActivation = nullptr, *TerminalDeviceDeactivation = nullptr,
            *TerminalSendUserCommand = nullptr, *TerminalDefineCommand = nullptr, *TerminalExit = nullptr;
    QAction *CollapsTree = nullptr, *ExpandTree = nullptr, *ExpandTreeStd = nullptr, *ExpandTreeErr = nullptr;
    QAction *AssistantStartDXR60AutoReflAct = nullptr, *ViewerValueGraphic = nullptr;

    // Image lists; the indexes are fixed (tree pictures, error picture 21, ...).
    plat::ImageList *ProjectImageList = nullptr, *PageControlToolsImagesList = nullptr, *ProjectTreeImageList = nullptr,
                    *TerminalImageList = nullptr, *ToolsTreeConfigImageList = nullptr,
                    *ToolsAssistantImageList = nullptr, *DefineProjectGeneralImageList = nullptr;
    // Background pictures of the MDI client.
    QImage iHinterg, iHintergDXR, iHintergKMV, iHintergTQ20, iHintergTQ;

    // The shared colours of the forms, as hidden labels. DefineProjectErrorPanelColor's caption is
    // the window's text-width gauge: nobody may read it.
    QLabel *DefineProjectErrorPanelColor = nullptr, *DefineProjectStandardPanelColor = nullptr,
           *DefineProjectPaintGeneralColor = nullptr, *DefineProjectPaintDisableColor = nullptr,
           *DefineProjectPaintSignalColor = nullptr, *DefineProjectPaintSignalInvertColor = nullptr,
           *DefineProjectValidActualTreeCellColor = nullptr;
    // A colour label's colour.
    static QColor LabelColor(const QLabel* label);

    // Project file filter and extension of the open and save dialogs.
    QString projectFilter;
    QString projectDefaultExt;

    QAction* Action(const QString& name) const;
    // The MDI child of that object name, or null.
    QWidget* FindChildForm(const QString& name) const;

    // --- Frame ---
    void FormResize();
    // A project bar narrower than 50 pixels is refused.
    static bool ProjectBarSplitterCanResize(int newSize) { return newSize >= 50; }
    void ProjectBarResize();
    void LoadApplicationImageExecute();

    // --- Start-up and shutdown ---
    void FormShow();
    void InitApplicationExecute();
    void CreateNotificationExecute();
    void DeleteNotificationExecute();
    void CreateGraphicalConfigurationManagerInstanceExecute();
    void DeleteGraphicalConfigurationManagerInstanceExecute();
    void CreateConfigManagerExecute() {}
    void DeleteConfigManagerExecute();
    void ExitExecute();
    void KommunicationOptionsExecute();
    void WindowsMinimizeExecute();
    void InfoExecute();
    // True once an exit or a failed start asked the application to end.
    bool TerminateRequested() const { return terminateRequested_; }

    // --- Project commands ---
    void LoadLastRegistryProjectExecute();
    void SaveLastRegistryProjectExecute();
    void ProjectSaveExecute();
    // The project commands and the tree pane, acting on this window's project, tree and actions.
    std::unique_ptr<ProjectWindow> projectWindow;
    std::unique_ptr<ProjectTreePane> projectTreePane;
    std::unique_ptr<ProjectCommands> projectCommands;

    // --- Tool pages ---
    void InitAllToolButtonsExecute();
    void PageControlToolsChange();

    // --- Language ---
    void CreateLanguageExecute();
    void DeleteLanguageExecute();
    void LanguageGermanExecute();
    void LanguageEnglishExecute();
    void LanguageFranceExecute();
    void InitFormWithActualLanguageExecute();
    void ChangeLanguageExecute() {}

    // --- Messages and status ---
    void RegisterErrorNotificationExecute();
    void UnRegisterErrorNotificationExecute();
    // The lamp colour of panel 3 (0x00BBGGRR): green while the device link's port is open.
    static uint32_t ConnectionLampColor();

    // --- Central parameter change ---
    void ChangeActualParameterValue(const VlCfgConfigLayout::Parameter& parameter, const std::string& value,
                                    bool refresh) override;

signals:
    // The start screen's status text changed (tests follow the start-up with it).
    void startScreenStatus(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildProjectBar();
    void BuildStatusBar();
    void BuildImageLists();
    void BuildColourLabels();
    void BuildProjectCommands();
    QAction* NewAction(const char* name, const char* text, int image = -1);
    void SwitchLanguage(const char* path, QAction* chosen);
    void SetStartScreenStatus(const QString& text);
    void StatusBarDrawPanel(QPainter* painter, int index, const QRect& rect);
    void RequestTerminate();

    bool shown_ = false;
    bool exited_ = false;
    bool terminateRequested_ = false;
};

// The one main window, from its creation to the end of the program.
extern TMainForm* MainForm;
