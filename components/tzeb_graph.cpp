/*
 * A plot widget made of a frame holding a plat::CWGraph, a toolbar of control buttons on a chosen
 * side, and two axis objects whose setters push ranges into the plot. The zoom buttons and
 * doGraphAction scale the x and y ranges about the last clicked plot point, never below
 * zoomMinimum_. A mouse release copies the plot's panned or zoomed range back into the axis
 * objects. Polygon calls pass to a polygon manager created last in init, plot signals reach the
 * optional On* callbacks through the Do* handlers, and BeginUpdate and EndUpdate bracket batches
 * of changes.
 */
#include "tzeb_graph.h"

#include "zeb_polygonmanager.h"

#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/packageloader.h"

#include <QEvent>
#include <QResizeEvent>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr int kDefaultWidth = 160;
constexpr int kDefaultHeight = 120;
constexpr std::uint32_t kMajorGridColor = 0x808080;
constexpr std::uint32_t kMinorGridColor = 0xC0C0C0;

// A single folder is shared by every graph; SetPackageFolder changes it for graphs created
// afterwards.
QString& packageFolder()
{
    static QString folder;
    return folder;
}

// Every graph loads the package anew; none is released before the program ends.
std::vector<std::unique_ptr<plat::PackageLoader>>& loadedPackages()
{
    static std::vector<std::unique_ptr<plat::PackageLoader>> packages;
    return packages;
}

// Truncation toward zero into the integer range of the axis objects.
int TruncToInt(double value)
{
    // NaN gives 0 and values beyond the int range saturate, so 3e10 gives the int maximum and -2.7
    // gives -2.
    if (std::isnan(value))
        return 0;
    value = std::trunc(value);
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(value);
}

int RoundToInt(double value)
{
    // The value is rounded before truncation, so 2.5 gives 3 and -2.5 gives -3.
    return TruncToInt(std::round(value));
}

} // namespace

int TZEB_Graph::instance_counter_ = 0;

// ---- axis objects

template <typename T, typename Drive>
void TZEB_Graph::TAxesParameter::Store(T& member, T value, Drive drive)
{
    // Without a graph nothing is stored at all, not even the member.
    if (!graph_)
        return;
    member = value;
    // The plot axis is only driven when the plot has an axis of this index; the member is stored
    // either way.
    if (graph_->cwGraph_ && axisIndex_ < graph_->cwGraph_->AxisCount())
        drive(graph_->cwGraph_->Axis(axisIndex_));
    graph_->UpdateControl();
}

void TZEB_Graph::TAxesParameter::SetMin(int value)
{
    Store(min_, value, [value](plat::CWAxis& axis) { axis.SetMinimum(value); });
}

void TZEB_Graph::TAxesParameter::SetMax(int value)
{
    Store(max_, value, [value](plat::CWAxis& axis) { axis.SetMaximum(value); });
}

void TZEB_Graph::TAxesParameter::SetAutoScale(bool value)
{
    Store(autoScale_, value, [value](plat::CWAxis& axis) { axis.SetAutoScale(value); });
}

// ---- construction

TZEB_Graph::TZEB_Graph(QWidget* parent) : QWidget(parent)
{
    init();
    // The base constructor took the parent before this class could see it.
    if (parent)
        parentChanged();
}

void TZEB_Graph::SetPackageFolder(const QString& folder)
{
    packageFolder() = folder;
}

QString TZEB_Graph::PackageFolder()
{
    // An empty folder falls back to the program's own folder.
    return packageFolder().isEmpty() ? plat::PackageLoader::ProgramFolder() : packageFolder();
}

