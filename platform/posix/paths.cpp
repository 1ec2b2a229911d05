#include "posix/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir)
        return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::string ExecutableFolder()
{
    char buf[4096];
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
    if (g_dataRoot.empty())
        g_dataRoot = ExecutableFolder();
    return g_dataRoot;
}

void SetDataRoot(const std::string& folder)
{
    std::lock_guard lock(g_rootMutex);
    g_dataRoot = folder;
}

std::string ResolvePath(const std::string& path)
{
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    const bool absolute = !p.empty() && p[0] == '/';
    std::string result = absolute ? std::string() : DataRoot();

    size_t pos = 0;
    while (pos <= p.size()) {
        size_t next = p.find('/', pos);
        if (next == std::string::npos)
            next = p.size();
        std::string part = p.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..")
            throw PathError("path leaves its folder: " + path);
        std::string candidate = result + "/" + part;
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
    if (result.empty())
        result = "/";
    return result;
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
    const std::string folderPart = slash == std::string::npos ? std::string(".") : p.substr(0, slash + 1);
    const std::string mask = slash == std::string::npos ? p : p.substr(slash + 1);

    const std::string folder = ResolvePath(folderPart);
    std::vector<std::string> found;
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
