/*
 * Exercises the plat::Prompts indirection and two small guards. While a
 * testsupport::ScriptedPrompts object is alive it is the current prompts: it answers from queued
 * answers and records every message and file request, and once it is destroyed the Qt prompts are
 * current again. The static helpers turn filter strings into Qt's filter syntax and add a default
 * suffix. CursorGuard and RunGuarded are checked for their cleanup and exception paths.
 */
#include "qt/cursorguard.h"
#include "qt/guardedslot.h"
#include "qt/prompts.h"
#include "qt/qtprompts.h"

#include "support/qt/scriptedprompts.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <stdexcept>

namespace {

// What a handler asking the overwrite question does with the answer.
bool Overwrite()
{
    // The question goes through Prompts::Current(), so whichever prompts are installed give the
    // answer.
    return plat::Prompts::Current().Message("Overwrite the section?", "Warning", plat::MessageIcon::Warning,
                                            plat::MessageButtons::YesNo) == plat::Answer::Yes;
}

TEST(PromptsTest, ScriptedPromptsAnswerAndRecord)
{
    {
        // Constructing ScriptedPrompts installs it; its destruction at the end of this scope
        // reinstalls the Qt prompts.
        testsupport::ScriptedPrompts prompts;
        EXPECT_EQ(&plat::Prompts::Current(), &prompts);
        // Answers are used in queue order: Yes for the first question, No for the second; the
        // third finds none.
        prompts.AnswerMessage(plat::Answer::Yes);
        prompts.AnswerMessage(plat::Answer::No);
        EXPECT_TRUE(Overwrite());
        EXPECT_FALSE(Overwrite());
        EXPECT_FALSE(Overwrite()) << "unscripted yes/no gives No";
        EXPECT_EQ(prompts.unanswered, 1);
        ASSERT_EQ(prompts.messages.size(), 3u);
        EXPECT_EQ(prompts.messages[0].caption, "Warning");
        EXPECT_EQ(prompts.messages[0].icon, plat::MessageIcon::Warning);

        // "/tmp/log" gets the request's default suffix QTF; the empty string makes the next dialog
        // count as cancelled.
        prompts.AnswerFile(QString("/tmp/log"));
        prompts.AnswerFile(QString());
        plat::FileDialogRequest save{"Save file", "Terminal file|*.QTF", "QTF", "Default.qtf", {}, false, true};
        EXPECT_EQ(plat::Prompts::Current().SaveFile(save), QString("/tmp/log.QTF"));
        EXPECT_FALSE(plat::Prompts::Current().OpenFile(save));
        ASSERT_EQ(prompts.fileRequests.size(), 2u);
        EXPECT_EQ(prompts.fileRequests[0].filter, "Terminal file|*.QTF");
    }
    EXPECT_NE(dynamic_cast<plat::QtPrompts*>(&plat::Prompts::Current()), nullptr) << "real prompts back";
}

TEST(PromptsTest, FiltersListBothCasesAndSuffixesAreAddedOnlyWhenMissing)
{
    // Each "name|patterns" pair becomes "name (patterns)", with pairs joined by ";;" and ';' lists
    // split. Each extension is followed by its other-case form, while "*.*" stays single.
    const struct {
        const char* in;
        const char* out;
    } filters[] = {
        {"DXR Configuration Tool|*.DCT", "DXR Configuration Tool (*.DCT *.dct)"},
        {"Text|*.TXT|Extensible Markup Language|*.xml", "Text (*.TXT *.txt);;Extensible Markup Language (*.xml *.XML)"},
        {"Firmware|*.mot;*.S19|All|*.*", "Firmware (*.mot *.MOT *.S19 *.s19);;All (*.*)"},
    };
    for (const auto& f : filters)
        EXPECT_EQ(plat::Prompts::QtFilter(f.in), f.out) << f.in;
    // A suffix is added only when the file name has none; the dot in the folder "/a.d" does not
    // count.
    EXPECT_EQ(plat::Prompts::WithDefaultSuffix("/a/b", "DCT"), "/a/b.DCT");
    EXPECT_EQ(plat::Prompts::WithDefaultSuffix("/a/b.dct", "DCT"), "/a/b.dct");
    EXPECT_EQ(plat::Prompts::WithDefaultSuffix("/a.d/b", "UCF"), "/a.d/b.UCF");
}

TEST(CursorGuardTest, RestoredOnEveryPath)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    try {
        // The guard sets the wait cursor; unwinding from the throw must remove it.
        plat::CursorGuard guard;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("device gone");
    } catch (const std::exception&) {}
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        plat::CursorGuard guard;
        // After an early Restore, the destructor must not pop the cursor a second time.
        guard.Restore();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(GuardedSlotTest, EscapingExceptionsGoToTheHandlerOrAreDropped)
{
    std::string seen;
    // RunGuarded returns true when the callable finishes. Otherwise it returns false and passes
    // what() to the handler, or "unknown exception" for a non-std type. A missing or throwing
    // handler also ends in false, with nothing escaping.
    EXPECT_TRUE(plat::RunGuarded([] {}, [&](const std::string& w) { seen = w; }));
    EXPECT_FALSE(plat::RunGuarded([] { throw std::logic_error("error.cannot_load_parameter"); },
                                  [&](const std::string& w) { seen = w; }));
    EXPECT_EQ(seen, "error.cannot_load_parameter");
    EXPECT_FALSE(plat::RunGuarded([] { throw 5; }, [&](const std::string& w) { seen = w; }));
    EXPECT_EQ(seen, "unknown exception");
    EXPECT_FALSE(plat::RunGuarded([] { throw std::runtime_error("x"); }));
    EXPECT_FALSE(plat::RunGuarded([] { throw std::runtime_error("x"); }, [](const std::string&) { throw 1; }));
}

} // namespace
