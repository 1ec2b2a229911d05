/*
 * Reads and writes terminal command files in two forms: an XML form parsed with expat, and a text
 * form whose lines hold key="value" pairs. Read looks at the path, tries XML first, and falls back
 * to the text form only when the XML is invalid and no NUL byte was seen. Both readers fill the
 * same settings through the kSectionKeys table and append TCommand entries to commandVector.
 * Saving goes through a ReplacingFile. WriteTxt writes nothing unless reading its own text back
 * gives the same settings and commands. Numbers are read by TerminalCmdReadUnsigned and
 * TerminalCmdReadSigned, which skip leading blanks, take a sign and refuse overflow.
 */
#include "terminalcmdfile.h"

#include "mscxmlfeed.h"
#include "posix/replacingfile.h"
#include "textcodec.h"

#include <expat.h>

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string_view>

using TCommand = TerminalCmdFile::TCommand;

namespace {

// ReadSectionLine tests every one of these names against a line, so a line that names two sections
// applies the keys of both.
constexpr std::array<const char*, 4> kSections = {"GENERAL", "DISPLAY", "DEBUG", "PROTOCOL"};

bool IsBlank(char c)
{
    // These are the six characters that C's isspace accepts in the "C" locale, here without any
    // locale lookup.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Digits from pos on; false without any or when the number does not fit.
bool ReadDigits(const std::string& text, size_t pos, uint64_t limit, uint64_t& value)
{
    // At least one digit must stand at pos, so a sign, a blank or the end of the text there fails.
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9')
        return false;
    value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
        // The check after each digit keeps value at or below limit, which is at most 2^32 - 1, so
        // value * 10 + 9 never overflows 64 bits. With the uint32 limit, "4294967296" fails at its
        // last digit. Trailing non-digits just end the loop, so "12abc" reads as 12.
        if (value > limit)
            return false;
    }
    return true;
}

size_t SkipBlanks(const std::string& text)
{
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

uint32_t UnsignedOr(const std::string& text, uint32_t fallback)
{
    uint32_t value = 0;
    return TerminalCmdReadUnsigned(text, value) ? value : fallback;
}

// Only the low byte of the mode is kept.
int8_t ModeOr(const std::string& text, int8_t fallback)
{
    int32_t value = 0;
    if (!TerminalCmdReadSigned(text, value))
        return fallback;
    // For example, 300 keeps 300 & 0xFF = 44, and -1 keeps 0xFF, which reads back as -1.
    return static_cast<int8_t>(static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFF));
}

// The line form knows only 0 and 1.
bool BooleanOr(const std::string& text, bool fallback)
{
    uint32_t value = 0;
    // A value such as 2 falls back instead of counting as true.
    if (!TerminalCmdReadUnsigned(text, value) || value > 1)
        return fallback;
    return value == 1;
}

// The keys of the four sections, the same in both forms; an unreadable number takes the value given here.
struct SectionKey {
    const char* section;
    const char* key;
    // apply gets the raw attribute text, and each entry's lambda converts it into its own setting
    // field.
    void (*apply)(TerminalCmdSettings& settings, const std::string& value);
};

// The fallbacks are 0 for every number except Loop, which takes 1. FileName is copied without any
// conversion.
constexpr SectionKey kSectionKeys[] = {
    {"GENERAL", "Repeat", [](TerminalCmdSettings& s, const std::string& v) { s.repeat = UnsignedOr(v, 0); }},
    {"GENERAL", "Loop", [](TerminalCmdSettings& s, const std::string& v) { s.loop = UnsignedOr(v, 1); }},
    {"DISPLAY", "Visible", [](TerminalCmdSettings& s, const std::string& v) { s.visible = UnsignedOr(v, 0); }},
    {"DEBUG", "Mode", [](TerminalCmdSettings& s, const std::string& v) { s.mode = ModeOr(v, 0); }},
    {"DEBUG", "BreakOnFaild", [](TerminalCmdSettings& s, const std::string& v) { s.breakOnFaild = UnsignedOr(v, 0); }},
    {"DEBUG", "HoldOnBreakpoint",
     [](TerminalCmdSettings& s, const std::string& v) { s.holdOnBreakpoint = UnsignedOr(v, 0); }},
    // A path stays as written: the file system takes the parser's UTF-8.
    {"PROTOCOL", "FileName", [](TerminalCmdSettings& s, const std::string& v) { s.fileName = v; }},
    {"PROTOCOL", "Send", [](TerminalCmdSettings& s, const std::string& v) { s.protocolSend = UnsignedOr(v, 0); }},
    {"PROTOCOL", "Receive", [](TerminalCmdSettings& s, const std::string& v) { s.protocolReceive = UnsignedOr(v, 0); }},
    {"PROTOCOL", "Status", [](TerminalCmdSettings& s, const std::string& v) { s.status = UnsignedOr(v, 0); }},
    {"PROTOCOL", "Date", [](TerminalCmdSettings& s, const std::string& v) { s.date = UnsignedOr(v, 0); }},
    {"PROTOCOL", "Time", [](TerminalCmdSettings& s, const std::string& v) { s.time = UnsignedOr(v, 0); }},
};

// The parser delivers UTF-8; commands are bytes. A character without a Latin-1 form keeps its UTF-8 bytes.
std::string ToLatin1(const char* utf8)
{
    try {
        return textcodec::Utf8ToLatin1(utf8);
    } catch (const textcodec::CodecError&) {
        // When the conversion throws CodecError, the whole value keeps its UTF-8 bytes unchanged.
        return utf8;
    }
}

// Markup characters, and the white space an attribute would otherwise lose, as references. With
// latin1, bytes above 127 become references of their Latin-1 character, which read back as that byte.
std::string EscapeAttribute(const std::string& value, bool latin1)
{
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        const auto code = static_cast<unsigned char>(c);
        // Values are written inside double quotes, so only &, < and " need entities. The
        // characters > and ' stay literal.
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\t':
        case '\n':
        case '\r':
            // For example, a tab becomes &#9;. A literal tab, newline or CR would be normalized to
            // a space by the XML parser when read back.
            out += "&#" + std::to_string(code) + ";";
            break;
        default:
            // Byte 0xE9 becomes &#233;. The parser reports that as the UTF-8 character é, and
            // ToLatin1 turns it back into the single byte 0xE9.
            if (latin1 && code >= 0x80)
                out += "&#" + std::to_string(code) + ";";
            else
                out += c;
        }
    }
    return out;
}

