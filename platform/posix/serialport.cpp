/*
 * Maps numbered COM ports to device nodes and drives them as raw serial lines through termios.
 * Open takes the device non-blocking with an advisory lock and the exclusive flag, then sets raw
 * mode, and Close releases both. Reads, writes and waits poll with millisecond deadlines measured
 * on the steady clock. Each failure stores an errno in error_ for LastErrorText and returns false
 * or -1. WaitEvent polls the port together with a WakeEvent, so another thread can end a wait
 * early.
 */
#include "posix/serialport.h"

#include "posix/wakeevent.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <string.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace plat {

namespace {

struct RateEntry {
    uint32_t rate;
    speed_t code;
};

// Only these rates are offered; SetSettings refuses any other rate, and GetSettings reports an
// unlisted speed as 0.
constexpr RateEntry kRates[] = {
    {1200, B1200},   {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},
    {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
};

bool RateCode(uint32_t rate, speed_t& code)
{
    for (const auto& e : kRates)
        if (e.rate == rate) {
            code = e.code;
            return true;
        }
    return false;
}

uint32_t RateOf(speed_t code)
{
    for (const auto& e : kRates)
        if (e.code == code)
            return e.rate;
    return 0;
}

// A standard serial device node exists for every possible UART; sysfs says whether one is behind it.
bool HasUartBehind(const std::string& path)
{
    const std::string prefix = "/dev/ttyS";
    if (path.compare(0, prefix.size(), prefix) != 0)
        return true;
    // substr(5) drops "/dev/", so /dev/ttyS0 reads /sys/class/tty/ttyS0/type; a type of 0 means no
    // UART, and an unreadable type counts as present.
    std::ifstream type("/sys/class/tty/" + path.substr(5) + "/type");
    int value = -1;
    if (!(type >> value))
        return true;
    return value != 0;
}

long Elapsed(std::chrono::steady_clock::time_point start)
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

} // namespace

std::string ComDevicePath(unsigned port)
{
    if (port < kFirstComPort || port > kLastComPort)
        return {};
    // An environment variable such as DCT_COM3 overrides the default node for that port; an empty
    // value is ignored.
    const std::string var = "DCT_COM" + std::to_string(port);
    if (const char* value = std::getenv(var.c_str()); value && *value)
        return value;
    // Default mapping: COM1 to COM16 go to ttyS0 to ttyS15, COM17 to COM24 go to ttyUSB0 to
    // ttyUSB7, and from COM25 on to ttyACM0 upward; e.g. COM18 gives /dev/ttyUSB1.
    if (port <= 16)
        return "/dev/ttyS" + std::to_string(port - 1);
    if (port <= 24)
        return "/dev/ttyUSB" + std::to_string(port - 17);
    return "/dev/ttyACM" + std::to_string(port - 25);
}

unsigned ComPortNumber(const std::string& name)
{
    // Accepts "COM" in any case followed by one or two digits without a leading zero, e.g. "com12"
    // gives 12; anything else, or a number above kLastComPort, gives 0.
    if (name.size() < 4 || name.size() > 5)
        return 0;
    for (size_t i = 0; i < 3; ++i)
        if ((name[i] & ~0x20) != "COM"[i])
            return 0;
    if (name[3] == '0')
        return 0;
    unsigned n = 0;
    for (size_t i = 3; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        n = n * 10 + static_cast<unsigned>(name[i] - '0');
    }
    return n <= kLastComPort ? n : 0;
}

bool PortExists(unsigned port)
{
    const std::string path = ComDevicePath(port);
    if (path.empty())
        return false;
    struct stat st {};
    // Must be a character device; then, for ttyS nodes, sysfs decides whether hardware is behind
    // it.
    if (::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    return HasUartBehind(path);
}

bool IsSupportedBaudRate(uint32_t rate)
{
    speed_t code;
    return RateCode(rate, code);
}

SerialPort::~SerialPort()
{
    Close();
}

SerialPort::SerialPort(SerialPort&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), error_(other.error_)
{
    // The source gives up its descriptor, so only one destructor closes it.
    other.fd_ = -1;
}

SerialPort& SerialPort::operator=(SerialPort&& other) noexcept
{
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        error_ = other.error_;
        other.fd_ = -1;
    }
    return *this;
}

// const, so error_ must be mutable; returning false lets callers write return Fail(...).
bool SerialPort::Fail(int error) const
{
    error_ = error;
    return false;
}

std::string SerialPort::LastErrorText() const
{
    return error_ ? std::string(strerror(error_)) : std::string();
}

bool SerialPort::Open(const std::string& devicePath)
{
    Close();
    // Opened non-blocking so the open does not wait for carrier and reads return at once; O_NOCTTY
    // keeps the port from becoming the controlling terminal.
    int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fail(errno);
    // Each refusal after the open closes the descriptor and records the errno that caused it.
    auto refuse = [&](int error) {
        ::close(fd);
        return Fail(error);
    };
    if (!::isatty(fd))
        return refuse(ENOTTY);
    // TIOCEXCL does not hold against a privileged process; the lock does.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return refuse(errno == EWOULDBLOCK ? EBUSY : errno);
    // TIOCEXCL then makes further opens of the device fail for unprivileged processes.
    if (::ioctl(fd, TIOCEXCL) != 0)
        return refuse(errno);

    termios tio{};
    // Once TIOCEXCL is set, each later failure clears it again before closing, as Close does.
    if (::tcgetattr(fd, &tio) != 0) {
        int error = errno;
        ::ioctl(fd, TIOCNXCL);
        return refuse(error);
    }
    // Raw mode that keeps the line format the device has.
    tio.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                                          IXANY | INPCK);
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tio.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag |= CLOCAL | CREAD;
    // Hardware flow control is switched off, and CLOCAL ignores the modem status lines so the port
    // works without carrier.
    tio.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
    // VMIN and VTIME of 0 make read return at once with whatever is queued; waiting is done with
    // poll instead.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        int error = errno;
        ::ioctl(fd, TIOCNXCL);
        return refuse(error);
    }
    fd_ = fd;
    path_ = devicePath;
    error_ = 0;
    return true;
}

