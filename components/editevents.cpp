/*
 * Filters a line edit's events so that typed characters pass through a key handler and a focus
 * loss runs an exit handler. The filter is a child of the edit and so dies with it. A textEdited
 * handler caps the text length. eventFilter maps each key press to one char, lets the handler
 * change it, and then swallows it, lets the edit type it, or inserts the replacement itself.
 */
#include "editevents.h"

#include "qt/guardedslot.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

TEditEvents* TEditEvents::Install(QLineEdit* edit, int maxLength, KeyPress keyPress, Exit exit)
{
    return new TEditEvents(edit, maxLength, std::move(keyPress), std::move(exit));
}

TEditEvents::TEditEvents(QLineEdit* edit, int maxLength, KeyPress keyPress, Exit exit)
    : QObject(edit), edit_(edit), maxLength_(maxLength), keyPress_(std::move(keyPress)), exit_(std::move(exit))
{
    edit->installEventFilter(this);
    // A negative maxLength installs no cap.
    if (maxLength < 0)
        return;
    // setMaxLength would also cut text set by code; only what the user puts in is capped.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Pasted text takes only what fits, as typing does; what was pasted last gives way.
        const int excess = int(text.size()) - maxLength_;
        if (excess <= 0)
            return;
        // Example: maxLength 5, and a paste leaves "abcdefg" with the cursor at 7. The excess is 2
        // and the cut starts at 5, giving "abcde".
        const int cursor = std::max(edit_->cursorPosition() - excess, 0);
        edit_->setText(QString(text).remove(cursor, excess));
        edit_->setCursorPosition(cursor);
    });
}

bool TEditEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Deactivating the window or opening a popup does not count as leaving the edit.
        if (exit_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            plat::RunGuarded([this] { exit_(edit_); });
        // The focus event still reaches the edit.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* press = static_cast<QKeyEvent*>(event);
    // These shortcuts go to the edit unfiltered.
    for (const QKeySequence::StandardKey own : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut,
                                                QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
        if (press->matches(own))
            return false;
    char key = 0;
    if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) {
        key = '\r';
    } else if (press->text().size() == 1 && (press->text()[0] == QChar('\b') || press->text()[0] >= QChar(' '))) {
        const char16_t code = press->text()[0].unicode();
        // Characters beyond 0xFF reach the handler as 0xFF.
        key = code > 0xFF ? char(0xFF) : char(code);
    } else {
        return false; // moving and selecting
    }
    // Selected text counts as replaced. Example: maxLength 4, text "abcd" with "bc" selected
    // leaves room 2.
    const int room = maxLength_ - (int(edit_->text().size()) - int(edit_->selectedText().size()));
    // When full, ordinary characters are swallowed, but Enter and backspace still pass.
    if (maxLength_ >= 0 && key != '\r' && key != '\b' && room <= 0)
        return true;
    const char typed = key;
    if (keyPress_)
        plat::RunGuarded([&] { keyPress_(edit_, key); });
    // The handler dropped the key.
    if (key == 0)
        return true;
    // A replacement character is inserted here, and the original press is swallowed.
    if (key != typed && key != '\r' && key != '\b') {
        edit_->insert(QString(QChar(static_cast<unsigned char>(key))));
        return true;
    }
    // Unchanged keys, and a handler's Enter or backspace, are left to the edit.
    return false;
}

void InstallDigitEdit(QLineEdit* edit, int maxLength, const std::function<void()>& onEnter,
                      const std::function<void()>& onExit)
{
    TEditEvents::Install(
        edit, maxLength,
        [onEnter](QLineEdit*, char& key) {
            if (key == '\r') {
                // Enter is consumed, so the edit itself never sees it.
                key = 0;
                if (onEnter)
                    onEnter();
            } else if (key != '\b' && (key < '0' || key > '9')) {
                // Anything other than a digit or backspace is dropped.
                key = 0;
            }
        },
        onExit ? TEditEvents::Exit([onExit](QLineEdit*) { onExit(); }) : TEditEvents::Exit());
}
