#pragma once

// Drawing the Output pages' message picture: the strips with their raised cells, the raised panels
// that hold them, the grey callout from a strip to its slot bar, and the message monitor's cells.

#include "outputformatter.h"

#include <QColor>
#include <QRect>

#include <vector>

class QFrame;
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
