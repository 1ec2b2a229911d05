/*
 * Fills the boot library's serial frame record and boot data set record from the dialog's text and
 * item values, parsing the numbers itself. A text that is no number, or is too long for its field,
 * throws BootFillRefused with a language key and that text. The caller therefore gets either a
 * complete record or an exception.
 */
#include "bootrecordfill.h"

#include "bootclassmap.h"
#include "mscasciitable.h"

#include <cctype>
#include <cstring>
#include <limits>

namespace {

constexpr uint16_t kBufferSize = 1024;
constexpr uint32_t kReserved = 2046;

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

int32_t Decimal(const std::string& text)
{
    const auto value = ReadDecimalText(text);
    if (!value)
        throw BootFillRefused("b_error_fill_no_decimal_number", text);
    return *value;
}

uint32_t Hex(const std::string& text)
{
    const auto value = ReadHexText(text);
    if (!value)
        throw BootFillRefused("b_error_fill_no_hex_number", text);
    return *value;
}

template <size_t N>
void CopyField(char (&field)[N], const std::string& text, const char* refusal)
{
    // The field keeps its closing zero.
    if (text.size() >= N || text.find('\0') != std::string::npos)
        throw BootFillRefused(refusal, text);
    // Clearing first leaves every byte after the text zero.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size());
}

uint8_t ItemByte(int item)
{
    // Items outside 0..255 become 0, which the header names as "none".
    return item >= 0 && item <= 255 ? uint8_t(item) : 0;
}

} // namespace

BootFillRefused::BootFillRefused(const char* key, const std::string& value)
    : std::runtime_error(key), key_(key), value_(value)
{}

std::optional<uint32_t> ReadHexText(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    // "0x" is skipped only when a hex digit follows. So "0x" alone reads the digit 0, stops at 'x'
    // and gives 0.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        MscHexDigitValue(text[i + 2]) >= 0)
        i += 2;
    uint64_t value = 0;
    size_t digits = 0;
    for (; i < text.size() && MscHexDigitValue(text[i]) >= 0; ++i, ++digits) {
        value = value * 16 + uint64_t(MscHexDigitValue(text[i]));
        // The check runs after each digit in 64 bits. So "100000000" fails, while leading zeros
        // such as "000000001" are fine.
        if (value > std::numeric_limits<uint32_t>::max())
            return std::nullopt;
    }
    // Trailing characters after the digits are ignored; for example, "1Fg" gives 0x1F.
    if (digits == 0)
        return std::nullopt;
    return uint32_t(value);
}

std::optional<int32_t> ReadDecimalText(const std::string& text)
{
    size_t i = 0, end = text.size();
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == end)
        return std::nullopt;
    int64_t value = 0;
    for (; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // The limit allows magnitudes up to 2^31, so that "-2147483648" fits; "+2147483648" is
        // then refused below.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(value);
}

TSERIALFRAME_SETTINGS FillSerialFrameSettings(const BootLineControls& line)
{
    TSERIALFRAME_SETTINGS s{};
    for (int i = 0; i < 3; ++i) {
        s.Prefix[i] = ItemByte(line.prefix[i]);
        s.Postfix[i] = ItemByte(line.postfix[i]);
    }
    s.Address = uint8_t(Decimal(line.address));
    s.AddressMode = 0;
    s.BccMode = 0;
    s.DataBits = line.dataBitsItem == 1 ? 7 : 8;
    // Item 1 (even) gives 2, item 2 (odd) gives 1, and every other item gives 0.
    s.Parity = line.parityItem == 1 ? 2 : (line.parityItem == 2 ? 1 : 0);
    // The library reads 0 as one stop bit and 1 or 2 as two.
    s.StopBits = line.stopBitsItem == 1 ? 2 : 0;
    s.RxBufferSize = kBufferSize;
    s.TxBufferSize = kBufferSize;
    s.Timeout = uint16_t(Decimal(line.timeout));
    s.BaudRate = uint32_t(Decimal(line.baudRate));
    CopyField(s.PortName, line.port, "b_error_fill_port_name_too_long");
    return s;
}

BOOT_DATA_SET_SETTINGS FillBootDataSetSettings(const BootOptionControls& o, const std::string& port,
                                               BOOT_PROGRESS_CALLBACK callback)
{
    BOOT_DATA_SET_SETTINGS d{};
    d.FillCharacter = uint8_t(Hex(o.fillCharacter));
    // Only item 1 (primary boot) sets mode 1; any other item, -1 included, gives user boot.
    d.BootMode = o.bootModeItem == 1 ? 1 : 0;
    d.Reserved = kReserved;
    // An item of -1 falls back to 57600.
    d.BootBaudRate = BootBaudRateOfItem(o.baudItem);
    d.ApplicationControlBlock = Hex(o.appControlBlock);
    d.BootControlBlock = Hex(o.bootControlBlock);
    d.InfoStart = Hex(o.infoStart);
    d.ReadStart = Hex(o.readStart);
    d.WriteStart = Hex(o.writeStart);
    d.EraseStart = Hex(o.eraseStart);
    d.ConfigStart = Hex(o.configStart);
    d.KernelStart = Hex(o.kernelStart);
    // The same port text as the serial record, checked against this record's own field size.
    CopyField(d.PortName, port, "b_error_fill_port_name_too_long");
    const char* tooLong = "b_error_fill_path_too_long";
    CopyField(d.ApplicationPath, o.applicationPath, tooLong);
    CopyField(d.InfoPath, o.infoPath, tooLong);
    CopyField(d.ReadPath, o.readPath, tooLong);
    CopyField(d.WritePath, o.writePath, tooLong);
    CopyField(d.ErasePath, o.erasePath, tooLong);
    CopyField(d.ConfigPath, o.configPath, tooLong);
    CopyField(d.KernelPath, o.kernelPath, tooLong);
    d.Callback = callback;
    return d;
}
