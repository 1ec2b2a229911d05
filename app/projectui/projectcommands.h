#pragma once

// The project commands of the main window: New, Open, Save, Save as, Info, the last project at
// start-up and shutdown, and New device. They act on what the main window gives them.

#include <QPointer>

#include <memory>
#include <string>

class AppEditionProject;
class ProjectTreePane;
class ProjectWindow;
#include "tappnewform.h"
#include "tappviewform.h"
class QWidget;

class ProjectCommands {
public:
    ProjectCommands(ProjectWindow& window, ProjectTreePane& tree, QWidget* dialogParent);
    ~ProjectCommands();
    ProjectCommands(const ProjectCommands&) = delete;
    ProjectCommands& operator=(const ProjectCommands&) = delete;

    // The path of a new project: name in folder, with the edition's extension unless the name
    // already carries it ("plant.txt" -> "plant.DCT", "a.b.c" -> "a.DCT").
    static std::string NewProjectPath(const std::string& folder, const std::string& name, const std::string& ext);
    // The user name a project records.
    static std::string UserName();

    // While there are unsaved changes: asks whether to save them. False when the user cancelled or
    // the save he asked for did not succeed: the command that asked must stop.
    bool AskUnsaved();

    void New();
    void Open();
    // True when the project was written (or there is none).
    bool Save();
    bool SaveAs();
    void View();
    void NewDevice();
    void LoadLastProject();
    void SaveLastProject();

    // Opens a project file and makes it the open project. A file that cannot be read as a project
    // is reported (which file, why) and changes nothing; a failure while showing it is reported
    // and leaves no project open. True when the project is open.
    bool LoadProject(const std::string& fileName);
    // Tree, actions, caption and children after a project was loaded or created.
    void ShowProject(const std::string& path, bool loaded);

    TAppNewForm& NewForm() { return *newForm_; }
    TAppViewForm& ViewForm() { return *viewForm_; }

private:
    void Write(const std::string& fileName);
    // Reads fileName as a project of the edition; the key of section "EXCEPTIONS" that says why
    // it could not be read, or null.
    const char* ReadProject(const std::string& fileName, std::unique_ptr<AppEditionProject>& project) const;
    static void ReportUnreadable(const std::string& fileName, const char* reasonKey);
    void Caption(const std::string& path);
    // No project: tree emptied and disabled, project actions off.
    void CloseProject();
    // Posts an error notification; a failure while posting is ignored.
    void Notify(const char* key);

    ProjectWindow& window_;
    ProjectTreePane& tree_;
    QWidget* dialogParent_;
    QPointer<TAppNewForm> newForm_;
    QPointer<TAppViewForm> viewForm_;
};
