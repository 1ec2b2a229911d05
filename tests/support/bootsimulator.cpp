/*
 * Simulates a device's serial boot protocol on a pseudo-terminal. The constructor opens the pty
 * and starts a thread running Loop, which reads what the library writes to the master. Under
 * mutex_, Loop passes each byte to Take along with the rate the line is set to. Bytes arrive
 * either as a kernel-download handshake (KernelByte) or as STX…CR frames. Frame checks each frame
 * and hands it to ApplicationFrame or LoaderCommand, which change flash_, loaders_, listenRate_
 * and state_ and reply through Answer. The getters copy the recorded commands, frames, flash,
 * kernel and loaders under the same lock, and Settle waits for the master's input to drain.
 */
#include "support/bootsimulator.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace testsupport {

namespace {

constexpr uint8_t kStx = 0x02;
constexpr uint8_t kCr = 0x0D;
// The rate a device started as Start::Silent listens at, and the rate of the kernel handshake.
constexpr uint32_t kKernelRate = 9600;
// flash_ is this many bytes and starts erased to 0xFF.
constexpr uint32_t kFlashSize = 0x40000;
constexpr uint32_t kDxr5xApplicationArea = 0x8000; // what "UE" erases; below lies the boot area

uint32_t RateOfSpeed(speed_t s)
{
    switch (s) {
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    case B230400:
        return 230400;
    default:
        return 0;
    }
}

// "UC<n>0000": the rate the device listens at afterwards.
uint32_t SwitchedRate(const std::string& command)
{
    // Paired by index with kRates, e.g. "UC50000" selects 19200; 0 means no match, which
    // LoaderCommand treats as an unknown command.
    static const char* const kCodes[] = {"UC20000", "UC30000", "UC40000", "UC50000", "UC60000",
                                         "UC70000", "UC80000", "UC10000", "UC90000"};
    static const uint32_t kRates[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200, 128000, 256000};
    for (size_t i = 0; i < std::size(kCodes); ++i)
        if (command == kCodes[i])
            return kRates[i];
    return 0;
}

// Reads a fixed number of lower-case hex digits at pos, e.g. "UW0000a000…" with pos 2 and 8 digits
// gives 0xa000. It fails if the string is too short.
bool ParseHex(const std::string& s, size_t pos, size_t digits, uint32_t& value)
{
    if (pos + digits > s.size())
        return false;
    value = 0;
    for (size_t i = pos; i < pos + digits; ++i) {
        const char c = s[i];
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (d < 0)
            return false; // the device takes lower-case digits only
        value = value * 16 + uint32_t(d);
    }
    return true;
}

} // namespace

// The XOR of all bytes, kept to 7 bits and moved into the printable range. For example, "US0"
// gives 0x55^0x53^0x30 = 0x36, which is '6'; a result below 0x20 is raised by 0x20, and 0x7F
// becomes a space.
char BootBcc(const std::string& text)
{
    unsigned x = 0;
    for (unsigned char c : text)
        x ^= c;
    x &= 0x7F;
    if (x == 0x7F)
        return ' ';
    return char(x < 0x20 ? x + 0x20 : x);
}

// flashBase_ makes DXR 4 addresses start at 0xFC0000, so flash_ holds offsets from it.
// Start::Application and Start::Loader pick those states, and any other start begins in the kernel
// handshake.
BootSimulator::BootSimulator(const Options& options)
    : options_(options), flashBase_(options.family == Family::Dxr4 ? 0xFC0000 : 0),
      state_(options.start == Start::Application ? State::Application
                                                 : (options.start == Start::Loader ? State::Loader : State::Kernel)),
      listenRate_(options.start == Start::Silent ? kKernelRate : options.rate), flash_(kFlashSize, 0xFF),
      garbageLeft_(options.garbageAnswers), corruptLeft_(options.corruptAnswers)
{
    // posix_openpt, grantpt and unlockpt must all succeed before ptsname gives the slave's path;
    // any failure throws.
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal for the boot simulator");
    slavePath_ = ptsname(master_);
    // Holding the slave open keeps the line up while the library closes and reopens its port.
    slaveHold_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
    termios tio{};
    if (slaveHold_ < 0 || tcgetattr(slaveHold_, &tio) != 0)
        throw std::runtime_error("cannot hold the simulator's pseudo-terminal");
    // Raw mode keeps the line discipline from altering bytes such as CR or NUL.
    cfmakeraw(&tio);
    tcsetattr(slaveHold_, TCSANOW, &tio);
    // The thread starts last, after every member it reads has been set.
    thread_ = std::thread([this] { Loop(); });
}

