/*
 * Handles a move of the project tree's caret. SelectProjectTreeNode rebuilds the current tree path
 * from the node and its parent, then branches on the node's kind: a device goes through
 * SelectDevice and BindDevice, while a multinet, daisy chain or project goes through
 * SelectSection. Both branches set which commands and tool pages show. For a device, BindDevice
 * looks its type code up in kModels, picks a layout file below kLayoutRoot by the device's
 * version, and attaches the device to the configuration manager, which it creates on the first
 * selection. Afterwards the tree view and terminal follow the shown pages, and focus is placed
 * twice: once at once, once more through a queued call. The shared state lives on TMainForm:
 * currentTreePath, deviceBound, layoutReportedFor and selectionByClick.
 */
#include "deviceselection.h"

#include "appeditionproject.h"
#include "cfgdxrconfigmanager.h"
#include "cfgdxrdevice.h"
#include "deviceconfigproject.h"
#include "devicegraphicalconfigurationmanager.h"
#include "langtext.h"
#include "posix/paths.h"
#include "projecttreepane.h"
#include "projectwindow.h"
#include "qt/cursorguard.h"
#include "qt/imagelist.h"
#include "qt/prompts.h"
#include "qt/treelist.h"
#include "tcommunicationform.h"
#include "tgraphicconfigformbase.h"
#include "tmainform.h"
#include "tterminalform.h"
#include "ttreeconfigform.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <cctype>

