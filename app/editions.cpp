/*
 * Holds a fixed table of the three editions, with lookups by exact title or by edition code.
 */
#include "editions.h"

namespace {

const EditionInfo kEditions[] = {
    {EDITION_DXR, "DXR Configuration Tool", "\\Software\\Quarn\\DXRConfigurationTool_3.0\\",
     "DXR Configuration Tool|*.DCT", "DCT", "application_name", true, "Version  03.33.00", 0},
    {EDITION_KMV, "KMV Configuration Tool", "\\Software\\Quarn\\KMVConfigurationTool\\", "KMV Configuration Tool|*.KCT",
     "KCT", "application_name_kmv", false, "Version  01.11.00", 1},
    {EDITION_TQ20, "TQ20 Configuration Tool", "\\Software\\Velmor\\TQ20ConfigurationTool\\",
     "TQ20 Configuration Tool|*.TQC", "TQC", "application_name_tq20", false, "Version  01.00.00", 2},
};

} // namespace

uint8_t EditionFromTitle(const std::string& title)
{
    uint8_t edition = 0;
    // The loop does not stop at a match, so a repeated title would yield its last entry. The
    // titles are distinct, and a title not in the table yields 0.
    for (const EditionInfo& info : kEditions)
        if (title == info.title)
            edition = info.edition;
    return edition;
}

const EditionInfo* FindEdition(uint8_t edition)
{
    // Returns the first entry with this code; codes outside 1 to 3 yield null.
    for (const EditionInfo& info : kEditions)
        if (info.edition == edition)
            return &info;
    return nullptr;
}
