// Communication settings in the settings store, and the protocol stack built from them.
#include "communicationsettings.h"
#include "langreader.h"
#include "posix/paths.h"
#include "posix/serialport.h"
#include "protocol/ptkinterface.h"
#include "protocol/ptkmessage.h"
#include "protocolstack.h"
#include "qt/settingsstore.h"
#include "support/simdevice.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// The four key paths the settings are read from and written to; Put, PutText and Get open the same
// paths, so a value planted through them is what ReadAll finds.
const CommunicationKeys kKeys{"\\Software\\CommTest\\Communication",
                              "\\Software\\CommTest\\Communication\\SerialDevice", "\\Software\\CommTest\\Protocol",
                              "\\Software\\CommTest\\Protocol\\Framing"};

// Gives every test a fresh temporary folder for the settings store, so values written by one test
// never reach the next.
class Settings : public ::testing::Test {
protected:
    // The store is pointed at the temporary folder before any test opens a key.
    void SetUp() override { plat::SettingsStore::SetFolder(QString::fromStdString(folder_.Path())); }
    // Any protocol stack a test built is deleted first; only then is the store folder reset to an
    // empty path.
    void TearDown() override
    {
        ProtocolStack::Delete();
        plat::SettingsStore::SetFolder(QString());
    }
    // ASSERT_TRUE inside a helper returns from the helper only, which is why these helpers return
    // void; a key that cannot be opened fails the test and skips the write.
    static void Put(const std::string& key, const char* name, int value)
    {
        plat::SettingsStore store;
        ASSERT_TRUE(store.OpenKey(key, true));
        store.WriteInteger(name, value);
    }
    static void PutText(const std::string& key, const char* name, const std::string& value)
    {
        plat::SettingsStore store;
        ASSERT_TRUE(store.OpenKey(key, true));
        store.WriteString(name, value);
    }
    // Whatever ReadInteger yields is returned unchanged, so an absent value compares unequal to
    // any expected number.
    static std::optional<int> Get(const std::string& key, const char* name)
    {
        plat::SettingsStore store;
        store.OpenKey(key, true);
        return store.ReadInteger(name);
    }
    // Starts from default-constructed options, so every field that ReadAll does not set keeps its
    // default.
    static CommunicationOptions Read()
    {
        CommunicationOptions o;
        CommunicationSettings::ReadAll(kKeys, o);
        return o;
    }
    testsupport::TempDir folder_;
};

TEST_F(Settings, EmptyStoreGivesDefaultsAndCreatesEveryValue)
{
    // The options hold some fields in another form than the store: dataBits 0 goes with a stored
    // Databits of 8, and stopBits 0 with a stored StartStop of 1.
    const CommunicationOptions o = Read();
    EXPECT_EQ(o.port, "");
    EXPECT_EQ(o.baudrate, "9600");
    EXPECT_EQ(o.dataBits, 0);
    EXPECT_EQ(o.parity, 0);
    EXPECT_EQ(o.stopBits, 0);
    EXPECT_EQ(o.timeout, "100");
    EXPECT_EQ(o.net, 0);
    EXPECT_EQ(o.checksum, 0);
    EXPECT_EQ(o.address, "");
    EXPECT_EQ(o.addressFormat, 0);
    EXPECT_EQ(o.prefix, (std::array<int, 3>{2, 0, 0}));
    EXPECT_EQ(o.suffix, (std::array<int, 3>{13, 10, 0}));
    // Each entry pairs a key and a value name with the integer ReadAll must have created there;
    // the name is streamed into the failure message to show which value differs.
    const std::pair<const std::string*, std::pair<const char*, int>> values[] = {
        {&kKeys.communication, {"Channel", 0}},
        {&kKeys.serialDevice, {"ID", 1}},
        {&kKeys.serialDevice, {"Timeout", 100}},
        {&kKeys.serialDevice, {"Baudrate", 9600}},
        {&kKeys.serialDevice, {"Databits", 8}},
        {&kKeys.serialDevice, {"Parity", 0}},
        {&kKeys.serialDevice, {"StartStop", 1}},
        {&kKeys.protocol, {"Protocol", 0}},
        {&kKeys.framing, {"Net", 0}},
        {&kKeys.framing, {"BCC", 0}},
        {&kKeys.framing, {"Address", 0}},
        {&kKeys.framing, {"AddressMode", 0}}};
    for (const auto& [key, value] : values)
        EXPECT_EQ(Get(*key, value.first), value.second) << value.first;
    // The key is opened without creating it, so these reads only pass if ReadAll already made the
    // framing key.
    plat::SettingsStore store;
    store.OpenKey(kKeys.framing, false);
    EXPECT_EQ(store.ReadString("Prefix"), "\x02");
    EXPECT_EQ(store.ReadString("Postfix"), "\r\n");
    // A second reading finds them all and changes nothing.
    const CommunicationOptions again = Read();
    EXPECT_EQ(again.baudrate, "9600");
    // The first reading leaves address empty, but once Address 0 is stored the second reading
    // shows "0".
    EXPECT_EQ(again.address, "0");
}