namespace {

// Page sets in the order Pages returns (terminal, tree, graphic, assistant, boot): kNoAssistant
// hides only the assistant, kTreeAndForm hides assistant and boot, and kTreeOnly keeps terminal
// and tree.
constexpr std::array<bool, 5> kAll{true, true, true, true, true};
constexpr std::array<bool, 5> kNoAssistant{true, true, true, false, true};
constexpr std::array<bool, 5> kTreeAndForm{true, true, true, false, false};
constexpr std::array<bool, 5> kTreeOnly{true, true, false, false, false};
constexpr TerminalTextSet R = TerminalTextSet::Reader;
constexpr TerminalTextSet P = TerminalTextSet::Positioning;
constexpr TerminalTextSet U = TerminalTextSet::Unchanged;

// Each type code appears once, and FindDeviceModel returns the first match. Patterns and default
// names are relative to kLayoutRoot. The dxr19 rows use patterns without a "v" and mixed-case
// default names, and 0x040 shows only terminal and boot.
const DeviceModelEntry kModels[] = {
    {0x040, {true, false, false, false, true}, "dxr4\\", "dxr4\\dxr4v*.cfg", "dxr4v0100.cfg", R},
    {0x510, kNoAssistant, "dxr51\\", "dxr51\\dxr51v*.cfg", "dxr51v0301.cfg", R},
    {0x520, kNoAssistant, "dxr52\\", "dxr52\\dxr52v*.cfg", "dxr52v0301.cfg", R},
    {0x610, kAll, "dxr61\\", "dxr61\\dxr61v*.cfg", "dxr61v0100.cfg", R},
    {0x620, kAll, "dxr62\\", "dxr62\\dxr62v*.cfg", "dxr62v0100.cfg", R},
    {0x640, kAll, "dxr64\\", "dxr64\\dxr64v*.cfg", "dxr64v0100.cfg", R},
    {0x441, kAll, "kmv44\\", "kmv44\\kmv44v*.cfg", "kmv44v0100.cfg", P},
    {0x471, kAll, "kmv47\\", "kmv47\\kmv47v*.cfg", "kmv47v0102.cfg", P},
    {0x700, kTreeAndForm, "dxr70\\", "dxr70\\dxr70v*.cfg", "dxr70v5101.cfg", R},
    {0x710, kTreeAndForm, "dxr71\\", "dxr71\\dxr71v*.cfg", "dxr71v5101.cfg", R},
    {0x750, kTreeOnly, "dxr75\\", "dxr75\\dxr75v*.cfg", "dxr75v5132.cfg", U},
    {0x140, kTreeAndForm, "dxr14\\", "dxr14\\dxr14v*.cfg", "dxr14v5101.cfg", R},
    {0x190, kTreeAndForm, "dxr19\\", "dxr19\\dxr19*.cfg", "DXR19T122_0002.cfg", R},
    {0x191, kTreeAndForm, "dxr19qav\\", "dxr19qav\\dxr19qav*.cfg", "DXR19QAV134_0000.cfg", R},
    {0xA00, kTreeAndForm, "nx81\\", "nx81\\nx81v*.cfg", "nx81v0114.cfg", R},
    {0xB00, kTreeAndForm, "nx90\\", "nx90\\nx90v*.cfg", "nx90v0113.cfg", R},
    {0x3040, kTreeOnly, "dxr304\\", "dxr304\\dxr304v*.cfg", "dxr304v5101.cfg", U},
    {0x3340, kTreeOnly, "dxr334\\", "dxr334\\dxr334v*.cfg", "dxr334v5101.cfg", U},
    {0x3440, kTreeOnly, "dxr344\\", "dxr344\\dxr344v*.cfg", "dxr344v5101.cfg", U},
    {0x3441, kTreeOnly, "dxr344_1\\", "dxr344_1\\dxr344_1v*.cfg", "dxr344_1v5101.cfg", U},
    {0x1201, kAll, "tq20ssi\\", "tq20ssi\\tq20ssiv*.cfg", "tq20ssiv0100.cfg", P},
    {0x1202, kAll, "tq20pb\\", "tq20pb\\tq20pbv*.cfg", "tq20pbv0100.cfg", P},
};

constexpr const char* kLayoutRoot = ".\\cfg_data\\";
// Index into the project image list of the picture SelectDevice puts on a node whose device could
// not be bound.
constexpr int kErrorPicture = 21;

std::string Upper(std::string text)
{
    // The cast to unsigned char keeps std::toupper defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The order must match DeviceModelEntry::pages, since ShowPages pairs the two by index.
std::array<QWidget*, 5> Pages(TMainForm& f)
{
    return {f.PageControlTerminal, f.PageControlTreeConfiguration, f.PageControlGraphikConfiguration,
            f.PageControlAssistant, f.PageControlBoot};
}

void ShowPages(TMainForm& f, const std::array<bool, 5>& shown)
{
    const auto pages = Pages(f);
    for (size_t i = 0; i < pages.size(); ++i)
        f.ShowToolPage(pages[i], shown[i]);
}

void SetEnabled(std::initializer_list<QAction*> actions, bool enabled)
{
    for (QAction* a : actions)
        a->setEnabled(enabled);
}

DeviceGraphicalConfigurationManager* Graphical()
{
    return MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer();
}

// Says once per selected node why its layout could not be read; the device stays in the project.
void ReportLayout(TMainForm& f, const char* key, const QString& first, const QString& second = QString())
{
    // Only one message per tree path: selecting the same failing node again stays silent until a
    // successful bind (BindDevice) or a section selection (SelectSection) clears
    // layoutReportedFor.
    if (f.layoutReportedFor == f.currentTreePath)
        return;
    f.layoutReportedFor = f.currentTreePath;
    QString text = LangText("EXCEPTIONS", key).arg(first);
    // A null second leaves the text with only its first placeholder filled; an empty but non-null
    // string would still be passed to arg.
    if (!second.isNull())
        text = text.arg(second);
    plat::Prompts::Current().Message(text, LangText("EXCEPTIONS", "error"), plat::MessageIcon::Error,
                                     plat::MessageButtons::Ok);
}

// A missing folder is told apart from a missing file. For dxr51 with version "0302" the file
// message names "dxr51v*.cfg, 0302". Without a model the folder checked is kLayoutRoot itself, and
// the pattern shows as "?".
void ReportMissingLayout(TMainForm& f, const DeviceModelEntry* model, const std::string& version)
{
    const std::string folder = std::string(kLayoutRoot) + (model ? model->folder : "");
    const QString shown = QString::fromStdString(plat::ResolvePath(folder));
    if (!QFileInfo(shown).isDir()) {
        ReportLayout(f, "error.layout_folder_missing", shown);
        return;
    }
    QString wanted = model ? QString::fromStdString(model->pattern).section('\\', -1) : QStringLiteral("?");
    if (!version.empty())
        wanted += ", " + QString::fromStdString(version);
    ReportLayout(f, "error.layout_file_missing", shown, wanted);
}

// Binds the program to the device at the current path; false when it has no readable layout file.
bool BindDevice(TMainForm& f, int row, bool fromTree, TerminalTextSet& texts)
{
    // A node that is no CfgDXRDevice fails without touching pages or texts, so SelectDevice's
    // all-pages set stays.
    auto* device = dynamic_cast<CfgDXRDevice*>(f.SelectedDevice());
    if (!device)
        return false;
    // The low 16 bits of the device id are the type code matched against kModels.
    const uint16_t typeCode = static_cast<uint16_t>(device->GetDeviceId() & 0xFFFF);
    const DeviceModelEntry* model = FindDeviceModel(typeCode);
    // A type code not in the table shows only the terminal page.
    ShowPages(f, model ? model->pages : std::array<bool, 5>{true, false, false, false, false});
    // The texts are set before the layout check, so a known model whose layout is missing still
    // changes the terminal texts.
    texts = model ? model->texts : TerminalTextSet::Unchanged;
    const std::string layout = model ? FindLayoutFile(*model, device->GetVersion()) : std::string();
    if (layout.empty()) {
        ReportMissingLayout(f, model, device->GetVersion());
        return false;
    }
    const std::string file = plat::ResolvePath(layout);
    // The tree view's rows point into the layout the manager is about to replace.
    if (TTreeConfigForm* tree = f.TreeView())
        tree->InitConfigTreeExecute(nullptr);
    // Only a layout that could not be created is caught; any other exception from the manager
    // passes up through SelectDevice to the caller.
    try {
        if (auto* manager = CurrentConfigManager()) {
            manager->AttachDevice(file, device, CfgDXRDevice::DeviceCommunicationError);
        } else {
            auto* created = new CfgDXRConfigManager(file, nullptr, 0);
            created->AttachDevice(file, device, CfgDXRDevice::DeviceCommunicationError);
        }
    } catch (const VlCfgConfigLayout::EX_NoConfigLayoutCreated&) {
        ReportLayout(f, "error.layout_file_damaged", QString::fromStdString(file));
        return false;
    }
    // Clearing after success lets a later failure on this same node be reported again.
    f.layoutReportedFor.clear();
    QCoreApplication::processEvents();
    if (KommunicationDialogForm) {
        KommunicationDialogForm->DeviceGetSerialOptionsExecute();
        KommunicationDialogForm->DeviceGetProtocolFramingOptionsExecute();
        KommunicationDialogForm->SetCommunicationOptionsToStatusBarExecute();
    }
    QCoreApplication::processEvents();
    if (auto* graphical = Graphical()) {
        graphical->ShowFormForDeviceType(typeCode);
        f.WatchChildForm(graphical->OpenForm());
    }
    QCoreApplication::processEvents();
    // Removes an error picture left on this row by an earlier failed bind.
    f.ProjectTree->SetLabelPicture(row, QImage());
    // SelectDevice reads deviceBound to decide whether any page comes forward.
    f.deviceBound = true;
    if (fromTree)
        f.DXRPresentationCheckDisplayExecute();
    return true;
}

// Keyboard focus into a child window: where it was inside it last, else its first control that
// takes the tab key.
void FocusChild(TMainForm& f, QWidget* child)
{
    // The MDI subwindow wrapping the child is activated first, so the focus set below lands in the
    // active window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget()))
        f.MdiClient->setActiveSubWindow(sub);
    // focusWidget is the descendant that last had focus; without one the search below runs.
    QWidget* target = child->focusWidget() ? child->focusWidget() : child;
    // The search runs only when the child itself takes no focus. It picks the first descendant in
    // findChildren order that takes tab focus and is visible and enabled. When none qualifies, the
    // child itself gets the focus.
    if (target == child && child->focusPolicy() == Qt::NoFocus)
        for (QWidget* w : child->findChildren<QWidget*>())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(child) && w->isEnabled()) {
                target = w;
                break;
            }
    target->setFocus(Qt::OtherFocusReason);
}

// Keyboard focus after a selection: on the window it landed on, or in the project tree while the
// user walks it with the keys; never left in the terminal's command line.
void PlaceFocus(TMainForm& f, QWidget* landed, bool walking)
{
    // A landed window takes the focus unless the focus already sits somewhere inside it.
    if (landed && !walking) {
        if (!landed->isAncestorOf(f.focusWidget()))
            FocusChild(f, landed);
        return;
    }
    QWidget* terminal = f.FindChildForm("TerminalForm");
    // Without a landed window the focus moves only while walking, or out of the terminal.
    // Otherwise it stays where it is.
    if (walking || (terminal && terminal->isAncestorOf(f.focusWidget())))
        f.ProjectTree->setFocus(Qt::OtherFocusReason);
}

// Selects the device node; the child window the selection landed on, or null.
QWidget* SelectDevice(TMainForm& f, int row, bool fromTree)
{
    // All pages are shown first; BindDevice then narrows them to the model's set.
    ShowPages(f, {true, true, true, true, true});
    SetEnabled({f.KommunicationOptions, f.ProjectPopupMenuActionListNewDevice, f.ProjectPopupMenuActionListNewMultinet,
                f.ProjectPopupMenuActionListNewDaisyChain, f.ProjectPopupMenuActionListNewSubProject, f.DXRNew,
                f.DXRPresentation},
               false);
    SetEnabled({f.ProjectPopupMenuActionListDeleteDevice, f.SaveToDevice, f.LoadFromDevice, f.LoadStandardValues,
                f.DXRInfo, f.ProductInfo},
               true);
    // Without a project the commands are set but no device is bound, and nothing lands.
    if (!f.project)
        return nullptr;
    TerminalTextSet texts = TerminalTextSet::Unchanged;
    if (!BindDevice(f, row, fromTree, texts)) {
        f.ProjectTree->SetLabelPicture(row, f.ProjectImageList->Image(kErrorPicture));
        {
            // The moved caret selects nothing anew: the failed node stays the current one.
            QSignalBlocker block(f.ProjectTree);
            f.ProjectTree->SetCaretIndex(0);
        }
        // The manager still holds the previous device: no transfer may reach it from here, and no
        // form may go on editing it.
        SetEnabled({f.SaveToDevice, f.LoadFromDevice, f.LoadStandardValues}, false);
        if (auto* graphical = Graphical())
            graphical->ShowFormForDeviceType(0);
    }
    // Unchanged texts (an unknown model, the U rows, or a node that is no CfgDXRDevice) leave the
    // terminal's command texts as they were.
    if (auto* terminal = qobject_cast<TTerminalForm*>(f.FindChildForm("TerminalForm"));
        terminal && texts != TerminalTextSet::Unchanged) {
        const std::array<const char*, 5> t = TerminalDeviceTexts(texts);
        terminal->SetDeviceCommandTexts({t[0], t[1], t[2], t[3], t[4]});
    }
    // A failed bind ends here, so no page comes forward for it.
    if (!f.deviceBound)
        return nullptr;
    const auto* device = dynamic_cast<CfgDXRDevice*>(f.SelectedDevice());
    const QString formName =
        device ? TMainForm::GraphicFormName(static_cast<uint16_t>(device->GetDeviceId() & 0xFFFF)) : QString();
    // A form counts only when the graphic page is shown, the type has a form name and that child
    // form is open.
    const bool form =
        f.ToolPageShown(f.PageControlGraphikConfiguration) && !formName.isEmpty() && f.FindChildForm(formName);
    const bool tree = f.ToolPageShown(f.PageControlTreeConfiguration);
    // The page the user was on comes forward again when it shows this device; otherwise its form
    // where the model has one, else its tree. Never the terminal: typing meant for the form would
    // go to the device.
    QWidget* page = f.PageControlTools->widget(f.ProjectTree->property("Tag").toInt());
    // Example: on the terminal page with a kTreeAndForm model whose form is open, the graphic page
    // comes forward. With that form closed the tree page does. With kTreeOnly and the user on the
    // tree page, the tree stays.
    if (!((page == f.PageControlGraphikConfiguration && form) || (page == f.PageControlTreeConfiguration && tree)))
        page = form ? f.PageControlGraphikConfiguration : tree ? f.PageControlTreeConfiguration : nullptr;
    if (!page)
        return nullptr;
    f.ActivateToolPage(page);
    f.PageControlToolsChange();
    return page == f.PageControlTreeConfiguration ? f.FindChildForm("TreeConfigForm") : f.FindChildForm(formName);
}

void SelectSection(TMainForm& f, uint32_t kind)
{
    // New-device stays enabled on any section, but the multinet, daisy-chain and sub-project
    // entries only under a project node.
    SetEnabled({f.ProjectPopupMenuActionListNewDevice, f.ProjectPopupMenuActionListDeleteDevice, f.DXRNew}, true);
    SetEnabled({f.ProjectPopupMenuActionListNewMultinet, f.ProjectPopupMenuActionListNewDaisyChain,
                f.ProjectPopupMenuActionListNewSubProject},
               kind == PROJECT);
    SetEnabled({f.SaveToDevice, f.LoadFromDevice, f.LoadStandardValues, f.DXRInfo, f.DXRPresentation, f.ProductInfo},
               false);
    // A section shows only the terminal page.
    ShowPages(f, {true, false, false, false, false});
    f.layoutReportedFor.clear();
    f.projectWindow->RebuildProtocol();
}

} // namespace

