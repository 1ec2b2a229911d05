/*
 * Supplies the DXR 14's check-digit member names per code type, and its profile.
 */
#include "dxr14pages.h"

TCheckDigitNames DXR14CheckDigitNames(int codeType)
{
    // Both names are the same for each code type. Types 3 to 5 and any outside 1 to 12 give empty
    // names.
    switch (codeType) {
    case 1:
        return {"2_5_INTERLEAVED", "2_5_INTERLEAVED"};
    case 2:
        return {"CODE_39", "CODE_39"};
    case 6:
        return {"UPC_E_A", "UPC_E_A"};
    case 7:
        return {"EAN_8_13", "EAN_8_13"};
    case 8:
        return {"CODE128_EAN128", "CODE128_EAN128"};
    case 9:
        return {"PHARMACODE", "PHARMACODE"};
    case 10:
        return {"EAN_UPC_ADD", "EAN_UPC_ADD"};
    case 11:
        return {"CODABAR", "CODABAR"};
    case 12:
        return {"CODE_93", "CODE_93"};
    default:
        return {};
    }
}

const TDXR14Profile& DXR14Profile()
{
    // The braces fill the first fields in order: three title shifts, six label shifts, and menus
    // of 5 and 12 items. Every later field keeps its default.
    static const TDXR14Profile profile{DXR14CheckDigitNames, {0, 4, 8}, {0, 4, 8, 12, 0, 4}, 5, 12};
    return profile;
}
