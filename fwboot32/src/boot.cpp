/*
 * Implements the shared part of the boot procedures: the callback wrapper, the probes that find
 * what the device runs, and a step engine that sends boot commands over the serial frame. Run
 * checks the boot rate, then either evaluates the device and downloads (mode 1) or runs script 8
 * to read the application back (mode 0); ModeGuard restores the mode byte that the probes change.
 * RunScript copies one of nine fixed step lists and moves a single step variable through building
 * a command, sending it, reporting progress, receiving the acknowledgement and going to the next
 * entry. Block size, reads per frame, erase command, image base and which scripts exist come from
 * the procedure's virtual methods.
 */
#include "boot.h"

#include "bootexpn.h"

#include "posix/serialport.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace fwboot {

namespace {

// Step numbers of the script engine.
enum Step : int {
    kIdentify = 0,
    kFlashErase = 10,
    kFlashWrite = 11,
    kFlashRead = 12,
    kFlashConfig = 13,
    kFlashD = 14,
    kActivate = 16,
    kErase = 20,
    kQuit = 25,
    kSend = 30,
    kReceive = 31,
    kProgress = 32,
    kWriteBlock = 45,
    kWriteBlock2 = 46,
    kEraseLoader = 47,
    kConfigLoader = 48,
    kWriteLoader = 49,
    kReadLoader = 50,
    kInfoLoader = 51,
    kReadBlock = 52,
    kRateSwitch = 70,
    kReopenAtBootRate = 71,
    kRangeControlBlock = 80,
    kRangeApplication = 81,
    kRangeBootControlBlock = 82,
    kRangeBoot = 83,
    kNextEntry = 99,
    kEnd = 100,
};

// No case and no command text handles this value, so reaching it ends the script just as kEnd
// does.
constexpr int kNoStep = 1000;
// Both the receive and the retry decrement: 3 becomes 2 on the first receive, 1 on the retry and 0
// on the second receive, so each command is sent at most twice.
constexpr int kAttempts = 3;
constexpr size_t kStepListSize = 256;

struct Script {
    std::vector<int> steps;
    bool fromLoaderStart; // position 0 and the loader's end as limit
    bool atSetRate;       // else the standard frame's 9600 bit/s
};

// Indexed by script number 0..8; RunScript asks for a list only when HasScript returns true.
const Script& ScriptOf(int n)
{
    static const Script kScripts[] = {
        {{0, 13, 70, 71, 10, 20, 11, 80, 45, 81, 46, 25}, false, true},
        {{13, 70, 71, 10, 20, 11, 80, 45, 81, 46, 25}, false, true},
        {{71, 82, 45, 83, 46, 80, 45, 81, 46, 100}, false, true},
        {{47, 16, 20, 100}, true, false},
        {{48, 16, 70, 71, 100}, true, false},
        {{71, 49, 16, 100}, true, true},
        {{71, 50, 16, 100}, true, true},
        {{71, 51, 16, 100}, true, true},
        {{0, 13, 70, 71, 12, 52, 25}, false, true},
    };
    return kScripts[n];
}

// Steps that have a fixed command text; null sends the loop on to its switch.
const char* CommandOf(int step)
{
    switch (step) {
    case kIdentify:
        return "UI0";
    case kFlashErase:
        return "UFE";
    case kFlashWrite:
        return "UFW";
    case kFlashRead:
        return "UFR";
    case kFlashConfig:
        return "UFC";
    case kFlashD:
        return "UFD";
    case kActivate:
        return "UA";
    case kQuit:
        return "UQ";
    default:
        return nullptr;
    }
}

// Any step not listed, kInfoLoader included, maps to the info loader.
ImageKind LoaderOf(int step)
{
    switch (step) {
    case kEraseLoader:
        return ImageKind::Erase;
    case kConfigLoader:
        return ImageKind::Config;
    case kWriteLoader:
        return ImageKind::Write;
    case kReadLoader:
        return ImageKind::Read;
    default:
        return ImageKind::Info;
    }
}

bool StartsWithAck(const std::string& answer)
{
    // U and S match in either case and the 0 matches exactly, so "us0" also acknowledges.
    return answer.size() >= 3 && std::toupper(static_cast<unsigned char>(answer[0])) == 'U' &&
           std::toupper(static_cast<unsigned char>(answer[1])) == 'S' && answer[2] == '0';
}

std::string Address8(uint32_t address)
{
    char buf[16];
    // Eight lowercase hex digits, zero-padded, e.g. 0x7F80 gives "00007f80".
    std::snprintf(buf, sizeof buf, "%08x", address);
    return buf;
}

} // namespace

