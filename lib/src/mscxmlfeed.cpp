/*
 * Feeds an istream to an Expat parser in chunks that double from 64 KiB up to 16 MiB, reading
 * straight into the parser's own buffer. Each chunk can also be shown to a callback. After a parse
 * error, the rest of the input goes into a spare buffer for the callback, or reading stops if
 * there is no callback. The result keeps the error, its text and its line.
 */
#include "mscxmlfeed.h"

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kFirstChunk = size_t{64} * 1024;
constexpr size_t kLargestChunk = size_t{16} * 1024 * 1024;

} // namespace

MscXmlFeedResult MscXmlFeed(XML_Parser parser, std::istream& in,
                            const std::function<void(const char* data, size_t size)>& look)
{
    MscXmlFeedResult result;
    auto refuse = [&](XML_Error error) {
        result.accepted = false;
        result.error = error;
        const XML_LChar* text = XML_ErrorString(error);
        // Falls back to the numeric code when Expat has no text for the error.
        result.errorText = text ? text : "XML error " + std::to_string(static_cast<int>(error));
        result.errorLine = XML_GetCurrentLineNumber(parser);
    };
    std::vector<char> spare; // for what is only looked at
    for (size_t chunk = kFirstChunk;; chunk = std::min(chunk * 2, kLargestChunk)) {
        // Read straight into the parser's own buffer while it takes input.
        char* at = nullptr;
        if (result.accepted) {
            at = static_cast<char*>(XML_GetBuffer(parser, static_cast<int>(chunk)));
            // A null buffer with no error code set is reported as out of memory.
            if (!at)
                refuse(XML_GetErrorCode(parser) == XML_ERROR_NONE ? XML_ERROR_NO_MEMORY : XML_GetErrorCode(parser));
        }
        const bool feeding = at != nullptr;
        if (!at) {
            if (!look)
                return result;
            spare.resize(chunk);
            at = spare.data();
        }
        in.read(at, static_cast<std::streamsize>(chunk));
        const auto got = static_cast<size_t>(in.gcount());
        // A short read is taken as the end and passed to the parser as its final piece; e.g. 100
        // bytes read into a 64 KiB chunk.
        const bool final = got < chunk;
        if (look)
            look(at, got);
        if (feeding && XML_ParseBuffer(parser, static_cast<int>(got), final ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
            refuse(XML_GetErrorCode(parser));
        if (final)
            return result;
    }
}
