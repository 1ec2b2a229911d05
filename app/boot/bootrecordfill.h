#pragma once

// The two records the boot library takes, filled from the communication settings and the boot dialog's own
// controls. Plain data in, records out; a text that cannot go into its field refuses the whole fill, so the
// library is never called with a field that holds no defined value.

#include "fwboot32.h"

#include <optional>
#include <stdexcept>
#include <string>

// The communication dialog's line and frame controls as they stand.
struct BootLineControls {
    std::string port = "COM1";     // "COM" and the port number
    std::string baudRate = "9600"; // the running application's line speed
    std::string timeout = "100";   // milliseconds
    int dataBitsItem = 0;          // 0 "8 bit", 1 "7 bit"
    int stopBitsItem = 0;          // 0 "1 bit", 1 "2 bit"
    int parityItem = 0;            // 0 "no", 1 "even", 2 "odd"
    int prefix[3] = {2, 0, 0};     // item index = character code, 0 none
    int postfix[3] = {13, 10, 0};
    std::string address; // device address as decimal text
};

// The boot dialog's own controls; paths are the full image paths.
struct BootOptionControls {
    std::string fillCharacter = "FF";
    int bootModeItem = 0; // 0 user boot, 1 primary boot
    int baudItem = -1;
    std::string appControlBlock, bootControlBlock;
    std::string infoStart, readStart, writeStart, eraseStart, configStart, kernelStart;
    std::string applicationPath, infoPath, readPath, writePath, erasePath, configPath, kernelPath;
};

// Why a fill was refused: a language key of section BOOT and the text that did not fit.
class BootFillRefused : public std::runtime_error {
public:
    BootFillRefused(const char* key, const std::string& value);
    const char* Key() const { return key_; }
    const std::string& Value() const { return value_; }

private:
    const char* key_;
    std::string value_;
};

// A hexadecimal number as a stream reads one: leading blanks skipped, either letter case, an optional "0x",
// up to the first character that is no digit. None without a digit or beyond 32 bits.
std::optional<uint32_t> ReadHexText(const std::string& text);
// A decimal integer, strictly: blanks around it allowed, an optional sign, nothing else; none for an empty
// text or one outside 32 bits.
std::optional<int32_t> ReadDecimalText(const std::string& text);

// The serial record. Address and BCC mode are always off: the boot line carries neither. Refuses a decimal
// field that is no number and a port name longer than its field.
TSERIALFRAME_SETTINGS FillSerialFrameSettings(const BootLineControls& line);
// The boot data set; the port name is the communication dialog's again. Refuses a hexadecimal field without a
// number and a path longer than its field.
BOOT_DATA_SET_SETTINGS FillBootDataSetSettings(const BootOptionControls& options, const std::string& port,
                                               BOOT_PROGRESS_CALLBACK callback);
