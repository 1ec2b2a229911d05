/*
 * Builds help paths under a relative HelpFiles folder with a suffix the caller chooses. A manual
 * is found by device type code from a fixed table, and a readme is chosen by edition. A shell
 * result is mapped to a caption error key.
 */
#include "helpdocuments.h"

#include "editions.h"

namespace {

constexpr const char* kHelpFolder = ".\\HelpFiles\\";

// Several codes share one manual. For example, 0x510 and 0x520 both give "DXR51_52".
const std::pair<uint16_t, const char*> kManuals[] = {
    {0x040, "DXR4"},          {0x510, "DXR51_52"},      {0x520, "DXR51_52"}, {0x610, "DXR61_62"}, {0x620, "DXR61_62"},
    {0x640, "DXR64"},         {0x441, "KMV44"},         {0x471, "KMV47"},    {0x700, "DXR70"},    {0x710, "DXR70"},
    {0x140, "DXR14"},         {0x190, "DXR19"},         {0x191, "DXR19QAV"}, {0xA00, "NX81"},     {0xB00, "NX90"},
    {0x1201, "TQ-M-BA-0024"}, {0x1202, "TQ-M-BA-0024"},
};

} // namespace

std::string ManualName(uint16_t typeCode)
{
    // The first matching entry wins. An unknown code gives an empty name.
    for (const auto& [code, name] : kManuals)
        if (code == typeCode)
            return name;
    return {};
}

std::string ManualPath(std::optional<uint16_t> typeCode, const std::string& languageSuffix)
{
    // With no code, or an unknown one, the folder is followed directly by the suffix.
    return kHelpFolder + (typeCode ? ManualName(*typeCode) : std::string()) + languageSuffix;
}

std::string ReadmePath(uint8_t edition, const std::string& languageSuffix)
{
    // Any edition other than DXR and KMV gets "tq20".
    const char* word = edition == EDITION_DXR ? "dxr" : edition == EDITION_KMV ? "kmv" : "tq20";
    return std::string(kHelpFolder) + "readme_" + word + languageSuffix;
}

const char* ShellErrorKey(int result)
{
    // Results 2 and 31 each have their own key. Every other result gets the general open error.
    if (result == 2)
        return "error.cannot_find_file";
    if (result == 31)
        return "error.no_pdf_viewer_installed";
    return "error.cannot_open_file";
}