bool SerialPort::Open(const std::string& devicePath, const LineSettings& settings)
{
    if (!Open(devicePath))
        return false;
    // A port that opened but would not take the settings is closed again, and SetSettings's error
    // is kept.
    if (!SetSettings(settings)) {
        int error = error_;
        Close();
        return Fail(error);
    }
    return true;
}

bool SerialPort::OpenCom(unsigned port, const LineSettings& settings)
{
    const std::string path = ComDevicePath(port);
    if (path.empty())
        return Fail(ENODEV);
    return Open(path, settings);
}

void SerialPort::Close()
{
    if (fd_ < 0)
        return;
    // Left set, the exclusive flag would refuse the next open while the other end of a pty stays open.
    ::ioctl(fd_, TIOCNXCL);
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

bool SerialPort::GetSettings(LineSettings& settings) const
{
    if (fd_ < 0)
        return Fail(EBADF);
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0)
        return Fail(errno);
    settings.baudRate = RateOf(cfgetospeed(&tio));
    switch (tio.c_cflag & CSIZE) {
    case CS5:
        settings.dataBits = 5;
        break;
    case CS6:
        settings.dataBits = 6;
        break;
    case CS7:
        settings.dataBits = 7;
        break;
    // CS8 and any other size bits read as 8.
    default:
        settings.dataBits = 8;
        break;
    }
    if (!(tio.c_cflag & PARENB))
        settings.parity = Parity::None;
#ifdef CMSPAR
    else if (tio.c_cflag & CMSPAR)
        settings.parity = (tio.c_cflag & PARODD) ? Parity::Mark : Parity::Space;
#endif
    else
        settings.parity = (tio.c_cflag & PARODD) ? Parity::Odd : Parity::Even;
    settings.stopBits = (tio.c_cflag & CSTOPB) ? StopBits::Two : StopBits::One;
    int lines = 0;
    if (::ioctl(fd_, TIOCMGET, &lines) == 0) {
        settings.dtr = (lines & TIOCM_DTR) != 0;
        settings.rts = (lines & TIOCM_RTS) != 0;
    } else {
        // Without modem lines, as on a pseudo-terminal, both are reported as set.
        settings.dtr = settings.rts = true;
    }
    return true;
}

