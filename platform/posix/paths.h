#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

class PathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder the program's data folders lie in: the running executable's folder, unless set.
std::string DataRoot();
void SetDataRoot(const std::string& folder);

// Turns a Windows-style path (".\cfg_data\dxr19\dxr19.xml") into a path on this machine:
// backslashes become '/', a relative path is taken from the data root, and each component that
// does not exist as written is matched without regard to case. A ".." component is refused
// (PathError). Components that match nothing are kept as written, so the result can name a
// file still to be created.
std::string ResolvePath(const std::string& path);

// The same for a path that must stay inside folder (a file named by a file from outside): a plain
// name or a relative path below folder, taken from folder. An absolute path, a drive letter, a ".."
// component or a path that names folder itself is refused (PathError).
std::string ResolvePathBelow(const std::string& folder, const std::string& path);

// True when the folder that holds path (symbolic links followed) is folder or lies below it. False
// when either does not exist.
bool LiesBelow(const std::string& folder, const std::string& path);

// True for a plain file-name component: letters, digits, '_', '-', '.', and not "." or "..".
// Text from outside (a firmware version, a device answer) joins a path only when this holds.
bool IsPlainFileNameComponent(const std::string& name);

// Wildcard match of '*' and '?' without regard to ASCII case.
bool WildcardMatch(const std::string& pattern, const std::string& name);

// The names of the regular files matching a Windows-style search pattern such as
// ".\parastd\dxr51\DXR51V*.std": the folder is resolved, the last component is the pattern,
// matched without regard to case. Names only, sorted without regard to case; a missing
// folder gives none.
std::vector<std::string> FindFiles(const std::string& pattern);

} // namespace plat
