#pragma once

// The output formatter as the Output pages show it: the parts of a message, the picture a slot value
// shows, the text a token character is painted with, the message monitor's cells and the callout
// from a strip of the message picture to its slot bar. Plain logic; the pages call it and draw.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class TOutputPart { Title, LabelHeader, LabelFooter };

// The most slots a part has on any reader.
constexpr int OutputTitleSlots = 4;
constexpr int OutputLabelSlots = 6;

// The layout group of a part below "OUTPUT" ("TITLE_HEADER_MODES", ...).
const char* OutputPartGroup(TOutputPart part);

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
