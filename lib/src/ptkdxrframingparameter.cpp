/*
 * Holds a link's framing: prefix and suffix bytes, a checksum mode and an address setting. Compose
 * builds prefix, address text, payload, checksum byte and suffix. Validate and Unwrap strip the
 * checksum and the address from a received body in the reverse order. Write and Read keep the
 * settings as hex text, and Read bounds the address settings through the setters.
 */
#include "notificationbase.h"
#include "protocol/ptkdxrframe.h"

#include <iomanip>

using FramingParameter = PtkDXRFrame::FramingParameter;

// One-byte prefix, two-byte suffix, no checksum and no address.
FramingParameter::FramingParameter() : FramingParameter("\x02", "\r\n", 0, 0, 0, 0, 0) {}

FramingParameter::FramingParameter(const std::string& prefix, const std::string& suffix, uint8_t checksumMode,
                                   uint8_t checksum, uint8_t addressMode, uint8_t addressFormat, uint8_t address)
    : prefix_(prefix), suffix_(suffix), checksumMode_(checksumMode), checksum_(checksum), addressMode_(addressMode),
      addressFormat_(addressFormat), address_(address)
{}

void FramingParameter::SetAddressMode(uint8_t value)
{
    // Unknown modes become 0; the stored address is not re-bounded here.
    addressMode_ = value <= ADDRESS_DAISY_CHAIN ? value : 0;
}

void FramingParameter::SetAddressFormat(uint8_t value)
{
    addressFormat_ = value <= FORMAT_BYTE ? value : 0;
}

// Bounded by the current mode, so the mode has to be set first: 40 becomes 31 in multinet mode,
// and 12 becomes 9 in daisy chain.
void FramingParameter::SetAddress(uint8_t value)
{
    switch (addressMode_) {
    case ADDRESS_NONE:
        address_ = 0;
        break;
    case ADDRESS_MULTINET:
        address_ = std::min<uint8_t>(value, 31);
        break;
    case ADDRESS_DAISY_CHAIN:
        address_ = std::min<uint8_t>(value, 9);
        break;
    default:
        break;
    }
}

// In multinet digit format, 7 gives "07" and anything above 31 gives "00". In daisy chain, address
// 4 gives "S4". Every other setting gives no text.
std::string FramingParameter::AddressText() const
{
    if (addressMode_ == ADDRESS_MULTINET) {
        if (addressFormat_ == FORMAT_DIGITS) {
            unsigned a = address_ > 31 ? 0 : address_;
            return {static_cast<char>('0' + a / 10), static_cast<char>('0' + a % 10)};
        }
        if (addressFormat_ == FORMAT_BYTE)
            return std::string(1, static_cast<char>(address_));
        return {};
    }
    if (addressMode_ == ADDRESS_DAISY_CHAIN)
        return {'S', static_cast<char>(0x30 + address_)};
    return {};
}

// Takes the seven-bit XOR of all bytes and moves it into a band chosen by the mode: mode 1 keeps
// 0x30..0x6F (0x05 → 0x35, 0x75 → 0x65), mode 2 keeps 0x20..0x7F and mode 3 keeps 0x20..0x7E. Mode
// 0 gives 0, which Compose reads as no checksum byte.
uint8_t FramingParameter::ComputeChecksum(const std::string& text) const
{
    uint8_t x = 0;
    for (char c : text)
        x ^= static_cast<uint8_t>(c);
    x &= 0x7F;
    switch (checksumMode_) {
    case 0:
        return 0;
    case 1:
        if (x < 0x30)
            x += 0x30;
        else if (x >= 0x70)
            x -= 0x10;
        return x;
    case 2:
        return x < 0x20 ? x + 0x20 : x;
    case 3:
        if (x < 0x20)
            return x + 0x20;
        return x == 0x7F ? 0x20 : x;
    default:
        return x;
    }
}

// Example with daisy chain address 2, payload "AB" and mode 2: 0x53^0x32^0x41^0x42 = 0x62, so the
// frame is prefix + "S2ABb" + suffix. Prefix and suffix lie outside the checksum.
std::string FramingParameter::Compose(const std::string& payload) const
{
    std::string covered = AddressText() + payload;
    if (uint8_t bcc = ComputeChecksum(covered))
        covered.push_back(static_cast<char>(bcc));
    return prefix_ + covered + suffix_;
}

