/*
 * Makes per-test folders under /tmp and removes them, and points the program's data root at one
 * for an object's lifetime. TempDataRoot saves the old root after its base folder exists and
 * restores it before that folder is removed.
 */
#include "support/tempdir.h"

#include "posix/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <stdlib.h>

namespace testsupport {

TempDir::TempDir()
{
    char tmpl[] = "/tmp/dct-test-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so tmpl then holds the created name.
    if (!mkdtemp(tmpl))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = tmpl;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void TempDir::MakeDir(const std::string& rel) const
{
    std::filesystem::create_directories(path_ + "/" + rel);
}

void TempDir::WriteFile(const std::string& rel, const std::string& content) const
{
    std::filesystem::path p(path_ + "/" + rel);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << content;
}

TempDataRoot::TempDataRoot() : previous_(plat::DataRoot())
{
    plat::SetDataRoot(Path());
}

TempDataRoot::~TempDataRoot()
{
    plat::SetDataRoot(previous_);
}

std::string BinDir()
{
    if (const char* dir = std::getenv("DCT_TEST_BIN_DIR"))
        return dir;
    // Without the variable, the running executable's folder, resolved through /proc/self/exe.
    return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace testsupport
