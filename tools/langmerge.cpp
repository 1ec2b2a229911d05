// langmerge <output> <fragment>...: joins language source fragments into one payload. Panels of the
// same name in several fragments become one panel (the first headline is kept), so that each area of
// the program can keep its texts in a file of its own. Text outside panels (comments) is dropped.

#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Panel {
    std::string headline; // as written, quotes included
    std::string body;
};

// Reads one quoted string starting at pos (after blanks); returns it with its quotes.
bool ReadQuoted(const std::string& text, size_t& pos, std::string& out)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    if (pos >= text.size() || text[pos] != '"')
        return false;
    size_t end = pos + 1;
    while (end < text.size() && text[end] != '"') {
        if (text[end] == '\\')
            ++end;
        ++end;
    }
    if (end >= text.size())
        return false;
    out = text.substr(pos, end + 1 - pos);
    pos = end + 1;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: langmerge <output> <fragment>...\n";
        return 2;
    }
    std::vector<std::string> order;
    std::map<std::string, Panel> panels;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "langmerge: " << argv[i] << ": cannot be read\n";
            return 1;
        }
        std::ostringstream content;
        content << in.rdbuf();
        const std::string text = content.str();
        size_t pos = 0;
        while ((pos = text.find('{', pos)) != std::string::npos) {
            const size_t start = pos++;
            std::string name, headline;
            if (!ReadQuoted(text, pos, name) || !ReadQuoted(text, pos, headline)) {
                std::cerr << "langmerge: " << argv[i] << ": panel at offset " << start
                          << ": expected a quoted name and headline\n";
                return 1;
            }
            // No closing brace may stand inside a text, so the first one ends the panel.
            const size_t close = text.find('}', pos);
            if (close == std::string::npos) {
                std::cerr << "langmerge: " << argv[i] << ": panel " << name << " has no closing brace\n";
                return 1;
            }
            auto [it, added] = panels.try_emplace(name);
            if (added) {
                order.push_back(name);
                it->second.headline = headline;
            }
            std::string body = text.substr(pos, close - pos);
            while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back())))
                body.pop_back();
            it->second.body += body;
            pos = close + 1;
        }
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "Language texts, joined from the fragments of one language.\n";
    for (const std::string& name : order)
        out << "\n"
            << "{ " << name << " " << panels[name].headline << panels[name].body << "\n}\n";
    out.close();
    if (!out) {
        std::cerr << "langmerge: " << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
