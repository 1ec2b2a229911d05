#pragma once

// Command files of the terminal command tool: what to send, what answer to expect, how often and how fast,
// and how to log and debug the run. The same content has an XML form and a line form (TXT); which one a file
// has is decided by its content. Texts are 8-bit byte strings (Latin-1), as everywhere in the library.
//
// Line form: a line holding GENERAL, DISPLAY, DEBUG or PROTOCOL carries that section's keys; every other
// line, an empty one included, is a command. A key is written Key="value" anywhere in the line, and the
// first occurrence of the key's text wins, even inside another key's value.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The settings a command file carries, with their defaults.
struct TerminalCmdSettings {
    // GENERAL: with repeat set the list runs loop times, else once.
    uint32_t repeat = 0;
    uint32_t loop = 1;
    // DISPLAY: non-zero runs in the window, 0 without one.
    uint32_t visible = 0;
    // DEBUG: mode 0 runs, 1 steps; breakOnFaild pauses on a wrong answer, holdOnBreakpoint before a marked command.
    int8_t mode = 0;
    uint32_t breakOnFaild = 0;
    uint32_t holdOnBreakpoint = 0;
    // PROTOCOL: the protocol file, and what goes into it.
    std::string fileName;
    uint32_t protocolSend = 0;
    uint32_t protocolReceive = 0;
    uint32_t status = 0;
    uint32_t date = 0;
    uint32_t time = 0;

    bool operator==(const TerminalCmdSettings&) const = default;
};

// What reading a file found beside its settings and commands.
struct TerminalCmdReadResult {
    bool opened = false;
    // The path names something that is not a readable file (a folder, a device, no read right).
    bool unreadable = false;
    bool xmlValid = true;
    // The parser's first complaint and its line, when the XML form was refused.
    std::string xmlError;
    uint64_t xmlErrorLine = 0;
    // The first character other than white space is '<': the file was meant to be XML.
    bool looksLikeXml = false;
    // A NUL byte: the file is no text, so it is not read as lines either.
    bool binary = false;
};

class TerminalCmdFile {
public:
    // One command: its payload, the expected answer (empty: none), the wait after each send, how many
    // sends in a row (0 skips it) and the breakpoint mark.
    class TCommand {
    public:
        static constexpr uint32_t DEFAULT_TIMEOUT = 1000;
        static constexpr uint32_t DEFAULT_LOOP = 1;

        TCommand() = default;
        TCommand(const std::string& send, const std::string& receive, uint32_t timeOut, uint32_t loop, bool breakpoint);
        // A command line of the line form; without a usable Send value it sends the line's first word.
        explicit TCommand(const std::string& line);

        const std::string& GetSend() const { return send_; }
        const std::string& GetReceive() const { return receive_; }
        uint32_t GetTimeOut() const { return timeOut_; }
        uint32_t GetLoop() const { return loop_; }
        bool GetBreakpoint() const { return breakpoint_; }
        void SetBreakpoint(bool on) { breakpoint_ = on; }

        // The quoted value after the first occurrence of key and the next '='; empty when missing.
        static std::string GetValue(const std::string& line, const std::string& key);
        // Send, Receive, TimeOut, Loop and Breakpoint as XML attributes, each followed by a tab.
        bool WriteXmlAttributes(std::ostream& out) const;

        bool operator==(const TCommand&) const = default;

    private:
        std::string send_;
        std::string receive_;
        uint32_t timeOut_ = DEFAULT_TIMEOUT;
        uint32_t loop_ = DEFAULT_LOOP;
        bool breakpoint_ = false;
    };

    TerminalCmdSettings settings;
    std::vector<TCommand> commandVector;

    // The XML form, then, when the parser refused it, the line form of the same file. Both append to the
    // list and overwrite settings. A file that cannot be opened changes nothing.
    TerminalCmdReadResult Read(const std::string& path);
    TerminalCmdReadResult ReadXml(std::istream& in);
    void ReadTxt(std::istream& in);
    // Reads the section keys of one line; true when it is a section line.
    bool ReadSectionLine(const std::string& line);

    // The XML form: the settings elements, then one CMD_<i> element per command.
    bool WriteXml(std::ostream& out) const;
    // The line form. Refused (false, nothing written) when some value cannot be written so that the
    // lines read back the same, e.g. a Send value holding a section name or a line end.
    bool WriteTxt(std::ostream& out) const;
    // Writes a file beside the old one and puts it in place only when it is complete, so that a failed
    // save keeps the old file.
    bool SaveXml(const std::string& path) const;
    bool SaveTxt(const std::string& path) const;
};

// A number of the files: decimal after optional blanks, the rest ignored ("250ms" reads 250); false when
// the text does not begin with a number or it does not fit.
bool TerminalCmdReadUnsigned(const std::string& text, uint32_t& value);
bool TerminalCmdReadSigned(const std::string& text, int32_t& value);
