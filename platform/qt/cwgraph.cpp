/*
 * Draws x-y plots over two axes on a QWidget and turns mouse drags into panning or rectangle zoom.
 * Every setter of CWPlot and CWAxis stores its value and calls CWGraph::Changed. Changed refits
 * auto-scaled axes when data changed and, while immediate updates are on, schedules a repaint.
 * Each paint builds one Mapping from PlotArea and the axes' drawn ranges, draws both axes, then
 * draws the plots and any zoom rectangle clipped to the plot area, and finally the frame. A left
 * press in the plot area snapshots both axis ranges, and the moves and the release then write the
 * axes' ranges directly from that snapshot.
 */
#include "qt/cwgraph.h"

#include "qt/wincolor.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Pixels between the widget edge, the labels and the plot area.
constexpr int kMargin = 6;
constexpr int kTickLength = 4;
constexpr int kMinorTickLength = 2;
constexpr int kMinorPerMajor = 5;
constexpr int kDivisions = 6;
constexpr int kMarkerSize = 5;
// Bounds the grid loops where the step is lost in the size of the values.
constexpr int kMaxLines = 200;
// A dragged rectangle smaller than this in either direction is taken as a click.
constexpr int kMinZoomRect = 3;

// Clips the segment a-b to the rectangle (Liang-Barsky); false when nothing of it is inside. Curves
// of a deeply zoomed plot reach far outside the area, beyond what the rasteriser takes safely.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r)
{
    // Each edge gives a parameter t where the line crosses it: p < 0 means entering, so t raises
    // t0; p > 0 means leaving, so t lowers t1. For example, a=(-10,5), b=(10,5) against x from 0
    // to 10 gives t0=0.5 and t1=1, so a becomes (0,5).
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A zero p means the segment runs parallel to that edge, so it is either wholly outside it
        // (q < 0) or that edge does not cut it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
    }
    // Both ends are computed from the unclipped start, so it is copied before a is overwritten.
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

// Any unknown code falls back to a solid line, as cwLineSolid does.
Qt::PenStyle PenStyleOf(int lineStyle)
{
    switch (lineStyle) {
    case cwLineNone:
        return Qt::NoPen;
    case cwLineDash:
        return Qt::DashLine;
    case cwLineDot:
        return Qt::DotLine;
    case cwLineDashDot:
        return Qt::DashDotLine;
    case cwLineDashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// The marker is a kMarkerSize square box centred on p; codes not listed below draw nothing.
void DrawMarker(QPainter& painter, const QPointF& p, int style, const QColor& color)
{
    const double h = kMarkerSize / 2.0;
    const QRectF box(p.x() - h, p.y() - h, kMarkerSize, kMarkerSize);
    painter.setPen(QPen(color, 1));
    switch (style) {
    case cwPointSolidSquare:
        // fillRect ignores pen and brush, so the solid square needs neither.
        painter.fillRect(box, color);
        break;
    case cwPointEmptySquare:
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        break;
    case cwPointSolidCircle:
        painter.setBrush(color);
        painter.drawEllipse(box);
        break;
    case cwPointEmptyCircle:
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box);
        break;
    case cwPointCross:
        painter.drawLine(QPointF(p.x() - h, p.y()), QPointF(p.x() + h, p.y()));
        painter.drawLine(QPointF(p.x(), p.y() - h), QPointF(p.x(), p.y() + h));
        break;
    case cwPointX:
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
        break;
    default:
        break;
    }
}

} // namespace

// ---- CWPlot

void CWPlot::PlotXvsY(const std::vector<double>& x, const std::vector<double>& y)
{
    // Points past the end of the shorter array are dropped; two empty arrays leave the plot
    // without points.
    const std::size_t n = std::min(x.size(), y.size());
    points_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        points_[i] = QPointF(x[i], y[i]);
    // True so that auto-scaled axes refit to the new points.
    graph_->Changed(true);
}

void CWPlot::SetLineColor(std::uint32_t color)
{
    lineColor_ = color;
    graph_->Changed(false);
}

void CWPlot::SetLineStyle(int style)
{
    lineStyle_ = style;
    graph_->Changed(false);
}

void CWPlot::SetPointStyle(int style)
{
    pointStyle_ = style;
    graph_->Changed(false);
}