CfgDXRConfigManager* CurrentConfigManager()
{
    // Null also when the singleton is some other VlCfgConfigManager.
    return dynamic_cast<CfgDXRConfigManager*>(MscSingleInstance<VlCfgConfigManager>::InstancePointer());
}

std::array<const char*, 5> TerminalDeviceTexts(TerminalTextSet set)
{
    // The sets differ only in the last two texts; Unchanged yields the reader texts.
    if (set == TerminalTextSet::Positioning)
        return {"PC20", "H", "V", "M+", "M-"};
    return {"PC20", "H", "V", "+", "-"};
}

const DeviceModelEntry* FindDeviceModel(uint16_t typeCode)
{
    for (const DeviceModelEntry& m : kModels)
        if (m.typeCode == typeCode)
            return &m;
    return nullptr;
}

// Example for dxr51 with version "0302" and listed {"dxr51v0301.cfg", "dxr51v0302.cfg"}: the first
// name only marks the default as listed, and the second matches, giving
// ".\cfg_data\dxr51\dxr51v0302.cfg". With version "0999" the result is
// ".\cfg_data\dxr51\DXR51V0301.CFG". The match is by substring, so a short version such as "1"
// matches the first name containing it.
std::string ChooseLayoutFile(const DeviceModelEntry& model, const std::string& version,
                             const std::vector<std::string>& listed)
{
    const std::string wanted = Upper(version);
    const std::string defaultName = Upper(model.defaultFile);
    bool defaultListed = false;
    for (const std::string& name : listed) {
        const std::string upper = Upper(name);
        // Once the default is found the check stops; a version match returns at once either way.
        if (!defaultListed)
            defaultListed = upper.find(defaultName) != std::string::npos;
        // An empty version matches no name.
        if (!wanted.empty() && upper.find(wanted) != std::string::npos)
            return std::string(kLayoutRoot) + model.folder + name;
    }
    // The default comes back in upper case whatever spelling was listed.
    if (defaultListed)
        return std::string(kLayoutRoot) + model.folder + defaultName;
    return {};
}

