/*
 * Implements each prompt with a modal Qt dialog parented to the active window. Each outcome is
 * mapped to the Prompts results: nothing or false on cancel, and an Answer for message boxes. Open
 * and save share RunFileDialog, which differs between them only in accept mode and in whether an
 * existing file is required.
 */
#include "qt/qtprompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace plat {

namespace {

std::optional<QString> RunFileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save dialog always allows new names, and an open dialog demands an existing file only when
    // mustExist is set.
    dialog.setFileMode(save || !request.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The converted filter is split back into one entry per description for setNameFilters.
    if (!request.filter.isEmpty())
        dialog.setNameFilters(Prompts::QtFilter(request.filter).split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The overwrite question appears only when askOverwrite is set.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askOverwrite);
    const QFileInfo initial(request.fileName);
    // An initial name containing '/' sets the folder from its own path; otherwise folder is used
    // if given. Only the name part is preselected.
    if (!request.fileName.isEmpty() && request.fileName.contains(QLatin1Char('/')))
        dialog.setDirectory(initial.absolutePath());
    else if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(initial.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The suffix is applied again here, so the returned name carries it whatever the dialog did. A
    // name that already has a suffix comes back unchanged.
    return Prompts::WithDefaultSuffix(dialog.selectedFiles().first(), request.defaultSuffix);
}

} // namespace

Answer QtPrompts::Message(const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::None:
        break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Any other result, such as Cancel or closing the box, becomes No for a Yes/No box, Ok for
        // a lone Ok box and Cancel otherwise.
        return buttons == MessageButtons::YesNo ? Answer::No
               : buttons == MessageButtons::Ok  ? Answer::Ok
                                                : Answer::Cancel;
    }
}

std::optional<QString> QtPrompts::OpenFile(const FileDialogRequest& request)
{
    return RunFileDialog(request, false);
}

std::optional<QString> QtPrompts::SaveFile(const FileDialogRequest& request)
{
    return RunFileDialog(request, true);
}

std::optional<FontChoice> QtPrompts::ChooseFont(const FontChoice& initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial.font, QApplication::activeWindow());
    if (!ok)
        return std::nullopt;
    // Qt's font dialog has no colour; the colour is asked for right after.
    const QColor color = QColorDialog::getColor(initial.color, QApplication::activeWindow());
    // Cancelling only the colour dialog keeps the chosen font with the initial colour; cancelling
    // the font dialog gives nothing at all.
    return FontChoice{font, color.isValid() ? color : initial.color};
}

std::optional<QColor> QtPrompts::ChooseColor(const QColor& initial)
{
    const QColor color = QColorDialog::getColor(initial, QApplication::activeWindow());
    // The colour dialog reports cancel as an invalid colour.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

bool QtPrompts::SetUpPrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // On acceptance the dialog has already stored the user's choices in printer.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace plat