void TZEB_Graph::init()
{
    // The flag makes a second call do nothing, so parts and connections are never made twice.
    if (initialised_)
        return;
    initialised_ = true;
    // The counter only grows, so each graph gets a distinct object name for the life of the
    // program.
    ++instance_counter_;
    setObjectName(QStringLiteral("TZEB_Graph") + QString::number(instance_counter_));

    imageList_ = new plat::ImageList(16, 16, this);
    imageList_->SetTransparentColor(Qt::white);
    framePanel_ = new QFrame(this);
    cwGraph_ = new plat::CWGraph(framePanel_);
    toolBar_ = new ToolBar(this, this);

    // The axis objects are made after cwGraph_ so that their first setters already reach the
    // plot's axes 0 and 1.
    xAxis_ = new TAxesParameter(this, 0);
    xAxis_->SetMin(-5000);
    xAxis_->SetMax(5000);
    xAxis_->SetAutoScale(false);
    yAxis_ = new TAxesParameter(this, 1);
    yAxis_->SetMin(-100);
    yAxis_->SetMax(5000);
    yAxis_->SetAutoScale(false);

    const plat::PackageLoader* module = nullptr;
    auto package = std::make_unique<plat::PackageLoader>(QString::fromLatin1(kPackageName), PackageFolder());
    // Only a loaded package is kept and handed to the control buttons; otherwise they get null.
    if (package->IsLoaded()) {
        module = package.get();
        loadedPackages().push_back(std::move(package));
    }
    controlButtons_ = new TControlButtonsParameter(this, module);

    imageList_->setObjectName(objectName() + QStringLiteral("_ImageList"));
    framePanel_->setObjectName(objectName() + QStringLiteral("_Panel"));
    SetBorder(true);
    toolBar_->setObjectName(QString());
    toolBar_->setFrameShape(QFrame::NoFrame);

    cwGraph_->SetImmediateUpdates(true);
    cwGraph_->SetTrackMode(plat::cwGTrackPanPlotAreaXY);
    cwGraph_->SetFrameVisible(false);
    // Only the first two plot axes, the ones the axis objects mirror, get the grids, ticks and
    // format.
    for (int i = 0; i < std::min(2, cwGraph_->AxisCount()); ++i) {
        plat::CWAxis& axis = cwGraph_->Axis(i);
        axis.SetMajorGrid(true);
        axis.SetMinorGrid(true);
        axis.SetMajorTicks(true);
        axis.SetMinorTicks(true);
        axis.SetMajorGridColor(kMajorGridColor);
        axis.SetMinorGridColor(kMinorGridColor);
        axis.SetFormat(QStringLiteral(".###"));
    }
    plat::CWGraph* plot = cwGraph_;
    // Each plot signal is forwarded with the plot as sender, so the handlers can tell it apart
    // from other senders.
    connect(plot, &plat::CWGraph::plotAreaMouseDown, this,
            [this, plot](Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) {
                plat::RunGuarded([&] { DoPlotAreaMouseDown(plot, button, shift, QVariant(x), QVariant(y)); });
            });
    connect(plot, &plat::CWGraph::clicked, this, [this, plot] { plat::RunGuarded([&] { DoItemClick(plot); }); });
    connect(plot, &plat::CWGraph::doubleClicked, this,
            [this, plot] { plat::RunGuarded([&] { DoItemDblClick(plot); }); });
    connect(plot, &plat::CWGraph::entered, this, [this, plot] { plat::RunGuarded([&] { DoItemEnter(plot); }); });
    connect(plot, &plat::CWGraph::exited, this, [this, plot] { plat::RunGuarded([&] { DoItemExit(plot); }); });
    connect(plot, &plat::CWGraph::mouseDown, this,
            [this, plot](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                plat::RunGuarded([&] { DoItemMouseDown(plot, button, shift, x, y); });
            });
    connect(plot, &plat::CWGraph::mouseMove, this, [this, plot](Qt::KeyboardModifiers shift, int x, int y) {
        plat::RunGuarded([&] { DoItemMouseMove(plot, shift, x, y); });
    });
    connect(plot, &plat::CWGraph::mouseUp, this,
            [this, plot](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                plat::RunGuarded([&] { DoItemMouseUp(plot, button, shift, x, y); });
            });

    // The size is set before SetControlPanel, so the first layout already works with the default
    // 160 by 120.
    resize(kDefaultWidth, kDefaultHeight);
    SetControlPanel(true);
    SetControlPosition(crTop);
    // The polygon manager comes last; until it exists every polygon call does nothing and
    // GetPolygon throws.
    polygonManager_ = new ZEB_PolygonManager(cwGraph_, this);
}

TZEB_Graph::~TZEB_Graph()
{
    // The buttons are removed while controlButtons_ and toolBar_ still exist; the parts follow in
    // the reverse order of their creation.
    removeAllButtons();
    delete polygonManager_;
    polygonManager_ = nullptr;
    delete controlButtons_;
    controlButtons_ = nullptr;
    delete yAxis_;
    yAxis_ = nullptr;
    delete xAxis_;
    xAxis_ = nullptr;
    delete toolBar_;
    toolBar_ = nullptr;
    delete cwGraph_;
    cwGraph_ = nullptr;
    delete framePanel_;
    framePanel_ = nullptr;
    delete imageList_;
    imageList_ = nullptr;
}

