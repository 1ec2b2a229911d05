#pragma once

// Which properties the DXR 19's per-symbology code properties dialog shows for a code type (1 2/5
// interleaved, 2 Code 39, 3 EAN, 4 EAN 128, 5 Code 128, 6 Code 93, 7 UPC, 8 Codabar): the window
// caption's key, the general group's two controls and the further groups top-down with the paths
// of their controls. 2/5 interleaved also goes by its stored length mode. Plain logic; the dialog
// places the groups and binds.

#include <optional>
#include <string>
#include <vector>

enum class TDXR19CodeGroup { EqualScans, Mode, Code2_5, FixBCC, FixEqualScans, Code39, Codabar };

struct TDXR19CodeGroupRow {
    TDXR19CodeGroup group;
    // The group's controls in order take these paths; controls beyond them are hidden.
    std::vector<std::string> paths;
    int height;
    // Section "CONFIGURATION"; empty: the group shows no caption.
    std::string captionKey;
};

struct TDXR19CodeProperties {
    std::string captionKey;
    std::string checkDigit; // empty: not shown
    std::string decoder;    // empty: not shown
    std::vector<TDXR19CodeGroupRow> groups;
};

// None for a code type outside 1 to 8.
std::optional<TDXR19CodeProperties> DXR19CodeProperties(int codeType, int lengthMode);

// The general group's height and the tops of its controls (-1: hidden) for what it shows.
struct TDXR19GeneralGroupLayout {
    int height;
    int checkDigitTop;
    int decoderTop;
};
TDXR19GeneralGroupLayout DXR19GeneralGroupLayout(bool checkDigit, bool decoder);
