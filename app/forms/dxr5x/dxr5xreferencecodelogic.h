#pragma once

// What the reference code page decides and draws without a window: the three comparison presets
// and how six comparison values are told apart, and the logic picture — its boxes from the places
// of the page's controls, the fixed part, the switch part by the switching outputs' mode, and the
// two switch pictures.

#include <array>
#include <optional>
#include <string>

class QColor;
class QString;

namespace plat {
class Canvas;
}

// The comparison members of a reference code's link mode, in the order a preset writes them.
inline constexpr std::array<const char*, 6> RefCodeCompareMembers{"compare_type", "type_mode",    "compare_length",
                                                                  "length_mode",  "compare_info", "info_mode"};
// "reference_code.prororties.refcode<code>.link_mode.<member>" (the layout spells the group so).
std::string RefCodeComparePath(int code, const char* member);
// "reference_code.info.refcode<code>.length".
std::string RefCodeInfoLengthPath(int code);

// The compare combo's items.
enum TRefCodePreset {
    RefCodePresetUser = -1,
    RefCodePresetNone = 0,
    RefCodePresetEqual = 1,
    RefCodePresetNotEqual = 2
};
inline constexpr int RefCodePresetCount = 3;
using TRefCodeCompareValues = std::array<int, 6>;
// The values of a preset item (0 to 2) in member order.
const TRefCodeCompareValues& RefCodePresetValues(int item);

// The preset the values (in member order) show: all three flags 0 is "none" whatever the modes; no
// flag 0 (any other value compares) with the three modes of "equal" or of "not equal" is that
// preset; anything else is a user-defined comparison. A missing member adds to no sum.
TRefCodePreset ClassifyRefCodeComparison(const std::array<std::optional<int>, 6>& values);

// A box of the picture, right and bottom exclusive as the canvas draws them.
struct TRefCodeBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Halves truncate toward zero.
    int Mid() const { return top + (bottom - top) / 2; }
    bool operator==(const TRefCodeBox&) const = default;
};

// The places of the page's controls inside their group box that the boxes follow.
struct TRefCodeLogicControls {
    int code1LabelWidth = 0;
    int code1TypeTop = 0;
    int code1InfoBottom = 0; // top + height
    int code2TypeTop = 0;
    int code2InfoBottom = 0;
    int comparePanelLeft = 0;
    int comparePanelWidth = 0;
    int decodeLabelWidth = 0;
    int switch1Left = 0;
    int switch2Left = 0;
};

// The boxes: reference codes R1 and R2, compare boxes C1 and C2, the decode result D and the gate G.
// The control places are taken as picture coordinates as they stand, so the picture sits 2 pixels
// right of and 15 below its controls, where the picture widget sits in the group box.
struct TRefCodeLogicGeometry {
    TRefCodeBox R1, R2, C1, C2, D, G;
    int switch1Left = 0;
    int switch2Left = 0;
};
TRefCodeLogicGeometry RefCodeLogicGeometry(const TRefCodeLogicControls& controls);

// What a mode of the switching outputs shows: both switches fed directly (1), or both comparisons
// through an AND (2, 3) or OR (4, 5) gate into switch 1 or 2; 0 shows no switch. Other modes are
// unknown and leave the switch pictures as they are.
struct TRefCodeSwitchPart {
    bool known = false;
    bool switch1 = false;
    bool switch2 = false;
    bool direct = false;
    const char* gate = nullptr; // "AND", "OR" or none
    int target = 0;             // the switch the gate feeds
};
TRefCodeSwitchPart RefCodeSwitchPart(std::optional<int> mode);

// Fills the picture with the background, then draws the boxes and the lines that bring each compare
// box its reference code and the decode result.
void PaintRefCodeLogicFixedPart(plat::Canvas& canvas, const TRefCodeLogicGeometry& g, const QColor& background);
// The lines, or the gate, from the compare boxes to the switches.
void PaintRefCodeLogicSwitchPart(plat::Canvas& canvas, const TRefCodeLogicGeometry& g, const TRefCodeSwitchPart& part);

// A switch picture: its frame and the outline of a tab page, then its caption, whole.
void PaintRefCodeSwitch(plat::Canvas& canvas, const QColor& background);
void PaintRefCodeSwitchCaption(plat::Canvas& canvas, const QString& caption);
