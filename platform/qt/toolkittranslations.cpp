/*
 * Keeps at most one Qt translator installed, held in a function-local static. Each call first
 * removes the translator installed before, then takes the language from the file name. It loads
 * Qt's "qtbase_" catalogue for that language from Qt's translations folder and installs it.
 */
#include "qt/toolkittranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace plat {

namespace {

std::unique_ptr<QTranslator>& Installed()
{
    // The translator is owned here because QCoreApplication::installTranslator does not take
    // ownership, and the translator must live as long as it stays installed.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString LanguageOf(const QString& languageFile)
{
    const QString name = languageFile.toLower();
    // The name is lower-cased first, so "Lang_DE.cfg" matches as well. The suffixes are matched as
    // substrings, with German tested before French.
    if (name.contains(QLatin1String("_de")))
        return QStringLiteral("de");
    if (name.contains(QLatin1String("_fr")))
        return QStringLiteral("fr");
    return QString();
}

} // namespace

bool UseToolkitTranslations(const QString& languageFile)
{
    if (Installed()) {
        // The translator is removed before it is deleted, so the application never keeps a pointer
        // to a freed translator.
        QCoreApplication::removeTranslator(Installed().get());
        Installed().reset();
    }
    const QString language = LanguageOf(languageFile);
    if (language.isEmpty())
        return true;
    auto translator = std::make_unique<QTranslator>();
    // When loading fails, the earlier translator is already gone, so Qt's texts fall back to
    // English.
    if (!translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    Installed() = std::move(translator);
    return true;
}

} // namespace plat
