#pragma once

// The marks a form page shows: the tab's picture (error only) and state markers, a panel whose
// colour and picture tell error over differs-from-standard over neutral.

#include <QColor>
#include <QFrame>
#include <QRect>

#include <cstdint>

class QTabWidget;
class QWidget;

namespace plat {
class PictureWidget;
}

// A panel with its marker picture.
struct TStateMarker {
    QFrame* panel = nullptr;
    plat::PictureWidget* image = nullptr;
};
// A panel named panelName on parent holding a 16 x 16 picture named imageName at (2, 2), hidden.
TStateMarker CreateStateMarker(QWidget* parent, const QString& panelName, const QString& imageName);

// The older generation's panel around a value control at geometry on parent, its 16 x 18 picture at
// the left edge, hidden; the control goes at (16, 2) in it.
TStateMarker CreateValuePanel(QWidget* parent, const QString& panelName, const QString& imageName,
                              const QRect& geometry);

// The page control of a tab sheet, or null.
QTabWidget* TabWidgetOf(const QWidget* sheet);
// The tab's picture from the host's general image list; -1 shows none.
void SetTabImageIndex(QWidget* sheet, int index);
int TabImageIndex(const QWidget* sheet);

void SetPanelColour(QWidget* panel, const QColor& colour);
QColor PanelColour(const QWidget* panel);
// A control in a colour of its own, its editing field and buttons too (a model's fieldbus colour).
void SetControlColour(QWidget* control, const QColor& colour);

// Error: tab picture 0, the error colour, marker picture 0. Else differs: the standard colour and
// picture 1, the tab untouched. Else the neutral colour and the picture hidden. Any part may be null;
// nothing leaves it.
void ShowPageStateMarker(std::uint8_t state, QWidget* sheet, QWidget* panel, plat::PictureWidget* image,
                         const QColor& neutral) noexcept;
inline void ShowPageStateMarker(std::uint8_t state, QWidget* sheet, const TStateMarker& marker,
                                const QColor& neutral) noexcept
{
    ShowPageStateMarker(state, sheet, marker.panel, marker.image, neutral);
}
// The neutral state, as bindings leave a marker.
void ResetStateMarker(const TStateMarker& marker, const QColor& neutral);
