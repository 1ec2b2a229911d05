#pragma once

// Which parts of a form a changed parameter redraws: the upper-case, index-free path of the change
// is tested for each section's key, case-sensitively, as a plain substring; every section whose key
// the path contains runs, in table order, and all of them share one handled flag (false at entry)
// with which a section tells later ones that a narrower redraw already took place. Plain logic.

#include <functional>
#include <string>
#include <vector>

// Case-sensitive: "decode.code1.type" contains no "DECODE".
inline bool PathContains(const std::string& path, const char* key)
{
    return path.find(key) != std::string::npos;
}

struct TRefreshSection {
    const char* key;
    std::function<void(const std::string& path, bool& handled)> run;
};
using TRefreshTable = std::vector<TRefreshSection>;

// Runs the matching sections; an exception from a section leaves to the caller. Gives the flag.
bool RunRefreshSections(const TRefreshTable& table, const std::string& path);
