#pragma once

#include "tzeb_graph.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

#include <vector>

namespace graphtest {

// A graph whose event handlers tests call as the plot control and the bar would.
class TestGraph : public TZEB_Graph {
public:
    using TZEB_Graph::DoAction;
    using TZEB_Graph::DoButtonClick;
    using TZEB_Graph::DoItemDblClick;
    using TZEB_Graph::DoItemMouseUp;
    using TZEB_Graph::DoPlotAreaMouseDown;
    using TZEB_Graph::TZEB_Graph;

    // The zoom centre as a plot-area mouse-down leaves it.
    void SetCentre(double x, double y) { DoPlotAreaMouseDown(PlotControl(), Qt::LeftButton, {}, x, y); }
};

// Graphs made while the object lives load the package from folder (empty: the program's folder).
class PackageFolder {
public:
    explicit PackageFolder(const QString& folder) : previous_(TZEB_Graph::PackageFolder())
    {
        TZEB_Graph::SetPackageFolder(folder);
    }
    ~PackageFolder() { TZEB_Graph::SetPackageFolder(previous_); }
    PackageFolder(const PackageFolder&) = delete;
    PackageFolder& operator=(const PackageFolder&) = delete;

private:
    QString previous_;
};

// Sends one mouse event as the window system would; a move carries the held left button.
inline void Mouse(QWidget* widget, QEvent::Type type, QPoint pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void DoubleClick(QWidget* widget, QPoint pos)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease})
        Mouse(widget, type, pos);
}

inline std::vector<TZEB_Graph::XYPoint> Points(std::initializer_list<std::pair<double, double>> xy)
{
    std::vector<TZEB_Graph::XYPoint> points;
    for (const auto& p : xy)
        points.emplace_back(p.first, p.second);
    return points;
}

} // namespace graphtest
