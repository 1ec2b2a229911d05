/*
 * Converts text between UTF-8 and Latin-1. Utf8ToLatin1 decodes each multi-byte sequence and keeps
 * only code points up to U+00FF, throwing CodecError on anything else. Latin1ToUtf8 turns each
 * byte from 0x80 up into a two-byte sequence.
 */
#include "textcodec.h"

#include <cstdint>
#include <cstdio>

namespace textcodec {

std::string Utf8ToLatin1(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // Counts newlines so each error names the line holding the bad byte.
    size_t line = 1;
    for (size_t i = 0; i < utf8.size(); ++i) {
        uint8_t c = static_cast<uint8_t>(utf8[i]);
        if (c == '\n')
            ++line;
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        uint32_t code = 0;
        size_t extra = 0;
        // The lead byte's high bits give how many continuation bytes follow and which low bits
        // start the code point.
        if ((c & 0xE0) == 0xC0) {
            code = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            code = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            code = c & 0x07;
            extra = 3;
        } else {
            throw CodecError("line " + std::to_string(line) + ": malformed UTF-8 byte");
        }
        for (size_t k = 0; k < extra; ++k) {
            if (i + 1 >= utf8.size() || (static_cast<uint8_t>(utf8[i + 1]) & 0xC0) != 0x80)
                throw CodecError("line " + std::to_string(line) + ": malformed UTF-8 sequence");
            // Each continuation byte adds six bits; for C3 A9, code = (0x03 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (static_cast<uint8_t>(utf8[++i]) & 0x3F);
        }
        if (code > 0xFF) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
            throw CodecError("line " + std::to_string(line) + ": character " + name + " has no Latin-1 form");
        }
        out += static_cast<char>(code);
    }
    return out;
}

std::string Latin1ToUtf8(const std::string& latin1)
{
    std::string out;
    out.reserve(latin1.size());
    for (char ch : latin1) {
        uint8_t c = static_cast<uint8_t>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Bytes from 0x80 to 0xFF always need two bytes; 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace textcodec