void WriteAttribute(std::ostream& out, const char* key, const std::string& escaped)
{
    // Each attribute ends with a tab, the same separator that follows the element name.
    out << key << "=\"" << escaped << "\"\t";
}

void WriteAttribute(std::ostream& out, const char* key, long long value)
{
    // Numbers need no escaping, since they hold only digits and perhaps a minus sign.
    WriteAttribute(out, key, std::to_string(value));
}

// The commands of the XML form are collected here between their start and end tags.
struct XmlCollector {
    TerminalCmdFile* file = nullptr;
    XML_Parser parser = nullptr;
    std::string send;
    std::string receive;
    // These defaults are restored at every command start tag, so no value carries over from the
    // previous command.
    uint32_t timeOut = TCommand::DEFAULT_TIMEOUT;
    uint32_t loop = TCommand::DEFAULT_LOOP;
    uint32_t breakpoint = 0;
    // This holds the name of the last command element started. Its end tag appends the collected
    // command.
    std::string commandElement;
};

void CmdFileStartElementBody(XmlCollector& c, const std::string& name, const char** attributes)
{
    // Any element whose name contains "CMD" counts as a command, for example CMD_0 or CMD_17.
    const bool command = name.find("CMD") != std::string::npos;
    if (command) {
        c.send.clear();
        c.receive.clear();
        c.timeOut = TCommand::DEFAULT_TIMEOUT;
        c.loop = TCommand::DEFAULT_LOOP;
        c.breakpoint = 0;
        c.commandElement = name;
    }
    // expat passes attributes as name/value pairs, ending with a null name.
    for (; attributes && attributes[0] && attributes[1]; attributes += 2) {
        const std::string key = attributes[0];
        const char* value = attributes[1];
        if (command) {
            if (key == "Send")
                c.send = ToLatin1(value);
            else if (key == "Receive")
                c.receive = ToLatin1(value);
            else if (key == "TimeOut")
                c.timeOut = UnsignedOr(value, TCommand::DEFAULT_TIMEOUT);
            else if (key == "Loop")
                c.loop = UnsignedOr(value, TCommand::DEFAULT_LOOP);
            else if (key == "Breakpoint")
                c.breakpoint = UnsignedOr(value, 0);
        }
        // Every element is checked against the table, but only one whose name is exactly a section
        // name applies settings. The raw UTF-8 value is used here, not the Latin-1 form.
        for (const SectionKey& k : kSectionKeys)
            if (name == k.section && key == k.key)
                k.apply(c.file->settings, value);
    }
}

