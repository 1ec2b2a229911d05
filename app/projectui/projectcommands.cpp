/*
 * Carries out the project commands of the main window: new, open, save, save as, view, new device,
 * and remembering the last project file in the settings. The window holds the project, its file
 * name and a save flag that marks unsaved changes; the tree pane redraws the tree from the
 * project. Opening reads the file into a separate project first and only then replaces the open
 * one and shows it. Errors become language texts: reading returns a message key, and the commands
 * catch everything and report through Notify or a prompt.
 */
#include "projectcommands.h"

#include "appeditionproject.h"
#include "deviceconfigproject.h"
#include "langtext.h"
#include "mscsaveifstream.h"
#include "mscsaveofstream.h"
#include "mscsysteminfo.h"
#include "newdevicedialog.h"
#include "projectedition.h"
#include "projectnames.h"
#include "projecttreepane.h"
#include "projectwindow.h"
#include "qt/cursorguard.h"
#include "qt/prompts.h"
#include "qt/settingsstore.h"
#include "qt/treelist.h"

#include <QDir>
#include <QFileInfo>

#include <cctype>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

const char* const kPathValue = "Path";

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Latin1(const QString& text)
{
    return text.toLatin1().toStdString();
}

// A warning prompt with the text of key from section EXCEPTIONS; the answer goes back to the
// caller.
plat::Answer Ask(const char* key, plat::MessageButtons buttons)
{
    return plat::Prompts::Current().Message(LangText("EXCEPTIONS", key), LangText("EXCEPTIONS", "warning"),
                                            plat::MessageIcon::Warning, buttons);
}

// A file, or a folder of that name.
bool Exists(const std::string& path)
{
    // An empty path is false without asking the file system.
    return !path.empty() && QFileInfo::exists(Q(path));
}

// A project path as a message shows it: absolute, taken from the working folder as the file is.
QString ShownPath(const std::string& path)
{
    // A relative path is resolved against the current working folder and shown with the platform's
    // separators.
    return QDir::toNativeSeparators(QFileInfo(Q(path)).absoluteFilePath());
}

} // namespace

ProjectCommands::ProjectCommands(ProjectWindow& window, ProjectTreePane& tree, QWidget* dialogParent)
    : window_(window), tree_(tree), dialogParent_(dialogParent), newForm_(new TAppNewForm(dialogParent)),
      viewForm_(new TAppViewForm(dialogParent))
{
    newForm_->SetEdition(window.Edition());
}

ProjectCommands::~ProjectCommands()
{
    // A form with a parent is deleted by that parent; only a parentless form, as with a null
    // dialogParent, is deleted here.
    if (newForm_ && !newForm_->parent())
        delete newForm_.data();
    if (viewForm_ && !viewForm_->parent())
        delete viewForm_.data();
}

std::string ProjectCommands::NewProjectPath(const std::string& folder, const std::string& name, const std::string& ext)
{
    // The extension is forced onto the file name: with ext ".ABC", "plant" gives folder/plant.ABC,
    // "plant.abc" stays as typed because its four characters from the dot, upper-cased, equal ext,
    // and "plant.v2" gives folder/plant.ABC.
    size_t dot = name.find('.');
    if (dot == std::string::npos)
        return folder + "/" + name + ext;
    std::string suffix = name.substr(dot, 4);
    for (char& c : suffix)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    if (suffix == ext)
        return folder + "/" + name;
    return folder + "/" + name.substr(0, dot) + ext;
}

std::string ProjectCommands::UserName()
{
    return MscSystemInfo::GetUserName();
}

void ProjectCommands::Notify(const char* key)
{
    try {
        window_.Notify(key);
    } catch (...) {
        // The report itself failed: nothing more to tell.
    }
}

bool ProjectCommands::AskUnsaved()
{
    // True means go on: nothing unsaved, the user said No, or said Yes and the save succeeded;
    // Cancel or a failed save stops the command.
    if (!window_.SaveEnabled())
        return true;
    plat::Answer answer = Ask("warning.file_not_saved", plat::MessageButtons::YesNoCancel);
    if (answer == plat::Answer::Yes)
        return Save();
    return answer == plat::Answer::No;
}