bool TZEB_Graph::event(QEvent* event)
{
    // The parent change is handled after the base class has run, so parentWidget already returns
    // the new parent.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange)
        parentChanged();
    return handled;
}

void TZEB_Graph::parentChanged()
{
    // Without a parent the toolbar buttons are taken down; with one, the images are set before the
    // buttons are installed.
    if (!parentWidget()) {
        removeAllButtons();
    } else {
        toolBar_->setImages(imageList_);
        installAllButtons();
    }
    UpdateControl();
}

void TZEB_Graph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
    if (OnResize)
        OnResize(this);
}

void TZEB_Graph::layoutParts()
{
    // layoutParts can run from a setter before init has made the parts.
    if (!framePanel_ || !toolBar_)
        return;
    const int w = width();
    const int h = height();
    QRect frame(0, 0, w, h);
    if (controlPanel_) {
        // The bar is its button height plus 7; at the bottom with h 120 and a bar of 30, the bar
        // starts at y 90 and the frame ends at row 89, as QRect bottoms are inclusive.
        const int barHeight = toolBar_->buttonHeight() + 7;
        // On a side the bar is as wide as its buttons.
        const int barWidth = std::max(toolBar_->buttonWidth() + 7, toolBar_->contentWidth());
        switch (controlPosition_) {
        case crTop:
            toolBar_->setGeometry(0, 0, w, barHeight);
            frame.setTop(barHeight);
            break;
        case crBottom:
            toolBar_->setGeometry(0, h - barHeight, w, barHeight);
            frame.setBottom(h - barHeight - 1);
            break;
        case crLeft:
            toolBar_->setGeometry(0, 0, barWidth, h);
            frame.setLeft(barWidth);
            break;
        case crRight:
            toolBar_->setGeometry(w - barWidth, 0, barWidth, h);
            frame.setRight(w - barWidth - 1);
            break;
        }
    }
    // With the panel off, the frame takes the whole widget.
    framePanel_->setGeometry(frame);
    // The plot fills the frame inside its border, so switching the border changes the plot's size.
    if (cwGraph_)
        cwGraph_->setGeometry(framePanel_->contentsRect());
}

// ---- properties

void TZEB_Graph::SetPlotAreaColor(std::uint32_t color)
{
    plotAreaColor_ = color;
    if (cwGraph_)
        cwGraph_->SetPlotAreaColor(color);
    UpdateControl();
}

void TZEB_Graph::SetControlPanel(bool on)
{
    controlPanel_ = on;
    if (toolBar_)
        toolBar_->setVisible(on);
    layoutParts();
    UpdateControl();
}

void TZEB_Graph::SetBorder(bool on)
{
    // Nothing, not even border_, is stored before the frame and bar exist.
    if (!framePanel_ || !toolBar_)
        return;
    border_ = on;
    // A sunken box is the lowered outer bevel with the raised inner one.
    framePanel_->setFrameStyle(on ? QFrame::Box | QFrame::Sunken : QFrame::NoFrame);
    framePanel_->setLineWidth(1);
    layoutParts();
    UpdateControl();
}

void TZEB_Graph::SetControlPosition(TControlPosition position)
{
    controlPosition_ = position;
    layoutParts();
    UpdateControl();
}

void TZEB_Graph::SetZoomMinimum(double span)
{
    // A new minimum at once widens any axis range that is now narrower than it.
    zoomMinimum_ = span;
    checkZoom();
    UpdateControl();
}

// ---- redrawing

void TZEB_Graph::UpdateControl()
{
    // While updating_ is set, repaint requests are dropped; EndUpdate then refreshes the plot.
    if (updating_)
        return;
    if (framePanel_)
        framePanel_->update();
    if (cwGraph_)
        cwGraph_->update();
    if (toolBar_)
        toolBar_->update();
    update();
}

void TZEB_Graph::BeginUpdate()
{
    if (!cwGraph_)
        return;
    // A single flag, so one EndUpdate ends any number of BeginUpdate calls.
    updating_ = true;
    cwGraph_->SetImmediateUpdates(false);
}

void TZEB_Graph::EndUpdate()
{
    if (!cwGraph_)
        return;
    updating_ = false;
    cwGraph_->SetImmediateUpdates(true);
    cwGraph_->Refresh();
}

// ---- polygons

