#pragma once

// Layout file text for tests, built from the leaves' dotted paths: the groups are made in the order
// their first leaf names them, with their member counts, and the leaves get addresses one after the
// other, so a test lists only the parameters it binds.

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct LayoutLeaf {
    std::string path; // "decode.code1.type"; the names are written in upper case
    std::string type; // "BYTE", "WORD", "BIT", "STRING", "CHARACTER", "BYTE_SELECTION", ...
    std::string limits = "<0 >FF";
    // Items of a selection: name and value.
    std::vector<std::pair<std::string, int>> items = {};
    // A string's length, a bit field's mask.
    int length = 10;
};

std::string LayoutText(const std::vector<LayoutLeaf>& leaves);

} // namespace testsupport
