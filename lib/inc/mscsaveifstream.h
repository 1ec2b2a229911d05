#pragma once

// Reading side of the saved-stream container. The constructors read the whole container, check
// size and checksum (std::runtime_error "invalid checksum in stream") and then serve the plain
// payload.

#include "msccrc.h"

#include <cstdint>
#include <fstream>
#include <istream>
#include <map>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

class MscSaveIStreamBuf : public std::streambuf {
public:
    struct Element {
        std::string name;
        std::vector<char> content;
        uint8_t found = 0;

        // Reads from bytes[pos] up to " </name>"; returns the position after it, or the end.
        size_t Read(const std::vector<char>& bytes, size_t pos);
    };

    static constexpr uint32_t PutBackSize = 4;
    static constexpr uint32_t GetAreaSize = 512;

    MscSaveIStreamBuf(std::istream& source, uint8_t scramble, uint8_t secondFlag);
    ~MscSaveIStreamBuf() noexcept override = default;

    void CheckChecksum();
    const Element& GetElement(const std::string& name) const { return elements_.at(name); }
    uint8_t GetSecondFlag() const { return secondFlag_; }

protected:
    int_type underflow() override;

private:
    void ReadElements();

    std::istream& source_;
    char buffer_[PutBackSize + GetAreaSize];
    size_t dataCursor_ = 0;
    uint8_t scramble_;
    uint8_t secondFlag_;
    MscCRC calculator_;
    uint8_t locked_ = 1;
    int32_t remaining_ = 0;
    std::map<std::string, Element> elements_;
};

// A container read from a stream the caller opened (binary input) and keeps alive.
class MscSaveIStream : public std::istream {
public:
    MscSaveIStream(std::istream& source, uint8_t scramble, uint8_t secondFlag);

    void Close() { open_ = false; }
    bool IsOpen() const { return open_; }

private:
    std::unique_ptr<MscSaveIStreamBuf> buffer_;
    bool open_ = false;
};

// A container read from a named file.
class MscSaveIFStream : public std::istream {
public:
    MscSaveIFStream(const std::string& fileName, std::ios_base::openmode mode, uint8_t scramble, uint8_t secondFlag);
    ~MscSaveIFStream() override;

    void Close();
    bool IsOpen() const { return open_; }

private:
    std::ifstream file_;
    std::unique_ptr<MscSaveIStreamBuf> buffer_;
    bool open_ = false;
};
