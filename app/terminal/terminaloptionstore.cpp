/*
 * Formats terminal log lines, and reads and writes the terminal's options in the settings store.
 * TerminalLines builds a line from an optional number, date and time prefix, the direction's info
 * text, and the data as ASCII, hex or decimal bytes. TerminalOptionStore reads a key value by
 * value and writes the default for each missing value; it writes back only values that already
 * exist. A failed read or write throws StopKey, which OnKey catches. The rest of that key is then
 * skipped, and the values handled before it stay done.
 */
#include "terminaloptionstore.h"

#include "qt/settingsstore.h"

#include <QLocale>

#include <cstdio>
#include <optional>

namespace TerminalLines {

std::string DataText(const std::string& text, int format)
{
    if (format == kFormatAscii)
        return text;
    // Any other format gives an empty data text.
    if (format != kFormatHex && format != kFormatDec)
        return {};
    std::string out;
    // Up to four characters per byte: "255 " in decimal, "FF " in hex.
    out.reserve(text.size() * 4);
    // Room for "255 " and its terminating NUL.
    char digits[8];
    for (const char c : text) {
        // Casting to unsigned char first keeps bytes above 127 positive. Example: byte 0xE9 prints
        // "E9 " or "233 ".
        std::snprintf(digits, sizeof digits, format == kFormatHex ? "%02X " : "%u ",
                      static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += digits;
    }
    return out;
}

std::string Prefix(const TerminalLineFormat& format, int direction, int lineNumber, const QDateTime& now)
{
    // With all three options on, the prefix is the number, the date, the time and the info text,
    // each of the first three followed by three spaces.
    const std::string gap = "   ";
    std::string prefix;
    if (format.log.lineNumber)
        prefix += std::to_string(lineNumber) + gap;
    // Date and time use the system locale's short date and long time forms; characters outside
    // Latin-1 are replaced when narrowed.
    const QLocale locale = QLocale::system();
    if (format.log.date)
        prefix += locale.toString(now.date(), QLocale::ShortFormat).toLatin1().toStdString() + gap;
    if (format.log.time)
        prefix += locale.toString(now.time(), QLocale::LongFormat).toLatin1().toStdString() + gap;
    // direction indexes format.direction, so only the two known values are used as an index.
    if (direction == kTransmit || direction == kReceive)
        prefix += format.direction[direction].info;
    return prefix;
}

std::string Line(const TerminalLineFormat& format, int direction, int lineNumber, const std::string& text,
                 const QDateTime& now)
{
    // An unknown direction or data format gives an empty line, never an index out of range.
    if (direction != kTransmit && direction != kReceive)
        return {};
    const int dataFormat = format.direction[direction].dataFormat;
    if (dataFormat < kFormatAscii || dataFormat > kFormatDec)
        return {};
    return Prefix(format, direction, lineNumber, now) + DataText(text, dataFormat);
}

} // namespace TerminalLines

namespace TerminalOptionStore {

namespace {

// A value that exists but cannot be read or written: the rest of the key is left.
struct StopKey {};

const char* FontSizeName(int direction)
{
    // The receive key's size value is named so.
    return direction == kReceive ? "Fontize" : "FontSize";
}

// Turns a failed store write into StopKey.
void Check(bool done)
{
    if (!done)
        throw StopKey();
}

template <class T>
T Present(const std::optional<T>& value)
{
    // An existing value that reads as nothing ends the key.
    if (!value)
        throw StopKey();
    return *value;
}

class KeyReader {
public:
    explicit KeyReader(plat::SettingsStore& store) : store_(store) {}

    void Bool(const char* name, bool& target, bool def)
    {
        // The assignment inside the lambda runs only for a missing value. target then holds the
        // default even when writing it fails and the key stops.
        if (Missing(name, [&] { return store_.WriteBool(name, target = def); }))
            return;
        target = Present(store_.ReadBool(name));
    }
    void Text(const char* name, std::string& target, const std::string& def)
    {
        if (Missing(name, [&] { return store_.WriteString(name, target = def); }))
            return;
        target = Present(store_.ReadString(name));
    }
    // A present value that fails the check gives the fallback and stays in the store as it is.
    void Integer(const char* name, int& target, int def, bool (*valid)(int) = nullptr, int fallback = 0)
    {
        if (Missing(name, [&] { return store_.WriteInteger(name, target = def); }))
            return;
        const int value = Present(store_.ReadInteger(name));
        // Example: a stored DataFormat outside kFormatAscii to kFormatDec reads as the fallback,
        // kFormatAscii for the data format.
        target = !valid || valid(value) ? value : fallback;
    }
    void Colour(const char* name, uint32_t& target, uint32_t def)
    {
        // Passes through int, so colours with the top bit set are stored as negative integers and
        // come back unchanged.
        int value = static_cast<int>(target);
        Integer(name, value, static_cast<int>(def));
        target = static_cast<uint32_t>(value);
    }
    // A missing style leaves the font's style as it is.
    void Style(const char* name, uint32_t& target)
    {
        // A missing style gets 0 written, but target is not touched, unlike the other readers.
        if (Missing(name, [&] { return store_.WriteInteger(name, 0); }))
            return;
        // Bits outside kStyleBits are dropped here, and again on writing.
        target = static_cast<uint32_t>(Present(store_.ReadInteger(name))) & kStyleBits;
    }

private:
    // True when the value is missing; its default is then written.
    template <class WriteDefault>
    bool Missing(const char* name, WriteDefault writeDefault)
    {
        if (store_.ValueExists(name))
            return false;
        // A failed default write throws, ending the key.
        Check(writeDefault());
        return true;
    }

