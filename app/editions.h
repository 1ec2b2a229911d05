#pragma once
// The three editions of the program: one code base, told apart by the application title.
#include <cstdint>
#include <string>

struct EditionInfo {
    uint8_t edition;        // 1 reader, 2 positioning, 3 TQ20
    const char* title;      // the application title
    const char* baseKey;    // settings branch, ends in a backslash
    const char* filter;     // project file filter
    const char* defaultExt; // project file extension
    const char* captionKey; // caption key in section "MAIN_FORM"
    bool multinet;          // multinet and daisy-chain entries shown
    const char* version;    // version line of the about box
    uint8_t aboutTag;       // the about box's edition tag: 0 reader, 1 positioning, 2 TQ20
};

enum : uint8_t { EDITION_DXR = 1, EDITION_KMV = 2, EDITION_TQ20 = 3 };

// The edition of a title, compared exactly and with regard to case; 0 for any other title.
uint8_t EditionFromTitle(const std::string& title);
// The edition's data; null for an unknown edition.
const EditionInfo* FindEdition(uint8_t edition);