BootSimulator::~BootSimulator()
{
    // Loop sees stop_ at the latest after its 10 ms poll timeout, so the join does not block for
    // long.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    ::close(slaveHold_);
    ::close(master_);
}

void BootSimulator::SetFlash(uint32_t address, const std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // address is absolute and is shifted by flashBase_ into flash_.
    std::copy(bytes.begin(), bytes.end(), flash_.begin() + (address - flashBase_));
}

void BootSimulator::Settle() const
{
    // Nothing waiting at the master twice in a row, checked under the lock the loop works under.
    for (int quiet = 0, i = 0; quiet < 2 && i < 400; ++i) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            int waiting = 0;
            quiet = (ioctl(master_, FIONREAD, &waiting) == 0 && waiting == 0) ? quiet + 1 : 0;
        }
        usleep(5000);
    }
}

std::vector<BootSimulator::Received> BootSimulator::Commands() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
}

std::vector<std::string> BootSimulator::CommandTexts() const
{
    std::vector<std::string> texts;
    // Commands takes the lock itself.
    for (const auto& c : Commands())
        texts.push_back(c.text);
    return texts;
}

std::vector<std::string> BootSimulator::RawFrames() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return rawFrames_;
}

std::vector<uint8_t> BootSimulator::Flash() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return flash_;
}

std::vector<uint8_t> BootSimulator::Kernel() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return kernel_;
}

std::vector<BootSimulator::Loader> BootSimulator::Loaders() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return loaders_;
}

// Not locked: it only queries the pty's termios.
uint32_t BootSimulator::LineRate() const
{
    // On a pty the master reports the slave's settings: the rate the library talks at.
    termios tio{};
    if (tcgetattr(master_, &tio) != 0)
        return 0;
    return RateOfSpeed(cfgetospeed(&tio));
}

void BootSimulator::Loop()
{
    uint8_t buf[4096];
    while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        // The short poll timeout lets the loop notice stop_.
        if (::poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN))
            continue;
        ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0)
            continue;
        bytesIn_ += size_t(n);
        // The rate is read once for each chunk, so all bytes of one read are judged at the same
        // rate.
        const uint32_t rate = LineRate();
        std::lock_guard<std::mutex> lock(mutex_);
        for (ssize_t i = 0; i < n; ++i)
            Take(buf[i], rate);
    }
}

