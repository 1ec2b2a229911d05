#pragma once

// A main window for the project commands: holds the project state and records what it was told.

#include "appeditionproject.h"
#include "projectwindow.h"
#include "qt/treelist.h"

#include <functional>
#include <vector>

class FakeProjectWindow : public ProjectWindow {
public:
    int Edition() const override { return edition; }
    std::string ProjectKey() const override { return "\\Software\\Test\\Tool\\Project"; }
    AppEditionProject* Project() const override { return project.get(); }
    void SetProject(std::unique_ptr<AppEditionProject> p) override { project = std::move(p); }
    std::string ProjectFileName() const override { return fileName; }
    void SetProjectFileName(const std::string& name) override { fileName = name; }
    std::string CurrentTreePath() const override { return treePath; }
    void SetCurrentTreePath(const std::string& path) override { treePath = path; }
    bool SaveEnabled() const override { return save; }
    void SetSaveEnabled(bool enabled) override { save = enabled; }
    void SetCaption(const QString& text) override { caption = text; }
    void Notify(const std::string& key) override { notes.push_back(key); }
    void ReleaseDevices() override { ++released; }
    void ProjectShown() override { ++shown; }
    void ProjectClosed() override { ++closed; }
    void RebuildProtocol() override { ++protocols; }
    plat::TreeList& Tree() override { return tree; }
    void TreeCaretChanged(int row) override { carets.push_back(row); }
    // Shows the dialog (its show handler runs), lets the test fill it, and ends it with the
    // test's answer; without a script the dialog is cancelled.
    int RunDialog(QDialog& dialog) override
    {
        if (scripts.empty())
            return QDialog::Rejected;
        auto script = std::move(scripts.front());
        scripts.erase(scripts.begin());
        dialog.show();
        int result = script(dialog);
        dialog.hide();
        return result;
    }

    int edition = 1;
    std::unique_ptr<AppEditionProject> project;
    std::string fileName;
    std::string treePath;
    bool save = false;
    QString caption;
    std::vector<std::string> notes;
    int released = 0, shown = 0, closed = 0, protocols = 0;
    std::vector<int> carets;
    plat::TreeList tree;
    std::vector<std::function<int(QDialog&)>> scripts;
};
