/*
 * Runs a simulated device on the master side of a pseudo-terminal. The constructor opens the
 * terminal and starts a thread whose Loop polls, reads, logs the raw bytes and feeds them one at a
 * time to a prefix/suffix state machine. Each completed body goes to Accept, which checks BCC and
 * address, records the frame as received or refused, then answers through the handler as the
 * current mode says. Answers and unasked sends go out through Write, and CloseLine sets the
 * descriptor to -1, which Loop, Feed and Write all check.
 */
#include "simdevice.h"

#include "simline.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {

SimDevice::SimDevice(const Framing& framing) : framing_(framing)
{
    // Non-blocking so the loop thread and Write never hang on the master; grantpt and unlockpt
    // must succeed before the program can open the terminal side.
    int fd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0 || grantpt(fd) != 0 || unlockpt(fd) != 0 || !ptsname(fd)) {
        if (fd >= 0)
            ::close(fd);
        throw std::runtime_error("simulated device: no pseudo-terminal");
    }
    // ptsname returns a static buffer, so the path is copied at once.
    slavePath_ = ptsname(fd);
    master_ = fd;
    // The thread starts only after master_ holds the descriptor, because Loop reads it on each
    // pass.
    thread_ = std::thread([this] { Loop(); });
}

SimDevice::~SimDevice()
{
    // Loop sees the flag within about one 10 ms poll, so the join does not wait long.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    // Closed only after the join, so the loop thread never reads a descriptor that is already
    // closed.
    CloseLine();
    for (const auto& name : boundVars_)
        ::unsetenv(name.c_str());
}

void SimDevice::BindCom(unsigned port)
{
    // Port 3, for example, sets DCT_COM3 to the terminal path, overwriting any earlier value.
    std::string name = "DCT_COM" + std::to_string(port);
    ::setenv(name.c_str(), slavePath_.c_str(), 1);
    boundVars_.push_back(name);
}

