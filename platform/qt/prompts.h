#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QPrinter;

namespace plat {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// What an open or save dialog is asked for.
struct FileDialogRequest {
    QString title;
    // Pairs of description and patterns, the way the program's dialogs state them:
    // "Text|*.TXT|Extensible Markup Language|*.XML". Patterns match in either letter case.
    QString filter;
    // Added (with a dot) to a chosen name that has no suffix: "QTF".
    QString defaultSuffix;
    QString fileName; // initial name, may carry a folder
    QString folder;   // initial folder when fileName carries none
    bool mustExist = false;
    bool askOverwrite = false;
};

struct FontChoice {
    QFont font;
    QColor color;
};

// Every question the program asks the user goes through the current Prompts: message boxes, file,
// font, colour and printer dialogs. The real one shows Qt dialogs; tests install a scripted one that
// answers and records. Use on the GUI thread only.
class Prompts {
public:
    virtual ~Prompts();

    virtual Answer Message(const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons) = 0;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial) = 0;
    virtual std::optional<QColor> ChooseColor(const QColor& initial) = 0;
    // Lets the user choose and set up a printer; false when cancelled.
    virtual bool SetUpPrinter(QPrinter& printer) = 0;

    // The installed prompts, the real ones unless a test installed others.
    static Prompts& Current();
    // Installs prompts (not owned); null brings back the real ones.
    static void SetCurrent(Prompts* prompts);

    // "Text|*.TXT|All|*.*" -> "Text (*.TXT *.txt);;All (*.*)".
    static QString QtFilter(const QString& filter);
    // The name with ".suffix" appended when it has no suffix of its own.
    static QString WithDefaultSuffix(const QString& name, const QString& suffix);
};

} // namespace plat
