#pragma once

#include "mscsaveofstream.h"
#include "support/tempdir.h"

#include <string>

// Writes payload into a scrambled container below dir, as the program's own files are; gives its path.
inline std::string WritePacked(const testsupport::TempDir& dir, const std::string& name, const std::string& payload)
{
    std::string path = dir / name;
    MscSaveOFStream out(path, std::ios::out, 1);
    out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
    return path;
}
