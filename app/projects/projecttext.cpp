/*
 * Reads and writes the items of the project text on standard streams. Every reader pulls
 * characters through Next, so the end of the text inside an item throws the project stream
 * exception. Only ReadNumber and ReadWord may stop at the end of the text; they then clear the
 * fail bit so a later Check does not throw. Readers that look for a delimiter skip any other
 * characters before it.
 */
#include "projecttext.h"

#include "appprojectbase.h"
#include "mscasciitable.h"

#include <cstdio>

namespace ProjectText {

namespace {

[[noreturn]] void Fail()
{
    throw AppProjectBase::EX_InvalidProjectStream();
}

int Next(std::istream& in)
{
    const int c = in.get();
    if (c == std::char_traits<char>::eof())
        Fail();
    return c;
}

// Before a number or a word only blanks and line breaks may stand.
int SkipBlanks(std::istream& in)
{
    int c = Next(in);
    while (c == ' ' || c == '\n')
        c = Next(in);
    return c;
}

} // namespace

void WriteNumber(std::ostream& out, uint32_t value)
{
    char buf[16];
    // %08x pads to eight lower-case digits, so 255 is written as 000000ff; any 32-bit value fits
    // in eight, well inside the buffer.
    std::snprintf(buf, sizeof(buf), "%08x", value);
    out << buf;
}

void WriteQuoted(std::ostream& out, const std::string& text)
{
    out << '"' << text << '"';
}

bool IsQuotable(const std::string& text)
{
    return text.find('"') == std::string::npos;
}

bool IsWord(const std::string& text)
{
    return !text.empty() && text.find_first_of(" \n\r\t") == std::string::npos;
}

uint32_t ReadNumber(std::istream& in)
{
    int c = SkipBlanks(in);
    if (MscHexDigitValue(c) < 0)
        Fail();
    uint64_t value = 0;
    // Example: "  1a2b " skips the blanks, reads 0x1a2b and puts the closing blank back; a ninth
    // digit throws.
    for (int digits = 0; MscHexDigitValue(c) >= 0; ++digits) {
        if (digits == 8)
            Fail(); // more than 32 bits
        value = value * 16 + static_cast<uint64_t>(MscHexDigitValue(c));
        c = in.get();
        if (c == std::char_traits<char>::eof()) {
            in.clear(in.rdstate() & ~std::ios::failbit);
            return static_cast<uint32_t>(value);
        }
    }
    in.unget();
    return static_cast<uint32_t>(value);
}

std::string ReadQuoted(std::istream& in)
{
    SkipTo(in, '"');
    std::string text;
    for (int c = Next(in); c != '"'; c = Next(in))
        text += static_cast<char>(c);
    return text;
}

std::string ReadWord(std::istream& in)
{
    std::string word(1, static_cast<char>(SkipBlanks(in)));
    // Only a blank or a line break ends a word here; a tab or carriage return becomes part of the
    // word.
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == ' ' || c == '\n') {
            in.unget();
            return word;
        }
        word += static_cast<char>(c);
    }
    in.clear(in.rdstate() & ~std::ios::failbit);
    return word;
}

void ReadTag(std::istream& in, const char* name)
{
    SkipTo(in, '[');
    std::string tag;
    for (int c = Next(in); c != ']'; c = Next(in))
        tag += static_cast<char>(c);
    if (tag != name)
        Fail();
}

void SkipTo(std::istream& in, char delimiter)
{
    while (Next(in) != static_cast<unsigned char>(delimiter)) {}
}

void Check(std::istream& in)
{
    if (in.fail())
        Fail();
}

void Check(std::ostream& out)
{
    if (out.fail())
        throw AppProjectBase::EX_InvalidProjectStream();
}

} // namespace ProjectText
