#pragma once

// Language texts at the Qt edge: the library keeps Latin-1 byte strings.

#include <QString>

// True while language texts are loaded.
bool LangTextsExist();
// The text of (section, key), or the key itself when it is missing or no texts are loaded.
QString LangText(const char* section, const char* key);
QString LangText(const std::string& section, const std::string& key);
// The headline of a section, or the section name.
QString LangHeadline(const char* section);
