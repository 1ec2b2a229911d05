/*
 * Checks that the packed English, German and French language files carry the same non-empty keys
 * in their COMPONENT, ASCII and CHARACTER sections. SectionKeys reads one file into a map from
 * section name to key set. The test checks the English map's sizes and a list of component keys,
 * then compares it whole with the other two.
 */
#include "langreader.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Keys = std::map<std::string, std::set<std::string>>;

// The keys of the controls' sections in one packed language file.
Keys SectionKeys(const std::string& language)
{
    LangReader reader(testsupport::BinDir() + "/language/dct_language_" + language + ".cfg");
    Keys keys;
    for (const char* section : {"COMPONENT", "ASCII", "CHARACTER"}) {
        const LangContainer* panel = reader.FindPanel(section);
        // A missing section gets no entry in the map, so the size check of three fails for it.
        if (!panel)
            continue;
        for (const auto& [id, item] : panel->GetItems())
            if (!item->GetText().empty())
                keys[section].insert(id);
    }
    return keys;
}

} // namespace

TEST(ControlsTexts, EveryKeyInAllThreeLanguages)
{
    const Keys english = SectionKeys("eng");
    ASSERT_EQ(english.size(), 3u);
    EXPECT_EQ(english.at("ASCII").size(), 128u);
    EXPECT_EQ(english.at("CHARACTER").size(), 128u);
    for (const char* key : {"PROPERTY", "RADIX_VISIBLE", "INC_DEC_ARROWS_VISIBLE", "SET_STD_VALUE_ITEM_TEXT",
                            "DATA_FORMAT_DATA_SPEC", "DATA_FORMAT_DEC", "DATA_FORMAT_HEX", "DATA_FORMAT_OCT",
                            "DATA_FORMAT_BIN", "DATA_FORMAT_STR", "DATA_FORMAT_ASCII_STR", "LABEL_PARA_MIN_VALUE",
                            "LABEL_PARA_MAX_VALUE", "LABEL_PARA_STD_VALUE", "LABEL_PARA_VALUE_LENGTH"})
        EXPECT_EQ(english.at("COMPONENT").count(key), 1u) << key;
    // Map equality compares both section names and key sets, so a key missing from or added to
    // either language fails.
    EXPECT_EQ(SectionKeys("de"), english);
    EXPECT_EQ(SectionKeys("fr"), english);
}
