#pragma once

// The project tree pane: the open project as a tree with pictures by kind and model, the tree path
// of a node, and the section and delete commands of the tree's pop-up menu.

#include "tnewsectionform.h"

#include <QPointer>

#include <cstdint>
#include <string>

class DeviceConfigProject;

class ProjectWindow;
class QWidget;

namespace plat {
class ImageList;
}

class ProjectTreePane {
public:
    // The pictures come from images (not owned; none shows no pictures).
    ProjectTreePane(ProjectWindow& window, const plat::ImageList* images, QWidget* dialogParent);
    ~ProjectTreePane();
    ProjectTreePane(const ProjectTreePane&) = delete;
    ProjectTreePane& operator=(const ProjectTreePane&) = delete;

    // Picture indexes; -1 for none.
    static int ProjectPictureIndex(int edition);
    static int DevicePictureIndex(uint32_t deviceId);
    static constexpr int kMultinetPicture = 2;
    static constexpr int kDaisyChainPicture = 3;

    void DisplayProjectInTree();
    void DisplayProjectNodes(const DeviceConfigProject& node, int parent);
    void SetDeviceTreeItemBitmap(uint32_t deviceId, int row);
    // Appends the texts of the row's ancestors and of the row, root first, without separators.
    void AppendTreeItemPath(std::string& path, int row) const;

    // Asks for the name of a section of the kind and adds it below the selected node.
    void NewSection(uint32_t kind);
    // Deletes the selected node without asking.
    void DeleteSelected();

    TNewSectionForm& NewSectionForm() { return *newSection_; }

private:
    void SetPicture(int row, int index);

    ProjectWindow& window_;
    const plat::ImageList* images_;
    QPointer<TNewSectionForm> newSection_;
};
