// unpack [--raw] <container> [<output>]: writes the payload of a scrambled saved-stream container
// to the output file or to standard output, as UTF-8 from Latin-1 unless --raw gives its bytes.

#include "mscsaveifstream.h"
#include "textcodec.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

int main(int argc, char** argv)
{
    bool raw = argc > 1 && std::string(argv[1]) == "--raw";
    int first = raw ? 2 : 1;
    if (argc - first < 1 || argc - first > 2) {
        std::cerr << "usage: unpack [--raw] <container> [<output>]\n";
        return 2;
    }
    const std::string source = argv[first];
    std::string payload;
    try {
        MscSaveIFStream in(source, std::ios::in, 1, 1);
        std::ostringstream text;
        text << in.rdbuf();
        payload = text.str();
    } catch (const std::exception& e) {
        std::cerr << "unpack: " << source << ": " << e.what() << "\n";
        return 1;
    }
    if (!raw)
        payload = textcodec::Latin1ToUtf8(payload);
    if (argc - first == 1) {
        std::cout.write(payload.data(), static_cast<std::streamsize>(payload.size()));
        return std::cout.good() ? 0 : 1;
    }
    std::ofstream out(argv[first + 1], std::ios::binary);
    out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
    out.close();
    if (!out) {
        std::cerr << "unpack: " << argv[first + 1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
