#pragma once
// The main window: the MDI frame with the project buttons, the tool pages, the project tree pane,
// the status bar with the connection lamp, the menus and the actions. It owns the edition, the
// settings key paths every other window reads, the open project and the selected tree path.
#include "boothost.h"
#include "cfgvaluesource.h"
#include "terminalhost.h"
#include <QMainWindow>
#include <QMdiArea>
#include <cstdint>
#include <memory>
#include <string>

class AppProjectBase;
class CfgBaseDevice;
class DeviceTransfers;
class ProjectCommands;
class ProjectTreePane;
class ProjectWindow;
class QAction;
class TGraphicConfigDXR60AutoReflActAssistantForm;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWidget;
class TTreeConfigForm;
class VlCfgConfigLayout;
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

class TMainForm : public QMainWindow, public CfgChangeEntry, public BootHost, public TerminalHost {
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
    // The open MDI child of that object name, or null; a child that is closing counts as gone.
    QWidget* FindChildForm(const QString& name) const;
    // The device the open project holds at currentTreePath, or null.
    CfgBaseDevice* SelectedDevice() const;
    // True while the selected node is a device whose layout was found: the configuration manager
    // then holds its data sets, and only then may views of its parameters open.
    bool deviceBound = false;
    // The node whose unreadable layout was reported last; selecting it again does not repeat it.
    std::string layoutReportedFor;
    // The next caret change comes from a mouse click in the project tree, not from its keys.
    bool selectionByClick = false;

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

    // --- Device commands: load, save, standard values (owned by the window) ---
    DeviceTransfers* deviceTransfers = nullptr;

    // --- Tool pages and MDI children ---
    void InitAllToolButtonsExecute();
    void PageControlToolsChange();
    void PageControlToolsMouseUp();
    // Shows or hides a page's tab, and makes a page the active one, without running the change
    // handler (only the user's choice of a page runs it).
    void ShowToolPage(QWidget* page, bool shown);
    void ActivateToolPage(QWidget* page);
    bool ToolPageShown(QWidget* page) const;
    // The page that stands for an MDI child of that name.
    QWidget* ToolPageOf(const QString& childName) const;
    // The project tree's remembered tool page (ProjektTreeView's Tag), set on a click.
    void ProjektTreeViewClick();
    // Selects the caret node again, as the device selection does for another sender.
    void ProjektTreeViewCaretChange();
    // The graphical form of a device type code ("GraphicConfigDXR51Form"), empty for none.
    static QString GraphicFormName(uint16_t typeCode);
    // The open tree view, or null.
    TTreeConfigForm* TreeView() const;
    // The layout the tree view shows: the bound device's, else none.
    const VlCfgConfigLayout* TreeViewLayout() const;
    void CollapsTreeExecute();
    void ExpandTreeExecute();
    void ExpandTreeStdExecute();
    void ExpandTreeErrExecute();
    // Follows the MDI children: a child that gets the focus brings its page forward, one that closes
    // hands the page control back to another open child.
    void WatchChildForm(QWidget* child);
    void ChildFormActivated(QWidget* child);
    void ChildFormClosed(const QString& name);
    // Closes an open child through its MDI window, running its close handler.
    void CloseChildForm(const QString& name);

    // --- Terminal actions, forwarded to the open terminal window ---
    void ForwardToTerminal(const char* slot);

    // --- Device information, pictures, help and launchers ---
    void DXRInfoExecute();
    void DXRPresentationExecute();
    void DXRPresentationCheckDisplayExecute();
    void DXRPresentationSaveDisplayStatusExecute();
    void ProductInfoExecute();
    void HelpContentsExecute();
    void HelpIndexExecute();
    void HelpUsingExecute();
    void AssistantStartDXR60AutoReflActExecute();
    void ViewerValueGraphicExecute();
    // Opens a help document through the shell; a failure shows the message of its result code.
    void OpenHelpDocument(const std::string& path);
    // The checked language actions' document suffixes ("_eng.pdf").
    std::string LanguageSuffix() const;
    // Set by DXRPresentationExecute's caller before DXRPresentationSaveDisplayStatusExecute.
    QAction* DXRPresentationSaveDisplayStatus = nullptr;

    // --- Firmware download (the boot dialog's host) ---
    std::string BootKey() const override { return bootKey; }
    // Also the terminal's.
    std::optional<uint16_t> SelectedDeviceType() const override;
    BootLineControls LineControls() const override;
    void CloseDeviceLink() override;
    void RebuildDeviceLink() override;

    // --- The terminal window's host ---
    uint8_t Edition() const override { return edition; }
    void SetStatusPanel(int index, const QString& text) override;
    void SetLineCount(const QString& text) override;
    QSize ToolArea() const override;
    bool ActionEnabled(const QString& name) const override;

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildProjectBar();
    void BuildStatusBar();
    void BuildImageLists();
    void BuildColourLabels();
    void BuildProjectCommands();
    void BuildDeviceCommands();
    void BuildToolPageHandlers();
    // The child's window: created, sized to the frame, focused and shown, or an open one brought forward.
    void ShowChildForm(const QString& name, QWidget* (TMainForm::*create)(), QWidget* page, QToolBar* toolBar);
    QWidget* CreateTerminalWindow();
    QWidget* CreateTreeViewWindow();
    std::unique_ptr<TGraphicConfigDXR60AutoReflActAssistantForm> CreateAutoReflActAssistant();
    void SetTreeMenusMerged(bool merged);
    // The tree's menus in the menu bar exactly while the tree view is the current child.
    void UpdateTreeMenus();
    QAction* NewAction(const char* name, const char* text, int image = -1);
    void SwitchLanguage(const char* path, QAction* chosen);
    void SetStartScreenStatus(const QString& text);
    void StatusBarDrawPanel(QPainter* painter, int index, const QRect& rect);
    void RequestTerminate();

    bool shown_ = false;
    bool exited_ = false;
    bool terminateRequested_ = false;
    // The page that was active when the mouse went down on the tab bar.
    int pressedPage_ = -1;
    bool treeMenusMerged_ = false;
};

// The one main window, from its creation to the end of the program.
extern TMainForm* MainForm;
