// pack [--raw] <source> <container>: writes a text payload into a scrambled saved-stream
// container. The source is UTF-8 and is stored as Latin-1, unless --raw stores its bytes as they are.

#include "mscsaveofstream.h"
#include "textcodec.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    bool raw = argc > 1 && std::string(argv[1]) == "--raw";
    int first = raw ? 2 : 1;
    if (argc - first != 2) {
        std::cerr << "usage: pack [--raw] <source> <container>\n";
        return 2;
    }
    const std::string source = argv[first];
    const std::string target = argv[first + 1];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "pack: " << source << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string payload = text.str();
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
