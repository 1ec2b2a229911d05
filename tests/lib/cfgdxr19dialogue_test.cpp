#include "support/sim19device.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace {

// The simulated DXR 19 on its own, driven through the terminal side of its line as a program
// would, with the default framing (STX payload CR LF).
class RawLine {
public:
    explicit RawLine(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY))
    {
        termios raw{};
        if (fd_ >= 0 && ::tcgetattr(fd_, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(fd_, TCSANOW, &raw);
        }
    }
    ~RawLine()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Sends one frame and collects what comes back within the wait.
    std::string Ask(const std::string& payload, int waitMs = 300)
    {
        std::string frame = "\x02" + payload + "\r\n";
        EXPECT_EQ(static_cast<ssize_t>(frame.size()), ::write(fd_, frame.data(), frame.size()));
        std::string got;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) {
                char buffer[256];
                ssize_t n = ::read(fd_, buffer, sizeof buffer);
                if (n > 0)
                    got.append(buffer, static_cast<size_t>(n));
            }
        }
        return got;
    }

private:
    int fd_;
};

TEST(SimulatedDxr19, AnswersTheGroupDialogueAndKeepsWrittenGroups)
{
    testsupport::Sim19Device device(31);
    RawLine line(device.Line().PortPath());
    EXPECT_EQ("\x02"
              "13\r\n",
              line.Ask("13"));
    std::string list = line.Ask("3?AP");
    EXPECT_EQ(0u, list.find("\x02"
                            "3APCOa,COb,"));
    EXPECT_NE(std::string::npos, list.find(",BG,"));
    EXPECT_EQ("\x02"
              "3LKS:M12T01500\r\n",
              line.Ask("3?LK"));
    EXPECT_EQ("\x02"
              "3LK\r\n",
              line.Ask("3LKS7M01T00100"));
    EXPECT_EQ("S7M01T00100", device.GroupText("LK"));
    EXPECT_EQ("", line.Ask("3?XY"));
    EXPECT_EQ("", line.Ask("H"));

    device.SetExternalMemoryAnswer("");
    device.SetNoiseBefore("V", "NOISE");
    EXPECT_EQ("", line.Ask("8?PS"));
    EXPECT_EQ("\x02NOISE\r\n\x02"
              "DXR 19 V 1.02/A\r\n",
              line.Ask("V"));
    EXPECT_EQ((std::vector<std::string>{"LK"}), device.GroupsWritten());
}

} // namespace
