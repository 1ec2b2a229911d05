#pragma once
// The terminal's display options: how each direction's lines look, how the log looks, how one line is
// written, and where the options live in the settings store. No widgets here.
#include <QDateTime>

#include <cstdint>
#include <string>

// Colours are Windows-style values: 0x00BBGGRR, or a system colour (top bit set plus its index).
inline constexpr uint32_t kColorBlack = 0x000000;
inline constexpr uint32_t kColorRed = 0x0000FF;
inline constexpr uint32_t kColorWindow = 0x80000005;

// Font style bits as stored; other bits are ignored.
inline constexpr uint32_t kStyleBold = 0x1;
inline constexpr uint32_t kStyleItalic = 0x10;
inline constexpr uint32_t kStyleUnderline = 0x100;
inline constexpr uint32_t kStyleStrikeOut = 0x1000;
inline constexpr uint32_t kStyleBits = kStyleBold | kStyleItalic | kStyleUnderline | kStyleStrikeOut;

struct TerminalFontOption {
    std::string name = "Terminal";
    int size = 18; // points
    uint32_t color = kColorBlack;
    uint32_t style = 0;
};

// Direction 0 is transmit, 1 receive.
enum { kTransmit = 0, kReceive = 1 };
// Data formats of a direction.
enum { kFormatAscii = 0, kFormatHex = 1, kFormatDec = 2 };

struct TerminalDirectionOptions {
    bool visible = true;
    std::string info;   // written just before the data of each line
    int dataFormat = 0; // kFormatAscii .. kFormatDec; -1 none
    TerminalFontOption font;
};

struct TerminalLogOptions {
    bool wordWrap = false;
    bool lineNumber = false;
    bool date = false;
    bool time = false;
    uint32_t background = kColorWindow;
};

// The three settings key paths (copies of the main window's).
struct TerminalOptionKeys {
    std::string transmit, receive, terminal;
};

// What a line needs of the options.
struct TerminalLineFormat {
    TerminalLogOptions log;
    TerminalDirectionOptions direction[2];
};

namespace TerminalLines {

// The data of a frame in a format: ASCII as it is, HEX "56 ", DEC "86 " per byte; empty for no format.
std::string DataText(const std::string& text, int format);
// Line number, date and time (each followed by three blanks, when shown) and the direction's info text.
std::string Prefix(const TerminalLineFormat& format, int direction, int lineNumber, const QDateTime& now);
// The whole line; empty without prefix when the direction has no data format.
std::string Line(const TerminalLineFormat& format, int direction, int lineNumber, const std::string& text,
                 const QDateTime& now);

} // namespace TerminalLines

namespace TerminalOptionStore {

// The defaults of a direction; the receive info text names the edition's devices.
TerminalDirectionOptions Defaults(int direction, uint8_t edition);

// Reading a key gives every stored value to the options and writes the default of each missing one
// (which the options take too). A value that cannot be read ends the key there. A key that cannot be
// opened leaves the options as they are.
void ReadDirection(const std::string& key, int direction, uint8_t edition, TerminalDirectionOptions& options);
void ReadLog(const std::string& key, TerminalLogOptions& options);
// Writing stores only values that exist in the key; a failed write ends the key there.
void WriteDirection(const std::string& key, int direction, const TerminalDirectionOptions& options);
void WriteLog(const std::string& key, const TerminalLogOptions& options);

} // namespace TerminalOptionStore
