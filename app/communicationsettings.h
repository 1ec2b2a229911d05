#pragma once
// The communication settings: the working copy the communication dialog shows, the stored
// application-wide set in the settings store, the per-device texts, the factory defaults and the
// list of ports. No widgets here; the dialog mirrors the record into its controls.
#include <array>
#include <optional>
#include <string>
#include <vector>

// One set of communication settings as the dialog's controls hold it. An item of -1 means that the
// list or radio group has no selection; texts are what the edits and text lists show.
struct CommunicationOptions {
    int channel = 0;       // 0 serial device
    std::string port;      // "COM<n>", or empty
    std::string baudrate;  // one of kBaudRates, or empty
    int dataBits = 0;      // 0 eight bits, 1 seven bits
    int stopBits = 0;      // 0 one stop bit, 1 two
    int parity = 0;        // 0 none, 1 odd, 2 even
    std::string timeout;   // milliseconds as text
    int protocol = 0;      // 0 framing without acknowledge
    int net = 0;           // the framing's address mode: 0 single, 1 multinet, 2 daisy chain
    int addressFormat = 0; // 0 none, 1 ASCII, 2 Bin
    int checksum = 0;      // 0 none, 1 to 3
    std::string address;   // decimal text, empty means 0
    std::array<int, 3> prefix{2, 0, 0};
    std::array<int, 3> suffix{13, 10, 0};

    // The port lists: every COM port this machine knows, and those that can be opened now.
    std::vector<std::string> existingPorts;
    std::vector<std::string> freePorts;
    // Set by reading the stored port: whether the dialog's OK button may be used.
    std::optional<bool> okEnabled;
};

inline constexpr std::array<const char*, 8> kBaudRates{"1200",  "2400",  "4800",  "9600",
                                                       "19200", "38400", "57600", "115200"};

// The four settings key paths (copies of the main window's).
struct CommunicationKeys {
    std::string communication, serialDevice, protocol, framing;
};

namespace CommunicationSettings {

// Entry i of the prefix and suffix lists: "02     02 Hex    STX".
std::string CharacterEntry(int code);
// The entry of kBaudRates equal to the rate, or empty.
std::string BaudText(long rate);
// Decimal text as a number; none for an empty or malformed text.
std::optional<long> Number(const std::string& text);
// The number after "COM" in a port text; none when it is no number.
std::optional<long> PortNumber(const std::string& port);
// The address value the framing gets: the low 8 bits of the address text, 0 when empty.
uint8_t AddressValue(const std::string& address);

// Readers of the store, one per key, and the whole set; each creates its missing values.
void ReadChannel(const CommunicationKeys& keys, CommunicationOptions& options);
void ReadSerialDevice(const CommunicationKeys& keys, CommunicationOptions& options);
void ReadProtocol(const CommunicationKeys& keys, CommunicationOptions& options);
void ReadFraming(const CommunicationKeys& keys, CommunicationOptions& options);
void ReadAll(const CommunicationKeys& keys, CommunicationOptions& options);
// Writers: the serial and framing values; a value the options do not hold validly keeps its stored one.
void WriteSerialDevice(const CommunicationKeys& keys, const CommunicationOptions& options);
void WriteFraming(const CommunicationKeys& keys, const CommunicationOptions& options);
void WriteChannel(const CommunicationKeys& keys, const CommunicationOptions& options);
void WriteProtocol(const CommunicationKeys& keys, const CommunicationOptions& options);
void WriteAll(const CommunicationKeys& keys, const CommunicationOptions& options);

// Everything but the port back to the factory settings.
void FactoryDefault(CommunicationOptions& options);
// Refills both port lists and selects the first free port (none when no port is free).
void ListPorts(CommunicationOptions& options);
// The chosen port's current line settings, when it can be opened; false otherwise.
bool ShowPortLineSettings(CommunicationOptions& options);

// A device's channel and framing texts into the options; a malformed text throws.
void ReadDeviceSerial(const std::string& channelText, CommunicationOptions& options);
void ReadDeviceFraming(const std::string& framingText, CommunicationOptions& options);
// The options as the device's texts (DTR, RTS and the checksum work byte 0). A port, baud rate or stop-bit
// count the options do not hold validly is taken from the device's previous serial text; values that are
// still out of range throw.
std::string DeviceSerialText(const CommunicationOptions& options, const std::string& previousText = {});
std::string DeviceFramingText(const CommunicationOptions& options);

} // namespace CommunicationSettings
