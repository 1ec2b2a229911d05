/*
 * Holds the function tables of the three output element kinds and derives from them element paths,
 * language keys, glyphs and picture indices. Codes below 128 are characters; codes from 128 index
 * the kind's table. OutputElementCode reads a code back from stored members, OutputElementGlyph
 * turns a code into a button face, and OutputMenuWrites and OutputCharacterWrites give the member
 * writes that set a code. LayOutDXR19Monitor places the telegram preview from the buttons' codes.
 * OutputChoiceFunnel computes the outline that joins a main panel to its choice row.
 */
#include "dxr19outputelements.h"

#include <algorithm>
#include <cctype>

namespace {

using Functions = std::vector<std::pair<const char*, const char*>>;

const Functions& HeaderFunctions()
{
    // Position gives the code: "nr_of_decode" is 128 and "tick_nr" is 136.
    static const Functions functions{{"nr_of_decode", "CC"}, {"device_id", "GN"},   {"nr_read_trigger", "NC"},
                                     {"nr_good_read", "NG"}, {"nr_no_read", "NX"},  {"nr_match_1", "NM"},
                                     {"nr_match_2", "NN"},   {"nr_no_match", "NY"}, {"tick_nr", "TN"}};
    return functions;
}

const Functions& TerminatorFunctions()
{
    // The terminator table is the nine header functions followed by two more, so its codes run 128
    // to 138. It is built once, on first use.
    static const Functions functions = [] {
        Functions all = HeaderFunctions();
        all.push_back({"ident_quality_means", "MG"});
        all.push_back({"read_gate_time", "TT"});
        return all;
    }();
    return functions;
}

const Functions& SeparatorFunctions()
{
    // Twenty-one separator functions, codes 128 to 148.
    static const Functions functions{{"scan_expense", "CA"},
                                     {"id_quality", "CG"},
                                     {"inc_vect_abs", "CI"},
                                     {"code_continuous", "CK"},
                                     {"code_length", "CL"},
                                     {"code_position", "CP"},
                                     {"code_security", "CS"},
                                     {"code_angle", "CW"},
                                     {"decode_direction", "DI"},
                                     {"code_id", "ID"},
                                     {"code_error_state", "ST"},
                                     {"focus_position", "FC"},
                                     {"coord_x", "CX"},
                                     {"coord_y", "CY"},
                                     {"coord_z", "CZ"},
                                     {"reading_clock_count", "TN"},
                                     {"reading_distance", "CD"},
                                     {"object_number", "ON"},
                                     {"accurate_osc_angle", "OW"},
                                     {"accurate_code_pos", "PO"},
                                     {"conw_inc", "IN"}};
    return functions;
}

} // namespace

const char* OutputElementGroup(TOutputElementKind kind)
{
    switch (kind) {
    case TOutputElementKind::Header:
        return "LH";
    case TOutputElementKind::Separator:
        return "LS";
    case TOutputElementKind::Terminator:
        break;
    }
    // Terminator, and any value outside the enum, falls through to "LT".
    return "LT";
}

std::string OutputElementPath(TOutputElementKind kind, int index)
{
    const std::string group = OutputElementGroup(kind);
    // substr(1) drops the leading "L": separator index 2 gives "OEM_OUTPUT.LS.S3".
    return "OEM_OUTPUT." + group + "." + group.substr(1) + std::to_string(index + 1);
}

std::string OutputElementKeyPrefix(TOutputElementKind kind)
{
    std::string key = OutputElementPath(kind, 0);
    // Lower-cased for the language keys: the separator gives "oem_output.ls.s1".
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return key;
}

const std::vector<std::pair<const char*, const char*>>& OutputFunctions(TOutputElementKind kind)
{
    switch (kind) {
    case TOutputElementKind::Header:
        return HeaderFunctions();
    case TOutputElementKind::Separator:
        return SeparatorFunctions();
    case TOutputElementKind::Terminator:
        break;
    }
    return TerminatorFunctions();
}

int LastOutputFunction(TOutputElementKind kind)
{
    // Header 128 + 9 - 1 = 136, terminator 138, separator 148.
    return FirstOutputFunction + int(OutputFunctions(kind).size()) - 1;
}

int OutputFunctionGlyphIndex(TOutputElementKind kind, int code)
{
    if (code < FirstOutputFunction || code > LastOutputFunction(kind))
        return -1;
    // Each kind's pictures start at its own offset. Header code 130 maps to picture 3, and
    // terminator 138 maps to 50, the last of the 51 pictures.
    const int first = kind == TOutputElementKind::Header ? 1 : kind == TOutputElementKind::Separator ? 16 : 40;
    return first + code - FirstOutputFunction;
}

std::uint8_t OutputElementCode(const std::vector<std::pair<std::string, std::int32_t>>& members)
{
    std::uint8_t code = 0;
    bool function = false;
    for (const auto& [name, value] : members) {
        // Once any MODE member is non-zero, the function choice sticks: later CHARACTER members
        // are ignored and a FUNCTION member sets the code. {MODE 0, CHARACTER 65, FUNCTION 0}
        // gives 65; {MODE 130, CHARACTER 0, FUNCTION 130} gives 130.
        if (name == "MODE") {
            function = function || value != 0;
        } else if (name == "CHARACTER" && !function) {
            code = static_cast<std::uint8_t>(value & 0xFF);
        } else if (name == "FUNCTION" && function) {
            code = static_cast<std::uint8_t>(value & 0xFF);
        }
    }
    return code;
}