void CWPlot::SetLineWidth(int width)
{
    // Zero or negative widths are drawn as one pixel.
    lineWidth_ = std::max(1, width);
    graph_->Changed(false);
}

// ---- CWAxis

void CWAxis::SetMinimum(double value)
{
    minimum_ = value;
    graph_->Changed(false);
}

void CWAxis::SetMaximum(double value)
{
    maximum_ = value;
    graph_->Changed(false);
}

void CWAxis::SetAutoScale(bool on)
{
    autoScale_ = on;
    // Turning auto-scale on fits the range at once, without waiting for the next data change.
    if (on)
        AutoScaleNow();
    graph_->Changed(false);
}

// Scans every point of every plot on this axis's coordinate, skipping NaN and infinities; returns
// false, leaving low and high untouched, when no finite value exists.
bool CWAxis::DataRange(double& low, double& high) const
{
    bool any = false;
    for (int i = 0; i < graph_->PlotCount(); ++i) {
        for (const QPointF& p : graph_->Plot(i)->Points()) {
            const double v = vertical_ ? p.y() : p.x();
            if (!std::isfinite(v))
                continue;
            if (!any) {
                low = high = v;
                any = true;
            } else {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    }
    return any;
}

void CWAxis::AutoScaleNow()
{
    double low = 0.0;
    double high = 0.0;
    // Without finite data the current range is kept.
    if (!DataRange(low, high))
        return;
    minimum_ = low;
    maximum_ = high;
    graph_->Changed(false);
}

void CWAxis::SetMajorGrid(bool on)
{
    majorGrid_ = on;
    graph_->Changed(false);
}

void CWAxis::SetMinorGrid(bool on)
{
    minorGrid_ = on;
    graph_->Changed(false);
}

void CWAxis::SetMajorTicks(bool on)
{
    majorTicks_ = on;
    graph_->Changed(false);
}

void CWAxis::SetMinorTicks(bool on)
{
    minorTicks_ = on;
    graph_->Changed(false);
}

void CWAxis::SetMajorGridColor(std::uint32_t color)
{
    majorGridColor_ = color;
    graph_->Changed(false);
}

void CWAxis::SetMinorGridColor(std::uint32_t color)
{
    minorGridColor_ = color;
    graph_->Changed(false);
}

void CWAxis::SetFormat(const QString& format)
{
    format_ = format;
    graph_->Changed(false);
}

QString CWAxis::Label(double value) const
{
    // The decimal count is the number of characters after the first '.': ".###" gives 3, and a
    // format without a dot gives 0.
    const int dot = int(format_.indexOf(QLatin1Char('.')));
    const int decimals = dot < 0 ? 0 : int(format_.size()) - dot - 1;
    QString text = QString::number(value, 'f', decimals);
    // Trailing zeros and a bare dot are trimmed: 2.5 prints "2.500" and becomes "2.5", and 3
    // becomes "3".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A small negative such as -0.0001 at 3 decimals rounds to "-0.000" and trims to "-0", which
    // is shown as "0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

void CWAxis::DrawnRange(double& low, double& high) const
{
    // Minimum and maximum may be stored in either order; the drawn range always runs low to high.
    low = std::min(minimum_, maximum_);
    high = std::max(minimum_, maximum_);
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = 0.0;
        high = 1.0;
    }
    // A range that is empty relative to its size is widened by 0.5 on each side, so 5..5 draws as
    // 4.5..5.5; this keeps every later division by the width non-zero.
    if (high - low <= 1e-9 * std::max(1.0, std::abs(low))) {
        low -= 0.5;
        high += 0.5;
    }
}

double CWAxis::MajorStep(int divisions) const
{
    double low = 0.0;
    double high = 0.0;
    DrawnRange(low, high);
    // DrawnRange guarantees a positive width, so raw > 0 and log10 is defined. For 0..10 with 6
    // divisions, raw is 1.67, power 1, fraction 1.67, and the step is 2; for 0..0.7 the step is
    // 0.2.
    const double raw = (high - low) / std::max(1, divisions);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    const double nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
    return nice * power;
}

// ---- CWGraph

CWGraph::CWGraph(QWidget* parent) : QWidget(parent), xAxis_(this, false), yAxis_(this, true)
{
    // With tracking off, Qt sends move events only while a button is held; click focus lets focus
    // events, and so entered and exited, follow clicks.
    setMouseTracking(false);
    setFocusPolicy(Qt::ClickFocus);
}

CWGraph::~CWGraph() = default;

CWPlot* CWGraph::AddPlot()
{
    // The graph owns each plot; the returned pointer stays valid until RemovePlot erases it or the
    // graph is destroyed.
    plots_.push_back(std::make_unique<CWPlot>(this));
    Changed(false);
    return plots_.back().get();
}

CWPlot* CWGraph::Plot(int index) const
{
    if (index < 0 || index >= PlotCount())
        return nullptr;
    return plots_[std::size_t(index)].get();
}

CWPlot* CWGraph::FindPlot(const QString& name) const
{
    for (const auto& plot : plots_)
        if (plot->Name() == name)
            return plot.get();
    return nullptr;
}

bool CWGraph::RemovePlot(const QString& name)
{
    const auto it = std::find_if(plots_.begin(), plots_.end(), [&](const auto& p) { return p->Name() == name; });
    if (it == plots_.end())
        return false;
    plots_.erase(it);
    Changed(true);
    return true;
}

CWAxis& CWGraph::Axis(int index)
{
    // Every index other than 0 selects the y axis.
    return index == 0 ? xAxis_ : yAxis_;
}

const CWAxis& CWGraph::Axis(int index) const
{
    return index == 0 ? xAxis_ : yAxis_;
}

void CWGraph::SetTrackMode(CWGraphTrackModes mode)
{
    trackMode_ = mode;
    // Cancels any drag in progress, so a drag begun under the old mode does not carry on under the
    // new one.
    drag_ = Drag::None;
}

void CWGraph::SetImmediateUpdates(bool on)
{
    immediateUpdates_ = on;
}

// Unlike Changed, this repaints whether or not immediate updates are on.
void CWGraph::Refresh()
{
    ++repaintRequests_;
    update();
}

void CWGraph::SetPlotAreaColor(std::uint32_t color)
{
    plotAreaColor_ = color;
    Changed(false);
}

void CWGraph::SetFrameVisible(bool on)
{
    frameVisible_ = on;
    Changed(false);
}

void CWGraph::Changed(bool dataChanged)
{
    if (dataChanged) {
        for (CWAxis* axis : {&xAxis_, &yAxis_}) {
            double low = 0.0;
            double high = 0.0;
            // Ranges are written to the fields directly rather than through the setters, so one
            // change yields at most one repaint request.
            if (axis->autoScale_ && axis->DataRange(low, high)) {
                axis->minimum_ = low;
                axis->maximum_ = high;
            }
        }
    }
    // With immediate updates off, changes only update state until Refresh is called.
    if (immediateUpdates_)
        RequestRepaint();
}

void CWGraph::RequestRepaint()
{
    ++repaintRequests_;
    // update only schedules a paint event, which Qt merges with other pending ones, so many
    // changes cost one paint.
    update();
}

QRect CWGraph::PlotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    double low = 0.0;
    double high = 0.0;
    yAxis_.DrawnRange(low, high);
    // The left margin fits the wider of the y labels at the two ends of the drawn range, plus a
    // tick and a gap.
    const int labelWidth =
        std::max(metrics.horizontalAdvance(yAxis_.Label(low)), metrics.horizontalAdvance(yAxis_.Label(high)));
    const int left = kMargin + labelWidth + kTickLength + 2;
    // Half a text line at the top and half the x-maximum label on the right leave room for labels
    // centred on the last ticks.
    const int top = kMargin + metrics.height() / 2;
    const int right = kMargin + metrics.horizontalAdvance(xAxis_.Label(xAxis_.Maximum())) / 2;
    const int bottom = kMargin + metrics.height() + kTickLength + 2;
    // Width and height never drop below 1, even in a widget too small for the margins.
    return QRect(left, top, std::max(1, width() - left - right), std::max(1, height() - top - bottom));
}

CWGraph::Mapping CWGraph::CurrentMapping() const
{
    Mapping map{PlotArea(), 0.0, 0.0, 0.0, 0.0};
    xAxis_.DrawnRange(map.xLow, map.xHigh);
    yAxis_.DrawnRange(map.yLow, map.yHigh);
    return map;
}

QPointF CWGraph::Mapping::ToPixel(double x, double y) const
{
    // The low end maps to the left or bottom pixel and the high end to the right or top pixel,
    // inclusive; y is flipped because pixel rows grow downward. For area.left()=40, width 101 and
    // x from 0 to 10, x=5 maps to 90.
    const double px = area.left() + (x - xLow) / (xHigh - xLow) * (area.width() - 1);
    const double py = area.bottom() - (y - yLow) / (yHigh - yLow) * (area.height() - 1);
    return QPointF(px, py);
}

QPointF CWGraph::ToPixel(double x, double y) const
{
    return CurrentMapping().ToPixel(x, y);
}

QPointF CWGraph::ToAxis(const QPointF& pixel) const
{
    const QRect area = PlotArea();
    double xl = 0.0, xh = 0.0, yl = 0.0, yh = 0.0;
    xAxis_.DrawnRange(xl, xh);
    yAxis_.DrawnRange(yl, yh);
    // The inverse of Mapping::ToPixel; max(1, …) keeps a one-pixel area from dividing by zero.
    const double x = xl + (pixel.x() - area.left()) / std::max(1, area.width() - 1) * (xh - xl);
    const double y = yl + (area.bottom() - pixel.y()) / std::max(1, area.height() - 1) * (yh - yl);
    return QPointF(x, y);
}

void CWGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Antialiasing is off so that one-pixel grid lines, ticks and the frame stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), palette().window());
    const Mapping map = CurrentMapping();
    const QRect& area = map.area;
    painter.fillRect(area, WinColor(plotAreaColor_));
    // Axes come before the plots, so grid lines lie under the curves, and before the clip, since
    // ticks and labels sit outside the plot area.
    DrawAxis(painter, map, xAxis_);
    DrawAxis(painter, map, yAxis_);
    painter.save();
    painter.setClipRect(area);
    for (const auto& plot : plots_)
        DrawPlot(painter, map, *plot);
    if (drag_ == Drag::Zoom) {
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(dragStart_, dragNow_).normalized());
    }
    // Restoring drops the clip, so the frame can be drawn around the plot area.
    painter.restore();
    if (frameVisible_) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(Qt::NoBrush);
        // With a one-pixel pen, the outline of the rectangle adjusted by -1 at the top left falls
        // one pixel outside the filled area on every side.
        painter.drawRect(area.adjusted(-1, -1, 0, 0));
    }
}

