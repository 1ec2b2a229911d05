/*
 * Reads back a save file: the whole source is loaded, and the text between known tags is pulled
 * out into elements. The data element is handed out through a stream buffer after its CRC has been
 * checked against the stored checksum. The buffer holds the parsed elements, a cursor into the
 * data and a count of bytes still allowed. CheckChecksum clears the lock and sets that count, and
 * both stream classes call it in their constructors, so a bad file throws while the stream is
 * being built.
 */
#include "mscsaveifstream.h"

#include "mscsaveofstream.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace {

// Leading hexadecimal digits after white space, as formatted stream input takes them.
std::optional<uint32_t> ParseHex(const std::vector<char>& text)
{
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    uint64_t value = 0;
    size_t digits = 0;
    for (; pos < text.size() && std::isxdigit(static_cast<unsigned char>(text[pos])); ++pos, ++digits) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[pos])));
        value = value * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
        // The value is checked after each digit, so a run longer than 32 bits fails instead of
        // wrapping; e.g. nine digits "FFFFFFFFF" give no value.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    // Text with no digit after the white space, empty text included, gives no value.
    if (digits == 0)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

[[noreturn]] void ThrowInvalidChecksum()
{
    throw std::runtime_error("invalid checksum in stream");
}

} // namespace

// Takes everything from pos up to the closing " </name>" as content; e.g. for "size" and "1a
// </size>", content is "1a" and the result points just past '>'. Without a closing tag the content
// runs to the end, found stays 0 and the returned size ends the scan.
size_t MscSaveIStreamBuf::Element::Read(const std::vector<char>& bytes, size_t pos)
{
    content.clear();
    found = 0;
    const std::string closing = " </" + name + ">";
    auto start = bytes.begin() + static_cast<std::ptrdiff_t>(pos);
    auto hit = std::search(start, bytes.end(), closing.begin(), closing.end());
    content.assign(start, hit);
    if (hit == bytes.end())
        return bytes.size();
    found = 1;
    return static_cast<size_t>(hit - bytes.begin()) + closing.size();
}

MscSaveIStreamBuf::MscSaveIStreamBuf(std::istream& source, uint8_t scramble, uint8_t secondFlag)
    : source_(source), scramble_(scramble), secondFlag_(secondFlag)
{
    // The get area starts empty just after the put-back room, so the first read goes to underflow.
    setg(buffer_ + PutBackSize, buffer_ + PutBackSize, buffer_ + PutBackSize);
    for (const char* name : {"name", "time", "data", "size", "checksum"})
        elements_[name].name = name;
    ReadElements();
}

void MscSaveIStreamBuf::ReadElements()
{
    std::vector<char> bytes;
    // The seek is skipped on a failed stream, and a source that yields nothing leaves every
    // element unfound.
    if (source_)
        source_.seekg(0, std::ios_base::beg);
    // Read to the end in chunks rather than trusting the stream's reported length, which is
    // meaningless for a folder or a device.
    char chunk[65536];
    while (source_) {
        source_.read(chunk, sizeof chunk);
        // The last read is usually short and fails the stream, so its gcount bytes are kept before
        // the loop ends.
        bytes.insert(bytes.end(), chunk, chunk + std::max<std::streamsize>(source_.gcount(), 0));
    }
    const size_t n = bytes.size();
    size_t pos = 0;
    // Finds '<', takes the tag up to '>', then skips '>' and one blank. A known element then
    // consumes through its closing tag, and any other tag is passed over by the next scan.
    while (true) {
        while (pos < n && bytes[pos] != '<')
            ++pos;
        if (pos >= n)
            break;
        ++pos;
        std::string tag;
        while (pos < n && bytes[pos] != '>')
            tag += bytes[pos++];
        if (pos >= n)
            break;
        ++pos;
        if (pos >= n)
            break;
        ++pos; // the blank after an opening tag
        // A tag that appears twice replaces the earlier content, since Read clears it first.
        auto element = elements_.find(tag);
        if (element != elements_.end())
            pos = element->second.Read(bytes, pos);
    }
    dataCursor_ = 0;
}