TOutputElementGlyph OutputElementGlyph(TOutputElementKind kind, std::uint8_t code)
{
    TOutputElementGlyph glyph;
    // Code 0 leaves the default glyph, with no text and no hint.
    if (code == 0)
        return glyph;
    // Every character shares one hint key and is drawn in the terminal font at 4, 6 instead of the
    // default 3, 4.
    if (code < FirstOutputFunction) {
        glyph.text = OutputTokenText(code);
        glyph.hintKey = "oem_output.lh.h1.mode.character";
        glyph.terminalFont = true;
        glyph.x = 4;
        glyph.y = 6;
        return glyph;
    }
    // A function code past the kind's table keeps an empty glyph. Header 129 gives "GN" with the
    // hint "oem_output.lh.h1.function.device_id".
    if (code <= LastOutputFunction(kind)) {
        const auto& [name, abbreviation] = OutputFunctions(kind)[size_t(code - FirstOutputFunction)];
        glyph.text = abbreviation;
        glyph.hintKey = OutputElementKeyPrefix(kind) + ".function." + name;
    }
    return glyph;
}

TDXR19MonitorLayout LayOutDXR19Monitor(const TDXR19MonitorInput& input)
{
    TDXR19MonitorLayout layout;
    // Example: glyph width 21, two header codes, one code with one separator, labelFirst false.
    // The headers sit at 5 and 31, the separator at 57, the label at 83, and the width is 148.
    int x = 5;
    const auto elements = [&](TDXR19MonitorPicture::Part part, const std::array<int, OutputElementCount>& codes) {
        for (int i = 0; i < OutputElementCount; ++i) {
            if (codes[size_t(i)] == 0)
                continue;
            layout.pictures.push_back({part, i, x});
            x += input.glyphWidth + 5;
        }
    };
    const auto label = [&] {
        layout.pictures.push_back({TDXR19MonitorPicture::Label, 0, x});
        x += input.labelWidth + 5;
    };
    elements(TDXR19MonitorPicture::Header, input.header);
    // Codes are capped at 100, and a negative count gives no labels or separators.
    for (std::int32_t n = 0; n < std::min(input.codes, DXR19MonitorMaxCodes); ++n) {
        if (input.labelFirst)
            label();
        elements(TDXR19MonitorPicture::Separator, input.separator);
        if (!input.labelFirst)
            label();
    }
    elements(TDXR19MonitorPicture::Terminator, input.terminator);
    layout.width = x;
    return layout;
}

std::vector<TOutputElementWrite> OutputMenuWrites(int entry)
{
    // Entry 0 zeroes all three members, refreshing only on the last write. Entry 1 writes nothing.
    // Entry 2 writes 128, the kind's first function, to both MODE and FUNCTION.
    if (entry == 0)
        return {{"MODE", "0", false}, {"CHARACTER", "0", false}, {"FUNCTION", "0", true}};
    if (entry < 2)
        return {};
    const std::string code = std::to_string(126 + entry);
    return {{"MODE", code, false}, {"FUNCTION", code, true}};
}

std::vector<TOutputElementWrite> OutputCharacterWrites(TOutputElementKind kind, const std::string& text)
{
    if (text.empty())
        return {{"CHARACTER", "0", true}};
    // Only the first byte counts; 0 or a byte of 128 or more writes nothing.
    const auto code = static_cast<unsigned char>(text[0]);
    if (code == 0 || code >= FirstOutputFunction)
        return {};
    return {{"MODE", "0", kind != TOutputElementKind::Header}, {"CHARACTER", std::to_string(code), true}};
}

TOutputCallout OutputChoiceFunnel(TOutputElementKind kind, const TOutputChoiceGeometry& g)
{
    // mx is the coloured part's left edge in the parent's coordinates, the sum of the three nested
    // offsets.
    const int mx = g.markerLeft + g.innerLeft + g.coloredLeft;
    const int mw = g.coloredWidth;
    const int l = g.choiceLeft;
    const int w = g.choiceWidth;
    const int h = g.choiceHeight;
    const int d = g.choiceTop;
    TOutputCallout funnel;
    funnel.barLeft = l;
    funnel.barWidth = w;
    switch (kind) {
    case TOutputElementKind::Header:
        // Each outline repeats its first point to close. For the header, the left edge runs down
        // to the choice row's bottom (h + d - 1) and the right edge to its top; only the header
        // and terminator get a clearLine.
        funnel.outline = {{mx - 3, 0}, {l - 3, h + d - 1}, {l + w - 5, d}, {mx + mw - 3, 0}, {mx - 3, 0}};
        funnel.seed = {g.markerLeft + g.innerLeft + g.innerWidth, 15};
        funnel.clearLine = std::pair{TPoint{mx - 3, 0}, TPoint{l - 3, d - 1}};
        break;
    case TOutputElementKind::Separator:
        funnel.outline = {{mx, 0}, {l - 3, d}, {l + w - 6, d}, {mx + mw - 3, 0}, {mx, 0}};
        funnel.seed = {mx + 1, 10};
        break;
    case TOutputElementKind::Terminator:
        // The terminator mirrors the header: its left edge reaches the choice row's top and its
        // right edge its bottom.
        funnel.outline = {{mx, 0}, {l - 3, d - 1}, {l + w - 3, h + d - 1}, {mx + mw, 0}, {mx, 0}};
        funnel.seed = {mx + 1, 10};
        funnel.clearLine = std::pair{TPoint{mx + mw, 0}, TPoint{l + w - 3, d - 1}};
        break;
    }
    return funnel;
}
