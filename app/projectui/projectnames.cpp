/*
 * Checks texts against what the project file can hold, and strips double quotes out of edit
 * widgets as the user types or pastes, with a warning each time. Both RefuseDoubleQuotes overloads
 * hook a change signal and rebuild the text through WithoutDoubleQuotes. They then put the caret
 * back at the same place among the remaining characters.
 */
#include "projectnames.h"

#include "langtext.h"
#include "projecttext.h"
#include "qt/prompts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

void TellDoubleQuoteRefused()
{
    plat::Prompts::Current().Message(LangText("EXCEPTIONS", "warning.prj_name_double_quote"),
                                     LangText("EXCEPTIONS", "warning"), plat::MessageIcon::Warning,
                                     plat::MessageButtons::Ok);
}

// The text without double quotes, and the position that stays under the caret.
QString WithoutDoubleQuotes(const QString& text, int& caret)
{
    // Each quote before the caret moves it one place left. For example, a"b"c with the caret at 4
    // (after the second quote) gives abc with the caret at 2, still between b and c.
    caret -= int(text.left(caret).count(QLatin1Char('"')));
    QString cleaned = text;
    cleaned.remove(QLatin1Char('"'));
    return cleaned;
}

} // namespace

bool IsProjectText(const std::string& text)
{
    return ProjectText::IsQuotable(text);
}

bool IsDeviceText(const std::string& text)
{
    return text.find_first_of("\"\r\n") == std::string::npos;
}

bool IsDeviceText(const QString& text)
{
    // The check runs on the Latin-1 bytes of the text.
    return IsDeviceText(text.toLatin1().toStdString());
}

void RefuseDoubleQuotes(QLineEdit* edit)
{
    // textEdited fires only for user edits and not for the setText below, so taking the quotes out
    // does not call this handler again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (!text.contains(QLatin1Char('"')))
            return;
        int caret = edit->cursorPosition();
        edit->setText(WithoutDoubleQuotes(text, caret));
        edit->setCursorPosition(caret);
        TellDoubleQuoteRefused();
    });
}

void RefuseDoubleQuotes(QPlainTextEdit* edit)
{
    // textChanged also fires for setPlainText, so the call below runs this handler once more. The
    // text then has no quote, so that second run returns at once and no second message appears.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit] {
        const QString text = edit->toPlainText();
        if (!text.contains(QLatin1Char('"')))
            return;
        int caret = edit->textCursor().position();
        edit->setPlainText(WithoutDoubleQuotes(text, caret));
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(caret);
        edit->setTextCursor(cursor);
        TellDoubleQuoteRefused();
    });
}
