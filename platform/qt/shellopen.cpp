/*
 * Opens a web link or a help file with the desktop's viewer, through a handler that tests can
 * replace. Handler() keeps that handler in a function-local static, and OpenUrl sends every URL to
 * it, or to QDesktopServices when it is empty. Open checks http and https links only for a valid
 * form and a host. Any other target must be a relative path without a colon, and it must lie
 * inside the HelpFiles folder both as a cleaned path and once symbolic links are followed.
 */
#include "qt/shellopen.h"

#include "posix/paths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace plat {

namespace {

std::function<bool(const QUrl&)>& Handler()
{
    static std::function<bool(const QUrl&)> handler;
    return handler;
}

bool OpenUrl(const QUrl& url)
{
    // An empty std::function tests false, so once SetOpenHandler is given null, URLs go back to
    // QDesktopServices.
    return Handler() ? Handler()(url) : QDesktopServices::openUrl(url);
}

} // namespace

void ShellOpen::SetOpenHandler(std::function<bool(const QUrl&)> handler)
{
    Handler() = std::move(handler);
}

int ShellOpen::Open(const std::string& target)
{
    const QString text = QString::fromLatin1(target).trimmed();
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty())
            return kAccessDenied;
        return OpenUrl(url) ? kOk : kNoAssociation;
    }
    // Absolute paths and any text with a colon, such as a drive letter or another scheme like
    // "file:", are refused before any path is resolved.
    if (text.isEmpty() || text.startsWith(QLatin1Char('/')) || text.contains(QLatin1Char(':')))
        return kAccessDenied;
    QString file, help;
    try {
        // The target and the HelpFiles folder are resolved the same way; a PathError from either
        // one counts as refused.
        file = QString::fromLocal8Bit(ResolvePath(target).c_str());
        help = QString::fromLocal8Bit(ResolvePath("HelpFiles").c_str());
    } catch (const PathError&) {
        return kAccessDenied;
    }
    // cleanPath folds ".." away, so "HelpFiles\..\x" falls outside the folder; the trailing '/'
    // keeps a sibling such as "HelpFilesOld" from matching.
    if (!QDir::cleanPath(file).startsWith(QDir::cleanPath(help) + QLatin1Char('/')))
        return kAccessDenied;
    const QFileInfo info(file);
    if (!info.exists())
        return kFileNotFound;
    // A link inside the help folder may not lead out of it.
    const QString helpReal = QFileInfo(help).canonicalFilePath();
    // canonicalFilePath follows symbolic links and is empty for a missing folder, so a missing
    // HelpFiles folder refuses every file.
    if (!info.isFile() || helpReal.isEmpty() || !info.canonicalFilePath().startsWith(helpReal + QLatin1Char('/')))
        return kAccessDenied;
    return OpenUrl(QUrl::fromLocalFile(info.canonicalFilePath())) ? kOk : kNoAssociation;
}

} // namespace plat
