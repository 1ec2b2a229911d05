/*
 * Moves communication settings between the settings store, per-device texts and the
 * CommunicationOptions record that the dialog mirrors. Each Read function opens one store key,
 * writes defaults for missing values and maps stored numbers to the record's selection indexes. A
 * value that exists but cannot be read throws BadValue; the reading block catches it and falls
 * back with SerialFallback or FramingFallback. The Write functions map back and leave a stored
 * value unchanged where the record holds no valid one. ReadDevice... and Device...Text convert the
 * record from and to the serialized ComWinNTSerialParameter and PtkDXRFrame::FramingParameter
 * texts.
 */
#include "communicationsettings.h"

#include "mscasciitable.h"
#include "posix/serialport.h"
#include "protocol/comwinntserialdevice.h"
#include "protocol/comwinntserialparameter.h"
#include "protocol/ptkdxrframe.h"
#include "qt/settingsstore.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace CommunicationSettings {

namespace {

// A value that exists but cannot be read as its type: the block falls back.
struct BadValue {};

// Called only after ValueExists, so an empty result means an unreadable value, not a missing one;
// the throw abandons the whole read block.
int ReadInt(plat::SettingsStore& store, const char* name)
{
    std::optional<int> v = store.ReadInteger(name);
    if (!v)
        throw BadValue();
    return *v;
}

// The stored string ends at its first character of code 0, as the registry keeps it.
std::string CutAtNul(std::string text)
{
    const size_t at = text.find('\0');
    if (at != std::string::npos)
        text.resize(at);
    return text;
}

std::array<int, 3> CharacterItems(const std::string& text)
{
    // Maps up to three characters to list indexes: "\r\n" gives {13, 10, 0}. A byte of 128 or more
    // is negative as signed char and becomes -1, no selection. An empty text, or one longer than
    // three, gives all zeros.
    std::array<int, 3> items{0, 0, 0};
    if (text.empty() || text.size() > 3)
        return items;
    for (size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<signed char>(text[i]);
        items[i] = code < 0 ? -1 : code;
    }
    return items;
}

std::string CharacterText(const std::array<int, 3>& items)
{
    std::string text;
    // The reverse of CharacterItems: -1 is written as byte 255, which reads back as -1. Items of 0
    // become NUL characters that the callers cut off with CutAtNul, so {2, 0, 0} is stored as one
    // character.
    for (int item : items)
        text += static_cast<char>(item < 0 ? 255 : item);
    return text;
}

// The address as the reading rule keeps it for the net item.
std::string KeptAddress(long value, int net)
{
    // Net 0 always gives "0"; net 1 allows 0 to 32 and net 2 allows 0 to 9, anything else becoming
    // 0. With net 2, a stored 15 becomes "0". Other net values keep the number.
    switch (net) {
    case 0:
        value = 0;
        break;
    case 1:
        value = value >= 0 && value <= 32 ? value : 0;
        break;
    case 2:
        value = value >= 0 && value <= 9 ? value : 0;
        break;
    default:
        break;
    }
    return std::to_string(value);
}

int InRange(int value, int last)
{
    // Index check for the radio groups: InRange(3, 2) is 0 and InRange(2, 2) is 2.
    return value >= 0 && value <= last ? value : 0;
}

void SerialFallback(CommunicationOptions& o)
{
    // Resets only the serial fields; the port lists and okEnabled stay as they were.
    o.port.clear();
    o.baudrate = "9600";
    o.dataBits = 0;
    o.parity = 0;
    o.stopBits = 0;
    o.timeout = "100";
}

void FramingFallback(CommunicationOptions& o)
{
    o.net = 0;
    o.checksum = 0;
    o.address.clear();
    o.addressFormat = 0;
    o.prefix = {2, 0, 0};
    o.suffix = {13, 10, 0};
}

// Reads an integer value, or writes its default when missing; nullopt when it was missing.
std::optional<int> ReadOrCreate(plat::SettingsStore& store, const char* name, int fallback)
{
    // nullopt tells the caller to use its own default, which has just been stored here; an
    // unreadable existing value throws BadValue from ReadInt.
    if (store.ValueExists(name))
        return ReadInt(store, name);
    store.WriteInteger(name, fallback);
    return std::nullopt;
}

// Channel and protocol: one entry each, any stored value selects it.
void ReadSingleItem(const std::string& key, const char* name, int& item)
{
    plat::SettingsStore store;
    if (!store.OpenKey(key, true))
        return;
    try {
        // The value is read only to create it when missing or to throw on an unreadable one. It is
        // then discarded, and item is set to 0 whenever the key opens, even after a caught
        // BadValue.
        ReadOrCreate(store, name, 0);
    } catch (const BadValue&) {}
    item = 0;
}

} // namespace

