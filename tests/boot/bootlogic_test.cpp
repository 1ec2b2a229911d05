/*
 * Tests the boot dialog's helpers with fixed inputs and expected numbers. These cover mapping list
 * items and device type codes to class numbers, baud rates, control block addresses and settings
 * value names, and shortening long paths while keeping the full path recoverable. Other tests
 * parse hex and decimal field texts into the library's serial and data set records, where bad
 * input throws BootFillRefused with a message key and the offending text. Further tests cover
 * result code text keys, progress percentages, identification cells, flash map geometry and
 * read-back parsing. The access code tests run against a settings file in a temporary folder.
 */
#include "bootaccesscode.h"
#include "bootclassmap.h"
#include "bootpathtext.h"
#include "bootprogress.h"
#include "bootrecordfill.h"
#include "bootresulttexts.h"
#include "qt/settingsstore.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(BootClassMap, ItemsGiveTheLibrarysClasses)
{
    // The expected class for each of the kBootDeviceTypeCount list items; neighbouring items can
    // share a class, such as items 1 and 2 with 50.
    const int classes[] = {4, 50, 50, 60, 60, 64, 140, 140, 121, 122};
    for (int item = 0; item < kBootDeviceTypeCount; ++item)
        EXPECT_EQ(BootClassOfItem(item), classes[item]) << BootDeviceTypeText(item);
    // Items just outside the list, -1 and 10, give class 0 instead of failing.
    EXPECT_EQ(BootClassOfItem(-1), 0);
    EXPECT_EQ(BootClassOfItem(10), 0);
    // Baud items run from 1200 at item 0 to 115200 at item 7; item -1 falls back to 57600.
    EXPECT_EQ(BootBaudRateOfItem(0), 1200u);
    EXPECT_EQ(BootBaudRateOfItem(7), 115200u);
    EXPECT_EQ(BootBaudRateOfItem(-1), 57600u);
}

TEST(BootClassMap, TypeCodesGiveItemAddressesAndPathName)
{
    // Each case ties a device type code to its list item, its default application and boot control
    // block addresses as hex text, and the settings value name under which its path is stored.
    struct Case {
        uint16_t code;
        int item;
        const char *app, *boot, *name;
    } cases[] = {
        {0x040, 0, "00FC0000", "00FFC000", "PathDXR4"},    {0x510, 1, "0003FF80", "00007F80", "PathDXR51"},
        {0x640, 5, "0003FF80", "00007F80", "PathDXR64"},   {0x471, 7, "0003FF80", "00007F80", "PathKMV47"},
        {0x1202, 9, "0003FF80", "00007F80", "PathTQ20PB"},
    };
    for (const auto& c : cases) {
        const auto d = BootDefaultsOfType(c.code);
        ASSERT_TRUE(d) << c.code;
        EXPECT_EQ(d->item, c.item);
        EXPECT_STREQ(d->appControlBlock, c.app);
        EXPECT_STREQ(d->bootControlBlock, c.boot);
        EXPECT_EQ(BootPathValueName(c.code), c.name);
    }
    EXPECT_STREQ(BootDeviceTypeText(0), "DXR  4");
    // 0x190 has no entry, so it gives no defaults, and its path name falls back to the bare
    // "Path", as it does with no code at all.
    EXPECT_FALSE(BootDefaultsOfType(0x190));
    EXPECT_EQ(BootPathValueName(uint16_t(0x190)), "Path");
    EXPECT_EQ(BootPathValueName(std::nullopt), "Path");
}

TEST(BootPathText, LongPathsShowShortenedAndKeepTheirHint)
{
    // p30 sits at the 30-character display limit; p31 is one character longer and starts with a
    // slash.
    const std::string p30(30, 'a'), p31 = "/" + std::string(30, 'b');
    EXPECT_EQ(StoredPathDisplay(p30).text, p30);
    EXPECT_EQ(StoredPathDisplay(p30).hint, "");
    EXPECT_EQ(ChosenPathDisplay(p30).hint, "");
    // A chosen path over the limit is shown with "..." in front, and its hint holds the full path
    // followed by a bar.
    const BootPathDisplay chosen = ChosenPathDisplay(p31);
    EXPECT_EQ(chosen.text, "..." + p31);
    EXPECT_EQ(chosen.hint, p31 + "|");
    // Stored with its bar, loaded back: the same display and the same path for the library.
    const BootPathDisplay loaded = StoredPathDisplay(StoredPathValue(chosen.text, chosen.hint));
    EXPECT_EQ(loaded.hint, p31 + "|");
    EXPECT_EQ(loaded.text, "..." + p31.substr(1));
    EXPECT_EQ(BootImagePath(loaded.text, loaded.hint), p31);
    EXPECT_EQ(BootImagePath("short.mot", ""), "short.mot");
}

