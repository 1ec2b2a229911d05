/*
 * Collects every callback of the boot library into one process-wide Recorder, and gives the
 * BootTest fixture helpers that build serial and boot-data settings, write S-record files into the
 * temporary folder and point COM9 at a simulator. Callback appends each event, compares verify
 * blocks in state 81 with the file's data, and then lets a test's answer function replace the
 * reply byte. SetUp clears the library buffer and resets the shared recorder before each test.
 * TearDown clears the buffer again and removes the variable that Attach sets. Sequence, Count and
 * First query the recorded events afterwards.
 */
#include "bootfixture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace boottest {

namespace {

// Goes through unsigned char because std::toupper on a negative char is undefined; used so device
// and file data compare without regard to case.
std::string Upper(std::string s)
{
    for (auto& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

std::vector<int> Recorder::Sequence() const
{
    std::vector<int> seq;
    for (const auto& e : events) {
        // These frequent states are dropped wherever they occur, so they never split or appear in
        // a run.
        if (e.state == 6 || e.state == 7 || e.state == 12 || e.state == 81)
            continue;
        // Repeats collapse only when adjacent: events 70, 71, 71, 6, 71 give {70, 71}, because the
        // 6 is skipped before the comparison.
        if (seq.empty() || seq.back() != e.state)
            seq.push_back(e.state);
    }
    return seq;
}

size_t Recorder::Count(uint8_t state) const
{
    return size_t(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.state == state; }));
}

const Event* Recorder::First(uint8_t state) const
{
    // The pointer refers into events, so it becomes invalid once events grows past its capacity or
    // is cleared.
    for (const auto& e : events)
        if (e.state == state)
            return &e;
    return nullptr;
}

Recorder& CurrentRecorder()
{
    // A function-local static is needed because Callback is a plain function pointer without
    // context; the fixture's rec_ refers to this same object.
    static Recorder recorder;
    return recorder;
}

void Callback(const char* text, uint8_t state, int32_t kind, uint8_t* answer, uint32_t value1, uint32_t value2)
{
    Recorder& rec = CurrentRecorder();
    // EXPECT rather than ASSERT, so a wrong kind or a preset answer fails the test but the event
    // is still recorded.
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(*answer, 0);
    Event e{state, text, value1, value2};
    if (state == 71)
        e.text.assign(text, rec.blockBytes71); // a block that may hold zero bytes
    rec.events.push_back(e);
    if (state == 81) {
        // Device data after the prefix up to the check character before "$$", against the file's data.
        const std::string t = text;
        // With prefix "US032" and text "US032AB12C$$ab12": at is 0 and sep is 10, so device is
        // substr(5, 4) = "AB12", the check character C excluded; it matches "ab12" after Upper.
        const size_t at = t.find(rec.blockPrefix), sep = t.find("$$");
        std::string device;
        if (at != std::string::npos && sep != std::string::npos && sep > at + rec.blockPrefix.size())
            device = t.substr(at + rec.blockPrefix.size(), sep - 1 - at - rec.blockPrefix.size());
        // A missing "$$" always counts as a difference; a missing prefix leaves device empty, so
        // only an empty file part would match.
        if (sep == std::string::npos || Upper(device) != Upper(t.substr(sep + 2))) {
            rec.differences.push_back(value1);
            *answer = 2;
        }
    }
    // Runs after the built-in comparison, so a non-zero reply replaces the 2; a zero leaves the
    // earlier reply in place.
    if (rec.answer) {
        uint8_t a = rec.answer(rec.events.back());
        if (a)
            *answer = a;
    }
}

void BootTest::SetUp()
{
    DeleteBootBuffer();
    // rec_ is a reference to the static recorder, so this assignment resets the shared instance,
    // the answer function included.
    rec_ = Recorder{};
}

void BootTest::TearDown()
{
    DeleteBootBuffer();
    unsetenv("DCT_COM9");
}

TSERIALFRAME_SETTINGS BootTest::Serial(uint32_t rate) const
{
    // Value-initialised first, so address mode, block check mode and the unused prefix and postfix
    // bytes stay zero.
    TSERIALFRAME_SETTINGS s{};
    s.Prefix[0] = 0x02;
    s.Postfix[0] = '\r';
    s.Postfix[1] = '\n';
    s.DataBits = 8;
    s.Parity = 0;
    s.StopBits = 0;
    s.RxBufferSize = 1024;
    s.TxBufferSize = 1024;
    s.Timeout = 20;
    s.BaudRate = rate;
    // CopyText zero-fills the field and copies at most size - 1 characters, so the field always
    // ends in a zero.
    CopyText(s.PortName, sizeof s.PortName, kPort);
    return s;
}

BOOT_DATA_SET_SETTINGS BootTest::Data(uint8_t mode, uint32_t bootRate, const std::string& appPath) const
{
    BOOT_DATA_SET_SETTINGS d{};
    d.FillCharacter = 0xFF;
    d.BootMode = mode;
    d.Reserved = 2046;
    d.BootBaudRate = bootRate;
    CopyText(d.PortName, sizeof d.PortName, kPort);
    CopyText(d.ApplicationPath, sizeof d.ApplicationPath, appPath);
    // Routes all library events of this data set into the shared recorder.
    d.Callback = &Callback;
    return d;
}

std::string BootTest::File(const std::string& name, const std::vector<std::string>& lines) const
{
    const std::string path = dir_ / name;
    testsupport::WriteLines(path, lines);
    return path;
}

void BootTest::Attach(const testsupport::BootSimulator& device)
{
    setenv("DCT_COM9", device.DevicePath().c_str(), 1);
}

LoaderSet MakeLoaders()
{
    return {testsupport::LoaderImage("b_kernel.mot", 0x100000, 300, 11),
            testsupport::LoaderImage("b_erase.mot", 0x102000, 200, 12),
            testsupport::LoaderImage("b_config.mot", 0x101000, 100, 13),
            testsupport::LoaderImage("b_write.mot", 0x103000, 250, 14)};
}

void BootTest::UseLoaders(BOOT_DATA_SET_SETTINGS& d, const LoaderSet& l) const
{
    // Each loader file is written from its image before its path is copied, so the paths name
    // existing files.
    CopyText(d.KernelPath, sizeof d.KernelPath, File(l.kernel));
    CopyText(d.ErasePath, sizeof d.ErasePath, File(l.erase));
    CopyText(d.ConfigPath, sizeof d.ConfigPath, File(l.config));
    CopyText(d.WritePath, sizeof d.WritePath, File(l.write));
    d.KernelStart = l.kernel.base;
    d.EraseStart = l.erase.base;
    d.ConfigStart = l.config.base;
    d.WriteStart = l.write.base;
}

std::vector<std::string> Starting(const std::vector<std::string>& texts, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const auto& t : texts)
        if (t.compare(0, prefix.size(), prefix) == 0)
            out.push_back(t);
    return out;
}

} // namespace boottest
