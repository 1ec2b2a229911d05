/*
 * Builds the project tree from the open project and runs the pop-up commands that change it.
 * DisplayProjectInTree empties the tree and passes each main project to DisplayProjectNodes. That
 * method adds single devices, multinet and daisy-chain groups with their members, then
 * sub-projects recursively, storing each row's kind as item data. NewSection and DeleteSelected
 * change the project at the window's current tree path, redraw the whole tree and mark the project
 * unsaved.
 */
#include "projecttreepane.h"

#include "appeditionproject.h"
#include "cfgbasedevice.h"
#include "langtext.h"
#include "projectnames.h"
#include "projectwindow.h"
#include "qt/imagelist.h"
#include "qt/prompts.h"
#include "qt/treelist.h"
#include "tnewsectionform.h"

#include <QLineEdit>

ProjectTreePane::ProjectTreePane(ProjectWindow& window, const plat::ImageList* images, QWidget* dialogParent)
    : window_(window), images_(images), newSection_(new TNewSectionForm(dialogParent))
{}

ProjectTreePane::~ProjectTreePane()
{
    // The form is deleted here only when it has no Qt parent, because a parent deletes its own
    // children. The QPointer is null if the form has already been destroyed.
    if (newSection_ && !newSection_->parent())
        delete newSection_.data();
}

int ProjectTreePane::ProjectPictureIndex(int edition)
{
    // Edition 3 has its own project picture, and every other edition uses picture 0.
    return edition == 3 ? 17 : 0;
}

int ProjectTreePane::DevicePictureIndex(uint32_t deviceId)
{
    // Only IDs whose top byte is 0x01 or 0x02 get a picture, chosen by the low 16 bits, and bits
    // 16 to 23 are ignored. So 0x01000510 and 0x02FF0510 both give 4.
    uint32_t top = deviceId >> 24;
    if (top != 0x01 && top != 0x02)
        return -1;
    switch (deviceId & 0xFFFF) {
    case 0x040:
        return 16;
    case 0x510:
    case 0x520:
        return 4;
    case 0x610:
    case 0x620:
    case 0x640:
    case 0x441:
    case 0x471:
    case 0x700:
    case 0x710:
    case 0x750:
    case 0x1201:
    case 0x1202:
        return 5;
    case 0x140:
        return 6;
    case 0x3040:
        return 7;
    case 0x3340:
        return 8;
    case 0x3440:
    case 0x3441:
        return 9;
    case 0xA00:
        return 10;
    case 0xB00:
        return 11;
    case 0x190:
        return 14;
    case 0x191:
        return 15;
    default:
        return -1;
    }
}

void ProjectTreePane::SetPicture(int row, int index)
{
    // An index of -1, or a missing image list, leaves the row without a picture.
    if (images_ && index >= 0)
        window_.Tree().SetItemPicture(row, images_->Masked(index));
}

void ProjectTreePane::SetDeviceTreeItemBitmap(uint32_t deviceId, int row)
{
    SetPicture(row, DevicePictureIndex(deviceId));
}

void ProjectTreePane::DisplayProjectInTree()
{
    plat::TreeList& tree = window_.Tree();
    // Rows and pictures are cleared before the project check, so with no project the tree is left
    // empty.
    tree.ClearItemPictures();
    tree.ClearLabelPictures();
    tree.Clear();
    AppEditionProject* project = window_.Project();
    if (!project)
        return;
    for (const auto& [name, node] : project->GetMainProjects()) {
        // The current tree path is set to each root's name in turn, so after the loop it holds the
        // last root's name.
        window_.SetCurrentTreePath(name);
        int root = tree.AddItem({QString::fromLatin1(name), "0"});
        SetPicture(root, ProjectPictureIndex(window_.Edition()));
        tree.SetItemData(root, PROJECT);
        DisplayProjectNodes(*node, root);
        // New rows come up collapsed; a root shows its nodes.
        tree.Expand(root);
    }
}