void ProjectCommands::Caption(const std::string& path)
{
    const ProjectEdition& e = ProjectEditionOf(window_.Edition());
    // With a caption text "Editor" and path "a.prj", the caption reads "Editor [ a.prj ] ".
    window_.SetCaption(LangText("MAIN_FORM", e.captionKey) + " [ " + Q(path) + " ] ");
}

void ProjectCommands::ShowProject(const std::string& path, bool loaded)
{
    plat::TreeList& tree = window_.Tree();
    tree_.DisplayProjectInTree();
    // A loaded project selects the caret row, or the first row when there is none; a new project
    // is left unselected and keeps the save flag on as unsaved.
    if (loaded && tree.Count() > 0) {
        int caret = tree.CaretIndex() < 0 ? 0 : tree.CaretIndex();
        tree.SetCaretIndex(caret);
        tree.SetRowSelected(caret, true);
    }
    tree.setEnabled(true);
    window_.SetSaveEnabled(!loaded);
    Caption(path);
    window_.SetProjectFileName(path);
    window_.ProjectShown();
}

void ProjectCommands::CloseProject()
{
    window_.ProjectClosed();
    window_.SetSaveEnabled(false);
    plat::TreeList& tree = window_.Tree();
    // Pictures are cleared along with the items, and the tree stays disabled until a project is
    // shown again.
    tree.ClearItemPictures();
    tree.ClearLabelPictures();
    tree.Clear();
    tree.setEnabled(false);
    // Devices are released while the project is still set, before it is cleared.
    if (window_.Project()) {
        window_.ReleaseDevices();
        window_.SetProject(nullptr);
    }
}

void ProjectCommands::Write(const std::string& fileName)
{
    AppEditionProject* project = window_.Project();
    MscSaveOFStream out(fileName, std::ios::out, 1);
    project->Write(out);
    out.Close();
    // The state is checked after Close, so a failure on closing counts as well; the callers' catch
    // blocks turn the exception into their message.
    if (out.fail())
        throw std::runtime_error("project file not written");
}

// Returns null with project set, or an EXCEPTIONS key naming why the file cannot be read, with
// project unchanged. Existence, kind and readability are checked first so these common cases get
// their own message; any other exception while reading falls to the general invalid key.
const char* ProjectCommands::ReadProject(const std::string& fileName, std::unique_ptr<AppEditionProject>& project) const
{
    const QFileInfo info(Q(fileName));
    if (!info.exists())
        return "error.prj_file_missing";
    if (!info.isFile())
        return "error.prj_file_no_file";
    if (!info.isReadable())
        return "error.prj_file_unreadable";
    std::optional<MscSaveIFStream> in;
    try {
        in.emplace(fileName, std::ios::in, 1, 1);
    } catch (...) {
        // The container's check sum failed: the file was cut off or changed.
        return "error.prj_file_damaged";
    }
    try {
        if (!in->good())
            return "error.prj_file_damaged";
        project = ReadEditionProject(window_.Edition(), *in);
        in->Close();
        return nullptr;
    } catch (const AppProjectBase::EX_ProjectTooDeep&) {
        return "error.prj_file_too_deep";
    } catch (const AppProjectBase::EX_InvalidProjectID&) {
        return "error.prj_file_other_kind";
    } catch (const AppProjectBase::EX_InvalidProjectType&) {
        return "error.prj_file_other_kind";
    } catch (const AppProjectBase::EX_InvalidProjectVersion&) {
        return "error.prj_file_other_kind";
    } catch (...) {
        return "error.prj_file_invalid";
    }
}

void ProjectCommands::ReportUnreadable(const std::string& fileName, const char* reasonKey)
{
    QString reason = LangText("EXCEPTIONS", reasonKey);
    // Only the too-deep text takes a number: the nesting limit, 64.
    if (std::string_view(reasonKey) == "error.prj_file_too_deep")
        reason = reason.arg(DeviceConfigProject::kMaxDepth);
    // The outer text gets the absolute path and the reason as its two arguments.
    const QString text = LangText("EXCEPTIONS", "error.cannot_open_prj_file").arg(ShownPath(fileName), reason);
    try {
        plat::Prompts::Current().Message(text, LangText("EXCEPTIONS", "error"), plat::MessageIcon::Error,
                                         plat::MessageButtons::Ok);
    } catch (...) {
        // The report itself failed: nothing more to tell.
    }
}