TEST(BootRecordFill, NumbersAreReadAsTheFieldsAsk)
{
    // Hex reading skips leading blanks, takes either letter case and a 0x prefix, and stops at the
    // first non-hex character, so "12zz" gives 0x12. Empty text, text with no leading digit, a
    // minus sign, or nine digits that exceed 32 bits give no value.
    struct Hex {
        const char* text;
        std::optional<uint32_t> value;
    } hex[] = {{"FF", 0xFF},
               {"ff", 0xFF},
               {"  1FF", 0x1FF},
               {"0003FF80", 0x3FF80},
               {"FFFFF800", 0xFFFFF800u},
               {"12zz", 0x12},
               {"0x1f", 0x1F},
               {"", std::nullopt},
               {"xyz", std::nullopt},
               {"-1", std::nullopt},
               {"100000000", std::nullopt}};
    for (const auto& c : hex)
        EXPECT_EQ(ReadHexText(c.text), c.value) << c.text;
    // Decimal reading accepts surrounding blanks and a sign but, unlike hex, refuses trailing
    // letters; 99999999999 is refused as out of int32 range.
    struct Dec {
        const char* text;
        std::optional<int32_t> value;
    } dec[] = {{"7", 7},           {" 20 ", 20},         {"-1", -1},
               {"", std::nullopt}, {"7a", std::nullopt}, {"99999999999", std::nullopt}};
    for (const auto& c : dec)
        EXPECT_EQ(ReadDecimalText(c.text), c.value) << c.text;
}

TEST(BootRecordFill, SerialRecordFromTheCommunicationSettings)
{
    BootLineControls line;
    line.port = "COM12";
    line.baudRate = "19200";
    line.timeout = "70000"; // low 16 bits
    line.address = "7";
    // Items map to library values: data bits item 1 gives 7, parity item 2 gives 1, stop bits item
    // 1 gives 2.
    line.dataBitsItem = 1;
    line.parityItem = 2;
    line.stopBitsItem = 1;
    TSERIALFRAME_SETTINGS s = FillSerialFrameSettings(line);
    EXPECT_EQ(s.Address, 7);
    // Address mode and check mode are fixed at 0, and the receive buffer is fixed at 1024 whatever
    // the controls hold.
    EXPECT_EQ(s.AddressMode, 0);
    EXPECT_EQ(s.BccMode, 0);
    EXPECT_EQ(s.DataBits, 7);
    EXPECT_EQ(s.Parity, 1);
    EXPECT_EQ(s.StopBits, 2);
    // 70000 does not fit 16 bits, so the Timeout field gets 70000 - 65536 = 4464.
    EXPECT_EQ(s.Timeout, uint16_t(70000));
    EXPECT_EQ(s.BaudRate, 19200u);
    EXPECT_EQ(s.RxBufferSize, 1024);
    EXPECT_STREQ(s.PortName, "COM12");
    EXPECT_EQ(s.Prefix[0], 2);
    EXPECT_EQ(s.Postfix[1], 10);

    // "1 bit" is one stop bit for the library (0), "no" parity is 0, "even" 2.
    line.dataBitsItem = 0;
    line.parityItem = 0;
    line.stopBitsItem = 0;
    s = FillSerialFrameSettings(line);
    EXPECT_EQ(s.DataBits, 8);
    EXPECT_EQ(s.Parity, 0);
    EXPECT_EQ(s.StopBits, 0);
    // Parity item 1 gives the library value 2.
    line.parityItem = 1;
    EXPECT_EQ(FillSerialFrameSettings(line).Parity, 2);

    // Each pass blanks just one of the three numeric fields through a member pointer, so every one
    // of them alone must make the fill throw.
    for (auto field : {&BootLineControls::address, &BootLineControls::timeout, &BootLineControls::baudRate}) {
        BootLineControls bad = line;
        bad.*field = "";
        EXPECT_THROW(FillSerialFrameSettings(bad), BootFillRefused);
    }
    // The port name limit: five characters (COM12 above) are accepted and six are refused. The
    // exception carries the message key and the rejected text for the error dialog.
    line.port = "COM123";
    try {
        FillSerialFrameSettings(line);
        ADD_FAILURE() << "a port name of six characters was taken";
    } catch (const BootFillRefused& e) {
        EXPECT_STREQ(e.Key(), "b_error_fill_port_name_too_long");
        EXPECT_EQ(e.Value(), "COM123");
    }
}

