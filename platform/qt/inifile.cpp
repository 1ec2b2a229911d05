/*
 * Holds an ini file as sections of raw lines, so a rewrite reproduces each unchanged line as read.
 * Parse splits the text into Line records and IndexSections builds per-section key maps and a
 * section-name map, both lower-case and pointing at first occurrences; all reads go through Find
 * and FindKey on those maps. Writes change a copy of the sections, and Commit saves the copy
 * through QSaveFile before taking it over, so a failed save leaves the object untouched.
 * WriteStrings keeps the indexes current through Put, while EraseSection and DeleteKey have them
 * rebuilt.
 */
#include "qt/inifile.h"

#include "posix/regularfile.h"

#include <QSaveFile>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <unordered_set>

namespace plat {

namespace {

std::string_view TrimView(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool IsHeader(std::string_view trimmed)
{
    // Anything after the closing bracket is ignored, so "[a] ; note" is a header named "a".
    return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.find(']') != std::string_view::npos;
}

// Each line without its line end (LF, or CR LF); a last line end starts no further line.
template <class Action>
void ForEachLine(const std::string& text, Action action)
{
    const std::string_view all(text);
    size_t pos = 0;
    while (pos < all.size()) {
        size_t end = all.find('\n', pos);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view raw = all.substr(pos, end - pos);
        pos = end + 1;
        // Only a CR right before the LF goes; CRs elsewhere stay in the line.
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        action(raw);
    }
}

std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool SameText(const std::string& a, const std::string& b)
{
    // Case is folded per byte with std::tolower, through unsigned char so bytes above 127 give no
    // negative arguments.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Unquote(const std::string& value)
{
    // Only a matching pair at both ends goes, so "'a" or "\"a'" is returned as is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool OneLine(const std::string& s)
{
    return s.find_first_of("\r\n") == std::string::npos;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool KeyWritable(const std::string& k)
{
    // Such a key would not read back as the same key: Parse would split it at the '=', skip it as
    // a comment or possibly take it as a header.
    return !k.empty() && OneLine(k) && k.find('=') == std::string::npos && k.front() != '[' && k.front() != ';';
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path))
{
    Reload();
}

bool IniFile::Reload()
{
    // Both containers are emptied first, so a failed read leaves an empty file rather than the old
    // contents.
    sections_.clear();
    sectionIndex_.clear();
    std::string text;
    if (ReadRegularFile(path_, kMaxFileSize, text) != ReadFileResult::Read)
        return false;
    Parse(text);
    return true;
}

void IniFile::Parse(const std::string& text)
{
    // A single CR LF anywhere makes every written line end in CR LF.
    eol_ = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    // Two passes: the first counts each section's lines, so that no list grows (and moves) while filled.
    std::vector<size_t> counts{0};
    ForEachLine(text, [&](std::string_view raw) {
        if (IsHeader(TrimView(raw)))
            counts.push_back(0);
        else
            ++counts.back();
    });
    // Slot 0 is the headerless section for lines before the first header; it exists even when the
    // file starts with a header.
    sections_.reserve(counts.size());
    sections_.push_back(Section{{}, false, {}, {}});
    sections_.back().lines.reserve(counts[0]);
    size_t section = 0;
    ForEachLine(text, [&](std::string_view raw) {
        const std::string_view trimmed = TrimView(raw);
        if (IsHeader(trimmed)) {
            // The name runs from after '[' to the first ']', trimmed, so "[ a ]" is named "a".
            sections_.push_back(Section{std::string(TrimView(trimmed.substr(1, trimmed.find(']') - 1))), true, {}, {}});
            sections_.back().lines.reserve(counts[++section]);
            return;
        }
        Line line{std::string(raw), {}, {}, false};
        const auto eq = trimmed.find('=');
        // A line is an entry only when its trimmed text has a '=' after at least one character and
        // does not start with ';'; other lines are kept only as raw text.
        if (!trimmed.empty() && trimmed.front() != ';' && eq != std::string_view::npos && eq > 0) {
            line.key = std::string(TrimView(trimmed.substr(0, eq)));
            line.value = std::string(TrimView(trimmed.substr(eq + 1)));
            line.entry = !line.key.empty();
        }
        sections_.back().lines.push_back(std::move(line));
    });
    IndexSections();
}

void IniFile::IndexSection(Section& section)
{
    section.index.clear();
    section.index.reserve(section.lines.size());
    for (size_t i = 0; i < section.lines.size(); ++i) {
        Line& line = section.lines[i];
        // emplace fails for a key already seen, so a later duplicate such as "a=2" after "A=1"
        // keeps first false and reads skip it.
        line.first = line.entry && section.index.emplace(Lower(line.key), i).second;
    }
}

void IniFile::IndexSections()
{
    sectionIndex_.clear();
    for (size_t i = 0; i < sections_.size(); ++i) {
        IndexSection(sections_[i]);
        if (sections_[i].header)
            sectionIndex_.emplace(Lower(sections_[i].name), i);
    }
}

const IniFile::Section* IniFile::Find(const std::string& section) const
{
    const auto it = sectionIndex_.find(Lower(section));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Line* IniFile::FindKey(const Section& section, const std::string& key)
{
    const auto it = section.index.find(Lower(key));
    return it == section.index.end() ? nullptr : &section.lines[it->second];
}

std::vector<std::string> IniFile::ReadSections() const
{
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    // Duplicate names, in any case, are listed once with the spelling of their first section.
    for (const Section& s : sections_)
        if (s.header && seen.insert(Lower(s.name)).second)
            names.push_back(s.name);
    return names;
}

std::vector<std::string> IniFile::ReadSection(const std::string& section) const
{
    std::vector<std::string> keys;
    for (auto& [key, value] : ReadSectionValues(section))
        keys.push_back(std::move(key));
    return keys;
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSectionValues(const std::string& section) const
{
    std::vector<std::pair<std::string, std::string>> values;
    const Section* s = Find(section);
    if (!s)
        return values;
    values.reserve(s->index.size());
    for (const Line& line : s->lines)
        if (line.first)
            values.emplace_back(line.key, Unquote(line.value));
    return values;
}

bool IniFile::SectionExists(const std::string& section) const
{
    return Find(section) != nullptr;
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const
{
    const Section* s = Find(section);
    return s && FindKey(*s, key);
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    const Section* s = Find(section);
    const Line* line = s ? FindKey(*s, key) : nullptr;
    return line ? Unquote(line->value) : def;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const
{
    const std::string text = ReadString(section, key, {});
    if (text.empty())
        return def;
    char* end = nullptr;
    // Only a 0x prefix selects base 16, e.g. "0x1F" gives 31; anything left after the number, as
    // in "12abc", gives def.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const long value = std::strtol(text.c_str(), &end, hex ? 16 : 10);
    return end && *end == '\0' ? int(value) : def;
}

bool IniFile::Save(const std::vector<Section>& sections) const
{
    std::string text;
    for (const Section& s : sections) {
        // The header is written from the name alone, so text after its bracket or blanks inside it
        // are not kept; the headerless section writes no header.
        if (s.header)
            text += "[" + s.name + "]" + eol_;
        for (const Line& line : s.lines) {
            text += line.raw;
            // Every line, the last included, ends with eol_.
            text += eol_;
        }
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an error
    // before then leaves the old file.
    QSaveFile file(QString::fromLocal8Bit(path_.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool IniFile::Commit(std::vector<Section>& next, bool indexed)
{
    if (!Save(next))
        return false;
    sections_ = std::move(next);
    // Indexed is passed only after appending a section: existing sections keep their positions,
    // and emplace adds only names not yet present.
    if (indexed) {
        for (size_t i = 0; i < sections_.size(); ++i)
            if (sections_[i].header)
                sectionIndex_.emplace(Lower(sections_[i].name), i);
    } else {
        IndexSections();
    }
    return true;
}

void IniFile::Put(Section& section, const std::string& key, const std::string& value)
{
    // raw keeps the value as given while value is trimmed, matching what Parse would make of the
    // line.
    Line line{key + "=" + value, key, Trim(value), true, true};
    const auto found = section.index.find(Lower(key));
    if (found != section.index.end()) {
        Line& old = section.lines[found->second];
        // The key keeps the spelling already in the file; later duplicate entries stay as they
        // are.
        line.raw = old.key + "=" + value;
        line.key = old.key;
        old = std::move(line);
        return;
    }
    // New keys go after the section's last entry, before trailing blank lines and comments.
    auto pos = section.lines.end();
    // Walks back over trailing non-entry lines: for the lines "a=1", "", ";x" the new entry goes
    // to position 1.
    while (pos != section.lines.begin() && !(pos - 1)->entry)
        --pos;
    // With no entry in the section, the entry goes before the first blank line, or at the end when
    // there is none.
    if (pos == section.lines.begin())
        pos =
            std::find_if(section.lines.begin(), section.lines.end(), [](const Line& l) { return Trim(l.raw).empty(); });
    // Every entry lies before pos, so no indexed line moves.
    const size_t at = size_t(pos - section.lines.begin());
    section.lines.insert(pos, std::move(line));
    section.index.emplace(Lower(key), at);
}

bool IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    return WriteStrings(section, {{key, value}});
}

bool IniFile::WriteStrings(const std::string& section, const std::vector<std::pair<std::string, std::string>>& entries)
{
    const std::string name = Trim(section);
    // A ']' in the name would end the header early when read back.
    if (name.empty() || !OneLine(name) || name.find(']') != std::string::npos)
        return false;
    for (const auto& [key, value] : entries)
        if (!KeyWritable(Trim(key)) || !OneLine(value))
            return false;
    // All checks are done before anything changes, and the changes go to a copy, so a rejected
    // entry or a failed save leaves sections_ as it was.
    std::vector<Section> next = sections_;
    const auto found = sectionIndex_.find(Lower(name));
    size_t at = found == sectionIndex_.end() ? next.size() : found->second;
    if (at == next.size()) {
        // A blank line separates the new section from the previous one unless one is already
        // there.
        if (!next.empty() && !next.back().lines.empty() && !Trim(next.back().lines.back().raw).empty())
            next.back().lines.push_back(Line{});
        next.push_back(Section{name, true, {}, {}});
    }
    for (const auto& [key, value] : entries)
        Put(next[at], Trim(key), value);
    // Put kept the section's index.
    return Commit(next, true);
}

bool IniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    return WriteString(section, key, std::to_string(value));
}

bool IniFile::EraseSection(const std::string& section)
{
    std::vector<Section> next = sections_;
    const auto before = next.size();
    // Every section of that name, in any case, goes, duplicates included.
    next.erase(std::remove_if(next.begin(), next.end(),
                              [&](const Section& s) { return s.header && SameText(s.name, section); }),
               next.end());
    if (next.size() == before)
        return true;
    return Commit(next);
}

bool IniFile::DeleteKey(const std::string& section, const std::string& key)
{
    std::vector<Section> next = sections_;
    bool changed = false;
    for (Section& s : next)
        if (s.header && SameText(s.name, section)) {
            // Removes every entry of the key in every section of that name, not only the first
            // entry that reads would see.
            auto end = std::remove_if(s.lines.begin(), s.lines.end(),
                                      [&](const Line& l) { return l.entry && SameText(l.key, key); });
            changed = changed || end != s.lines.end();
            s.lines.erase(end, s.lines.end());
        }
    if (!changed)
        return true;
    return Commit(next);
}

} // namespace plat
