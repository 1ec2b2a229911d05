#pragma once

// Drawing the Output pages' message picture: the strips with their raised cells, the raised panels
// that hold them, the grey callout from a strip to its slot bar, and the message monitor's cells.

#include "outputformatter.h"
#include "vlcfgconfiglayout.h"

#include <QColor>
#include <QRect>

#include <array>
#include <cstdint>
#include <string>

#include <vector>

class QFrame;
class QMenu;
class QToolButton;
class QWidget;

namespace plat {
class Canvas;
class ImageList;
class PictureWidget;
} // namespace plat

// A strip of the message picture: a picture of its colour at geometry with raised cell borders at
// the given x positions, showing the hand cursor.
plat::PictureWidget* CreateOutputStrip(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour,
                                       const std::vector<int>& cellLines);
// A raised panel at geometry, in colour when it is valid.
QFrame* CreateRaisedPanel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour = QColor());

// The callout on a cleared canvas: outline, fill from its seed, and the seam cleared.
void DrawOutputCallout(plat::Canvas& canvas, const TOutputCallout& callout, const QColor& background,
                       const QColor& colour);

// The image lists and strip colours a monitor draws its cells with.
struct TOutputMonitorGlyphs {
    const plat::ImageList* title;
    const plat::ImageList* label;
    const plat::ImageList* labelData;
    QColor titleColour;
    QColor headerColour;
    QColor footerColour;
};
// The monitor's cells on the picture, sized to the monitor's extent (never beyond its surface).
void DrawOutputMonitor(plat::PictureWidget& picture, const TOutputMonitor& monitor, const TOutputMonitorGlyphs& glyphs,
                       const QColor& background);

// The widgets of a message picture that a slot bar and its callout are laid out from.
struct TOutputMessageWidgets {
    QWidget* group = nullptr;
    plat::PictureWidget* image = nullptr;
    QWidget* titleMain = nullptr;
    QWidget* titleStrip = nullptr;
    QWidget* labelMarker = nullptr;
    QWidget* labelMain = nullptr;
    QWidget* header = nullptr;
    QWidget* footer = nullptr;
    std::array<QFrame*, 3> bars{}; // title, label header, label footer
    int barTop = 90;
};
// The part's slot bar shown over the callout from its strip, the other bars hidden.
void ShowOutputSlotBar(TOutputPart part, const TOutputMessageWidgets& widgets, const QColor& background,
                       const QColor& calloutColour);
// A slot button's picture for the value of the parameter it carries, by the menu's item captions (a
// value no item shows takes noMatch); the state bits of the value. A button without one adds none.
std::uint8_t DisplayOutputSlot(QToolButton* button, const plat::ImageList& images,
                               const std::vector<std::string>& menuCaptions, int noMatch);
std::vector<std::string> MenuCaptions(const QMenu& menu);
// The menu item of the picture the button shows ticked, the others not, its caption the button's hint.
void ShowOutputSlotHover(QToolButton* button, QMenu& menu);
// The four token glyphs (1 and 2 of each list) repainted with the characters of FORMATTER_CHARACTERS.
void PaintOutputTokens(const VlCfgConfigLayout::Parameter* characters, plat::ImageList& title, plat::ImageList& label);
