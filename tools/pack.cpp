// pack [--raw] [--depfile <file>] <source> <container>: writes a text payload into a scrambled
// saved-stream container. The source is UTF-8 and is stored as Latin-1, unless --raw stores its bytes
// as they are. A layout (*.cfg.txt) or standard-value (*.std.txt) source that takes text from other
// sources is expanded first; --depfile names those sources for the build.

#include "datasource.h"
#include "mscsaveofstream.h"
#include "textcodec.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool EndsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool raw = false;
    std::string depfile;
    while (!args.empty() && args[0].rfind("--", 0) == 0) {
        if (args[0] == "--raw") {
            raw = true;
            args.erase(args.begin());
        } else if (args[0] == "--depfile" && args.size() > 1) {
            depfile = args[1];
            args.erase(args.begin(), args.begin() + 2);
        } else {
            break;
        }
    }
    if (args.size() != 2) {
        std::cerr << "usage: pack [--raw] [--depfile <file>] <source> <container>\n";
        return 2;
    }
    const std::string source = args[0];
    const std::string target = args[1];
    std::string payload;
    try {
        if (EndsWith(source, ".cfg.txt"))
            payload = datasource::ExpandLayout(source);
        else if (EndsWith(source, ".std.txt"))
            payload = datasource::ExpandStandard(source);
        else {
            std::ifstream in(source, std::ios::binary);
            if (!in) {
                std::cerr << "pack: " << source << ": cannot be read\n";
                return 1;
            }
            std::ostringstream text;
            text << in.rdbuf();
            payload = text.str();
        }
        if (!depfile.empty()) {
            std::ofstream deps(depfile, std::ios::trunc);
            deps << target << ":";
            for (const std::string& file : datasource::Dependencies(source))
                deps << " " << file;
            deps << "\n";
        }
    } catch (const datasource::SourceError& e) {
        std::cerr << "pack: " << e.what() << "\n";
        return 1;
    }
    try {
        if (!raw)
            payload = textcodec::Utf8ToLatin1(payload);
    } catch (const textcodec::CodecError& e) {
        std::cerr << "pack: " << source << ": " << e.what() << "\n";
        return 1;
    }
    MscSaveOFStream out(target, std::ios::out, 1);
    out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
    out.Close();
    if (out.fail()) {
        std::cerr << "pack: " << target << ": cannot be written\n";
        return 1;
    }
    return 0;
}
