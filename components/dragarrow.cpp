/*
 * Places and drags the arrow pictures that mark a numeric control's value over a pixel range, and
 * paints their glyph. The free functions convert between values and pixel offsets. TDragArrow asks
 * its range callback at each step, moves the arrow, and sets the control's value with writing off;
 * the mouse-up switches writing back on. The drag state is the control's own writing flag, not a
 * field here.
 */
#include "dragarrow.h"

#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "tzeb_cfgnumeric.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The glyph coordinates below, 0 to 8, assume this size.
constexpr int ArrowSize = 9;

} // namespace

plat::PictureWidget* CreateArrowImage(QWidget* parent, const QString& name, int left, int top)
{
    auto* image = new plat::PictureWidget(parent);
    image->setObjectName(name);
    image->SetPictureSize(ArrowSize, ArrowSize);
    image->move(left, top);
    image->setCursor(Qt::SplitHCursor);
    return image;
}

void PaintArrowGlyph(plat::Canvas& canvas, TArrowPointing pointing, const QColor& colour, const QColor& background)
{
    const bool up = pointing == TArrowPointing::Up;
    canvas.brush = {background, plat::BrushStyle::Solid};
    canvas.pen = {colour, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    // The tip at row 8 (down) or 0 (up), the shaft on the other side.
    const int tip = up ? 0 : 8, tail = up ? 8 : 0;
    // The shaft spans x 3 to 5 and the head x 0 to 8, with the head's base at row 4.
    const std::vector<QPoint> outline{{3, tail}, {3, 4}, {0, 4}, {4, tip}, {8, 4}, {5, 4}, {5, tail}, {3, tail}};
    canvas.MoveTo(outline.front().x(), outline.front().y());
    for (std::size_t i = 1; i < outline.size(); ++i)
        canvas.LineTo(outline[i].x(), outline[i].y());
    canvas.brush.color = colour;
    // The seed lies inside the shaft near the tail, row 7 when pointing up and row 1 when down,
    // and the fill stops at pixels of the outline colour.
    canvas.FloodFill(4, up ? 7 : 1, colour, plat::FillStyle::Border);
}

int ArrowOffset(std::int32_t value, std::int32_t maximum, int width)
{
    if (maximum <= 0 || width <= 0)
        return 0;
    // Held before the cast: a value beyond the maximum must not leave its range (nor the int range).
    const double offset = static_cast<double>(value) * (static_cast<double>(width) / maximum);
    return static_cast<int>(std::clamp(offset, 0.0, static_cast<double>(width)));
}

std::int32_t ArrowValue(long long offset, std::int32_t maximum, int width)
{
    if (maximum <= 0 || width <= 0)
        return 0;
    const long long held = std::clamp(offset, 0LL, static_cast<long long>(width));
    // Example: offset 150, maximum 100, width 200 gives 75; an offset of -5 is held to 0. The
    // product is taken in long long.
    return static_cast<std::int32_t>(held * maximum / width);
}

int ReversedArrowLeft(std::int32_t value, std::int32_t maximum, int right, int width)
{
    if (maximum <= 0 || width <= 0)
        return right;
    const double left = right - static_cast<double>(value) * (static_cast<double>(width) / maximum);
    // Held before the cast, as ArrowOffset is.
    return static_cast<int>(std::clamp(std::trunc(left), static_cast<double>(right) - width, double(right)));
}

TDragArrow::TDragArrow(plat::PictureWidget* arrow, TZEB_CfgNumeric* control, std::function<Range()> range,
                       std::function<void()> dragged, QObject* parent)
    : QObject(parent), arrow_(arrow), control_(control), range_(std::move(range)), dragged_(std::move(dragged))
{
    connect(arrow_, &plat::PictureWidget::mouseMove, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos) {
                // pos is inside the arrow, so its x is added to the arrow's own x in MoveBy.
                plat::RunGuarded([&] { MoveBy(buttons, pos.x()); });
            });
    connect(arrow_, &plat::PictureWidget::mouseUp, this,
            [this](Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {
                plat::RunGuarded([this] { Release(); });
            });
}

void TDragArrow::Place()
{
    const Range r = range_();
    const int first = r.origin + r.start;
    const std::int32_t value = control_->CmpValueActual();
    const std::int32_t maximum = control_->CmpValueMaximum();
    arrow_->move(r.reversed ? ReversedArrowLeft(value, maximum, first + r.width, r.width)
                            : first + ArrowOffset(value, maximum, r.width),
                 arrow_->y());
}

bool TDragArrow::MoveBy(Qt::MouseButtons buttons, int x)
{
    const Range r = range_();
    const std::int32_t maximum = control_->CmpValueMaximum();
    // No step without the left button, with an empty range, or without a scale unless the range
    // asks for 0.
    if (!(buttons & Qt::LeftButton) || r.width <= 0 || (maximum <= 0 && !r.zeroWithoutScale))
        return false;
    const long long first = static_cast<long long>(r.origin) + r.start;
    const long long last = first + r.width;
    // Without a scale the arrow stays at the place of value 0, and ArrowValue below gives 0.
    long long left = r.reversed ? last : first;
    if (maximum > 0) {
        const long long lowest = std::clamp(static_cast<long long>(r.lowest), first, last);
        // Both bounds are held inside the range, and highest never falls below lowest.
        const long long highest = std::clamp(static_cast<long long>(r.highest), lowest, last);
        // Example: first 10, last 210, arrow at 50, pointer at x 4 gives 54.
        left = std::clamp(static_cast<long long>(arrow_->x()) + x, lowest, highest);
    }
    arrow_->move(static_cast<int>(left), arrow_->y());
    // Set on every step, so Dragging reports true from the first step until Release.
    control_->SetCmpCfgManEnabled(false);
    // On a reversed scale the offset is measured back from the range's end.
    control_->SetCmpValueActual(ArrowValue(r.reversed ? last - left : left - first, maximum, r.width));
    if (dragged_)
        dragged_();
    return true;
}

bool TDragArrow::Release()
{
    // A mouse-up without a drag leaves writing as it was.
    if (!Dragging())
        return false;
    control_->SetCmpCfgManEnabled(true);
    return true;
}

bool TDragArrow::Dragging() const
{
    return !control_->CmpCfgManEnabled();
}
