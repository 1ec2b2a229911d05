/*
 * Exercises the serial port layer against a pseudo-terminal: the test drives the master side
 * directly while the port under test opens the slave by name. Helpers point COM numbers at chosen
 * devices through environment variables and read from the port until enough bytes arrive. The
 * cases cover the mapping from COM number to device, existence checks, exclusive opening, line
 * settings, raw transfer in both directions, queue counts and purging, and failure once the master
 * hangs up.
 */
#include "posix/serialport.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// The master side of a pseudo-terminal; the slave is left for the port under test to open.
class Pty {
public:
    // The master is opened non-blocking and not as controlling terminal. If any setup step fails,
    // the slave name stays empty, and tests check for that before using it.
    Pty()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            slave_ = ptsname(master_);
    }
    ~Pty() { CloseMaster(); }
    const std::string& Slave() const { return slave_; }
    int Master() const { return master_; }
    void CloseMaster()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }
    // Polls in 20 ms slices until the expected number of bytes has arrived or the time is up, then
    // returns what it has, which may be short.
    std::string ReadMaster(size_t expected, int timeoutMs = 2000)
    {
        std::string got;
        auto start = std::chrono::steady_clock::now();
        while (got.size() < expected &&
               std::chrono::steady_clock::now() - start < std::chrono::milliseconds(timeoutMs)) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
                char buf[4096];
                ssize_t n = ::read(master_, buf, sizeof buf);
                if (n > 0)
                    got.append(buf, static_cast<size_t>(n));
            }
        }
        return got;
    }
    // Fails the current test if the master accepts fewer bytes than given.
    void WriteMaster(const std::string& s) { ASSERT_EQ(::write(master_, s.data(), s.size()), ssize_t(s.size())); }

private:
    int master_ = -1;
    std::string slave_;
};

// Sets the variable, overwriting any earlier value, and removes it again when the object leaves
// scope.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value) : name_(std::move(name))
    {
        setenv(name_.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv() { unsetenv(name_.c_str()); }

private:
    std::string name_;
};

// Makes up to 100 timed reads of 20 ms each, about two seconds in all, until the expected number
// of bytes has gathered. A negative read result is returned at once; otherwise the total count is
// returned.
long ReadAll(plat::SerialPort& port, std::string& out, size_t expected)
{
    char buf[256];
    for (int i = 0; i < 100 && out.size() < expected; ++i) {
        long n = port.ReadWait(buf, sizeof buf, 20);
        if (n < 0)
            return n;
        out.append(buf, static_cast<size_t>(n));
    }
    return static_cast<long>(out.size());
}

} // namespace

TEST(SerialPort, ComNumbersMapToDevices)
{
    // Cleared first so that a variable left in the environment cannot redirect COM3 in the table.
    unsetenv("DCT_COM3");
    const struct {
        unsigned port;
        const char* device;
    } table[] = {{0, ""},
                 {1, "/dev/ttyS0"},
                 {16, "/dev/ttyS15"},
                 {17, "/dev/ttyUSB0"},
                 {24, "/dev/ttyUSB7"},
                 {25, "/dev/ttyACM0"},
                 {32, "/dev/ttyACM7"},
                 {33, ""}};
    // COM1..16 map to ttyS0..15, 17..24 to ttyUSB0..7 and 25..32 to ttyACM0..7; 0 and 33 have no
    // device.
    for (const auto& row : table)
        EXPECT_EQ(plat::ComDevicePath(row.port), row.device) << "COM" << row.port;

    ScopedEnv env("DCT_COM3", "/dev/pts/77");
    // A DCT_COMn variable overrides the built-in device for that number.
    EXPECT_EQ(plat::ComDevicePath(3), "/dev/pts/77");

    const struct {
        const char* name;
        unsigned port;
    } names[] = {{"COM1", 1},  {"com32", 32}, {"Com7", 7}, {"COM33", 0}, {"COM0", 0},
                 {"COM01", 0}, {"COM", 0},    {"LPT1", 0}, {"COM1 ", 0}, {"COM100", 0}};
    // Only COM followed by 1..32, in any letter case, with no leading zeros and nothing after the
    // number, is recognised; anything else gives 0.
    for (const auto& row : names)
        EXPECT_EQ(plat::ComPortNumber(row.name), row.port) << row.name;
}

