#pragma once

// Finds the texts a window shows cut: every visible label, button, check box, radio button, group
// box title, combo box and tab caption whose text, measured with the widget's own font, is wider or
// taller than the rectangle its style draws it into.

#include <QString>

#include <vector>

class QWidget;

namespace testsupport {

struct CutText {
    QString widget; // object path from the window, "Form/Page/Label"
    QString text;
    int needed; // width (or height, for a word-wrapped text) the text takes
    int room;   // what the widget gives it
};

std::vector<CutText> CutTexts(QWidget& window);
// One line per cut text, for a failure message.
QString Describe(const CutText& cut);

} // namespace testsupport
