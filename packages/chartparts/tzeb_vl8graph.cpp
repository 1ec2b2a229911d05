/*
 * Defines the empty placeholder control and registers it under its class name on the shared
 * palette page.
 */
#include "tzeb_vl8graph.h"

#include "palette.h"

TZEB_VL8Graph::TZEB_VL8Graph(QWidget* parent) : QWidget(parent) {}

TZEB_VL8Graph::~TZEB_VL8Graph() = default;

namespace Zeb_vl8graph {

void Register()
{
    chartparts::RegisterComponent(chartparts::kPalettePage, "TZEB_VL8Graph", QStringLiteral("TZEB_VL8GRAPH"),
                                  [](QWidget* parent) { return new TZEB_VL8Graph(parent); });
}

} // namespace Zeb_vl8graph
