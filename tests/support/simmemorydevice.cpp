/*
 * Simulates a device whose memory is read with PR and written with PT blocks over a SimDevice
 * bound to a COM port. The type code selects a Model giving memory size, writable range and
 * restart answer. Answer runs on the line's thread: it counts each request, decides whether the
 * set fault applies, dispatches H, V, PT and PR, and hands the answers to Send, which frames them
 * and counts frames and bytes. A fault starts at a request count taken relative to the SetFault
 * call and changes one aspect of the answers.
 */
#include "simmemorydevice.h"

#include <cstdio>

namespace testsupport {

namespace {

std::string Digits3(uint32_t v)
{
    char text[8];
    // Taken modulo 1000 so it always has three digits: 1234 gives "234".
    std::snprintf(text, sizeof text, "%03u", v % 1000);
    return text;
}

bool ParseDecimal(const std::string& text, size_t pos, size_t count, uint32_t& value)
{
    // Out of range or a non-digit gives false; value may then hold a partial number.
    if (pos + count > text.size())
        return false;
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
    }
    return true;
}

int Hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

SimMemoryDevice::Model SimMemoryDevice::ModelOf(uint16_t typeCode)
{
    switch (typeCode) {
    case 0x700:
    case 0x710:
    case 0x750:
    case 0x140:
    case 0x3040:
    case 0x3340:
    case 0x3440:
    case 0x3441:
        return {511, 0, 446, "S"};
    case 0xA00:
        return {511, 0, 511, "s"};
    case 0xB00:
        return {511, 446, 511, "S"};
    case 0x190:
    case 0x191:
        return {2048, 0, 2048, "S"};
    case 0x441:
    case 0x471:
    case 0x1201:
    case 0x1202:
        // The positioning models: the whole memory.
        return {894, 0, 894, "S"};
    // Unknown type codes get the same model as the positioning models.
    default:
        return {894, 0, 894, "S"};
    }
}

SimMemoryDevice::SimMemoryDevice(uint16_t typeCode, unsigned comPort, const SimFraming& framing)
    : typeCode_(typeCode), model_(ModelOf(typeCode)), line_(framing), memory_(model_.size, 0)
{
    line_.BindCom(comPort);
    line_.SetHandler([this](const std::string& payload) { return Answer(payload); });
}

// As SimDevice::Checksum mode 3 but not masked to 7 bits: XOR 0x05 gives 0x25, 0x7F gives 0x20,
// bytes from 0x80 pass unchanged.
char SimMemoryDevice::Bcc(const std::string& text)
{
    unsigned char x = 0;
    for (char c : text)
        x ^= static_cast<unsigned char>(c);
    if (x < 0x20)
        x = static_cast<unsigned char>(x + 0x20);
    else if (x == 0x7F)
        x = 0x20;
    return static_cast<char>(x);
}

std::vector<uint8_t> SimMemoryDevice::Memory() const
{
    std::lock_guard lock(mutex_);
    return memory_;
}

void SimMemoryDevice::SetMemory(const std::vector<uint8_t>& bytes)
{
    std::lock_guard lock(mutex_);
    memory_ = bytes;
    // Shorter input is padded with zeros and longer input cut to the model's size.
    memory_.resize(model_.size, 0);
}

void SimMemoryDevice::FillPattern(uint8_t seed)
{
    std::lock_guard lock(mutex_);
    // Values run from 1 to 255 and are never 0: seed 0 gives 1, 8, 15, ...
    for (size_t i = 0; i < memory_.size(); ++i)
        memory_[i] = static_cast<uint8_t>((i * 7 + seed) % 255 + 1);
}

void SimMemoryDevice::SetVersionAnswers(const std::vector<std::string>& answers)
{
    std::lock_guard lock(mutex_);
    versions_ = answers;
    versionsAsked_ = 0;
}

void SimMemoryDevice::SetFault(Fault fault, size_t fromRequest)
{
    std::lock_guard lock(mutex_);
    fault_ = fault;
    // Counted from now: fromRequest 0 makes the very next request faulty.
    faultFrom_ = requests_ + fromRequest;
}

size_t SimMemoryDevice::ProtectedWrites() const
{
    std::lock_guard lock(mutex_);
    return protectedWrites_;
}

size_t SimMemoryDevice::BlocksWritten() const
{
    std::lock_guard lock(mutex_);
    return blocksWritten_;
}

size_t SimMemoryDevice::Restarts() const
{
    std::lock_guard lock(mutex_);
    return restarts_;
}

size_t SimMemoryDevice::FramesSent() const
{
    std::lock_guard lock(mutex_);
    return framesSent_;
}

size_t SimMemoryDevice::BytesSent() const
{
    std::lock_guard lock(mutex_);
    return bytesSent_;
}

// Called on the line's thread with each accepted payload.
std::vector<std::string> SimMemoryDevice::Answer(const std::string& payload)
{
    std::unique_lock lock(mutex_);
    // Decided before the increment, so requests_ here is this request's index.
    const bool faulty = fault_ != Fault::None && requests_ >= faultFrom_;
    ++requests_;
    if (faulty && fault_ == Fault::Silent)
        return {};
    std::vector<std::string> answers;
    if (payload == "H") {
        // Counted even when NoRestart then leaves the restart unanswered.
        ++restarts_;
        if (faulty && fault_ == Fault::NoRestart)
            return {};
        answers.push_back(faulty && fault_ == Fault::RestartAnswersM ? "M" : model_.restartAnswer);
    } else if (payload == "V") {
        if (!versions_.empty()) {
            // Answers are given in turn with the last repeated: {"A","B"} answers A, B, B.
            answers.push_back(versions_[std::min(versionsAsked_, versions_.size() - 1)]);
            ++versionsAsked_;
        }
    } else if (payload.compare(0, 2, "PT") == 0) {
        answers = Write(payload, faulty);
    } else if (payload.compare(0, 2, "PR") == 0) {
        std::string answer = Read(payload, faulty);
        if (!answer.empty())
            answers.push_back(answer);
    }
    // Unlocked first, because Send takes mutex_ itself and writes to the line.
    lock.unlock();
    return Send(std::move(answers), faulty);
}

std::vector<std::string> SimMemoryDevice::Send(std::vector<std::string> answers, bool faulty)
{
    std::vector<std::string> frames;
    if (faulty && fault_ == Fault::Noise) {
        // Noise puts noiseCount_ frames "ER0", "ER1", ... ahead of the real answers.
        for (size_t i = 0; i < noiseCount_; ++i)
            frames.push_back("ER" + std::to_string(i % 10));
    }
    frames.insert(frames.end(), answers.begin(), answers.end());
    const bool badFrame = faulty && fault_ == Fault::BadFrameChecksum;
    size_t bytes = 0;
    for (const auto& frame : frames) {
        std::string framed = line_.Frame(frame, badFrame);
        bytes += framed.size();
        // Only with noise or a bad BCC are the frames sent here; otherwise they are returned, and
        // the line's Accept frames and sends them.
        if (badFrame || frames.size() > answers.size())
            line_.SendRaw(framed);
    }
    {
        std::lock_guard lock(mutex_);
        framesSent_ += frames.size();
        bytesSent_ += bytes;
    }
    // Frames already sent by hand are not given back to the line.
    if (badFrame || frames.size() > answers.size())
        return {};
    return frames;
}

std::vector<std::string> SimMemoryDevice::Write(const std::string& payload, bool faulty)
{
    // PT 30 <more> <ooo> <hex...> <bcc>
    uint32_t offset = 0;
    // At least 11 characters: "PT30", the more flag, three offset digits, one hex pair and the
    // BCC; the hex part, size minus 9, must be of even length.
    if (payload.size() < 11 || payload.compare(2, 2, "30") != 0 || !ParseDecimal(payload, 5, 3, offset) ||
        payload.back() != Bcc(payload.substr(0, payload.size() - 1)) || (payload.size() - 9) % 2 != 0)
        return {"PS2"};
    std::vector<uint8_t> bytes;
    for (size_t i = 8; i + 1 < payload.size() - 1; i += 2) {
        int h = Hex(payload[i]), l = Hex(payload[i + 1]);
        if (h < 0 || l < 0)
            return {"PS2"};
        bytes.push_back(static_cast<uint8_t>(h * 16 + l));
    }
    // A block running past the memory gets PS2; one outside the writable range gets PS1 and counts
    // as a protected write.
    if (offset + bytes.size() > model_.size)
        return {"PS2"};
    if (offset < model_.writableFirst || offset + bytes.size() > model_.writableEnd) {
        ++protectedWrites_;
        return {"PS1"};
    }
    // RefuseWrite answers PS1 without counting a protected write or touching memory.
    if (faulty && fault_ == Fault::RefuseWrite)
        return {"PS1"};
    for (size_t i = 0; i < bytes.size(); ++i)
        memory_[offset + i] = bytes[i];
    ++blocksWritten_;
    return {"PS0"};
}

std::string SimMemoryDevice::Read(const std::string& payload, bool faulty)
{
    // PR [30] <ooo> <nnn>
    size_t pos = payload.size() == 10 && payload.compare(2, 2, "30") == 0 ? 4 : 2;
    uint32_t offset = 0, count = 0;
    if (payload.size() != pos + 6 || !ParseDecimal(payload, pos, 3, offset) ||
        !ParseDecimal(payload, pos + 3, 3, count) || offset + count > model_.size)
        return {};
    uint32_t shownOffset = offset;
    // OtherOffset shifts only the first faulty read, and only when the shifted block still fits.
    if (faulty && fault_ == Fault::OtherOffset && requests_ - 1 == faultFrom_ && offset + 100 + count <= model_.size)
        offset = shownOffset = offset + 100;
    if (faulty && fault_ == Fault::OffsetBeyond)
        shownOffset = model_.size - count / 2;
    if (faulty && fault_ == Fault::ShortAnswer)
        count /= 2;
    // The flag is "0" once offset+100 reaches the size: with 511 bytes, offset 411 gives "0", 410
    // gives "1".
    std::string text = std::string("PT30") + (offset + 100 >= model_.size ? "0" : "1") + Digits3(shownOffset);
    for (uint32_t i = 0; i < count; ++i) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", memory_[offset + i]);
        text += hex;
    }
    if (faulty && fault_ == Fault::NotHex && text.size() > 10)
        text[10] = 'g';
    char bcc = Bcc(text);
    if (faulty && fault_ == Fault::BadBlockCheck)
        bcc = static_cast<char>(bcc == 'A' ? 'B' : 'A');
    return text + bcc;
}

} // namespace testsupport