void CWGraph::DrawAxis(QPainter& painter, const Mapping& map, const CWAxis& axis) const
{
    const QRect& area = map.area;
    double low = 0.0;
    double high = 0.0;
    axis.DrawnRange(low, high);
    const double step = axis.MajorStep(kDivisions);
    const double minorStep = step / kMinorPerMajor;
    const bool vertical = axis.Vertical();
    // Maps a value on this axis alone to its pixel column or, for the vertical axis, its row; the
    // other coordinate is ignored.
    auto pixelOf = [&](double v) {
        const QPointF p = vertical ? map.ToPixel(0.0, v) : map.ToPixel(v, 0.0);
        return int(std::lround(vertical ? p.y() : p.x()));
    };
    const QColor textColor = palette().color(QPalette::WindowText);
    // Minor lines first, so that major lines are drawn over them.
    if (axis.MinorGrid() || axis.MinorTicks()) {
        painter.setPen(WinColor(axis.MinorGridColor()));
        // Starts at the first multiple of the minor step at or above low: for low 0.3 and a minor
        // step of 0.4, the first line is at 0.4.
        const double first = std::ceil(low / minorStep) * minorStep;
        for (int i = 0; i <= kMaxLines; ++i) {
            const double v = first + i * minorStep;
            // The small tolerance keeps a line that falls exactly on high despite rounding.
            if (v > high + minorStep * 1e-6)
                break;
            const int p = pixelOf(v);
            if (axis.MinorGrid()) {
                if (vertical)
                    painter.drawLine(area.left(), p, area.right(), p);
                else
                    painter.drawLine(p, area.top(), p, area.bottom());
            }
            if (axis.MinorTicks()) {
                // Minor ticks use the text colour, and the grid colour is put back for the next
                // line.
                painter.setPen(textColor);
                if (vertical)
                    painter.drawLine(area.left() - kMinorTickLength - 1, p, area.left() - 2, p);
                else
                    painter.drawLine(p, area.bottom() + 2, p, area.bottom() + kMinorTickLength + 1);
                painter.setPen(WinColor(axis.MinorGridColor()));
            }
        }
    }
    const QFontMetrics metrics = fontMetrics();
    const double first = std::ceil(low / step) * step;
    for (int i = 0; i <= kMaxLines; ++i) {
        const double v = first + i * step;
        if (v > high + step * 1e-6)
            break;
        const int p = pixelOf(v);
        if (axis.MajorGrid()) {
            painter.setPen(WinColor(axis.MajorGridColor()));
            if (vertical)
                painter.drawLine(area.left(), p, area.right(), p);
            else
                painter.drawLine(p, area.top(), p, area.bottom());
        }
        // Ticks and labels use the text colour; a label is drawn at every major step even when
        // ticks are off.
        painter.setPen(textColor);
        if (axis.MajorTicks()) {
            if (vertical)
                painter.drawLine(area.left() - kTickLength - 1, p, area.left() - 2, p);
            else
                painter.drawLine(p, area.bottom() + 2, p, area.bottom() + kTickLength + 1);
        }
        // Summing steps can leave a value such as 1e-17 where zero is meant; values that small
        // relative to the step are labelled as zero.
        const QString label = axis.Label(std::abs(v) < step * 1e-9 ? 0.0 : v);
        const int w = metrics.horizontalAdvance(label);
        if (vertical)
            painter.drawText(area.left() - kTickLength - 3 - w, p + metrics.ascent() / 2, label);
        else
            painter.drawText(p - w / 2, area.bottom() + kTickLength + 2 + metrics.ascent(), label);
    }
}

