/*
 * Tests of LangReader, which parses a packed language file into panels of items and serves lookups
 * through static functions while one reader exists. Each test packs a text payload into a
 * temporary directory and opens it. The tests cover the lookup rules (names in any case, and
 * falling back to the asked key), the trimming and escape rules, the exact error text for each
 * parse step, and that a failed load leaves no instance behind. A last test checks that the
 * shipped languages agree on their panels and keys.
 */
#include "langreader.h"
#include "packedfile.h"
#include "posix/paths.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <set>

using testsupport::TempDir;

namespace {

class LangReaderTest : public ::testing::Test {
protected:
    std::string Pack(const std::string& payload, const std::string& name = "lang.cfg")
    {
        // Writes the payload as a packed file with the given name and returns its path.
        return WritePacked(dir, name, payload);
    }

    TempDir dir;
};

// Text before the first brace is skipped. A panel holds a name, a headline, then items of id,
// text, description, an element count and that many elements.
const char* const exampleFile = "some text without a brace { \"main_form\" \" Main window \"\n"
                                "  \"Caption\" \"Configuration tool\" \"Main caption\" 0\n"
                                "  \"tip\" \"a\\tb\" \"c\" 2 \" x \" \"y\"\n"
                                "}\n"
                                "{ \"Second\" \"Other\" \"key\" \" padded \" \"\" 0 }";

TEST_F(LangReaderTest, ReadsPanelsAndLooksUpWithoutRegardToCase)
{
    std::string caption = "Caption";
    // With no reader, GetText returns a reference to the very key it was given.
    EXPECT_EQ(&caption, &LangReader::GetText("MAIN_FORM", caption)); // no reader yet

    {
        LangReader reader(Pack(exampleFile));
        ASSERT_EQ(2u, reader.GetPanels().size());
        const LangContainer* panel = reader.FindPanel("main_form");
        ASSERT_NE(nullptr, panel);
        // Panel names are kept in upper case, and the headline loses its outer blanks.
        EXPECT_EQ("MAIN_FORM", panel->GetName());
        EXPECT_EQ("Main window", panel->GetHeadline());
        const LangContainer::LangItem* tip = panel->FindItem("TIP");
        ASSERT_NE(nullptr, tip);
        EXPECT_EQ("a\tb", tip->GetText());
        EXPECT_EQ("c", tip->GetDescription());
        // Elements are trimmed, unlike texts.
        EXPECT_EQ((std::vector<std::string>{"x", "y"}), tip->GetElements());

        EXPECT_EQ("Configuration tool", LangReader::GetText("Main_Form", "caption"));
        EXPECT_EQ("Main caption", LangReader::GetDescription("main_form", "CAPTION"));
        EXPECT_EQ("Main window", LangReader::GetHeadline("MAIN_FORM"));
        EXPECT_EQ(" padded ", LangReader::GetText("second", "KEY")); // a text keeps its blanks
        EXPECT_EQ("", LangReader::GetDescription("second", "key"));  // found even when empty

        std::string missing = "missing_id", noPanel = "no_panel";
        EXPECT_EQ(&missing, &LangReader::GetText("MAIN_FORM", missing));
        EXPECT_EQ(&caption, &LangReader::GetText(noPanel, caption));
        EXPECT_EQ(&noPanel, &LangReader::GetHeadline(noPanel));
        EXPECT_EQ("Caption", LangReader::GetText(noPanel, caption));

        // A second reader is refused while the first one exists.
        EXPECT_THROW(LangReader second(Pack(exampleFile, "b.cfg")), MscSingleInstanceExceptions::EX_InstanceExists);
    }
    EXPECT_EQ(&caption, &LangReader::GetText("MAIN_FORM", caption));
    EXPECT_FALSE(MscSingleInstance<LangReader>::InstanceExists());
}

TEST_F(LangReaderTest, EscapesAndTrimming)
{
    // The payload tests \n, an escaped backslash, \q, and backslash-quote, then one element padded
    // with blanks.
    LangReader reader(Pack("{\"P\" \"h\" \"a\" \"1\\n2\" \"back\\\\slash\" 0 \"b\" \"\\q\\\" \"x\" 1 \"  e  \"}"));
    EXPECT_EQ("1\n2", LangReader::GetText("p", "a"));
    EXPECT_EQ("back\\slash", LangReader::GetDescription("p", "a"));
    EXPECT_EQ("q", LangReader::GetText("p", "b")); // backslash-quote ends the string
    EXPECT_EQ("x", LangReader::GetDescription("p", "b"));
    EXPECT_EQ((std::vector<std::string>{"e"}), reader.FindPanel("P")->FindItem("B")->GetElements());
}

TEST_F(LangReaderTest, FilesThatEndBetweenPanelsLoad)
{
    // A file may end before any panel, after a headline, or after a full panel followed by blanks.
    for (const char* payload : {"", "just text, no panel", "{\"A\" \"h\"}", "{\"A\" \"h\" \"i\" \"t\" \"d\" 0}  "}) {
        EXPECT_NO_THROW(LangReader reader(Pack(payload))) << payload;
    }
}

TEST_F(LangReaderTest, DamagedFilesAreRefusedAndLeaveNothing)
{
    const std::string head = "this is not the right input-format for the class LangReader\nError: ";
    struct Case {
        const char* payload;
        const char* step;
    };
    // Each damaged text names the parse step that failed; a count of 65536 is refused just like a
    // non-number.
    const Case cases[] = {
        {"{", "search for text-start-character of the panel-name"},
        {"{ \"pan}el\" \"h\"}", "read panel-name: pan"},
        {"{\"a\" \"h\"} {\"A \" \"h\"}", "panel-name A is already defined."},
        {"{\"P\" h\"}", "search for text-start-character for the headline of the panel P"},
        {"{\"P\" \"he}ad\"}", "read headline from panel P"},
        {"{\"P\" \"h\"", "search for text-start-character of the language-part of panel P"},
        {"{\"P\" \"h\" \"i}d\" \"t\" \"d\" 0}", "read id from panel P"},
        {"{\"P\" \"h\" \"id\" t\" \"d\" 0}", "search text-start-character for text of the id: id"},
        {"{\"P\" \"h\" \"id\" \"t\\}\" \"d\" 0}", "read text of id id"},
        {"{\"P\" \"h\" \"id\" \"t\" d\" 0}", "search text-start-character for description of id id"},
        {"{\"P\" \"h\" \"id\" \"t\" \"d", "read description of id id"},
        {"{\"P\" \"h\" \"id\" \"t\" \"d\" x}", "read array-size of id id"},
        {"{\"P\" \"h\" \"id\" \"t\" \"d\" 65536}", "read array-size of id id"},
        {"{\"P\" \"h\" \"id\" \"t\" \"d\" 2 \"a\"}",
         "search for text-start-character for the array-element 2 of the id id"},
        {"{\"P\" \"h\" \"id\" \"t\" \"d\" 1 \"a}\"}", "read array-element 1 of the id id"},
    };
    std::string good = Pack(exampleFile, "good.cfg");
    for (const Case& c : cases) {
        try {
            LangReader reader(Pack(c.payload));
            ADD_FAILURE() << c.payload << ": accepted";
        } catch (const LangReader::EX_BadInputFormat& e) {
            EXPECT_EQ("<LangReader::EX_BadInputFormat> " + head + c.step + ".", e.GetText()) << c.payload;
        }
        // A refused file leaves no registered instance, and the good file still loads afterwards.
        EXPECT_FALSE(MscSingleInstance<LangReader>::InstanceExists());
        LangReader reader(good); // a later good file still loads
        EXPECT_EQ("Main window", LangReader::GetHeadline("main_form"));
    }
    // Two ids that differ only in case clash.
    EXPECT_THROW(LangReader reader(Pack("{\"P\" \"h\" \"id\" \"t\" \"d\" 0 \"ID\" \"t\" \"d\" 0}")),
                 LangContainer::EX_SameID);

    std::string damaged = testsupport::ReadFile(good);
    // Toggles one bit of a byte inside the packed data, so the checksum no longer matches.
    damaged[damaged.find("<data> ") + 10] ^= 0x20;
    dir.WriteFile("damaged.cfg", damaged);
    for (const std::string& path : {dir / "damaged.cfg", dir / "missing.cfg"}) {
        try {
            LangReader reader(path);
            ADD_FAILURE() << path << ": accepted";
        } catch (const std::runtime_error& e) {
            // A missing file gives the same text as a damaged one.
            EXPECT_STREQ("invalid checksum in stream", e.what());
        }
        EXPECT_FALSE(MscSingleInstance<LangReader>::InstanceExists());
    }
}

// The packed language files of the build: each loads, and all hold the same panels and keys.
TEST(LanguageFiles, AllLanguagesLoadWithTheSameKeys)
{
    std::map<std::string, std::set<std::string>> reference;
    for (const char* lang : {"eng", "de", "fr"}) {
        // The path is written with backslashes and resolved with ResolvePath.
        LangReader reader(plat::ResolvePath(std::string(".\\language\\dct_language_") + lang + ".cfg"));
        std::map<std::string, std::set<std::string>> keys;
        for (const auto& [name, panel] : reader.GetPanels()) {
            // Touching keys[name] records panels that have no items too.
            keys[name];
            for (const auto& [id, item] : panel->GetItems())
                keys[name].insert(id);
        }
        // The first language becomes the reference, and only it is checked for the required keys
        // and panel.
        if (reference.empty()) {
            reference = keys;
            for (const char* key :
                 {"ERROR", "WARNING", "MESSAGE", "ERROR.CANNOT_LOAD_PARAMETER", "ERROR.CANNOT_SAVE_PARAMETER"})
                EXPECT_TRUE(keys["EXCEPTIONS"].count(key)) << key;
            EXPECT_TRUE(keys.count("CONFIGURATION"));
        } else {
            EXPECT_EQ(reference, keys) << lang;
        }
    }
}

} // namespace
