#pragma once

// The arrows of the forms' timing diagrams and monitors: an arrow stands over its range at the place
// of a numeric control's value; dragging it with the left button edits the control with its writing
// off (the control shows the value, nothing is written), and the release switches writing on, which
// commits the value once when it changed. A scale runs from value 0 at its start to the maximum at
// its end, or reversed from its end to its start. A maximum of 0 or below (none given) has no scale:
// the arrow stays at the place of value 0, and a drag changes nothing, or gives 0 where the range
// says so (the laser positions).

#include <QObject>

#include <cstdint>
#include <functional>
#include <limits>

class TZEB_CfgNumeric;

class QColor;

namespace plat {
class Canvas;
class PictureWidget;
} // namespace plat

// The arrow's offset in a range of width pixels for value of maximum: value x width / maximum, in
// double precision, truncated, held to 0 .. width; 0 without a scale.
int ArrowOffset(std::int32_t value, std::int32_t maximum, int width);
// The value of an offset (held to 0 .. width): offset x maximum div width, truncated; 0 without a
// scale.
std::int32_t ArrowValue(long long offset, std::int32_t maximum, int width);
// The left edge on a reversed scale that ends at right: right - value x (width / maximum), in
// double precision and truncated, held to right - width .. right; right without a scale.
int ReversedArrowLeft(std::int32_t value, std::int32_t maximum, int right, int width);

class QWidget;
class QString;

// A 9 x 9 arrow picture on parent at (left, top) with the cursor that says it moves sideways.
plat::PictureWidget* CreateArrowImage(QWidget* parent, const QString& name, int left, int top);

enum class TArrowPointing { Down, Up };
// The arrow's picture on its 9 x 9 canvas: cleared to background, outlined in colour and filled from
// inside up to that outline.
void PaintArrowGlyph(plat::Canvas& canvas, TArrowPointing pointing, const QColor& colour, const QColor& background);

class TDragArrow : public QObject {
    Q_OBJECT
public:
    // Where the arrow may stand: its left edge from origin + start to origin + start + width, in
    // the coordinates of the arrow's parent, and within lowest .. highest there (another arrow that
    // it keeps its distance to narrows them; they never take it off its range). Asked anew at every
    // step: pages move their ranges.
    struct Range {
        int origin;
        int start;
        int width;
        bool reversed = false;
        int lowest = std::numeric_limits<int>::min();
        int highest = std::numeric_limits<int>::max();
        bool zeroWithoutScale = false;
    };

    // dragged runs after every drag step (the page redraws its diagram).
    TDragArrow(plat::PictureWidget* arrow, TZEB_CfgNumeric* control, std::function<Range()> range,
               std::function<void()> dragged, QObject* parent = nullptr);

    plat::PictureWidget* Arrow() const { return arrow_; }
    TZEB_CfgNumeric* Control() const { return control_; }
    // The arrow to the place of the control's value.
    void Place();
    // A pointer move x pixels inside the arrow with buttons held; false when it changed nothing.
    bool MoveBy(Qt::MouseButtons buttons, int x);
    // The release: writing on again, which commits a changed value; false when no drag was running.
    bool Release();
    bool Dragging() const;

private:
    plat::PictureWidget* arrow_;
    TZEB_CfgNumeric* control_;
    std::function<Range()> range_;
    std::function<void()> dragged_;
};
