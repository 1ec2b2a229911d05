// The texts the terminal writes and sends, without a window: lines in each data format and prefix,
// device-command texts by model and edition and the check of a user command.
#include "terminalcommands.h"
#include "terminaloptionstore.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(TerminalLines, DataFormatsWriteEveryByte)
{
    const struct {
        std::string text;
        int format;
        std::string expected;
    } cases[] = {
        {"V", kFormatAscii, "V"},     {"V", kFormatHex, "56 "},
        {"V", kFormatDec, "86 "},     {"\xE4", kFormatHex, "E4 "},
        {"\xE4", kFormatDec, "228 "}, {std::string("\x02\0A", 3), kFormatHex, "02 00 41 "},
        {"", kFormatHex, ""},         {"V", -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerminalLines::DataText(c.text, c.format), c.expected) << c.format << " " << c.text;
}

TEST(TerminalLines, PrefixHoldsLineNumberDateTimeAndInfoInThisOrder)
{
    TerminalLineFormat f;
    f.direction[kTransmit].info = "PC   -> ";
    f.direction[kReceive].info = "DXR -> ";
    f.direction[kReceive].dataFormat = kFormatHex;
    const QDateTime now(QDate(2001, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(TerminalLines::Line(f, kTransmit, 3, "V", now), "PC   -> V");
    EXPECT_EQ(TerminalLines::Line(f, kReceive, 3, "V", now), "DXR -> 56 ");

    f.log.lineNumber = f.log.date = f.log.time = true;
    const std::string date = QLocale::system().toString(now.date(), QLocale::ShortFormat).toStdString();
    const std::string time = QLocale::system().toString(now.time(), QLocale::LongFormat).toStdString();
    EXPECT_EQ(TerminalLines::Line(f, kTransmit, 12, "V", now), "12   " + date + "   " + time + "   PC   -> V");
    // Without a data format, or for another direction, the line stays empty, prefix and all.
    f.direction[kTransmit].dataFormat = -1;
    EXPECT_EQ(TerminalLines::Line(f, kTransmit, 12, "V", now), "");
    EXPECT_EQ(TerminalLines::Line(f, 2, 12, "V", now), "");
    EXPECT_EQ(TerminalLines::Prefix(f, 2, 12, now), "12   " + date + "   " + time + "   ");
}

TEST(TerminalCommands, DeviceCommandTextsByModelAndEdition)
{
    using C = TerminalDeviceCommand;
    const struct {
        C command;
        std::string stored;
        std::optional<uint16_t> type;
        uint8_t edition;
        std::string expected;
    } cases[] = {
        {C::FactoryDefault, "", 0x190, 1, "PC20"},
        {C::Reset, "", std::nullopt, 2, "H"},
        {C::Info, "", std::nullopt, 3, "V"},
        {C::Info, "VV", 0x190, 1, "VV"},
        {C::Activation, "", 0x610, 2, "+"},
        {C::Deactivation, "", 0xB00, 2, "-"},
        {C::Activation, "", 0x1201, 1, "M+"},
        {C::Deactivation, "", 0x471, 1, "M-"},
        // A model of neither family gets an empty frame.
        {C::Activation, "", 0x750, 1, ""},
        {C::Deactivation, "", 0x3441, 2, ""},
        // No device selected: by the edition.
        {C::Activation, "", std::nullopt, 1, "+"},
        {C::Activation, "", std::nullopt, 2, "M+"},
        {C::Deactivation, "", std::nullopt, 3, "M-"},
        // The text the main window stored for a positioning device stays for a model it sets nothing for.
        {C::Activation, "M+", 0x750, 1, "M+"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceCommandText(c.command, c.stored, c.type, c.edition), c.expected)
            << int(c.command) << " type " << (c.type ? *c.type : -1) << " edition " << int(c.edition);
    EXPECT_TRUE(ResetsAfterFactoryDefault(0x190));
    EXPECT_TRUE(ResetsAfterFactoryDefault(0x191));
    EXPECT_FALSE(ResetsAfterFactoryDefault(0x610));
    EXPECT_FALSE(ResetsAfterFactoryDefault(std::nullopt));
}

TEST(TerminalCommands, UserCommandsThatWouldBreakTheirFileAreRefused)
{
    using P = UserCommandProblem;
    const struct {
        std::string name, command;
        P expected;
    } cases[] = {
        {"Version", "V", P::None},
        {"a [b]; c", " x = \"y\" ", P::None},
        {"a=b", "V", P::Name},
        {"[Other]", "V", P::Name},
        {"  [x", "V", P::Name},
        {";note", "V", P::Name},
        {"two\nlines", "V", P::Name},
        {"cr\r", "V", P::Name},
        {std::string("n\0ul", 4), "V", P::Name},
        {"   ", "V", P::Name},
        {"Reset", "H\r\nV", P::Command},
        {"Reset", std::string("H\0", 2), P::Command},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckUserCommand(c.name, c.command), c.expected) << c.name << " / " << c.command;
}

} // namespace
