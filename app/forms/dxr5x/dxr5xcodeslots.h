#pragma once

// Where the controls of a DXR 5x/6x Decode page's code slots stand; the element-number logic the
// page calls is the kit's.

#include "elementnumbers.h"

#include <QRect>

// Where the controls of slot n (1 to 8) stand in the slot group box. The edit and the Properties
// button sit inside their marker panels, at the rectangles given relative to the panel.
struct TCodeSlotGeometry {
    QRect label, type, elementPanel, elementEdit, define, propertiesPanel, propertiesButton;
};
TCodeSlotGeometry CodeSlotGeometry(int slot);
// The slot group box and, below the slots, the number of barcodes and the general Properties panel
// with its button inside.
struct TDecodePageGeometry {
    QRect groupBox, numberOfBarcodes, propertiesPanel, propertiesButton, typeHeading, elementHeading;
};
TDecodePageGeometry DecodePageGeometry();
