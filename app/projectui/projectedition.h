#pragma once

// What the three editions differ in for their projects: class, file type and caption.

#include <istream>
#include <memory>
#include <string>

class AppEditionProject;

struct ProjectEdition {
    int edition;
    const char* extension;     // ".DCT"
    const char* defaultSuffix; // "DCT"
    const char* filter;        // "DXR Configuration Tool|*.DCT"
    const char* captionKey;    // in section "MAIN_FORM"
    const char* noname;        // the file name a new project proposes
};

// The values of edition 1, 2 or 3; any other number gives the reader edition's.
const ProjectEdition& ProjectEditionOf(int edition);

// A new project of the edition's class, or one read from a project text.
std::unique_ptr<AppEditionProject> MakeEditionProject(int edition, uint32_t projectType, const std::string& user,
                                                      const std::string& description);
std::unique_ptr<AppEditionProject> ReadEditionProject(int edition, std::istream& in);
