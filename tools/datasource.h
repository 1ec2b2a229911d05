#pragma once

// The data sources that share text with other models' sources. A layout source may take root entries
// of another model's layout by a line
//     @include <path> [NAME ...] [-NAME ...]
// (path relative to the including file; names given: only those roots; names with '-': all but those),
// so that a parameter several models have is written once. A standard-value source may derive its
// block from another model's by a first line
//     @derive <path> <system id in hexadecimal>
// followed by lines "@set <address> <byte> ..." (hexadecimal) that change single bytes.
//
// In a layout source a root entry begins in the first column of a line and runs over the following
// lines that are blank, indented or begin with "}"; its name is its first quoted text.

#include <stdexcept>
#include <string>
#include <vector>

namespace datasource {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RootEntry {
    std::string name; // as written
    std::string text; // its lines, each ending in '\n'
};

std::vector<RootEntry> RootEntries(const std::string& text);

// The layout source with every @include line replaced by the entries it takes; throws SourceError
// naming the file and line for a file that cannot be read, a name it does not hold, or a cycle.
std::string ExpandLayout(const std::string& path);
// The standard-value source as a plain text block.
std::string ExpandStandard(const std::string& path);
// The files a source takes text from, directly or through others (for the build's dependencies).
std::vector<std::string> Dependencies(const std::string& path);

} // namespace datasource
