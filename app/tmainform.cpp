/*
 * Builds the tool's main window: the constructor picks the edition from the application title and
 * from it builds the actions, menus, tool-page tabs, project tree, status bars and settings keys,
 * and the first show runs the start-up chain of pictures, notification hub, graphical
 * configuration manager, language file, last project and protocol. Project commands reach the
 * window's state (project, projectFileName, currentTreePath, deviceBound, the Save action) through
 * the MainFormProjectWindow adapter. Tool pages open MDI children that the window watches, so a
 * closing child hands its page back. Exit asks about unsaved changes, tears down in a fixed order
 * and queues the quit.
 */
#include "tmainform.h"

#include "appeditionproject.h"
#include "cfgbasedevice.h"
#include "cfgdxrconfigmanager.h"
#include "devicegraphicalconfigurationmanager.h"
#include "deviceselection.h"
#include "devicetransfers.h"
#include "editions.h"
#include "helpdocuments.h"
#include "langreader.h"
#include "langtext.h"
#include "notificationbase.h"
#include "posix/paths.h"
#include "programentry.h"
#include "programmessages.h"
#include "projectcommands.h"
#include "projecttreepane.h"
#include "projectwindow.h"
#include "protocol/comserialitf.h"
#include "protocol/ptkbase.h"
#include "protocol/ptkinterface.h"
#include "protocol/ptkmessage.h"
#include "qt/cursorguard.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/panelstatusbar.h"
#include "qt/prompts.h"
#include "qt/settingsstore.h"
#include "qt/shellopen.h"
#include "qt/toolkittranslations.h"
#include "qt/treelist.h"
#include "qt/wincolor.h"
#include "stsvlinfo.h"
#include "taboutbox.h"
#include "tcommunicationform.h"
#include "tdeviceinfoform.h"
#include "tdevicexydeviceform.h"
#include "tgraphicconfigdxr60autoreflactassistantform.h"
#include "tgraphicconfigformbase.h"
#include "tkmvvalueviewerform.h"
#include "tterminalcommanduserdefineform.h"
#include "tterminalform.h"
#include "tterminaloptionsform.h"
#include "ttreeconfigform.h"
#include "vlcfgconfigmanager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Set by the constructor before anything else is built, and cleared by the destructor only while
// it still points to that window.
TMainForm* MainForm = nullptr;

namespace {

// Paths relative to the program's folder; they are passed through plat::ResolvePath before a
// LangReader opens them. They are also stored as they stand in the language settings value.
const char* kLanguageDe = ".\\language\\dct_language_de.cfg";
const char* kLanguageEng = ".\\language\\dct_language_eng.cfg";
const char* kLanguageFr = ".\\language\\dct_language_fr.cfg";
// Searched only when the stored language path is missing, empty or unreadable. The names found are
// joined to the language folder in turn, and the first one that loads wins.
const char* kLanguagePattern = ".\\language\\dct_language*.cfg";

// Indexes of the tool pages' pictures.
enum {
    // Positions of pictures in the tools16.png strip. That strip is loaded into both
    // PageControlToolsImagesList and ToolsAssistantImageList, so the same numbers serve the tab
    // icons and the assistant and viewer actions. Index 0 is not used here.
    PAGE_IMAGE_GRAPHIK = 1,
    PAGE_IMAGE_TERMINAL = 2,
    PAGE_IMAGE_BOOT = 3,
    PAGE_IMAGE_ASSISTANT = 4,
    PAGE_IMAGE_VIEWER = 5
};

QImage Picture(const char* name)
{
    // Loads from the Qt resource folder. A missing name gives a null image, which
    // TMdiClient::paintEvent skips.
    return QImage(QString(":/pictures/") + name);
}

void SetCaptionAndHint(QAction* action, const char* section, const char* key)
{
    // The tooltip is the description stored under the same section and key, read as Latin-1. The
    // status tip copies it, so hovering a menu entry shows the hint in the status line as well.
    action->setText(LangText(section, key));
    action->setToolTip(QString::fromLatin1(LangReader::GetDescription(section, key)));
    action->setStatusTip(action->toolTip());
}

void SetCaption(QAction* action, const char* section, const char* key)
{
    action->setText(LangText(section, key));
}

QToolBar* FlatToolBar(QWidget* parent, const char* name)
{
    // Fixed, icon-only bars with 16-pixel icons, matching the 16x16 image lists bound to the
    // actions they hold.
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setMovable(false);
    bar->setFloatable(false);
    return bar;
}

} // namespace

// --- MDI client ---

TMdiClient::TMdiClient(QWidget* parent) : QMdiArea(parent)
{
    setObjectName("MdiClient");
    // The grey shows wherever no picture is drawn, and it is the whole background until the
    // pictures are installed.
    setBackground(QColor(0x80, 0x80, 0x80));
}

void TMdiClient::SetPictures(const QImage& tile, const QImage& tileSize, const QImage& centre)
{
    // Only the size of tileSize is kept, as the tiling step. The tile drawn can therefore differ
    // from the picture that sets the step: the TQ20 edition tiles its own picture at the step of
    // tile.png.
    tile_ = tile;
    tileStep_ = tileSize.size();
    centre_ = centre;
    // Repaints at once, so new pictures show without waiting for a resize.
    viewport()->update();
}

QPoint TMdiClient::CentrePosition(const QSize& screen, const QSize& picture)
{
    // Centres the picture in the screen area less 200 by 120 pixels, with negative positions
    // clamped to 0. For example, a 1024x768 screen and a 400x300 picture give x = (1024-200-400)/2
    // = 212 and y = (768-120-300)/2 = 174. A picture wider than 824 pixels starts at x = 0.
    const int x = (screen.width() - 200 - picture.width()) / 2;
    const int y = (screen.height() - 120 - picture.height()) / 2;
    return QPoint(x < 0 ? 0 : x, y < 0 ? 0 : y);
}

void TMdiClient::paintEvent(QPaintEvent* event)
{
    // Until installed_ is set, the area paints as a plain QMdiArea, with only its grey background.
    if (!installed_) {
        QMdiArea::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), background());
    const QWidget* frame = window();
    // The step checks keep the loop bounds from dividing by zero. The tiles cover the size of the
    // top-level window, not of the viewport, and the <= bounds add one more row and column so the
    // edges are covered. For example, a width of 792 with a 64-pixel step draws columns 0 to 12,
    // which is 832 pixels.
    if (!tile_.isNull() && tileStep_.width() > 0 && tileStep_.height() > 0) {
        const QSize client = frame->size();
        for (int i = 0; i <= client.height() / tileStep_.height(); ++i)
            for (int j = 0; j <= client.width() / tileStep_.width(); ++j)
                painter.drawImage(j * tileStep_.width(), i * tileStep_.height(), tile_);
    }
    if (!centre_.isNull()) {
        // The position comes from the screen's size, not the window's, so the centre picture keeps
        // its place as the window is resized. Without a screen, 1024x768 is assumed.
        const QScreen* screen = frame->screen();
        const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
        painter.drawImage(CentrePosition(size, centre_.size()), centre_);
    }
}

// --- Main window ---

QColor TMainForm::LabelColor(const QLabel* label)
{
    // The hidden labels made by BuildColourLabels only carry colours. This reads the background
    // colour their palette was given.
    return label->palette().color(QPalette::Window);
}

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    // Set first, so code run during the rest of the construction can already reach the window
    // through the global.
    MainForm = this;
    setObjectName("MainForm");
    resize(792, 534);

    // The edition decides everything else; an unknown title ends the program before any window.
    edition = EditionFromTitle(ApplicationTitle());
    // std::exit(0) ends the process with code 0 before any window is shown; nothing built so far
    // is cleaned up by this function.
    const EditionInfo* info = FindEdition(edition);
    if (!info)
        std::exit(0);

    // The order is needed. The image lists must exist before NewAction binds pictures. Actions
    // come before the menus and bars that hold them. BuildMenus creates ProjectPopupMenu before
    // BuildProjectBar hands it to the tree. The tree must exist before BuildProjectCommands
    // connects to its caret signal.
    BuildImageLists();
    BuildActions();
    BuildMenus();
    BuildToolBar();
    BuildProjectBar();
    BuildStatusBar();
    BuildColourLabels();
    BuildProjectCommands();
    BuildDeviceCommands();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ToolBar1);
    // The project bar is added first and the MDI area second, so the MDI area is index 1. Stretch
    // factor 1 gives it all the growth. The initial sizes 173 + 619 add up to the window's width
    // of 792.
    ProjectBarSplitter = new QSplitter(Qt::Horizontal, central);
    ProjectBarSplitter->setObjectName("ProjectBarSplitter");
    ProjectBarSplitter->setChildrenCollapsible(false);
    MdiClient = new TMdiClient(ProjectBarSplitter);
    ProjectBarSplitter->addWidget(ProjectBar);
    ProjectBarSplitter->addWidget(MdiClient);
    ProjectBarSplitter->setStretchFactor(1, 1);
    ProjectBarSplitter->setSizes({173, 619});
    column->addWidget(ProjectBarSplitter, 1);
    column->addWidget(StatusBar);
    column->addWidget(HintBar);
    setCentralWidget(central);
    // Dragging the splitter resizes the open children to the new free area through
    // ProjectBarResize.
    connect(ProjectBarSplitter, &QSplitter::splitterMoved, this,
            [this] { plat::RunGuarded([this] { ProjectBarResize(); }); });
    // This must come after MdiClient and ProjectTree exist, because it installs event filters on
    // them and connects to the MDI area.
    BuildToolPageHandlers();

    // Multinet and daisy chains belong to the reader edition only.
    MainMenuDeviceNewMultinet->setVisible(info->multinet);
    MainMenuDeviceNewDaisyChain->setVisible(info->multinet);
    ProjectPopupMenuNewMultinet->setVisible(info->multinet);
    ProjectPopupMenuNewDaisyChain->setVisible(info->multinet);
    projectFilter = info->filter;
    projectDefaultExt = info->defaultExt;

    // Each key is the base key with the subkey appended directly, with no separator added between
    // them. Nested keys such as the serial device, the framing and the terminal options carry
    // their inner separators themselves.
    const std::string base = info->baseKey;
    projectKey = base + "Project";
    projectValueName = "Path";
    languageKey = base + "Language";
    languageValueName = "Language";
    communicationKey = base + "Communication";
    serialDeviceKey = base + "Communication\\SerialDevice";
    protocolKey = base + "Protocol";
    framingKey = base + "Protocol\\Framing";
    terminalTransmitKey = base + "Terminal\\Options\\Transmit";
    terminalReceiveKey = base + "Terminal\\Options\\Receive";
    terminalOptionsKey = base + "Terminal\\Options\\Terminal";
    bootKey = base + "Boot";
    viewerKey = base + "Viewer";
    presentationKey = base + "Presentation";

    // This title lasts only until the language texts are applied. After that,
    // InitFormWithActualLanguageExecute and FormResize set the caption.
    setWindowTitle(info->title);
    setWindowIcon(
        QIcon(QPixmap::fromImage(Picture(edition == EDITION_TQ20 ? "programicon_tq.png" : "programicon.png"))));
}

TMainForm::~TMainForm()
{
    // CfgChangeEntry is cleared only when it still points here, so another registered entry is
    // left alone. ExitExecute does the same check earlier on the normal path.
    if (CfgChangeEntry::Current() == this)
        CfgChangeEntry::SetCurrent(nullptr);
    if (MainForm == this)
        MainForm = nullptr;
}

QAction* TMainForm::NewAction(const char* name, const char* text, int image)
{
    // Actions are direct children of the window with an object name, which is how Action() and the
    // terminal caption setter find them. A negative image index leaves the action without a
    // picture.
    auto* action = new QAction(QString::fromLatin1(text), this);
    action->setObjectName(name);
    if (image >= 0)
        ProjectImageList->Bind(action, image);
    return action;
}

