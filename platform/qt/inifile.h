#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat {

// An ini file with the Windows rules: "[section]" lines and "key=value" lines, sections and keys kept
// in file order and looked up without regard to case (the first of two equal keys wins), blanks around
// keys and values dropped, and a value's enclosing pair of quotes removed when read. Reads LF and CR LF
// files; a rewrite keeps the file's line ends, comments and blank lines. Every write goes to the file
// at once through a temporary file, so a failed write leaves the previous file as it was.
// Texts are 8-bit strings. Lookups go through an index, so reading a file of n keys costs O(n); only
// regular files of at most kMaxFileSize bytes are read.
class IniFile {
public:
    static constexpr size_t kMaxFileSize = 64u << 20;

    // Reads the file; a missing or unreadable file reads as empty.
    explicit IniFile(std::string path);

    const std::string& FileName() const { return path_; }
    // Reads the file again; false when it cannot be read.
    bool Reload();

    std::vector<std::string> ReadSections() const;
    // The keys of a section in file order; none for a missing section.
    std::vector<std::string> ReadSection(const std::string& section) const;
    // The key and value pairs of a section in file order, values as ReadString gives them.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(const std::string& section) const;
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    int ReadInteger(const std::string& section, const std::string& key, int def) const;

    // False when the name or value cannot be written as one line or the file cannot be written; the
    // file and the object then stay as they were.
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    // Several entries of one section in one write of the file; all or nothing.
    bool WriteStrings(const std::string& section, const std::vector<std::pair<std::string, std::string>>& entries);
    bool WriteInteger(const std::string& section, const std::string& key, int value);
    bool EraseSection(const std::string& section);
    bool DeleteKey(const std::string& section, const std::string& key);

private:
    struct Line {
        std::string raw;   // the line as in the file, without its line end
        std::string key;   // for an entry line, trimmed; empty otherwise
        std::string value; // for an entry line, trimmed, quotes kept
        bool entry = false;
        bool first = false; // the first entry of its key in the section
    };
    struct Section {
        std::string name;
        bool header = true; // false for the lines before the first section
        std::vector<Line> lines;
        // Lower-case key -> the line of its first entry.
        std::unordered_map<std::string, size_t> index;
    };

    void Parse(const std::string& text);
    bool Save(const std::vector<Section>& sections) const;
    const Section* Find(const std::string& section) const;
    static const Line* FindKey(const Section& section, const std::string& key);
    // Puts one entry into a section, in place of the first entry of its key or after the last entry.
    static void Put(Section& section, const std::string& key, const std::string& value);
    static void IndexSection(Section& section);
    void IndexSections();
    // Saves and takes the sections; indexed: their line indexes are up to date already.
    bool Commit(std::vector<Section>& next, bool indexed = false);

    std::string path_;
    std::string eol_ = "\n";
    std::vector<Section> sections_;
    // Lower-case section name -> its first section.
    std::unordered_map<std::string, size_t> sectionIndex_;
};

} // namespace plat
