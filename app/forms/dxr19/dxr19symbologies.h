#pragma once

// The eight symbologies of the DXR 19's Decode page and the element-number logic of their rows: the
// text and marker a row shows for its stored settings, and what an entry writes, in which order and
// with which refresh flags. Plain logic; the page reads the values, calls it and draws.

#include "elementnumbers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TDXR19Symbology {
    const char* name;       // below "OEM_DECODE", as the layout names it
    const char* enableName; // the enable check box and the label: "DecodeCode" + this + "Enabled"/"Label"
    const char* rowName;    // the row's other widgets: this + "ElementNumber", "Properties", ...
    std::uint8_t countType; // the element-count picker's numbering of the code
    std::uint8_t codeType;  // the code properties dialog's numbering, 1 to 8
    // Flags rows keep two on/off flags in place of counts: the short one shows as 8, the long one as
    // longCount.
    const char* shortFlag = nullptr;
    const char* longFlag = nullptr;
    int longCount = 0;

    bool Flags() const { return shortFlag != nullptr; }
    // "OEM_DECODE.C39." and so on.
    std::string Prefix() const { return std::string("OEM_DECODE.") + name + "."; }
};

constexpr int DXR19SymbologyCount = 8;
// In page order: 2/5 interleaved, Code 39, EAN 8/13, EAN 128, Code 128, Code 93, UPC, Codabar.
const std::array<TDXR19Symbology, DXR19SymbologyCount>& DXR19Symbologies();

// A stored value with what judges it.
struct TOemStoredValue {
    std::int32_t actual = 0;
    std::int32_t standard = 0;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
};

struct TOemRowShown {
    std::string text;
    std::uint8_t state = 0; // StateError / StateDiffers bits
};

// A counts row: the mode (none when it cannot be read: an empty text, no mark) and the members of
// the two count groups in layout order. Only the mode and the group the mode selects decide the text
// and the marker; a count the code type does not allow is an error.
TOemRowShown ShowCountsRow(std::uint8_t countType, const std::optional<TOemStoredValue>& lengthMode,
                           const std::vector<TOemStoredValue>& fixed, const std::vector<TOemStoredValue>& interval);
// A flags row: "8", the long count, both joined by ","; a flag differing from its standard differs.
TOemRowShown ShowFlagsRow(const TDXR19Symbology& row, const TOemStoredValue& shortFlag,
                          const TOemStoredValue& longFlag);

struct TOemWrite {
    std::string member; // below the row's prefix: "FIX_LENGTH.LENGTH1", "LENGTH_MODE", ...
    std::string value;
    bool refresh;
    bool operator==(const TOemWrite&) const = default;
};
// What an entry writes, in order; nothing for no entry. Counts are written normalised for the code.
std::vector<TOemWrite> OemElementNumberWrites(const TDXR19Symbology& row,
                                              const ElementNumbers::TOemElementNumbers& entry);

// The form of a text as the key filter sees it.
enum class TOemTextForm { None, List, Range, Free };
TOemTextForm OemTextForm(const std::string& text);
// The character a key enters into a text of that form, or 0 when the key is refused; backspace and
// Enter are for the caller.
char OemAcceptedKey(TOemTextForm form, char key);
