/*
 * Configuration image that is loaded from and written to a DXR family device over the frame
 * protocol, and can keep its standard values in per-model .std files. Every device exchange goes
 * through SendCommandAndWait, which holds a CfgDXRTransaction around one command and its answer;
 * BCC characters are appended on writes and checked on reads. The standard image tries its .std
 * file first. When the file is missing or damaged, it asks the device for its version, reads the
 * whole image from it and writes a file named after that version. The family settings set the byte
 * ranges read and written, and the image index decides whether read requests carry a bank prefix.
 */
#include "cfgdxrmemoryconfigdata.h"

#include "mscasciitable.h"
#include "mscsaveifstream.h"
#include "mscsaveofstream.h"
#include "posix/paths.h"
#include "protocol/ptkinterface.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// Only the last three decimal digits count: 7 gives "007", 1234 gives "234".
std::string ThreeDigits(uint32_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%03u", value % 1000);
    return text;
}

// "V 1.23" becomes "V123".
std::string WithoutBlanksAndDots(const std::string& text)
{
    std::string result;
    for (char c : text)
        if (c != ' ' && c != '.')
            result += c;
    return result;
}

// The index goes back to standard when the read ends, however it ends.
class StandardIndexRestore {
public:
    explicit StandardIndexRestore(CfgDXRMemoryConfigData& image) : image_(image) {}
    ~StandardIndexRestore()
    {
        // Only the creating-standard index is reset; an image with any other index keeps it.
        if (image_.GetImageIndex() == CFG_IMAGE_CREATING_STANDARD)
            image_.SetImageIndex(CFG_IMAGE_STANDARD);
    }
    StandardIndexRestore(const StandardIndexRestore&) = delete;
    StandardIndexRestore& operator=(const StandardIndexRestore&) = delete;

private:
    CfgDXRMemoryConfigData& image_;
};

} // namespace

// Unknown codes give an empty result, whose empty folder later makes StandardFilePath return an
// empty path.
CfgDXRMemoryConfigData::StandardFiles CfgDXRMemoryConfigData::StandardFilesOf(uint16_t typeCode)
{
    struct Row {
        uint16_t code;
        const char* letters;
        const char* mustContain;
        const char* oneOf;
        const char* folder;
    };
    static const Row rows[] = {
        {0x040, "DXR", "DXR", "4", "dxr4\\"},          {0x510, "DXR", "DXR", "51", "dxr51\\"},
        {0x520, "DXR", "DXR", "52", "dxr52\\"},        {0x441, "KMV", "KMV", "44", "kmv44\\"},
        {0x471, "KMV", "KMV", "47", "kmv47\\"},        {0x700, "DXR", "DXR", "70", "dxr70\\"},
        {0x710, "DXR", "DXR", "71", "dxr71\\"},        {0x750, "DXR", "DXR", "75", "dxr75\\"},
        {0x140, "DXR", "DXR", "14", "dxr14\\"},        {0x3040, "DXR", "DXR", "304", "dxr304\\"},
        {0x3340, "DXR", "DXR", "334", "dxr334\\"},     {0x3440, "DXR", "DXR", "344", "dxr344\\"},
        {0x3441, "DXR", "DXR", "344.1", "dxr344_1\\"}, {0xA00, "NX", "NX", "81", "nx81\\"},
        {0xB00, "NX", "NX", "90", "nx90\\"},           {0x1201, "TQ", "TQ-20", "SSI", "tq20ssi\\"},
        {0x1202, "TQ", "TQ-20", "PB", "tq20pb\\"},     {0x190, "DXR", "DXR", "19", "dxr19\\"},
        {0x191, "DXR", "DXR", "19QAV", "dxr19qav\\"},
    };
    for (const Row& row : rows)
        if (row.code == typeCode)
            return {row.letters, row.mustContain, row.oneOf, row.folder};
    // DXR 60 to DXR 69: the digits and the folder follow the model.
    if (typeCode >= 0x600 && typeCode <= 0x690 && typeCode % 0x10 == 0) {
        // 0x630 gives (0x630 - 0x600) / 0x10 = 3, so digits "63" and folder "dxr63\\".
        std::string digits = "6" + std::to_string((typeCode - 0x600) / 0x10);
        return {"DXR", "DXR", digits, "dxr" + digits + "\\"};
    }
    return {};
}

