/*
 * Builds a test main window with an MDI area, a tab control holding the terminal, tree and graphic
 * tool pages, and a two-picture image list. It registers itself as the current form host and
 * change entry until it is destroyed. Tool page requests map to those tabs, and colour roles map
 * to fixed Qt colours. Each parameter change is recorded and passed to the current value source.
 * When refresh is set, the change is also forwarded by upper-cased path name to the graphical
 * configuration manager, if one exists.
 */
#include "support/qt/fakemainwindow.h"

#include "devicegraphicalconfigurationmanager.h"
#include "qt/imagelist.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

#include <algorithm>
#include <cctype>

namespace testsupport {

FakeMainWindow::FakeMainWindow()
{
    resize(mainSize);
    MdiArea = new QMdiArea(this);
    setCentralWidget(MdiArea);
    PageControlTools = new QTabWidget(this);
    PageControlTools->setObjectName("PageControlTools");
    const auto page = [this](const char* name) {
        auto* sheet = new QWidget;
        sheet->setObjectName(name);
        PageControlTools->addTab(sheet, name);
        return sheet;
    };
    PageControlTerminal = page("PageControlTerminal");
    PageControlTreeConfiguration = page("PageControlTreeConfiguration");
    PageControlGraphikConfiguration = page("PageControlGraphikConfiguration");
    DefineProjectGeneralImageList = new plat::ImageList(16, 16, this);
    // Solid pictures without the transparent colour of their own bottom-left pixel.
    DefineProjectGeneralImageList->SetTransparentColor(QColor(1, 2, 3));
    // Index 0 is the red picture and index 1 the yellow one, the same as the error and standard
    // panel colours below.
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::yellow)}) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(colour);
        DefineProjectGeneralImageList->Add(picture);
    }
    TFormHost::SetCurrent(this);
    CfgChangeEntry::SetCurrent(this);
}

FakeMainWindow::~FakeMainWindow()
{
    // Each registration is cleared only if it still points here, so a window registered later
    // stays current.
    if (TFormHost::Current() == this)
        TFormHost::SetCurrent(nullptr);
    if (CfgChangeEntry::Current() == this)
        CfgChangeEntry::SetCurrent(nullptr);
}

QWidget* FakeMainWindow::AddChild(const QString& name)
{
    auto* child = new QWidget;
    child->setObjectName(name);
    MdiArea->addSubWindow(child)->show();
    return child;
}

std::vector<FakeMainWindow::Change> FakeMainWindow::TakeChanges()
{
    std::vector<Change> taken;
    // Swapping leaves changes empty, so a second call right after this one returns nothing.
    taken.swap(changes);
    return taken;
}

QWidget* FakeMainWindow::Page(ToolPage page) const
{
    switch (page) {
    case ToolPage::Graphic:
        return PageControlGraphikConfiguration;
    case ToolPage::Tree:
        return PageControlTreeConfiguration;
    // Any page other than graphic or tree, including terminal, selects the terminal sheet.
    default:
        return PageControlTerminal;
    }
}

void FakeMainWindow::ShowToolPage(ToolPage page)
{
    PageControlTools->setCurrentWidget(Page(page));
}

void FakeMainWindow::SetToolPageEnabled(ToolPage page, bool enabled)
{
    Page(page)->setEnabled(enabled);
}

std::vector<QString> FakeMainWindow::MdiChildNames() const
{
    std::vector<QString> names;
    // A sub-window without a widget yields an empty name, which keeps one entry per sub-window in
    // creation order.
    for (QMdiSubWindow* sub : MdiArea->subWindowList(QMdiArea::CreationOrder))
        names.push_back(sub->widget() ? sub->widget()->objectName() : QString());
    return names;
}

QColor FakeMainWindow::ColourOf(ColourRole role) const
{
    switch (role) {
    case ColourRole::ErrorPanel:
        return Qt::red;
    case ColourRole::StandardPanel:
        return Qt::yellow;
    case ColourRole::PaintGeneral:
        return Qt::black;
    case ColourRole::PaintDisable:
        return Qt::gray;
    case ColourRole::PaintSignal:
        return Qt::red;
    default:
        return Qt::darkGreen;
    }
}

void FakeMainWindow::ChangeActualParameterValue(const VlCfgConfigLayout::Parameter& parameter, const std::string& value,
                                                bool refresh)
{
    // The change is recorded before the write, so a refused value still appears in changes.
    changes.push_back({parameter.GetFullName(), value, refresh});
    try {
        CfgValueSource::Current().SetValue(parameter.GetFullName(), value);
    } catch (...) {
        // A refused value still refreshes, as in the main window.
    }
    if (!refresh)
        return;
    if (auto* manager = MscSingleInstance<DeviceGraphicalConfigurationManager>::InstancePointer()) {
        // The manager gets the path name, not the full name used above.
        std::string path = parameter.GetPathName();
        std::transform(path.begin(), path.end(), path.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        manager->ForwardChangedParameter(path);
    }
}

} // namespace testsupport
