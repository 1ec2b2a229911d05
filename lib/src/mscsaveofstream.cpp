/*
 * Writes the save format that the input stream reads back: a header with user name and time, the
 * data, then a trailer with the data's size and CRC, each inside a tagged element. Data fills a
 * fixed block; when the block is full or synced, it is scrambled, written to the target and folded
 * into a running CRC. Header and trailer text flush the block first and then go straight to the
 * target. The file stream commits its file only if everything succeeded and otherwise discards it,
 * and hooks set under a mutex may supply the header's user name and time.
 */
#include "mscsaveofstream.h"

#include <cstdio>
#include <mutex>
#include <sstream>

namespace {

std::mutex headerSourceMutex;
MscSaveHeaderSource headerSource;

std::string HeaderUserName()
{
    // The hook runs with the mutex held, so a hook must not call MscSaveSetHeaderSource.
    std::lock_guard<std::mutex> guard(headerSourceMutex);
    return headerSource.userName ? headerSource.userName() : MscSystemInfo::GetUserName();
}

MscSystemInfo::Time HeaderTime()
{
    std::lock_guard<std::mutex> guard(headerSourceMutex);
    return headerSource.now ? headerSource.now() : MscSystemInfo::Now();
}

} // namespace

void MscSaveSetHeaderSource(const MscSaveHeaderSource& source)
{
    std::lock_guard<std::mutex> guard(headerSourceMutex);
    headerSource = source;
}

MscSaveBasicOStreamBufImpl::MscSaveBasicOStreamBufImpl(uint8_t scramble)
    : block_(new char[BlockSize]), scramble_(scramble)
{}

int MscSaveBasicOStreamBufImpl::FlushBlock(uint32_t count)
{
    if (count == 0)
        return 0;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(block_.get());
    // Bytes are scrambled in place, so the CRC below is taken over the scrambled bytes the reader
    // checks.
    if (scramble_)
        for (uint32_t i = 0; i < count; ++i)
            bytes[i] ^= MscSaveScrambleByte;
    WriteBlock(count);
    // A block that failed to write is left out of the size and CRC, and -1 reports the failure to
    // overflow or sync.
    if (IsTargetFailed())
        return -1;
    crc_ = calculator_.Compute(bytes, count, crc_);
    count_ += count;
    return 0;
}

void MscSaveBasicOStreamBufImpl::WriteHeader()
{
    // Ends with "<data> " so the data starts right after the blank the reader skips.
    std::string header =
        "<name> " + HeaderUserName() + " </name>\n<time> " + HeaderTime().ToText() + " </time>\n<data> ";
    WriteText(header.c_str());
}

void MscSaveBasicOStreamBufImpl::WriteTrailer()
{
    std::ostringstream trailer;
    // std::hex stays set, so the size and the CRC are both hex, and the CRC is padded to four
    // digits; e.g. 0x3f becomes "003f".
    trailer << " </data>\n<size> " << std::hex << count_ << " </size>\n<checksum> ";
    trailer.width(4);
    trailer.fill('0');
    trailer << crc_ << " </checksum>";
    WriteText(trailer.str().c_str());
}

MscSaveOStreamBuf::MscSaveOStreamBuf(std::ostream& target, uint8_t scramble)
    : MscSaveBasicOStreamBufImpl(scramble), target_(target)
{
    // The put area ends one byte short of the block, so overflow always has room for the character
    // that triggered it.
    setp(Block(), Block() + BlockSize - 1);
}

bool MscSaveOStreamBuf::IsTargetFailed()
{
    return target_.fail();
}

void MscSaveOStreamBuf::WriteBlock(uint32_t count)
{
    target_.write(Block(), count);
    // Resets the put area so the next data starts at the beginning of the block.
    setp(Block(), Block() + BlockSize - 1);
}

void MscSaveOStreamBuf::WriteText(const char* text)
{
    // Pending data is flushed first, so text and data keep their order in the target.
    sync();
    target_ << text;
    target_.flush();
}

MscSaveOStreamBuf::int_type MscSaveOStreamBuf::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c); // the spare last byte of the block
        pbump(1);
    }
    if (FlushBlock(static_cast<uint32_t>(pptr() - pbase())) != 0)
        return traits_type::eof();
    // An eof argument is a plain flush request and gets not_eof on success.
    return traits_type::eq_int_type(c, traits_type::eof()) ? traits_type::not_eof(c) : c;
}

int MscSaveOStreamBuf::sync()
{
    return FlushBlock(static_cast<uint32_t>(pptr() - pbase()));
}

MscSaveOFStream::MscSaveOFStream(const std::string& fileName, std::ios_base::openmode, uint8_t scramble)
    : std::ostream(nullptr), fileName_(fileName), file_(fileName)
{
    buffer_ = std::make_unique<MscSaveOStreamBuf>(file_.Stream(), scramble);
    rdbuf(buffer_.get());
    // A file that failed to open marks its stream bad, so the header and all later writes fail and
    // Close discards.
    if (!file_.IsOpen())
        file_.Stream().setstate(std::ios_base::badbit);
    buffer_->WriteHeader();
    if (file_.Stream().fail())
        setstate(std::ios_base::failbit);
    open_ = true;
}

MscSaveOFStream::~MscSaveOFStream()
{
    Close();
}

void MscSaveOFStream::Close()
{
    if (!open_)
        return;
    // Cleared first so that a second Close, such as the destructor's, does nothing.
    open_ = false;
    if (buffer_->pubsync() != 0)
        setstate(std::ios_base::badbit);
    // The trailer is written even after a failure; the file is then discarded below.
    buffer_->WriteTrailer();
    // The file replaces the previous one only when it was written whole.
    if (file_.IsOpen() && !file_.Stream().fail() && !fail() && file_.Commit())
        return;
    file_.Discard();
    setstate(std::ios_base::failbit);
}