TEST(BootRecordFill, DataSetFromTheDialogsControls)
{
    BootOptionControls o;
    // "1FF" reads as 0x1FF, but FillCharacter receives only 0xFF.
    o.fillCharacter = "1FF";
    o.bootModeItem = 1;
    o.baudItem = -1;
    o.appControlBlock = "0003FF80";
    o.bootControlBlock = "00007F80";
    o.infoStart = o.readStart = o.writeStart = o.eraseStart = o.configStart = "FFFFF800";
    o.kernelStart = "FFFFF000";
    // 254 characters is the longest path taken here; the 255-character erasePath below is refused.
    o.applicationPath = std::string(254, 'p');
    o.kernelPath = "b_kernel.mot";
    BOOT_DATA_SET_SETTINGS d = FillBootDataSetSettings(o, "COM3", nullptr);
    EXPECT_EQ(d.FillCharacter, 0xFF);
    EXPECT_EQ(d.BootMode, 1);
    EXPECT_EQ(d.Reserved, 2046u);
    EXPECT_EQ(d.BootBaudRate, 57600u);
    EXPECT_EQ(d.ApplicationControlBlock, 0x3FF80u);
    EXPECT_EQ(d.KernelStart, 0xFFFFF000u);
    EXPECT_EQ(d.ConfigStart, 0xFFFFF800u);
    EXPECT_STREQ(d.PortName, "COM3");
    EXPECT_EQ(std::strlen(d.ApplicationPath), 254u);
    EXPECT_STREQ(d.KernelPath, "b_kernel.mot");
    // With no boot mode item selected (-1), BootMode is 0.
    o.bootModeItem = -1;
    EXPECT_EQ(FillBootDataSetSettings(o, "COM3", nullptr).BootMode, 0);

    BootOptionControls longPath = o;
    longPath.erasePath = std::string(255, 'e');
    EXPECT_THROW(FillBootDataSetSettings(longPath, "COM3", nullptr), BootFillRefused);
    BootOptionControls noNumber = o;
    // "G000" has no leading hex digit, so it is refused with the hex key instead of reading as 0.
    noNumber.readStart = "G000";
    try {
        FillBootDataSetSettings(noNumber, "COM3", nullptr);
        ADD_FAILURE() << "a start address without a digit was taken";
    } catch (const BootFillRefused& e) {
        EXPECT_STREQ(e.Key(), "b_error_fill_no_hex_number");
    }
}

