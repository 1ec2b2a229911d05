/*
 * Creates and paints the widgets of the Output pages' message picture. DrawOutputMonitor paints
 * the cells that LayOutOutputMonitor computed; ShowOutputSlotBar measures the live widget
 * positions into a TOutputStripGeometry, takes the callout from OutputCallout and paints it under
 * the chosen bar. Slot buttons get their picture from the parameter bound to them, matched through
 * the menu captions. PaintOutputTokens redraws the token glyphs of two image lists from parameter
 * values.
 */
#include "outputdrawing.h"

#include "captiontable.h"
#include "formbindings.h"
#include "outputpictures.h"
#include "plainbinding.h"
#include "qt/canvas.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "statemarker.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <vector>

plat::PictureWidget* CreateOutputStrip(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour,
                                       const std::vector<int>& cellLines)
{
    auto* strip = new plat::PictureWidget(parent);
    strip->setObjectName(name);
    strip->move(geometry.topLeft());
    // The picture is sized and filled with the strip colour before the cell lines are drawn onto
    // its canvas.
    strip->SetPictureSize(geometry.width(), geometry.height(), colour);
    strip->setCursor(Qt::PointingHandCursor);
    plat::Canvas& canvas = strip->canvas();
    // Raised cells, as bevels draw them.
    for (int x : cellLines) {
        // Each border is two one-pixel lines over the full height: dark grey at x, then white at x
        // + 1.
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
    // A default QColor is invalid, so a panel made without a colour keeps its palette.
    if (colour.isValid())
        SetPanelColour(panel, colour);
    return panel;
}

void DrawOutputCallout(plat::Canvas& canvas, const TOutputCallout& callout, const QColor& background,
                       const QColor& colour)
{
    // The whole canvas is cleared first so no trace of the previously shown part's callout
    // remains.
    canvas.brush = {background, plat::BrushStyle::Solid};
    canvas.pen = {};
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    canvas.pen.color = colour;
    std::vector<QPoint> outline;
    for (const TPoint& p : callout.outline)
        outline.emplace_back(p.x, p.y);
    canvas.Polyline(outline);
    canvas.brush.color = colour;
    // A border fill spreads from the seed until it meets the outline colour, so the seed has to
    // lie inside the closed outline; the brush then goes back to the background colour.
    canvas.FloodFill(callout.seed.x, callout.seed.y, colour, plat::FillStyle::Border);
    canvas.brush.color = background;
    if (callout.clearLine) {
        // Drawn after the fill in the background colour, this line covers part of the outline
        // again.
        canvas.pen.color = background;
        canvas.MoveTo(callout.clearLine->first.x, callout.clearLine->first.y);
        canvas.LineTo(callout.clearLine->second.x, callout.clearLine->second.y);
    }
}

void DrawOutputMonitor(plat::PictureWidget& picture, const TOutputMonitor& monitor, const TOutputMonitorGlyphs& glyphs,
                       const QColor& background)
{
    // The picture is first given the full surface so every cell inside it can be drawn, then
    // shrunk to the monitor's extent; e.g. an extent 5000 wide ends up 4400 wide.
    picture.SetPictureSize(TOutputMonitor::SurfaceWidth, TOutputMonitor::SurfaceHeight, background);
    plat::Canvas& canvas = picture.canvas();
    canvas.brush = {background, plat::BrushStyle::Solid};
    canvas.pen = {};
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    for (const TOutputMonitorCell& cell : monitor.cells) {
        switch (cell.kind) {
        case TOutputMonitorCell::Title:
            // Title cells use the title list; header and footer cells share the label list and
            // differ only in colour; label cells are drawn from the label data list with no colour
            // passed.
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

void ShowOutputSlotBar(TOutputPart part, const TOutputMessageWidgets& w, const QColor& background,
                       const QColor& calloutColour)
{
    // The part's value indexes the bars: Title 0, LabelHeader 1, LabelFooter 2.
    QFrame* bar = w.bars[size_t(part)];
    for (QFrame* other : w.bars)
        if (other != bar)
            other->hide();
    // Geometry is taken from the current widget positions rather than the defaults, so the callout
    // follows the actual layout.
    TOutputStripGeometry geometry;
    geometry.groupWidth = w.group->width();
    geometry.imageTop = w.image->y();
    geometry.barTop = w.barTop;
    // Only bars 0 and 1 give widths; OutputCallout uses the label bar width for both label parts,
    // so the footer bar's width is never read.
    geometry.titleBarWidth = w.bars[0]->width();
    geometry.labelBarWidth = w.bars[1]->width();
    geometry.barHeight = bar->height();
    geometry.titleMainLeft = w.titleMain->x();
    geometry.titleMainWidth = w.titleMain->width();
    geometry.titleStripLeft = w.titleStrip->x();
    geometry.labelMarkerLeft = w.labelMarker->x();
    geometry.labelMainLeft = w.labelMain->x();
    geometry.headerStripLeft = w.header->x();
    geometry.footerStripLeft = w.footer->x();
    geometry.labelStripWidth = w.header->width();
    const TOutputCallout callout = OutputCallout(part, geometry);
    bar->move(callout.barLeft, w.barTop);
    bar->show();
    // Raising keeps the shown bar above its siblings.
    bar->raise();
    DrawOutputCallout(w.image->canvas(), callout, background, calloutColour);
}

std::uint8_t DisplayOutputSlot(QToolButton* button, const plat::ImageList& images,
                               const std::vector<std::string>& menuCaptions, int noMatch)
{
    // A button carrying no parameter gets no new picture and adds no state bits.
    const VlCfgConfigLayout::Parameter* parameter = ParameterTag(button);
    if (!parameter)
        return 0;
    const DialogValue value = ReadDialogValue(*parameter);
    // The items are the parameter's list members as (addition, caption) pairs in list order, null
    // members skipped; OutputSlotPicture matches the value against them and returns the menu index
    // of the caption.
    std::vector<std::pair<std::int32_t, std::string>> items;
    for (const VlCfgConfigLayout::Parameter* item : parameter->GetParamList())
        if (item)
            items.emplace_back(std::int32_t(item->GetAddition()), item->GetCaption());
    images.Bind(button, OutputSlotPicture(items, menuCaptions, value.actual, noMatch));
    return ValueState(value);
}

std::vector<std::string> MenuCaptions(const QMenu& menu)
{
    std::vector<std::string> captions;
    // Captions are converted to Latin-1 so they compare byte for byte with the layout's captions.
    for (const QAction* item : menu.actions())
        captions.push_back(item->text().toLatin1().toStdString());
    return captions;
}

void ShowOutputSlotHover(QToolButton* button, QMenu& menu)
{
    // Any negative bound index counts as picture 0.
    const int picture = std::max(plat::ImageList::BoundIndex(button), 0);
    for (QAction* item : menu.actions()) {
        // Each action bound to the same picture is ticked; when several are, the last one's text
        // ends up as the button's hint.
        const bool shown = plat::ImageList::BoundIndex(item) == picture;
        item->setChecked(shown);
        if (shown)
            SetPlainToolTip(button, item->text() + QStringLiteral("|"));
    }
}

void PaintOutputTokens(const VlCfgConfigLayout::Parameter* characters, plat::ImageList& title, plat::ImageList& label)
{
    const std::pair<const char*, plat::ImageList*> tokens[] = {{"OUTPUT_HEADER_TOKEN1", &title},
                                                               {"OUTPUT_HEADER_TOKEN2", &title},
                                                               {"LABEL_HEADER_TOKEN1", &label},
                                                               {"LABEL_HEADER_TOKEN2", &label}};
    // Glyph 1 + i % 2 gives glyph 1 for the first token of each list and glyph 2 for the second;
    // e.g. LABEL_HEADER_TOKEN2 (i 3) replaces glyph 2 of the label list. A token missing from
    // characters leaves its glyph unchanged.
    for (int i = 0; i < 4; ++i)
        if (const VlCfgConfigLayout::Parameter* member = MemberNamed(characters, tokens[i].first)) {
            const int glyph = 1 + i % 2;
            const std::string text = OutputTokenText(ReadDialogValue(*member).actual);
            // The glyph's current image goes to PaintOutputToken together with the quoted
            // character, and the result takes its place in the list.
            tokens[i].second->Replace(glyph,
                                      PaintOutputToken(tokens[i].second->Image(glyph),
                                                       QString::fromLatin1(text.data(), qsizetype(text.size()))));
        }
}