// Locks the shared interface and switches it to synchronous answers for the lifetime of this
// object; the destructor undoes both in reverse order.
CfgDXRTransaction::CfgDXRTransaction(PtkInterface& itf) : itf_(itf)
{
    itf_.LockSystem();
    itf_.SetSynchronousMode();
    itf_.SetAnswerTimeout(CfgDXRMemoryConfigData::AnswerTimeout());
}

CfgDXRTransaction::~CfgDXRTransaction() noexcept(false)
{
    itf_.EndSynchronousMode();
    itf_.UnlockSystem();
}

CfgDXRMemoryConfigData::CfgDXRMemoryConfigData(const Family& family, CfgDXRCmdBase* commands, uint32_t size,
                                               int32_t index, uint16_t systemId)
    : VlCfgConfigData(size, 0), family_(family), commands_(commands), imageSize_(size), index_(index),
      systemId_(systemId)
{}

CfgDXRMemoryConfigData::~CfgDXRMemoryConfigData() noexcept(false) = default;

uint32_t CfgDXRMemoryConfigData::AnswerTimeout()
{
    uint32_t test = testTimeout_.load();
    // A non-zero test timeout replaces the standard answer timeout.
    return test ? test : ANSWER_TIMEOUT_MS;
}

char CfgDXRMemoryConfigData::ComputeBcc(const std::string& text)
{
    // XOR over all characters, moved into the printable range. "AB" gives 0x41 ^ 0x42 = 0x03,
    // raised by 0x20 to 0x23, '#'; 0x7F becomes a blank.
    unsigned char x = 0;
    for (char c : text)
        x ^= static_cast<unsigned char>(c);
    if (x < 0x20)
        x += 0x20;
    else if (x == 0x7F)
        x = 0x20;
    return static_cast<char>(x);
}

std::string CfgDXRMemoryConfigData::AppendBcc(const std::string& text)
{
    return text + ComputeBcc(text);
}

bool CfgDXRMemoryConfigData::VerifyBcc(const std::string& answer)
{
    // The last character must be the BCC of everything before it; an empty answer fails.
    return !answer.empty() && answer.back() == ComputeBcc(answer.substr(0, answer.size() - 1));
}

void CfgDXRMemoryConfigData::Release()
{
    VlCfgConfigData::Release();
    OnRelease();
}

VlCfgConfigData& CfgDXRMemoryConfigData::CopyFrom(const VlCfgConfigData& other)
{
    // The standard image takes its values from files and the device only.
    if (index_ == CFG_IMAGE_STANDARD)
        return *this;
    return VlCfgConfigData::CopyFrom(other);
}

// Looks at up to maximumFrames answers; the second argument is not used. A matching answer is
// deleted here and its full text written back into expected. A non-matching one is forwarded
// through the interface, and a null answer ends the wait with false.
bool CfgDXRMemoryConfigData::WaitForExpectedAnswer(std::string& expected, uint32_t, uint32_t maximumFrames)
{
    auto itf = MscSingleInstance<PtkInterface>::GetUser();
    for (uint32_t examined = 0; examined < maximumFrames; ++examined) {
        const PtkMessage* answer = itf->WaitForAnswer();
        if (!answer)
            return false;
        std::string text = PtkMessageText(answer);
        // For families with restartMayAnswerM, an answer holding 'M' also counts when "S" is
        // awaited.
        bool match = text.find(expected) != std::string::npos ||
                     (family_.restartMayAnswerM && expected == "S" && text.find('M') != std::string::npos);
        if (match) {
            delete answer;
            expected = text;
            return true;
        }
        itf->ForwardMessage(answer);
    }
    return false;
}

std::string CfgDXRMemoryConfigData::SendCommandAndWait(const std::string& command, const std::string& expected)
{
    auto itf = MscSingleInstance<PtkInterface>::GetUser();
    // The transaction spans both the send and the wait for the answer.
    CfgDXRTransaction transaction(*itf.GetInstance());
    PtkMsgDXRFrame message(command);
    if (itf->Send(&message) != 0)
        ThrowCannotSendCommand();
    std::string answer = expected;
    // On success answer holds the whole received text, not just the awaited part.
    if (!WaitForExpectedAnswer(answer, static_cast<uint32_t>(expected.size()), MAX_EXAMINED_FRAMES))
        throw EX_ErrorWhileStoring("received no result");
    return answer;
}

