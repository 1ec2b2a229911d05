/*
 * Keeps one process-wide list of the components offered for placing on forms. Each package's
 * Register function adds an entry, or replaces the one with the same class name, and the lookups
 * read that same list. The registration of the graph component lives here as well.
 */
#include "palette.h"

#include "tzeb_graph.h"

#include <algorithm>

namespace chartparts {

namespace {

std::vector<PaletteEntry>& entries()
{
    // Built on the first call, so it is ready whichever registration runs first.
    static std::vector<PaletteEntry> palette;
    return palette;
}

} // namespace

void RegisterComponent(const std::string& page, const std::string& className, const QString& bitmap,
                       std::function<QWidget*(QWidget* parent)> create)
{
    PaletteEntry entry{page, className, bitmap, std::move(create)};
    auto& palette = entries();
    const auto it =
        std::find_if(palette.begin(), palette.end(), [&](const PaletteEntry& e) { return e.className == className; });
    if (it != palette.end())
        *it = std::move(entry);
    else
        palette.push_back(std::move(entry));
}

const std::vector<PaletteEntry>& Palette()
{
    return entries();
}

const PaletteEntry* FindComponent(const std::string& className)
{
    // Linear search by class name; the returned pointer stays valid only until a later
    // registration adds to the list, which may move its entries.
    for (const PaletteEntry& entry : entries())
        if (entry.className == className)
            return &entry;
    return nullptr;
}

} // namespace chartparts

namespace Zeb_graph {

void Register()
{
    chartparts::RegisterComponent(chartparts::kPalettePage, "TZEB_Graph", QStringLiteral("TZEB_GRAPH"),
                                  [](QWidget* parent) { return new TZEB_Graph(parent); });
}

} // namespace Zeb_graph
