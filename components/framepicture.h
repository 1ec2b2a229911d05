#pragma once

// The pieces of a host telegram's frame picture ("<STX><Data><BCC2><CR>") that the communication
// dialog and the graphical forms show alike. Plain logic over the language texts; the callers check
// that texts are loaded.

#include <array>
#include <string>
#include <vector>

// The data part, which every frame picture shows.
inline constexpr const char* FrameDataText = "<Data>";

// The name of a character code from section "ASCII" ("ascii_" and three upper-case hexadecimal
// digits): the text after its first "Hex" when it holds one, else the whole text; blanks left out.
std::string FrameCharacterName(int code);
// "<name>" for each code above 0 whose "ASCII" text is not empty, in order.
std::string FrameCharacters(const std::vector<int>& codes);
// "<" + the text of block check mode 1, 2 or 3 + ">"; empty for any other mode.
std::string FrameBlockCheck(int mode);

// The four texts of a frame picture that vary; the data part is always "<Data>".
struct TFrameTexts {
    std::string prefix;
    std::string address;
    std::string blockCheck;
    std::string postfix;
};

// The row: prefix, address, data, block check, postfix.
enum TFramePart { FramePrefix, FrameAddress, FrameData, FrameBlockCheckPart, FramePostfix, FrameParts };

// Where each part stands in the row, from rowStart with rowGap between parts, given the width of
// each part; a part with an empty text is left out (-1), the data part always takes its place.
std::array<int, FrameParts> FrameRowLefts(const TFrameTexts& texts, const std::array<int, FrameParts>& widths,
                                          int rowStart, int rowGap);

// The framing values a frame picture is made of, as decimal numbers.
struct TFraming {
    std::array<int, 3> prefix{};
    std::array<int, 3> postfix{};
    int address = 0;
    int bccMode = 0;
    int addressFormat = 0;
};

// The older generation's address part: format 2 the address, 3 the address in two digits, 4
// "auto" on units that have it, any other format from 2 on an empty pair; below 2 none.
std::string OlderFrameAddressText(int addressFormat, int address, bool hasAuto);
// The older generation's block check part: "<" + the text of mode 1, 2 or 3 + ">", an empty pair for
// a higher mode, none for 0.
std::string OlderFrameBlockCheck(int mode);
// The older generation's picture texts; all empty while no language texts are loaded. An interface
// without an address (withAddress false) never shows one.
TFrameTexts ComposeOlderFrameTexts(const TFraming& framing, bool withAddress, bool hasAuto);
// Where the older generation's row starts and the gap between its parts.
constexpr int OlderFrameRowStart = 5;
constexpr int OlderFrameRowGap = 5;