bool ProjectCommands::LoadProject(const std::string& fileName)
{
    std::unique_ptr<AppEditionProject> loaded;
    // The file is read before anything of the open project is touched, so an unreadable file
    // leaves it as it was.
    if (const char* reason = ReadProject(fileName, loaded)) {
        ReportUnreadable(fileName, reason);
        return false;
    }
    try {
        // Devices, then the project, then the window's closing notice, all before the new project
        // is set.
        if (window_.Project()) {
            window_.ReleaseDevices();
            window_.SetProject(nullptr);
            window_.ProjectClosed();
        }
        window_.SetProject(std::move(loaded));
        ShowProject(fileName, true);
        return true;
    } catch (...) {
        // Nothing of a project that could not be shown stays on show.
        CloseProject();
        window_.SetProjectFileName("");
        Notify("error.cannot_open_prj");
        return false;
    }
}

void ProjectCommands::Open()
{
    try {
        if (!AskUnsaved())
            return;
        const ProjectEdition& e = ProjectEditionOf(window_.Edition());
        plat::FileDialogRequest request;
        request.filter = QString::fromLatin1(e.filter);
        request.defaultSuffix = QString::fromLatin1(e.defaultSuffix);
        request.folder = QDir::currentPath();
        request.mustExist = true;
        std::optional<QString> chosen = plat::Prompts::Current().OpenFile(request);
        if (!chosen || chosen->isEmpty())
            return;
        // The busy cursor covers the load and the protocol rebuild, which runs only after a
        // successful load.
        plat::CursorGuard cursor;
        if (LoadProject(chosen->toStdString()))
            window_.RebuildProtocol();
    } catch (...) {
        // The file dialog could not be shown: the open project stays as it was.
    }
}

void ProjectCommands::New()
{
    try {
        if (!AskUnsaved())
            return;
        int edition = window_.Edition();
        // The form is set to the window's edition on each run.
        newForm_->SetEdition(edition);
        if (window_.RunDialog(*newForm_) != QDialog::Accepted)
            return;
        // Refused before anything is written or closed: the open project stays.
        if (!IsProjectText(Latin1(newForm_->ProjectName())) || !IsProjectText(Latin1(newForm_->Description()))) {
            Notify("error.cannot_create_new_prj");
            return;
        }
        std::string path = NewProjectPath(newForm_->Folder().toStdString(), newForm_->FileName().toStdString(),
                                          ProjectEditionOf(edition).extension);
        // Browsing already asked about that very file.
        if (Exists(path) && Q(path) != newForm_->BrowsedPath() &&
            Ask("warning.prj_file_overwrite", plat::MessageButtons::YesNo) != plat::Answer::Yes)
            return;
        // From here the old project is gone; a failure below closes everything instead of
        // restoring it.
        if (window_.Project()) {
            window_.ReleaseDevices();
            window_.SetProject(nullptr);
        }
        std::string user = UserName();
        window_.SetProject(MakeEditionProject(edition, 0xFFFFFFFF, user, Latin1(newForm_->Description())));
        window_.SetCurrentTreePath(Latin1(newForm_->ProjectName()));
        AppEditionProject* project = window_.Project();
        // The project name becomes the current tree path, and the main project section of that
        // name is added at it.
        project->AddSection(PROJECT, window_.CurrentTreePath());
        project->StampLastModification(user);
        // The file is written before the project is shown, so a write failure ends in the catch
        // with the window closed.
        Write(path);
        window_.SetProjectFileName(path);
        ShowProject(path, false);
    } catch (...) {
        CloseProject();
        Notify("error.cannot_create_new_prj");
    }
}

bool ProjectCommands::Save()
{
    try {
        std::string user = UserName();
        AppEditionProject* project = window_.Project();
        // Nothing open counts as saved, so AskUnsaved lets the command go on.
        if (!project)
            return true;
        std::string fileName = window_.ProjectFileName();
        QFileInfo info(Q(fileName));
        // An existing file without owner write permission goes to Save As; a file not yet there is
        // written directly.
        if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) {
            Notify("message.prj_file_is_read_only");
            return SaveAs();
        }
        project->StampLastModification(user);
        Write(fileName);
        window_.SetSaveEnabled(false);
        return true;
    } catch (...) {
        Notify("error.cannot_save_prj");
        return false;
    }
}

