// Runs every fuzz entry over its seed corpus and a few thousand seeded mutations of it, so that
// the ordinary test run catches what the fuzzers would.

#include "fuzztargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Entry = int (*)(const uint8_t*, size_t);

// The seeds and the crash inputs kept from earlier fuzz runs.
std::vector<std::string> LoadCorpus(const std::string& name)
{
    // Seeds come from the corpus directory, then the regression directory. A target with no
    // subdirectory in one of them is skipped there. directory_iterator order is unspecified, so
    // the seed each mutation starts from can differ between file systems.
    std::vector<std::string> seeds;
    for (const std::string& dir : {std::string(DCT_FUZZ_CORPUS_DIR), std::string(DCT_FUZZ_REGRESSION_DIR)}) {
        if (!std::filesystem::is_directory(dir + "/" + name))
            continue;
        for (const auto& file : std::filesystem::directory_iterator(dir + "/" + name)) {
            std::ifstream in(file.path(), std::ios::binary);
            // Each file is read whole in binary mode, so null bytes and line ends stay as stored.
            seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return seeds;
}

std::string Mutate(std::string input, const std::vector<std::string>& seeds, std::mt19937& rng)
{
    // Returns a value in [0, bound) and 0 when bound is 0, which avoids a modulo by zero on an
    // empty string or seed.
    auto pick = [&](size_t bound) { return bound == 0 ? size_t{0} : static_cast<size_t>(rng() % bound); };
    // Each input gets between 1 and 4 edits.
    int steps = 1 + static_cast<int>(rng() % 4);
    for (int s = 0; s < steps; ++s) {
        switch (rng() % 6) {
        case 0:
            if (!input.empty())
                input[pick(input.size())] ^= static_cast<char>(1u << (rng() % 8));
            break;
        case 1:
            if (!input.empty())
                input[pick(input.size())] = static_cast<char>(rng());
            break;
        case 2:
            // rng() % 36 indexes only the 36 listed characters and never reaches the literal's
            // terminating null.
            input.insert(pick(input.size() + 1), 1, "{}\"\\ <>/#.0123456789ABCDEFRCMSDPE-*\n"[rng() % 36]);
            break;
        case 3:
            if (!input.empty()) {
                size_t at = pick(input.size());
                // Erases 1 to 16 bytes, never past the end: with size 10 and at 7, pick(3) gives 0
                // to 2, so 1 to 3 bytes go.
                input.erase(at, 1 + pick(std::min<size_t>(16, input.size() - at)));
            }
            break;
        case 4:
            // Truncates to any length from 0 up to the full size.
            input.resize(pick(input.size() + 1));
            break;
        default: {
            // Splices in up to 64 bytes of a random seed; substr stops at the seed's end, and an
            // empty seed inserts nothing.
            const std::string& other = seeds[pick(seeds.size())];
            size_t from = pick(other.size());
            input.insert(pick(input.size() + 1), other.substr(from, 1 + pick(64)));
            break;
        }
        }
    }
    return input;
}

void RunCorpus(const std::string& name, Entry entry, int mutations)
{
    std::vector<std::string> seeds = LoadCorpus(name);
    // A target without seeds fails here instead of passing with nothing run.
    ASSERT_FALSE(seeds.empty()) << name;
    // A fixed seed makes every run try the same mutations, so a failure repeats.
    std::mt19937 rng(20240501);
    for (const std::string& seed : seeds)
        entry(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
    for (int i = 0; i < mutations; ++i) {
        // Mutations start from the seeds in turn, cycling through them by index.
        std::string input = Mutate(seeds[static_cast<size_t>(i) % seeds.size()], seeds, rng);
        entry(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
}

TEST(FuzzCorpus, Container)
{
    RunCorpus("container", dctfuzz::Container, 3000);
}

TEST(FuzzCorpus, Language)
{
    RunCorpus("language", dctfuzz::Language, 4000);
}

TEST(FuzzCorpus, Layout)
{
    RunCorpus("layout", dctfuzz::Layout, 4000);
}

TEST(FuzzCorpus, DataBlock)
{
    RunCorpus("datablock", dctfuzz::DataBlock, 3000);
}

TEST(FuzzCorpus, Description)
{
    RunCorpus("description", dctfuzz::Description, 3000);
}

TEST(FuzzCorpus, GroupConversion)
{
    RunCorpus("groupconversion", dctfuzz::GroupConversion, 5000);
}

TEST(FuzzCorpus, Project)
{
    RunCorpus("project", dctfuzz::Project, 2000);
}

TEST(FuzzCorpus, CommandXml)
{
    RunCorpus("cmdxml", dctfuzz::CommandXml, 4000);
}

TEST(FuzzCorpus, CommandTxt)
{
    RunCorpus("cmdtxt", dctfuzz::CommandTxt, 4000);
}

TEST(FuzzCorpus, SRecord)
{
    RunCorpus("srecord", dctfuzz::SRecord, 4000);
}

TEST(FuzzCorpus, Framing)
{
    RunCorpus("framing", dctfuzz::Framing, 4000);
}

TEST(FuzzCorpus, ReceiveFramer)
{
    RunCorpus("receiveframer", dctfuzz::ReceiveFramer, 3000);
}

#ifdef DCT_FUZZ_QT
// Built only with Qt, as those two entries need it.
TEST(FuzzCorpus, Ini)
{
    RunCorpus("ini", dctfuzz::Ini, 2000);
}

TEST(FuzzCorpus, Rtf)
{
    RunCorpus("rtf", dctfuzz::Rtf, 3000);
}
#endif

} // namespace