TEST_F(Settings, StoredValuesOutOfRangeTakeTheirFallbacks)
{
    struct Case {
        int timeout;
        const char* shown;
    };
    // A stored timeout of 0 or 42 is shown as is, while 500 and -1 are out of range and show the
    // fallback "100".
    for (const Case c : {Case{500, "100"}, Case{-1, "100"}, Case{0, "0"}, Case{42, "42"}}) {
        Put(kKeys.serialDevice, "Timeout", c.timeout);
        EXPECT_EQ(Read().timeout, c.shown) << c.timeout;
    }
    Put(kKeys.serialDevice, "Baudrate", 300);
    Put(kKeys.serialDevice, "Databits", 6);
    Put(kKeys.serialDevice, "Parity", 7);
    Put(kKeys.serialDevice, "StartStop", 3);
    Put(kKeys.framing, "BCC", 9);
    Put(kKeys.framing, "AddressMode", 5);
    // Each field treats a bad value its own way: the unlisted baud rate 300 reads as an empty text
    // and Databits 6 as -1, while Parity 7, StartStop 3, BCC 9 and AddressMode 5 all read as 0.
    CommunicationOptions o = Read();
    EXPECT_EQ(o.baudrate, "");
    EXPECT_EQ(o.dataBits, -1);
    EXPECT_EQ(o.parity, 0);
    EXPECT_EQ(o.stopBits, 0);
    EXPECT_EQ(o.checksum, 0);
    EXPECT_EQ(o.addressFormat, 0);

    struct AddressCase {
        int net, address;
        const char* shown;
    };
    // The allowed address depends on Net: with Net 1, 32 is kept and 33 gives "0"; with Net 2, 9
    // is kept and 10 gives "0"; with Net 0 or 4 every address reads as "0".
    for (const AddressCase c : {AddressCase{1, 32, "32"}, AddressCase{1, 33, "0"}, AddressCase{2, 9, "9"},
                                AddressCase{2, 10, "0"}, AddressCase{0, 7, "0"}, AddressCase{4, 7, "0"}}) {
        Put(kKeys.framing, "Net", c.net);
        Put(kKeys.framing, "Address", c.address);
        EXPECT_EQ(Read().address, c.shown) << c.net << " " << c.address;
    }
    // A value of the wrong type gives the whole block's fallback.
    PutText(kKeys.serialDevice, "Parity", "odd");
    // The valid Baudrate 19200 still reads as 9600, so the fallback covers the block's other
    // values, not only the one of the wrong type.
    Put(kKeys.serialDevice, "Baudrate", 19200);
    o = Read();
    EXPECT_EQ(o.baudrate, "9600");
    EXPECT_EQ(o.timeout, "100");
    // A text in the framing block's Net resets Prefix too: the stored prefix text is ignored and
    // the default {2, 0, 0} comes back.
    PutText(kKeys.framing, "Net", "x");
    PutText(kKeys.framing, "Prefix", "\x03");
    o = Read();
    EXPECT_EQ(o.prefix, (std::array<int, 3>{2, 0, 0}));
}