void CWGraph::DrawPlot(QPainter& painter, const Mapping& map, const CWPlot& plot) const
{
    const QRect& area = map.area;
    const auto& points = plot.Points();
    if (points.empty())
        return;
    const QColor color = WinColor(plot.LineColor());
    // The clip rectangle is the plot area grown by the line width plus one, so lines along the
    // edges keep their full width and only the painter's own clip trims them.
    const QRectF clip =
        QRectF(area).adjusted(-plot.LineWidth() - 1, -plot.LineWidth() - 1, plot.LineWidth() + 1, plot.LineWidth() + 1);
    std::vector<QPointF> pixels;
    pixels.reserve(points.size());
    for (const QPointF& p : points)
        pixels.push_back(map.ToPixel(p.x(), p.y()));

    if (plot.LineStyle() != cwLineNone) {
        QPen pen(color, plot.LineWidth(), PenStyleOf(plot.LineStyle()), Qt::FlatCap, Qt::MiterJoin);
        // A thin line takes the rasteriser's fast path, which matters for long curves.
        pen.setCosmetic(plot.LineWidth() <= 1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Runs of visible segments become one polyline each.
        std::vector<QPointF> run;
        auto flush = [&] {
            if (run.size() >= 2)
                painter.drawPolyline(run.data(), int(run.size()));
            run.clear();
        };
        // Each pair of consecutive points is one segment; a NaN or infinite end, or a segment
        // wholly outside, ends the current run and leaves a gap.
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            QPointF a = pixels[i - 1];
            QPointF b = pixels[i];
            if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()) ||
                !ClipSegment(a, b, clip)) {
                flush();
                continue;
            }
            // A new run starts when the clipped start does not continue the previous end, which
            // happens when the segment enters from outside.
            if (run.empty() || run.back() != a) {
                flush();
                run.push_back(a);
            }
            run.push_back(b);
            // A clipped end leaves the area: the next segment starts a new run.
            if (b != pixels[i])
                flush();
        }
        flush();
        // A plot of one point has no segments, so with a line style it is shown as a single dot.
        if (pixels.size() == 1 && clip.contains(pixels[0]))
            painter.drawPoint(pixels[0]);
    }
    if (plot.PointStyle() != cwPointNone) {
        for (const QPointF& p : pixels)
            if (clip.contains(p))
                DrawMarker(painter, p, plot.PointStyle(), color);
    }
}