void MscSaveIStreamBuf::CheckChecksum()
{
    const Element& data = elements_.at("data");
    const Element& size = elements_.at("size");
    const Element& checksum = elements_.at("checksum");
    // A missing or unparsable size counts as zero, so no data is read and the stored checksum must
    // then be 0 to pass.
    int32_t count = static_cast<int32_t>(ParseHex(size.content).value_or(0));
    std::optional<uint32_t> stored = ParseHex(checksum.content);
    // A file cut off before its checksum, or a size without its data, is refused outright rather
    // than trusting a chance match of the CRC.
    if (!checksum.found || !stored || *stored > 0xFFFF || (count > 0 && !data.found))
        ThrowInvalidChecksum();
    uint16_t computed = 0;
    if (count > 0)
        computed = calculator_.Compute(reinterpret_cast<const uint8_t*>(data.content.data()),
                                       static_cast<uint32_t>(data.content.size()), 0);
    if (computed != *stored)
        ThrowInvalidChecksum();
    locked_ = 0;
    remaining_ = count;
}

MscSaveIStreamBuf::int_type MscSaveIStreamBuf::underflow()
{
    // Nothing is handed out while locked or once the file's size has been used up, even if the
    // data element holds more bytes.
    if (locked_ || remaining_ <= 0)
        return traits_type::eof();
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    const Element& data = elements_.at("data");
    if (!data.found)
        return traits_type::eof();
    // Up to PutBackSize bytes already read are moved just before the new area, so unget still
    // works after a refill.
    size_t keep = std::min<size_t>(static_cast<size_t>(gptr() - eback()), PutBackSize);
    std::memmove(buffer_ + PutBackSize - keep, gptr() - keep, keep);
    // The refill is capped by the data left, the area size and the remaining count; e.g. 10 bytes
    // of data left with 4 remaining gives 4.
    size_t count = std::min<size_t>({data.content.size() - dataCursor_, GetAreaSize, static_cast<size_t>(remaining_)});
    if (count == 0)
        return traits_type::eof();
    char* area = buffer_ + PutBackSize;
    std::memcpy(area, data.content.data() + dataCursor_, count);
    // Scrambled bytes are restored per byte with the same XOR the writer applied.
    if (scramble_)
        for (size_t i = 0; i < count; ++i)
            area[i] = static_cast<char>(static_cast<uint8_t>(area[i]) ^ MscSaveScrambleByte);
    dataCursor_ += count;
    remaining_ -= static_cast<int32_t>(count);
    setg(area - keep, area, area + count);
    return traits_type::to_int_type(*gptr());
}

MscSaveIStream::MscSaveIStream(std::istream& source, uint8_t scramble, uint8_t secondFlag) : std::istream(nullptr)
{
    buffer_ = std::make_unique<MscSaveIStreamBuf>(source, scramble, secondFlag);
    rdbuf(buffer_.get());
    // CheckChecksum may throw, which ends the constructor before the stream is marked open.
    buffer_->CheckChecksum();
    open_ = true;
}

MscSaveIFStream::MscSaveIFStream(const std::string& fileName, std::ios_base::openmode mode, uint8_t scramble,
                                 uint8_t secondFlag)
    : std::istream(nullptr)
{
    // Input and binary are always added to the caller's mode, so bytes come back unchanged.
    file_.open(fileName, mode | std::ios_base::in | std::ios_base::binary);
    buffer_ = std::make_unique<MscSaveIStreamBuf>(file_, scramble, secondFlag);
    rdbuf(buffer_.get());
    buffer_->CheckChecksum();
    open_ = true;
}

MscSaveIFStream::~MscSaveIFStream()
{
    Close();
    // Detaches the buffer from the istream base before buffer_ releases it.
    rdbuf(nullptr);
}

void MscSaveIFStream::Close()
{
    if (!open_)
        return;
    file_.close();
    open_ = false;
}