std::string FindLayoutFile(const DeviceModelEntry& model, const std::string& version)
{
    // ChooseLayoutFile puts root and folder before each listed name, so the list is treated as
    // bare file names.
    return ChooseLayoutFile(model, version, plat::FindFiles(std::string(kLayoutRoot) + model.pattern));
}

void SelectProjectTreeNode(TMainForm& f, int row, bool fromTree)
{
    plat::CursorGuard cursor;
    plat::TreeList& tree = *f.ProjectTree;
    // Reset first, so a row out of range leaves an empty path and no bound device, with only the
    // communication options enabled.
    f.currentTreePath.clear();
    f.deviceBound = false;
    f.KommunicationOptions->setEnabled(true);
    if (row < 0 || row >= tree.Count())
        return;
    // The path is the parent's path followed by this row's text; a top-level row contributes only
    // its text.
    const int parent = tree.Parent(row);
    if (parent >= 0)
        f.projectTreePane->AppendTreeItemPath(f.currentTreePath, parent);
    f.currentTreePath += tree.CellText(row, 0).toStdString();
    // The row's item data holds the node kind.
    const auto kind = static_cast<uint32_t>(tree.ItemData(row));
    // A caret the keys moved inside the project tree keeps the focus there: the user walks the tree.
    const bool walking = fromTree && !f.selectionByClick && f.ProjectTree->hasFocus();
    // Reset here so the next selection counts as a key move unless a click sets it again.
    f.selectionByClick = false;
    // The keys choose as a click does: the page active now is the one to come forward.
    if (walking)
        f.ProjektTreeViewClick();
    QWidget* landed = nullptr;
    // Any other kind changes neither commands nor pages.
    if (kind == SINGLE_DEVICE)
        landed = SelectDevice(f, row, fromTree);
    else if (kind == MULTINET || kind == DAISY_CHAIN || kind == PROJECT)
        SelectSection(f, kind);
    // The tree view is reloaded with the current layout while the tree page shows, else closed.
    if (TTreeConfigForm* treeView = f.TreeView()) {
        if (f.ToolPageShown(f.PageControlTreeConfiguration))
            treeView->InitConfigTreeExecute(f.TreeViewLayout());
        else
            f.CloseChildForm("TreeConfigForm");
    }
    if (QWidget* terminal = f.FindChildForm("TerminalForm"))
        terminal->setEnabled(f.ToolPageShown(f.PageControlTerminal));
    // With the graphic page hidden the graphical manager is given type 0.
    if (!f.ToolPageShown(f.PageControlGraphikConfiguration))
        if (auto* graphical = Graphical())
            graphical->ShowFormForDeviceType(0);
    PlaceFocus(f, landed, walking);
    // A child window that closed on the way hands the MDI activation, and with it the focus, to
    // the next one once its close has run: check again then.
    QMetaObject::invokeMethod(
        &f, [&f, child = QPointer<QWidget>(landed), walking] { PlaceFocus(f, child, walking); }, Qt::QueuedConnection);
}
