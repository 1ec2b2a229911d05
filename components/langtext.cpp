/*
 * Wraps the language reader for Qt callers, turning its byte strings into QString as Latin-1.
 */
#include "langtext.h"

#include "langreader.h"
#include "mscsingleinstance.h"

bool LangTextsExist()
{
    return MscSingleInstance<LangReader>::InstanceExists();
}

QString LangText(const std::string& section, const std::string& key)
{
    return QString::fromLatin1(LangReader::GetText(section, key));
}

QString LangText(const char* section, const char* key)
{
    // Converts both names to std::string and forwards to the string overload.
    return LangText(std::string(section), std::string(key));
}

QString LangHeadline(const char* section)
{
    return QString::fromLatin1(LangReader::GetHeadline(section));
}
