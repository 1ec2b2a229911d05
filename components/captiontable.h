#pragma once

// Caption tables: which widget shows which language text. A form or page applies its table at
// every initialisation and after a language change. Texts from the language files or a device are
// shown as plain text, never read as markup.

#include <QString>

#include <string>
#include <vector>

class QLabel;
class QObject;
class QWidget;

struct TCaption {
    enum class Kind {
        Text, // by the target's kind: a tab sheet's tab, a label, button, group box, menu, action, a
              // bound control's caption, a plain combo's shown text, else the window title
        Hint, // the tool tip
    };
    QObject* target;
    const char* section;
    std::string key;
    Kind kind = Kind::Text;
    // Appended to the text.
    const char* suffix = "";
    // A second key whose text follows the first after one blank.
    const char* joinKey = nullptr;
};
using TCaptionTable = std::vector<TCaption>;

// Every row in order, while language texts exist; without them nothing changes. The first failure
// ends the table silently, the rows before it stay set.
void ApplyCaptions(const TCaptionTable& table) noexcept;
// One text on one target as a row of a table would set it.
void SetCaption(QObject* target, const QString& text, TCaption::Kind kind = TCaption::Kind::Text);

// A label's text, never read as markup.
void SetPlainText(QLabel* label, const QString& text);
// A tool tip's text, never read as markup; a "|" ends the short hint that it shows.
void SetPlainToolTip(QWidget* widget, const QString& text);
