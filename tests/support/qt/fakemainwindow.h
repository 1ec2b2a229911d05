#pragma once

// The main window's services as the graphical forms use them, for tests: a 1000 x 800 window with a
// tool bar 30 high and a project bar 200 wide, an MDI area, the graphic, tree and terminal tool pages,
// the shared colours and marker pictures. Every central change is recorded, written into the
// controls' value source and, with the refresh flag, forwarded in upper case without indices to the
// graphical configuration manager, as the main window does. It is the forms' host and change entry
// while it lives.

#include "cfgvaluesource.h"
#include "formhost.h"

#include <QMainWindow>

#include <string>
#include <vector>

class QMdiArea;
class QTabWidget;

namespace plat {
class ImageList;
}

namespace testsupport {

class FakeMainWindow : public QMainWindow, public TFormHost, public CfgChangeEntry {
public:
    struct Change {
        std::string path; // the parameter's full name
        std::string value;
        bool refresh;
        bool operator==(const Change&) const = default;
    };

    FakeMainWindow();
    ~FakeMainWindow() override;

    // An MDI child of that object name (a tree view, a terminal), after the ones there.
    QWidget* AddChild(const QString& name);
    // The changes recorded so far, and none from now.
    std::vector<Change> TakeChanges();

    std::vector<Change> changes;
    QSize mainSize{1000, 800};
    int toolBarHeight = 30;
    int projectBarWidth = 200;
    int toolPageChanges = 0;

    QMdiArea* MdiArea;
    QTabWidget* PageControlTools;
    QWidget* PageControlGraphikConfiguration;
    QWidget* PageControlTreeConfiguration;
    QWidget* PageControlTerminal;
    plat::ImageList* DefineProjectGeneralImageList;

    // TFormHost
    QSize MainWindowSize() const override { return mainSize; }
    int ToolBarHeight() const override { return toolBarHeight; }
    int ProjectBarWidth() const override { return projectBarWidth; }
    void ShowToolPage(ToolPage page) override;
    void SetToolPageEnabled(ToolPage page, bool enabled) override;
    void PageControlToolsChange() override { ++toolPageChanges; }
    std::vector<QString> MdiChildNames() const override;
    QColor ColourOf(ColourRole role) const override;
    const plat::ImageList* GeneralImageList() const override { return DefineProjectGeneralImageList; }

    // CfgChangeEntry
    void ChangeActualParameterValue(const VlCfgConfigLayout::Parameter& parameter, const std::string& value,
                                    bool refresh) override;

private:
    QWidget* Page(ToolPage page) const;
};

} // namespace testsupport