TEST(SerialPort, PortExistsLooksWithoutOpening)
{
    Pty pty;
    ASSERT_FALSE(pty.Slave().empty());
    {
        ScopedEnv env("DCT_COM5", pty.Slave());
        // If PortExists had kept the slave open, the open that follows would fail with EBUSY.
        EXPECT_TRUE(plat::PortExists(5));
        // Nothing was opened: the slave is still free for exclusive use.
        plat::SerialPort port;
        EXPECT_TRUE(port.Open(pty.Slave()));
    }
    {
        ScopedEnv env("DCT_COM5", "/nonexistent/tty");
        EXPECT_FALSE(plat::PortExists(5));
    }
    {
        ScopedEnv env("DCT_COM5", "/dev/null"); // a character device, but a real port would be a terminal
        plat::SerialPort port;
        // /dev/null exists but is no terminal, so opening it fails with ENOTTY.
        EXPECT_FALSE(port.Open("/dev/null"));
        EXPECT_EQ(port.LastError(), ENOTTY);
    }
    // Numbers with no device never exist.
    EXPECT_FALSE(plat::PortExists(0));
    EXPECT_FALSE(plat::PortExists(33));
}

TEST(SerialPort, OpenIsExclusiveAndReopensAfterClose)
{
    Pty pty;
    plat::SerialPort first;
    ASSERT_TRUE(first.Open(pty.Slave())) << first.LastErrorText();
    plat::SerialPort second;
    EXPECT_FALSE(second.Open(pty.Slave()));
    // A second open of a slave that is already open fails with EBUSY.
    EXPECT_EQ(second.LastError(), EBUSY);

    // The master stays open throughout; the port must be free again after each close.
    for (int i = 0; i < 3; ++i) {
        first.Close();
        EXPECT_FALSE(first.IsOpen());
        ASSERT_TRUE(second.Open(pty.Slave())) << "round " << i << ": " << second.LastErrorText();
        second.Close();
        ASSERT_TRUE(first.Open(pty.Slave()));
    }

    plat::SerialPort missing;
    EXPECT_FALSE(missing.Open("/nonexistent/tty"));
    EXPECT_EQ(missing.LastError(), ENOENT);
}

TEST(SerialPort, SettingsRoundTripAndRefusals)
{
    Pty pty;
    plat::SerialPort port;
    ASSERT_TRUE(port.Open(pty.Slave()));
    const plat::LineSettings table[] = {
        {1200, 8, plat::Parity::None, plat::StopBits::One, true, true},
        {9600, 7, plat::Parity::Even, plat::StopBits::Two, false, true},
        {57600, 8, plat::Parity::Odd, plat::StopBits::One, true, false},
        {115200, 5, plat::Parity::Mark, plat::StopBits::Two, false, false},
        {38400, 6, plat::Parity::Space, plat::StopBits::One, true, true},
    };
    for (const auto& s : table) {
        ASSERT_TRUE(port.SetSettings(s)) << s.baudRate << ": " << port.LastErrorText();
        plat::LineSettings got;
        // Zeroed first, so a GetSettings that left the rate untouched could not pass.
        got.baudRate = 0;
        ASSERT_TRUE(port.GetSettings(got));
        // The pty driver always reports eight data bits without parity; rate and stop bits stay as set.
        EXPECT_EQ(got.baudRate, s.baudRate);
        EXPECT_EQ(got.stopBits, s.stopBits) << s.baudRate;
    }

    // A refused setting changes nothing.
    const plat::LineSettings good{19200, 8, plat::Parity::None, plat::StopBits::One, true, true};
    ASSERT_TRUE(port.SetSettings(good));
    // 56000 and 128000 are not supported rates, and 9 and 4 lie outside the five to eight data
    // bits accepted above; the other fields keep their defaults.
    for (auto bad : {plat::LineSettings{56000}, plat::LineSettings{128000}, plat::LineSettings{9600, 9},
                     plat::LineSettings{9600, 4}}) {
        EXPECT_FALSE(port.SetSettings(bad)) << bad.baudRate << "/" << int(bad.dataBits);
        plat::LineSettings got;
        ASSERT_TRUE(port.GetSettings(got));
        EXPECT_EQ(got.baudRate, 19200u);
        EXPECT_EQ(got.stopBits, plat::StopBits::One);
    }
    // A rate of 0 leaves the line's rate and sets the rest.
    ASSERT_TRUE(port.SetSettings({0, 8, plat::Parity::None, plat::StopBits::Two}));
    plat::LineSettings kept0;
    ASSERT_TRUE(port.GetSettings(kept0));
    EXPECT_EQ(kept0.baudRate, 19200u);
    EXPECT_EQ(kept0.stopBits, plat::StopBits::Two);
    EXPECT_FALSE(plat::IsSupportedBaudRate(14400));
    EXPECT_TRUE(plat::IsSupportedBaudRate(115200));

    // The settings stay with the device for the next open; opening does not reset them.
    ASSERT_TRUE(port.SetSettings({4800, 7, plat::Parity::Odd, plat::StopBits::Two}));
    port.Close();
    ASSERT_TRUE(port.Open(pty.Slave()));
    plat::LineSettings kept;
    ASSERT_TRUE(port.GetSettings(kept));
    EXPECT_EQ(kept.baudRate, 4800u);
    EXPECT_EQ(kept.stopBits, plat::StopBits::Two);

    // A pseudo-terminal has no modem lines or break; the calls fail cleanly or succeed, but never hang.
    for (auto f : {plat::EscapeFunction::SetDtr, plat::EscapeFunction::ClrDtr, plat::EscapeFunction::SetRts,
                   plat::EscapeFunction::ClrRts, plat::EscapeFunction::SetBreak, plat::EscapeFunction::ClrBreak})
        port.Escape(f);
    // The results of the calls are ignored; the test only checks that the port is still open.
    EXPECT_TRUE(port.IsOpen());
}

