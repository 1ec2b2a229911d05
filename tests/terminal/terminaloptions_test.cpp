// The terminal options dialog and its keys in the settings store.
#include "terminalfixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class TerminalOptions : public TerminalFixture {
protected:
    // Returns the store as a pointer so a caller can write Key(k)->Read...() and have the store
    // last only for that expression. A key that fails to open records a test failure but still
    // hands back the store.
    static std::unique_ptr<plat::SettingsStore> Key(const std::string& key)
    {
        auto store = std::make_unique<plat::SettingsStore>();
        EXPECT_TRUE(store->OpenKey(key, true));
        return store;
    }
};

// MakeDialogs runs on an empty store here, so every value read below is one the dialogs wrote
// themselves on first start.
TEST_F(TerminalOptions, FirstStartWritesEveryDefaultAndTheSampleShowsThem)
{
    MakeDialogs(3);
    const TerminalOptionKeys keys = TestOptionKeys();
    {
        auto t = Key(keys.transmit);
        EXPECT_EQ(t->ReadBool("Visible"), true);
        EXPECT_EQ(t->ReadString("Info"), "PC   -> ");
        EXPECT_EQ(t->ReadInteger("DataFormat"), 0);
        EXPECT_EQ(t->ReadString("FontName"), "Terminal");
        EXPECT_EQ(t->ReadInteger("FontSize"), 18);
        EXPECT_EQ(t->ReadInteger("FontColor"), 0);
        EXPECT_EQ(t->ReadInteger("FontStyle"), 0);
    }
    {
        auto r = Key(keys.receive);
        EXPECT_EQ(r->ReadString("Info"), "TQ20 -> ");
        // The receive key is written under "Fontize" and has no "FontSize" at all. The count of
        // seven pins that spelling, so renaming the value breaks a store written earlier.
        EXPECT_EQ(r->ReadInteger("Fontize"), 18);
        EXPECT_FALSE(r->ValueExists("FontSize"));
        EXPECT_EQ(r->ReadInteger("FontColor"), 0xFF);
        EXPECT_EQ(r->ValueNames().size(), 7u);
    }
    {
        auto l = Key(keys.terminal);
        for (const char* name : {"WordWrap", "DisplayLineNumber", "DisplayDate", "DisplayTime"})
            EXPECT_EQ(l->ReadBool(name), false) << name;
        EXPECT_EQ(l->ReadInteger("BackgroungColor"), int(0x80000005));
    }
    options->show();
    const std::vector<QString> sample = Lines(*options->Monitor);
    ASSERT_EQ(sample.size(), 2u);
    EXPECT_EQ(sample[0], "PC   -> V");
    // The second sample line joins the receive info text to a fixed device answer, so it shows how
    // a received line looks.
    EXPECT_EQ(sample[1], "TQ20 -> TQ-20 WN PB   V 01.02  01.11.2001");
    QTextCursor first(options->Monitor->document()->begin());
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // moves one character in to read the first character's format.
    first.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(first.charFormat().foreground().color(), QColor(Qt::black));
    EXPECT_EQ(first.charFormat().fontPointSize(), 18);
    EXPECT_EQ(first.charFormat().fontFamilies().toStringList().value(0), "Terminal");
    QTextCursor second(options->Monitor->document()->lastBlock());
    second.movePosition(QTextCursor::NextCharacter);
    // A stored FontColor of 0xFF shows as red. The low byte is red, the same order that gives
    // 0x302010 for QColor(0x10, 0x20, 0x30) further down.
    EXPECT_EQ(second.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(options->TransmitDataFormat->button(0)->text(), "ASCII");
    options->hide();
}

TEST_F(TerminalOptions, StoredValuesAreReadAndAnOutOfRangeFormatStaysStoredUntilTheNextWrite)
{
    const TerminalOptionKeys keys = TestOptionKeys();
    {
        auto r = Key(keys.receive);
        // 7 is outside the data formats; the radio group shows it as 0, and the store keeps 7
        // until the next write.
        r->WriteInteger("DataFormat", 7);
        r->WriteString("Info", "a receive info text of thirty!");
        // Stored as 0x4101, read back as 0x101: the 0x4000 bit is dropped, and the rest shows as
        // bold and underlined, not italic.
        r->WriteInteger("FontStyle", 0x1 | 0x100 | 0x4000);
        r->WriteInteger("FontColor", 0x00FF00);
        auto l = Key(keys.terminal);
        l->WriteBool("DisplayLineNumber", true);
    }
    MakeDialogs();
    EXPECT_EQ(options->ReceiveDataFormat->checkedId(), 0);
    // Only the line number is on, so the prefix is "4", three blanks, then the whole 30-character
    // info text with no date or time.
    EXPECT_EQ(options->FormatTerminalLine(kReceive, 4, "V"), "4   a receive info text of thirty!V");
    const TerminalFontOption& font = options->DirectionFont(kReceive);
    EXPECT_EQ(font.style, 0x101u);
    EXPECT_EQ(font.color, 0x00FF00u);
    EXPECT_TRUE(options->ReceiveFont->font().bold());
    EXPECT_TRUE(options->ReceiveFont->font().underline());
    EXPECT_FALSE(options->ReceiveFont->font().italic());
    EXPECT_EQ(Key(keys.receive)->ReadInteger("DataFormat"), 7);
    options->SetRegistryOptionsExecute();
    EXPECT_EQ(Key(keys.receive)->ReadInteger("DataFormat"), 0);
    EXPECT_EQ(Key(keys.receive)->ReadInteger("FontStyle"), 0x101);
}

TEST_F(TerminalOptions, InfoTypingStopsAtTwentyFiveCharactersButAStoredLongerTextStays)
{
    MakeDialogs();
    QLineEdit* info = options->TransmitInfo;
    // Starting at 24 characters, only the first typed character fits, giving 25. A 30-character
    // text put in by code is kept whole; typing adds nothing, but Backspace still removes a
    // character.
    info->setText(QString(24, 'x'));
    info->setFocus();
    info->end(false);
    QTest::keyClicks(info, "abc");
    EXPECT_EQ(info->text(), QString(24, 'x') + "a");
    info->setText(QString(30, 'y'));
    info->end(false);
    QTest::keyClicks(info, "z");
    EXPECT_EQ(info->text().size(), 30);
    QTest::keyClick(info, Qt::Key_Backspace);
    EXPECT_EQ(info->text(), QString(29, 'y'));
}

TEST_F(TerminalOptions, ARemovedValueIsNotWrittenAgainAndABadValueEndsItsKey)
{
    MakeDialogs();
    const TerminalOptionKeys keys = TestOptionKeys();
    // With the value gone, writing the options does not put Info back. Reading the options does
    // put it back, with its default, into both the store and the field.
    Key(keys.transmit)->DeleteValue("Info");
    options->TransmitInfo->setText("PC> ");
    options->SetRegistryOptionsExecute();
    EXPECT_FALSE(Key(keys.transmit)->ValueExists("Info"));
    options->GetRegistryOptionsExecute();
    EXPECT_EQ(Key(keys.transmit)->ReadString("Info"), "PC   -> ");
    EXPECT_EQ(options->TransmitInfo->text(), "PC   -> ");

    // A size that is no number: the key is read up to it, nothing after it is written.
    {
        auto t = Key(keys.transmit);
        // A "FontSize" that is no number: the name before it is read ("Mono"), the size keeps 18,
        // and "FontColor" after it stays absent.
        t->WriteString("FontSize", "big");
        t->DeleteValue("FontColor");
        t->WriteString("FontName", "Mono");
    }
    options->GetRegistryOptionsExecute();
    EXPECT_EQ(options->DirectionFont(kTransmit).name, "Mono");
    EXPECT_EQ(options->DirectionFont(kTransmit).size, 18);
    EXPECT_FALSE(Key(keys.transmit)->ValueExists("FontColor"));
    // The other keys are read on their own.
    EXPECT_EQ(options->ReceiveInfo->text(), "DXR -> ");
}

TEST_F(TerminalOptions, CancelBringsBackTheStoredOptionsAndOkStoresThem)
{
    MakeDialogs();
    OpenTerminal();
    // Cancel after changing format, colour and word wrap.
    prompts.AnswerColor(QColor(0x10, 0x20, 0x30));
    // WhenShown queues the clicks before TerminalOptionsExecute opens the dialog. The colour
    // answer is queued the same way for the background-colour button.
    WhenShown([this] {
        options->ReceiveDataFormat->button(kFormatHex)->click();
        options->TerminalWordWrap->click();
        options->TerminalBackgroundColor->click();
        options->ButtonCancel->click();
    });
    terminal->TerminalOptionsExecute();
    EXPECT_EQ(options->ReceiveDataFormat->checkedId(), kFormatAscii);
    EXPECT_FALSE(options->TerminalWordWrap->isChecked());
    // After Cancel every change is undone, in the dialog and in the terminal's editor alike.
    EXPECT_EQ(options->MonitorColor(), kColorWindow);
    EXPECT_EQ(terminal->TerminalRichEdit->lineWrapMode(), QTextEdit::NoWrap);

    prompts.AnswerColor(QColor(0x10, 0x20, 0x30));
    WhenShown([this] {
        options->ReceiveDataFormat->button(kFormatHex)->click();
        options->TerminalWordWrap->click();
        options->TerminalBackgroundColor->click();
        options->ButtonOK->click();
    });
    terminal->TerminalOptionsExecute();
    auto r = Key(TestOptionKeys().receive);
    EXPECT_EQ(r->ReadInteger("DataFormat"), kFormatHex);
    // QColor(0x10, 0x20, 0x30) is stored as 0x302010: blue in the high byte, red in the low one.
    EXPECT_EQ(Key(TestOptionKeys().terminal)->ReadInteger("BackgroungColor"), 0x302010);
    EXPECT_EQ(terminal->TerminalRichEdit->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
    EXPECT_NE(terminal->TerminalRichEdit->lineWrapMode(), QTextEdit::NoWrap);
    // Zero unanswered prompts shows both queued colour answers were taken.
    EXPECT_EQ(prompts.unanswered, 0);
}

} // namespace
