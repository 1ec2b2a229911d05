#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

// The components a package offers for placing on forms, each on a named page with its picture.
namespace chartparts {

constexpr const char* kPalettePage = "Quarn ZEB";

struct PaletteEntry {
    std::string page;
    std::string className;
    // Resource name of its picture in the package.
    QString bitmap;
    std::function<QWidget*(QWidget* parent)> create;
};

// Registering a class again replaces its entry.
void RegisterComponent(const std::string& page, const std::string& className, const QString& bitmap,
                       std::function<QWidget*(QWidget* parent)> create);
const std::vector<PaletteEntry>& Palette();
const PaletteEntry* FindComponent(const std::string& className);

} // namespace chartparts

namespace Zeb_graph {
void Register();
} // namespace Zeb_graph