bool ProjectCommands::SaveAs()
{
    std::optional<QString> chosen = newForm_->RunSaveDialog(Q(window_.ProjectFileName()));
    if (!chosen || chosen->isEmpty())
        return false;
    std::string path = chosen->toStdString();
    // Caption and file name change before saving, so they keep the new path even when that save
    // fails; a read-only choice leads back here through Save.
    Caption(path);
    window_.SetProjectFileName(path);
    return Save();
}

void ProjectCommands::View()
{
    AppEditionProject* project = window_.Project();
    if (!project)
        return;
    // The view form holds the project only while it runs.
    viewForm_->SetProject(project);
    window_.RunDialog(*viewForm_);
    viewForm_->SetProject(nullptr);
}

void ProjectCommands::NewDevice()
{
    AppEditionProject* project = window_.Project();
    if (!project)
        return;
    plat::CursorGuard cursor;
    try {
        std::unique_ptr<NewDeviceDialog> dialog = MakeNewDeviceDialog(window_.Edition(), dialogParent_);
        if (window_.RunDialog(*dialog) != QDialog::Accepted)
            return;
        try {
            NewDeviceChoice choice = dialog->Choice();
            // A device the record cannot hold is refused before an old one of its name goes.
            if (!IsDeviceText(choice.name) || !IsDeviceText(choice.version)) {
                Notify("error.cannot_create_single_device");
                return;
            }
            std::string base = window_.CurrentTreePath();
            // Tree paths join names without separator: base "Plant" and name "R1" give "PlantR1".
            std::string path = base + choice.name;
            bool replace = false;
            if (project->DeviceExists(path)) {
                if (Ask("warning.prj_device_overwrite", plat::MessageButtons::YesNo) != plat::Answer::Yes)
                    return;
                replace = true;
            }
            plat::TreeList& tree = window_.Tree();
            // Without a caret the path is the last main project the tree was built with.
            uint32_t kind = tree.CaretIndex() < 0 ? uint32_t(PROJECT) : uint32_t(tree.ItemData(tree.CaretIndex()));
            if (replace) {
                // Devices are released before the old entry is deleted.
                window_.ReleaseDevices();
                project->DeleteEntry(SINGLE_DEVICE, path);
            }
            project->AddDevice(kind, base, choice.deviceClass, choice.typeCode, choice.name, choice.version);
            // The add rules may find no place for it; then only a replaced device changed the project.
            const bool added = project->DeviceExists(path);
            if (added || replace) {
                tree_.DisplayProjectInTree();
                window_.SetSaveEnabled(true);
            }
            if (!added)
                Notify("error.cannot_create_single_device");
        } catch (...) {
            Notify("error.cannot_create_single_device");
        }
    } catch (...) {
        // The dialog could not be shown: the command ends without a message.
    }
}

void ProjectCommands::LoadLastProject()
{
    plat::CursorGuard cursor;
    std::string path;
    // The fallback is DEFAULT plus the edition's extension in the working folder.
    std::string fallback =
        (QDir::currentPath() + "/DEFAULT").toStdString() + ProjectEditionOf(window_.Edition()).extension;
    try {
        {
            plat::SettingsStore store;
            if (store.OpenKey(window_.ProjectKey(), true)) {
                if (std::optional<std::string> value = store.ReadString(kPathValue)) {
                    path = *value;
                } else {
                    path = fallback;
                    store.WriteString(kPathValue, "default_projekt_file_name");
                }
            }
        }
        // The stored path is tried first and the fallback only when that does not exist; when
        // neither exists, no project is opened and no message is shown.
        if (Exists(path))
            LoadProject(path);
        else if (Exists(fallback))
            LoadProject(fallback);
    } catch (...) {
        // Any failure leaves no file name recorded.
        window_.SetProjectFileName("");
    }
}

void ProjectCommands::SaveLastProject()
{
    try {
        plat::SettingsStore store;
        // The current file name, empty or not, is stored under the window's key.
        if (store.OpenKey(window_.ProjectKey(), true))
            store.WriteString(kPathValue, window_.ProjectFileName());
    } catch (...) {
        // Nothing to do about a settings file that cannot be written.
    }
}
