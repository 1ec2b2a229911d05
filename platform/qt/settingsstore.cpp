/*
 * Provides registry-style keys and values over one INI file through QSettings. Backslash-separated
 * key paths map onto groups, matched case-insensitively with the stored spelling kept, and values
 * of the open key are found the same way. A key must be opened before its values are read or
 * written. Every write and delete is synced at once, and its result reports QSettings' status.
 */
#include "qt/settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace plat {

namespace {

// Empty until SetFolder is called, and empty means the default folder.
QString& FolderOverride()
{
    static QString folder;
    return folder;
}

// A key with no values yet still exists: it holds this marker, which is never listed as a value.
const QString kKeyMarker = QStringLiteral(".key");

QStringList Segments(const std::string& key)
{
    // Leading, doubled or trailing backslashes add no level.
    return QString::fromLatin1(key).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString Join(const QString& group, const QString& name)
{
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

bool UsableName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != kKeyMarker;
}

} // namespace

void SettingsStore::SetFolder(const QString& folder)
{
    FolderOverride() = folder;
}

QString SettingsStore::Folder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/dct");
}

QString SettingsStore::FilePath()
{
    return Folder() + QStringLiteral("/settings.ini");
}

SettingsStore::SettingsStore()
{
    // The folder is created first so the file can be written.
    QDir().mkpath(Folder());
    settings_ = std::make_unique<QSettings>(FilePath(), QSettings::IniFormat);
}

SettingsStore::~SettingsStore() = default;

std::optional<QString> SettingsStore::Resolve(const std::string& key, bool create) const
{
    // A leading backslash, or no open key, makes the path absolute; otherwise it is relative to
    // the open key. An empty path resolves to that starting group itself.
    QString group = (!key.empty() && key[0] == '\\') || !open_ ? QString() : group_;
    bool exists = true;
    for (const QString& segment : Segments(key)) {
        // QSettings would read a '/' as another group level, so such segments are refused.
        if (segment.contains(QLatin1Char('/')))
            return std::nullopt;
        QString found;
        if (exists) {
            settings_->beginGroup(group);
            const QStringList children = settings_->childGroups();
            settings_->endGroup();
            // Stored spelling wins: if a group "Terminal" is stored, "terminal\Ports" resolves
            // under "Terminal".
            for (const QString& child : children)
                if (child.compare(segment, Qt::CaseInsensitive) == 0) {
                    found = child;
                    break;
                }
        }
        if (found.isEmpty()) {
            if (!create)
                return std::nullopt;
            // Once one segment is missing, no later one can exist, so the rest are taken as
            // spelled without being looked up.
            exists = false;
            found = segment;
        }
        group = Join(group, found);
    }
    return group;
}

bool SettingsStore::OpenKey(const std::string& key, bool canCreate)
{
    const auto group = Resolve(key, canCreate);
    if (!group)
        return false;
    // The INI file keeps no empty groups, so a key with no values gets the marker in order to
    // exist; the root needs none.
    if (!group->isEmpty() && !settings_->contains(Join(*group, kKeyMarker))) {
        settings_->beginGroup(*group);
        const bool empty = settings_->allKeys().isEmpty();
        settings_->endGroup();
        if (empty) {
            settings_->setValue(Join(*group, kKeyMarker), QString());
            settings_->sync();
            if (settings_->status() != QSettings::NoError)
                return false;
        }
    }
    // The open key changes only on success, and a failed open keeps the previous one.
    group_ = *group;
    open_ = true;
    return true;
}

void SettingsStore::CloseKey()
{
    open_ = false;
    group_.clear();
}

std::string SettingsStore::CurrentKey() const
{
    if (!open_)
        return {};
    // The root gives "\".
    return "\\" + QString(group_).replace(QLatin1Char('/'), QLatin1Char('\\')).toStdString();
}

bool SettingsStore::KeyExists(const std::string& key) const
{
    return Resolve(key, false).has_value();
}

bool SettingsStore::DeleteKey(const std::string& key)
{
    const auto group = Resolve(key, false);
    // The root cannot be deleted.
    if (!group || group->isEmpty())
        return false;
    settings_->remove(*group);
    settings_->sync();
    // Closes the open key when it or a key above it is removed; the '/' keeps "Term" from matching
    // "Terminal".
    if (open_ && (group_ == *group || group_.startsWith(*group + QLatin1Char('/'))))
        CloseKey();
    return settings_->status() == QSettings::NoError;
}

QString SettingsStore::ValueKey(const std::string& name) const
{
    const QString wanted = QString::fromLatin1(name);
    // An empty result means not found. The marker is not a usable name, so it is never found as a
    // value.
    if (!open_ || !UsableName(wanted))
        return {};
    settings_->beginGroup(group_);
    const QStringList keys = settings_->childKeys();
    settings_->endGroup();
    for (const QString& key : keys)
        if (key.compare(wanted, Qt::CaseInsensitive) == 0)
            return Join(group_, key);
    return {};
}

bool SettingsStore::ValueExists(const std::string& name) const
{
    return !ValueKey(name).isEmpty();
}

std::optional<std::string> SettingsStore::ReadString(const std::string& name) const
{
    const QString key = ValueKey(name);
    if (key.isEmpty())
        return std::nullopt;
    return settings_->value(key).toString().toLatin1().toStdString();
}

std::optional<int> SettingsStore::ReadInteger(const std::string& name) const
{
    const QString key = ValueKey(name);
    if (key.isEmpty())
        return std::nullopt;
    bool ok = false;
    // Surrounding spaces are allowed: " 42 " reads as 42, and "4x" reads as nothing.
    const int value = settings_->value(key).toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> SettingsStore::ReadBool(const std::string& name) const
{
    // Bools are stored as integers, as the registry does, so either reading works on either value.
    const auto value = ReadInteger(name);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

std::vector<std::string> SettingsStore::ValueNames() const
{
    std::vector<std::string> names;
    if (!open_)
        return names;
    settings_->beginGroup(group_);
    const QStringList keys = settings_->childKeys();
    settings_->endGroup();
    for (const QString& key : keys)
        if (key != kKeyMarker)
            names.push_back(key.toLatin1().toStdString());
    return names;
}

bool SettingsStore::Write(const std::string& name, const QString& value)
{
    const QString wanted = QString::fromLatin1(name);
    if (!open_ || !UsableName(wanted))
        return false;
    // An existing value is overwritten under its stored spelling, so names differing only in case
    // never make two entries.
    QString key = ValueKey(name);
    if (key.isEmpty())
        key = Join(group_, wanted);
    settings_->setValue(key, value);
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool SettingsStore::WriteString(const std::string& name, const std::string& value)
{
    return Write(name, QString::fromLatin1(value));
}

bool SettingsStore::WriteInteger(const std::string& name, int value)
{
    return Write(name, QString::number(value));
}

bool SettingsStore::WriteBool(const std::string& name, bool value)
{
    // Written as integers so ReadInteger reads them as well.
    return Write(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsStore::DeleteValue(const std::string& name)
{
    const QString key = ValueKey(name);
    if (key.isEmpty())
        return false;
    settings_->remove(key);
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

} // namespace plat
