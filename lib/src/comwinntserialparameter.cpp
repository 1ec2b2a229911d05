/*
 * Holds one serial line setup and reads and writes it as text of the form { port, baud, parity,
 * stop bits, data bits, dtr, rts }, with numbers in hex. The constructor checks every range. Read
 * skips to the first '{', accepts the form with or without its last two fields, and stores the
 * values without those checks.
 */
#include "protocol/comwinntserialparameter.h"

ComWinNTSerialParameter::ComWinNTSerialParameter(uint32_t port, uint32_t baudrate, uint8_t parity, uint8_t stopBits,
                                                 uint8_t dataBits, uint8_t dtr, uint8_t rts)
    : port_(port), baudrate_(baudrate), parity_(parity), stopBits_(stopBits), dataBits_(dataBits), dtr_(dtr), rts_(rts)
{
    if (port < MIN_PORT || port > MAX_PORT)
        throw EX_IllegalParameter("serial-com");
    if (baudrate < MIN_BAUD || baudrate > MAX_BAUD)
        throw EX_IllegalParameter("baudrate");
    if (parity > 2)
        throw EX_IllegalParameter("parity");
    if (stopBits < 1 || stopBits > 2)
        throw EX_IllegalParameter("start-stop bits");
    if (dataBits < 5 || dataBits > 8)
        throw EX_IllegalParameter("databits");
}

std::ostream& ComWinNTSerialParameter::Write(std::ostream& out, const ComWinNTSerialParameter& s)
{
    // Byte fields are widened so they print as numbers: port 10 at 9600 baud writes as { a, 2580,
    // 0, 1, 8, 0, 0 }.
    out << "{ " << std::hex << static_cast<uint16_t>(s.port_) << ", " << s.baudrate_ << ", "
        << static_cast<uint16_t>(s.parity_) << ", " << static_cast<uint16_t>(s.stopBits_) << ", "
        << static_cast<uint16_t>(s.dataBits_) << ", " << (s.dtr_ != 0 ? 1 : 0) << ", " << (s.rts_ != 0 ? 1 : 0) << " }"
        << std::dec;
    return out;
}

namespace {

void Check(const std::istream& in)
{
    // Any failed or ended stream throws, so input that stops mid-form is an error.
    if (!in.good())
        throw ComWinNTSerialParameter::EX_ErrorWhileLoading();
}

char NextChar(std::istream& in)
{
    char c = 0;
    in >> c;
    Check(in);
    return c;
}

void Expect(std::istream& in, char wanted)
{
    if (NextChar(in) != wanted)
        throw ComWinNTSerialParameter::EX_ErrorWhileLoading();
}

template <class T>
T Number(std::istream& in)
{
    T value{};
    in >> value;
    Check(in);
    return value;
}

} // namespace

std::istream& ComWinNTSerialParameter::Read(std::istream& in, ComWinNTSerialParameter& s)
{
    while (NextChar(in) != '{') {}
    in >> std::hex;
    s.port_ = Number<uint16_t>(in);
    Expect(in, ',');
    s.baudrate_ = Number<uint32_t>(in);
    // Only the low byte of each field is kept: 108 in hex gives 8.
    for (uint8_t* field : {&s.parity_, &s.stopBits_, &s.dataBits_}) {
        Expect(in, ',');
        *field = static_cast<uint8_t>(Number<uint16_t>(in) & 0xFF);
    }
    char c = NextChar(in);
    if (c == '}') {
        s.dtr_ = 0;
        s.rts_ = 0;
    } else if (c == ',') {
        // Without boolalpha a bool reads only 0 or 1; any other value fails the stream and throws.
        s.dtr_ = Number<bool>(in) ? 1 : 0;
        Expect(in, ',');
        s.rts_ = Number<bool>(in) ? 1 : 0;
        Expect(in, '}');
    } else {
        throw EX_ErrorWhileLoading();
    }
    in >> std::dec;
    return in;
}
