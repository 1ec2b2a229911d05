#pragma once

// The output elements of a DXR 19 as its Output page shows them: ten header, ten separator and ten
// terminator elements, each empty, a character (1 to 127) or a function (128 and above), with the
// function tables of the three kinds, the glyph an element's button shows, the telegram monitor and
// the funnel from a main panel to its choice row. Plain logic; the page reads the values and draws.

#include "dxr5xoutputformatter.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class TOutputElementKind { Header = 0, Separator = 1, Terminator = 2 };

constexpr int OutputElementCount = 10;
constexpr int FirstOutputFunction = 128;

// The group below "OEM_OUTPUT": "LH", "LS", "LT"; the elements' letter: "H", "S", "T".
const char* OutputElementGroup(TOutputElementKind kind);
// "OEM_OUTPUT.LH.H1" for element 1 (index 0) of the header.
std::string OutputElementPath(TOutputElementKind kind, int index);
// The key prefix of element 1, which names the choices of all ten: "oem_output.lh.h1".
std::string OutputElementKeyPrefix(TOutputElementKind kind);
// The kind's functions in code order from 128: their language names and two-letter abbreviations.
const std::vector<std::pair<const char*, const char*>>& OutputFunctions(TOutputElementKind kind);
// The highest function code of the kind.
int LastOutputFunction(TOutputElementKind kind);
// The picture of OutputImageList that shows a function of the kind; -1 when the kind has no such code.
int OutputFunctionGlyphIndex(TOutputElementKind kind, int code);
constexpr int OutputImageListCount = 51;

// The element code of an element's members in layout order, as FindOutputElementCharacter reads
// them: the function once a mode other than 0 was seen, else the character; the low byte.
std::uint8_t OutputElementCode(const std::vector<std::pair<std::string, std::int32_t>>& members);

// What an element button shows for its code.
struct TOutputElementGlyph {
    std::string text;    // "'A'", "CC", or nothing
    std::string hintKey; // section "CONFIGURATION"; empty: no hint
    bool terminalFont = false;
    int x = 3;
    int y = 4;
};
TOutputElementGlyph OutputElementGlyph(TOutputElementKind kind, std::uint8_t code);

// The telegram monitor: header glyphs, then per code the label and the separator glyphs (the label
// first when labelFirst), then the terminator glyphs, left to right from x 5, each a step of its
// picture's width + 5 on from the one before. Elements whose code is 0 are left out.
struct TDXR19MonitorPicture {
    enum Part { Header, Label, Separator, Terminator };
    Part part;
    int index; // element index 0 to 9; 0 for the label
    int x;
    bool operator==(const TDXR19MonitorPicture&) const = default;
};
struct TDXR19MonitorLayout {
    std::vector<TDXR19MonitorPicture> pictures;
    int width = 5; // the picture's width, where the last step ended
};
struct TDXR19MonitorInput {
    std::array<int, OutputElementCount> header{}; // the buttons' codes
    std::array<int, OutputElementCount> separator{};
    std::array<int, OutputElementCount> terminator{};
    std::int32_t codes = 0;
    bool labelFirst = false;
    int glyphWidth = 21;
    int labelWidth = 60;
};
// The count of codes is capped, so that a stored count no device holds cannot grow the picture
// without end.
constexpr std::int32_t DXR19MonitorMaxCodes = 100;
TDXR19MonitorLayout LayOutDXR19Monitor(const TDXR19MonitorInput& input);

// One write of an element's member, in order.
struct TOutputElementWrite {
    const char* member; // "MODE", "CHARACTER", "FUNCTION"
    std::string value;
    bool refresh;
    bool operator==(const TOutputElementWrite&) const = default;
};
// Entry 0 of an element's menu empties it; entry k from 2 on makes it the function 126 + k.
std::vector<TOutputElementWrite> OutputMenuWrites(int entry);
// The character dialog's text makes the element its first character; an empty text clears the
// character only. The header refreshes on the last write, the other kinds on both. A code above 127
// would read back as a function: nothing is written for it.
std::vector<TOutputElementWrite> OutputCharacterWrites(TOutputElementKind kind, const std::string& text);

// Where a kind's main panel and its choice row stand, in the coordinates of the funnel picture's
// parent: the main panel's coloured part inside its inner panel inside its marker panel.
struct TOutputChoiceGeometry {
    int markerLeft = 0;
    int innerLeft = 0;
    int innerWidth = 0;
    int coloredLeft = 0;
    int coloredWidth = 0;
    int choiceLeft = 0;
    int choiceWidth = 0;
    int choiceHeight = 0;
    int choiceTop = 0; // below the funnel picture's top
};
// The grey funnel from a main panel to its choice row, in the funnel picture's coordinates.
TOutputCallout OutputChoiceFunnel(TOutputElementKind kind, const TOutputChoiceGeometry& g);
