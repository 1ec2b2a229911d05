#pragma once

// Feeding a whole stream to an expat parser. Expat scans a token that runs past the end of a
// chunk again with every chunk that follows, so small chunks make a long attribute or line cost
// the square of its length. The chunks here start at 64 KiB and double up to 16 MiB, which keeps
// that rescanning linear in the token's length; the handlers see the same events either way.

#include <expat.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>

struct MscXmlFeedResult {
    bool accepted = true; // the parser took every byte
    XML_Error error = XML_ERROR_NONE;
    std::string errorText; // expat's text of its first refusal
    uint64_t errorLine = 0;
};

// Reads in to its end. Each chunk is shown to look (when given) before the parser takes it; after
// a refusal the parser gets nothing more, but the rest is still read and shown to look.
MscXmlFeedResult MscXmlFeed(XML_Parser parser, std::istream& in,
                            const std::function<void(const char* data, size_t size)>& look = {});
