#include "positionvalue.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Framing = PtkDXRFrame::FramingParameter;

TEST(PositionValueTest, ReadsOneDecimalIntegerAsStreamInputDoes)
{
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"+123", 123},
        {"500", 500},
        {"  \t-42mm", -42},
        {"\r\n7", 7},
        {"12.5", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"abc", std::nullopt},
        {"x12", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositionValue::Read(c.text), c.value) << '"' << c.text << '"';
}

TEST(PositionValueTest, AddressAndChecksumOfTheFramingAreNotPartOfTheNumber)
{
    const Framing multinet("\x02", "\r\n", 1, 0, Framing::ADDRESS_MULTINET, Framing::FORMAT_DIGITS, 1);
    const Framing daisy("\x02", "\r\n", 0, 0, Framing::ADDRESS_DAISY_CHAIN, 0, 3);
    const Framing plain;
    auto body = [](const Framing& f, const std::string& payload) {
        const std::string frame = f.Compose(payload);
        return frame.substr(f.GetPrefix().size(), frame.size() - f.GetPrefix().size() - f.GetSuffix().size());
    };
    // The address 01 in front of 500 would read 1500, and a digit checksum would add a digit.
    EXPECT_EQ(PositionValue::FromFrame(body(multinet, "500"), true, multinet), 500);
    EXPECT_EQ(PositionValue::FromFrame(body(daisy, "-20"), true, daisy), -20);
    EXPECT_EQ(PositionValue::FromFrame("+123", true, plain), 123);
    EXPECT_EQ(PositionValue::FromFrame("+123", true, std::nullopt), 123);
    // A frame the link refused is no value, whatever it holds.
    EXPECT_EQ(PositionValue::FromFrame("+123", false, plain), std::nullopt);
    EXPECT_EQ(PositionValue::FromFrame(body(multinet, "500"), false, multinet), std::nullopt);
    // A body that does not fit the framing gives nothing rather than a wrong number.
    EXPECT_EQ(PositionValue::FromFrame("02500", true, daisy), std::nullopt);
}

} // namespace