// The arguments only have to lie in the image: every transfer covers the model's whole range.
void CfgDXRMemoryConfigData::CheckTransfer(uint32_t first, uint32_t last) const
{
    // Validity is checked before the bounds; each bound must lie below imageSize_.
    if (!IsValid())
        throw EX_DataIsNotValid();
    if (first >= imageSize_)
        throw EX_InvalidAdress(first);
    if (last >= imageSize_)
        throw EX_InvalidAdress(last);
}

int CfgDXRMemoryConfigData::WriteImageToDevice(uint32_t first, uint32_t last, uint8_t)
{
    CheckTransfer(first, last);
    // Never beyond the array, whatever range a text block gave the image.
    const uint32_t end = std::min(family_.writeEnd, GetSize());
    const uint8_t* bytes = GetData();
    const std::string code = commands_->GetWriteBlockCommand();
    // The device acknowledges each block with the write answer followed by "0".
    const std::string acknowledge = commands_->GetWriteAnswer() + "0";
    // The block count rounds up: with a span of 100 bytes and a block size of 32, (100 + 31) / 32
    // = 4. One more progress step covers the reset at the end.
    const uint32_t blocks = end > family_.writeFirst ? (end - family_.writeFirst + BLOCK_SIZE - 1) / BLOCK_SIZE : 0;
    MscProgressStart(blocks + 1);
    uint32_t sent = 0;
    for (uint32_t offset = family_.writeFirst; offset < end; offset += BLOCK_SIZE) {
        // A block is the write command, "30", a flag that is "0" for the last block and "1"
        // otherwise, and the offset as three digits. Each byte follows as two lower-case hex
        // digits, and the BCC is appended before sending.
        std::string block = code + "30" + (offset + BLOCK_SIZE > end ? "0" : "1") + ThreeDigits(offset);
        for (uint32_t i = offset; i < end && i < offset + BLOCK_SIZE; ++i) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
            block += hex;
        }
        if (SendCommandAndWait(AppendBcc(block), acknowledge).empty())
            throw EX_ErrorWhileStoring("received no result");
        MscProgressSetPosition(++sent);
    }
    // The reset command ends the transfer; if its answer does not arrive, the write fails.
    if (SendCommandAndWait(commands_->GetResetCommand(), commands_->GetResetAnswer()).empty())
        throw EX_ErrorWhileStoring("device do no restart");
    MscProgressSetPosition(blocks + 1);
    return 0;
}

