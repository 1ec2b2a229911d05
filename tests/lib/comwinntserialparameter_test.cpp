/*
 * Tests for the serial port settings: the constructor's range checks, and the text form that Write
 * produces and Read parses. The helpers wrap Read and Write around string streams. The write test
 * and the round trip show that the port and baud rate are written in hex, and that the stream is
 * decimal again afterwards. Reading accepts seven or five numbers inside braces. It skips any
 * leading text, but it does not apply the constructor's port or baud limits.
 */
#include "protocol/comwinntserialparameter.h"

#include <gtest/gtest.h>

#include <sstream>

using Param = ComWinNTSerialParameter;

namespace {

// Parses text into a parameter that starts with DTR and RTS set to 1, so a result with them at 0
// shows that Read overwrote them.
Param ReadText(const std::string& text)
{
    Param p(1, 57600, 0, 1, 8, 1, 1);
    std::istringstream in(text);
    Param::Read(in, p);
    return p;
}

std::string WriteText(const Param& p)
{
    std::ostringstream out;
    Param::Write(out, p);
    // Appending 10 shows the stream's number base after Write: the text must end in "10", not "a".
    out << 10; // the stream is decimal again
    return out.str();
}

} // namespace

// The constructor takes port, baud, parity, stop bits, data bits, DTR and RTS in that order.
TEST(SerialParameter, ConstructorRefusesTheFirstValueOutOfRange)
{
    struct Case {
        uint32_t port, baud;
        uint8_t parity, stop, data;
        const char* name;
    } cases[] = {
        {0, 9600, 0, 1, 8, "serial-com"},      {33, 9600, 0, 1, 8, "serial-com"}, {1, 600, 0, 1, 8, "baudrate"},
        {1, 230400, 0, 1, 8, "baudrate"},      {1, 9600, 3, 1, 8, "parity"},      {1, 9600, 0, 0, 8, "start-stop bits"},
        {1, 9600, 0, 3, 8, "start-stop bits"}, {1, 9600, 0, 1, 4, "databits"},    {1, 9600, 0, 1, 9, "databits"},
        {1, 600, 3, 1, 8, "baudrate"},
    };
    for (const auto& c : cases) {
        try {
            // The last case breaks both baud and parity, but its expected message names baudrate,
            // so the baud rate is checked before parity.
            Param(c.port, c.baud, c.parity, c.stop, c.data, 0, 0);
            ADD_FAILURE() << c.name << " accepted";
        } catch (const Param::EX_IllegalParameter& e) {
            EXPECT_EQ(e.GetText(), std::string("<ComWinNTSerialParameter::EX_IllegalParameter> the given value of the "
                                               "parameter ") +
                                       c.name + " was invalid");
        }
    }
    // The upper limits pass: port 32, baud 115200, parity 2, stop bits 2 and data bits 5; a DTR of
    // 7 is not refused.
    EXPECT_NO_THROW(Param(32, 115200, 2, 2, 5, 7, 0));
    EXPECT_NO_THROW(Param(1, 1200, 0, 1, 8, 0, 0));
}

TEST(SerialParameter, TextFormWrite)
{
    // 9600 is written as hex 2580, and 57600 as e100.
    EXPECT_EQ(WriteText(Param(1, 9600, 0, 1, 8, 0, 0)), "{ 1, 2580, 0, 1, 8, 0, 0 }10");
    EXPECT_EQ(WriteText(Param(3, 57600, 2, 1, 8, 1, 0)), "{ 3, e100, 2, 1, 8, 1, 0 }10");
    // Port 32 is written as hex 20 and baud 115200 as 1c200; DTR 5 and RTS 9 both come out as 1.
    EXPECT_EQ(WriteText(Param(32, 115200, 1, 2, 7, 5, 9)), "{ 20, 1c200, 1, 2, 7, 1, 1 }10");
}

TEST(SerialParameter, TextFormReadSevenAndFiveNumbers)
{
    Param expected(1, 9600, 0, 1, 8, 0, 0);
    EXPECT_EQ(ReadText("{1, 2580, 0, 1, 8, 0, 0}"), expected);
    EXPECT_EQ(ReadText("{ 1, 2580, 0, 1, 8 }"), expected);
    EXPECT_EQ(ReadText("Channel { 1,2580,0,1,8 }"), expected);
    // Hex 21 is port 33, one above the constructor's limit, yet it reads without error.
    Param wide = ReadText("{ 21, 1c200, 0, 2, 7, 0, 1 }"); // no range checks on reading
    EXPECT_EQ(wide.GetPort(), 33u);
    EXPECT_EQ(wide.GetBaudrate(), 115200u);
    EXPECT_EQ(wide.GetStartStopBits(), 2);
    EXPECT_EQ(wide.GetDatabits(), 7);
    EXPECT_EQ(wide.GetDTR(), 0);
    EXPECT_EQ(wide.GetRTS(), 1);

    std::istringstream in("{ 1, 2580, 0, 1, 8 } 42");
    Param p(2, 1200, 0, 1, 8, 0, 0);
    Param::Read(in, p);
    int after = 0;
    in >> after;
    EXPECT_EQ(after, 42); // decimal again, and nothing after the brace consumed
}

TEST(SerialParameter, TextFormReadRefusesBrokenTexts)
{
    // Each text is refused: empty, no brace, a missing comma, DTR 2, six numbers, a semicolon, cut
    // off early, a non-hex digit, no closing brace.
    for (const char* text :
         {"", "1, 2580, 0, 1, 8", "{ 1 2580, 0, 1, 8 }", "{ 1, 2580, 0, 1, 8, 2, 0 }", "{ 1, 2580, 0, 1, 8, 0 }",
          "{ 1, 2580, 0, 1, 8; }", "{ 1, 2580, 0, 1", "{ x, 1, 0, 1, 8 }", "{ 1, 2580, 0, 1, 8, 0, 0"}) {
        EXPECT_THROW(ReadText(text), Param::EX_ErrorWhileLoading) << text;
    }
}

TEST(SerialParameter, RoundTrip)
{
    for (const Param& p : {Param(1, 9600, 0, 1, 8, 0, 0), Param(17, 1200, 1, 2, 5, 1, 0),
                           Param(32, 115200, 2, 1, 7, 0, 1), Param(25, 38400, 0, 2, 6, 1, 1)}) {
        std::stringstream s;
        Param::Write(s, p);
        // The target starts at port 9, so an equal result means Read replaced every field.
        Param back(9, 9600, 0, 1, 8, 0, 0);
        Param::Read(s, back);
        EXPECT_EQ(back, p) << s.str();
    }
}