void TZEB_Graph::InsertPolygon(const std::string& name, const std::vector<XYPoint>& points, int size)
{
    if (polygonManager_)
        polygonManager_->InsertPolygon(name, points, size);
}

void TZEB_Graph::RemovePolygon(const std::string& name)
{
    if (polygonManager_)
        polygonManager_->RemovePolygon(name);
}

void TZEB_Graph::UpdatePolygon(const std::string& name)
{
    if (polygonManager_)
        polygonManager_->UpdatePolygon(name);
}

std::vector<TZEB_Graph::XYPoint>& TZEB_Graph::GetPolygon(const std::string& name)
{
    // Unlike the other polygon calls, which quietly do nothing, this one must return a reference
    // and so throws.
    if (!polygonManager_)
        throw std::runtime_error("no polygon-manager started");
    return polygonManager_->GetPolygon(name);
}

void TZEB_Graph::PolygonColor(const std::string& name, std::uint32_t color)
{
    if (polygonManager_)
        polygonManager_->PolygonColor(name, color);
}

void TZEB_Graph::PolygonLineStyle(const std::string& name, plat::CWLineStyles style)
{
    if (polygonManager_)
        polygonManager_->PolygonLineStyle(name, style);
}

void TZEB_Graph::PolygonPointStyle(const std::string& name, plat::CWPointStyles style)
{
    if (polygonManager_)
        polygonManager_->PolygonPointStyle(name, style);
}

void TZEB_Graph::PolygonLineWidth(const std::string& name, int width)
{
    if (polygonManager_)
        polygonManager_->PolygonLineWidth(name, width);
}

// ---- actions and zoom

void TZEB_Graph::DoAction(ButtonItem* item, TButtonAction action)
{
    // A null item makes a toolbar action do nothing even when the action would not use the item.
    if (!cwGraph_ || !item)
        return;
    switch (action) {
    case baClear:
        if (polygonManager_)
            polygonManager_->Clear();
        break;
    case baZoomIn:
        // zoomFactor_ is a percentage: 20 gives the factor 0.8 to zoom in and 1.2 to zoom out.
        zoom(1.0 - zoomFactor_ * 0.01);
        break;
    case baZoomOut:
        zoom(1.0 + zoomFactor_ * 0.01);
        break;
    case baZoomAll: {
        // Each axis is auto-scaled and then held to the zoom minimum.
        const int axes = cwGraph_->AxisCount();
        for (int i = 0; i < axes; ++i) {
            cwGraph_->Axis(i).AutoScaleNow();
            checkZoom();
        }
        break;
    }
    case baZoomMouse:
        if (controlButtons_) {
            // Zoom in and zoom out are released, and the tracking mode follows whether the
            // mouse-zoom button is now down.
            for (const char* name : {kButtonZoomOut, kButtonZoomIn})
                if (ButtonItem* other = controlButtons_->findButton(name))
                    other->toolButton()->setDown(false);
        }
        cwGraph_->SetTrackMode(item->toolButton() && item->toolButton()->isDown() ? plat::cwGTrackZoomRectXY
                                                                                  : plat::cwGTrackPanPlotAreaXY);
        break;
    default:
        break;
    }
}

void TZEB_Graph::doGraphAction(TButtonAction action, double value)
{
    if (!cwGraph_)
        return;
    switch (action) {
    case baClear:
        if (polygonManager_)
            polygonManager_->Clear();
        break;
    case baZoomIn:
        zoom(1.0 - value);
        break;
    case baZoomOut:
        zoom(1.0 + value);
        break;
    case baZoomAll: {
        const int axes = cwGraph_->AxisCount();
        for (int i = 0; i < axes; ++i) {
            // Compared as doubles, so that no value is too large for the integer part.
            const double which = std::trunc(value);
            // value 2 auto-scales every axis and value i only axis i, so 1.7 gives axis 1 alone
            // and 3 none of the first three.
            if (which == 2.0)
                cwGraph_->Axis(i).AutoScaleNow();
            if (which == double(i))
                cwGraph_->Axis(i).AutoScaleNow();
        }
        break;
    }
    case baZoomMouse:
        // Any non-zero value turns on rectangle zoom; 0 returns to panning.
        cwGraph_->SetTrackMode(value != 0.0 ? plat::cwGTrackZoomRectXY : plat::cwGTrackPanPlotAreaXY);
        break;
    default:
        break;
    }
}