void CfgDXRMemoryConfigData::ReadBlock(uint32_t offset, uint32_t count, std::vector<bool>& received)
{
    // The actual, standard and creating-standard images ask with the bank prefix "30"; other
    // images ask without it.
    const bool withBank =
        index_ == CFG_IMAGE_ACTUAL || index_ == CFG_IMAGE_STANDARD || index_ == CFG_IMAGE_CREATING_STANDARD;
    std::string request =
        commands_->GetReadBlockCommand() + (withBank ? "30" : "") + ThreeDigits(offset) + ThreeDigits(count);
    // The answer is awaited by the write-block command text, which the data answer must contain.
    std::string answer = SendCommandAndWait(request, commands_->GetWriteBlockCommand());
    if (answer.empty())
        throw EX_ErrorWhileStoring("received no result");
    if (!VerifyBcc(answer))
        throw EX_ErrorWhileStoring("no correect bcc received");
    // The whole answer is checked before a byte is stored: three offset digits, hexadecimal pairs,
    // the count asked for, all inside the image.
    const size_t dataEnd = answer.size() - 1;
    // The answer holds offset digits at positions 5 to 7, data pairs from 8, and the BCC last. For
    // a count of 4 the answer must be 8 + 8 + 1 = 17 characters.
    bool valid = answer.size() >= 9 && (dataEnd - 8) % 2 == 0 && (dataEnd - 8) / 2 == count;
    uint32_t answerOffset = 0;
    for (size_t i = 5; valid && i < 8; ++i) {
        valid = answer[i] >= '0' && answer[i] <= '9';
        answerOffset = answerOffset * 10 + static_cast<uint32_t>(answer[i] - '0');
    }
    std::vector<uint8_t> bytes;
    for (size_t j = 8; valid && j + 1 < dataEnd; j += 2) {
        int high = MscHexDigitValue(answer[j]);
        int low = MscHexDigitValue(answer[j + 1]);
        valid = high >= 0 && low >= 0;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    // The offset is taken from the answer, not the request; the sum is widened to 64 bits so it
    // cannot wrap.
    valid = valid && uint64_t{answerOffset} + bytes.size() <= GetSize();
    if (!valid)
        throw EX_ErrorWhileStoring("received data is invalid");
    Iterator it(this);
    for (size_t k = 0; k < bytes.size(); ++k) {
        // Addresses are relative to GetFirstAddress, and each stored byte is marked in received.
        it.Set(GetFirstAddress() + answerOffset + static_cast<uint32_t>(k), bytes[k]);
        received[answerOffset + k] = true;
    }
}

int CfgDXRMemoryConfigData::ReadImageFromDevice(uint32_t first, uint32_t last)
{
    // The guard comes before CheckTransfer, so even a refused range puts the index back.
    StandardIndexRestore restore(*this);
    CheckTransfer(first, last);
    const uint32_t end = std::min(family_.readEnd, GetSize());
    const uint32_t blocks = end > family_.readFirst ? (end - family_.readFirst + BLOCK_SIZE - 1) / BLOCK_SIZE : 0;
    MscProgressStart(blocks);
    uint32_t done = 0;
    // An answer is stored where its offset says, so answers naming other offsets than asked for
    // can leave part of the range unread: such a read is no load.
    std::vector<bool> received(GetSize(), false);
    for (uint32_t offset = family_.readFirst; offset < end; offset += BLOCK_SIZE) {
        // The last block asks only for what remains: when offset + BLOCK_SIZE >= end, the count is
        // end - offset.
        ReadBlock(offset, offset + BLOCK_SIZE >= end ? end - offset : BLOCK_SIZE, received);
        MscProgressSetPosition(++done);
    }
    // Every address in [readFirst, end) must have been stored by some answer.
    for (uint32_t a = family_.readFirst; a < end; ++a)
        if (!received[a])
            throw EX_ErrorWhileStoring("received data is invalid");
    return 0;
}

std::string CfgDXRMemoryConfigData::QueryDeviceVersion(const std::string& awaited, const std::string& required)
{
    const std::string command = commands_->GetVersionCommand();
    std::string answer = SendCommandAndWait(command, awaited);
    // find_first_of needs only one character of required: for "DXR", an answer holding just an 'R'
    // passes.
    if (answer.find_first_of(required) == std::string::npos)
        ThrowReceivedDataIsInvalid();
    // Without a 'V', the version comes in a second answer awaited by "V"; both are joined with
    // blanks and dots removed.
    if (answer.find('V') == std::string::npos)
        return WithoutBlanksAndDots(answer) + WithoutBlanksAndDots(SendCommandAndWait(command, "V"));
    std::string result;
    bool passedV = false;
    bool inNumber = false;
    // "DXR 51 V 1.23 x" gives "DXR51V123": blanks and dots are dropped, and the first blank after
    // a character kept past the V ends the copy.
    for (char c : answer) {
        if (inNumber && c == ' ')
            break;
        if (c == ' ' || c == '.')
            continue;
        result += c;
        if (passedV)
            inNumber = true;
        if (c == 'V')
            passedV = true;
    }
    return result;
}

std::string CfgDXRMemoryConfigData::StandardFileNameFromVersion()
{
    // The family letters serve as both the awaited and the required text. Any failure gives an
    // empty name, which LoadStandardParameters treats as no device connected.
    const std::string letters = StandardFilesOf(systemId_).familyLetters;
    try {
        return QueryDeviceVersion(letters, letters);
    } catch (...) {
        return {};
    }
}

std::string CfgDXRMemoryConfigData::StandardFilePath(const std::string& version) const
{
    const std::string folder = StandardFilesOf(systemId_).folder;
    // An empty folder or a version that is no plain file name component gives an empty path. Type
    // 0x510 with version "DXR51V123" gives ".\\parastd\\dxr51\\DXR51V123.std" before ResolvePath.
    if (folder.empty() || !plat::IsPlainFileNameComponent(version))
        return {};
    return plat::ResolvePath(".\\parastd\\" + folder + version + ".std");
}

bool CfgDXRMemoryConfigData::ReadStandardFile(const std::string& version)
{
    std::string damage;
    return ReadStandardFile(version, damage);
}

// Returns true only when the file was read completely. On failure, damage stays empty when there
// was no path or the file does not exist. Otherwise it names the file and the error and starts
// with "; " so it can be appended to another message.
bool CfgDXRMemoryConfigData::ReadStandardFile(const std::string& version, std::string& damage)
{
    damage.clear();
    std::string path;
    try {
        path = StandardFilePath(version);
        if (path.empty())
            return false;
        MscSaveIFStream in(path, std::ios::in, 1, 1);
        if (in.fail())
            return false;
        // A refused block releases the image; the device fetch that follows needs it as it was.
        const uint32_t first = GetFirstAddress();
        const uint32_t last = GetLastAddress();
        const uint8_t valid = IsValid() ? 1 : 0;
        std::vector<uint8_t> before;
        if (GetData())
            before.assign(GetData(), GetData() + GetSize());
        try {
            Read(in);
        } catch (...) {
            // With no data before, the whole range is assigned without bytes; otherwise the saved
            // bytes and bounds come back, each case with the old valid flag.
            if (before.empty())
                Assign(0, imageSize_ - 1, nullptr, valid, nullptr);
            else
                Assign(first, last, before.data(), valid, nullptr);
            throw;
        }
        in.Close();
        return true;
    } catch (const EX_Base& e) {
        damage = e.GetText();
    } catch (const std::exception& e) {
        damage = e.what();
    } catch (...) {
        damage = "unexpected error";
    }
    std::error_code error;
    // A missing file is not reported as damage; passing error keeps exists from throwing.
    if (path.empty() || !std::filesystem::exists(path, error))
        damage.clear();
    else
        damage = "; the standard parameter file " + path + " cannot be used: " + damage;
    return false;
}

bool CfgDXRMemoryConfigData::CreateStandardFile(uint8_t flag)
{
    const StandardFiles files = StandardFilesOf(systemId_);
    // mustContain is the awaited text, and oneOf is the set from which at least one character must
    // appear.
    const std::string version = QueryDeviceVersion(files.mustContain, files.oneOf);
    // A version that is no plain file name never names a file.
    const std::string path = StandardFilePath(version);
    if (path.empty())
        return false;
    // With flag set the index becomes creating-standard, so read requests carry the bank prefix.
    if (flag)
        index_ = CFG_IMAGE_CREATING_STANDARD;
    ReadAllFromDevice();
    // The container replaces an older file only once it is completely written.
    MscSaveOFStream out(path, std::ios::out, 1);
    if (out.fail()) {
        out.Close();
        return false;
    }
    Write(out);
    out.Close();
    // The result is taken from the stream state after Close.
    return !out.fail();
}

void CfgDXRMemoryConfigData::LoadStandardParameters(std::string& version, uint8_t flag)
{
    // Only the standard image loads standard parameters; for any other index nothing happens.
    if (index_ != CFG_IMAGE_STANDARD)
        return;
    SetValid();
    std::string damage;
    if (ReadStandardFile(version, damage))
        return;
    // A damaged file is replaced from the device like a missing one; when that fails as well, the
    // failure names the file.
    try {
        std::string name = StandardFileNameFromVersion();
        if (name.empty())
            ThrowDeviceIsNotConnected();
        if (!plat::IsPlainFileNameComponent(name))
            ThrowCantCreateStandardParameterFile();
        // version is updated for the caller before the file is created, so it holds the device's
        // version even when creation fails.
        version = name;
        if (!CreateStandardFile(flag))
            ThrowCantCreateStandardParameterFile();
    } catch (CfgImageError& e) {
        e.AddDetail(damage);
        throw;
    } catch (EX_Base& e) {
        e.GetStream() << damage;
        throw;
    }
}
