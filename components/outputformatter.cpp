/*
 * Pure layout and mapping functions for the Output pages, with no shared state.
 * LayOutOutputMonitor turns the slot pictures and the label count into the monitor's extent and a
 * list of cells clipped to the drawing surface. OutputCallout turns strip and bar positions into
 * the funnel polygon, its fill seed and an optional clearing line. The other functions map a part
 * to its layout group, a slot value to a picture index, and a character value to its token text.
 */
#include "outputformatter.h"

#include <algorithm>
#include <limits>

namespace {

std::int64_t Saturate(std::int64_t value)
{
    // The result lies between 0 and the int32 maximum, so the extent fits an int when the picture
    // is sized.
    return std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max());
}

} // namespace

const char* OutputPartGroup(TOutputPart part)
{
    switch (part) {
    case TOutputPart::Title:
        return "TITLE_HEADER_MODES";
    case TOutputPart::LabelHeader:
        return "LABEL_HEADER_MODES";
    case TOutputPart::LabelFooter:
        return "LABEL_FOOTER_MODES";
    }
    // A value outside the three enumerators gets an empty group name.
    return "";
}

int OutputSlotPicture(const std::vector<std::pair<std::int32_t, std::string>>& items,
                      const std::vector<std::string>& menuCaptions, std::int32_t value, int noMatch)
{
    int picture = noMatch;
    for (const auto& [itemValue, caption] : items) {
        if (itemValue != value)
            continue;
        for (size_t entry = 0; entry < menuCaptions.size(); ++entry)
            if (menuCaptions[entry] == caption)
                picture = int(entry);
    }
    return picture;
}

std::string OutputTokenText(std::int32_t value)
{
    // The low byte is taken after an unsigned cast, so 65 gives "'A'" and -1 gives the character
    // 0xFF.
    return std::string("'") + char(std::uint32_t(value) & 0xFFu) + "'";
}

TOutputMonitor LayOutOutputMonitor(const TOutputMonitorInput& input)
{
    constexpr int m = TOutputMonitor::Margin;
    // With the default widths, step is 30 + 5 = 35 and labelStep is 60 + 5 = 65.
    const std::int64_t step = input.glyphWidth + m;
    const std::int64_t labelStep = input.labelWidth + m;
    const auto used = [](const auto& pictures) {
        return std::int64_t(std::count_if(pictures.begin(), pictures.end(), [](int p) { return p != 0; }));
    };
    const std::int64_t labels = std::max<std::int64_t>(input.labels, 0);

    TOutputMonitor monitor;
    // Example: two title pictures, one header and one footer picture and 3 labels on separate rows
    // give titleWidth 75, labelWidth 140, height 5 + 35 + 105 = 145 and width 140; on one line,
    // labelWidth becomes 75 + 3 * 140 = 495 and height 40.
    const std::int64_t titleWidth = m + step * used(input.title);
    std::int64_t labelWidth = m + step * used(input.header) + labelStep + step * used(input.footer);
    std::int64_t height = m;
    if (input.oneLine) {
        labelWidth = titleWidth + labels * labelWidth;
        height += step;
    } else {
        // A titleWidth equal to the margin means no title pictures, so no title row is added.
        if (titleWidth != m)
            height += step;
        height += step * labels;
    }
    monitor.width = Saturate(std::max(titleWidth, labelWidth));
    monitor.height = Saturate(height);

    std::int64_t x = m;
    std::int64_t y = m;
    // A cell is recorded only if it starts inside the surface, but x advances in every case; only
    // coordinates inside the surface are narrowed to int.
    const auto place = [&](TOutputMonitorCell::Kind kind, int picture, std::int64_t advance) {
        if (x < TOutputMonitor::SurfaceWidth && y < TOutputMonitor::SurfaceHeight)
            monitor.cells.push_back({kind, picture, int(x), int(y)});
        x += advance;
    };
    const auto row = [&](TOutputMonitorCell::Kind kind, const auto& pictures) {
        for (int picture : pictures)
            if (picture != 0)
                place(kind, picture, step);
    };
    row(TOutputMonitorCell::Title, input.title);
    if (!input.oneLine && titleWidth != m)
        y += step;
    if (!input.oneLine)
        x = m;
    // The break below ends the loop once x or y has left the surface, so a label count near the
    // int32 maximum does not run through every label.
    for (std::int64_t n = 0; n < labels; ++n) {
        // Past the surface nothing more is drawn.
        if (x >= TOutputMonitor::SurfaceWidth || y >= TOutputMonitor::SurfaceHeight)
            break;
        if (!input.oneLine && n > 0) {
            x = m;
            y += step;
        }
        row(TOutputMonitorCell::Header, input.header);
        // The label cell carries picture 0; it is drawn from the label data list.
        if (input.labelData)
            place(TOutputMonitorCell::Label, 0, labelStep);
        row(TOutputMonitorCell::Footer, input.footer);
    }
    return monitor;
}

TOutputCallout OutputCallout(TOutputPart part, const TOutputStripGeometry& g)
{
    TOutputCallout callout;
    const bool title = part == TOutputPart::Title;
    callout.barWidth = title ? g.titleBarWidth : g.labelBarWidth;
    // The bar is centred in the group: with the defaults, the title bar sits at (532 - 242) / 2 =
    // 145 and a label bar at 87.
    callout.barLeft = (g.groupWidth - callout.barWidth) / 2;
    const int left = callout.barLeft;
    const int right = callout.barLeft + callout.barWidth - 3;
    // y0 is the bar's top in callout coordinates: 90 - 62 = 28, giving bottom 28 + 42 - 1 = 69.
    const int y0 = g.barTop - g.imageTop;
    const int bottom = y0 + g.barHeight - 1;
    const int labelLeft = g.labelMarkerLeft + g.labelMainLeft;
    switch (part) {
    case TOutputPart::Title: {
        const int x0 = g.titleMainLeft + g.titleStripLeft;
        // With the defaults, x0 is 22 and the title outline runs (22,0), (142,69), (384,28),
        // (112,0) and back, seeded at (145,10).
        callout.outline = {{x0, 0}, {left - 3, bottom}, {right, y0}, {x0 + g.titleMainWidth - 3, 0}, {x0, 0}};
        callout.seed = {left, 10};
        callout.clearLine = std::pair<TPoint, TPoint>{{x0, 0}, {left, y0}};
        break;
    }
    case TOutputPart::LabelHeader: {
        const int x0 = labelLeft + g.headerStripLeft;
        // The header callout has no clearing line; its seed sits at the label holder's left, 132
        // with the defaults.
        callout.outline = {{x0 - 3, 0}, {left - 3, y0 - 1}, {right, y0}, {x0 + g.labelStripWidth - 3, 0}, {x0, 0}};
        callout.seed = {labelLeft, 15};
        break;
    }
    case TOutputPart::LabelFooter: {
        const int x0 = labelLeft + g.footerStripLeft;
        callout.outline = {{x0, 0}, {left - 3, y0 - 1}, {right, bottom}, {x0 + g.labelStripWidth - 3, 0}, {x0, 0}};
        callout.seed = {x0, 10};
        // The footer's clearing line runs from the bar's right corner at y0 up to the strip's
        // right edge at the top.
        callout.clearLine = std::pair<TPoint, TPoint>{{right, y0}, {x0 + g.labelStripWidth, 0}};
        break;
    }
    }
    return callout;
}
