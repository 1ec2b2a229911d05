/*
 * Gives each tree test the English language texts, read from the built language file, and a fake
 * value source over one layout text holding eleven flat parameters and a nested structure. Tests
 * reach parameters by dotted path through P, which dereferences FindParameter's result unchecked,
 * so a path missing from the current layout must not be asked for. The reader is made before the
 * source and released after it.
 */
#pragma once

#include "controls/fakesource.h"
#include "langreader.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <memory>

// The English texts and a value source over a layout of every type the tree shows.
class TreeFixture : public ::testing::Test {
protected:
    using Parameter = VlCfgConfigLayout::Parameter;

    // The whole tree layout is the flat text followed by the zone text, so ZONE is a top-level
    // parameter beside the eleven flat ones.
    static std::string TreeLayout() { return std::string(FlatLayout()) + ZoneLayout(); }
    // Eleven parameters of every value type.
    static const char* FlatLayout()
    {
        // FLAG sits at 18 with bit index 3, which the row tests show as address 24.3; NOLIMIT has
        // no angle pair, which the row tests see as always out of range.
        return "<0 >A \"NAME\" \"STRING\" 0 A\n"
               "<0 >FF \"BYTEVAL\" \"BYTE\" 10\n"
               "S <FFFFFF80 >7F \"SIGNED\" \"BYTE\" 11\n"
               "<0 >FFFF \"SPEED\" \"WORD\" 12\n"
               "<0 >FFFFFFFF \"COUNT\" \"DWORD\" 14\n"
               "<0 >1 \"FLAG\" \"BIT\" 18 3\n"
               "<0 >7 \"GAIN\" \"BITFIELD\" 19 38\n"
               "<0 >7F \"CH\" \"CHARACTER\" 1A\n"
               "\"NOLIMIT\" \"BYTE\" 1E\n"
               "* <0 >FF \"LOCKED\" \"BYTE\" 1F\n"
               "<0 >3 \"MODE\" \"WORD_SELECTION\" 1C 3 { \"A\" 0 \"B\" 1 \"C\" 3 }\n";
    }
    static const char* ZoneLayout()
    {
        // The member marked with - is HIDDEN, for which the form tests expect no row; INNER nests
        // one level deeper so depth-first order and parent links can be checked.
        return "\"ZONE\" \"STRUCTURE\" 3 {\n"
               "    <0 >3E8 \"START\" \"WORD\" 20\n"
               "    - <0 >3E8 \"HIDDEN\" \"WORD\" 22\n"
               "    \"INNER\" \"STRUCTURE\" 1 { <0 >FF \"DEPTH\" \"BYTE\" 24 }\n"
               "}\n";
    }

    void SetUp() override
    {
        // reader_ stays alive for the whole test while Text calls the static LangReader::GetText.
        reader_ = std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_eng.cfg");
        source_ = std::make_unique<FakeSource>(TreeLayout());
    }
    void TearDown() override
    {
        source_.reset();
        reader_.reset();
    }

    // Only one layout lives at a time.
    void UseLayout(const std::string& text)
    {
        // Resetting first destroys the old source before the new one is constructed, and any
        // Parameter reference taken through P from the old layout dangles afterwards.
        source_.reset();
        source_ = std::make_unique<FakeSource>(text);
    }
    const Parameter& P(const std::string& path) { return *source_->FindParameter(path); }
    FakeSource& Source() { return *source_; }
    static std::string Text(const char* section, const char* key) { return LangReader::GetText(section, key); }

private:
    std::unique_ptr<LangReader> reader_;
    std::unique_ptr<FakeSource> source_;
};
