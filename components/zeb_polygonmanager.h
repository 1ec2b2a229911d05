#pragma once

#include "tzeb_graph.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class CWGraph;
class CWPlot;
} // namespace plat

// The named polygons of a graph, each drawn as one plot of the graph's plot control. Names are
// case-sensitive. Used on the user-interface thread only.
class ZEB_PolygonManager {
public:
    class PolygonItem {
    public:
        PolygonItem(const std::string& name, const std::vector<TZEB_Graph::XYPoint>& points, plat::CWGraph* cwGraph,
                    TZEB_Graph* ownerGraph, int size);
        ~PolygonItem();
        PolygonItem(const PolygonItem&) = delete;
        PolygonItem& operator=(const PolygonItem&) = delete;

        void SetPoints(const std::vector<TZEB_Graph::XYPoint>& points);
        // Hands all points to the plot in one call; without points the plot keeps its curve.
        void Draw();
        void SetLineColor(std::uint32_t color);
        void SetLineStyle(int style);
        void SetPointStyle(int style);
        void SetLineWidth(int width);

        const std::string& Name() const { return polygonName; }
        std::vector<TZEB_Graph::XYPoint>& Points() { return polygonPoints; }
        plat::CWPlot* Plot() const { return cwPlot; }

    private:
        std::string polygonName;
        std::vector<TZEB_Graph::XYPoint> polygonPoints;
        plat::CWPlot* cwPlot = nullptr;
        plat::CWGraph* cwGraph;
        TZEB_Graph* ownerGraph;
        // Sized once at creation, re-dimensioned on every draw.
        std::vector<double> xValues;
        std::vector<double> yValues;
    };

    ZEB_PolygonManager(plat::CWGraph* cwGraph, TZEB_Graph* ownerGraph);
    ~ZEB_PolygonManager();
    ZEB_PolygonManager(const ZEB_PolygonManager&) = delete;
    ZEB_PolygonManager& operator=(const ZEB_PolygonManager&) = delete;

    // Creates the polygon when the name is new (size counts only then), sets its points and draws it.
    void InsertPolygon(const std::string& name, const std::vector<TZEB_Graph::XYPoint>& points, int size);
    void RemovePolygon(const std::string& name);
    // The points, to change in place before UpdatePolygon; throws std::runtime_error for a missing name.
    std::vector<TZEB_Graph::XYPoint>& GetPolygon(const std::string& name);
    void UpdatePolygon(const std::string& name);
    void PolygonColor(const std::string& name, std::uint32_t color);
    void PolygonLineStyle(const std::string& name, int style);
    void PolygonPointStyle(const std::string& name, int style);
    void PolygonLineWidth(const std::string& name, int width);
    void Clear();

    bool Contains(const std::string& name) const { return polygonMap.count(name) != 0; }
    int Count() const { return int(polygonMap.size()); }

private:
    PolygonItem* Find(const std::string& name) const;

    std::map<std::string, std::unique_ptr<PolygonItem>> polygonMap;
    plat::CWGraph* cwGraph;
    TZEB_Graph* ownerGraph;
};