std::string CharacterEntry(int code)
{
    char head[32];
    // Code 2 gives "2" padded to seven columns, then "02 Hex" and four spaces, then the
    // character's name.
    std::snprintf(head, sizeof head, "%-7d%02X Hex    ", code, code);
    return head + MscCharacterName(code);
}

std::string BaudText(long rate)
{
    // Compares the decimal text of the rate with each entry: 9600 gives "9600", and 9601 gives an
    // empty text.
    for (const char* entry : kBaudRates)
        if (std::to_string(rate) == entry)
            return entry;
    return {};
}

std::optional<long> Number(const std::string& text)
{
    long value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12a" stops at 'a' and gives none, as does an empty text.
    // "-5" gives -5, since from_chars accepts a leading minus for signed types.
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

std::optional<long> PortNumber(const std::string& port)
{
    // The first three characters are skipped unchecked: "COM12" gives 12, while "COM" and shorter
    // texts give none.
    return port.size() > 3 ? Number(port.substr(3)) : std::nullopt;
}

uint8_t AddressValue(const std::string& address)
{
    if (address.empty())
        return 0;
    std::optional<long> value = Number(address);
    if (!value)
        throw std::invalid_argument("the address is no number");
    // Only the low byte is kept: "300" gives 300 & 0xFF = 44, and "-1" gives 255.
    return static_cast<uint8_t>(*value & 0xFF);
}

void ReadChannel(const CommunicationKeys& keys, CommunicationOptions& options)
{
    ReadSingleItem(keys.communication, "Channel", options.channel);
}

void ReadProtocol(const CommunicationKeys& keys, CommunicationOptions& options)
{
    ReadSingleItem(keys.protocol, "Protocol", options.protocol);
}

void ReadSerialDevice(const CommunicationKeys& keys, CommunicationOptions& o)
{
    plat::SettingsStore store;
    if (!store.OpenKey(keys.serialDevice, true))
        return;
    // ListPorts runs first and selects the first free port. A stored ID then replaces that choice
    // whenever any port is free, whether or not the stored number is among the free ones.
    ListPorts(o);
    try {
        if (store.ValueExists("ID")) {
            const std::string name = "COM" + std::to_string(ReadInt(store, "ID"));
            if (o.freePorts.empty()) {
                o.port.clear();
                o.okEnabled = false;
            } else {
                o.port = name;
                o.okEnabled = true;
            }
        } else {
            // Without a stored ID, the port is cleared, ID 1 is stored and okEnabled is left as it
            // was.
            o.port.clear();
            store.WriteInteger("ID", 1);
        }
        const std::optional<int> timeout = ReadOrCreate(store, "Timeout", 100);
        // A timeout outside 0 to 100 ms shows as "100", and so does a freshly created one.
        o.timeout = timeout && *timeout >= 0 && *timeout <= 100 ? std::to_string(*timeout) : "100";
        const std::optional<int> baud = ReadOrCreate(store, "Baudrate", 9600);
        // A stored rate not in kBaudRates gives an empty text, so no rate is selected.
        o.baudrate = baud ? BaudText(*baud) : "9600";
        const std::optional<int> dataBits = ReadOrCreate(store, "Databits", 8);
        // 8 bits is item 0 and 7 bits is item 1; any other stored count gives -1, and a created
        // value counts as 8.
        o.dataBits = !dataBits || *dataBits == 8 ? 0 : *dataBits == 7 ? 1 : -1;
        o.parity = InRange(ReadOrCreate(store, "Parity", 0).value_or(0), 2);
        const int stop = ReadOrCreate(store, "StartStop", 1).value_or(1);
        // Only a stored 2 selects two stop bits; 1 and every other value select one.
        o.stopBits = stop == 2 ? 1 : 0;
    } catch (const BadValue&) {
        // A BadValue from any read above also replaces the serial fields already filled, not only
        // the failing one.
        SerialFallback(o);
    }
}

void ReadFraming(const CommunicationKeys& keys, CommunicationOptions& o)
{
    plat::SettingsStore store;
    if (!store.OpenKey(keys.framing, true))
        return;
    try {
        o.net = InRange(ReadOrCreate(store, "Net", 0).value_or(0), 2);
        o.checksum = InRange(ReadOrCreate(store, "BCC", 0).value_or(0), 3);
        const std::optional<int> address = ReadOrCreate(store, "Address", 0);
        // KeptAddress needs the net item, so Net must be read before Address.
        o.address = address ? KeptAddress(*address, o.net) : std::string();
        o.addressFormat = InRange(ReadOrCreate(store, "AddressMode", 0).value_or(0), 2);
        for (auto [name, items, fallback] : {std::tuple{"Prefix", &o.prefix, std::array<int, 3>{2, 0, 0}},
                                             std::tuple{"Postfix", &o.suffix, std::array<int, 3>{13, 10, 0}}}) {
            if (store.ValueExists(name)) {
                std::optional<std::string> text = store.ReadString(name);
                if (!text)
                    throw BadValue();
                *items = CharacterItems(CutAtNul(*text));
            } else {
                // A missing prefix or suffix is created from its fallback and stored without the
                // trailing zero items: {2, 0, 0} becomes the single character of code 2.
                store.WriteString(name, CutAtNul(CharacterText(fallback)));
                *items = fallback;
            }
        }
    } catch (const BadValue&) {
        FramingFallback(o);
    }
}

void ReadAll(const CommunicationKeys& keys, CommunicationOptions& options)
{
    ReadChannel(keys, options);
    // ReadSingleItem sets channel and protocol to 0 whenever their keys open, so both blocks below
    // are then read.
    if (options.channel == 0)
        ReadSerialDevice(keys, options);
    ReadProtocol(keys, options);
    if (options.protocol == 0)
        ReadFraming(keys, options);
}

// Each value the controls hold validly is stored; one they do not (a text that is no number, a baud rate
// outside the list) keeps what the store held, and the values after it are stored all the same.
void WriteSerialDevice(const CommunicationKeys& keys, const CommunicationOptions& o)
{
    plat::SettingsStore store;
    if (!store.OpenKey(keys.serialDevice, true))
        return;
    // An empty port stores ID 1 and "COM7" stores 7; a port text with no number after its first
    // three characters writes nothing.
    if (const std::optional<long> id = o.port.empty() ? std::optional<long>(1) : PortNumber(o.port))
        store.WriteInteger("ID", static_cast<int>(*id));
    // An empty timeout stores 100 and a non-numeric one keeps the stored value; the number is not
    // limited to 0 to 100 here.
    if (const std::optional<long> timeout = o.timeout.empty() ? std::optional<long>(100) : Number(o.timeout))
        store.WriteInteger("Timeout", static_cast<int>(*timeout));
    if (const std::optional<long> baud = Number(o.baudrate); baud && !BaudText(*baud).empty())
        store.WriteInteger("Baudrate", static_cast<int>(*baud));
    // Item -1 (no selection) skips Databits, 0 writes 8 and 1 writes 7; Parity is written as it
    // stands.
    if (o.dataBits == 0 || o.dataBits == 1)
        store.WriteInteger("Databits", o.dataBits == 0 ? 8 : 7);
    store.WriteInteger("Parity", o.parity);
    // Item 0 stores one stop bit and item 1 stores two; -1 writes nothing.
    if (o.stopBits == 0 || o.stopBits == 1)
        store.WriteInteger("StartStop", o.stopBits + 1);
}

void WriteFraming(const CommunicationKeys& keys, const CommunicationOptions& o)
{
    plat::SettingsStore store;
    if (!store.OpenKey(keys.framing, true))
        return;
    store.WriteInteger("Net", o.net);
    store.WriteInteger("BCC", o.checksum);
    // Number gives none for an empty text, so an empty or non-numeric address leaves the stored
    // one unchanged.
    if (const std::optional<long> address = Number(o.address))
        store.WriteInteger("Address", static_cast<int>(*address));
    store.WriteInteger("AddressMode", o.addressFormat);
    // Trailing zero items are cut off as ReadFraming expects; -1 items are stored as byte 255.
    store.WriteString("Prefix", CutAtNul(CharacterText(o.prefix)));
    store.WriteString("Postfix", CutAtNul(CharacterText(o.suffix)));
}

void WriteChannel(const CommunicationKeys& keys, const CommunicationOptions& o)
{
    plat::SettingsStore store;
    if (store.OpenKey(keys.communication, true))
        store.WriteInteger("Channel", o.channel);
}

void WriteProtocol(const CommunicationKeys& keys, const CommunicationOptions& o)
{
    plat::SettingsStore store;
    if (store.OpenKey(keys.protocol, true))
        store.WriteInteger("Protocol", o.protocol);
}

void WriteAll(const CommunicationKeys& keys, const CommunicationOptions& options)
{
    // Channel and protocol themselves are not written here; WriteChannel and WriteProtocol do
    // that.
    if (options.channel == 0)
        WriteSerialDevice(keys, options);
    if (options.protocol == 0)
        WriteFraming(keys, options);
}

void FactoryDefault(CommunicationOptions& o)
{
    // The port is saved around the fallbacks because SerialFallback clears it.
    const std::string port = o.port;
    o.channel = 0;
    o.protocol = 0;
    SerialFallback(o);
    FramingFallback(o);
    o.port = port;
}

void ListPorts(CommunicationOptions& o)
{
    o.existingPorts.clear();
    o.freePorts.clear();
    // The two checks are independent, so a port can be listed as existing without being free, or
    // as free without PortExists reporting it.
    for (unsigned n = plat::kFirstComPort; n <= plat::kLastComPort; ++n) {
        const std::string name = "COM" + std::to_string(n);
        if (ComWinNTSerialDevice::PortExists(static_cast<uint16_t>(n)))
            o.existingPorts.push_back(name);
        plat::SerialPort probe;
        const std::string path = plat::ComDevicePath(n);
        if (!path.empty() && probe.Open(path))
            o.freePorts.push_back(name);
    }
    o.port = o.freePorts.empty() ? std::string() : o.freePorts.front();
}

bool ShowPortLineSettings(CommunicationOptions& o)
{
    const std::optional<long> port = PortNumber(o.port);
    if (!port)
        return false;
    plat::SerialPort serial;
    plat::LineSettings line;
    // Both opening the device and reading its settings must succeed; on failure the options are
    // left unchanged.
    if (!serial.Open(plat::ComDevicePath(static_cast<unsigned>(*port))) || !serial.GetSettings(line))
        return false;
    // A line value with no matching item leaves its option as it was: a rate outside kBaudRates, a
    // parity beyond Even, or data bits other than 7 or 8. Stop bits always map, with anything but
    // two giving item 0.
    const std::string baud = BaudText(line.baudRate);
    if (!baud.empty())
        o.baudrate = baud;
    if (line.parity <= plat::Parity::Even)
        o.parity = static_cast<int>(line.parity);
    o.stopBits = line.stopBits == plat::StopBits::Two ? 1 : 0;
    if (line.dataBits == 7 || line.dataBits == 8)
        o.dataBits = line.dataBits == 7 ? 1 : 0;
    return true;
}

void ReadDeviceSerial(const std::string& channelText, CommunicationOptions& o)
{
    // In the argument order DeviceSerialText uses, these defaults are port 1, 57600 baud, parity
    // 0, one stop bit and 8 data bits.
    ComWinNTSerialParameter settings(1, 57600, 0, 1, 8, 0, 0);
    std::istringstream in(channelText);
    ComWinNTSerialParameter::Read(in, settings);
    o.port = "COM" + std::to_string(settings.GetPort());
    o.baudrate = BaudText(settings.GetBaudrate());
    // Data bits other than 7 or 8 give -1; the timeout and the port lists are not touched.
    o.dataBits = settings.GetDatabits() == 7 ? 1 : settings.GetDatabits() == 8 ? 0 : -1;
    o.parity = InRange(settings.GetParity(), 2);
    o.stopBits = settings.GetStartStopBits() == 2 ? 1 : 0;
}

void ReadDeviceFraming(const std::string& framingText, CommunicationOptions& o)
{
    PtkDXRFrame::FramingParameter framing;
    std::istringstream in(framingText);
    if (!framing.Read(in))
        throw std::invalid_argument("the framing settings text is malformed");
    o.prefix = CharacterItems(framing.GetPrefix());
    o.suffix = CharacterItems(framing.GetSuffix());
    // Out-of-range modes become 0: an address mode above 2, a checksum above 3 and an address
    // format above 2. The address is then clamped for the resulting net.
    o.net = framing.GetAddressMode() < 3 ? framing.GetAddressMode() : 0;
    o.checksum = framing.GetChecksumMode() < 4 ? framing.GetChecksumMode() : 0;
    o.address = KeptAddress(framing.GetAddress(), o.net);
    o.addressFormat = framing.GetAddressFormat() < 3 ? framing.GetAddressFormat() : 0;
}

std::string DeviceSerialText(const CommunicationOptions& o, const std::string& previousText)
{
    // A port, baud rate or stop-bit count the controls do not hold validly stays as the device's text had it.
    ComWinNTSerialParameter previous(1, 57600, 0, 1, 8, 0, 0);
    try {
        std::istringstream in(previousText);
        ComWinNTSerialParameter::Read(in, previous);
    } catch (const ComWinNTSerialParameter::EX_ErrorWhileLoading&) {
        // Re-defaulted after a failed read in case Read left the object partly filled.
        previous = ComWinNTSerialParameter(1, 57600, 0, 1, 8, 0, 0);
    }
    const std::optional<long> port = PortNumber(o.port);
    const std::optional<long> baud = Number(o.baudrate);
    // Example: "COM5", "19200" and stop item 1 give port 5, 19200 baud and two stop bits. An empty
    // port or a baud rate of "19201" takes the previous text's value instead.
    const uint32_t portValue = port && *port >= 0 ? static_cast<uint32_t>(*port) : previous.GetPort();
    const uint32_t baudValue = baud && !BaudText(*baud).empty() ? static_cast<uint32_t>(*baud) : previous.GetBaudrate();
    const uint8_t stopValue =
        o.stopBits == 0 || o.stopBits == 1 ? static_cast<uint8_t>(o.stopBits + 1) : previous.GetStartStopBits();
    // Parity outside 0 to 2 is sent as 0, and every data-bit item except 1 is sent as 8 bits.
    const ComWinNTSerialParameter settings(portValue, baudValue, static_cast<uint8_t>(InRange(o.parity, 2)), stopValue,
                                           o.dataBits == 1 ? 7 : 8, 0, 0);
    std::ostringstream out;
    ComWinNTSerialParameter::Write(out, settings);
    return out.str();
}

std::string DeviceFramingText(const CommunicationOptions& o)
{
    // Unlike the store texts, items of 0 stay as NUL characters and only -1 items are dropped, so
    // {13, 10, 0} gives three characters.
    auto text = [](const std::array<int, 3>& items) {
        std::string t;
        for (int item : items)
            if (item >= 0)
                t += static_cast<char>(item);
        return t;
    };
    // AddressValue throws std::invalid_argument for a non-numeric address, so no text is returned
    // in that case.
    const PtkDXRFrame::FramingParameter framing(text(o.prefix), text(o.suffix), static_cast<uint8_t>(o.checksum), 0,
                                                static_cast<uint8_t>(o.net), static_cast<uint8_t>(o.addressFormat),
                                                AddressValue(o.address));
    std::ostringstream out;
    framing.Write(out);
    return out.str();
}

} // namespace CommunicationSettings
