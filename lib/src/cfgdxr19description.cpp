#include "cfgdxr19description.h"

#include "cfgdxr19conversion.h"
#include "posix/paths.h"

#include <expat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>

namespace {

constexpr const char* groupMarker = "#CMD_GRP#";
constexpr const char* elementMarker = "#ATR#";
constexpr const char* separator = "#";

struct ParserFree {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

} // namespace

CfgDXR19Description& CfgDXR19Description::Process()
{
    static CfgDXR19Description reader;
    return reader;
}

bool CfgDXR19Description::LoadCommandGroupDescription(const std::string& path)
{
    std::ifstream in;
    try {
        in.open(plat::ResolvePath(path));
    } catch (const plat::PathError&) {
        return false;
    }
    if (!in.is_open())
        return false;
    return LoadCommandGroupDescription(in);
}

bool CfgDXR19Description::LoadCommandGroupDescription(std::istream& in)
{
    std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
    if (!parser)
        return false;
    XML_SetUserData(parser.get(), this);
    XML_SetElementHandler(parser.get(), &OnCommandGroupElementStart, &OnCommandGroupElementEnd);
    errors_.clear();
    bool ok = true;
    std::string failure;
    char buffer[chunkSize];
    for (;;) {
        in.read(buffer, sizeof buffer);
        std::streamsize got = in.gcount();
        bool final = got < static_cast<std::streamsize>(sizeof buffer);
        if (XML_Parse(parser.get(), buffer, static_cast<int>(got), final) == XML_STATUS_ERROR) {
            // A refused parser refuses every later chunk with the same error, but its line
            // count runs on; the first report names the line.
            if (ok) {
                char line[256];
                std::snprintf(line, sizeof line, "%s at line %d", XML_ErrorString(XML_GetErrorCode(parser.get())),
                              static_cast<int>(XML_GetCurrentLineNumber(parser.get())));
                failure = line;
            }
            std::fprintf(stderr, "%s\n", failure.c_str());
            errors_.push_back(failure);
            ok = false;
        }
        if (final)
            break;
    }
    return ok;
}

void CfgDXR19Description::AppendAttributes(const char** attributes)
{
    for (; attributes && attributes[0] && attributes[1]; attributes += 2) {
        capture_ += attributes[0];
        capture_ += '=';
        capture_ += attributes[1];
        capture_ += separator;
    }
}

void CfgDXR19Description::OnCommandGroupElementStart(void* userData, const char* name, const char** attributes)
{
    auto* self = static_cast<CfgDXR19Description*>(userData);
    if (self->capturing_) {
        self->capture_ += elementMarker;
        self->capture_ += name;
        self->capture_ += separator;
        self->AppendAttributes(attributes);
    }
    // A nested element of the group's own name starts the capture afresh.
    if (!self->wantedGroup_.empty() && self->wantedGroup_ == name) {
        self->capturing_ = true;
        self->capture_ = std::string(groupMarker) + name + separator;
        self->AppendAttributes(attributes);
    }
}

void CfgDXR19Description::OnCommandGroupElementEnd(void* userData, const char* name)
{
    auto* self = static_cast<CfgDXR19Description*>(userData);
    if (self->capturing_ && self->wantedGroup_ == name) {
        self->capturing_ = false;
        self->wantedGroup_.clear();
    }
}

int32_t GetDescriptionAttribute(const std::string& text, const std::string& marker, const std::string& endMarker)
{
    (void)endMarker; // the value ends at its first non-hexadecimal character, normally the end marker
    if (marker.empty())
        return -1;
    size_t at = 0;
    for (;; ++at) {
        at = text.find(marker, at);
        if (at == std::string::npos)
            return -1;
        if (at == 0 || text[at - 1] == '#')
            break;
    }
    int64_t value = 0;
    bool digits = false;
    for (size_t i = at + marker.size(); i < text.size(); ++i) {
        int d = CfgDXR19Conversion::DigitValue(text[i], 16);
        if (d < 0)
            break;
        digits = true;
        value = std::min<int64_t>(value * 16 + d, std::numeric_limits<int32_t>::max());
    }
    return digits ? static_cast<int32_t>(value) : -1;
}
