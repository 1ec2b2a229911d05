#include "usercommandfile.h"

#include "posix/paths.h"
#include "qt/inifile.h"
#include "qt/settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>
#include <filesystem>

namespace UserCommandFile {

namespace {

const std::string kHeader = std::string("[") + kSection + "]\r\n";

QString Native(const std::string& path)
{
    return QString::fromLocal8Bit(path.c_str());
}

} // namespace

std::optional<std::string> ReadPath()
{
    plat::SettingsStore store;
    if (!store.OpenKey(kSettingsKey, true))
        return std::nullopt;
    if (std::optional<std::string> path = store.ReadString(kSettingsValue))
        return path;
    store.WriteString(kSettingsValue, kDefaultPath);
    return std::string(kDefaultPath);
}

void WritePath(const std::string& path)
{
    plat::SettingsStore store;
    if (!store.OpenKey(kSettingsKey, true))
        return;
    store.WriteString(kSettingsValue, store.ValueExists(kSettingsValue) ? path : std::string(kDefaultPath));
}

std::string Resolve(const std::string& path)
{
    try {
        return plat::ResolvePath(path);
    } catch (const plat::PathError&) {
        return {};
    }
}

std::vector<UserCommand> Read(const std::string& path)
{
    std::vector<UserCommand> commands;
    for (auto& [name, command] : plat::IniFile(Resolve(path)).ReadSectionValues(kSection))
        commands.push_back({name, command});
    return commands;
}

bool Load(const std::string& path, std::vector<UserCommand>& commands)
{
    const std::string file = Resolve(path);
    if (file.empty())
        return false;
    QFile readable(Native(file));
    if (!readable.open(QIODevice::ReadOnly)) {
        // Only a missing file is made anew; one that exists but cannot be read stays as it is.
        if (readable.exists())
            return false;
        QSaveFile created(Native(file));
        const std::string content = kHeader + "Version=V\r\n";
        if (!created.open(QIODevice::WriteOnly) ||
            created.write(content.data(), qint64(content.size())) != qint64(content.size()) || !created.commit())
            return false;
    }
    commands = Read(path);
    return true;
}

bool Save(const std::string& path, const std::vector<UserCommand>& commands)
{
    const std::string file = Resolve(path);
    if (file.empty())
        return false;
    // The new content is written beside the file and then replaces it in one step.
    const QFileInfo target(Native(file));
    QTemporaryFile temp(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
    temp.setAutoRemove(false);
    if (!temp.open())
        return false;
    const std::string tempPath = temp.fileName().toLocal8Bit().toStdString();
    auto fail = [&] {
        std::remove(tempPath.c_str());
        return false;
    };
    const bool headerWritten = temp.write(kHeader.data(), qint64(kHeader.size())) == qint64(kHeader.size());
    temp.setPermissions(target.exists() ? target.permissions()
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    temp.close();
    if (!headerWritten)
        return fail();
    plat::IniFile ini(tempPath);
    for (const UserCommand& c : commands) {
        if (c.name.find_first_not_of(" \t") == std::string::npos)
            continue;
        if (!ini.WriteString(kSection, c.name, "\"" + c.command + "\""))
            return fail();
    }
    std::error_code error;
    std::filesystem::rename(tempPath, file, error);
    if (error)
        return fail();
    return true;
}

} // namespace UserCommandFile
