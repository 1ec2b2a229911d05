#include "cfgdxr19description.h"

#include "cfgdxr19conversion.h"
#include "mscxmlfeed.h"
#include "posix/paths.h"

#include <expat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr const char* groupMarker = "#CMD_GRP#";
constexpr const char* elementMarker = "#ATR#";
constexpr const char* separator = "#";

struct ParserFree {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

// A parsed file is known by its size and time of change.
struct FileStamp {
    std::filesystem::file_time_type changed;
    std::uintmax_t size = 0;
    bool operator==(const FileStamp&) const = default;
};

bool StampOf(const std::string& path, FileStamp& stamp)
{
    std::error_code error;
    stamp.changed = std::filesystem::last_write_time(path, error);
    if (error)
        return false;
    stamp.size = std::filesystem::file_size(path, error);
    return !error;
}

} // namespace

// Every start tag of the file stands in one text as "#ATR#" name "#" attributes, in document
// order. A name's capture is the entry of its element that closes first (a nested element of the
// same name restarts the capture, the first end tag ends it) up to that end tag, with the group
// marker in place of the element marker; it is kept as two positions in that text.
class CfgDXR19Description::Index {
public:
    struct Span {
        size_t begin = 0; // of the element's entry
        size_t end = 0;
        bool closed = false;
    };

    void Start(const char* name, const char** attributes)
    {
        const size_t begin = entries_.size();
        entries_ += elementMarker;
        entries_ += name;
        entries_ += separator;
        for (; attributes && attributes[0] && attributes[1]; attributes += 2) {
            entries_ += attributes[0];
            entries_ += '=';
            entries_ += attributes[1];
            entries_ += separator;
        }
        Span& span = spans_[name];
        if (!span.closed)
            span.begin = begin;
    }
    void End(const char* name)
    {
        auto it = spans_.find(name);
        if (it != spans_.end() && !it->second.closed) {
            it->second.end = entries_.size();
            it->second.closed = true;
        }
    }
    // A parse that stopped leaves the elements still open captured up to there.
    void Finish()
    {
        for (auto& [name, span] : spans_)
            if (!span.closed)
                span.end = entries_.size();
    }
    const Span* Find(const std::string& name) const
    {
        auto it = spans_.find(name);
        return it == spans_.end() ? nullptr : &it->second;
    }
    std::string Capture(const Span& span) const
    {
        const size_t from = span.begin + std::char_traits<char>::length(elementMarker);
        return groupMarker + entries_.substr(from, span.end - from);
    }

    bool ok = true;
    std::vector<std::string> errors;
    XML_Parser parser = nullptr;

private:
    std::string entries_;
    std::map<std::string, Span, std::less<>> spans_;
};

CfgDXR19Description& CfgDXR19Description::Process()
{
    static CfgDXR19Description reader;
    return reader;
}

std::shared_ptr<const CfgDXR19Description::Index> CfgDXR19Description::Parse(std::istream& in)
{
    auto index = std::make_shared<Index>();
    std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
    if (!parser) {
        index->ok = false;
        index->errors.push_back("no parser");
        return index;
    }
    index->parser = parser.get();
    XML_SetUserData(parser.get(), index.get());
    XML_SetElementHandler(parser.get(), &OnCommandGroupElementStart, &OnCommandGroupElementEnd);
    const MscXmlFeedResult fed = MscXmlFeed(parser.get(), in);
    index->Finish();
    if (!fed.accepted) {
        index->ok = false;
        index->errors.push_back(fed.errorText + " at line " + std::to_string(fed.errorLine));
        std::fprintf(stderr, "%s\n", index->errors.back().c_str());
    }
    return index;
}

bool CfgDXR19Description::Apply(const Index& index)
{
    errors_ = index.errors;
    if (const Index::Span* span = wantedGroup_.empty() ? nullptr : index.Find(wantedGroup_)) {
        capture_ = index.Capture(*span);
        capturing_ = !span->closed;
        if (span->closed)
            wantedGroup_.clear(); // nothing after the group's end tag is captured
    }
    return index.ok;
}

bool CfgDXR19Description::LoadCommandGroupDescription(const std::string& path)
{
    std::string resolved;
    try {
        resolved = plat::ResolvePath(path);
    } catch (const plat::PathError&) {
        return false;
    }
    struct Cached {
        FileStamp stamp;
        std::shared_ptr<const Index> index;
    };
    static std::mutex mutex;
    static std::map<std::string, Cached> cache;

    FileStamp stamp;
    const bool stamped = StampOf(resolved, stamp);
    std::shared_ptr<const Index> index;
    {
        std::lock_guard lock(mutex);
        auto it = cache.find(resolved);
        if (stamped && it != cache.end() && it->second.stamp == stamp)
            index = it->second.index;
    }
    if (!index) {
        std::ifstream in(resolved);
        if (!in.is_open())
            return false;
        index = Parse(in);
        std::lock_guard lock(mutex);
        if (stamped)
            cache[resolved] = {stamp, index};
        else
            cache.erase(resolved);
    }
    return Apply(*index);
}

bool CfgDXR19Description::LoadCommandGroupDescription(std::istream& in)
{
    return Apply(*Parse(in));
}

// The parser is C: nothing may be thrown through it.
void CfgDXR19Description::OnCommandGroupElementStart(void* userData, const char* name, const char** attributes)
{
    auto* index = static_cast<Index*>(userData);
    try {
        index->Start(name, attributes);
    } catch (...) {
        XML_StopParser(index->parser, XML_FALSE);
    }
}

void CfgDXR19Description::OnCommandGroupElementEnd(void* userData, const char* name)
{
    auto* index = static_cast<Index*>(userData);
    try {
        index->End(name);
    } catch (...) {
        XML_StopParser(index->parser, XML_FALSE);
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