// Edits the body in place: the trailing checksum byte is checked and removed first, then the
// address text at the front. A failed checksum leaves its byte in the body.
bool FramingParameter::Unwrap(std::string& body) const
{
    bool valid = true;
    if (checksumMode_ != 0) {
        if (!body.empty() && static_cast<uint8_t>(body.back()) == ComputeChecksum(body.substr(0, body.size() - 1)))
            body.pop_back();
        else
            valid = false;
    }
    // The address is checked also when the BCC failed.
    bool hasAddress =
        (addressMode_ == ADDRESS_MULTINET && (addressFormat_ == FORMAT_DIGITS || addressFormat_ == FORMAT_BYTE)) ||
        addressMode_ == ADDRESS_DAISY_CHAIN;
    // True for exactly the settings for which AddressText is not empty.
    if (hasAddress) {
        std::string address = AddressText();
        if (body.size() >= address.size() && body.compare(0, address.size(), address) == 0)
            body.erase(0, address.size());
        else
            valid = false;
    }
    return valid;
}

bool FramingParameter::Validate(std::string& body) const
{
    // Kept so that listeners get the body as it arrived, with status 1 when it is valid.
    const std::string received = body;
    const bool valid = Unwrap(body);
    NotificationPost(valid ? 1 : 0, NOTIFY_FRAME_RECEIVED, received);
    return valid;
}

void FramingParameter::PostSent(const std::string& payload) const
{
    try {
        std::string frame = Compose(payload);
        NotificationPost(1, NOTIFY_FRAME_SENT,
                         frame.substr(prefix_.size(), frame.size() - prefix_.size() - suffix_.size()));
    } catch (...) {
        // No hub: nobody listens.
    }
}

namespace {

// Uses the base and fill that Write sets: "AB" gives "02 41 42 ".
bool WriteCounted(std::ostream& out, const std::string& chars)
{
    out << std::setw(2) << chars.size() << " ";
    if (!out)
        return false;
    for (char c : chars) {
        out << std::setw(2) << static_cast<unsigned>(static_cast<uint8_t>(c)) << " ";
        if (!out)
            return false;
    }
    return true;
}

bool SkipTo(std::istream& in, char wanted)
{
    char c;
    while (in.get(c))
        if (c == wanted)
            return true;
    return false;
}

// Keeps only the low byte of each number, so 141 hex reads as 0x41.
bool ReadCounted(std::istream& in, std::string& chars)
{
    chars.clear();
    unsigned long count = 0;
    if (!(in >> count))
        return false;
    for (unsigned long i = 0; i < count; ++i) {
        unsigned long value = 0;
        if (!(in >> value))
            return false;
        // A 0 is no character of a prefix or suffix; nor is a number whose low byte is 0, so that a
        // suffix of zero bytes is as empty as none.
        if ((value & 0xFF) != 0)
            chars.push_back(static_cast<char>(value & 0xFF));
    }
    return true;
}

} // namespace

// Each byte setting takes eight hex digits, as in "00000002 ". The caller's fill character is
// restored afterwards.
bool FramingParameter::Write(std::ostream& out) const
{
    char fill = out.fill('0');
    out << std::hex << "{ ";
    bool ok = out && WriteCounted(out, prefix_) && WriteCounted(out, suffix_);
    for (uint8_t value : {checksumMode_, checksum_, addressMode_, addressFormat_, address_}) {
        if (!ok)
            break;
        out << std::setw(8) << static_cast<unsigned>(value) << " ";
        ok = static_cast<bool>(out);
    }
    if (ok) {
        out << "} " << std::dec;
        ok = static_cast<bool>(out);
    }
    out.fill(fill);
    return ok;
}

// Nothing is stored before the whole block has parsed, so a false return leaves the settings
// unchanged.
bool FramingParameter::Read(std::istream& in)
{
    in >> std::hex;
    if (!SkipTo(in, '{'))
        return false;
    std::string prefix, suffix;
    if (!ReadCounted(in, prefix) || !ReadCounted(in, suffix))
        return false;
    uint8_t values[5] = {};
    for (uint8_t& field : values) {
        unsigned long value = 0;
        if (!(in >> value))
            return false;
        field = static_cast<uint8_t>(value & 0xFF);
    }
    if (!SkipTo(in, '}'))
        return false;
    in >> std::dec;
    // Without a suffix every received byte would end a frame of its own.
    if (suffix.empty())
        return false;
    prefix_ = prefix;
    suffix_ = suffix;
    checksumMode_ = values[0];
    checksum_ = values[1];
    // The text comes from a project file: the address settings get the setters' bounds.
    SetAddressMode(values[2]);
    SetAddressFormat(values[3]);
    address_ = 0;
    SetAddress(values[4]);
    return true;
}
