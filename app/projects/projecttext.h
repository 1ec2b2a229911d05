#pragma once

// Items of the project text: eight-digit hexadecimal numbers, quoted texts without escapes,
// blank-separated words, bracketed tags and braces. The reader skips to each delimiter as the
// format allows; any failure is a stream error of the project.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace ProjectText {

void WriteNumber(std::ostream& out, uint32_t value);
void WriteQuoted(std::ostream& out, const std::string& text);

// True when text can stand in a quoted item and be read back: no double quote.
bool IsQuotable(const std::string& text);
// True when text can stand as a word: not empty, no blank, no line break.
bool IsWord(const std::string& text);

// Each throws AppProjectBase::EX_InvalidProjectStream when the text ends or does not fit.
uint32_t ReadNumber(std::istream& in);
std::string ReadQuoted(std::istream& in);
std::string ReadWord(std::istream& in);
void ReadTag(std::istream& in, const char* name);
void SkipTo(std::istream& in, char delimiter);
// Throws when the stream has failed.
void Check(std::istream& in);
void Check(std::ostream& out);

} // namespace ProjectText