// The parser is C: nothing may be thrown through it.
void XMLCALL CmdFileStartElement(void* userData, const XML_Char* name, const XML_Char** attributes)
{
    auto* c = static_cast<XmlCollector*>(userData);
    try {
        CmdFileStartElementBody(*c, name, attributes);
    } catch (...) {
        // XML_FALSE stops the parse for good instead of suspending it.
        XML_StopParser(c->parser, XML_FALSE);
    }
}

// The remembered element name is kept after its end tag.
void XMLCALL CmdFileEndElement(void* userData, const XML_Char* name)
{
    auto* c = static_cast<XmlCollector*>(userData);
    try {
        // A self-closing <CMD_0 .../> fires the start and end handlers one after the other, so it
        // is appended at once.
        if (!c->commandElement.empty() && c->commandElement == name)
            c->file->commandVector.emplace_back(c->send, c->receive, c->timeOut, c->loop, c->breakpoint != 0);
    } catch (...) {
        XML_StopParser(c->parser, XML_FALSE);
    }
}

struct ParserFree {
    // The deleter lets the unique_ptr free the parser on every return path of ReadXml.
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

// Writes through a file beside the target, which replaces the target only once it is complete.
bool SaveThrough(const std::string& path, const std::function<bool(std::ostream&)>& write)
{
    plat::ReplacingFile out(path);
    if (!out.IsOpen())
        return false;
    // Commit runs only when write returned true and the stream has no error. Otherwise the &&
    // skips it.
    return write(out.Stream()) && out.Stream().good() && out.Commit();
}

} // namespace

bool TerminalCmdReadUnsigned(const std::string& text, uint32_t& value)
{
    // Leading blanks and one '+' are accepted: "  +42x" reads as 42, while "-1" fails.
    size_t pos = SkipBlanks(text);
    if (pos < text.size() && text[pos] == '+')
        ++pos;
    uint64_t read = 0;
    if (!ReadDigits(text, pos, std::numeric_limits<uint32_t>::max(), read))
        return false;
    value = static_cast<uint32_t>(read);
    return true;
}

bool TerminalCmdReadSigned(const std::string& text, int32_t& value)
{
    size_t pos = SkipBlanks(text);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    // The negative limit is one larger, so "-2147483648" is accepted while "2147483648" fails.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    uint64_t read = 0;
    if (!ReadDigits(text, pos, limit, read))
        return false;
    // The negation happens in 64 bits, so 2^31 never overflows an int32 before the cast.
    value = negative ? static_cast<int32_t>(-static_cast<int64_t>(read)) : static_cast<int32_t>(read);
    return true;
}

TCommand::TCommand(const std::string& send, const std::string& receive, uint32_t timeOut, uint32_t loop,
                   bool breakpoint)
    : send_(send), receive_(receive), timeOut_(timeOut), loop_(loop), breakpoint_(breakpoint)
{}

TCommand::TCommand(const std::string& line)
{
    bool sendPresent = false;
    // A key whose value is empty or missing leaves its member at its default.
    if (std::string value = GetValue(line, "Send"); !value.empty()) {
        send_ = value;
        sendPresent = true;
    }
    if (std::string value = GetValue(line, "Receive"); !value.empty())
        receive_ = value;
    if (std::string value = GetValue(line, "TimeOut"); !value.empty())
        timeOut_ = UnsignedOr(value, DEFAULT_TIMEOUT);
    if (std::string value = GetValue(line, "Loop"); !value.empty())
        loop_ = UnsignedOr(value, DEFAULT_LOOP);
    if (std::string value = GetValue(line, "Breakpoint"); !value.empty())
        breakpoint_ = BooleanOr(value, false);
    // Without a Send value, the text before the first space becomes the payload. For example,
    // "PING now" gives "PING", a line without spaces gives the whole line, and an empty line gives
    // an empty payload.
    if (!sendPresent)
        send_ = line.substr(0, line.find(' '));
}