bool SerialPort::SetSettings(const LineSettings& settings)
{
    if (fd_ < 0)
        return Fail(EBADF);
    // A baud rate of 0 leaves the current speed unchanged; dataBits of 5 to 8 index kSizes below,
    // e.g. 7 picks CS7.
    speed_t speed = B0;
    if ((settings.baudRate != 0 && !RateCode(settings.baudRate, speed)) || settings.dataBits < 5 ||
        settings.dataBits > 8)
        return Fail(EINVAL);
#ifndef CMSPAR
    if (settings.parity == Parity::Mark || settings.parity == Parity::Space)
        return Fail(EINVAL);
#endif
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0)
        return Fail(errno);
    if (settings.baudRate != 0) {
        cfsetispeed(&tio, speed);
        cfsetospeed(&tio, speed);
    }
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    tio.c_cflag = (tio.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | kSizes[settings.dataBits - 5];
    // The parity bits are cleared first so each case below sets exactly its own combination.
    tio.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD);
#ifdef CMSPAR
    tio.c_cflag &= ~static_cast<tcflag_t>(CMSPAR);
#endif
    switch (settings.parity) {
    case Parity::None:
        break;
    case Parity::Odd:
        tio.c_cflag |= PARENB | PARODD;
        break;
    case Parity::Even:
        tio.c_cflag |= PARENB;
        break;
#ifdef CMSPAR
    case Parity::Mark:
        // With CMSPAR, PARODD selects mark parity and its absence selects space parity.
        tio.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    case Parity::Space:
        tio.c_cflag |= PARENB | CMSPAR;
        break;
#else
    default:
        break;
#endif
    }
    if (settings.stopBits == StopBits::Two)
        tio.c_cflag |= CSTOPB;
    else
        tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
    if (::tcsetattr(fd_, TCSANOW, &tio) != 0)
        return Fail(errno);
    // A pseudo-terminal has no modem lines and refuses these; that is no error.
    Escape(settings.dtr ? EscapeFunction::SetDtr : EscapeFunction::ClrDtr);
    Escape(settings.rts ? EscapeFunction::SetRts : EscapeFunction::ClrRts);
    return true;
}

// Returns 1 when data is waiting, 0 on timeout, and -1 on failure with error_ set; the time left
// is recomputed after each interruption, so signals do not stretch the total wait.
int SerialPort::WaitInput(uint32_t timeoutMs) const
{
    pollfd p{fd_, POLLIN, 0};
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        long left = static_cast<long>(timeoutMs) - Elapsed(start);
        // A zero or spent timeout polls once without waiting.
        int r = ::poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            Fail(errno);
            return -1;
        }
        if (r == 0)
            return 0;
        if (p.revents & POLLIN)
            return 1;
        // Hang-up or error without data: the device has gone.
        Fail(EIO);
        return -1;
    }
}

// With no timeout, Read only takes what is already queued.
long SerialPort::Read(void* buffer, size_t max)
{
    return ReadWait(buffer, max, 0);
}

long SerialPort::ReadWait(void* buffer, size_t max, uint32_t timeoutMs)
{
    if (fd_ < 0) {
        Fail(EBADF);
        return -1;
    }
    if (max == 0)
        return 0;
    // A timeout, and EAGAIN after a wake with no data, both give 0, so 0 means nothing arrived in
    // time, not end of input.
    int w = WaitInput(timeoutMs);
    if (w <= 0)
        return w;
    for (;;) {
        ssize_t n = ::read(fd_, buffer, max);
        if (n > 0)
            return static_cast<long>(n);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return 0;
        // Readable but nothing to read: end of file, the other side hung up.
        Fail(n == 0 ? EIO : errno);
        return -1;
    }
}

