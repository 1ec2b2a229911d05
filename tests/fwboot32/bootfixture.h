#pragma once

#include "fwboot32.h"
#include "support/bootsimulator.h"
#include "support/srecordgen.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace boottest {

struct Event {
    uint8_t state;
    std::string text;
    uint32_t value1;
    uint32_t value2;
};

// Records every callback and answers it; in state 81 it compares the block as the boot dialog does.
struct Recorder {
    std::vector<Event> events;
    std::function<uint8_t(const Event&)> answer;
    std::string blockPrefix = "US032"; // what precedes the data in a read answer
    size_t blockBytes71 = 128;         // bytes of the state-71 text, its closing zero included
    std::vector<uint32_t> differences; // value1 of the blocks that differed

    // The states in order, each run of a repeated state taken once, without the frequent ones.
    std::vector<int> Sequence() const;
    size_t Count(uint8_t state) const;
    const Event* First(uint8_t state) const;
};

Recorder& CurrentRecorder();
void Callback(const char* text, uint8_t state, int32_t kind, uint8_t* answer, uint32_t value1, uint32_t value2);

// The loaders of a primary boot; the kernel is 300 bytes long.
struct LoaderSet {
    testsupport::FirmwareImage kernel, erase, config, write;
};
LoaderSet MakeLoaders();

// Each test gets a fresh library state, a temporary folder, COM9 on its simulator and short protocol waits.
class BootTest : public ::testing::Test {
protected:
    static constexpr const char* kPort = "COM9";

    void SetUp() override;
    void TearDown() override;

    // The normal frame: STX, text, CR LF; 20 ms per character.
    TSERIALFRAME_SETTINGS Serial(uint32_t rate = 9600) const;
    BOOT_DATA_SET_SETTINGS Data(uint8_t mode, uint32_t bootRate, const std::string& appPath) const;
    // Writes the image as an S-record file in the temporary folder.
    std::string File(const std::string& name, const std::vector<std::string>& lines) const;
    std::string File(const testsupport::FirmwareImage& image) const { return File(image.name, image.Lines()); }
    void Attach(const testsupport::BootSimulator& device);
    // Writes the loader files and enters their paths and load addresses.
    void UseLoaders(BOOT_DATA_SET_SETTINGS& data, const LoaderSet& loaders) const;

    testsupport::TempDir dir_;
    Recorder& rec_ = CurrentRecorder();
};

inline void CopyText(char* field, size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::strncpy(field, text.c_str(), size - 1);
}

std::vector<std::string> Starting(const std::vector<std::string>& texts, const std::string& prefix);

} // namespace boottest