std::string TCommand::GetValue(const std::string& line, const std::string& key)
{
    if (key.empty())
        return {};
    // This finds the first place the key occurs anywhere in the line. A key that stands at the
    // very end, with nothing after it, gives no value.
    const size_t at = line.find(key);
    if (at == std::string::npos || at + key.size() >= line.size())
        return {};
    const size_t equals = line.find('=', at + key.size());
    if (equals == std::string::npos)
        return {};
    const size_t open = line.find('"', equals + 1);
    if (open == std::string::npos)
        return {};
    // The value is the text between the first two quotes after the '='. There are no escapes, so a
    // value cannot hold a quote: Loop="3" gives "3".
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos)
        return {};
    return line.substr(open + 1, close - open - 1);
}

bool TCommand::WriteXmlAttributes(std::ostream& out) const
{
    // Send and Receive are escaped in Latin-1 mode, so their raw bytes survive a read-back through
    // ToLatin1.
    WriteAttribute(out, "Send", EscapeAttribute(send_, true));
    WriteAttribute(out, "Receive", EscapeAttribute(receive_, true));
    WriteAttribute(out, "TimeOut", timeOut_);
    WriteAttribute(out, "Loop", loop_);
    WriteAttribute(out, "Breakpoint", breakpoint_ ? 1 : 0);
    return static_cast<bool>(out);
}

TerminalCmdReadResult TerminalCmdFile::Read(const std::string& path)
{
    TerminalCmdReadResult result;
    struct stat info {};
    // When stat fails, the result keeps all its defaults and is not even marked unreadable.
    if (::stat(path.c_str(), &info) != 0)
        return result;
    std::ifstream in;
    // Only a regular file is opened. A directory or device is reported as unreadable.
    if (S_ISREG(info.st_mode))
        in.open(path, std::ios::binary);
    if (!in.is_open()) {
        result.unreadable = true;
        return result;
    }
    result = ReadXml(in);
    // The returned result still carries the XML error fields, and the text reader's outcome is not
    // reported in it.
    if (!result.xmlValid && !result.binary) {
        // The eof and fail flags must be cleared first, or seekg would do nothing.
        in.clear();
        in.seekg(0);
        ReadTxt(in);
    }
    return result;
}

TerminalCmdReadResult TerminalCmdFile::ReadXml(std::istream& in)
{
    TerminalCmdReadResult result;
    // The result is marked opened at once, so even a failed parser creation reports the file as
    // opened.
    result.opened = true;
    std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
    if (!parser) {
        result.xmlValid = false;
        result.xmlError = "no parser";
        return result;
    }
    XmlCollector collector;
    collector.file = this;
    collector.parser = parser.get();
    XML_SetUserData(parser.get(), &collector);
    XML_SetElementHandler(parser.get(), &CmdFileStartElement, &CmdFileEndElement);
    bool begun = false;
    // The whole file is looked at, past a refusal too: a NUL anywhere makes it no text.
    const MscXmlFeedResult fed = MscXmlFeed(parser.get(), in, [&](const char* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            if (data[i] == '\0')
                result.binary = true;
            if (!begun && !IsBlank(data[i])) {
                begun = true;
                result.looksLikeXml = data[i] == '<';
            }
        }
    });
    if (!fed.accepted) {
        result.xmlValid = false;
        result.xmlError = fed.errorText;
        result.xmlErrorLine = fed.errorLine;
    }
    return result;
}

void TerminalCmdFile::ReadTxt(std::istream& in)
{
    std::string line;
    while (in.good() && std::getline(in, line)) {
        // A line ended by CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line that names any of the four sections anywhere in it, not only at its start, is a
        // section line and never becomes a command.
        if (!ReadSectionLine(line))
            commandVector.emplace_back(line);
    }
}

bool TerminalCmdFile::ReadSectionLine(const std::string& line)
{
    bool section = false;
    for (const char* name : kSections) {
        if (line.find(name) == std::string::npos)
            continue;
        section = true;
        for (const SectionKey& k : kSectionKeys) {
            if (std::string_view(k.section) != name)
                continue;
            // A key found with an empty value leaves its setting as it was.
            const std::string value = TCommand::GetValue(line, k.key);
            if (!value.empty())
                k.apply(settings, value);
        }
    }
    return section;
}