QAction* TMainForm::Action(const QString& name) const
{
    // Only direct children are searched, so the mirror entries, which are children of their menus,
    // are never found. An unknown name gives null.
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

namespace {

// A closed child stays in the MDI list, hidden, until its deletion comes round; a minimised one is
// hidden inside its shown window.
bool ChildClosed(const QWidget* child)
{
    // For example, minimising a subwindow hides its widget, yet the child is not closed because
    // the subwindow is minimised. A closed subwindow counts as closed whatever its widget's state.
    const auto* sub = qobject_cast<const QMdiSubWindow*>(child->parentWidget());
    if (!sub)
        return child->isHidden();
    return sub->isHidden() || (child->isHidden() && !sub->isMinimized());
}

} // namespace

QWidget* TMainForm::FindChildForm(const QString& name) const
{
    // Returns the first live subwindow widget with the name. Children closed but not yet deleted
    // are skipped, so ShowChildForm builds a new one rather than reusing a dying one.
    for (QMdiSubWindow* sub : MdiClient->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name && !ChildClosed(sub->widget()))
            return sub->widget();
    return nullptr;
}

CfgBaseDevice* TMainForm::SelectedDevice() const
{
    // Returns null when the project is not an AppEditionProject, when no device sits at
    // currentTreePath, or when the lookup throws. Exceptions are swallowed here.
    try {
        if (auto* p = dynamic_cast<AppEditionProject*>(project))
            return p->GetDevice(currentTreePath);
    } catch (...) {}
    return nullptr;
}

void TMainForm::BuildImageLists()
{
    // Each strip is cut into squares of the given size, and a picture's index is its position in
    // the strip. Only DefineProjectGeneralImageList uses 18-pixel marks.
    ProjectImageList = new plat::ImageList(16, 16, this);
    ProjectImageList->AddStrip(Picture("project16.png"));
    PageControlToolsImagesList = new plat::ImageList(16, 16, this);
    PageControlToolsImagesList->AddStrip(Picture("tools16.png"));
    ProjectTreeImageList = new plat::ImageList(16, 16, this);
    ProjectTreeImageList->AddStrip(Picture("tree16.png"));
    TerminalImageList = new plat::ImageList(16, 16, this);
    TerminalImageList->AddStrip(Picture("terminal16.png"));
    ToolsTreeConfigImageList = new plat::ImageList(16, 16, this);
    ToolsTreeConfigImageList->AddStrip(Picture("treecfg16.png"));
    ToolsAssistantImageList = new plat::ImageList(16, 16, this);
    ToolsAssistantImageList->AddStrip(Picture("tools16.png"));
    DefineProjectGeneralImageList = new plat::ImageList(18, 18, this);
    DefineProjectGeneralImageList->AddStrip(Picture("marks18.png"));
    // tile.png serves both as the tile for most editions and as the step size for every edition;
    // see LoadApplicationImageExecute.
    iHinterg = Picture("tile.png");
    iHintergTQ = Picture("tile_tq.png");
    iHintergDXR = Picture("centre_dxr.png");
    iHintergKMV = Picture("centre_kmv.png");
    iHintergTQ20 = Picture("centre_tq20.png");
}

void TMainForm::BuildActions()
{
    // Main actions, with the English texts of the window definition.
    ProjectNew = NewAction("ProjectNew", "New", 0);
    // The numbers are positions in the project16.png strip. DXRInfo and DXRPresentation share
    // picture 14 and the text "Device info".
    ProjectOpen = NewAction("ProjectOpen", "Open", 1);
    ProjectSave = NewAction("ProjectSave", "Save", 2);
    ProjectSaveAs = NewAction("ProjectSaveAs", "Save as", 3);
    ProjectView = NewAction("ProjectView", "Info", 4);
    Exit = NewAction("Exit", "Exit", 5);
    HelpContents = NewAction("HelpContents", "Contents", 6);
    HelpIndex = NewAction("HelpIndex", "Index", 7);
    HelpUsing = NewAction("HelpUsing", "Using help", 8);
    ProductInfo = NewAction("ProductInfo", "Product information", 9);
    Info = NewAction("Info", "About", 10);
    DXRNew = NewAction("DXRNew", "New device", 11);
    SaveToDevice = NewAction("SaveToDevice", "Save to device", 12);
    LoadFromDevice = NewAction("LoadFromDevice", "Load from device", 13);
    DXRInfo = NewAction("DXRInfo", "Device info", 14);
    DXRPresentation = NewAction("DXRPresentation", "Device info", 14);
    LoadStandardValues = NewAction("LoadStandardValues", "Load standard values", 22);
    KommunicationOptions = NewAction("KommunicationOptions", "Communication", 15);
    LanguageGerman = NewAction("LanguageGerman", "German");
    LanguageEnglish = NewAction("LanguageEnglish", "English");
    LanguageFrance = NewAction("LanguageFrance", "French");
    WindowsMinimize = NewAction("WindowsMinimize", "Minimize", 16);
    // Checkable, so the mark shows the loaded language. CreateLanguageExecute sets the marks from
    // the file path, and SwitchLanguage sets them from the user's choice.
    for (QAction* a : {LanguageGerman, LanguageEnglish, LanguageFrance})
        a->setCheckable(true);

    ProjectPopupMenuActionListNewDevice = NewAction("ProjectPopupMenuActionListNewDevice", "Device", 11);
    ProjectPopupMenuActionListNewProject = NewAction("ProjectPopupMenuActionListNewProject", "Project", 18);
    ProjectPopupMenuActionListNewMultinet = NewAction("ProjectPopupMenuActionListNewMultinet", "Multinet", 19);
    ProjectPopupMenuActionListNewDaisyChain = NewAction("ProjectPopupMenuActionListNewDaisyChain", "Daisy chain", 20);
    ProjectPopupMenuActionListNewSubProject = NewAction("ProjectPopupMenuActionListNewSubProject", "Sub project", 18);
    ProjectPopupMenuActionListNewSection = NewAction("ProjectPopupMenuActionListNewSection", "Section", 17);
    ProjectPopupMenuActionListDeleteDevice = NewAction("ProjectPopupMenuActionListDeleteDevice", "Delete", 23);

    TerminalLoadFile = NewAction("TerminalLoadFile", "Load file");
    TerminalSendFile = NewAction("TerminalSendFile", "Send file");
    TerminalSaveAs = NewAction("TerminalSaveAs", "Save as");
    TerminalPrint = NewAction("TerminalPrint", "Print");
    TerminalClear = NewAction("TerminalClear", "Clear");
    TerminalOptions = NewAction("TerminalOptions", "Options");
    TerminalDeviceFactoryDefault = NewAction("TerminalDeviceFactoryDefault", "Factory default");
    TerminalDeviceReset = NewAction("TerminalDeviceReset", "Reset");
    TerminalDeviceInfo = NewAction("TerminalDeviceInfo", "Version");
    TerminalDeviceActivation = NewAction("TerminalDeviceActivation", "Activation");
    TerminalDeviceDeactivation = NewAction("TerminalDeviceDeactivation", "Deactivation");
    TerminalSendUserCommand = NewAction("TerminalSendUserCommand", "User command");
    TerminalDefineCommand = NewAction("TerminalDefineCommand", "Define command");
    TerminalExit = NewAction("TerminalExit", "Exit");
    // Pictures are bound by position, so the order of this array is the order of the pictures in
    // terminal16.png: load, save, print, clear, define, send user command. Reordering it swaps the
    // icons.
    const QAction* terminalActions[] = {TerminalLoadFile, TerminalSaveAs,        TerminalPrint,
                                        TerminalClear,    TerminalDefineCommand, TerminalSendUserCommand};
    for (int i = 0; i < int(std::size(terminalActions)); ++i)
        TerminalImageList->Bind(const_cast<QAction*>(terminalActions[i]), i);

    CollapsTree = NewAction("CollapsTree", "Collapse");
    ExpandTree = NewAction("ExpandTree", "Expand");
    ExpandTreeStd = NewAction("ExpandTreeStd", "Expand differences");
    ExpandTreeErr = NewAction("ExpandTreeErr", "Expand errors");
    // Bound in the same way by position, to the first four pictures of treecfg16.png.
    const QAction* treeActions[] = {CollapsTree, ExpandTree, ExpandTreeStd, ExpandTreeErr};
    for (int i = 0; i < 4; ++i)
        ToolsTreeConfigImageList->Bind(const_cast<QAction*>(treeActions[i]), i);

    AssistantStartDXR60AutoReflAct = NewAction("AssistantStartDXR60AutoReflAct", "Reflector assistant");
    ViewerValueGraphic = NewAction("ViewerValueGraphic", "Position values");
    // Uses the PAGE_IMAGE numbers, since this list holds the same tools16.png strip as the tab
    // icons.
    ToolsAssistantImageList->Bind(AssistantStartDXR60AutoReflAct, PAGE_IMAGE_ASSISTANT);
    ToolsAssistantImageList->Bind(ViewerValueGraphic, PAGE_IMAGE_VIEWER);

    // Holds in its Tag the flag the presentation writer stores (not 0: show the pictures again).
    DXRPresentationSaveDisplayStatus =
        NewAction("DXRPresentationSaveDisplayStatus", "DXRPresentationSaveDisplayStatus");
    // The value 0 here makes DXRPresentationSaveDisplayStatusExecute store false if it runs before
    // the presentation dialog has set the Tag.
    DXRPresentationSaveDisplayStatus->setProperty("Tag", 0);

    // There is no help system: its index and help-on-help stay off, as the window defines them.
    for (QAction* a : {ProjectSave, ProjectSaveAs, ProjectView, HelpIndex, HelpUsing, SaveToDevice, LoadFromDevice,
                       DXRInfo, DXRPresentation, LanguageFrance, TerminalOptions, LoadStandardValues})
        a->setEnabled(false);
    // Hidden from the menus while still being an action. DXRPresentationExecute can still run, for
    // example when DXRPresentationCheckDisplayExecute calls it directly.
    DXRPresentation->setVisible(false);
    // Enabled by the project commands, the communication dialog or a device node.
    for (QAction* a :
         {ProjectNew, ProjectOpen, ProductInfo, DXRNew, KommunicationOptions, ProjectPopupMenuActionListNewDevice,
          ProjectPopupMenuActionListNewProject, ProjectPopupMenuActionListNewMultinet,
          ProjectPopupMenuActionListNewDaisyChain, ProjectPopupMenuActionListNewSubProject,
          ProjectPopupMenuActionListNewSection, ProjectPopupMenuActionListDeleteDevice})
        a->setEnabled(false);
    // The device commands follow the protocol stack (the communication dialog switches them).
    for (QAction* a : {TerminalDeviceFactoryDefault, TerminalDeviceReset, TerminalDeviceInfo, TerminalDeviceActivation,
                       TerminalDeviceDeactivation, TerminalSendUserCommand})
        a->setEnabled(false);

    // Each connected handler runs inside plat::RunGuarded rather than being called bare from the
    // signal. RunGuarded's false result is what ExitExecute and InitApplicationExecute treat as an
    // unfinished step.
    auto guarded = [this](QAction* action, void (TMainForm::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { plat::RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    guarded(Exit, &TMainForm::ExitExecute);
    guarded(Info, &TMainForm::InfoExecute);
    guarded(WindowsMinimize, &TMainForm::WindowsMinimizeExecute);
    guarded(LanguageGerman, &TMainForm::LanguageGermanExecute);
    guarded(LanguageEnglish, &TMainForm::LanguageEnglishExecute);
    guarded(LanguageFrance, &TMainForm::LanguageFranceExecute);
    guarded(KommunicationOptions, &TMainForm::KommunicationOptionsExecute);
    guarded(CollapsTree, &TMainForm::CollapsTreeExecute);
    guarded(ExpandTree, &TMainForm::ExpandTreeExecute);
    guarded(ExpandTreeStd, &TMainForm::ExpandTreeStdExecute);
    guarded(ExpandTreeErr, &TMainForm::ExpandTreeErrExecute);
    guarded(DXRInfo, &TMainForm::DXRInfoExecute);
    guarded(DXRPresentation, &TMainForm::DXRPresentationExecute);
    guarded(DXRPresentationSaveDisplayStatus, &TMainForm::DXRPresentationSaveDisplayStatusExecute);
    guarded(ProductInfo, &TMainForm::ProductInfoExecute);
    guarded(HelpContents, &TMainForm::HelpContentsExecute);
    guarded(HelpIndex, &TMainForm::HelpIndexExecute);
    guarded(HelpUsing, &TMainForm::HelpUsingExecute);
    guarded(AssistantStartDXR60AutoReflAct, &TMainForm::AssistantStartDXR60AutoReflActExecute);
    guarded(ViewerValueGraphic, &TMainForm::ViewerValueGraphicExecute);

    // Each passes on to the open terminal window's handler of the same name; sending a file has none.
    const std::pair<QAction*, const char*> forwarded[] = {
        {TerminalLoadFile, "TerminalLoadFileExecute"},
        {TerminalSaveAs, "TerminalSaveAsExecute"},
        {TerminalPrint, "TerminalPrintExecute"},
        {TerminalClear, "TerminalClearExecute"},
        {TerminalOptions, "TerminalOptionsExecute"},
        {TerminalDeviceFactoryDefault, "TerminalDeviceFactoryDefaultExecute"},
        {TerminalDeviceReset, "TerminalDeviceResetExecute"},
        {TerminalDeviceInfo, "TerminalDeviceInfoExecute"},
        {TerminalDeviceActivation, "TerminalDeviceActivationExecute"},
        {TerminalDeviceDeactivation, "TerminalDeviceDeactivationExecute"},
        {TerminalSendUserCommand, "TerminalSendUserCommandExecute"},
        {TerminalDefineCommand, "TerminalDefineCommandExecute"},
        {TerminalExit, "TerminalExitExecute"},
    };
    for (const auto& [action, slot] : forwarded)
        connect(action, &QAction::triggered, this,
                [this, slot] { plat::RunGuarded([this, slot] { ForwardToTerminal(slot); }); });
}

void TMainForm::BuildMenus()
{
    // The menu titles start in English; InitFormWithActualLanguageExecute replaces them once the
    // language file is loaded.
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu");
    MainMenuProject = bar->addMenu("Project");
    MainMenuProject->setObjectName("MainMenuProject");
    MainMenuProject->addActions({ProjectNew, ProjectOpen, ProjectSave, ProjectSaveAs});
    MainMenuProject->addSeparator();
    MainMenuProject->addAction(ProjectView);
    MainMenuProject->addSeparator();
    MainMenuProject->addAction(Exit);

    MainMenuDevice = bar->addMenu("Device");
    MainMenuDevice->setObjectName("MainMenuDevice");
    MainMenuDeviceNew = MainMenuDevice->addMenu("New");
    MainMenuDeviceNew->setObjectName("MainMenuDeviceNew");
    // The submenu's own menu action gets picture 11, the same as the new-device action.
    ProjectImageList->Bind(MainMenuDeviceNew->menuAction(), 11);
    // The same project action sits in two "New" submenus through separate mirror entries. The
    // changed signal keeps each entry's enabled state and icon in step with its action, but not
    // its text; InitFormWithActualLanguageExecute copies that. Triggering an entry triggers the
    // action, so the project command runs once either way.
    auto item = [](QMenu* menu, const char* name, QAction* action) {
        QAction* entry = menu->addAction(action->icon(), action->text());
        entry->setObjectName(name);
        entry->setEnabled(action->isEnabled());
        connect(action, &QAction::changed, entry, [entry, action] {
            entry->setEnabled(action->isEnabled());
            entry->setIcon(action->icon());
        });
        connect(entry, &QAction::triggered, action, &QAction::trigger);
        return entry;
    };
    MainMenuDeviceNewProject =
        item(MainMenuDeviceNew, "MainMenuDeviceNewProject", ProjectPopupMenuActionListNewProject);
    MainMenuDeviceNewSingle = item(MainMenuDeviceNew, "MainMenuDeviceNewSingle", ProjectPopupMenuActionListNewDevice);
    MainMenuDeviceNewMultinet =
        item(MainMenuDeviceNew, "MainMenuDeviceNewMultinet", ProjectPopupMenuActionListNewMultinet);
    MainMenuDeviceNewDaisyChain =
        item(MainMenuDeviceNew, "MainMenuDeviceNewDaisyChain", ProjectPopupMenuActionListNewDaisyChain);
    MainMenuDeviceNewSubProject =
        item(MainMenuDeviceNew, "MainMenuDeviceNewSubProject", ProjectPopupMenuActionListNewSubProject);
    // Delete and the device commands are the actions themselves, not mirrors, so they follow
    // enabling without extra wiring.
    MainMenuDevice->addAction(ProjectPopupMenuActionListDeleteDevice);
    MainMenuDevice->addSeparator();
    MainMenuDevice->addActions({LoadFromDevice, SaveToDevice, LoadStandardValues});
    MainMenuDevice->addSeparator();
    MainMenuDevice->addActions({DXRInfo, DXRPresentation});

    MainMenuOptions = bar->addMenu("Options");
    MainMenuOptions->setObjectName("MainMenuOptions");
    MainMenuOptions->addAction(KommunicationOptions);
    MainMenuLanguage = MainMenuOptions->addMenu("Language");
    MainMenuLanguage->setObjectName("MainMenuLanguage");
    MainMenuLanguage->addActions({LanguageGerman, LanguageEnglish, LanguageFrance});

    MainMenuWindow = bar->addMenu("Window");
    MainMenuWindow->setObjectName("MainMenuWindow");
    MainMenuWindow->addAction(WindowsMinimize);

    MainMenuHelp = bar->addMenu("Help");
    MainMenuHelp->setObjectName("MainMenuHelp");
    MainMenuHelp->addActions({HelpContents, HelpIndex, HelpUsing});
    MainMenuHelp->addSeparator();
    MainMenuHelp->addActions({ProductInfo, Info});

    // The context menu is built here but handed to the project tree only in BuildProjectBar.
    ProjectPopupMenu = new QMenu(this);
    ProjectPopupMenu->setObjectName("ProjectPopupMenu");
    ProjectPopupMenuNew = ProjectPopupMenu->addMenu("New");
    ProjectPopupMenuNew->setObjectName("ProjectPopupMenuNew");
    ProjectPopupMenuNewProject =
        item(ProjectPopupMenuNew, "ProjectPopupMenuNewProject", ProjectPopupMenuActionListNewProject);
    ProjectPopupMenuNewDevice =
        item(ProjectPopupMenuNew, "ProjectPopupMenuNewDevice", ProjectPopupMenuActionListNewDevice);
    ProjectPopupMenuNewMultinet =
        item(ProjectPopupMenuNew, "ProjectPopupMenuNewMultinet", ProjectPopupMenuActionListNewMultinet);
    ProjectPopupMenuNewDaisyChain =
        item(ProjectPopupMenuNew, "ProjectPopupMenuNewDaisyChain", ProjectPopupMenuActionListNewDaisyChain);
    ProjectPopupMenuNewSubProject =
        item(ProjectPopupMenuNew, "ProjectPopupMenuNewSubProject", ProjectPopupMenuActionListNewSubProject);
    ProjectPopupMenu->addAction(ProjectPopupMenuActionListDeleteDevice);
    ProjectPopupMenu->addSeparator();
    ProjectPopupMenu->addActions({LoadFromDevice, SaveToDevice, LoadStandardValues});
    ProjectPopupMenu->addSeparator();
    ProjectPopupMenu->addActions({DXRInfo, DXRPresentation});
}

void TMainForm::BuildToolBar()
{
    // ToolBar1 is a plain widget holding two panels, not a QToolBar. Its style sheet cascades to
    // the flat bars and buttons inside, and the fixed 57 pixels also enter the child sizes in
    // ProjectBarResize and ShowChildForm.
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setFixedHeight(57);
    // Flat, tight buttons: the project panel holds its seven buttons in its fixed width.
    ToolBar1->setStyleSheet("QToolBar { spacing: 0px; padding: 0px; border: none; } QToolButton { padding: 1px; }");
    auto* row = new QHBoxLayout(ToolBar1);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    ProjectToolbarPanel = new QWidget(ToolBar1);
    ProjectToolbarPanel->setObjectName("ProjectToolbarPanel");
    // The panel stacks two bar rows. The lower, project row starts disabled and is switched on by
    // ProjectShown and off by ProjectClosed.
    ProjectToolbarPanel->setFixedWidth(174);
    auto* stack = new QVBoxLayout(ProjectToolbarPanel);
    stack->setContentsMargins(2, 1, 2, 1);
    stack->setSpacing(0);
    ProjectToolbarPanelToolbarApplication = FlatToolBar(ProjectToolbarPanel, "ProjectToolbarPanelToolbarApplication");
    ProjectToolbarPanelToolbarApplication->addActions({ProjectNew, ProjectOpen, ProjectSave});
    ProjectToolbarPanelToolbarApplication->addSeparator();
    ProjectToolbarPanelToolbarApplication->addActions({ProjectView, HelpContents});
    ProjectToolbarPanelToolbarApplication->addSeparator();
    ProjectToolbarPanelToolbarApplication->addAction(Exit);
    ProjectToolbarPanelToolbarProject = FlatToolBar(ProjectToolbarPanel, "ProjectToolbarPanelToolbarProject");
    ProjectToolbarPanelToolbarProject->addAction(DXRNew);
    ProjectToolbarPanelToolbarProject->addSeparator();
    ProjectToolbarPanelToolbarProject->addActions({SaveToDevice, LoadFromDevice});
    ProjectToolbarPanelToolbarProject->addSeparator();
    ProjectToolbarPanelToolbarProject->addActions({DXRInfo, ProductInfo, LoadStandardValues});
    ProjectToolbarPanelToolbarProject->setEnabled(false);
    stack->addWidget(ProjectToolbarPanelToolbarApplication);
    stack->addWidget(ProjectToolbarPanelToolbarProject);
    row->addWidget(ProjectToolbarPanel);

    PageControlToolsPanel = new QWidget(ToolBar1);
    PageControlToolsPanel->setObjectName("PageControlToolsPanel");
    auto* toolsRow = new QHBoxLayout(PageControlToolsPanel);
    toolsRow->setContentsMargins(0, 1, 0, 0);
    PageControlTools = new QTabWidget(PageControlToolsPanel);
    PageControlTools->setObjectName("PageControlTools");
    PageControlTools->setIconSize(QSize(16, 16));
    PageControlTools->setDocumentMode(true);
    toolsRow->addWidget(PageControlTools);
    row->addWidget(PageControlToolsPanel, 1);

    // Each page is a widget with a horizontal layout holding one flat bar, passed out through bar.
    // Tabs get their index in the order they are added: terminal 0, tree 1, graphic 2, assistant
    // 3, boot 4. A negative image gives the tab no icon.
    auto page = [this](const char* name, const char* caption, int image, QToolBar** bar, const char* barName) {
        auto* widget = new QWidget(PageControlTools);
        widget->setObjectName(name);
        auto* line = new QHBoxLayout(widget);
        line->setContentsMargins(2, 0, 2, 0);
        *bar = FlatToolBar(widget, barName);
        line->addWidget(*bar, 1);
        const int index = PageControlTools->addTab(widget, caption);
        if (image >= 0)
            PageControlTools->setTabIcon(index, PageControlToolsImagesList->Icon(image));
        return widget;
    };
    PageControlTerminal = page("PageControlTerminal", "Terminal", PAGE_IMAGE_TERMINAL, &PageControlTerminalToolBar,
                               "PageControlTerminalToolBar");
    PageControlTerminalToolBar->addActions({TerminalLoadFile, TerminalSaveAs, TerminalPrint});
    PageControlTerminalToolBar->addSeparator();
    PageControlTerminalToolBar->addActions({TerminalClear, TerminalDefineCommand});
    // In MenuButtonPopup mode, the main part of the button triggers TerminalSendUserCommand and
    // the arrow opens the button's menu.
    ToolButtonTerminalUserCommand = new QToolButton(PageControlTerminalToolBar);
    ToolButtonTerminalUserCommand->setObjectName("ToolButtonTerminalUserCommand");
    ToolButtonTerminalUserCommand->setDefaultAction(TerminalSendUserCommand);
    ToolButtonTerminalUserCommand->setPopupMode(QToolButton::MenuButtonPopup);
    ToolButtonTerminalUserCommand->setAutoRaise(true);
    PageControlTerminalToolBar->addWidget(ToolButtonTerminalUserCommand);
    TerminalStatusPanelNoLinesLabel = new QLabel("Lines", PageControlTerminal);
    TerminalStatusPanelNoLinesLabel->setObjectName("TerminalStatusPanelNoLinesLabel");
    // A read-only field in red text that shows the terminal's line count, written through
    // SetLineCount.
    TerminalStatusPanelNoLines = new QLineEdit("0", PageControlTerminal);
    TerminalStatusPanelNoLines->setObjectName("TerminalStatusPanelNoLines");
    TerminalStatusPanelNoLines->setReadOnly(true);
    TerminalStatusPanelNoLines->setFixedWidth(60);
    TerminalStatusPanelNoLines->setAlignment(Qt::AlignRight);
    QPalette red = TerminalStatusPanelNoLines->palette();
    red.setColor(QPalette::Text, Qt::red);
    TerminalStatusPanelNoLines->setPalette(red);
    // The cast relies on the page lambda having given every page a QHBoxLayout; the label and
    // field then sit right of the bar.
    auto* line = static_cast<QHBoxLayout*>(PageControlTerminal->layout());
    line->addWidget(TerminalStatusPanelNoLinesLabel);
    line->addWidget(TerminalStatusPanelNoLines);
    // Disabled until ShowChildForm opens the terminal window and enables the page.
    PageControlTerminal->setEnabled(false);

    PageControlTreeConfiguration = page("PageControlTreeConfiguration", "Tree configuration", -1,
                                        &PageControlTreeConfigurationToolBar, "PageControlTreeConfigurationToolBar");
    PageControlTreeConfigurationToolBar->addActions({CollapsTree, ExpandTree, ExpandTreeStd, ExpandTreeErr});
    // The graphic and boot bars stay empty, so their pointers are kept only locally.
    QToolBar* graphikBar = nullptr;
    PageControlGraphikConfiguration = page("PageControlGraphikConfiguration", "Graphic configuration",
                                           PAGE_IMAGE_GRAPHIK, &graphikBar, "PageControlGraphikConfigurationToolBar");
    QToolBar* assistantBar = nullptr;
    PageControlAssistant =
        page("PageControlAssistant", "Assistant", PAGE_IMAGE_ASSISTANT, &assistantBar, "PageControlAssistantToolBar");
    // The button gets its action and becomes visible only in InitFormWithActualLanguageExecute,
    // which picks the assistant or the viewer by edition.
    PageControlAssistantToolButton1 = new QToolButton(assistantBar);
    PageControlAssistantToolButton1->setObjectName("PageControlAssistantToolButton1");
    PageControlAssistantToolButton1->setAutoRaise(true);
    PageControlAssistantToolButton1->setVisible(false);
    assistantBar->addWidget(PageControlAssistantToolButton1);
    QToolBar* bootBar = nullptr;
    PageControlBoot = page("PageControlBoot", "Boot", PAGE_IMAGE_BOOT, &bootBar, "PageControlBootToolBar");
    // Tree, graphic and boot start hidden and disabled. ProjectShown hides them again and shows
    // only the terminal page.
    for (QWidget* hidden : {PageControlTreeConfiguration, PageControlGraphikConfiguration, PageControlBoot}) {
        hidden->setEnabled(false);
        PageControlTools->setTabVisible(PageControlTools->indexOf(hidden), false);
    }
}

void TMainForm::BuildProjectBar()
{
    ProjectBar = new QWidget(this);
    ProjectBar->setObjectName("ProjectBar");
    // With collapsing turned off in the splitter, the project bar never becomes narrower than 50
    // pixels.
    ProjectBar->setMinimumWidth(50);
    auto* box = new QVBoxLayout(ProjectBar);
    box->setContentsMargins(0, 0, 0, 0);
    ProjectBarPanel = new QWidget(ProjectBar);
    ProjectBarPanel->setObjectName("ProjectBarPanel");
    auto* inner = new QVBoxLayout(ProjectBarPanel);
    inner->setContentsMargins(1, 1, 1, 1);
    ProjectTree = new plat::TreeList(ProjectBarPanel);
    // The object name differs from the member name, so a lookup by name must use
    // "ProjektTreeView".
    ProjectTree->setObjectName("ProjektTreeView");
    QFont font = ProjectTree->font();
    font.setPixelSize(13);
    ProjectTree->setFont(font);
    ProjectTree->SetHeaderVisible(false);
    ProjectTree->SetPopupMenu(ProjectPopupMenu);
    ProjectTree->setEnabled(false);
    inner->addWidget(ProjectTree);
    box->addWidget(ProjectBarPanel);
}

void TMainForm::BuildStatusBar()
{
    // There are ten panels. Panel 0 starts at width 0 and is widened by FormResize to the window
    // width less 800. Panels 1 to 9 are owner-drawn through StatusBarDrawPanel, and panels 2 to 7
    // are centred.
    StatusBar = new plat::PanelStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    StatusBar->SetPanelCount(10);
    const int widths[10] = {0, 500, 83, 55, 55, 20, 20, 20, 20, 20};
    for (int i = 0; i < 10; ++i) {
        StatusBar->SetPanelWidth(i, widths[i]);
        StatusBar->SetPanelOwnerDraw(i, i > 0);
        StatusBar->SetPanelAlignment(i, i >= 2 && i <= 7 ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    // The painter is captured by reference, which holds because RunGuarded runs the body before
    // the signal returns.
    connect(StatusBar, &plat::PanelStatusBar::drawPanel, this, [this](QPainter* painter, int index, const QRect& rect) {
        plat::RunGuarded([&] { StatusBarDrawPanel(painter, index, rect); });
    });
    // A second, single-panel bar placed below the status bar.
    HintBar = new plat::PanelStatusBar(this);
    HintBar->setObjectName("HintBar");
    HintBar->SetPanelCount(1);
}

void TMainForm::BuildColourLabels()
{
    // Each colour lives in the background palette of a hidden label, converted with
    // plat::WinColor. LabelColor reads it back, so CreateTreeViewWindow gets the valid, error and
    // standard colours from these labels.
    auto label = [this](const char* name, uint32_t colour, QColor text = Qt::black) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, plat::WinColor(colour));
        p.setColor(QPalette::WindowText, text);
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->hide();
        return l;
    };
    DefineProjectErrorPanelColor = label("DefineProjectErrorPanelColor", 0x0000FF);
    DefineProjectStandardPanelColor = label("DefineProjectStandardPanelColor", 0xB3F2F1);
    DefineProjectPaintGeneralColor = label("DefineProjectPaintGeneralColor", 0x000000, Qt::white);
    DefineProjectPaintDisableColor = label("DefineProjectPaintDisableColor", 0x808080);
    DefineProjectPaintSignalColor = label("DefineProjectPaintSignalColor", 0x008000);
    DefineProjectPaintSignalInvertColor = label("DefineProjectPaintSignalInvertColor", 0x0000FF);
    DefineProjectValidActualTreeCellColor = label("DefineProjectValidActualTreeCellColor", 0xFFFFFF);
}

// --- Frame ---

void TMainForm::FormResize()
{
    // The layouts place the tool bar, the project bar and the tree; panel 0 follows the window.
    StatusBar->SetPanelWidth(0, std::max(0, width() - 800));
    // Without language texts the caption cannot be built, so only the panel width follows the
    // resize.
    if (!LangTextsExist())
        return;
    // The caption: the edition's name and the project path, cut from the left when too long.
    const QFontMetrics metrics(font());
    // Reserves the headline's width plus 300 pixels for the rest of the caption, and compares the
    // path's pixel width with what remains.
    const int reserve = metrics.horizontalAdvance(LangHeadline("MAIN_FORM")) + 300;
    QString caption = LangText("MAIN_FORM", FindEdition(edition)->captionKey) + " [ ";
    const QString path = QString::fromLatin1(projectFileName);
    const int gauge = metrics.horizontalAdvance(path);
    if (width() - reserve < gauge) {
        // A font set in pixels reports a point size of -1; 8 is used then, so the division never
        // uses zero or a negative divisor.
        int pointSize = font().pointSize();
        if (pointSize <= 0)
            pointSize = 8;
        // Turns the pixel excess into a count of characters to drop by dividing by the point size,
        // then adds 10. For example, width 800, reserve 400, path 500 pixels and point size 9 give
        // n = 100/9 + 10 = 21, so the path is shown from index 20 after "...". If n-1 reaches the
        // path's length, only "..." is shown.
        const int n = (gauge + reserve - width()) / pointSize + 10;
        caption += "..." + (n - 1 < path.size() ? path.mid(n - 1) : QString());
    } else {
        caption += path;
    }
    setWindowTitle(caption + " ] ");
}

void TMainForm::ProjectBarResize()
{
    // Each child is sized to the window less the project bar and 12 pixels, and less the tool bar
    // and 88 pixels. For example, 792x534 with a 173-pixel bar and the 57-pixel tool bar gives
    // 607x389.
    for (QMdiSubWindow* sub : MdiClient->subWindowList())
        sub->resize(width() - ProjectBar->width() - 12, height() - ToolBar1->height() - 88);
}

void TMainForm::LoadApplicationImageExecute()
{
    // The DXR and KMV editions get their own centre picture, and every other edition gets the TQ20
    // one. The tile is tile_tq.png only for TQ20, and the step always comes from tile.png.
    const QImage& centre = edition == EDITION_DXR ? iHintergDXR : edition == EDITION_KMV ? iHintergKMV : iHintergTQ20;
    MdiClient->SetPictures(edition == EDITION_TQ20 ? iHintergTQ : iHinterg, iHinterg, centre);
    MdiClient->Install();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first, so width() already holds the new size when
    // FormResize reads it.
    QMainWindow::resizeEvent(event);
    plat::RunGuarded([this] { FormResize(); });
}

// --- Start-up and shutdown ---

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // shown_ makes the start-up run only on the first show; restoring from minimised shows the
    // window again without reloading anything.
    if (shown_)
        return;
    shown_ = true;
    plat::RunGuarded([this] { FormShow(); });
}

void TMainForm::SetStartScreenStatus(const QString& text)
{
    // The text goes both to the about box and out through the signal. processEvents then lets it
    // paint, since the start-up steps block the event loop.
    if (AboutBox)
        AboutBox->SetStatusText(text);
    emit startScreenStatus(text);
    QCoreApplication::processEvents();
}

void TMainForm::FormShow()
{
    // A local whose destructor ends the start screen on every way out of FormShow, including an
    // exception from InitApplicationExecute.
    struct CloseStartScreen {
        ~CloseStartScreen()
        {
            if (AboutBox)
                AboutBox->EndStartScreen();
        }
    } closeStartScreen;
    StatusBar->SetPanelWidth(0, std::max(0, width() - 800));
    plat::CursorGuard cursor;
    // -1 marks that the tree has not been clicked yet; ProjektTreeViewClick turns it into 2 on the
    // first click.
    ProjectTree->setProperty("Tag", -1);
    InitApplicationExecute();
}

void TMainForm::InitApplicationExecute()
{
    // The tree path is cleared before the project loads, so SelectedDevice finds no device in
    // between.
    currentTreePath.clear();
    SetStartScreenStatus(QString());
    InitAllToolButtonsExecute();
    // The order is needed. The notification hub must exist before RegisterErrorNotificationExecute
    // registers with it. The language file must load before InitFormWithActualLanguageExecute,
    // which throws without texts. The texts are needed before the last project is loaded. The
    // processEvents calls let the window paint between steps. If a step throws, the rest is
    // skipped and RunGuarded returns false.
    const bool done = plat::RunGuarded([this] {
        LoadApplicationImageExecute();
        QCoreApplication::processEvents();
        CreateNotificationExecute();
        QCoreApplication::processEvents();
        CreateGraphicalConfigurationManagerInstanceExecute();
        QCoreApplication::processEvents();
        RegisterErrorNotificationExecute();
        QCoreApplication::processEvents();
        SetStartScreenStatus("Load the application language file");
        CreateLanguageExecute();
        SetStartScreenStatus("Init the application UIR with the current language");
        InitFormWithActualLanguageExecute();
        SetStartScreenStatus("Load the last project");
        LoadLastRegistryProjectExecute();
        // The protocol is rebuilt only after the project is loaded, with the last settings the
        // dialog holds.
        if (KommunicationDialogForm) {
            KommunicationDialogForm->DeleteProtocolExecute();
            KommunicationDialogForm->CreateLastProtocolExecute();
        }
        SetStartScreenStatus(QString());
    });
    // Clears the start-screen status that the failed step left behind. The about box's status bar
    // is hidden and CfgChangeEntry is set whether or not the chain finished.
    if (!done)
        SetStartScreenStatus(QString());
    if (AboutBox)
        AboutBox->HideStatusBar();
    CfgChangeEntry::SetCurrent(this);
}

void TMainForm::CreateNotificationExecute()
{
    // The hub is not kept in a member. DeleteNotificationExecute finds it again as the single
    // NotificationBase instance and deletes it.
    new NotificationDXR();
    // The status object lives until the process ends.
    if (!MscSingleInstance<StsInfoBase>::InstanceExists())
        new StsVLInfo(0);
}

void TMainForm::DeleteNotificationExecute()
{
    NotificationBase* hub = MscSingleInstance<NotificationBase>::InstancePointer();
    if (hub)
        delete hub;
}

void TMainForm::CreateGraphicalConfigurationManagerInstanceExecute()
{
    auto* manager = new DeviceGraphicalConfigurationManager();
    // The manager is reached later only as a single instance. Its forms open inside the window's
    // MDI area.
    manager->SetMdiArea(MdiClient);
}

void TMainForm::DeleteGraphicalConfigurationManagerInstanceExecute()
{
    delete MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer();
}

void TMainForm::DeleteConfigManagerExecute()
{
    // A running transfer still uses the manager.
    if (deviceTransfers)
        deviceTransfers->Wait();
    try {
        VlCfgConfigManager* manager = MscSingleInstance<VlCfgConfigManager>::InstancePointer();
        if (manager)
            delete manager;
    } catch (...) {}
}

void TMainForm::RequestTerminate()
{
    // The flag tells ExitExecute not to store the last project, and tells CreateLanguageExecute to
    // pass its failure on. The quit is queued, so it runs only after the current handler has
    // returned.
    terminateRequested_ = true;
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TMainForm::ExitExecute()
{
    // A second call, such as the close event that follows the Exit action, returns with Tag still
    // 0, so closeEvent accepts the close.
    if (exited_)
        return;
    // A save that was asked for and failed stops the exit as Cancel does: no changes are lost.
    bool goOn = true;
    // An exception in the unsaved-changes question counts as Cancel too. Tag = 1 is what tells
    // closeEvent to ignore the close.
    if (!plat::RunGuarded([this, &goOn] { goOn = projectCommands->AskUnsaved(); }) || !goOn) {
        Tag = 1;
        return;
    }
    // Set before the teardown, so the queued ChildFormClosed calls from closing children return at
    // once and reopen nothing.
    exited_ = true;
    // The views let go of the devices before they go.
    plat::RunGuarded([this] { projectWindow->ReleaseDevices(); });
    // The project is deleted only after the views have released its devices, and the pointer is
    // nulled so no later step sees a deleted project.
    plat::RunGuarded([this] { delete project; });
    project = nullptr;
    // Their close handlers unsubscribe them and hand back their pages; the windows go with the program.
    for (const char* child : {"TerminalForm", "TreeConfigForm"})
        plat::RunGuarded([this, child] { CloseChildForm(child); });
    // Unregistering has to come before the hub is deleted. The language is deleted only after the
    // children, whose close handlers may still need texts. The config manager is deleted after
    // DeleteConfigManagerExecute has waited for transfers.
    UnRegisterErrorNotificationExecute();
    plat::RunGuarded([this] { DeleteNotificationExecute(); });
    DeleteLanguageExecute();
    DeleteConfigManagerExecute();
    plat::RunGuarded([this] { DeleteGraphicalConfigurationManagerInstanceExecute(); });
    // A start that ended early never loaded the last project: remembering none would forget it.
    if (!terminateRequested_)
        plat::RunGuarded([this] { SaveLastRegistryProjectExecute(); });
    // The protocol is the last thing removed before the quit is queued; the dialog itself is not
    // deleted here.
    if (KommunicationDialogForm)
        plat::RunGuarded([] { KommunicationDialogForm->DeleteProtocolExecute(); });
    if (CfgChangeEntry::Current() == this)
        CfgChangeEntry::SetCurrent(nullptr);
    RequestTerminate();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    plat::RunGuarded([this] { ExitExecute(); });
    // Tag != 0 means the exit was refused. Tag is reset, so a later Exit or close starts clean.
    if (Tag != 0) {
        event->ignore();
        Tag = 0;
        return;
    }
    event->accept();
}

void TMainForm::KommunicationOptionsExecute()
{
    // The dialog enables this entry when it is created.
    if (!KommunicationDialogForm)
        return;
    // The dialog's Tag is cleared before each showing; only the dialog reads it.
    KommunicationDialogForm->Tag = 0;
    KommunicationDialogForm->DisplayCommunicationDialogExecute();
}

void TMainForm::WindowsMinimizeExecute()
{
    // Minimises every MDI child, including children that are closed but not yet deleted.
    for (QMdiSubWindow* sub : MdiClient->subWindowList())
        sub->showMinimized();
}

void TMainForm::InfoExecute()
{
    if (AboutBox)
        AboutBox->exec();
}

// --- Project commands ---

void TMainForm::LoadLastRegistryProjectExecute()
{
    projectCommands->LoadLastProject();
}

void TMainForm::SaveLastRegistryProjectExecute()
{
    plat::SettingsStore store;
    // The path is written only when the key opens. CloseKey runs either way, and an empty file
    // name is stored as it stands.
    if (store.OpenKey(projectKey, true))
        store.WriteString(projectValueName, projectFileName);
    store.CloseKey();
}

void TMainForm::ProjectSaveExecute()
{
    projectCommands->Save();
}

namespace {

// What the project commands and the tree pane see of the main window.
class MainFormProjectWindow : public ProjectWindow {
public:
    // Holds a reference to the form and is owned by it through projectWindow, so it must not
    // outlive the form.
    explicit MainFormProjectWindow(TMainForm& form) : f_(form) {}

    int Edition() const override { return f_.edition; }
    std::string ProjectKey() const override { return f_.projectKey; }
    // Returns null when the form's project is not an AppEditionProject, such as while no project
    // is open.
    AppEditionProject* Project() const override { return dynamic_cast<AppEditionProject*>(f_.project); }
    void SetProject(std::unique_ptr<AppEditionProject> project) override
    {
        // The old project is deleted before the new one is taken; deleting a null project does
        // nothing.
        delete f_.project;
        f_.project = project.release();
    }
    std::string ProjectFileName() const override { return f_.projectFileName; }
    void SetProjectFileName(const std::string& name) override { f_.projectFileName = name; }
    std::string CurrentTreePath() const override { return f_.currentTreePath; }
    void SetCurrentTreePath(const std::string& path) override { f_.currentTreePath = path; }
    // The Save action's enabled state doubles as the project's unsaved state.
    // ChangeActualParameterValue sets it when the manager reports changed parameters.
    bool SaveEnabled() const override { return f_.ProjectSave->isEnabled(); }
    void SetSaveEnabled(bool enabled) override { f_.ProjectSave->setEnabled(enabled); }
    void SetCaption(const QString& caption) override { f_.setWindowTitle(caption); }
    void Notify(const std::string& key) override { ShowMessageBoxes(key); }
    // The open form and the configuration manager borrow the selected device's data sets.
    void ReleaseDevices() override
    {
        // Closes the graphical form and empties the tree view first. deviceBound is cleared last,
        // so TreeViewLayout returns null before the manager is deleted.
        CloseGraphicalForm();
        // The tree view's rows point into the manager's layout.
        if (TTreeConfigForm* tree = f_.TreeView())
            tree->InitConfigTreeExecute(nullptr);
        f_.deviceBound = false;
        f_.DeleteConfigManagerExecute();
    }
    // A freshly shown project has the structure commands enabled and the device commands disabled.
    // Only the terminal tab stays visible, and the tree and graphical views of any earlier device
    // close.
    void ProjectShown() override
    {
        for (QAction* a : {f_.ProjectPopupMenuActionListNewDevice, f_.ProjectPopupMenuActionListNewMultinet,
                           f_.ProjectPopupMenuActionListNewDaisyChain, f_.ProjectPopupMenuActionListNewSubProject,
                           f_.ProjectPopupMenuActionListNewProject, f_.ProjectPopupMenuActionListDeleteDevice,
                           f_.DXRNew, f_.ProjectSaveAs, f_.ProjectView})
            a->setEnabled(true);
        for (QAction* a : {f_.SaveToDevice, f_.LoadFromDevice, f_.LoadStandardValues, f_.DXRInfo, f_.DXRPresentation,
                           f_.ProductInfo})
            a->setEnabled(false);
        f_.ProjectToolbarPanelToolbarProject->setEnabled(true);
        f_.ShowToolPage(f_.PageControlTerminal, true);
        for (QWidget* page : {f_.PageControlTreeConfiguration, f_.PageControlGraphikConfiguration,
                              f_.PageControlAssistant, f_.PageControlBoot})
            f_.ShowToolPage(page, false);
        f_.deviceBound = false;
        // No node is selected yet: the views of a device close with their pages.
        f_.CloseChildForm("TreeConfigForm");
        CloseGraphicalForm();
    }
    void ProjectClosed() override
    {
        // Only the project row and the save and view commands are switched off. The structure
        // commands keep their state.
        f_.ProjectToolbarPanelToolbarProject->setEnabled(false);
        for (QAction* a : {f_.ProjectSave, f_.ProjectSaveAs, f_.ProjectView})
            a->setEnabled(false);
    }
    void RebuildProtocol() override
    {
        if (!KommunicationDialogForm)
            return;
        // Deletes the protocol before rebuilding it, as in the start-up, so the project's settings
        // replace the old link.
        KommunicationDialogForm->DeleteProtocolExecute();
        KommunicationDialogForm->CreateLastProtocolExecute();
    }
    plat::TreeList& Tree() override { return *f_.ProjectTree; }
    // Caret changes made from code arrive here with the click flag false; the tree's own signal
    // passes true.
    void TreeCaretChanged(int row) override { SelectProjectTreeNode(f_, row, false); }

private:
    // Asks for type 0, which no entry of GraphicFormName uses, so the manager shows no graphical
    // form.
    static void CloseGraphicalForm()
    {
        if (auto* manager = MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer())
            manager->ShowFormForDeviceType(0);
    }

    TMainForm& f_;
};

} // namespace

void TMainForm::BuildProjectCommands()
{
    // The order is needed: the pane takes the window adapter, and the commands take both.
    projectWindow = std::make_unique<MainFormProjectWindow>(*this);
    projectTreePane = std::make_unique<ProjectTreePane>(*projectWindow, ProjectTreeImageList, this);
    projectCommands = std::make_unique<ProjectCommands>(*projectWindow, *projectTreePane, this);
    // The body is copied into the connection, and it runs through RunGuarded when the action
    // fires.
    auto run = [this](QAction* action, std::function<void()> body) {
        connect(action, &QAction::triggered, this, [body] { plat::RunGuarded(body); });
    };
    // The lambdas below capture these by reference. That holds because the form owns both objects
    // and the connections end with the form.
    ProjectCommands& c = *projectCommands;
    ProjectTreePane& pane = *projectTreePane;
    // The user moved the caret: the sender is the tree itself.
    connect(ProjectTree, &plat::TreeList::caretChanged, this,
            [this](int row) { plat::RunGuarded([this, row] { SelectProjectTreeNode(*this, row, true); }); });
    run(ProjectNew, [&c] { c.New(); });
    run(ProjectOpen, [&c] { c.Open(); });
    run(ProjectSave, [&c] { c.Save(); });
    run(ProjectSaveAs, [&c] { c.SaveAs(); });
    run(ProjectView, [&c] { c.View(); });
    run(DXRNew, [&c] { c.NewDevice(); });
    run(ProjectPopupMenuActionListNewDevice, [&c] { c.NewDevice(); });
    run(ProjectPopupMenuActionListNewMultinet, [&pane] { pane.NewSection(MULTINET); });
    run(ProjectPopupMenuActionListNewDaisyChain, [&pane] { pane.NewSection(DAISY_CHAIN); });
    run(ProjectPopupMenuActionListNewSubProject, [&pane] { pane.NewSection(PROJECT); });
    // New project and new sub project both add a PROJECT section under the selected node.
    run(ProjectPopupMenuActionListNewProject, [&pane] { pane.NewSection(PROJECT); });
    run(ProjectPopupMenuActionListDeleteDevice, [&pane] { pane.DeleteSelected(); });
    // Both need no project.
    ProjectNew->setEnabled(true);
    ProjectOpen->setEnabled(true);
}

void TMainForm::BuildDeviceCommands()
{
    // The transfer object reads the form's state. The three device actions only pass on to it.
    deviceTransfers = new DeviceTransfers(*this);
    DeviceTransfers* t = deviceTransfers;
    connect(LoadFromDevice, &QAction::triggered, this, [t] { plat::RunGuarded([t] { t->LoadFromDeviceExecute(); }); });
    connect(SaveToDevice, &QAction::triggered, this, [t] { plat::RunGuarded([t] { t->SaveToDeviceExecute(); }); });
    connect(LoadStandardValues, &QAction::triggered, this,
            [t] { plat::RunGuarded([t] { t->LoadStandardValuesExecute(); }); });
}

// --- Tool pages ---

void TMainForm::InitAllToolButtonsExecute()
{
    plat::RunGuarded([this] {
        // TQ20 uses picture 30 both for project nodes and for standard values, while other
        // editions use 18 and 22. The mirror entries are bound too, since they are separate
        // actions with their own icons.
        const int projectImage = edition == EDITION_TQ20 ? 30 : 18;
        const int standardImage = edition == EDITION_TQ20 ? 30 : 22;
        for (QAction* a :
             {ProjectPopupMenuActionListNewProject, ProjectPopupMenuActionListNewSubProject, ProjectPopupMenuNewProject,
              ProjectPopupMenuNewSubProject, MainMenuDeviceNewProject, MainMenuDeviceNewSubProject})
            ProjectImageList->Bind(a, projectImage);
        ProjectImageList->Bind(LoadStandardValues, standardImage);
    });
}

void TMainForm::BuildToolPageHandlers()
{
    // Only the user's choice of a page runs the change handler; code changes pages silently.
    connect(PageControlTools, &QTabWidget::currentChanged, this,
            [this] { plat::RunGuarded([this] { PageControlToolsChange(); }); });
    // The tab bar filter records the page under a press. The tree filter runs the click handler
    // before the tree moves its caret.
    PageControlTools->tabBar()->installEventFilter(this);
    ProjectTree->viewport()->installEventFilter(this);
    // A null subwindow comes when no child is active, such as when the main window loses focus.
    // Only the tree menus are checked then.
    connect(MdiClient, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && sub->widget())
            plat::RunGuarded([this, sub] { ChildFormActivated(sub->widget()); });
        else
            plat::RunGuarded([this] { UpdateTreeMenus(); });
    });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PageControlTools->tabBar()) {
        // For example, if the terminal tab (index 0) is current when the assistant tab is pressed,
        // the queued call sees index 3 and pageChanged is true.
        if (event->type() == QEvent::MouseButtonPress)
            pressedPage_ = PageControlTools->currentIndex();
        else if (event->type() == QEvent::MouseButtonRelease)
            // After the tab bar has taken the click, so that the page it chose is the active one.
            QMetaObject::invokeMethod(
                this, [this] { plat::RunGuarded([this] { PageControlToolsMouseUp(); }); }, Qt::QueuedConnection);
    } else if (watched == ProjectTree->viewport()) {
        // Before the tree moves its caret: the page to bring forward is the one active now.
        if (event->type() == QEvent::MouseButtonPress) {
            plat::RunGuarded([this] { ProjektTreeViewClick(); });
            // The caret change this press brings, if any, comes while the press is handled.
            selectionByClick = true;
            QMetaObject::invokeMethod(
                this, [this] { selectionByClick = false; }, Qt::QueuedConnection);
        }
    } else if (event->type() == QEvent::Close) {
        // A watched child was asked to close (its MDI window passes the request on); once the
        // request has run its course, a child that went hands its page back.
        QPointer<QWidget> child = static_cast<QWidget*>(watched);
        const QString name = child->objectName();
        QMetaObject::invokeMethod(
            this,
            [this, child, name] {
                if (!child || ChildClosed(child))
                    plat::RunGuarded([this, name] { ChildFormClosed(name); });
            },
            Qt::QueuedConnection);
    }
    // Events are never swallowed: every one passes on to the base class after the filter has
    // looked at it.
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::ShowToolPage(QWidget* page, bool shown)
{
    // Hiding the current tab makes the tab widget select another one. The blocker keeps that move
    // from running PageControlToolsChange.
    QSignalBlocker silent(PageControlTools);
    PageControlTools->setTabVisible(PageControlTools->indexOf(page), shown);
}

void TMainForm::ActivateToolPage(QWidget* page)
{
    QSignalBlocker silent(PageControlTools);
    PageControlTools->setCurrentWidget(page);
}

bool TMainForm::ToolPageShown(QWidget* page) const
{
    return PageControlTools->isTabVisible(PageControlTools->indexOf(page));
}

// The terminal and tree view have fixed names. Any other name counts as a graphical form, since
// those are named per device model.
QWidget* TMainForm::ToolPageOf(const QString& childName) const
{
    if (childName == "TerminalForm")
        return PageControlTerminal;
    if (childName == "TreeConfigForm")
        return PageControlTreeConfiguration;
    return PageControlGraphikConfiguration;
}

QString TMainForm::GraphicFormName(uint16_t typeCode)
{
    // Looked up by the low 16 bits of the device id. For example, 0x620 gives
    // "GraphicConfigDXR62Form". 0x700 and 0x710 share one form, as do 0x190 and 0x191, and an
    // unknown code gives an empty name.
    static const std::pair<uint16_t, const char*> names[] = {
        {0x510, "GraphicConfigDXR51Form"},   {0x520, "GraphicConfigDXR52Form"}, {0x610, "GraphicConfigDXR61Form"},
        {0x620, "GraphicConfigDXR62Form"},   {0x640, "GraphicConfigDXR64Form"}, {0x441, "GraphicConfigKMV44Form"},
        {0x471, "GraphicConfigKMV47Form"},   {0x700, "GraphicConfigDXR70Form"}, {0x710, "GraphicConfigDXR70Form"},
        {0x140, "GraphicConfigDXR14Form"},   {0x190, "GraphicConfigDXR19Form"}, {0x191, "GraphicConfigDXR19Form"},
        {0xA00, "GraphicConfigNX81Form"},    {0xB00, "GraphicConfigNX90Form"},  {0x1201, "GraphicConfigTQ20SSIForm"},
        {0x1202, "GraphicConfigTQ20PBForm"},
    };
    for (const auto& [code, name] : names)
        if (code == typeCode)
            return name;
    return QString();
}

void TMainForm::ShowChildForm(const QString& name, QWidget* (TMainForm::*create)(), QWidget* page, QToolBar* toolBar)
{
    // An open child is only brought forward; nothing is rebuilt, so its state survives switching
    // pages.
    if (QWidget* child = FindChildForm(name)) {
        auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
        if (sub)
            MdiClient->setActiveSubWindow(sub);
        child->setFocus();
        (sub ? static_cast<QWidget*>(sub) : child)->show();
        return;
    }
    QWidget* child = (this->*create)();
    // The factory returns null when its option dialogs are missing. No window opens then, and the
    // page stays disabled.
    if (!child)
        return;
    QMdiSubWindow* sub = MdiClient->addSubWindow(child);
    // WA_DeleteOnClose deletes the subwindow and its child on close, which ChildClosed and the
    // QPointer in eventFilter allow for.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    WatchChildForm(child);
    child->setFocus();
    // Reset before showing, so the window opens neither minimised nor maximised.
    sub->setWindowState(Qt::WindowNoState);
    sub->show();
    // The frame's size less the tool bar and the project bar, within the client area here.
    const QSize client = MdiClient->viewport()->size();
    // The size is the smaller of the free frame area and the viewport. For example, 792x534 with a
    // 173-pixel bar and the 57-pixel tool bar gives 619x477, unless the viewport is smaller.
    sub->setGeometry(0, 0, std::min(width() - ProjectBar->width(), client.width()),
                     std::min(height() - ToolBar1->height(), client.height()));
    page->setEnabled(true);
    toolBar->setEnabled(true);
    toolBar->update();
    UpdateTreeMenus();
}

QWidget* TMainForm::CreateTerminalWindow()
{
    // Both dialogs must exist before the terminal window can be built, since it keeps references
    // to them.
    if (!TerminalOptionsForm || !TerminalCommandUserDefineForm)
        return nullptr;
    return new TTerminalForm(*this, *TerminalOptionsForm, *TerminalCommandUserDefineForm);
}

QWidget* TMainForm::CreateTreeViewWindow()
{
    if (!TreeConfigOptionsForm || !TreeConfigParameterForm)
        return nullptr;
    auto* tree = new TTreeConfigForm(*TreeConfigOptionsForm, *TreeConfigParameterForm);
    TreeLook look;
    look.valid = LabelColor(DefineProjectValidActualTreeCellColor);
    look.error = LabelColor(DefineProjectErrorPanelColor);
    look.standardDiff = LabelColor(DefineProjectStandardPanelColor);
    look.outOfRange = DefineProjectGeneralImageList->Image(0);
    // The TQ20 edition marks differences with its own picture when the list holds one.
    const int differs = edition == EDITION_TQ20 && DefineProjectGeneralImageList->Count() > 4 ? 4 : 1;
    look.differs = DefineProjectGeneralImageList->Image(differs);
    tree->SetLook(look);
    tree->SetNameWidthSetting(presentationKey, "TreeParameterColumnWidth");
    // Null while no device is bound, in which case the tree view opens empty.
    tree->SetLayout(TreeViewLayout());
    return tree;
}

TTreeConfigForm* TMainForm::TreeView() const
{
    return qobject_cast<TTreeConfigForm*>(FindChildForm("TreeConfigForm"));
}

const VlCfgConfigLayout* TMainForm::TreeViewLayout() const
{
    // deviceBound guards against reading the layout of a manager that holds no device's sets.
    CfgDXRConfigManager* manager = deviceBound ? CurrentConfigManager() : nullptr;
    return manager ? &manager->GetLayout() : nullptr;
}

void TMainForm::PageControlToolsChange()
{
    // The wait cursor lasts through the whole change, and any exception from a page is dropped
    // here.
    plat::CursorGuard cursor;
    try {
        QWidget* page = PageControlTools->currentWidget();
        if (page == PageControlTerminal) {
            ShowChildForm("TerminalForm", &TMainForm::CreateTerminalWindow, PageControlTerminal,
                          PageControlTerminalToolBar);
        } else if (page == PageControlTreeConfiguration) {
            ShowChildForm("TreeConfigForm", &TMainForm::CreateTreeViewWindow, PageControlTreeConfiguration,
                          PageControlTreeConfigurationToolBar);
        } else if (page == PageControlGraphikConfiguration) {
            auto manager = MscSingleInstance<DeviceGraphicalConfigurationManager>::GetUser();
            const QString active = QString::fromStdString(manager->ActiveFormName());
            // An open graphical form is shown again rather than rebuilt. Otherwise a form is
            // opened only for a bound device, and it is watched so that closing it hands back the
            // page.
            if (!active.isEmpty() && FindChildForm(active)) {
                manager->ShowAgain();
            } else if (CfgBaseDevice* device = SelectedDevice(); device && deviceBound) {
                // A device without a layout opens no form: the manager still holds another device's sets.
                manager->ShowFormForDeviceType(static_cast<uint16_t>(device->GetDeviceId() & 0xFFFF));
                if (manager->OpenForm())
                    WatchChildForm(manager->OpenForm());
            }
        } else if (page == PageControlAssistant && edition != EDITION_DXR) {
            ViewerValueGraphicExecute();
        }
    } catch (...) {}
}

void TMainForm::PageControlToolsMouseUp()
{
    QWidget* page = PageControlTools->currentWidget();
    // pressedPage_ is reset, so a release without a recorded press counts as a page change.
    const bool pageChanged = pressedPage_ != PageControlTools->currentIndex();
    pressedPage_ = -1;
    // Clicking the current tab emits no currentChanged, so a window closed earlier is reopened
    // here instead.
    if (page == PageControlTreeConfiguration && !FindChildForm("TreeConfigForm")) {
        PageControlToolsChange();
    } else if (page == PageControlTerminal && !FindChildForm("TerminalForm")) {
        PageControlToolsChange();
    } else if (page == PageControlGraphikConfiguration) {
        // Without a selected device nothing opens. With one, the change handler runs when its
        // model has no form name or its form is not open.
        CfgBaseDevice* device = SelectedDevice();
        if (!device)
            return;
        const QString name = GraphicFormName(static_cast<uint16_t>(device->GetDeviceId() & 0xFFFF));
        if (name.isEmpty() || !FindChildForm(name))
            PageControlToolsChange();
    } else if (page == PageControlAssistant && edition != EDITION_DXR) {
        // A click that chose the page has opened the viewer through the change handler already.
        if (!pageChanged)
            ViewerValueGraphicExecute();
    } else if (page == PageControlBoot && !(deviceTransfers && deviceTransfers->Running())) {
        // The boot library takes the port itself while the dialog is open; not while a transfer uses it.
        ShowBootDialog(*this, this, BootOptionsAccessForm);
    }
}

void TMainForm::ProjektTreeViewClick()
{
    // The first click after start-up stores 2 in place of -1. Later clicks store the index of the
    // current tab.
    const int tag = ProjectTree->property("Tag").toInt();
    ProjectTree->setProperty("Tag", tag == -1 ? 2 : PageControlTools->currentIndex());
}

void TMainForm::ProjektTreeViewCaretChange()
{
    SelectProjectTreeNode(*this, ProjectTree->CaretIndex(), false);
}

void TMainForm::WatchChildForm(QWidget* child)
{
    // The property marks a child as already watched, so ChildFormActivated and
    // PageControlToolsChange can call this every time without adding the filter twice.
    if (!child || child->property("dctWatched").toBool())
        return;
    child->setProperty("dctWatched", true);
    child->installEventFilter(this);
}

void TMainForm::ChildFormActivated(QWidget* child)
{
    // Watched here too, since a child opened by the graphical manager may first appear through
    // activation.
    WatchChildForm(child);
    QWidget* page = ToolPageOf(child->objectName());
    // A page the selection hides stays hidden: its child is about to go.
    if (ToolPageShown(page)) {
        page->setEnabled(true);
        ActivateToolPage(page);
    }
    UpdateTreeMenus();
}

void TMainForm::ChildFormClosed(const QString& name)
{
    // Nothing happens after Exit, so closing children then brings no other window forward.
    if (exited_)
        return;
    QWidget* page = ToolPageOf(name);
    page->setEnabled(false);
    // Only the tree view's closing takes its menus out of the menu bar.
    if (name == "TreeConfigForm")
        SetTreeMenusMerged(false);
    // The page control goes to another open child: the tree view first, else the terminal.
    const QString order[] = {"TreeConfigForm", "TerminalForm"};
    for (const QString& other : order) {
        if (other == name || !FindChildForm(other))
            continue;
        // For example, closing the terminal while the tree view is open makes the tree page
        // current and brings the tree view forward through the change handler. With neither open,
        // no page changes.
        ActivateToolPage(ToolPageOf(other));
        PageControlToolsChange();
        return;
    }
}

void TMainForm::CloseChildForm(const QString& name)
{
    QWidget* child = FindChildForm(name);
    if (!child)
        return;
    // Closing the subwindow deletes it and its child through WA_DeleteOnClose. A child outside the
    // MDI area is only closed.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget()))
        sub->close();
    else
        child->close();
}

void TMainForm::UpdateTreeMenus()
{
    // The last active child counts while the main window itself is inactive; a child that never
    // got activated (the first one, shown before the window was active) counts when it is alone.
    QMdiSubWindow* sub = MdiClient->currentSubWindow();
    const QList<QMdiSubWindow*> children = MdiClient->subWindowList();
    // The tree menus are merged only when the chosen child is a tree view.
    if (!sub && children.size() == 1)
        sub = children.front();
    SetTreeMenusMerged(sub && qobject_cast<TTreeConfigForm*>(sub->widget()));
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only gaining activation counts; losing it leaves the menus as they are.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        plat::RunGuarded([this] { UpdateTreeMenus(); });
}

void TMainForm::SetTreeMenusMerged(bool merged)
{
    TTreeConfigForm* tree = merged ? TreeView() : nullptr;
    // Returns early when this tree's menus are already in the bar, so repeated activations do not
    // remove and re-add them.
    if (tree && treeMenusMerged_ && menuBar()->actions().contains(tree->MainMenueParameterTree->menuAction()))
        return;
    if (treeMenusMerged_) {
        // Entries are found by the marker property, so only the merged menus are removed. The
        // menus themselves are not deleted.
        for (QAction* a : menuBar()->actions())
            if (a->property("dctMerged").toBool())
                menuBar()->removeAction(a);
        treeMenusMerged_ = false;
    }
    if (!tree)
        return;
    // The tree's two menus sit between the device and options menus while it is the active child.
    for (QMenu* menu : {tree->MainMenueParameterTree, tree->MainMenueParameter}) {
        menu->menuAction()->setProperty("dctMerged", true);
        // Each one goes in before Options, so the bar reads Device, parameter tree, parameter,
        // Options.
        menuBar()->insertAction(MainMenuOptions->menuAction(), menu->menuAction());
    }
    treeMenusMerged_ = true;
}

void TMainForm::CollapsTreeExecute()
{
    // This and the three below pass on to the open tree view and do nothing without one.
    if (TTreeConfigForm* tree = TreeView())
        tree->CollapsTreeExecute();
}

void TMainForm::ExpandTreeExecute()
{
    if (TTreeConfigForm* tree = TreeView())
        tree->ExpandTreeExecute();
}

void TMainForm::ExpandTreeStdExecute()
{
    if (TTreeConfigForm* tree = TreeView())
        tree->ExpandTreeStdExecute();
}

void TMainForm::ExpandTreeErrExecute()
{
    if (TTreeConfigForm* tree = TreeView())
        tree->ExpandTreeErrExecute();
}

void TMainForm::SetStatusPanel(int index, const QString& text)
{
    // Panels keep their text. Panels 1 to 9 are drawn by StatusBarDrawPanel, which reads it back.
    StatusBar->SetPanelText(index, text);
}

void TMainForm::SetLineCount(const QString& text)
{
    TerminalStatusPanelNoLines->setText(text);
}

QSize TMainForm::ToolArea() const
{
    // The frame size less the project bar and the tool bar. Nothing is subtracted for the menu bar
    // or the status bars.
    return QSize(width() - ProjectBar->width(), height() - ToolBar1->height());
}

bool TMainForm::ActionEnabled(const QString& name) const
{
    // Unknown names give false, since Action returns null for them.
    const QAction* action = Action(name);
    return action && action->isEnabled();
}

void TMainForm::ForwardToTerminal(const char* slot)
{
    // Without a terminal window nothing happens; its page is disabled meanwhile.
    if (QWidget* terminal = FindChildForm("TerminalForm"))
        QMetaObject::invokeMethod(terminal, slot);
}

// --- Firmware download ---

std::optional<uint16_t> TMainForm::SelectedDeviceType() const
{
    // A type is given only for a single device under the caret: no project, no caret (-1) or any
    // other node kind gives none.
    if (!project || ProjectTree->CaretIndex() < 0 ||
        static_cast<uint32_t>(ProjectTree->ItemData(ProjectTree->CaretIndex())) != SINGLE_DEVICE)
        return std::nullopt;
    if (CfgBaseDevice* device = SelectedDevice())
        return static_cast<uint16_t>(device->GetDeviceId() & 0xFFFF);
    return std::nullopt;
}

BootLineControls TMainForm::LineControls() const
{
    BootLineControls line;
    // Without the communication dialog the controls stay default-constructed.
    if (!KommunicationDialogForm)
        return line;
    const CommunicationOptions o = KommunicationDialogForm->Options();
    line.port = o.port;
    line.baudRate = o.baudrate;
    line.timeout = o.timeout;
    line.dataBitsItem = o.dataBits;
    line.stopBitsItem = o.stopBits;
    // The dialog lists no, odd, even; the boot fill counts no, even, odd.
    line.parityItem = o.parity == 1 ? 2 : o.parity == 2 ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
        // Three prefix and three suffix entries are copied, and suffix becomes postfix.
        line.prefix[i] = o.prefix[size_t(i)];
        line.postfix[i] = o.suffix[size_t(i)];
    }
    line.address = o.address;
    return line;
}

void TMainForm::CloseDeviceLink()
{
    if (KommunicationDialogForm)
        KommunicationDialogForm->DeleteProtocolExecute();
    // The lamp is drawn anew: red, the port is closed.
    StatusBar->SetPanelText(3, StatusBar->PanelText(3));
    StatusBar->repaint();
}

void TMainForm::RebuildDeviceLink()
{
    // Runs the selection of the caret row again, with the click flag false, then schedules a
    // status bar paint.
    ProjektTreeViewCaretChange();
    StatusBar->update();
}

// --- Language ---

namespace {

// Why no language file could be loaded, in English: there are no texts to say it in.
QString LanguageFailureDetails(const std::string& stored, const std::vector<std::string>& found)
{
    QString details;
    // A stored path that is empty adds nothing. For example, with no path stored and no file
    // found, the details are only "No file matches" and the resolved pattern.
    if (!stored.empty()) {
        const QString file = QString::fromStdString(plat::ResolvePath(stored));
        details +=
            "\n" + file + (QFileInfo::exists(file) ? ": damaged or no language file." : ": the file does not exist.");
    }
    const QString pattern = QString::fromStdString(plat::ResolvePath(kLanguagePattern));
    if (found.empty())
        details += "\nNo file matches " + pattern + ".";
    else
        details += "\nNone of the files matching " + pattern + " could be read: damaged or no language files.";
    return details;
}

} // namespace

void TMainForm::CreateLanguageExecute()
{
    // The marks are cleared first, so a failed load leaves none checked.
    for (QAction* a : {LanguageGerman, LanguageEnglish, LanguageFrance})
        a->setChecked(false);
    std::string path;
    std::string stored;
    plat::SettingsStore store;
    try {
        if (store.OpenKey(languageKey, true)) {
            if (store.ValueExists(languageValueName)) {
                path = store.ReadString(languageValueName).value_or("");
                stored = path;
                if (!path.empty()) {
                    try {
                        // The reader is not kept in a member; it is reached as a single instance
                        // later. If it throws, the path is cleared so the search below runs.
                        new LangReader(plat::ResolvePath(path));
                    } catch (...) {
                        path.clear();
                    }
                }
            }
            if (path.empty()) {
                const std::vector<std::string> found = plat::FindFiles(kLanguagePattern);
                for (const std::string& name : found) {
                    // FindFiles gives bare names, so the folder is put in front. The first file
                    // that loads ends the search.
                    path = std::string(".\\language\\") + name;
                    try {
                        new LangReader(plat::ResolvePath(path));
                        break;
                    } catch (...) {
                        path.clear();
                    }
                }
                // Written even when empty, so an empty value makes the next start search again.
                store.WriteString(languageValueName, path);
                if (path.empty()) {
                    store.CloseKey();
                    plat::Prompts::Current().Message("Can not open language file" +
                                                         LanguageFailureDetails(stored, found),
                                                     "ERROR", plat::MessageIcon::Error, plat::MessageButtons::Ok);
                    // The quit is queued first. The throw then ends the start-up chain, because
                    // the catch below passes it on once termination has been requested.
                    RequestTerminate();
                    // Nothing after this step can run without texts: the start-up ends here.
                    throw std::runtime_error("no language file");
                }
            }
            plat::UseToolkitTranslations(QString::fromStdString(path));
            // The marks come from substrings of the path, so a file from the search can check any
            // of the three. A path with none of them checks nothing.
            LanguageGerman->setChecked(path.find("_de") != std::string::npos);
            LanguageEnglish->setChecked(path.find("_eng") != std::string::npos);
            LanguageFrance->setChecked(path.find("_fr") != std::string::npos);
        }
    } catch (...) {
        // Other failures, such as a settings error, are swallowed, and the start-up goes on to the
        // next step.
        if (terminateRequested_)
            throw;
    }
    store.CloseKey();
}

void TMainForm::DeleteLanguageExecute()
{
    try {
        LangReader* reader = MscSingleInstance<LangReader>::InstancePointer();
        if (reader)
            delete reader;
    } catch (...) {}
}

void TMainForm::SwitchLanguage(const char* path, QAction* chosen)
{
    plat::CursorGuard cursor;
    try {
        // Only one reader may exist at a time, so the old one is deleted before the new file
        // opens.
        DeleteLanguageExecute();
        new LangReader(plat::ResolvePath(path));
        plat::UseToolkitTranslations(QString::fromLatin1(path));
        plat::SettingsStore store;
        // The new path is stored before the texts are applied. A later failure reloads from this
        // key, which then already names the new file.
        if (store.OpenKey(languageKey, true))
            store.WriteString(languageValueName, path);
        store.CloseKey();
        InitFormWithActualLanguageExecute();
        // The status bar's framing and address texts are language texts too.
        if (KommunicationDialogForm)
            KommunicationDialogForm->ShowStatusBarTexts();
        // The graphical form is re-initialised once per open child, itself included.
        for (QMdiSubWindow* sub : MdiClient->subWindowList()) {
            QWidget* child = sub->widget();
            if (!child || ChildClosed(child))
                continue;
            if (child->objectName() == "TerminalForm")
                QMetaObject::invokeMethod(child, "InitFormWithActualLanguageExecute");
            // A tree view is given the texts and then displayed again, so its rows show the new
            // names.
            if (auto* tree = qobject_cast<TTreeConfigForm*>(child); tree && tree->objectName() == "TreeConfigForm") {
                tree->InitFormWithActualLanguageExecute();
                tree->DisplayFormExecute();
            }
            if (auto* graphical = MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer())
                graphical->LanguageChanged();
        }
        for (QAction* a : {LanguageGerman, LanguageEnglish, LanguageFrance})
            a->setChecked(a == chosen);
    } catch (...) {
        // CreateLanguageExecute restores a reader from the stored key. If it fails too, its own
        // error handling and termination apply.
        DeleteLanguageExecute();
        // CreateLanguageExecute resets the marks; keep those of before the switch.
        const bool marks[3] = {LanguageGerman->isChecked(), LanguageEnglish->isChecked(), LanguageFrance->isChecked()};
        CreateLanguageExecute();
        LanguageGerman->setChecked(marks[0]);
        LanguageEnglish->setChecked(marks[1]);
        LanguageFrance->setChecked(marks[2]);
    }
}

void TMainForm::LanguageGermanExecute()
{
    SwitchLanguage(kLanguageDe, LanguageGerman);
}

void TMainForm::LanguageEnglishExecute()
{
    SwitchLanguage(kLanguageEng, LanguageEnglish);
}

void TMainForm::LanguageFranceExecute()
{
    SwitchLanguage(kLanguageFr, LanguageFrance);
}

void TMainForm::InitFormWithActualLanguageExecute()
{
    // The throw reaches SwitchLanguage's catch or ends the start-up chain; no widget is changed
    // before it.
    if (!LangTextsExist())
        throw std::runtime_error("no language texts");
    setWindowTitle(LangHeadline("MAIN_FORM"));
    auto page = [this](QWidget* widget, const QString& text) {
        PageControlTools->setTabText(PageControlTools->indexOf(widget), text);
    };
    page(PageControlTerminal, LangText("MAIN_FORM", "tool_terminal"));
    page(PageControlTreeConfiguration, LangText("MAIN_FORM", "tool_tree_cfg"));
    page(PageControlGraphikConfiguration, LangText("MAIN_FORM", "tool_graphik_cfg"));
    page(PageControlBoot, LangText("MAIN_FORM", "tool_boot"));
    const int assistant = PageControlTools->indexOf(PageControlAssistant);
    // DXR's fourth tab is the reflector assistant. Other editions use it as the value viewer, with
    // its own text, icon and button action.
    if (edition == EDITION_DXR) {
        page(PageControlAssistant, LangText("MAIN_FORM", "tool_assistant"));
        PageControlTools->setTabIcon(assistant, PageControlToolsImagesList->Icon(PAGE_IMAGE_ASSISTANT));
        PageControlAssistantToolButton1->setDefaultAction(AssistantStartDXR60AutoReflAct);
    } else {
        page(PageControlAssistant, LangHeadline("VIEWER"));
        PageControlTools->setTabIcon(assistant, PageControlToolsImagesList->Icon(PAGE_IMAGE_VIEWER));
        PageControlAssistantToolButton1->setDefaultAction(ViewerValueGraphic);
    }
    PageControlAssistantToolButton1->setVisible(true);

    const char* mf = "MAIN_FORM";
    MainMenuProject->setTitle(LangText(mf, "project"));
    MainMenuDevice->setTitle(LangText(mf, "device"));
    MainMenuOptions->setTitle(LangText(mf, "options"));
    MainMenuLanguage->setTitle(LangText(mf, "options_language"));
    MainMenuWindow->setTitle(LangText(mf, "windows"));
    MainMenuHelp->setTitle(LangText(mf, "help"));
    // DXRNew shares its texts with the new-device action, and DXRPresentation shares its texts
    // with DXRInfo.
    const std::pair<QAction*, const char*> captionAndHint[] = {
        {ProjectNew, "project_new"},
        {ProjectOpen, "project_open"},
        {ProjectSave, "project_save"},
        {ProjectSaveAs, "project_save_as"},
        {ProjectView, "project_view"},
        {Exit, "application_exit"},
        {ProjectPopupMenuActionListNewDevice, "device_new_single"},
        {DXRNew, "device_new_single"},
        {ProjectPopupMenuActionListNewProject, "device_new_project"},
        {ProjectPopupMenuActionListNewMultinet, "device_new_multinet"},
        {ProjectPopupMenuActionListNewDaisyChain, "device_new_daisy_chain"},
        {ProjectPopupMenuActionListNewSubProject, "device_new_sub_project"},
        {ProjectPopupMenuActionListDeleteDevice, "device_delete"},
        {LoadFromDevice, "device_load"},
        {SaveToDevice, "device_store"},
        {DXRInfo, "device_info"},
        {DXRPresentation, "device_info"},
        {LoadStandardValues, "device_set_std_values"},
        {KommunicationOptions, "options_communication"},
        {LanguageGerman, "options_language_de"},
        {LanguageEnglish, "options_language_eng"},
        {LanguageFrance, "options_language_fra"},
        {HelpContents, "help_cont"},
        {HelpIndex, "help_index"},
        {HelpUsing, "help_using"},
        {ProductInfo, "help_product_info"},
        {Info, "help_info"},
        {WindowsMinimize, "windows_minimize"},
    };
    for (const auto& [action, key] : captionAndHint)
        SetCaptionAndHint(action, mf, key);
    // Submenus take no caption and hint pair, so the title and tooltip are set here directly.
    MainMenuDeviceNew->setTitle(LangText(mf, "device_new"));
    MainMenuDeviceNew->setToolTip(QString::fromLatin1(LangReader::GetDescription(mf, "device_new")));
    ProjectPopupMenuNew->setTitle(LangText(mf, "device_new"));
    // The menu entries that mirror an action take its new text.
    const std::pair<QAction*, QAction*> mirrors[] = {
        {MainMenuDeviceNewProject, ProjectPopupMenuActionListNewProject},
        {MainMenuDeviceNewSingle, ProjectPopupMenuActionListNewDevice},
        {MainMenuDeviceNewMultinet, ProjectPopupMenuActionListNewMultinet},
        {MainMenuDeviceNewDaisyChain, ProjectPopupMenuActionListNewDaisyChain},
        {MainMenuDeviceNewSubProject, ProjectPopupMenuActionListNewSubProject},
        {ProjectPopupMenuNewProject, ProjectPopupMenuActionListNewProject},
        {ProjectPopupMenuNewDevice, ProjectPopupMenuActionListNewDevice},
        {ProjectPopupMenuNewMultinet, ProjectPopupMenuActionListNewMultinet},
        {ProjectPopupMenuNewDaisyChain, ProjectPopupMenuActionListNewDaisyChain},
        {ProjectPopupMenuNewSubProject, ProjectPopupMenuActionListNewSubProject},
    };
    for (const auto& [entry, action] : mirrors)
        entry->setText(action->text());

    TerminalStatusPanelNoLinesLabel->setText(LangText("TERMINAL_OPTIONS", "display_line_number"));
    // The terminal captions are set by object name through Action(), so they work before any
    // terminal window exists.
    SetTerminalActionCaptions([this](const QString& name) { return Action(name); });
    const std::pair<QAction*, const char*> tree[] = {
        {CollapsTree, "main_menu_tree_collaps"},
        {ExpandTree, "main_menu_tree_exp"},
        {ExpandTreeStd, "main_menu_tree_exp_std"},
        {ExpandTreeErr, "main_menu_tree_exp_err"},
    };
    for (const auto& [action, key] : tree) {
        SetCaption(action, "CONFIG_TREE_FORM", key);
        // Tree actions get only a caption, and the tooltip repeats it.
        action->setToolTip(action->text());
    }
    AssistantStartDXR60AutoReflAct->setToolTip(LangText("ASSISTANT", "assistant_auto_refl_act"));
}

// --- Messages and status ---

void TMainForm::RegisterErrorNotificationExecute()
{
    try {
        // Registers under kErrorSubscriptionName with ShowNotificationMessage. Unregistering
        // passes the same pair, and a missing hub makes both silent.
        MscSingleInstance<NotificationBase>::GetUser()->Register(
            NotificationItem(kErrorSubscriptionName, ShowNotificationMessage));
    } catch (...) {}
}

void TMainForm::UnRegisterErrorNotificationExecute()
{
    try {
        MscSingleInstance<NotificationBase>::GetUser()->Unregister(
            NotificationItem(kErrorSubscriptionName, ShowNotificationMessage));
    } catch (...) {}
}

uint32_t TMainForm::ConnectionLampColor()
{
    try {
        // The connected colour is used only when the whole chain exists and the port is open. Any
        // gap or exception gives the other colour.
        PtkInterface* link = MscSingleInstance<PtkInterface>::InstancePointer();
        if (link && link->GetProtocol() && link->GetProtocol()->GetSerialInterface() &&
            link->GetProtocol()->GetSerialInterface()->IsPortOpen())
            return 0x00D900;
    } catch (...) {}
    return 0x494EFE;
}

void TMainForm::StatusBarDrawPanel(QPainter* painter, int index, const QRect& rect)
{
    // Only panel 3, the lamp, gets a state colour; the other panels get the button colour.
    const QColor brush = index == 3 ? plat::WinColor(ConnectionLampColor()) : palette().color(QPalette::Button);
    painter->fillRect(rect, brush);
    const QString text = StatusBar->PanelText(index);
    const int w = painter->fontMetrics().horizontalAdvance(text);
    int x = rect.left();
    // For example, a 55-pixel panel and a 40-pixel text give x = left + 7. A text wider than the
    // panel starts at the left edge and is clipped at the right.
    if (rect.width() >= w)
        x += (rect.width() - w) / 2;
    painter->drawText(QRect(x, rect.top(), rect.right() - x + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      text);
}

// --- Central parameter change ---

void TMainForm::ChangeActualParameterValue(const VlCfgConfigLayout::Parameter& parameter, const std::string& value,
                                           bool refresh)
{
    // Callers see a normal return whatever fails; what was written stays written.
    try {
        // Writes into the actual data set. The tree row is refreshed even when the value is
        // refused.
        auto manager = CfgDXRConfigManager::GetUser();
        // Refused values still refresh the views: they show what the set holds.
        manager->SetValue(parameter.GetFullName(), value, VlCfgConfigManager::ActualConfigDataId());
        if (TTreeConfigForm* tree = TreeView())
            tree->RefreshParameterRow(parameter);
        if (refresh) {
            if (auto* graphical = MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer()) {
                std::string path = parameter.GetPathName();
                // The graphical manager is given the path in upper case. For example, "a.b" is
                // passed as "A.B".
                std::transform(path.begin(), path.end(), path.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
                graphical->ForwardChangedParameter(path);
            }
        }
        // Save is only ever enabled here, never disabled, whatever the outcome.
        if (manager->HasChangedParameters())
            ProjectSave->setEnabled(true);
    } catch (...) {}
}

// --- Device information and pictures ---

void TMainForm::DXRInfoExecute()
{
    // Nothing opens while the device info dialog does not exist.
    if (DeviceInfoForm)
        DeviceInfoForm->DisplayDeviceProportiesExecute();
}

void TMainForm::DXRPresentationExecute()
{
    std::unique_ptr<TDeviceXYDeviceForm> dialog;
    try {
        {
            // The wait cursor lasts only while the dialog is built, so the user gets a normal
            // cursor while it is open.
            plat::CursorGuard cursor;
            dialog = std::make_unique<TDeviceXYDeviceForm>(this);
        }
        dialog->exec();
        // A checked box stores 0, so the pictures are shown again; an unchecked box stores 1. The
        // value is saved under the selected model at once.
        DXRPresentationSaveDisplayStatus->setProperty("Tag", dialog->ViewOptionCheckBox->isChecked() ? 0 : 1);
        DXRPresentationSaveDisplayStatusExecute();
    } catch (...) {}
}

void TMainForm::DXRPresentationCheckDisplayExecute()
{
    try {
        CfgBaseDevice* device = SelectedDevice();
        const std::string name = device ? TDeviceXYDeviceForm::PresentationName(device->GetDeviceId()) : "";
        if (!name.empty())
            DXRPresentation->setEnabled(false);
        // Only while the command is enabled, which the line above has just ruled out for every model.
        if (name.empty() || !DXRPresentation->isEnabled())
            return;
        bool show = true;
        {
            plat::SettingsStore store;
            if (store.OpenKey(presentationKey, true)) {
                // A missing flag is written as true and the pictures are shown, so a model seen
                // for the first time shows them.
                if (std::optional<bool> flag = store.ReadBool(name))
                    show = *flag;
                else
                    store.WriteBool(name, true);
            }
        }
        if (show)
            DXRPresentationExecute();
    } catch (...) {}
}

void TMainForm::DXRPresentationSaveDisplayStatusExecute()
{
    try {
        CfgBaseDevice* device = SelectedDevice();
        const std::string name = device ? TDeviceXYDeviceForm::PresentationName(device->GetDeviceId()) : "";
        // Without a selected device, or for a model with no presentation name, nothing is stored.
        if (name.empty())
            return;
        plat::SettingsStore store;
        if (store.OpenKey(presentationKey, true))
            store.WriteBool(name, DXRPresentationSaveDisplayStatus->property("Tag").toInt() != 0);
    } catch (...) {}
}

// --- Help and launchers ---

std::string TMainForm::LanguageSuffix() const
{
    // One suffix per checked language. With no mark the suffix is empty, and with several marks
    // they are joined.
    std::string suffix;
    if (LanguageGerman->isChecked())
        suffix += "_de.pdf";
    if (LanguageEnglish->isChecked())
        suffix += "_eng.pdf";
    if (LanguageFrance->isChecked())
        suffix += "_fr.pdf";
    return suffix;
}

void TMainForm::OpenHelpDocument(const std::string& path)
{
    // Results below 32 count as errors. The result then picks the error text through
    // ShellErrorKey.
    const int result = plat::ShellOpen::Open(path);
    if (result >= 32)
        return;
    // The path as this machine names it, not in the form the program keeps it.
    std::string shown = path;
    try {
        // A path that cannot be resolved is shown as the program keeps it.
        shown = plat::ResolvePath(path);
    } catch (const plat::PathError&) {}
    const std::string text = FillFirstPlaceholder(LangReader::GetText("EXCEPTIONS", ShellErrorKey(result)), shown);
    plat::Prompts::Current().Message(QString::fromLatin1(text), LangText("EXCEPTIONS", "error"),
                                     plat::MessageIcon::Error, plat::MessageButtons::Ok);
}

void TMainForm::ProductInfoExecute()
{
    try {
        if (!LangTextsExist())
            return;
        // Without a selected device no type is passed, and ManualPath then chooses the document
        // for no type.
        std::optional<uint16_t> typeCode;
        if (CfgBaseDevice* device = SelectedDevice())
            typeCode = static_cast<uint16_t>(device->GetDeviceId() & 0xFFFF);
        OpenHelpDocument(ManualPath(typeCode, LanguageSuffix()));
    } catch (...) {}
}

void TMainForm::HelpContentsExecute()
{
    try {
        // The readme is chosen by edition and language, and nothing opens without texts.
        if (LangTextsExist())
            OpenHelpDocument(ReadmePath(edition, LanguageSuffix()));
    } catch (...) {}
}

void TMainForm::HelpIndexExecute()
{
    // There is no help system to pass the index command to; the program names no help file.
}

void TMainForm::HelpUsingExecute()
{
    // As the index: no help system, so no help on help.
}

void TMainForm::AssistantStartDXR60AutoReflActExecute()
{
    // The wait cursor lasts for the whole command, including the assistant dialog. processEvents
    // lets the cursor change show at once.
    plat::CursorGuard cursor;
    QCoreApplication::processEvents();
    std::unique_ptr<TGraphicConfigDXR60AutoReflActAssistantForm> assistant;
    try {
        CfgBaseDevice* device = SelectedDevice();
        const uint16_t typeCode = device ? static_cast<uint16_t>(device->GetDeviceId() & 0xFFFF) : 0;
        // Only devices with type codes 0x610, 0x620 and 0x640 open the assistant; any other
        // selection returns before anything is built.
        if (typeCode != 0x610 && typeCode != 0x620 && typeCode != 0x640)
            return;
        assistant = CreateAutoReflActAssistant();
        if (!assistant)
            return;
        // The assistant starts with the device's laser.mode value in its Tag. If the manager, the
        // parameter or a parseable value is missing, the Tag keeps its initial value.
        if (MscSingleInstance<VlCfgConfigManager>::InstanceExists()) {
            auto manager = CfgDXRConfigManager::GetUser();
            std::int32_t mode = 0;
            std::string text;
            if (const VlCfgConfigLayout::Parameter* parameter = manager->GetLayout().FindParameter("laser.mode"))
                if (manager->GetValue(parameter->GetFullName(), text, VlCfgConfigManager::ActualConfigDataId()) &&
                    ParseManagerInt(text, mode))
                    assistant->Tag = mode;
        }
        // Values are saved only when the user accepts the dialog.
        const bool ok = assistant->exec() == QDialog::Accepted;
        if (ok)
            assistant->SaveActualValuesExecute(nullptr);
        // The reader keeps the assistant's settings or goes back to its own; one that did not answer
        // is told nothing.
        if ((ok || assistant->Tag != TGraphicConfigDXR60AutoReflActAssistantForm::NoReaderTag) &&
            MscSingleInstance<PtkInterface>::InstanceExists()) {
            // The frame is sent only while a protocol instance exists. Accepting and cancelling
            // send different frames.
            const PtkMsgDXRFrame closing(ok ? "JLS" : "JLE");
            MscSingleInstance<PtkInterface>::GetUser()->Send(&closing);
        }
    } catch (...) {}
}

std::unique_ptr<TGraphicConfigDXR60AutoReflActAssistantForm> TMainForm::CreateAutoReflActAssistant()
{
    // Building the assistant through its own method keeps it apart from the checks above it.
    return std::make_unique<TGraphicConfigDXR60AutoReflActAssistantForm>(this);
}

void TMainForm::ViewerValueGraphicExecute()
{
    // The viewer gets the viewer settings key and the edition, and is owned by this window as its
    // parent.
    ShowValueViewer(viewerKey, edition, this);
}
