/*
 * Keeps a list of user commands as name and command pairs in one INI section of a file whose path
 * is stored in the settings. Read caches the last parsed list together with the resolved path and
 * a stat stamp, so an unchanged file is not parsed again. Load creates a missing file with a
 * header and one entry before reading. Save writes a temporary file beside the target, renames it
 * over the target and fills the cache from what it wrote.
 */
#include "usercommandfile.h"

#include "posix/paths.h"
#include "qt/inifile.h"
#include "qt/settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace UserCommandFile {

namespace {

// The section header line, with CRLF line endings.
const std::string kHeader = std::string("[") + kSection + "]\r\n";

QString Native(const std::string& path)
{
    return QString::fromLocal8Bit(path.c_str());
}

// What the file held when it was last read or written. The dialog, the menu and the terminal all ask
// for the list; an unchanged file is not read again.
struct FileStamp {
    // A default stamp's size of -1 matches no stat result, so an empty cache never counts as
    // current.
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    // Compared to the nanosecond, so two writes within one second still differ where the file
    // system records that.
    timespec modified{};
    bool operator==(const FileStamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

struct ReadCache {
    std::string file;
    FileStamp stamp;
    std::vector<UserCommand> commands;
};

ReadCache& Cache()
{
    static ReadCache cache;
    return cache;
}

std::optional<FileStamp> Stamp(const std::string& file)
{
    struct stat info {};
    // A missing file, a failed stat, or a folder, device or pipe gives no stamp.
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

void Remember(const std::string& file, const std::vector<UserCommand>& commands)
{
    // Without a stamp the cache is emptied, so a stale list is never returned.
    if (const std::optional<FileStamp> stamp = Stamp(file))
        Cache() = {file, *stamp, commands};
    else
        Cache() = {};
}

} // namespace

std::optional<std::string> ReadPath()
{
    plat::SettingsStore store;
    // The key is opened with creation allowed, so nullopt means only that it could not be opened.
    if (!store.OpenKey(kSettingsKey, true))
        return std::nullopt;
    if (std::optional<std::string> path = store.ReadString(kSettingsValue))
        return path;
    // A missing value is written with the default path, and that path is returned.
    store.WriteString(kSettingsValue, kDefaultPath);
    return std::string(kDefaultPath);
}

void WritePath(const std::string& path)
{
    plat::SettingsStore store;
    if (!store.OpenKey(kSettingsKey, true))
        return;
    // An existing value is replaced by path; if there is no value yet, the default is written
    // instead of the given path.
    store.WriteString(kSettingsValue, store.ValueExists(kSettingsValue) ? path : std::string(kDefaultPath));
}

std::string Resolve(const std::string& path)
{
    try {
        // A PathError turns into an empty string, which Load and Save treat as failure.
        return plat::ResolvePath(path);
    } catch (const plat::PathError&) {
        return {};
    }
}

std::vector<UserCommand> Read(const std::string& path)
{
    const std::string file = Resolve(path);
    const std::optional<FileStamp> stamp = Stamp(file);
    // A hit needs both the same resolved path and the same stamp; the caller gets a copy of the
    // cached list.
    if (stamp && Cache().file == file && Cache().stamp == *stamp)
        return Cache().commands;
    std::vector<UserCommand> commands;
    for (auto& [name, command] : plat::IniFile(file).ReadSectionValues(kSection))
        commands.push_back({std::move(name), std::move(command)});
    Remember(file, commands);
    return commands;
}

bool Load(const std::string& path, std::vector<UserCommand>& commands)
{
    const std::string file = Resolve(path);
    if (file.empty())
        return false;
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        // Only a missing file is made anew; one that exists but cannot be read stays as it is.
        if (errno != ENOENT)
            return false;
        QSaveFile created(Native(file));
        const std::string content = kHeader + "Version=V\r\n";
        if (!created.open(QIODevice::WriteOnly) ||
            created.write(content.data(), qint64(content.size())) != qint64(content.size()) || !created.commit())
            return false;
    } else if (!S_ISREG(info.st_mode) || ::access(file.c_str(), R_OK) != 0) {
        // A folder, device or pipe is never opened: a pipe would block the program.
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
    // The temporary file sits in the target's folder, so the rename stays on one file system; its
    // name is hidden and gets a random suffix.
    QTemporaryFile temp(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
    // The file must outlive close() for the rename; fail() removes it instead.
    temp.setAutoRemove(false);
    if (!temp.open())
        return false;
    const std::string tempPath = temp.fileName().toLocal8Bit().toStdString();
    auto fail = [&] {
        std::remove(tempPath.c_str());
        return false;
    };
    const bool headerWritten = temp.write(kHeader.data(), qint64(kHeader.size())) == qint64(kHeader.size());
    // An existing file keeps its permissions; a new one becomes owner read-write and read-only for
    // group and others.
    temp.setPermissions(target.exists() ? target.permissions()
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    temp.close();
    if (!headerWritten)
        return fail();
    // One write of the whole list: the file is not rewritten once per command.
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(commands.size());
    for (const UserCommand& c : commands)
        if (c.name.find_first_not_of(" \t") != std::string::npos)
            entries.emplace_back(c.name, "\"" + c.command + "\"");
    plat::IniFile ini(tempPath);
    if (!ini.WriteStrings(kSection, entries))
        return fail();
    std::error_code error;
    std::filesystem::rename(tempPath, file, error);
    if (error)
        return fail();
    std::vector<UserCommand> written;
    for (auto& [name, command] : ini.ReadSectionValues(kSection))
        written.push_back({std::move(name), std::move(command)});
    // The stamp is taken from the renamed file, so the next Read of the unchanged file returns
    // this list without parsing.
    Remember(file, written);
    return true;
}

} // namespace UserCommandFile
