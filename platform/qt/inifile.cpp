#include "qt/inifile.h"

#include <QSaveFile>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace plat {

namespace {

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
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Unquote(const std::string& value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool OneLine(const std::string& s)
{
    return s.find_first_of("\r\n") == std::string::npos;
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path))
{
    Reload();
}

bool IniFile::Reload()
{
    sections_.clear();
    std::ifstream in(path_, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    Parse(text.str());
    return true;
}

void IniFile::Parse(const std::string& text)
{
    eol_ = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    sections_.push_back(Section{{}, false, {}});
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string raw = text.substr(pos, end - pos);
        pos = end + 1;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const std::string trimmed = Trim(raw);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.find(']') != std::string::npos) {
            sections_.push_back(Section{Trim(trimmed.substr(1, trimmed.find(']') - 1)), true, {}});
            continue;
        }
        Line line{raw, {}, {}, false};
        const auto eq = trimmed.find('=');
        if (!trimmed.empty() && trimmed.front() != ';' && eq != std::string::npos && eq > 0) {
            line.key = Trim(trimmed.substr(0, eq));
            line.value = Trim(trimmed.substr(eq + 1));
            line.entry = !line.key.empty();
        }
        sections_.back().lines.push_back(std::move(line));
    }
}

const IniFile::Section* IniFile::Find(const std::string& section) const
{
    for (const Section& s : sections_)
        if (s.header && SameText(s.name, section))
            return &s;
    return nullptr;
}

const IniFile::Line* IniFile::FindKey(const Section& section, const std::string& key)
{
    for (const Line& line : section.lines)
        if (line.entry && SameText(line.key, key))
            return &line;
    return nullptr;
}

std::vector<std::string> IniFile::ReadSections() const
{
    std::vector<std::string> names;
    for (const Section& s : sections_)
        if (s.header &&
            std::none_of(names.begin(), names.end(), [&](const std::string& n) { return SameText(n, s.name); }))
            names.push_back(s.name);
    return names;
}

std::vector<std::string> IniFile::ReadSection(const std::string& section) const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : ReadSectionValues(section))
        keys.push_back(key);
    return keys;
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSectionValues(const std::string& section) const
{
    std::vector<std::pair<std::string, std::string>> values;
    const Section* s = Find(section);
    if (!s)
        return values;
    for (const Line& line : s->lines)
        if (line.entry &&
            std::none_of(values.begin(), values.end(), [&](const auto& v) { return SameText(v.first, line.key); }))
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
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const long value = std::strtol(text.c_str(), &end, hex ? 16 : 10);
    return end && *end == '\0' ? int(value) : def;
}

bool IniFile::Save(const std::vector<Section>& sections) const
{
    std::string text;
    for (const Section& s : sections) {
        if (s.header)
            text += "[" + s.name + "]" + eol_;
        for (const Line& line : s.lines)
            text += line.raw + eol_;
    }
    QSaveFile file(QString::fromLocal8Bit(path_.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string k = Trim(key);
    const std::string name = Trim(section);
    if (k.empty() || name.empty() || !OneLine(k) || !OneLine(value) || !OneLine(name) ||
        k.find('=') != std::string::npos || k.front() == '[' || k.front() == ';' || name.find(']') != std::string::npos)
        return false;
    std::vector<Section> next = sections_;
    auto it =
        std::find_if(next.begin(), next.end(), [&](const Section& s) { return s.header && SameText(s.name, name); });
    if (it == next.end()) {
        if (!next.empty() && !next.back().lines.empty() && !Trim(next.back().lines.back().raw).empty())
            next.back().lines.push_back(Line{});
        next.push_back(Section{name, true, {}});
        it = next.end() - 1;
    }
    Line line{k + "=" + value, k, Trim(value), true};
    auto found =
        std::find_if(it->lines.begin(), it->lines.end(), [&](const Line& l) { return l.entry && SameText(l.key, k); });
    if (found != it->lines.end()) {
        line.raw = found->key + "=" + value;
        line.key = found->key;
        *found = line;
    } else {
        // New keys go after the section's last entry, before trailing blank lines and comments.
        auto pos = it->lines.end();
        while (pos != it->lines.begin() && !(pos - 1)->entry)
            --pos;
        if (pos == it->lines.begin())
            pos = std::find_if(it->lines.begin(), it->lines.end(), [](const Line& l) { return Trim(l.raw).empty(); });
        it->lines.insert(pos, line);
    }
    if (!Save(next))
        return false;
    sections_ = std::move(next);
    return true;
}

bool IniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    return WriteString(section, key, std::to_string(value));
}

bool IniFile::EraseSection(const std::string& section)
{
    std::vector<Section> next = sections_;
    const auto before = next.size();
    next.erase(std::remove_if(next.begin(), next.end(),
                              [&](const Section& s) { return s.header && SameText(s.name, section); }),
               next.end());
    if (next.size() == before)
        return true;
    if (!Save(next))
        return false;
    sections_ = std::move(next);
    return true;
}

bool IniFile::DeleteKey(const std::string& section, const std::string& key)
{
    std::vector<Section> next = sections_;
    bool changed = false;
    for (Section& s : next)
        if (s.header && SameText(s.name, section)) {
            auto end = std::remove_if(s.lines.begin(), s.lines.end(),
                                      [&](const Line& l) { return l.entry && SameText(l.key, key); });
            changed = changed || end != s.lines.end();
            s.lines.erase(end, s.lines.end());
        }
    if (!changed)
        return true;
    if (!Save(next))
        return false;
    sections_ = std::move(next);
    return true;
}

} // namespace plat
