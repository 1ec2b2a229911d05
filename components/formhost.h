#pragma once

// What the graphical forms need of the main window: its size and bars (the forms size themselves
// by them), its tool pages and MDI children (closing a form brings another tool page forward), the
// shared marker and drawing colours, and the marker pictures. The main window's adapter implements
// it; tests use a fake. Without a host the forms keep their size and draw with the defaults.

#include <QColor>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace plat {
class ImageList;
}

class TFormHost {
public:
    enum class ToolPage { Graphic, Tree, Terminal };
    enum class ColourRole { ErrorPanel, StandardPanel, PaintGeneral, PaintDisable, PaintSignal, PaintSignalInvert };
    // Pictures of the general image list.
    static constexpr int ErrorPicture = 0;
    static constexpr int DiffersPicture = 1;

    virtual ~TFormHost() = default;

    virtual QSize MainWindowSize() const = 0;
    virtual int ToolBarHeight() const = 0;
    virtual int ProjectBarWidth() const = 0;
    // Makes the tool page the active one; the tool page change handler does not run.
    virtual void ShowToolPage(ToolPage page) = 0;
    virtual void SetToolPageEnabled(ToolPage page, bool enabled) = 0;
    // The main window's tool page change handler: it shows the window of the active tool page.
    virtual void PageControlToolsChange() = 0;
    // The object names of the MDI children in the main window's order.
    virtual std::vector<QString> MdiChildNames() const = 0;
    virtual QColor ColourOf(ColourRole role) const = 0;
    // Picture 0 marks an error, picture 1 a difference from the standard values; null when none.
    virtual const plat::ImageList* GeneralImageList() const = 0;

    // The host forms use; null until the main window registers itself.
    static TFormHost* Current();
    static void SetCurrent(TFormHost* host);
    // A shared colour: the host's, else the controls' default error and standard-difference colours
    // and black drawing.
    static QColor Colour(ColourRole role);
    // The same as a 0x00BBGGRR integer, as the controls store colours.
    static std::uint32_t ColourValue(ColourRole role);
};
