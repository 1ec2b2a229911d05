#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

// What dragging in the plot area does.
enum CWGraphTrackModes {
    cwGTrackPlotAreaEvents = 0, // the plot area reports mouse-downs in axis units
    cwGTrackPanPlotAreaXY = 3,  // dragging pans both axes
    cwGTrackZoomRectXY = 6,     // dragging a rectangle zooms to it
};

// Line style codes of a plot.
enum CWLineStyles {
    cwLineNone = 0,
    cwLineSolid = 1,
    cwLineDash = 2,
    cwLineDot = 3,
    cwLineDashDot = 4,
    cwLineDashDotDot = 5,
};

// Point style codes of a plot: a marker at every point.
enum CWPointStyles {
    cwPointNone = 0,
    cwPointSolidSquare = 1,
    cwPointEmptySquare = 2,
    cwPointSolidCircle = 3,
    cwPointEmptyCircle = 4,
    cwPointCross = 5,
    cwPointX = 6,
};

class CWGraph;

// One curve of the graph: points drawn in order, joined by a line of its style, colour and width.
class CWPlot {
public:
    explicit CWPlot(CWGraph* graph) : graph_(graph) {}

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    // Replaces the curve by the points (x[i], y[i]); the shorter array decides the count.
    void PlotXvsY(const std::vector<double>& x, const std::vector<double>& y);
    const std::vector<QPointF>& Points() const { return points_; }

    // Colours are 0x00BBGGRR.
    std::uint32_t LineColor() const { return lineColor_; }
    void SetLineColor(std::uint32_t color);
    int LineStyle() const { return lineStyle_; }
    void SetLineStyle(int style);
    int PointStyle() const { return pointStyle_; }
    void SetPointStyle(int style);
    int LineWidth() const { return lineWidth_; }
    void SetLineWidth(int width);

private:
    CWGraph* graph_;
    QString name_;
    std::vector<QPointF> points_;
    std::uint32_t lineColor_ = 0x00FFFF;
    int lineStyle_ = cwLineSolid;
    int pointStyle_ = cwPointNone;
    int lineWidth_ = 1;
};

// One axis: its range, whether it follows the data, and how its ticks, grid and labels look.
class CWAxis {
public:
    CWAxis(CWGraph* graph, bool vertical) : graph_(graph), vertical_(vertical) {}

    double Minimum() const { return minimum_; }
    void SetMinimum(double value);
    double Maximum() const { return maximum_; }
    void SetMaximum(double value);

    // An auto-scaled axis fits itself to the data of all plots whenever they change.
    bool AutoScale() const { return autoScale_; }
    void SetAutoScale(bool on);
    // Fits the range to the data once; without data the range stays.
    void AutoScaleNow();

    bool MajorGrid() const { return majorGrid_; }
    void SetMajorGrid(bool on);
    bool MinorGrid() const { return minorGrid_; }
    void SetMinorGrid(bool on);
    bool MajorTicks() const { return majorTicks_; }
    void SetMajorTicks(bool on);
    bool MinorTicks() const { return minorTicks_; }
    void SetMinorTicks(bool on);
    std::uint32_t MajorGridColor() const { return majorGridColor_; }
    void SetMajorGridColor(std::uint32_t color);
    std::uint32_t MinorGridColor() const { return minorGridColor_; }
    void SetMinorGridColor(std::uint32_t color);
    // Label format: "." followed by one '#' per optional decimal (".###" shows 2.5 and 0.125).
    const QString& Format() const { return format_; }
    void SetFormat(const QString& format);
    QString Label(double value) const;

    bool Vertical() const { return vertical_; }
    // The range as drawn: low below high, never empty.
    void DrawnRange(double& low, double& high) const;
    // Major tick step for about the given number of divisions (1, 2 or 5 times a power of ten).
    double MajorStep(int divisions) const;

private:
    friend class CWGraph;
    bool DataRange(double& low, double& high) const;

    CWGraph* graph_;
    bool vertical_;
    double minimum_ = 0.0;
    double maximum_ = 10.0;
    bool autoScale_ = false;
    bool majorGrid_ = false;
    bool minorGrid_ = false;
    bool majorTicks_ = true;
    bool minorTicks_ = false;
    std::uint32_t majorGridColor_ = 0x808080;
    std::uint32_t minorGridColor_ = 0xC0C0C0;
    QString format_;
};

// A plot control drawn with QPainter: any number of named plots over two axes (0: x, 1: y), a plot
// area of its own colour, three track modes for the mouse, and the mouse, click and focus events
// passed on. Ranges changed by panning or rectangle zoom can be read back from the axes once the
// mouse is released; mouseUp is sent after the range has changed.
class CWGraph : public QWidget {
    Q_OBJECT
public:
    explicit CWGraph(QWidget* parent = nullptr);
    ~CWGraph() override;

    // Plots, in the order they were added.
    CWPlot* AddPlot();
    int PlotCount() const { return int(plots_.size()); }
    CWPlot* Plot(int index) const;
    // The first plot of that name, or null.
    CWPlot* FindPlot(const QString& name) const;
    // Removes the first plot of that name; false when there is none.
    bool RemovePlot(const QString& name);

    int AxisCount() const { return 2; }
    CWAxis& Axis(int index);
    const CWAxis& Axis(int index) const;

    CWGraphTrackModes TrackMode() const { return trackMode_; }
    void SetTrackMode(CWGraphTrackModes mode);

    // While off, changes do not repaint until Refresh.
    bool ImmediateUpdates() const { return immediateUpdates_; }
    void SetImmediateUpdates(bool on);
    void Refresh();

    std::uint32_t PlotAreaColor() const { return plotAreaColor_; }
    void SetPlotAreaColor(std::uint32_t color);
    // The frame drawn around the plot area.
    bool FrameVisible() const { return frameVisible_; }
    void SetFrameVisible(bool on);

    // The plot area in widget pixels, and conversions between pixels and axis units.
    QRect PlotArea() const;
    QPointF ToAxis(const QPointF& pixel) const;
    QPointF ToPixel(double x, double y) const;

    // Repaints requested so far (by changes or Refresh), for tests of update batching.
    int RepaintRequests() const { return repaintRequests_; }

    // Called by plots and axes when something they show changed.
    void Changed(bool dataChanged);

signals:
    void plotAreaMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void clicked();
    void doubleClicked();
    void entered();
    void exited();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Drag { None, Pan, Zoom };

    // Pixels from axis units for one paint: the plot area and both drawn ranges.
    struct Mapping {
        QRect area;
        double xLow, xHigh, yLow, yHigh;
        QPointF ToPixel(double x, double y) const;
    };
    Mapping CurrentMapping() const;

    void RequestRepaint();
    void DrawAxis(QPainter& painter, const Mapping& map, const CWAxis& axis) const;
    void DrawPlot(QPainter& painter, const Mapping& map, const CWPlot& plot) const;
    void EndDrag(const QPoint& pos);

    std::vector<std::unique_ptr<CWPlot>> plots_;
    CWAxis xAxis_;
    CWAxis yAxis_;
    CWGraphTrackModes trackMode_ = cwGTrackPanPlotAreaXY;
    bool immediateUpdates_ = true;
    std::uint32_t plotAreaColor_ = 0;
    bool frameVisible_ = true;
    int repaintRequests_ = 0;
    Drag drag_ = Drag::None;
    QPoint dragStart_;
    QPoint dragNow_;
    double dragXMin_ = 0, dragXMax_ = 0, dragYMin_ = 0, dragYMax_ = 0;
};

} // namespace plat
