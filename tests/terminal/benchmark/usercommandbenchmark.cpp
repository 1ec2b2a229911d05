// A user-command file of 40,000 commands (about 640 KB): the ini read, the list dialog's load, the menu's
// second read and a save, each against the 0.2 s a user may wait on the GUI thread. Prints the elapsed
// time and the time the thread spent on the processor (on a shared machine the elapsed time also holds
// the waits for a processor), each the median of five for the steps that can be repeated alike, with
// their ratios to the limit; asserts no time.

#include "qt/inifile.h"
#include "support/tempdir.h"
#include "usercommandfile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <vector>

namespace {

constexpr double kLimitSeconds = 0.2;
constexpr int kCommands = 40000;

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool Measure(const char* what, const std::function<size_t()>& step, int repeats = 1)
{
    std::vector<double> elapsed, processor;
    size_t count = 0;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = ThreadSeconds();
        count = step();
        processor.push_back(ThreadSeconds() - cpu);
        elapsed.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double wall = Median(elapsed), cpu = Median(processor);
    std::printf("%-26s commands %6zu  elapsed %7.4f s  ratio %6.3f  processor %7.4f s  ratio %6.3f  (limit %4.2f s)\n",
                what, count, wall, wall / kLimitSeconds, cpu, cpu / kLimitSeconds, kLimitSeconds);
    return count == size_t(kCommands);
}

} // namespace

int main()
{
    testsupport::TempDir dir;
    const std::string path = dir / "many.ucf";
    {
        std::ofstream out(path, std::ios::binary);
        out << "[UserCommandFile]\r\n";
        for (int i = 0; i < kCommands; ++i)
            out << "Command" << i << "=\"V" << i % 10 << "\"\r\n";
    }
    std::vector<UserCommand> commands;
    bool ok =
        Measure("ini read", [&] { return plat::IniFile(path).ReadSectionValues(UserCommandFile::kSection).size(); });
    ok = Measure("list dialog load",
                 [&] {
                     UserCommandFile::Load(path, commands);
                     return commands.size();
                 }) &&
         ok;
    ok = Measure("menu read, file unchanged", [&] { return UserCommandFile::Read(path).size(); }) && ok;
    ok = Measure(
             "save",
             [&] { return UserCommandFile::Save(path, commands) ? UserCommandFile::Read(path).size() : size_t(0); }) &&
         ok;
    return ok ? 0 : 1;
}
