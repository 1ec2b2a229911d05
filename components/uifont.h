#pragma once

// The one UI font of the windows whose geometry is given in pixels (the graphical forms, their
// dialogs and the program's dialogs): a sans face metric-compatible with the small UI font the
// geometry was laid out for, at that size in pixels, so that the given rectangles hold the texts on
// every desktop whatever its own font and resolution.

#include <QFont>

class QTabWidget;
class QWidget;

QFont UiFont();
// Gives a window the UI font; its children inherit it.
void UseUiFont(QWidget& window);
// A page control whose tabs keep the narrow padding the given widths were planned with: each tab
// as wide as its caption and icon need, shortened only where the row has no room for all of them.
void UseCompactTabs(QTabWidget& pages);
