#pragma once

// The frame picture of a DXR 5x/6x host interface: what a host telegram looks like with the
// interface's framing (prefix characters, address, data, block check, postfix characters), as the
// Communication pages and the framing dialog show it in one row of labels. Plain logic.

#include <array>
#include <string>

// The framing values the picture is made of, as decimal numbers.
struct TDXR5xFraming {
    std::array<int, 3> prefix{};
    std::array<int, 3> postfix{};
    int address = 0;
    int bccMode = 0;
    int addressFormat = 0;
};

// The four texts that vary; the data part is always "<Data>".
struct TDXR5xFrameTexts {
    std::string prefix;
    std::string address;
    std::string blockCheck;
    std::string postfix;
};

// Address formats: 2 decimal, 3 two-digit decimal, 4 automatic, 5 "S" and the number; any other
// sends no address.
std::string FrameAddressText(int addressFormat, int address);

// The texts of the picture; all empty while no language texts are loaded. An interface without an
// address (withAddress false) never shows one.
TDXR5xFrameTexts ComposeFrameTexts(const TDXR5xFraming& framing, bool withAddress);

// The row: prefix, address, data, block check, postfix.
enum TDXR5xFramePart { FramePrefix, FrameAddress, FrameData, FrameBlockCheckPart, FramePostfix, FrameParts };
constexpr int FrameRowStart = 15;
constexpr int FrameRowGap = 15;

// Where each part stands in the row, from the start with a gap between them, given the width of
// each part; a part with an empty text is left out (-1), the data part always takes its place.
std::array<int, FrameParts> FrameRowLefts(const TDXR5xFrameTexts& texts, const std::array<int, FrameParts>& widths);