std::string RateSwitchCommand(uint32_t rate)
{
    // Matches by hundreds, so 115200 and 115250 both give "UC80000"; CheckBootRate then asks the
    // port for the rounded 115200.
    switch (rate / 100) {
    case 24:
        return "UC20000";
    case 48:
        return "UC30000";
    case 96:
        return "UC40000";
    case 192:
        return "UC50000";
    case 384:
        return "UC60000";
    case 576:
        return "UC70000";
    case 1152:
        return "UC80000";
    case 1280:
        return "UC10000";
    case 2560:
        return "UC90000";
    default:
        return {};
    }
}

uint8_t BOOT::Ask(uint8_t state, const std::string& text, uint32_t value1, uint32_t value2)
{
    BOOT_PROGRESS_CALLBACK callback = Set().callback;
    if (!callback)
        return 0;
    uint8_t answer = 0;
    // kind is always 2 and answer starts at 0, so a callback that leaves the answer untouched lets
    // the run continue.
    callback(text.c_str(), state, 2, &answer, value1, value2);
    return answer;
}

void BOOT::Notify(uint8_t state, uint32_t value1, uint32_t value2, const std::string& text)
{
    if (Ask(state, text, value1, value2) != 0)
        Fail(kBootCancelled);
}

void BOOT::CheckBootRate() const
{
    // Without a switch command the device would be left at the old rate; the port must also offer the rate.
    const uint32_t rate = Set().bootRate;
    if (RateSwitchCommand(rate).empty() || !plat::IsSupportedBaudRate(rate / 100 * 100))
        throw TCOMM_EXPN{kCommBaudRate};
}

void BOOT::FailAtLine(uint8_t code, const std::string& path, uint32_t line)
{
    // The caller's answer cannot undo the error.
    Ask(8, path, line, 0);
    Fail(code);
    std::abort(); // Fail throws; this only tells the compiler
}

std::string BOOT::Exchange(TSERIALFRAME& frame, const std::string& text, uint32_t reads)
{
    frame.Send(text);
    return frame.ReceiveFrame(reads);
}

TSERIALFRAME BOOT::BootFrame(uint32_t rate) const
{
    TSERIALFRAME frame(TSERIALFRAME::Standard::WithBcc);
    frame.SetPortName(Set().frame.GetPortName());
    // A rate of 0 leaves the standard frame's own rate.
    if (rate != 0)
        frame.SetBaudRate(rate);
    return frame;
}

void BOOT::Run(uint8_t mode)
{
    // Other modes return before the guard is made, so the mode byte is left untouched.
    if (mode != 0 && mode != 1)
        return;
    ModeGuard guard(Set().mode);
    CheckBootRate();
    if (mode == 1) {
        EvaluateDeviceState();
        Download();
        return;
    }
    // Verify path: script 8 reads the application back between states 80 and 82.
    Notify(80);
    RunScript(8);
    Notify(82);
    Notify(83);
}

void BOOT::LoadApplication()
{
    Notify(70);
    Set().LoadImages(*this, Set().appPath, ImageKind::Application);
    Set().ReadControlBlocks(*this);
    Notify(71, 0, 0, ControlBlockText());
}

std::string BOOT::ProbeOnLineSettings(uint8_t& bootMode)
{
    TSERIALFRAME& frame = Set().frame;
    // The caller's mode byte is handed back before it is overwritten with device state 0.
    bootMode = Set().mode;
    Notify(0);
    Set().mode = 0;
    frame.Open();
    PortCloser closer(frame);
    return Exchange(frame, "V", kProbeReads);
}

void BOOT::Identify(TSERIALFRAME& frame, const char* first, const char* second)
{
    Set().mode = 1;
    Notify(1);
    frame.Open();
    PortCloser closer(frame);
    Notify(2, 0, 0, Exchange(frame, first, kProbeReads));
    Notify(3, 0, 0, Exchange(frame, second, kProbeReads));
}