void CWGraph::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // mouseDown is emitted for every button and position, before the track mode is considered.
    emit mouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
    // Only left presses inside the plot area start a track-mode action.
    if (event->button() != Qt::LeftButton || !PlotArea().contains(pos))
        return;
    switch (trackMode_) {
    case cwGTrackPlotAreaEvents: {
        const QPointF value = ToAxis(pos);
        emit plotAreaMouseDown(event->button(), event->modifiers(), value.x(), value.y());
        break;
    }
    case cwGTrackPanPlotAreaXY:
        drag_ = Drag::Pan;
        break;
    case cwGTrackZoomRectXY:
        drag_ = Drag::Zoom;
        break;
    }
    // The press position and both ranges are snapshotted; panning offsets are computed from these
    // rather than step by step, so rounding does not build up.
    dragStart_ = dragNow_ = pos;
    dragXMin_ = xAxis_.Minimum();
    dragXMax_ = xAxis_.Maximum();
    dragYMin_ = yAxis_.Minimum();
    dragYMax_ = yAxis_.Maximum();
}

void CWGraph::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // With mouse tracking off, this fires only while a button is held.
    emit mouseMove(event->modifiers(), pos.x(), pos.y());
    if (drag_ == Drag::None)
        return;
    dragNow_ = pos;
    if (drag_ == Drag::Pan) {
        const QRect area = PlotArea();
        // The drag is a fraction of the plot area. For example, a width of 101 and a drag of 50
        // pixels to the right give 0.5, which for x from 0 to 10 shifts the range to -5..5.
        const double dx = double(pos.x() - dragStart_.x()) / std::max(1, area.width() - 1);
        const double dy = double(pos.y() - dragStart_.y()) / std::max(1, area.height() - 1);
        // Axes that follow the data are not panned.
        if (!xAxis_.AutoScale()) {
            const double shift = dx * (dragXMax_ - dragXMin_);
            xAxis_.minimum_ = dragXMin_ - shift;
            xAxis_.maximum_ = dragXMax_ - shift;
        }
        if (!yAxis_.AutoScale()) {
            const double shift = dy * (dragYMax_ - dragYMin_);
            // The y shift is added rather than subtracted because pixel rows grow downward, so
            // dragging down moves the range up.
            yAxis_.minimum_ = dragYMin_ + shift;
            yAxis_.maximum_ = dragYMax_ + shift;
        }
    }
    // Repaints regardless of immediate updates, since the ranges were written without going
    // through Changed.
    RequestRepaint();
}