long SerialPort::QueuedInput() const
{
    if (fd_ < 0) {
        Fail(EBADF);
        return -1;
    }
    pollfd p{fd_, POLLIN, 0};
    // A hang-up with no input left reports the device as gone; bytes still pending are counted
    // until they are read.
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(p.revents & POLLIN)) {
        Fail(EIO);
        return -1;
    }
    int queued = 0;
    if (::ioctl(fd_, FIONREAD, &queued) != 0) {
        Fail(errno);
        return -1;
    }
    return queued;
}

SerialPort::Events SerialPort::WaitEvent(WakeEvent& wake, uint32_t timeoutMs) const
{
    Events events;
    pollfd p[2] = {{wake.Descriptor(), POLLIN, 0}, {fd_, POLLIN, 0}};
    // With the port closed only the wake event is polled, so a wait can still be woken.
    const nfds_t count = fd_ >= 0 ? 2 : 1;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        long left = static_cast<long>(timeoutMs) - Elapsed(start);
        int r = ::poll(p, count, left > 0 ? static_cast<int>(left) : 0);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            Fail(errno);
            // failed is set only when a port was open; with none, a poll error leaves every event
            // false.
            events.failed = fd_ >= 0;
            return events;
        }
        break;
    }
    if (p[0].revents & POLLIN)
        events.woken = wake.Clear();
    if (count == 2) {
        events.input = (p[1].revents & POLLIN) != 0;
        // A hang-up with bytes still queued shows once they are read.
        if ((p[1].revents & (POLLHUP | POLLERR | POLLNVAL)) && !events.input) {
            Fail(EIO);
            events.failed = true;
        }
    }
    return events;
}

bool SerialPort::Write(const void* data, size_t count, uint32_t timeoutMs)
{
    if (fd_ < 0)
        return Fail(EBADF);
    const auto* bytes = static_cast<const uint8_t*>(data);
    const auto start = std::chrono::steady_clock::now();
    size_t done = 0;
    // Loops over partial writes; when the output queue is full (EAGAIN) it polls for room until
    // the total timeout, counted from the first write, runs out.
    while (done < count) {
        ssize_t n = ::write(fd_, bytes + done, count - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return Fail(errno);
        long left = static_cast<long>(timeoutMs) - Elapsed(start);
        if (left <= 0)
            return Fail(ETIMEDOUT);
        pollfd p{fd_, POLLOUT, 0};
        // An interrupted poll just falls through to another write, and the next pass recomputes
        // the time left.
        if (::poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR)
            return Fail(errno);
        if (p.revents & (POLLHUP | POLLERR | POLLNVAL))
            return Fail(EIO);
    }
    return true;
}

bool SerialPort::Purge(bool input, bool output)
{
    if (fd_ < 0)
        return Fail(EBADF);
    if (!input && !output)
        return true;
    // E.g. input only gives TCIFLUSH, and both give TCIOFLUSH.
    int which = input && output ? TCIOFLUSH : (input ? TCIFLUSH : TCOFLUSH);
    if (::tcflush(fd_, which) != 0)
        return Fail(errno);
    return true;
}

bool SerialPort::Escape(EscapeFunction function)
{
    if (fd_ < 0)
        return Fail(EBADF);
    int r = 0;
    int line = 0;
    switch (function) {
    case EscapeFunction::SetDtr:
        line = TIOCM_DTR;
        r = ::ioctl(fd_, TIOCMBIS, &line);
        break;
    case EscapeFunction::ClrDtr:
        line = TIOCM_DTR;
        r = ::ioctl(fd_, TIOCMBIC, &line);
        break;
    case EscapeFunction::SetRts:
        line = TIOCM_RTS;
        r = ::ioctl(fd_, TIOCMBIS, &line);
        break;
    case EscapeFunction::ClrRts:
        line = TIOCM_RTS;
        r = ::ioctl(fd_, TIOCMBIC, &line);
        break;
    case EscapeFunction::SetBreak:
        // SetBreak holds the line in break until ClrBreak.
        r = ::ioctl(fd_, TIOCSBRK);
        break;
    case EscapeFunction::ClrBreak:
        r = ::ioctl(fd_, TIOCCBRK);
        break;
    }
    // Fail returns false, so the result is true only when the ioctl succeeded.
    return r == 0 || Fail(errno);
}

} // namespace plat
