/*
 * Expands layout and standard-value sources that borrow text from other files. ExpandLayout copies
 * each line of a file, except lines that begin with @include; for each of those it expands the
 * named file recursively, splits the result into root entries with RootEntries, and keeps the
 * entries that the name filters allow, with names compared without regard to case. ExpandStandard
 * follows an @derive chain down to a plain block, parses that block, gives it the new system id,
 * patches it with the @set lines and writes it out again. Both carry a stack of the files being
 * expanded to detect cycles, and can collect every file they touch, which Dependencies returns.
 */
#include "datasource.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace datasource {

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SourceError(path + ": cannot be read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // CR LF sources read as LF ones.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// getline drops each newline, and a last line without one is still returned; an empty text gives
// no lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::string Upper(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// An absolute path is kept as it is; otherwise it is joined to the including file's folder, so
// "a/b.txt" with "c.txt" gives "a/c.txt", and a file with no slash leaves relative unchanged.
std::string Beside(const std::string& file, const std::string& relative)
{
    if (!relative.empty() && relative[0] == '/')
        return relative;
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? relative : file.substr(0, slash + 1) + relative;
}

// The words of a directive line; a word may be quoted.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos])))
            ++pos;
        if (pos >= line.size())
            break;
        // A quoted word runs to the next quote, with no escapes, so it may hold spaces or be
        // empty.
        if (line[pos] == '"') {
            const size_t end = line.find('"', pos + 1);
            if (end == std::string::npos)
                throw SourceError("unterminated quote");
            words.push_back(line.substr(pos + 1, end - pos - 1));
            pos = end + 1;
        } else {
            size_t end = pos;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
                ++end;
            words.push_back(line.substr(pos, end - pos));
            pos = end;
        }
    }
    return words;
}

// Any other line, whether empty, indented or starting with '}', continues the current entry.
bool StartsEntry(const std::string& line)
{
    return !line.empty() && line[0] != ' ' && line[0] != '\t' && line[0] != '}';
}

std::string Located(const std::string& path, size_t line, const std::string& what)
{
    return path + ":" + std::to_string(line) + ": " + what;
}

std::string ExpandLayout(const std::string& path, std::vector<std::string>& stack, std::set<std::string>* files)
{
    // The stack holds the chain of files being expanded; a path already on it means a cycle. A
    // file included twice from separate lines is accepted, because it was popped in between.
    if (std::find(stack.begin(), stack.end(), path) != stack.end())
        throw SourceError(path + ": includes itself");
    stack.push_back(path);
    const std::vector<std::string> lines = Lines(ReadText(path));
    std::string out;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        // rfind at position 0 is a prefix test, so only lines with @include in the first column
        // are directives.
        if (line.rfind("@include", 0) != 0) {
            out += line + "\n";
            continue;
        }
        std::vector<std::string> words;
        try {
            // substr(8) skips the eight characters of @include.
            words = Words(line.substr(8));
        } catch (const SourceError& e) {
            throw SourceError(Located(path, n + 1, e.what()));
        }
        if (words.empty())
            throw SourceError(Located(path, n + 1, "@include names no file"));
        const std::string file = Beside(path, words[0]);
        if (files)
            files->insert(file);
        std::set<std::string> only, except;
        for (size_t i = 1; i < words.size(); ++i) {
            if (words[i][0] == '-')
                except.insert(Upper(words[i].substr(1)));
            else
                only.insert(Upper(words[i]));
        }
        std::vector<RootEntry> entries;
        try {
            // The included file is expanded first, so its own @include lines are resolved before
            // its entries are split; errors from deeper files get this file and line put in front,
            // giving a chain of locations.
            entries = RootEntries(ExpandLayout(file, stack, files));
        } catch (const SourceError& e) {
            throw SourceError(Located(path, n + 1, e.what()));
        }
        std::set<std::string> found;
        for (const RootEntry& entry : entries) {
            const std::string name = Upper(entry.name);
            found.insert(name);
            // No names keeps every entry; "base.txt -FOO" keeps all but FOO, and "base.txt FOO
            // BAR" keeps just those two.
            if ((only.empty() || only.count(name)) && !except.count(name))
                out += entry.text;
        }
        // Every name given, whether kept or excluded, must match a root entry of the included
        // file.
        for (const std::set<std::string>* names : {&only, &except})
            for (const std::string& name : *names)
                if (!found.count(name))
                    throw SourceError(Located(path, n + 1, file + " holds no root entry " + name));
    }
    stack.pop_back();
    return out;
}

// A block covers the inclusive address range first to last, with one byte value for each address.
struct Block {
    unsigned id = 0, first = 0, last = 0;
    std::vector<unsigned> bytes;
};

