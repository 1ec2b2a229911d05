/*
 * Maps an edition number to its table row and to the project class it builds, either new or read
 * from a stream. Editions 2 and 3 get their own classes, and any other number falls back to the
 * first row and to AppDXRConfigTool.
 */
#include "projectedition.h"

#include "appeditionproject.h"

namespace {

const ProjectEdition kEditions[] = {
    {1, ".DCT", "DCT", "DXR Configuration Tool|*.DCT", "application_name", "Noname.DCT"},
    {2, ".KCT", "KCT", "KMV Configuration Tool|*.KCT", "application_name_kmv", "Noname.KCT"},
    {3, ".TQC", "TQC", "TQ20 Configuration Tool|*.TQC", "application_name_tq20", "Noname.TQC"},
};

} // namespace

const ProjectEdition& ProjectEditionOf(int edition)
{
    // Numbers outside 1..3 give row 0, so 0 and 7 both give the ".DCT" values, the same fallback
    // as the default branches of the two factories below.
    return edition >= 1 && edition <= 3 ? kEditions[edition - 1] : kEditions[0];
}

std::unique_ptr<AppEditionProject> MakeEditionProject(int edition, uint32_t projectType, const std::string& user,
                                                      const std::string& description)
{
    if (edition == 2)
        return std::make_unique<AppKMVConfigTool>(projectType, user, description);
    if (edition == 3)
        return std::make_unique<AppTQConfigTool>(projectType, user, description);
    return std::make_unique<AppDXRConfigTool>(projectType, user, description);
}

// This uses the same dispatch as MakeEditionProject, so a file is read with the class a new
// project of that edition would get.
std::unique_ptr<AppEditionProject> ReadEditionProject(int edition, std::istream& in)
{
    if (edition == 2)
        return std::make_unique<AppKMVConfigTool>(in);
    if (edition == 3)
        return std::make_unique<AppTQConfigTool>(in);
    return std::make_unique<AppDXRConfigTool>(in);
}