TEST(BootResultTexts, CodesGiveCaptionAndMessage)
{
    // Each code gives a caption key naming its error group (boot, init or verify) and a message
    // key. 0, 29 and 255 have no entry of their own and get the init group's unknown-error pair.
    struct Case {
        uint8_t code;
        const char *caption, *message;
    } cases[] = {
        {1, "b_error_boot", "b_error_boot_inv_com_name"},
        {10, "b_error_boot", "b_error_boot_inv_message_check_sum"},
        {21, "b_error_init", "b_error_init_unknow_dxr_type"},
        {40, "b_error_init", "b_error_init_bad_record_string_check_sum"},
        {46, "b_error_boot", "b_error_boot_cannot_find_dxr"},
        {60, "b_error_init", "b_error_init_proc_was_canceled"},
        {61, "b_error_verify", "b_error_verify_not_identical"},
        {0, "b_error_init", "b_error_init_unknow_error"},
        {29, "b_error_init", "b_error_init_unknow_error"},
        {255, "b_error_init", "b_error_init_unknow_error"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(BootResultTextOf(c.code).caption, c.caption) << int(c.code);
        EXPECT_STREQ(BootResultTextOf(c.code).message, c.message) << int(c.code);
    }
}

TEST(BootProgress, PercentIsClampedAndNeverDividesByZero)
{
    // 50 of 200 gives 25; values above the total, such as 300 of 200, are clamped to 100.
    EXPECT_EQ(ProgressPercent(50, 200), 25);
    EXPECT_EQ(ProgressPercent(300, 200), 100);
    EXPECT_EQ(ProgressPercent(0x3FF80, 4096), 100);
    // A total of 0 gives no percent rather than dividing by zero.
    EXPECT_EQ(ProgressPercent(5, 0), std::nullopt);
    // A wrapped value1 (1 - 32) stays inside the bar.
    const auto wrapped = ProgressPercent(uint32_t(1 - 32), 4096);
    ASSERT_TRUE(wrapped);
    EXPECT_GE(*wrapped, 0);
    EXPECT_LE(*wrapped, 100);
}

TEST(BootProgress, IdentificationCells)
{
    // Name up to two before the "V"; date from eight after it, checksum from 37 after it.
    const std::string app = "DXR51 V03.01a 2023-05-12A" + std::string(18, '.') + "DEADBEEF";
    // "V" is at index 6, so name is characters 0..4, version runs from 6 to the blank, date starts
    // at 14 and checksum at 43.
    BootIdentification id = DeviceIdentification(app, false);
    EXPECT_EQ(id.name, "DXR51");
    EXPECT_EQ(id.version, "V03.01a");
    EXPECT_EQ(id.date, "2023-05-12A");
    EXPECT_EQ(id.checksum, "DEADBEEF");
    // With the second argument true, name runs right up to the "V" and version takes its trailing
    // blank, giving "BOOT " and "V01.02 ".
    id = DeviceIdentification("BOOT V01.02 01.02.2020", true);
    EXPECT_EQ(id.name, "BOOT ");
    EXPECT_EQ(id.version, "V01.02 ");
    // Without a "V" only date and checksum are set, from characters 8 and 37.
    id = DeviceIdentification("dxr51 x03.01 12.05.2023", false);
    EXPECT_FALSE(id.name);
    EXPECT_FALSE(id.version);
    EXPECT_EQ(id.date, "03.01 12.05");
    // The checksum is empty because the 23-character text ends before its offset.
    EXPECT_EQ(id.checksum, "");

    // Block layout: name at byte 0, version at 12, date at 20, and bytes 40..43 rendered as eight
    // hex digits, a zero byte printing "00", so AB 00 00 01 gives "AB000001".
    char block[44] = {};
    std::memcpy(block, "DXR50", 5);
    std::memcpy(block + 12, "V03.01", 6);
    std::memcpy(block + 20, "12.05.2023", 10);
    block[40] = char(0xAB);
    block[43] = 0x01;
    EXPECT_EQ(ImageIdentification(block, sizeof block),
              (std::array<std::string, 4>{"DXR50", "V03.01", "12.05.2023", "AB000001"}));
    // Bytes past what the library passed count as zero.
    EXPECT_EQ(ImageIdentification(block, 14)[1], "V0");
    EXPECT_EQ(ImageIdentification(block, 14)[3], "00000000");
    EXPECT_EQ(ControlBlockTextLength(50, 0x3FF80), 127u);
    // Address 0 gives the same length, 127, as the default block address 0x3FF80.
    EXPECT_EQ(ControlBlockTextLength(50, 0), 127u);
    EXPECT_EQ(ControlBlockTextLength(50, 0x3FFF0), 15u);
    EXPECT_EQ(ControlBlockTextLength(50, 0x8000), 255u);
    EXPECT_EQ(ControlBlockTextLength(4, 0xFC0000), 128u);

    // Identifications compare without regard to letter case, but one differing field, here the
    // version, makes them differ.
    EXPECT_TRUE(SameIdentification({"dxr50", "v03.01", "x", "ab"}, {"DXR50", "V03.01", "X", "AB"}));
    EXPECT_FALSE(SameIdentification({"DXR50", "V03.01", "x", "ab"}, {"DXR50", "V03.02", "x", "ab"}));
}

TEST(BootProgress, FlashMapGeometry)
{
    // Block 0x8000 is the first cell of the map, at left 23, top 54, right 27; 1016 bytes further
    // on, the cell starts at left 150.
    const MapRect first = FlashBlockLine(0x8000);
    EXPECT_EQ(first.left, 23);
    EXPECT_EQ(first.top, 54);
    EXPECT_EQ(first.right, 27);
    EXPECT_EQ(FlashBlockLine(0x8000 + 1016).left, 150);
    const MapRect range = FlashRange(0x8000, 0x9000);
    EXPECT_EQ(range.top, 54);
    EXPECT_EQ(range.bottom, 58);
    // 1024 is not a mapped block and 1025 is; 0x3FF00 and a wrapped address are not.
    EXPECT_FALSE(IsMappedBlock(1024));
    EXPECT_TRUE(IsMappedBlock(1025));
    EXPECT_FALSE(IsMappedBlock(0x3FF00));
    EXPECT_FALSE(IsMappedBlock(uint32_t(1 - 32)));
}

TEST(BootProgress, ReadBackSplitAndRows)
{
    // 64 hex digits are 32 bytes, matching the count 032 after "US".
    const std::string data = "41004243" + std::string(56, '0');
    const std::string lower = "41004243" + std::string(56, '0');
    // Device part after "US032", without its check character; letter case does not count.
    ReadBackBlock b = SplitReadBack("US032" + data + "X$$" + lower);
    EXPECT_EQ(b.device, b.file);
    // Lower and upper case hex digits compare equal.
    b = SplitReadBack("US032" + std::string("4a") + std::string(62, '0') + "X$$" + "4A" + std::string(62, '0'));
    EXPECT_EQ(b.device, b.file);
    // A header without a byte count leaves the parts unequal, and text without the header gives an
    // empty device part.
    b = SplitReadBack("US0" + std::string("X$$") + data);
    EXPECT_NE(b.device, b.file);
    b = SplitReadBack("garbage");
    EXPECT_TRUE(b.device.empty());
    // A DXR 4 block of 256 bytes answers with "US0256".
    const std::string big(512, 'A');
    // 256 bytes are 512 hex characters.
    b = SplitReadBack("US0256" + big + "Z$$" + big);
    EXPECT_EQ(b.device, b.file);

    // 32 bytes make two rows of 16, each with its address as eight hex digits, counting up by 0x10
    // from the start address.
    const auto rows = ReadBackRows(data, 0x8000);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].address, "00008000");
    EXPECT_EQ(rows[1].address, "00008010");
    EXPECT_EQ(rows[0].hex[0], "41");
    EXPECT_EQ(rows[0].chars[0], "A");
    // Printable bytes show as their character; a zero byte, like a pair that is not hex ("4G"
    // below), shows an empty cell.
    EXPECT_EQ(rows[0].chars[1], ""); // a zero byte
    EXPECT_EQ(rows[0].chars[3], "C");
    EXPECT_EQ(rows[1].hex[15], "00");
    EXPECT_EQ(ReadBackRows("4G", 0)[0].chars[0], "");
    // 512 hex characters, 256 bytes, make 16 rows.
    EXPECT_EQ(ReadBackRows(big, 0).size(), 16u);
}

