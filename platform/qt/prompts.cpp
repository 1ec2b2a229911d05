/*
 * Keeps the installed Prompts in a function-local pointer. Current falls back to a real QtPrompts
 * created on first use. The helpers turn the program's filter and suffix conventions into Qt's.
 */
#include "qt/prompts.h"

#include "qt/qtprompts.h"

#include <QFileInfo>
#include <QStringList>

namespace plat {

namespace {

Prompts*& Installed()
{
    static Prompts* prompts = nullptr;
    return prompts;
}

} // namespace

Prompts::~Prompts()
{
    // Prompts destroyed while installed are uninstalled, so Current never returns a destroyed
    // object.
    if (Installed() == this)
        Installed() = nullptr;
}

Prompts& Prompts::Current()
{
    static QtPrompts real;
    return Installed() ? *Installed() : real;
}

void Prompts::SetCurrent(Prompts* prompts)
{
    Installed() = prompts;
}

QString Prompts::QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Reads description and pattern pairs, and drops a trailing description that has no patterns.
    // For "Text|*.TXT" the patterns become "*.TXT *.txt", because the upper-case variant is a
    // duplicate.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& raw : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = raw.trimmed();
            for (const QString& variant : {p, p.toUpper(), p.toLower()})
                if (!patterns.contains(variant))
                    patterns.append(variant);
        }
        filters.append(parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

QString Prompts::WithDefaultSuffix(const QString& name, const QString& suffix)
{
    if (name.isEmpty() || suffix.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + suffix;
}

} // namespace plat
