#pragma once

#include "qt/prompts.h"

#include <deque>
#include <optional>
#include <vector>

namespace testsupport {

// Prompts that answer from a script instead of asking, and record what was asked. While one lives it
// is the current prompts. A question without a scripted answer is counted in `unanswered` and gets the
// answer that does nothing: Cancel (No for yes/no, Ok for a plain box), no file, no font, no colour,
// no printer.
class ScriptedPrompts : public plat::Prompts {
public:
    struct Asked {
        QString text;
        QString caption;
        plat::MessageIcon icon;
        plat::MessageButtons buttons;
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    void AnswerMessage(plat::Answer answer) { answers_.push_back(answer); }
    // A chosen path; an empty one cancels the dialog.
    void AnswerFile(const QString& path) { files_.push_back(path); }
    // A font with an invalid colour cancels the dialog; so does an invalid colour.
    void AnswerFont(const plat::FontChoice& font) { fonts_.push_back(font); }
    void AnswerColor(const QColor& color) { colors_.push_back(color); }
    void AnswerPrinter(bool ok) { printers_.push_back(ok); }

    plat::Answer Message(const QString& text, const QString& caption, plat::MessageIcon icon,
                         plat::MessageButtons buttons) override;
    std::optional<QString> OpenFile(const plat::FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const plat::FileDialogRequest& request) override;
    std::optional<plat::FontChoice> ChooseFont(const plat::FontChoice& initial) override;
    std::optional<QColor> ChooseColor(const QColor& initial) override;
    bool SetUpPrinter(QPrinter& printer) override;

    std::vector<Asked> messages;
    std::vector<plat::FileDialogRequest> fileRequests;
    int unanswered = 0;

private:
    std::optional<QString> File(const plat::FileDialogRequest& request, bool save);

    std::deque<plat::Answer> answers_;
    std::deque<QString> files_;
    std::deque<plat::FontChoice> fonts_;
    std::deque<QColor> colors_;
    std::deque<bool> printers_;
};

} // namespace testsupport
