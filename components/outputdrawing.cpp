#include "outputdrawing.h"

#include "qt/canvas.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "statemarker.h"

#include <QFrame>

#include <algorithm>
#include <vector>

plat::PictureWidget* CreateOutputStrip(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour,
                                       const std::vector<int>& cellLines)
{
    auto* strip = new plat::PictureWidget(parent);
    strip->setObjectName(name);
    strip->move(geometry.topLeft());
    strip->SetPictureSize(geometry.width(), geometry.height(), colour);
    strip->setCursor(Qt::PointingHandCursor);
    plat::Canvas& canvas = strip->canvas();
    // Raised cells, as bevels draw them.
    for (int x : cellLines) {
        canvas.pen.color = QColor(64, 64, 64);
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, geometry.height());
        canvas.pen.color = Qt::white;
        canvas.MoveTo(x + 1, 0);
        canvas.LineTo(x + 1, geometry.height());
    }
    return strip;
}

QFrame* CreateRaisedPanel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    if (colour.isValid())
        SetPanelColour(panel, colour);
    return panel;
}

void DrawOutputCallout(plat::Canvas& canvas, const TOutputCallout& callout, const QColor& background,
                       const QColor& colour)
{
    canvas.brush = {background, plat::BrushStyle::Solid};
    canvas.pen = {};
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    canvas.pen.color = colour;
    std::vector<QPoint> outline;
    for (const TPoint& p : callout.outline)
        outline.emplace_back(p.x, p.y);
    canvas.Polyline(outline);
    canvas.brush.color = colour;
    canvas.FloodFill(callout.seed.x, callout.seed.y, colour, plat::FillStyle::Border);
    canvas.brush.color = background;
    if (callout.clearLine) {
        canvas.pen.color = background;
        canvas.MoveTo(callout.clearLine->first.x, callout.clearLine->first.y);
        canvas.LineTo(callout.clearLine->second.x, callout.clearLine->second.y);
    }
}

void DrawOutputMonitor(plat::PictureWidget& picture, const TOutputMonitor& monitor, const TOutputMonitorGlyphs& glyphs,
                       const QColor& background)
{
    picture.SetPictureSize(TOutputMonitor::SurfaceWidth, TOutputMonitor::SurfaceHeight, background);
    plat::Canvas& canvas = picture.canvas();
    canvas.brush = {background, plat::BrushStyle::Solid};
    canvas.pen = {};
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    for (const TOutputMonitorCell& cell : monitor.cells) {
        switch (cell.kind) {
        case TOutputMonitorCell::Title:
            glyphs.title->Draw(canvas, cell.x, cell.y, cell.picture, glyphs.titleColour);
            break;
        case TOutputMonitorCell::Header:
            glyphs.label->Draw(canvas, cell.x, cell.y, cell.picture, glyphs.headerColour);
            break;
        case TOutputMonitorCell::Label:
            glyphs.labelData->Draw(canvas, cell.x, cell.y, cell.picture);
            break;
        case TOutputMonitorCell::Footer:
            glyphs.label->Draw(canvas, cell.x, cell.y, cell.picture, glyphs.footerColour);
            break;
        }
    }
    // Beyond the surface there is nothing drawn to show.
    picture.SetPictureSize(int(std::min<std::int64_t>(monitor.width, TOutputMonitor::SurfaceWidth)),
                           int(std::min<std::int64_t>(monitor.height, TOutputMonitor::SurfaceHeight)));
}