    plat::SettingsStore& store_;
};

// A value that was removed from the key is not created again.
class KeyWriter {
public:
    explicit KeyWriter(plat::SettingsStore& store) : store_(store) {}

    void Bool(const char* name, bool value)
    {
        if (store_.ValueExists(name))
            Check(store_.WriteBool(name, value));
    }
    void Text(const char* name, const std::string& value)
    {
        if (store_.ValueExists(name))
            Check(store_.WriteString(name, value));
    }
    void Integer(const char* name, int64_t value)
    {
        // A colour above 0x7FFFFFFF keeps its 32-bit pattern as a negative int, matching what
        // Colour reads back.
        if (store_.ValueExists(name))
            Check(store_.WriteInteger(name, static_cast<int>(value)));
    }

private:
    plat::SettingsStore& store_;
};

bool ValidFormat(int format)
{
    return format >= kFormatAscii && format <= kFormatDec;
}

// Runs body on the opened key; a failure ends it, the key is closed in every case.
template <class Body>
void OnKey(const std::string& key, Body body)
{
    plat::SettingsStore store;
    // When the key cannot be opened the body never runs, so readers leave every option as passed
    // in.
    if (!store.OpenKey(key, true))
        return;
    try {
        body(store);
    } catch (const StopKey&) {}
    store.CloseKey();
}

} // namespace

TerminalDirectionOptions Defaults(int direction, uint8_t edition)
{
    TerminalDirectionOptions o;
    // Only the receive side depends on the edition and is red; the transmit side keeps every other
    // default of TerminalDirectionOptions.
    if (direction == kReceive) {
        o.info = edition == 2 ? "KMV -> " : edition == 3 ? "TQ20 -> " : "DXR -> ";
        o.font.color = kColorRed;
    } else {
        o.info = "PC   -> ";
    }
    return o;
}

void ReadDirection(const std::string& key, int direction, uint8_t edition, TerminalDirectionOptions& options)
{
    // Defaults are computed even when the key exists, because each missing value is filled from
    // them one by one.
    const TerminalDirectionOptions def = Defaults(direction, edition);
    OnKey(key, [&](plat::SettingsStore& store) {
        KeyReader r(store);
        // Order matters: a failure stops at that value, so earlier values are set and later ones
        // keep the caller's values.
        r.Bool("Visible", options.visible, def.visible);
        r.Text("Info", options.info, def.info);
        r.Integer("DataFormat", options.dataFormat, def.dataFormat, ValidFormat, kFormatAscii);
        r.Text("FontName", options.font.name, def.font.name);
        r.Integer(FontSizeName(direction), options.font.size, def.font.size);
        r.Colour("FontColor", options.font.color, def.font.color);
        r.Style("FontStyle", options.font.style);
    });
}

void ReadLog(const std::string& key, TerminalLogOptions& options)
{
    // A default-constructed TerminalLogOptions supplies every log default.
    const TerminalLogOptions def;
    OnKey(key, [&](plat::SettingsStore& store) {
        KeyReader r(store);
        r.Bool("WordWrap", options.wordWrap, def.wordWrap);
        r.Bool("DisplayLineNumber", options.lineNumber, def.lineNumber);
        r.Bool("DisplayDate", options.date, def.date);
        r.Bool("DisplayTime", options.time, def.time);
        r.Colour("BackgroungColor", options.background, def.background);
    });
}

void WriteDirection(const std::string& key, int direction, const TerminalDirectionOptions& options)
{
    OnKey(key, [&](plat::SettingsStore& store) {
        KeyWriter w(store);
        w.Bool("Visible", options.visible);
        w.Text("Info", options.info);
        w.Integer("DataFormat", options.dataFormat);
        w.Text("FontName", options.font.name);
        w.Integer(FontSizeName(direction), options.font.size);
        // The colour widens to int64 here and KeyWriter::Integer narrows it back to int.
        w.Integer("FontColor", options.font.color);
        w.Integer("FontStyle", options.font.style & kStyleBits);
    });
}

void WriteLog(const std::string& key, const TerminalLogOptions& options)
{
    // Nothing is created here, so a value is stored only once ReadLog has created it in the key.
    OnKey(key, [&](plat::SettingsStore& store) {
        KeyWriter w(store);
        w.Bool("WordWrap", options.wordWrap);
        w.Bool("DisplayLineNumber", options.lineNumber);
        w.Bool("DisplayDate", options.date);
        w.Bool("DisplayTime", options.time);
        w.Integer("BackgroungColor", options.background);
    });
}

} // namespace TerminalOptionStore