void ProjectTreePane::DisplayProjectNodes(const DeviceConfigProject& node, int parent)
{
    plat::TreeList& tree = window_.Tree();
    auto addDevice = [&](int under, const std::string& name, const CfgBaseDevice& device) {
        int row = tree.AddChild(under, {QString::fromLatin1(name), "0"});
        SetDeviceTreeItemBitmap(device.GetDeviceId(), row);
        tree.SetItemData(row, SINGLE_DEVICE);
    };
    for (const auto& [name, device] : node.GetSingleDevices())
        addDevice(parent, name, *device);
    auto addGroups = [&](const TDeviceGroupMap& groups, int picture, uint32_t kind) {
        for (const auto& [name, devices] : groups) {
            int row = tree.AddChild(parent, {QString::fromLatin1(name), "0"});
            SetPicture(row, picture);
            tree.SetItemData(row, kind);
            // An empty group keeps its row but is not collapsed, since it has no children.
            if (devices.empty())
                continue;
            for (const auto& [member, device] : devices)
                addDevice(row, member, *device);
            // Groups and sub-projects start collapsed. Only the roots are expanded, by
            // DisplayProjectInTree.
            tree.Collapse(row);
        }
    };
    addGroups(node.GetMultinetGroups(), kMultinetPicture, MULTINET);
    addGroups(node.GetDaisyChainGroups(), kDaisyChainPicture, DAISY_CHAIN);
    for (const auto& [name, sub] : node.GetSubProjects()) {
        int row = tree.AddChild(parent, {QString::fromLatin1(name), "0"});
        SetPicture(row, ProjectPictureIndex(window_.Edition()));
        tree.SetItemData(row, PROJECT);
        DisplayProjectNodes(*sub, row);
        tree.Collapse(row);
    }
}

void ProjectTreePane::AppendTreeItemPath(std::string& path, int row) const
{
    plat::TreeList& tree = window_.Tree();
    std::string below;
    // Walks from the row up to its root and puts each first-column text in front. For example,
    // root "P", child "G" and row "D" append "PGD".
    for (int r = row; r >= 0; r = tree.Parent(r))
        below = tree.CellText(r, 0).toLatin1().toStdString() + below;
    path += below;
}

void ProjectTreePane::NewSection(uint32_t kind)
{
    AppEditionProject* project = window_.Project();
    if (!project)
        return;
    newSection_->SetTag(kind);
    if (window_.RunDialog(*newSection_) != QDialog::Accepted)
        return;
    const std::string name = newSection_->NewSectionName->text().toLatin1().toStdString();
    // A name the project file cannot hold is refused with a notification before the project is
    // touched.
    if (!IsProjectText(name)) {
        window_.Notify("error.cannot_create_section");
        return;
    }
    // The name is appended to the window's current tree path with no separator.
    std::string path = window_.CurrentTreePath() + name;
    if (project->SectionExists(kind, path)) {
        plat::Answer answer = plat::Prompts::Current().Message(LangText("EXCEPTIONS", "warning.prj_section_overwrite"),
                                                               LangText("EXCEPTIONS", "warning"),
                                                               plat::MessageIcon::Warning, plat::MessageButtons::YesNo);
        // Only a Yes lets AddSection go ahead over an existing section of the same kind and path.
        if (answer != plat::Answer::Yes)
            return;
    }
    project->AddSection(kind, path);
    DisplayProjectInTree();
    window_.SetSaveEnabled(true);
}

void ProjectTreePane::DeleteSelected()
{
    AppEditionProject* project = window_.Project();
    plat::TreeList& tree = window_.Tree();
    int caret = tree.CaretIndex();
    if (!project || caret < 0)
        return;
    // The item data is the kind stored when the tree was built: PROJECT, SINGLE_DEVICE, MULTINET
    // or DAISY_CHAIN.
    uint32_t kind = uint32_t(tree.ItemData(caret));
    // The node's devices are about to go: nobody may keep using them.
    window_.ReleaseDevices();
    // The entry deleted is the one at the window's current tree path, not one worked out from the
    // caret row.
    project->DeleteEntry(kind, window_.CurrentTreePath());
    DisplayProjectInTree();
    // After the redraw the caret moves to the first row and the window is told, as if the user had
    // moved it there. An empty tree is left with no selection.
    if (tree.Count() > 0) {
        tree.SetCaretIndex(0);
        tree.SetRowSelected(0, true);
        window_.TreeCaretChanged(0);
    }
    window_.SetSaveEnabled(true);
}
