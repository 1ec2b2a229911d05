#pragma once

// The output formatter of a DXR 5x/6x reader as its Output page shows it: the sixteen element slots
// with the layout parameter and the shift of each, the value a menu choice writes, the picture a slot
// value shows, the telegram monitor's cells and the callout from a strip to its slot bar. Plain
// logic; the page calls it and draws.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class TOutputPart { Title, LabelHeader, LabelFooter };

struct TOutputSlot {
    int slot; // 1 to 16
    TOutputPart part;
    int element; // 1 to 4 (title) or 1 to 6 within its part
    // The element code is stored in the slot's field of a masked word, this far to the left.
    int shift;
};

constexpr int OutputSlotCount = 16;
constexpr int OutputTitleSlots = 4;
constexpr int OutputLabelSlots = 6;
// Pictures that no menu entry stands for.
constexpr int OutputTitleNoMatchPicture = 7;
constexpr int OutputLabelNoMatchPicture = 15;

// The slot row; null outside 1 to 16.
const TOutputSlot* OutputSlot(int slot);
// The slot of an element of a part; 0 when there is none.
int OutputSlotOf(TOutputPart part, int element);
// The layout group of a part below "OUTPUT" ("TITLE_HEADER_MODES", ...).
const char* OutputPartGroup(TOutputPart part);

// What choosing the menu entry with this picture index writes to the slot; none for a slot outside
// 1 to 16 or a picture index outside 0 to 15 (a code that does not fit the four-bit field).
std::optional<std::int32_t> OutputSlotValue(int slot, int pictureIndex);

// The picture a slot shows for its value: the selection items are (value, caption) in layout order,
// the menu captions are in menu order (entry i shows picture i). Every menu entry captioned as an
// item of the value matches, the last one wins; noMatch when nothing matches.
int OutputSlotPicture(const std::vector<std::pair<std::int32_t, std::string>>& items,
                      const std::vector<std::string>& menuCaptions, std::int32_t value, int noMatch);

// The text a token character is painted with: its low byte between apostrophes.
std::string OutputTokenText(std::int32_t value);

// The monitor: the title elements once, then per label its header elements, the label data and its
// footer elements, on one row or a row per label, each cell a glyph step apart.
struct TOutputMonitorInput {
    std::array<int, OutputTitleSlots> title{};  // pictures of slots 1 to 4, 0 = empty
    std::array<int, OutputLabelSlots> header{}; // slots 5 to 10
    std::array<int, OutputLabelSlots> footer{}; // slots 11 to 16
    std::int32_t labels = 0;
    bool oneLine = false;
    // The label data is part of the telegram; its width is reserved either way.
    bool labelData = true;
    int glyphWidth = 30;
    int labelWidth = 60;
};

struct TOutputMonitorCell {
    enum Kind { Title, Header, Label, Footer };
    Kind kind;
    int picture;
    int x;
    int y;
    bool operator==(const TOutputMonitorCell&) const = default;
};

struct TOutputMonitor {
    static constexpr int Margin = 5;
    // The drawing surface; cells starting outside it are left out.
    static constexpr int SurfaceWidth = 4400;
    static constexpr int SurfaceHeight = 400;

    // The picture's extent as the telegram needs it (saturating, never negative).
    std::int64_t width = Margin;
    std::int64_t height = Margin;
    std::vector<TOutputMonitorCell> cells;
};

TOutputMonitor LayOutOutputMonitor(const TOutputMonitorInput& input);

// The grey funnel from a hovered strip of the telegram picture down to its slot bar, in the
// coordinates of the callout picture below the strips.
struct TOutputStripGeometry {
    int groupWidth = 532;
    int imageTop = 62; // the callout picture's top in the group box
    int barTop = 90;
    int titleBarWidth = 242;
    int labelBarWidth = 358;
    int barHeight = 42;
    int titleMainLeft = 16; // the title strip's holder in its marker panel
    int titleMainWidth = 93;
    int titleStripLeft = 6;    // the title strip in its holder
    int labelMarkerLeft = 116; // the label strips' marker panel in the group box
    int labelMainLeft = 16;    // their holder in the marker panel
    int headerStripLeft = 6;
    int footerStripLeft = 254;
    int labelStripWidth = 130;
};

struct TPoint {
    int x;
    int y;
    bool operator==(const TPoint&) const = default;
};

struct TOutputCallout {
    int barLeft;
    int barWidth;
    std::vector<TPoint> outline;
    TPoint seed;
    // A line in the background colour after the fill, where the outline would show a seam.
    std::optional<std::pair<TPoint, TPoint>> clearLine;
};

TOutputCallout OutputCallout(TOutputPart part, const TOutputStripGeometry& geometry = {});
