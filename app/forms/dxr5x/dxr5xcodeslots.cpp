/*
 * Fixed pixel rectangles for the Decode page: each code slot is one row whose controls keep their
 * x positions, and the rows step down the group box.
 */
#include "dxr5xcodeslots.h"

namespace {

constexpr int SlotTop = 38;
constexpr int SlotPitch = 31;

} // namespace

TCodeSlotGeometry CodeSlotGeometry(int slot)
{
    // Slots count from 1: slot 1 starts at y 38, and slot 3 at 38 + 2 * 31 = 100.
    const int y = SlotTop + (slot - 1) * SlotPitch;
    TCodeSlotGeometry g;
    g.label = {10, y + 6, 75, 17};
    g.type = {85, y, 185, 26};
    g.elementPanel = {275, y, 100, 28};
    g.elementEdit = {20, 3, 77, 22};
    g.define = {380, y + 3, 60, 22};
    g.propertiesPanel = {445, y, 82, 28};
    g.propertiesButton = {20, 3, 60, 22};
    return g;
}

TDecodePageGeometry DecodePageGeometry()
{
    TDecodePageGeometry g;
    g.groupBox = {10, 6, 532, 333};
    g.typeHeading = {90, 18, 180, 17};
    g.elementHeading = {280, 18, 150, 17};
    g.numberOfBarcodes = {10, 295, 390, 26};
    g.propertiesPanel = {405, 293, 122, 28};
    g.propertiesButton = {20, 3, 100, 22};
    return g;
}
