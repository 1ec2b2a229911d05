#pragma once

#include <string>

namespace testsupport {

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // Path of a file or folder below this one ("cfg_data/dxr51").
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }
    // Creates the folders of rel and writes content to it.
    void WriteFile(const std::string& rel, const std::string& content) const;
    void MakeDir(const std::string& rel) const;

private:
    std::string path_;
};

// Points the program's data root at a temporary folder for the life of the object.
class TempDataRoot : public TempDir {
public:
    TempDataRoot();
    ~TempDataRoot();

private:
    std::string previous_;
};

// The folder the program and its data are staged in (build/bin), where the tests run from.
std::string BinDir();

// Reads a whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

} // namespace testsupport