TEST_F(Settings, PrefixTextEndsAtNoneAndHighCodesReadAsNoSelection)
{
    CommunicationOptions o = Read();
    // A 0 in the middle slot ends the stored prefix text, so the 3 after it is lost on reading.
    o.prefix = {2, 0, 3};
    // A -1 in the first suffix slot survives the round trip, so it does not end the text the way a
    // 0 does.
    o.suffix = {-1, 13, 10};
    o.baudrate = "19200";
    CommunicationSettings::WriteAll(kKeys, o);
    o = Read();
    EXPECT_EQ(o.prefix, (std::array<int, 3>{2, 0, 0}));
    EXPECT_EQ(o.suffix, (std::array<int, 3>{-1, 13, 10}));
    EXPECT_EQ(o.baudrate, "19200");
    // A stored prefix of four characters, one more than the three slots, reads back as all zeros
    // rather than as its first three codes.
    PutText(kKeys.framing, "Prefix", "\x02\x03\x04\x05");
    EXPECT_EQ(Read().prefix, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Settings, StoringSkipsAValueThatIsNoNumberAndKeepsTheOthers)
{
    CommunicationOptions o = Read();
    // Parity 2 and AddressMode 0 are planted first, so the written 1 and 2 are seen to replace
    // them.
    Put(kKeys.serialDevice, "Parity", 2);
    Put(kKeys.framing, "AddressMode", 0);
    o.port = "COM5";
    o.timeout = "50";
    o.baudrate = "";
    o.dataBits = 1;
    o.stopBits = 1;
    o.parity = 1;
    o.address = "x";
    o.addressFormat = 2;
    // Only the values that are numbers are stored: "COM5" becomes ID 5 and "50" becomes Timeout
    // 50, while the empty baud rate and the address "x" leave 9600 and 0 in place; dataBits 1 is
    // stored as 7 and stopBits 1 as 2.
    CommunicationSettings::WriteAll(kKeys, o);
    EXPECT_EQ(Get(kKeys.serialDevice, "ID"), 5);
    EXPECT_EQ(Get(kKeys.serialDevice, "Timeout"), 50);
    EXPECT_EQ(Get(kKeys.serialDevice, "Baudrate"), 9600);
    EXPECT_EQ(Get(kKeys.serialDevice, "Databits"), 7);
    EXPECT_EQ(Get(kKeys.serialDevice, "StartStop"), 2);
    EXPECT_EQ(Get(kKeys.serialDevice, "Parity"), 1);
    EXPECT_EQ(Get(kKeys.framing, "Address"), 0);
    EXPECT_EQ(Get(kKeys.framing, "AddressMode"), 2);
    // A number outside the baud list is no baud rate either.
    o.baudrate = "12345";
    // A timeout that is no number leaves the stored 50 untouched.
    o.timeout = "later";
    CommunicationSettings::WriteAll(kKeys, o);
    EXPECT_EQ(Get(kKeys.serialDevice, "Baudrate"), 9600);
    EXPECT_EQ(Get(kKeys.serialDevice, "Timeout"), 50);
}

TEST_F(Settings, DeviceTextsRoundTripWithDtrAndRtsCleared)
{
    CommunicationOptions o;
    // The braced device text is split into its fields; port 3 becomes the text "COM3".
    CommunicationSettings::ReadDeviceSerial("{ 3, 9600, 2, 2, 8, 1, 1 }", o);
    EXPECT_EQ(o.port, "COM3");
    EXPECT_EQ(o.baudrate, "38400");
    EXPECT_EQ(o.parity, 2);
    EXPECT_EQ(o.stopBits, 1);
    // The last two fields, read as 1 and 1, are written back as 0.
    EXPECT_EQ(CommunicationSettings::DeviceSerialText(o), "{ 3, 9600, 2, 2, 8, 0, 0 }");
    o.net = 2;
    o.address = "3";
    o.prefix = {2, 0, 0};
    o.suffix = {13, 10, 0};
    CommunicationOptions back;
    // The framing text written from one options object is read into a fresh one, so every compared
    // field must come from the text itself.
    CommunicationSettings::ReadDeviceFraming(CommunicationSettings::DeviceFramingText(o), back);
    EXPECT_EQ(back.net, 2);
    EXPECT_EQ(back.address, "3");
    EXPECT_EQ(back.prefix, (std::array<int, 3>{2, 0, 0}));
    EXPECT_EQ(back.suffix, (std::array<int, 3>{13, 10, 0}));
    // A text that is not in the framing layout makes ReadDeviceFraming throw rather than leave the
    // options half filled.
    EXPECT_ANY_THROW(CommunicationSettings::ReadDeviceFraming("garbage", back));
}

TEST(CharacterEntries, ListEntriesNameTheCharacter)
{
    // Each entry is the decimal left-aligned in seven columns, two upper-case hex digits and
    // "Hex", then four spaces and the name; 65 shows the character itself and 127 has no name at
    // all.
    EXPECT_EQ(CommunicationSettings::CharacterEntry(2), "2      02 Hex    STX");
    EXPECT_EQ(CommunicationSettings::CharacterEntry(13), "13     0D Hex    CR");
    EXPECT_EQ(CommunicationSettings::CharacterEntry(0), "0      00 Hex    NULL");
    EXPECT_EQ(CommunicationSettings::CharacterEntry(32), "32     20 Hex    SP");
    EXPECT_EQ(CommunicationSettings::CharacterEntry(65), "65     41 Hex    A");
    EXPECT_EQ(CommunicationSettings::CharacterEntry(127), "127    7F Hex    ");
}

// The stack and the summary, with the staged English texts.
class Stack : public Settings {
protected:
    // The base SetUp must run first so the settings folder is in place; the English language file
    // is then loaded for the summary texts.
    void SetUp() override
    {
        Settings::SetUp();
        plat::SetDataRoot(testsupport::BinDir());
        texts_ = std::make_unique<LangReader>(plat::ResolvePath(".\\language\\dct_language_eng.cfg"));
    }
    // The base TearDown deletes the stack while the language texts are still loaded; they are
    // released only afterwards.
    void TearDown() override
    {
        Settings::TearDown();
        texts_.reset();
    }
    std::unique_ptr<LangReader> texts_;
};

TEST_F(Stack, AbsentPortGivesNoStackButASummary)
{
    ::unsetenv("DCT_COM3");
    // With a real COM3 present, Build could succeed, so the test would no longer show the
    // absent-port case.
    if (plat::PortExists(3))
        GTEST_SKIP() << "COM3 exists on this machine";
    CommunicationOptions o = Read();
    o.port = "COM3";
    // Build reports failure when the port cannot be opened and leaves no stack behind.
    EXPECT_FALSE(ProtocolStack::Build(o));
    EXPECT_FALSE(ProtocolStack::Exists());
    // Summary needs no built stack; the panels are indexed from 1, and panel 8 holds a single
    // space.
    const auto panels = ProtocolStack::Summary(o);
    EXPECT_EQ(panels[1], "Framing without acknowledge [ <STX><Data><CR><LF> ] ");
    EXPECT_EQ(panels[2], "Single device");
    EXPECT_EQ(panels[3], "COM3");
    EXPECT_EQ(panels[4], "9600");
    EXPECT_EQ(panels[5], "8");
    EXPECT_EQ(panels[6], "N");
    EXPECT_EQ(panels[7], "1");
    EXPECT_EQ(panels[8], " ");
    // An empty port name also gives no stack.
    o.port.clear();
    EXPECT_FALSE(ProtocolStack::Build(o));
}

TEST_F(Stack, AddressTextsFollowNetAndFormat)
{
    struct Case {
        int net, format;
        const char* address;
        std::string shown;
    };
    // Net and address format together decide the address text: Net 1 with format 1 pads "5" to
    // "05" and keeps "32", format 0 shows nothing, format 2 shows 65 as "A", and Net 2 puts "S"
    // before the address.
    for (const Case& c : {Case{1, 1, "5", "05"}, Case{1, 0, "5", ""}, Case{2, 0, "3", "S3"}, Case{1, 1, "32", "32"},
                          Case{1, 2, "65", "A"}}) {
        CommunicationOptions o;
        o.net = c.net;
        o.addressFormat = c.format;
        o.address = c.address;
        EXPECT_EQ(ProtocolStack::Summary(o)[2], c.shown) << c.net << c.format << c.address;
    }
    CommunicationOptions o;
    o.checksum = 2;
    o.parity = 1;
    o.prefix = {2, 0, 3};
    const auto panels = ProtocolStack::Summary(o);
    // Unlike the stored prefix text, the summary skips the 0 in the middle of {2, 0, 3} and still
    // shows the 3 after it; checksum 2 adds <BCC2> after the data.
    EXPECT_EQ(panels[1], "Framing without acknowledge [ <STX><ETX><Data><BCC2><CR><LF> ] ");
    EXPECT_EQ(panels[6], "O");
    // The framing the stack would use also drops the 0 and keeps both other codes.
    EXPECT_EQ(ProtocolStack::Framing(o).GetPrefix(), "\x02\x03");
    texts_.reset();
    // Without a loaded language file the summary's framing panel is empty.
    EXPECT_EQ(ProtocolStack::Summary(o)[1], "");
}

TEST_F(Stack, BuiltStackSendsWithTheChosenFraming)
{
    // The simulated device expects the same prefix, suffix and address text that the options below
    // produce, so it only records a message framed that way.
    testsupport::SimDevice device(testsupport::SimFraming{"\x02", "\r\n", 0, "S3"});
    device.BindCom(7);
    CommunicationOptions o;
    o.port = "COM7";
    o.baudrate = "57600";
    o.net = 2;
    o.address = "3";
    ASSERT_TRUE(ProtocolStack::Build(o));
    {
        // The interface handle lives in its own block so it is released before the stack is
        // deleted further down.
        auto link = MscSingleInstance<PtkInterface>::GetUser();
        PtkMsgDXRFrame message("V");
        EXPECT_EQ(link->Send(&message), 0);
    }
    // The send runs asynchronously, so the test waits up to five seconds for the device to record
    // one message; it records the payload without its framing.
    ASSERT_TRUE(device.WaitReceived(1, std::chrono::seconds(5)));
    EXPECT_EQ(device.Received().front(), "V");
    // Delete reports true only while a stack exists, so a second call returns false.
    EXPECT_TRUE(ProtocolStack::Delete());
    EXPECT_FALSE(ProtocolStack::Exists());
    EXPECT_FALSE(ProtocolStack::Delete());
}

} // namespace
