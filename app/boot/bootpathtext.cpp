/*
 * Converts image paths between their full form and the shortened text shown in a path edit, with
 * the full path kept in the hint.
 */
#include "bootpathtext.h"

namespace {
constexpr size_t kShownWhole = 30;
} // namespace

BootPathDisplay ChosenPathDisplay(const std::string& path)
{
    if (path.size() > kShownWhole)
        return {"..." + path.substr(path.size() - (kShownWhole + 1)), path + "|"};
    return {path, ""};
}

BootPathDisplay StoredPathDisplay(const std::string& value)
{
    if (value.size() <= kShownWhole)
        return {value, ""};
    // The stored value carries the trailing "|", so skipping its last character shows the same 30
    // characters plus "..." that ChosenPathDisplay gave.
    return {"..." + value.substr(value.size() - (kShownWhole + 1), kShownWhole), value};
}

std::string BootImagePath(const std::string& text, const std::string& hint)
{
    // Dropping the last character removes the "|" that the hint carries.
    return hint.empty() ? text : hint.substr(0, hint.size() - 1);
}

std::string StoredPathValue(const std::string& text, const std::string& hint)
{
    return hint.empty() ? text : hint;
}
