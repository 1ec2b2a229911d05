#pragma once

// The arrows of the forms' timing diagrams: an arrow stands over its range at the place of a
// numeric control's value; dragging it with the left button edits the control with its writing off
// (the control shows the value, nothing is written), and the release switches writing on, which
// commits the value once when it changed. A maximum of 0 or below (none given) has no scale: the
// arrow stays at the start of its range and a drag changes nothing.

#include <QObject>

#include <cstdint>
#include <functional>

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
    // the coordinates of the arrow's parent. Asked anew at every step: pages move their ranges.
    struct Range {
        int origin;
        int start;
        int width;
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
