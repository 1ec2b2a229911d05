/*
 * Reads a leading 32-bit decimal integer and strips a frame's framing before reading. The C
 * locale's white space is tab through carriage return, plus the space character.
 */
#include "positionvalue.h"

#include <limits>

namespace PositionValue {

std::optional<int32_t> Read(const std::string& text)
{
    size_t i = 0;
    // The white space of the C locale, as the stream skips it.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const size_t digits = i;
    int64_t value = 0;
    // kLimit is one past the int32 maximum, so the negative extreme still parses. "-2147483648"
    // reaches 2147483648, which is not above kLimit, and negates to the minimum. "2147483648"
    // without a sign fails the check after the loop.
    constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kLimit)
            return std::nullopt;
    }
    // No digit after optional white space and sign, as in "", "+" or "x1", gives none.
    if (i == digits)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(value);
}

std::optional<int32_t> FromFrame(const std::string& body, bool ok,
                                 const std::optional<PtkDXRFrame::FramingParameter>& framing)
{
    if (!ok)
        return std::nullopt;
    std::string payload = body;
    if (framing && !framing->Unwrap(payload))
        return std::nullopt;
    return Read(payload);
}

} // namespace PositionValue
