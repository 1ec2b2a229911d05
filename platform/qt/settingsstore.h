#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSettings;

namespace plat {

// The program's settings for the current user, in place of a registry: keys are paths such as
// "\Software\Quarn\DXRConfigurationTool_3.0\Terminal" holding named string, integer and bool values.
// All of it lives in one INI file shared by the editions, kept through QSettings. Key and value names
// are matched without regard to case, as the registry does; the first spelling written is kept.
// Texts are 8-bit (Latin-1) strings. Use on the GUI thread.
class SettingsStore {
public:
    // The folder of the INI file: by default the configuration folder of organisation "dct"
    // (QStandardPaths::GenericConfigLocation + "/dct"). Tests point it elsewhere; an empty folder
    // restores the default.
    static void SetFolder(const QString& folder);
    static QString Folder();
    static QString FilePath();

    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens a key: a path starting with '\' is taken from the root, any other from the open key.
    // A missing key is created when canCreate holds, else false and the open key stays.
    bool OpenKey(const std::string& key, bool canCreate);
    void CloseKey();
    bool HasOpenKey() const { return open_; }
    // The open key as written by the store ("\Software\Quarn\..."); empty when none.
    std::string CurrentKey() const;

    bool KeyExists(const std::string& key) const;
    bool DeleteKey(const std::string& key);

    // Values of the open key. A missing value (or no open key) reads as absent; an integer or bool read
    // from a text that is no number is absent too.
    bool ValueExists(const std::string& name) const;
    std::optional<std::string> ReadString(const std::string& name) const;
    std::optional<int> ReadInteger(const std::string& name) const;
    std::optional<bool> ReadBool(const std::string& name) const;
    std::vector<std::string> ValueNames() const;

    // Writes go to the file at once; false when no key is open, the name is not usable or the file
    // cannot be written.
    bool WriteString(const std::string& name, const std::string& value);
    bool WriteInteger(const std::string& name, int value);
    bool WriteBool(const std::string& name, bool value);
    bool DeleteValue(const std::string& name);

private:
    std::optional<QString> Resolve(const std::string& key, bool create) const;
    QString ValueKey(const std::string& name) const;
    bool Write(const std::string& name, const QString& value);

    std::unique_ptr<QSettings> settings_;
    QString group_; // resolved key as a QSettings group ("Software/Quarn/..."), empty for the root
    bool open_ = false;
};

} // namespace plat