TEST(BootAccessCode, OnlyTheExactCodeOpens)
{
    // Settings go to a temporary folder, and the empty folder set at the end restores the default.
    testsupport::TempDir dir;
    plat::SettingsStore::SetFolder(QString::fromStdString(dir.Path()));
    const std::string key = "\\Software\\Test\\Boot";
    // With nothing stored, the default code opens, and only an exact match does: a case change, an
    // extra blank, a missing letter or an empty string all fail.
    EXPECT_TRUE(BootAccessCodeMatches(key, "bixor"));
    for (const char* wrong : {"BIXOR", "bixor ", " bixor", "bixo", ""})
        EXPECT_FALSE(BootAccessCodeMatches(key, wrong)) << wrong;

    // Once a new code is set, only it matches and the default stops working.
    ASSERT_TRUE(SetBootAccessCode(key, "Quartz7"));
    EXPECT_TRUE(BootAccessCodeMatches(key, "Quartz7"));
    EXPECT_FALSE(BootAccessCodeMatches(key, "bixor"));
    // The settings hold a verifier, never the code.
    EXPECT_EQ(testsupport::ReadFile(plat::SettingsStore::FilePath().toStdString()).find("Quartz7"), std::string::npos);

    // A stored value that is no verifier locks everyone out: it is told apart from a wrong code.
    EXPECT_EQ(CheckBootAccessCode(key, "nope"), BootAccessCheck::Refused);
    // Each value, including an empty one, is written directly into the access code setting, and
    // then both the set code and the default code must report Damaged.
    for (const char* damaged : {"0fecbea06786337d00658ff6100e6ffe8f1acc42cf623e3a734e8e80276c5008", "salt$0fecbea0", "",
                                "salt$0FECBEA06786337D00658FF6100E6FFE8F1ACC42CF623E3A734E8E80276C5008"}) {
        plat::SettingsStore store;
        ASSERT_TRUE(store.OpenKey(key, true));
        ASSERT_TRUE(store.WriteString(kBootAccessCodeValue, damaged));
        EXPECT_EQ(CheckBootAccessCode(key, "Quartz7"), BootAccessCheck::Damaged) << damaged;
        EXPECT_EQ(CheckBootAccessCode(key, "bixor"), BootAccessCheck::Damaged) << damaged;
    }
    plat::SettingsStore::SetFolder("");
}
