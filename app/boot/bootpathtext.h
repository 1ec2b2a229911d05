#pragma once

// Image paths in the dialog's read-only path edits: a long path is shown shortened and kept whole in the
// edit's hint (its tool tip), followed by "|".

#include <string>

struct BootPathDisplay {
    std::string text;
    std::string hint;
};

// A chosen file: more than 30 characters show as "..." and the last 31, the hint is the name and "|";
// a shorter one shows whole with an empty hint.
BootPathDisplay ChosenPathDisplay(const std::string& path);
// A stored settings value: fewer than 31 characters show whole; a longer value (a long path stored with its
// "|") becomes the hint and shows as "..." and the 30 characters before its last one. A short value clears
// the hint, so that the path used is always the one shown.
BootPathDisplay StoredPathDisplay(const std::string& value);
// The path handed to the library: the hint without its last character, else the edit's text.
std::string BootImagePath(const std::string& text, const std::string& hint);
// What the settings keep for an edit: the hint when there is one, else the text.
std::string StoredPathValue(const std::string& text, const std::string& hint);