void BOOT::FindBootLoader(bool answered, uint8_t bootMode)
{
    // The boot-rate probe runs only when the first probe got no answer.
    if (answered || ProbeAtBootRate()) {
        Set().mode = 2;
        Notify(4);
    } else if (bootMode != 0) {
        Set().mode = 3;
        Notify(5);
    }
}

bool BOOT::ProbeAtBootRate()
{
    TSERIALFRAME probe(TSERIALFRAME::Standard::Plain);
    probe.SetPortName(Set().frame.GetPortName());
    probe.SetBaudRate(Set().bootRate);
    std::string answer;
    {
        // The inner block closes the probe's port before its settings are copied into the data
        // set.
        probe.Open();
        PortCloser closer(probe);
        answer = Exchange(probe, "V", kProbeReads);
    }
    if (answer.find_first_of("US") == std::string::npos)
        return false;
    Set().frame = probe;
    return true;
}

// With a slot, the bytes come from the slot at position onward, and positions past kSlotSize give
// the fill value. Without a slot they come from the image at position minus slotBase, and a block
// that starts below slotBase is all fill. E.g. block 4, position 0x104, base 0x100 gives image
// bytes 4..7 as eight lowercase hex digits.
std::string BOOT::BlockHex(uint32_t position, const uint8_t* slot, uint32_t slotBase) const
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * BlockSize());
    for (uint32_t i = 0; i < BlockSize(); ++i) {
        uint8_t b;
        if (slot)
            b = uint64_t(position) + i < kSlotSize ? slot[position + i] : Set().fill;
        else
            b = position >= slotBase ? Set().ImageByte(uint64_t(position - slotBase) + i) : Set().fill;
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

bool BOOT::AnswerHoldsBlock(const std::string& answer) const
{
    const std::string length = std::to_string(BlockSize());
    // The answer must be "US0", then the block size in decimal, then twice as many hex digits; for
    // block 128 the data starts at index 6 and needs 256 digits.
    const size_t dataAt = 3 + length.size();
    if (!StartsWithAck(answer) || answer.compare(3, length.size(), length) != 0 ||
        answer.size() < dataAt + 2 * BlockSize())
        return false;
    for (size_t i = dataAt; i < dataAt + 2 * BlockSize(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(answer[i])))
            return false;
    return true;
}

void BOOT::RunScript(int n)
{
    BOOT_DATA_SET& set = Set();
    TSERIALFRAME frame = BootFrame(0);
    std::vector<int> steps(kStepListSize, kNoStep);
    // Scripts that neither start at a loader nor are script 8 take their range from a kRange step
    // before any block step.
    uint32_t position = 1, limit = 1;
    // Without a script the list holds only kNoStep, so the port is opened, purged and closed and
    // nothing is sent.
    if (HasScript(n)) {
        const Script& script = ScriptOf(n);
        std::copy(script.steps.begin(), script.steps.end(), steps.begin());
        if (script.fromLoaderStart) {
            position = 0;
            // The limit is the loader's range end; a leading kReopenAtBootRate is skipped to find
            // the loader step.
            limit = set.LoaderRange(LoaderOf(script.steps[0] == kReopenAtBootRate ? script.steps[1] : script.steps[0]))
                        ->end;
        } else if (n == 8) {
            position = set.appStart;
            // The limit is one block past appEnd. With appStart 0, appEnd 256 and block 128, reads
            // go to 0, 128 and 256, and each answer but the last is compared when the next read is
            // built.
            limit = set.appEnd + BlockSize();
        }
        if (script.atSetRate)
            frame.SetBaudRate(set.frame.GetBaudRate());
    }

    frame.Open();
    PortCloser closer(frame);
    frame.Purge();

    const uint32_t block = BlockSize();
    const uint32_t base = ImageBase();
    size_t index = 0;
    int step = steps[0];
    int attempts = kAttempts;
    bool stayOnEntry = false;
    std::string command, answer, expected;
    for (;;) {
        if (const char* text = CommandOf(step)) {
            command = text;
            step = kSend;
            continue;
        }
        switch (step) {
        case kErase:
            command = EraseCommand();
            step = kSend;
            break;
        case kRateSwitch:
            command = RateSwitchCommand(set.bootRate);
            step = kSend;
            break;
        case kSend:
            frame.Purge();
            frame.Send(command);
            step = kProgress;
            break;
        case kProgress:
            // position already points past the block just sent, so value1 is that block's offset
            // from the image base: with base 0x4000 and block 256, after the block at 0x4000 it is
            // 0.
            Notify(6, position - base - block, limit - base, answer);
            step = kReceive;
            break;
        case kReceive: {
            --attempts;
            // A corrupted answer is no acknowledgement: the command goes once more, then the run fails
            // with the transmission error.
            bool corrupted = false;
            try {
                answer = frame.ReceiveFrame(FrameReads());
            } catch (const TSERIALFRAME_EXPN&) {
                answer.clear();
                corrupted = true;
            }
            if (!corrupted && StartsWithAck(answer))
                step = kNextEntry;
            else if (attempts > 0) {
                --attempts;
                step = kSend;
            } else if (corrupted)
                throw TSERIALFRAME_EXPN{1};
            else
                Fail(kBootNoAcknowledge);
            break;
        }
        case kWriteBlock:
        case kWriteBlock2:
            if (position >= limit) {
                step = kNextEntry;
                break;
            }
            // Write command: address, decimal block size, then block data, e.g. "UW00007f80128"
            // followed by 256 hex digits for block 128.
            command = "UW" + Address8(position) + std::to_string(block) + BlockHex(position, nullptr, base);
            position += block;
            // kNextEntry then keeps the index, so this step repeats block by block until position
            // reaches limit.
            stayOnEntry = true;
            step = kSend;
            break;
        case kEraseLoader:
        case kConfigLoader:
        case kWriteLoader:
        case kReadLoader:
        case kInfoLoader: {
            const uint8_t* slot = set.LoaderSlot(LoaderOf(step));
            const TRange* range = set.LoaderRange(LoaderOf(step));
            if (!slot || !range)
                return; // no loaders on this device: the script ends
            // position counts from the loader's start, while limit is an absolute address.
            if (uint64_t(range->start) + position >= limit) {
                step = kNextEntry;
                break;
            }
            command = "UL" + Address8(range->start + position) + std::to_string(block) + BlockHex(position, slot, 0);
            position += block;
            stayOnEntry = true;
            step = kSend;
            break;
        }
        case kReadBlock:
            if (position >= limit) {
                step = kNextEntry;
                break;
            }
            // expected is empty on the first pass, so the first read has nothing to compare.
            if (!expected.empty()) {
                // A read acknowledged without the block's data cannot show the flash is right.
                if (!AnswerHoldsBlock(answer))
                    Fail(kBootDifference);
                // value1 is the address of the block being compared and value2 the limit; an
                // answer of 2 reports a difference, 1 cancels.
                const uint8_t reply = Ask(81, answer + "$$" + expected, position - block, limit);
                if (reply == 1)
                    Fail(kBootCancelled);
                if (reply == 2)
                    Fail(kBootDifference);
            }
            command = "UR" + Address8(position) + std::to_string(block);
            // Kept for the next pass, which checks this read's answer against it.
            expected = BlockHex(position, nullptr, base);
            position += block;
            stayOnEntry = true;
            step = kSend;
            break;
        case kReopenAtBootRate:
            frame.Close();
            frame.SetBaudRate(set.bootRate);
            frame.Open();
            step = kNextEntry;
            break;
        case kRangeControlBlock:
        case kRangeApplication:
        case kRangeBootControlBlock:
        case kRangeBoot: {
            const std::pair<uint32_t, uint32_t> ranges[] = {{set.appControlBlock, set.appLimit},
                                                            {set.appStart, set.appEnd},
                                                            {set.bootControlBlock, set.bootLimit},
                                                            {set.bootStart, set.bootEnd}};
            // kRangeControlBlock..kRangeBoot pick the pairs in order, e.g. kRangeApplication (81)
            // gives appStart..appEnd.
            std::tie(position, limit) = ranges[step - kRangeControlBlock];
            step = kNextEntry;
            break;
        }
        case kNextEntry:
            // Block steps set stayOnEntry so that the index does not advance; every entry starts
            // with fresh attempts.
            if (!stayOnEntry)
                ++index;
            stayOnEntry = false;
            // Past the end of the list the step becomes kNoStep and the loop returns.
            step = index < steps.size() ? steps[index] : kNoStep;
            attempts = kAttempts;
            break;
        default:
            return; // kEnd, or past the last step
        }
    }
}

} // namespace fwboot