// Writes again after partial writes and gives up silently on an error.
void BootSimulator::SendRaw(const std::string& bytes)
{
    bytesOut_ += bytes.size();
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

void BootSimulator::Answer(const std::string& text)
{
    // A boot answer is STX, the text, its check character, then CR LF.
    SendRaw(std::string(1, char(kStx)) + text + BootBcc(text) + "\r\n");
}

void BootSimulator::AppAnswer(const std::string& text)
{
    // The reply address is appAnswerAddress if set, otherwise appAddress; the check character is
    // added only when appBcc is on.
    SendRaw(std::string(1, char(kStx)) +
            (options_.appAnswerAddress.empty() ? options_.appAddress : options_.appAnswerAddress) + text +
            (options_.appBcc ? std::string(1, BootBcc(text)) : std::string()) + "\r\n");
}

void BootSimulator::Take(uint8_t c, uint32_t lineRate)
{
    // At a rate other than its own the device receives only noise.
    if (lineRate != listenRate_) {
        // Dropping inFrame_ discards a frame that was started at the right rate but continued at
        // the wrong one.
        inFrame_ = false;
        return;
    }
    if (state_ == State::Kernel) {
        KernelByte(c);
        return;
    }
    // An STX restarts a frame even in the middle of one. Bytes outside a frame are ignored, and
    // the frame keeps its STX and CR.
    if (c == kStx) {
        inFrame_ = true;
        frame_.assign(1, char(c));
    } else if (inFrame_) {
        frame_ += char(c);
        if (c == kCr) {
            inFrame_ = false;
            Frame(frame_, lineRate);
        }
    }
}

void BootSimulator::KernelByte(uint8_t c)
{
    // The sequence is: 0x00 is echoed and marks sync; 0x55 after sync gets 0xAA; two length bytes
    // (high first) are echoed; the data bytes are echoed; then one extra byte.
    switch (kernelStep_) {
    case KernelStep::Sync:
    case KernelStep::Synced:
        if (c == 0x00) {
            kernelStep_ = KernelStep::Synced;
            SendRaw(std::string(1, '\0'));
        } else if (c == 0x55 && kernelStep_ == KernelStep::Synced) {
            kernelStep_ = KernelStep::LengthHigh;
            SendRaw("\xAA");
        }
        break;
    case KernelStep::LengthHigh:
        kernelLength_ = uint32_t(c) << 8;
        kernelStep_ = KernelStep::LengthLow;
        SendRaw(std::string(1, char(c)));
        break;
    case KernelStep::LengthLow:
        kernelLength_ |= c;
        // A length of 0 skips straight to the extra byte.
        kernelStep_ = kernelLength_ ? KernelStep::Data : KernelStep::Extra;
        SendRaw(std::string(1, char(c)));
        break;
    case KernelStep::Data: {
        // The index is checked before the byte is stored, so kernelEchoFault 0 spoils the echo of
        // the first byte; a negative value never matches.
        const bool fault = int64_t(kernel_.size()) == options_.kernelEchoFault;
        kernel_.push_back(c);
        SendRaw(std::string(1, char(fault ? c ^ 0x5A : c)));
        if (kernel_.size() == kernelLength_)
            kernelStep_ = KernelStep::Extra;
        break;
    }
    case KernelStep::Extra:
        // The byte after the kernel starts it; it reports with 0xAA and acts as boot loader from then on.
        SendRaw("\xAA");
        state_ = State::Loader;
        break;
    }
}

void BootSimulator::Frame(const std::string& raw, uint32_t lineRate)
{
    rawFrames_.push_back(raw);
    // Strips the STX and the CR, e.g. "\x02US06\r" becomes "US06".
    const std::string text = raw.substr(1, raw.size() - 2);
    if (state_ == State::Application) {
        ApplicationFrame(text);
        return;
    }
    std::string command;
    if (text == "V") {
        command = text; // the probe comes without check character
    } else if (text.size() >= 2 && text.back() == BootBcc(text.substr(0, text.size() - 1))) {
        command = text.substr(0, text.size() - 1);
    } else {
        return; // a corrupt frame gets no answer
    }
    // The command is recorded before it is handled, so commands that get garbage or corrupt
    // answers are listed too.
    commands_.push_back({command, lineRate});
    LoaderCommand(command);
}

void BootSimulator::ApplicationFrame(const std::string& text)
{
    std::string command = text;
    // The address prefix and, with appBcc, a matching check character are removed only if present,
    // so a query without them is also taken.
    if (!options_.appAddress.empty()) {
        if (command.compare(0, options_.appAddress.size(), options_.appAddress) == 0)
            command.erase(0, options_.appAddress.size());
    }
    if (options_.appBcc && command.size() >= 2 && command.back() == BootBcc(command.substr(0, command.size() - 1)))
        command.pop_back();
    if (command == "V" || command == "VK" || command == "VB") {
        commands_.push_back({command, listenRate_});
        if (command == "V" && !options_.rawVersionAnswer.empty())
            SendRaw(options_.rawVersionAnswer);
        else
            AppAnswer(command == "V" ? options_.versionAnswer
                                     : (command == "VK" ? options_.kernelIdent : options_.bootIdent));
        return;
    }
    // Boot commands reach the application in the boot frame.
    if (text.size() < 2 || text.back() != BootBcc(text.substr(0, text.size() - 1)))
        return;
    command = text.substr(0, text.size() - 1);
    commands_.push_back({command, listenRate_});
    if (command == "UI0") {
        state_ = State::Loader;
        Answer("US0");
    } else if (options_.family == Family::Dxr4 && (command == "UD2" || command == "UD1")) {
        Answer(command == "UD2" ? options_.kernelIdent : options_.bootIdent);
    }
}

void BootSimulator::LoaderCommand(const std::string& command)
{
    // Each non-V command uses up one fault: first the garbage answers, then the corrupt ones,
    // whose check character has its low bit flipped. The command itself is not carried out.
    if (command != "V" && garbageLeft_ > 0) {
        --garbageLeft_;
        Answer("#?");
        return;
    }
    if (command != "V" && corruptLeft_ > 0) {
        --corruptLeft_;
        SendRaw("\x02US0" + std::string(1, char(BootBcc("US0") ^ 1)) + "\r\n");
        return;
    }
    if (!options_.neverAcknowledge.empty() &&
        command.compare(0, options_.neverAcknowledge.size(), options_.neverAcknowledge) == 0) {
        Answer("US1");
        return;
    }
    const std::string op = command.substr(0, 2);
    // The block length in decimal, as it appears in UW and UR commands.
    const std::string length = std::to_string(BlockSize());
    uint32_t address = 0;
    if (command == "V" || command == "UI0" || command == "UFE" || command == "UFW" || command == "UFR" ||
        command == "UFC" || command == "UFD") {
        Answer("US0");
    } else if (op == "UC" && SwitchedRate(command)) {
        Answer("US0");
        listenRate_ = SwitchedRate(command);
    } else if (op == "UE" && command.size() == 6) {
        const uint32_t from = options_.family == Family::Dxr4 ? 0 : kDxr5xApplicationArea;
        std::fill(flash_.begin() + from, flash_.end(), 0xFF);
        Answer("US0");
    } else if (op == "UW" && ParseHex(command, 2, 8, address) && command.compare(10, length.size(), length) == 0 &&
               command.size() == 10 + length.size() + 2 * BlockSize()) {
        WriteFlash(address, command.substr(10 + length.size()));
        Answer("US0");
    } else if (op == "UL" && ParseHex(command, 2, 8, address) && command.compare(10, 2, "32") == 0 &&
               command.size() == 12 + 64) {
        if (pendingLoader_.bytes.empty())
            pendingLoader_.start = address;
        for (size_t i = 12; i < command.size(); i += 2) {
            uint32_t b = 0;
            ParseHex(command, i, 2, b);
            pendingLoader_.bytes.push_back(uint8_t(b));
        }
        Answer("US0");
    } else if (command == "UA") {
        loaders_.push_back(pendingLoader_);
        pendingLoader_ = {};
        Answer("US0");
    } else if (op == "UR" && ParseHex(command, 2, 8, address) && command.substr(10) == length) {
        // The answer is US0, the length, and the flash in hex; with readsWithoutData it is US0
        // alone.
        Answer(options_.readsWithoutData ? "US0" : "US0" + length + ReadBack(address, BlockSize()));
    } else if (command == "UQ") {
        Answer("US0");
        // The acknowledgement goes out first; from then on, frames are read as application frames
        // at the configured rate.
        state_ = State::Application;
        listenRate_ = options_.rate;
    } else if (options_.family == Family::Dxr4 && (command == "UD2" || command == "UD1")) {
        Answer(command == "UD2" ? options_.kernelIdent : options_.bootIdent);
    } else {
        Answer("US1");
    }
}

void BootSimulator::WriteFlash(uint32_t address, const std::string& hex)
{
    // Hex pairs in order; a trailing odd digit is ignored, and bytes outside the flash are
    // dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        uint32_t b = 0;
        ParseHex(hex, i, 2, b);
        const uint64_t at = uint64_t(address) + i / 2;
        // Flash bits only go from 1 to 0; writing without an erase shows.
        if (at >= flashBase_ && at - flashBase_ < flash_.size())
            flash_[size_t(at - flashBase_)] &= uint8_t(b);
    }
}

std::string BootSimulator::ReadBack(uint32_t address, uint32_t length)
{
    std::string hex;
    for (uint32_t i = 0; i < length; ++i) {
        const uint64_t at = uint64_t(address) + i;
        // Addresses outside the flash read as 0xFF; readBackFault flips the low bit of the byte at
        // that absolute address.
        uint8_t b = (at >= flashBase_ && at - flashBase_ < flash_.size()) ? flash_[size_t(at - flashBase_)] : 0xFF;
        if (int64_t(at) == options_.readBackFault)
            b ^= 0x01;
        char buf[3];
        std::snprintf(buf, sizeof buf, "%02x", b);
        hex += buf;
    }
    return hex;
}

} // namespace testsupport
