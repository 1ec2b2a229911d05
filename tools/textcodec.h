#pragma once

#include <stdexcept>
#include <string>

namespace textcodec {

class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UTF-8 to Latin-1; a malformed sequence or a character above U+00FF throws CodecError naming
// the line and the character.
std::string Utf8ToLatin1(const std::string& utf8);
std::string Latin1ToUtf8(const std::string& latin1);

} // namespace textcodec