bool TerminalCmdFile::WriteXml(std::ostream& out) const
{
    const TerminalCmdSettings& s = settings;
    out << "<COMMAND_FILE>\n";
    out << "<GENERAL\t";
    WriteAttribute(out, "Repeat", s.repeat);
    WriteAttribute(out, "Loop", s.loop);
    out << "/>\n<DISPLAY\t";
    WriteAttribute(out, "Visible", s.visible);
    out << "/>\n<DEBUG\t";
    // The int8 mode is widened to long long, so -1 is written as "-1", not as a byte.
    WriteAttribute(out, "Mode", s.mode);
    WriteAttribute(out, "BreakOnFaild", s.breakOnFaild);
    WriteAttribute(out, "HoldOnBreakpoint", s.holdOnBreakpoint);
    out << "/>\n<PROTOCOL\t";
    WriteAttribute(out, "FileName", EscapeAttribute(s.fileName, false));
    WriteAttribute(out, "Send", s.protocolSend);
    WriteAttribute(out, "Receive", s.protocolReceive);
    WriteAttribute(out, "Status", s.status);
    WriteAttribute(out, "Date", s.date);
    WriteAttribute(out, "Time", s.time);
    out << "/>\n";
    // The loop stops early once the stream has failed.
    for (size_t i = 0; i < commandVector.size() && out; ++i) {
        // The names are CMD_0, CMD_1 and so on, which the reader recognizes because they contain
        // "CMD".
        out << "<CMD_" << i << "\t";
        commandVector[i].WriteXmlAttributes(out);
        out << "/>\n";
    }
    out << "</COMMAND_FILE>\n";
    return static_cast<bool>(out);
}

bool TerminalCmdFile::WriteTxt(std::ostream& out) const
{
    const TerminalCmdSettings& s = settings;
    auto quoted = [](const char* key, const std::string& value) { return std::string(key) + "=\"" + value + "\""; };
    auto number = [&quoted](const char* key, long long value) { return quoted(key, std::to_string(value)); };
    std::ostringstream text;
    // Each section line starts with its name, which ReadSectionLine looks for, followed by
    // space-separated key="value" pairs.
    text << "GENERAL " << number("Repeat", s.repeat) << " " << number("Loop", s.loop) << "\n";
    text << "DISPLAY " << number("Visible", s.visible) << "\n";
    text << "DEBUG " << number("Mode", s.mode) << " " << number("BreakOnFaild", s.breakOnFaild) << " "
         << number("HoldOnBreakpoint", s.holdOnBreakpoint) << "\n";
    // The file name last: a key found inside it would take the wrong value.
    text << "PROTOCOL " << number("Send", s.protocolSend) << " " << number("Receive", s.protocolReceive) << " "
         << number("Status", s.status) << " " << number("Date", s.date) << " " << number("Time", s.time) << " "
         << quoted("FileName", s.fileName) << "\n";
    for (const TCommand& c : commandVector) {
        // An empty line is the one way to write a command without a payload.
        if (c == TCommand())
            text << "\n";
        else
            text << number("TimeOut", c.GetTimeOut()) << " " << number("Loop", c.GetLoop()) << " "
                 << number("Breakpoint", c.GetBreakpoint() ? 1 : 0) << " " << quoted("Receive", c.GetReceive()) << " "
                 << quoted("Send", c.GetSend()) << "\n";
    }
    // The text is parsed back with ReadTxt before anything is written. A value holding a quote, or
    // a payload that contains a section name, reads back differently, so false is returned and the
    // stream is left untouched.
    TerminalCmdFile check;
    std::istringstream back(text.str());
    check.ReadTxt(back);
    if (check.settings != settings || check.commandVector != commandVector)
        return false;
    out << text.str();
    return static_cast<bool>(out);
}

bool TerminalCmdFile::SaveXml(const std::string& path) const
{
    // Both savers share SaveThrough, so a failed write leaves any existing file at the path as it
    // was.
    return SaveThrough(path, [this](std::ostream& out) { return WriteXml(out); });
}

bool TerminalCmdFile::SaveTxt(const std::string& path) const
{
    return SaveThrough(path, [this](std::ostream& out) { return WriteTxt(out); });
}
