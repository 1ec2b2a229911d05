#pragma once

#include "qt/prompts.h"

namespace plat {

// The real prompts: QMessageBox, QFileDialog, QFontDialog, QColorDialog and QPrintDialog, each
// modal over the active window.
class QtPrompts : public Prompts {
public:
    Answer Message(const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons) override;
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial) override;
    std::optional<QColor> ChooseColor(const QColor& initial) override;
    bool SetUpPrinter(QPrinter& printer) override;
};

} // namespace plat
