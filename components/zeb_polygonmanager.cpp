/*
 * Keeps named polygons in a map ordered by name. Each item owns one plot that it adds to the graph
 * control when created and removes by name when destroyed, so erasing a map entry is what takes a
 * curve off the graph. InsertPolygon creates or reuses an item, replaces its points, draws them
 * and lets the owning graph recheck its zoom; RemovePolygon runs the same check after the erase.
 * Points fetched with GetPolygon are edited in place and reach the plot only when UpdatePolygon
 * draws them again.
 */
#include "zeb_polygonmanager.h"

#include "qt/cwgraph.h"

#include <algorithm>
#include <stdexcept>

// A negative size is clamped to 0, giving empty buffers; Draw resizes them to the point count
// anyway.
ZEB_PolygonManager::PolygonItem::PolygonItem(const std::string& name, const std::vector<TZEB_Graph::XYPoint>& points,
                                             plat::CWGraph* cwGraph, TZEB_Graph* ownerGraph, int size)
    : polygonName(name), polygonPoints(points), cwGraph(cwGraph), ownerGraph(ownerGraph),
      xValues(std::size_t(std::max(0, size))), yValues(std::size_t(std::max(0, size)))
{
    // cwGraph is used without a check here; InsertPolygon creates items only after testing it.
    cwPlot = cwGraph->AddPlot();
    // Names are byte strings; the plot takes each byte as one character.
    cwPlot->SetName(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

ZEB_PolygonManager::PolygonItem::~PolygonItem()
{
    // The plot is looked up by the name it was given in the constructor, so the curve leaves the
    // graph whenever the map drops the item.
    if (cwPlot)
        cwGraph->RemovePlot(cwPlot->Name());
}

void ZEB_PolygonManager::PolygonItem::SetPoints(const std::vector<TZEB_Graph::XYPoint>& points)
{
    polygonPoints.clear();
    polygonPoints.insert(polygonPoints.end(), points.begin(), points.end());
}

void ZEB_PolygonManager::PolygonItem::Draw()
{
    if (!cwPlot || !ownerGraph || polygonPoints.empty())
        return;
    // The buffers follow the current point count, e.g. an item created with size 4 and later given
    // 6 points draws all 6.
    const std::size_t n = polygonPoints.size();
    xValues.resize(n);
    yValues.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        xValues[i] = polygonPoints[i].x();
        yValues[i] = polygonPoints[i].y();
    }
    cwPlot->PlotXvsY(xValues, yValues);
}

void ZEB_PolygonManager::PolygonItem::SetLineColor(std::uint32_t color)
{
    if (cwPlot)
        cwPlot->SetLineColor(color);
}

void ZEB_PolygonManager::PolygonItem::SetLineStyle(int style)
{
    if (cwPlot)
        cwPlot->SetLineStyle(style);
}

void ZEB_PolygonManager::PolygonItem::SetPointStyle(int style)
{
    if (cwPlot)
        cwPlot->SetPointStyle(style);
}

void ZEB_PolygonManager::PolygonItem::SetLineWidth(int width)
{
    if (cwPlot)
        cwPlot->SetLineWidth(width);
}

ZEB_PolygonManager::ZEB_PolygonManager(plat::CWGraph* cwGraph, TZEB_Graph* ownerGraph)
    : cwGraph(cwGraph), ownerGraph(ownerGraph)
{}

ZEB_PolygonManager::~ZEB_PolygonManager()
{
    Clear();
}

ZEB_PolygonManager::PolygonItem* ZEB_PolygonManager::Find(const std::string& name) const
{
    const auto it = polygonMap.find(name);
    return it == polygonMap.end() ? nullptr : it->second.get();
}

void ZEB_PolygonManager::InsertPolygon(const std::string& name, const std::vector<TZEB_Graph::XYPoint>& points,
                                       int size)
{
    if (!cwGraph || !ownerGraph)
        return;
    // A known name keeps its plot, styles and buffers; only its points change.
    PolygonItem* item = Find(name);
    if (!item) {
        auto created = std::make_unique<PolygonItem>(name, points, cwGraph, ownerGraph, size);
        item = created.get();
        polygonMap.emplace(name, std::move(created));
    }
    item->SetPoints(points);
    item->Draw();
    ownerGraph->checkZoom();
}

void ZEB_PolygonManager::RemovePolygon(const std::string& name)
{
    if (!cwGraph || !ownerGraph)
        return;
    const auto it = polygonMap.find(name);
    if (it == polygonMap.end())
        return;
    // Destroying the item removes its plot before the zoom check runs.
    polygonMap.erase(it);
    ownerGraph->checkZoom();
}

std::vector<TZEB_Graph::XYPoint>& ZEB_PolygonManager::GetPolygon(const std::string& name)
{
    PolygonItem* item = Find(name);
    if (!item)
        throw std::runtime_error("cannot find given polygon");
    return item->Points();
}

void ZEB_PolygonManager::UpdatePolygon(const std::string& name)
{
    // Unknown names are ignored here, unlike in GetPolygon.
    if (PolygonItem* item = Find(name))
        item->Draw();
}

void ZEB_PolygonManager::PolygonColor(const std::string& name, std::uint32_t color)
{
    // Styling needs only the control pointer and an existing name; the owner graph is not checked.
    if (PolygonItem* item = cwGraph ? Find(name) : nullptr)
        item->SetLineColor(color);
}

void ZEB_PolygonManager::PolygonLineStyle(const std::string& name, int style)
{
    if (PolygonItem* item = cwGraph ? Find(name) : nullptr)
        item->SetLineStyle(style);
}

void ZEB_PolygonManager::PolygonPointStyle(const std::string& name, int style)
{
    if (PolygonItem* item = cwGraph ? Find(name) : nullptr)
        item->SetPointStyle(style);
}

void ZEB_PolygonManager::PolygonLineWidth(const std::string& name, int width)
{
    if (PolygonItem* item = cwGraph ? Find(name) : nullptr)
        item->SetLineWidth(width);
}

// Each erase destroys one item and so removes its plot; the manager's destructor relies on this to
// empty the control.
void ZEB_PolygonManager::Clear()
{
    // In name order, as the map holds them.
    while (!polygonMap.empty())
        polygonMap.erase(polygonMap.begin());
}
