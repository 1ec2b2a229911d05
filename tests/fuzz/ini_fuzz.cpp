// The ini reader over arbitrary file contents: every section and key it lists is found again under its
// name, without regard to case, once each. (Writes sync the disk, too slow for a fuzzer; the tests
// cover them.)

#include "fuzztargets.h"
#include "qt/inifile.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One file of the process for every input, in memory where there is a memory file system: a
// truncating write to a disk can cost milliseconds.
const std::string& FilePath()
{
    static const std::string path = [] {
        std::string pattern =
            (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/dct-fuzz-ini-XXXXXX");
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int fd = ::mkstemp(name.data());
        if (fd >= 0)
            ::close(fd);
        std::atexit([] { std::remove(FilePath().c_str()); });
        return std::string(name.data());
    }();
    return path;
}

} // namespace

int dctfuzz::Ini(const uint8_t* data, size_t size)
{
    {
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    plat::IniFile ini(FilePath());
    std::set<std::string> sections;
    for (const std::string& section : ini.ReadSections()) {
        DCT_FUZZ_CHECK(sections.insert(Lower(section)).second);
        DCT_FUZZ_CHECK(ini.SectionExists(section));
        std::set<std::string> keys;
        for (const auto& [key, value] : ini.ReadSectionValues(section)) {
            DCT_FUZZ_CHECK(keys.insert(Lower(key)).second);
            DCT_FUZZ_CHECK(ini.ValueExists(Lower(section), key));
            DCT_FUZZ_CHECK(ini.ReadString(section, key, "\x01") == value);
        }
    }
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::Ini)
#endif
