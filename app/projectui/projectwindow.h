#pragma once

// What the project commands and the project tree pane need from the main window that holds the
// open project. The main window implements it; tests use a small fake.

#include <QDialog>
#include <QString>

#include <memory>
#include <string>

class AppEditionProject;

namespace plat {
class TreeList;
}

class ProjectWindow {
public:
    virtual ~ProjectWindow() = default;

    // 1 reader, 2 positioning, 3 TQ20.
    virtual int Edition() const = 0;
    // The settings key of the last project ("...\Project").
    virtual std::string ProjectKey() const = 0;

    virtual AppEditionProject* Project() const = 0;
    // Takes the new project (or none) and deletes the old one.
    virtual void SetProject(std::unique_ptr<AppEditionProject> project) = 0;
    virtual std::string ProjectFileName() const = 0;
    virtual void SetProjectFileName(const std::string& name) = 0;
    virtual std::string CurrentTreePath() const = 0;
    virtual void SetCurrentTreePath(const std::string& path) = 0;

    // The ProjectSave action: enabled means unsaved changes.
    virtual bool SaveEnabled() const = 0;
    virtual void SetSaveEnabled(bool enabled) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // Posts an error notification with a key of section "EXCEPTIONS".
    virtual void Notify(const std::string& key) = 0;

    // Whatever borrows the project's devices (configuration manager, tree view, form) lets go of
    // them: a project or node is about to be deleted.
    virtual void ReleaseDevices() = 0;
    // Actions, tool pages and children once a project is shown (no device selected yet).
    virtual void ProjectShown() = 0;
    // Project tool bar, Save, Save as and Info disabled: no usable project.
    virtual void ProjectClosed() = 0;
    // The communication stack rebuilt from the stored settings (after Open).
    virtual void RebuildProtocol() = 0;

    virtual plat::TreeList& Tree() = 0;
    // The caret moved to a row as the user would move it.
    virtual void TreeCaretChanged(int row) = 0;

    // Shows a dialog modally; tests answer in place of the user.
    virtual int RunDialog(QDialog& dialog) { return dialog.exec(); }
};