TEST(SerialPort, RawBytesBothWaysQueuedCountAndPurge)
{
    Pty pty;
    plat::SerialPort port;
    ASSERT_TRUE(port.Open(pty.Slave(), plat::LineSettings{}));

    // Raw mode: CR, LF, control characters and 0x00 pass unchanged in both directions.
    const std::string bytes("\x02"
                            "UI0,\r\n\x00\x03\x7f\xff\x11\x13",
                            13);
    // The explicit length of 13 keeps the 0x00 byte, which would otherwise end the literal. The
    // loop below gives the data up to about 200 ms to reach the slave's input queue.
    pty.WriteMaster(bytes);
    for (int i = 0; i < 100 && port.QueuedInput() < long(bytes.size()); ++i)
        usleep(2000);
    EXPECT_EQ(port.QueuedInput(), long(bytes.size()));
    std::string got;
    ASSERT_EQ(ReadAll(port, got, bytes.size()), long(bytes.size()));
    EXPECT_EQ(got, bytes);

    ASSERT_TRUE(port.Write(bytes.data(), bytes.size(), 1000));
    EXPECT_EQ(pty.ReadMaster(bytes.size()), bytes);

    // Nothing waiting: a read returns at once, a timed read after its time.
    char c;
    EXPECT_EQ(port.Read(&c, 1), 0);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port.ReadWait(&c, 1, 50), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(45));

    pty.WriteMaster("stale");
    for (int i = 0; i < 100 && port.QueuedInput() < 5; ++i)
        usleep(2000);
    // Purging both directions drops the five stale bytes, so nothing is counted or read
    // afterwards.
    ASSERT_TRUE(port.Purge(true, true));
    EXPECT_EQ(port.QueuedInput(), 0);
    EXPECT_EQ(port.ReadWait(&c, 1, 20), 0);
}

TEST(SerialPort, WriteFailsWhenTimeRunsOutAndReadFailsAfterHangUp)
{
    Pty pty;
    plat::SerialPort port;
    ASSERT_TRUE(port.Open(pty.Slave(), plat::LineSettings{}));

    // Nobody reads the master, so the queue fills and the write must give up at its time limit.
    std::vector<uint8_t> lots(4 << 20, 0x55);
    auto start = std::chrono::steady_clock::now();
    // 4 << 20 is 4 MiB. The write must report ETIMEDOUT after roughly 100 ms and well within five
    // seconds.
    EXPECT_FALSE(port.Write(lots.data(), lots.size(), 100));
    EXPECT_EQ(port.LastError(), ETIMEDOUT);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // Once the master is closed, a timed read and the queue count both return -1 and writing
    // fails.
    pty.CloseMaster();
    char c;
    EXPECT_EQ(port.ReadWait(&c, 1, 100), -1);
    EXPECT_EQ(port.QueuedInput(), -1);
    EXPECT_FALSE(port.Write("x", 1, 100));
    port.Close();
}
