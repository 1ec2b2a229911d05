#pragma once

// Writing side of the saved-stream container: a short tagged frame (writer, time, payload, size,
// CRC-16) around a payload whose bytes are XOR-ed with one fixed scramble byte.

#include "msccrc.h"
#include "mscsysteminfo.h"
#include "posix/replacingfile.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

// The byte every payload byte is XOR-ed with when the scramble flag is set. Bit 7 set, so no
// scrambled ASCII payload can spell a closing tag.
inline constexpr uint8_t MscSaveScrambleByte = 0xA5;

// Who and when a new container names in its header. Empty functions mean the process's user
// and the local time; tests set fixed ones.
struct MscSaveHeaderSource {
    std::function<std::string()> userName;
    std::function<MscSystemInfo::Time()> now;
};
void MscSaveSetHeaderSource(const MscSaveHeaderSource& source);

// Block encoder: scrambles, counts and checksums the payload in blocks of BlockSize bytes.
class MscSaveBasicOStreamBufImpl {
public:
    static constexpr uint32_t BlockSize = 1024;

    explicit MscSaveBasicOStreamBufImpl(uint8_t scramble);
    virtual ~MscSaveBasicOStreamBufImpl() noexcept = default;
    MscSaveBasicOStreamBufImpl(const MscSaveBasicOStreamBufImpl&) = delete;
    MscSaveBasicOStreamBufImpl& operator=(const MscSaveBasicOStreamBufImpl&) = delete;

    virtual bool IsTargetFailed() = 0;
    virtual void WriteBlock(uint32_t count) = 0;
    virtual void WriteText(const char* text) = 0;

    // 0 done, -1 the target failed.
    int FlushBlock(uint32_t count);
    void WriteHeader();
    void WriteTrailer();

    uint16_t GetCrc() const { return crc_; }
    uint32_t GetCount() const { return count_; }

protected:
    char* Block() { return block_.get(); }

private:
    std::unique_ptr<char[]> block_;
    MscCRC calculator_;
    uint16_t crc_ = 0;
    uint8_t scramble_;
    uint32_t count_ = 0;
};

class MscSaveOStreamBuf : public std::streambuf, public MscSaveBasicOStreamBufImpl {
public:
    MscSaveOStreamBuf(std::ostream& target, uint8_t scramble);
    ~MscSaveOStreamBuf() noexcept override = default;

    bool IsTargetFailed() override;
    void WriteBlock(uint32_t count) override;
    void WriteText(const char* text) override;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    std::ostream& target_;
};

// Writes a container file. The payload goes to a temporary file beside the target, which
// replaces the target only when everything was written: a failed save keeps the previous file.
class MscSaveOFStream : public std::ostream {
public:
    MscSaveOFStream(const std::string& fileName, std::ios_base::openmode mode, uint8_t scramble);
    ~MscSaveOFStream() override;

    void Close();
    bool IsOpen() const { return open_; }

private:
    std::string fileName_;
    plat::ReplacingFile file_;
    std::unique_ptr<MscSaveOStreamBuf> buffer_;
    bool open_ = false;
};
