/*
 * Maps Windows-style paths from configuration files onto this file system. A relative path starts
 * at the data root, which is shared under a mutex and defaults to the executable's folder. Each
 * component is checked on disk, falling back to a case-insensitive match among the entries of its
 * folder. Resolution below a given folder, the check that a path stays inside a folder after
 * following symbolic links, file-name screening and wildcard searches all build on the same
 * helpers.
 */
#include "posix/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace plat {

namespace {

std::mutex g_rootMutex;
std::string g_dataRoot;

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

bool Exists(const std::string& path)
{
    struct stat st {};
    // lstat, so a dangling symbolic link still counts as existing and is not swapped for a name
    // spelled in another case.
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> ListFolder(const std::string& folder)
{
    std::vector<std::string> names;
    // An empty folder stands for the root, since resolving an absolute path starts from an empty
    // string.
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir)
        return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    // Sorted, so among entries that differ only in case the first in byte order is the one picked.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ExecutableFolder()
{
    char buf[4096];
    // One byte is held back so the length always fits; readlink does not terminate the text, so n
    // gives the length. Any failure gives the current folder.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0)
        return ".";
    std::string exe(buf, static_cast<size_t>(n));
    auto slash = exe.rfind('/');
    return slash == std::string::npos ? std::string(".") : exe.substr(0, slash);
}

} // namespace

std::string DataRoot()
{
    std::lock_guard lock(g_rootMutex);
    // Filled lazily; after SetDataRoot with an empty folder, the next call falls back to the
    // executable's folder again.
    if (g_dataRoot.empty())
        g_dataRoot = ExecutableFolder();
    return g_dataRoot;
}

void SetDataRoot(const std::string& folder)
{
    std::lock_guard lock(g_rootMutex);
    g_dataRoot = folder;
}

namespace {

// Appends the components of a '/'-separated relative path to base, matching each one that does not exist
// as written without regard to case.
std::string ResolveComponents(std::string result, const std::string& p, const std::string& original)
{
    size_t pos = 0;
    // Uses <= so the text after the last '/' is taken too; e.g. "a//b/" yields "a", "", "b", "",
    // and the empty parts are skipped.
    while (pos <= p.size()) {
        size_t next = p.find('/', pos);
        if (next == std::string::npos)
            next = p.size();
        std::string part = p.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..")
            throw PathError("path leaves its folder: " + original);
        std::string candidate = result + "/" + part;
        // When no name matches without regard to case either, the part is kept as written so the
        // path can name a new file.
        if (!Exists(candidate)) {
            for (const auto& name : ListFolder(result)) {
                if (EqualNoCase(name, part)) {
                    candidate = result + "/" + name;
                    break;
                }
            }
        }
        result = candidate;
    }
    return result;
}

} // namespace

std::string ResolvePath(const std::string& path)
{
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    const bool absolute = !p.empty() && p[0] == '/';
    // An absolute path starts from an empty string, so each part appends "/part"; "/" alone
    // resolves to nothing, hence the fallback below.
    std::string result = ResolveComponents(absolute ? std::string() : DataRoot(), p, path);
    if (result.empty())
        result = "/";
    return result;
}

std::string ResolvePathBelow(const std::string& folder, const std::string& path)
{
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    // A drive letter is as absolute as a leading separator.
    const bool absolute = !p.empty() && (p[0] == '/' || (p.size() >= 2 && p[1] == ':'));
    if (absolute)
        throw PathError("path leaves its folder: " + path);
    // Trailing slashes are dropped so that result == base can spot a path with no real part, such
    // as "" or "./."; "/" itself is kept.
    std::string base = folder.empty() ? std::string(".") : folder;
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    const std::string result = ResolveComponents(base, p, path);
    if (result == base)
        throw PathError("path names no file: " + path);
    return result;
}

bool LiesBelow(const std::string& folder, const std::string& path)
{
    char* realFolder = ::realpath(folder.empty() ? "." : folder.c_str(), nullptr);
    if (!realFolder)
        return false;
    std::string root = realFolder;
    std::free(realFolder);
    const auto slash = path.rfind('/');
    // Only the parent is canonicalised because the file itself may not exist yet; for "/x" the max
    // with 1 keeps "/" as the parent.
    const std::string parent =
        slash == std::string::npos ? std::string(".") : path.substr(0, std::max<size_t>(slash, 1));
    char* realParent = ::realpath(parent.c_str(), nullptr);
    if (!realParent)
        return false;
    const std::string where = realParent;
    std::free(realParent);
    if (root == "/")
        return true;
    // Requiring '/' after the prefix keeps /data from counting /database as lying below it.
    return where == root ||
           (where.size() > root.size() && where.compare(0, root.size(), root) == 0 && where[root.size()] == '/');
}

bool IsPlainFileNameComponent(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

bool WildcardMatch(const std::string& pattern, const std::string& name)
{
    // Iterative match with one back-tracking point for the last '*'.
    size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    // E.g. "*.std" against "a.b.std": the star marks n=0, and each mismatch retries one position
    // later until ".std" lines up with the last four characters.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> FindFiles(const std::string& pattern)
{
    std::string p = pattern;
    std::replace(p.begin(), p.end(), '\\', '/');
    auto slash = p.rfind('/');
    // The folder part keeps its trailing '/', which ResolveComponents skips as an empty part; a
    // bare mask searches the data root through ".".
    const std::string folderPart = slash == std::string::npos ? std::string(".") : p.substr(0, slash + 1);
    const std::string mask = slash == std::string::npos ? p : p.substr(slash + 1);

    const std::string folder = ResolvePath(folderPart);
    std::vector<std::string> found;
    // A missing folder lists nothing, so the result is empty rather than an error, though
    // ResolvePath still throws on "..".
    for (const auto& name : ListFolder(folder))
        if (WildcardMatch(mask, name) && IsRegularFile(folder + "/" + name))
            found.push_back(name);
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return Lower(x) < Lower(y); });
    });
    return found;
}

} // namespace plat