void CWGraph::EndDrag(const QPoint& pos)
{
    const Drag drag = drag_;
    // The drag ends before any return, so both a cancelled zoom and a pan leave no drag in
    // progress.
    drag_ = Drag::None;
    if (drag != Drag::Zoom)
        return;
    const QRect r = QRect(dragStart_, pos).normalized();
    if (r.width() < kMinZoomRect || r.height() < kMinZoomRect) {
        // A click-sized rectangle zooms nothing, but the repaint still erases the dashed
        // rectangle.
        RequestRepaint();
        return;
    }
    // Bottom-left maps to the smallest x and y and top-right to the largest, since rows grow
    // downward.
    const QPointF a = ToAxis(r.bottomLeft());
    const QPointF b = ToAxis(r.topRight());
    // Auto-scaled axes keep their range; only the other axis zooms.
    if (!xAxis_.AutoScale()) {
        xAxis_.minimum_ = a.x();
        xAxis_.maximum_ = b.x();
    }
    if (!yAxis_.AutoScale()) {
        yAxis_.minimum_ = a.y();
        yAxis_.maximum_ = b.y();
    }
    RequestRepaint();
}

void CWGraph::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // The drag ends before mouseUp is emitted, so its receivers read the new ranges.
    if (event->button() == Qt::LeftButton)
        EndDrag(pos);
    emit mouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
    // clicked needs only the release of a left button inside the widget, wherever the press was.
    if (event->button() == Qt::LeftButton && rect().contains(pos))
        emit clicked();
}

void CWGraph::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press as well: it sets the point a zoom acts on.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void CWGraph::focusInEvent(QFocusEvent* event)
{
    // The base handler runs first, so the widget has focus by the time entered is emitted.
    QWidget::focusInEvent(event);
    emit entered();
}

void CWGraph::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    emit exited();
}

} // namespace plat
