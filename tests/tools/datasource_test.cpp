// Data sources that take text from other models' sources: which root entries an include takes, the
// errors that stop the build, and standard values derived from another model's.
#include "datasource.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace {

using testsupport::TempDir;

// A family source with three root entries: the structure DECODE, the single MODE and the structure
// REFERENCE_CODE. The include cases below take subsets of these three.
const char* const kFamily = "\"DECODE\" \"STRUCTURE\" 2 {\n"
                            "    <0 >3F \"LENGTH1\" \"BYTE\" 12\n"
                            "    <0 >3F \"LENGTH2\" \"BYTE\" 13\n"
                            "}\n"
                            "<0 >FF \"MODE\" \"BYTE\" 20\n"
                            "\n"
                            "\"REFERENCE_CODE\" \"STRUCTURE\" 1 {\n"
                            "    \"TEXT\" \"STRING\" 30 8\n"
                            "}\n";

// Keeps the names in the order RootEntries gives them, so each case checks the order of the
// expanded entries as well as which entries are present.
std::vector<std::string> Names(const std::string& text)
{
    std::vector<std::string> names;
    for (const auto& entry : datasource::RootEntries(text))
        names.push_back(entry.name);
    return names;
}

// Returns the message of a SourceError that f throws, or an empty string when f completes. Any
// other exception is not caught and reaches the test.
std::string Error(const std::function<void()>& f)
{
    try {
        f();
    } catch (const datasource::SourceError& e) {
        return e.what();
    }
    return "";
}

TEST(LayoutSource, AnIncludeTakesTheRootEntriesItNames)
{
    TempDir dir;
    dir.WriteFile("family/family.cfg.txt", kFamily);
    // Bare names after the file select root entries and a leading minus drops one. "MODE DECODE"
    // still yields DECODE before MODE, so the family's order wins over the line's order. In
    // "DECODE MODE -MODE" the exclusion wins, and "-reference_code" is expected to drop
    // REFERENCE_CODE.
    const struct {
        const char* line;
        std::vector<std::string> roots;
    } cases[] = {
        {"@include ../family/family.cfg.txt", {"DECODE", "MODE", "REFERENCE_CODE", "OWN"}},
        {"@include ../family/family.cfg.txt -reference_code", {"DECODE", "MODE", "OWN"}},
        {"@include \"../family/family.cfg.txt\" MODE DECODE", {"DECODE", "MODE", "OWN"}},
        {"@include ../family/family.cfg.txt DECODE MODE -MODE", {"DECODE", "OWN"}},
    };
    for (const auto& c : cases) {
        // The model's own entry OWN follows the include line, so OWN is expected after every
        // included entry.
        dir.WriteFile("model/model.cfg.txt", std::string(c.line) + "\n<0 >1 \"OWN\" \"BIT\" 40 0\n");
        const std::string text = datasource::ExpandLayout(dir / "model/model.cfg.txt");
        EXPECT_EQ(Names(text), c.roots) << c.line;
        EXPECT_EQ(text.find("@include"), std::string::npos);
    }
    // An entry comes whole, members and closing brace included.
    dir.WriteFile("model/model.cfg.txt", "@include ../family/family.cfg.txt DECODE\n");
    // Naming only DECODE must give exactly that entry's text from the family, with nothing added
    // around it.
    EXPECT_EQ(datasource::ExpandLayout(dir / "model/model.cfg.txt"), datasource::RootEntries(kFamily)[0].text);
    // The build repacks the model when the family changes.
    EXPECT_EQ(datasource::Dependencies(dir / "model/model.cfg.txt"),
              std::vector<std::string>{dir / "model/../family/family.cfg.txt"});
}

TEST(LayoutSource, AnIncludeThatCannotBeMadeStopsWithItsPlace)
{
    TempDir dir;
    dir.WriteFile("family.cfg.txt", kFamily);
    dir.WriteFile("a.cfg.txt", "@include b.cfg.txt\n");
    dir.WriteFile("b.cfg.txt", "@include a.cfg.txt\n");
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"\"X\" \"BYTE\" 1\n@include family.cfg.txt SENSOR\n", "model.cfg.txt:2: "},
        {"@include family.cfg.txt -SENSOR\n", "holds no root entry SENSOR"},
        {"@include missing.cfg.txt\n", "missing.cfg.txt: cannot be read"},
        {"@include\n", "@include names no file"},
        {"@include a.cfg.txt\n", "includes itself"},
    };
    for (const auto& c : cases) {
        dir.WriteFile("model.cfg.txt", c.source);
        const std::string error = Error([&] { datasource::ExpandLayout(dir / "model.cfg.txt"); });
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.source << " gave: " << error;
    }
}

TEST(StandardSource, DerivedValuesTakeTheirOwnSystemIdAndChangedBytes)
{
    TempDir dir;
    // With @set the first number is a 0-based byte index: "@set 1 aa bb" replaces bytes 1 and 2
    // (02 03 become aa bb), and "@set 4 ff" replaces byte 4 (05). @derive puts its own id 3441 in
    // place of the family's 140. The blank line in the model is ignored.
    dir.WriteFile("family/F.std.txt", "{ 140 0 4 \n01 02 03 04 05 \n}\n");
    dir.WriteFile("model/M.std.txt", "@derive ../family/F.std.txt 3441\n@set 1 aa bb\n\n@set 4 ff\n");
    EXPECT_EQ(datasource::ExpandStandard(dir / "model/M.std.txt"), "{ 3441 0 4 \n01 aa bb 04 ff \n}\n");
    // The family expands unchanged, so deriving from it does not alter its source.
    EXPECT_EQ(datasource::ExpandStandard(dir / "family/F.std.txt"), "{ 140 0 4 \n01 02 03 04 05 \n}\n");

    // Each source here must fail: @derive without an id, @set at index 5 past the five bytes, a
    // three-digit value, a line that is not a directive, and a family that does not exist.
    for (const char* bad : {"@derive ../family/F.std.txt\n", "@derive ../family/F.std.txt 75\n@set 5 01\n",
                            "@derive ../family/F.std.txt 75\n@set 0 100\n", "@derive ../family/F.std.txt 75\nx\n",
                            "@derive ../family/missing.std.txt 75\n"}) {
        dir.WriteFile("model/M.std.txt", bad);
        EXPECT_FALSE(Error([&] { datasource::ExpandStandard(dir / "model/M.std.txt"); }).empty()) << bad;
    }
    // The family now lists only three bytes, and expanding it must give an error containing "do
    // not fill".
    dir.WriteFile("family/F.std.txt", "{ 140 0 4 \n01 02 03 \n}\n");
    dir.WriteFile("model/M.std.txt", "@derive ../family/F.std.txt 75\n");
    EXPECT_NE(Error([&] { datasource::ExpandStandard(dir / "model/M.std.txt"); }).find("do not fill"),
              std::string::npos);
}

} // namespace