void TZEB_Graph::zoom(double factor)
{
    const struct {
        TAxesParameter* axis;
        double centre;
    } axes[] = {{xAxis_, zoomCentreX_}, {yAxis_, zoomCentreY_}};
    for (const auto& a : axes) {
        // An auto-scaled axis keeps its range; a missing axis is skipped.
        if (!a.axis || a.axis->AutoScale())
            continue;
        // With min -5000, max 5000 and factor 0.8, the span is 8000, and about the centre 0 this
        // gives -4000 to 4000.
        double span = factor * (double(a.axis->Max()) - double(a.axis->Min()));
        // The span is kept at least zoomMinimum_, so repeated zooming in stops at that width.
        if (span < zoomMinimum_)
            span = zoomMinimum_;
        const int newMin = TruncToInt(a.centre - span * 0.5);
        const int newMax = TruncToInt(a.centre + span * 0.5);
        a.axis->SetMin(newMin);
        a.axis->SetMax(newMax);
    }
}

void TZEB_Graph::checkZoom()
{
    for (TAxesParameter* axis : {xAxis_, yAxis_}) {
        if (!axis)
            continue;
        // In 64 bits: the difference of two extreme ranges does not fit 32.
        const double span = double(std::int64_t(axis->Max()) - std::int64_t(axis->Min()));
        if (span >= zoomMinimum_)
            continue;
        // The range is widened about its own middle: min 0, max 10 and a minimum of 100 give -45
        // to 55.
        const double middle = (double(axis->Min()) + double(axis->Max())) * 0.5;
        const int newMin = TruncToInt(middle - zoomMinimum_ * 0.5);
        const int newMax = TruncToInt(middle + zoomMinimum_ * 0.5);
        axis->SetMin(newMin);
        axis->SetMax(newMax);
    }
}

// ---- mouse, focus and click events of the parts

void TZEB_Graph::DoPlotAreaMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, const QVariant& xPos,
                                     const QVariant& yPos)
{
    bool ok = false;
    const double x = xPos.toDouble(&ok);
    // x is kept even when y then fails to convert, so the zoom centre can change on one axis only.
    if (!ok)
        return;
    zoomCentreX_ = x;
    const double y = yPos.toDouble(&ok);
    if (!ok)
        return;
    zoomCentreY_ = y;
}

void TZEB_Graph::DoItemDblClick(QObject* sender)
{
    // Double-clicking the plot with zoom in or zoom out held down applies that zoom once more
    // about the point just clicked.
    if (sender == cwGraph_ && controlButtons_) {
        for (const char* name : {kButtonZoomIn, kButtonZoomOut}) {
            ButtonItem* item = controlButtons_->findButton(name);
            if (item && item->toolButton() && item->toolButton()->isDown())
                DoAction(item, item->action());
        }
    }
    if (OnDblClick)
        OnDblClick(this);
}

void TZEB_Graph::DoItemMouseUp(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    // The callback runs before the range copy, so it still sees the axis objects' old limits.
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
    if (!cwGraph_)
        return;
    // A pan or rectangle zoom of the plot becomes the axis objects' range, in whole units.
    TAxesParameter* axes[] = {xAxis_, yAxis_};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i] || cwGraph_->AxisCount() <= i)
            continue;
        const plat::CWAxis& plotAxis = cwGraph_->Axis(i);
        // An auto-scaled plot axis is not copied, so its axis object keeps its set limits.
        if (plotAxis.AutoScale())
            continue;
        // The maximum is read before SetMin, which writes the minimum to this same plot axis.
        const double maximum = plotAxis.Maximum();
        axes[i]->SetMin(RoundToInt(plotAxis.Minimum()));
        axes[i]->SetMax(RoundToInt(maximum));
    }
}

void TZEB_Graph::DoItemClick(QObject*)
{
    if (OnClick)
        OnClick(this);
}

void TZEB_Graph::DoItemEnter(QObject*)
{
    if (OnEnter)
        OnEnter(this);
}

void TZEB_Graph::DoItemExit(QObject*)
{
    if (OnExit)
        OnExit(this);
}

void TZEB_Graph::DoItemMouseDown(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TZEB_Graph::DoItemMouseMove(QObject*, Qt::KeyboardModifiers shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

// Resize callbacks reach OnResize here as well as from resizeEvent.
void TZEB_Graph::DoItemResize(QObject*)
{
    if (OnResize)
        OnResize(this);
}
