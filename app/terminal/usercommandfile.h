#pragma once
// The user-command file: an ini file whose one section "UserCommandFile" holds one entry per command,
// the name as key and the command text in double quotes as value (the quotes keep blanks at its ends),
// in list order. Its path is kept in the settings store, the same key in every edition. No widgets here.
#include <optional>
#include <string>
#include <vector>

struct UserCommand {
    std::string name;
    std::string command;
};

namespace UserCommandFile {

inline constexpr const char* kSection = "UserCommandFile";
inline constexpr const char* kSettingsKey = "\\Software\\Quarn\\DXRConfigurationTool_3.0\\Terminal";
inline constexpr const char* kSettingsValue = "UserCmdFile";
inline constexpr const char* kDefaultPath = ".//default.ucf";

// The stored path; a missing value is written with the default, which is given. None when the key
// cannot be opened.
std::optional<std::string> ReadPath();
// Stores the path; while the value is missing, the default is stored instead.
void WritePath(const std::string& path);

// The file on this machine: a relative path is taken from the program's folder.
std::string Resolve(const std::string& path);

// The commands of the file in file order; none when it cannot be read or has no such section.
std::vector<UserCommand> Read(const std::string& path);
// Like Read, but a missing file is first created holding the one command "Version" (sending V).
// False when the file could not be read nor created.
bool Load(const std::string& path, std::vector<UserCommand>& commands);
// Replaces the file with the section holding the commands (a later one of the same name replaces the
// earlier; one with a blank name is left out). False when it could not be written: the previous file
// then stays as it was.
bool Save(const std::string& path, const std::vector<UserCommand>& commands);

} // namespace UserCommandFile