Block ParseBlock(const std::string& text, const std::string& path)
{
    std::istringstream in(text);
    std::string brace;
    Block block;
    // All header numbers are read in hexadecimal, and a range that ends below its start is
    // refused.
    if (!(in >> brace) || brace != "{" || !(in >> std::hex >> block.id >> block.first >> block.last) ||
        block.last < block.first)
        throw SourceError(path + ": no data block");
    std::string word;
    while (in >> word && word != "}") {
        unsigned value = 0;
        if (std::sscanf(word.c_str(), "%x", &value) != 1 || value > 0xFF)
            throw SourceError(path + ": " + word + " is no byte");
        block.bytes.push_back(value);
    }
    // The bytes must fill the range exactly: first 10 and last 1F (hex) need 16 bytes.
    if (word != "}" || block.bytes.size() != size_t(block.last - block.first + 1))
        throw SourceError(path + ": the block's bytes do not fill its range");
    return block;
}

std::string WriteBlock(const Block& block)
{
    char head[64];
    // Writes the same format that ParseBlock reads: the header, then the bytes as two hex digits
    // each, 25 to a line.
    std::snprintf(head, sizeof head, "{ %x %x %x \n", block.id, block.first, block.last);
    std::string out = head;
    for (size_t i = 0; i < block.bytes.size(); ++i) {
        char byte[8];
        std::snprintf(byte, sizeof byte, "%02x ", block.bytes[i]);
        out += byte;
        if (i % 25 == 24 || i + 1 == block.bytes.size())
            out += "\n";
    }
    return out + "}\n";
}

std::string ExpandStandard(const std::string& path, std::vector<std::string>& stack, std::set<std::string>* files)
{
    if (std::find(stack.begin(), stack.end(), path) != stack.end())
        throw SourceError(path + ": derives from itself");
    stack.push_back(path);
    const std::string text = ReadText(path);
    const std::vector<std::string> lines = Lines(text);
    // A source whose first line is not @derive is returned as read, without being parsed.
    if (lines.empty() || lines[0].rfind("@derive", 0) != 0) {
        stack.pop_back();
        return text;
    }
    const std::vector<std::string> words = Words(lines[0].substr(7));
    unsigned id = 0;
    if (words.size() != 2 || std::sscanf(words[1].c_str(), "%x", &id) != 1)
        throw SourceError(Located(path, 1, "@derive wants a file and a system id"));
    const std::string base = Beside(path, words[0]);
    if (files)
        files->insert(base);
    // The base is expanded first, so along a chain of derives the deepest @set lines apply first
    // and the nearest ones last.
    Block block = ParseBlock(ExpandStandard(base, stack, files), base);
    // Only the id changes; first and last stay as in the base.
    block.id = id;
    for (size_t n = 1; n < lines.size(); ++n) {
        const std::vector<std::string> set = Words(lines[n]);
        if (set.empty())
            continue;
        unsigned address = 0;
        if (set[0] != "@set" || set.size() < 3 || std::sscanf(set[1].c_str(), "%x", &address) != 1)
            throw SourceError(Located(path, n + 1, "expected @set <address> <byte> ..."));
        for (size_t i = 2; i < set.size(); ++i, ++address) {
            unsigned value = 0;
            if (std::sscanf(set[i].c_str(), "%x", &value) != 1 || value > 0xFF || address < block.first ||
                address > block.last)
                throw SourceError(Located(path, n + 1, set[i] + " is no byte of the block"));
            // The address goes up by one for each byte, so "@set 10 AA BB" writes addresses 10 and
            // 11.
            block.bytes[address - block.first] = value;
        }
    }
    stack.pop_back();
    return WriteBlock(block);
}

} // namespace

// An entry takes its name from between the first two quotes of its starting line and gathers the
// following lines until the next start; a starting line with fewer than two quotes throws.
std::vector<RootEntry> RootEntries(const std::string& text)
{
    std::vector<RootEntry> entries;
    for (const std::string& line : Lines(text)) {
        if (StartsEntry(line)) {
            const size_t open = line.find('"');
            const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
            if (close == std::string::npos)
                throw SourceError("a root entry without its name in its first line: " + line);
            entries.push_back({line.substr(open + 1, close - open - 1), {}});
        } else if (entries.empty()) {
            continue; // blank lines before the first entry
        }
        entries.back().text += line + "\n";
    }
    return entries;
}

std::string ExpandLayout(const std::string& path)
{
    std::vector<std::string> stack;
    return ExpandLayout(path, stack, nullptr);
}

std::string ExpandStandard(const std::string& path)
{
    std::vector<std::string> stack;
    return ExpandStandard(path, stack, nullptr);
}

std::vector<std::string> Dependencies(const std::string& path)
{
    std::vector<std::string> stack;
    std::set<std::string> files;
    // A path ending in .std.txt is expanded as a standard-value source and any other path as a
    // layout; the text is discarded, and only the set of files is kept, sorted and without
    // duplicates.
    if (path.size() >= 8 && path.compare(path.size() - 8, 8, ".std.txt") == 0)
        ExpandStandard(path, stack, &files);
    else
        ExpandLayout(path, stack, &files);
    return {files.begin(), files.end()};
}

} // namespace datasource
