/*
 * Builds and paints the markers a form page uses to show a parameter's state. A marker is a frame
 * with a hidden picture; SetPanelColour paints its background and ShowPageStateMarker picks
 * colour, picture and, on error only, the tab's picture from the state bits. The tab's picture
 * index is also stored as a property on the sheet, so TabImageIndex can read it back without the
 * tab widget. Pictures come from the host's general image list, and without a host or list nothing
 * is drawn.
 */
#include "statemarker.h"

#include "formhost.h"
#include "parameterstate.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"

#include <QTabWidget>

#include <algorithm>

namespace {

constexpr const char* ImageIndexProperty = "imageIndex";
constexpr int MarkerPictureSize = 16;

} // namespace

TStateMarker CreateStateMarker(QWidget* parent, const QString& panelName, const QString& imageName)
{
    TStateMarker marker;
    marker.panel = new QFrame(parent);
    marker.panel->setObjectName(panelName);
    marker.panel->setAutoFillBackground(true);
    marker.image = new plat::PictureWidget(marker.panel);
    marker.image->setObjectName(imageName);
    marker.image->SetPictureSize(MarkerPictureSize, MarkerPictureSize);
    // The 2-pixel inset keeps the picture inside the panel's frame.
    marker.image->move(2, 2);
    marker.image->hide();
    return marker;
}

TStateMarker CreateValuePanel(QWidget* parent, const QString& panelName, const QString& imageName,
                              const QRect& geometry)
{
    TStateMarker marker = CreateStateMarker(parent, panelName, imageName);
    marker.panel->setGeometry(geometry);
    marker.image->SetPictureSize(16, 18);
    // The picture is centred vertically: a 22-pixel-high panel puts it at y 2, and one lower than
    // 18 pixels puts it at the top.
    marker.image->move(0, std::max((geometry.height() - 18) / 2, 0));
    return marker;
}

// Walks up from the sheet's parent; the first tab widget met decides, returning it only when the
// sheet is one of its tabs, without looking further up.
QTabWidget* TabWidgetOf(const QWidget* sheet)
{
    // A tab sheet sits in the page control's stack.
    for (QWidget* up = sheet ? sheet->parentWidget() : nullptr; up; up = up->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(up))
            return tabs->indexOf(const_cast<QWidget*>(sheet)) >= 0 ? tabs : nullptr;
    return nullptr;
}

void SetTabImageIndex(QWidget* sheet, int index)
{
    if (!sheet)
        return;
    // The index is kept even when the sheet is not on a tab widget, so TabImageIndex still reports
    // it.
    sheet->setProperty(ImageIndexProperty, index);
    QTabWidget* tabs = TabWidgetOf(sheet);
    if (!tabs)
        return;
    const TFormHost* host = TFormHost::Current();
    const plat::ImageList* pictures = host ? host->GeneralImageList() : nullptr;
    // A negative index or a missing image list clears the tab's icon.
    tabs->setTabIcon(tabs->indexOf(sheet), index >= 0 && pictures ? pictures->Icon(index) : QIcon());
}

int TabImageIndex(const QWidget* sheet)
{
    const QVariant index = sheet ? sheet->property(ImageIndexProperty) : QVariant();
    // A sheet never given an index, or a null sheet, reads as -1.
    return index.isValid() ? index.toInt() : -1;
}

void SetPanelColour(QWidget* panel, const QColor& colour)
{
    if (!panel)
        return;
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    // Without automatic background filling the palette's window colour is not painted.
    panel->setAutoFillBackground(true);
}

void SetControlColour(QWidget* control, const QColor& colour)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    // The three roles cover a frame's background, an edit's field and a button face.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QColor PanelColour(const QWidget* panel)
{
    return panel ? panel->palette().color(QPalette::Window) : QColor();
}

void ShowPageStateMarker(std::uint8_t state, QWidget* sheet, QWidget* panel, plat::PictureWidget* image,
                         const QColor& neutral) noexcept
{
    try {
        const bool error = (state & StateError) != 0;
        // Error outranks differs: a state with both bits shows only the error.
        const bool differs = !error && (state & StateDiffers) != 0;
        // Only an error marks the tab; the tab's icon is never cleared here, which the page
        // display does before its markers are shown.
        if (error)
            SetTabImageIndex(sheet, TFormHost::ErrorPicture);
        if (!error && !differs) {
            SetPanelColour(panel, neutral);
            if (image)
                image->hide();
            return;
        }
        SetPanelColour(
            panel, TFormHost::Colour(error ? TFormHost::ColourRole::ErrorPanel : TFormHost::ColourRole::StandardPanel));
        if (!image)
            return;
        image->show();
        const TFormHost* host = TFormHost::Current();
        if (const plat::ImageList* pictures = host ? host->GeneralImageList() : nullptr)
            pictures->Draw(image->canvas(), 0, 0, error ? TFormHost::ErrorPicture : TFormHost::DiffersPicture);
    } catch (...) {
        // A marker that cannot be shown leaves the page as it is.
    }
}

// The tab's picture stays as it was; only the panel and its picture are reset.
void ResetStateMarker(const TStateMarker& marker, const QColor& neutral)
{
    SetPanelColour(marker.panel, neutral);
    if (marker.image)
        marker.image->hide();
}
