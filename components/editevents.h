#pragma once

// OnKeyPress and OnExit for a plain line edit. Each typed character goes through the key filter,
// which may drop it (key 0) or put another in its place; Enter reaches the filter as '\r'. Typed
// and pasted text is capped at a length. The exit runs when the edit loses the focus to another
// control of the window, not when the window itself is left or a popup opens. The clipboard and
// undo keys stay the edit's own.

#include <QObject>

#include <functional>

class QLineEdit;

class TEditEvents : public QObject {
    Q_OBJECT
public:
    using KeyPress = std::function<void(QLineEdit* sender, char& key)>;
    using Exit = std::function<void(QLineEdit* sender)>;

    // The events of edit, owned by it; maxLength below 0 caps nothing, an empty handler is left out.
    static TEditEvents* Install(QLineEdit* edit, int maxLength, KeyPress keyPress, Exit exit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TEditEvents(QLineEdit* edit, int maxLength, KeyPress keyPress, Exit exit);

    QLineEdit* edit_;
    int maxLength_;
    KeyPress keyPress_;
    Exit exit_;
};

// An edit for whole numbers: digits and backspace only, at most maxLength typed (below 0: no cap);
// Enter runs onEnter and is dropped; leaving the edit runs onExit. Either may be empty.
void InstallDigitEdit(QLineEdit* edit, int maxLength, const std::function<void()>& onEnter,
                      const std::function<void()>& onExit);