void SimDevice::SetHandler(Handler handler)
{
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void SimDevice::SetScript(const std::map<std::string, std::vector<std::string>>& script)
{
    // The script is captured by value; a payload not in it yields an empty list, so the frame is
    // accepted but never answered.
    SetHandler([script](const std::string& payload) {
        auto it = script.find(payload);
        return it == script.end() ? std::vector<std::string>{} : it->second;
    });
}

std::vector<std::string> SimDevice::Received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::string> SimDevice::Refused() const
{
    std::lock_guard lock(mutex_);
    return refused_;
}

std::string SimDevice::RawReceived() const
{
    std::lock_guard lock(mutex_);
    return raw_;
}

bool SimDevice::WaitReceived(size_t count, std::chrono::milliseconds timeout) const
{
    return WaitUntil([&] { return Received().size() >= count; }, timeout);
}

bool SimDevice::WaitRaw(size_t bytes, std::chrono::milliseconds timeout) const
{
    return WaitUntil([&] { return RawReceived().size() >= bytes; }, timeout);
}

// XOR of all bytes, masked to 7 bits, then shifted by mode: for "AB" the XOR is 0x03, giving 0x33
// under mode 1, 0x23 under modes 2 and 3; mode 0 or any other mode leaves it as is.
char SimDevice::Checksum(const std::string& text, int mode)
{
    unsigned x = 0;
    for (unsigned char c : text)
        x ^= c;
    x &= 0x7F;
    if (mode == 1)
        x = x < 0x30 ? x + 0x30 : (x >= 0x70 ? x - 0x10 : x);
    else if (mode == 2)
        x = x < 0x20 ? x + 0x20 : x;
    else if (mode == 3)
        x = x < 0x20 ? x + 0x20 : (x == 0x7F ? 0x20 : x);
    return static_cast<char>(x);
}

std::string SimDevice::Frame(const std::string& payload, bool badChecksum) const
{
    std::string covered = framing_.address + payload;
    if (framing_.bccMode != 0) {
        char bcc = Checksum(covered, framing_.bccMode);
        // Flipping the low bit makes the sent BCC always differ from the correct one.
        covered.push_back(badChecksum ? static_cast<char>(bcc ^ 0x01) : bcc);
    }
    return framing_.prefix + covered + framing_.suffix;
}

void SimDevice::SendFrame(const std::string& payload)
{
    Write(Frame(payload));
}

void SimDevice::SendRaw(const std::string& bytes)
{
    Write(bytes);
}

void SimDevice::Write(const std::string& bytes)
{
    size_t done = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Partial writes and refusals of the non-blocking descriptor are retried every 2 ms; bytes
    // still unsent after two seconds are dropped without notice.
    while (done < bytes.size() && std::chrono::steady_clock::now() < end) {
        int fd = master_.load();
        if (fd < 0)
            return;
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void SimDevice::CloseLine()
{
    // The exchange lets only one caller close the descriptor, whether from Accept on the loop
    // thread, a test, or the destructor.
    int fd = master_.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

void SimDevice::Loop()
{
    char buffer[512];
    while (!stop_) {
        int fd = master_.load();
        if (fd < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, 10);
        if (ready <= 0 || !(p.revents & POLLIN)) {
            // Nobody holds the terminal side (POLLHUP): wait for the program to open it.
            if (ready > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        {
            std::lock_guard lock(mutex_);
            // Logged before framing, so bytes outside any frame still appear in RawReceived.
            raw_.append(buffer, static_cast<size_t>(n));
        }
        // Once Accept closed the line, the rest of this chunk is discarded.
        for (ssize_t i = 0; i < n && !IsLineClosed(); ++i)
            Feed(buffer[i]);
    }
}

void SimDevice::Feed(char c)
{
    const std::string& prefix = framing_.prefix;
    const std::string& suffix = framing_.suffix;
    // Bytes are skipped until the whole prefix matched; a mismatching byte that equals the
    // prefix's first byte starts a new match.
    if (prefixSeen_ < prefix.size()) {
        prefixSeen_ = c == prefix[prefixSeen_] ? prefixSeen_ + 1 : (c == prefix[0] ? 1 : 0);
        return;
    }
    // Suffix bytes are held back until the suffix completes or breaks; with suffix "\r\n",
    // "\r\r\n" puts the first "\r" in the body and ends the frame after "\n".
    if (suffixSeen_ < suffix.size() && c == suffix[suffixSeen_]) {
        ++suffixSeen_;
    } else {
        // A broken suffix belongs to the body.
        body_.append(suffix, 0, suffixSeen_);
        suffixSeen_ = 0;
        if (!suffix.empty() && c == suffix[0])
            suffixSeen_ = 1;
        else
            body_.push_back(c);
    }
    // With an empty suffix every byte after the prefix completes a one-byte frame.
    if (suffixSeen_ == suffix.size()) {
        std::string body;
        // The swap leaves body_ empty for the next frame.
        body.swap(body_);
        prefixSeen_ = suffixSeen_ = 0;
        Accept(body);
    }
}

void SimDevice::Accept(std::string body)
{
    const std::string received = body;
    bool ok = true;
    if (framing_.bccMode != 0) {
        // The last byte must be the BCC of everything before it, that is address and payload; an
        // empty body is refused.
        ok = !body.empty() && body.back() == Checksum(body.substr(0, body.size() - 1), framing_.bccMode);
        if (ok)
            body.pop_back();
    }
    if (ok && !framing_.address.empty()) {
        // With address "07", body "07V" is accepted as payload "V"; any other start is refused.
        ok = body.compare(0, framing_.address.size(), framing_.address) == 0;
        if (ok)
            body.erase(0, framing_.address.size());
    }
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        (ok ? received_ : refused_).push_back(ok ? body : received);
        // The handler is copied under the lock and run without it, so SetHandler may replace it
        // meanwhile.
        handler = handler_;
    }
    if (!ok)
        return; // a device does not answer a frame it refused
    // Read once, so a mode change during the answer does not mix behaviours.
    Mode mode = mode_;
    if (mode == Mode::Silent)
        return;
    if (mode == Mode::CloseLine) {
        CloseLine();
        return;
    }
    std::vector<std::string> answers = handler ? handler(body) : std::vector<std::string>{};
    for (const auto& answer : answers) {
        // Garbage wraps the answer text in fixed bytes with no prefix, address, BCC or suffix.
        if (mode == Mode::Garbage)
            Write("\x7f" + answer + "\x01\x1b");
        else
            Write(Frame(answer, mode == Mode::BadChecksum));
    }
}

} // namespace testsupport
