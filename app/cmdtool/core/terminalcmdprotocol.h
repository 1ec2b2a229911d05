#pragma once

// The protocol file of a command run: one line per frame, the frame text, then the optional date,
// time and result columns, tab-separated. The file is opened for each line and closed again, so that
// other programs can read it during a run. Only a regular file is ever written: the path comes from a
// command file, and a folder, device or pipe there is refused.

#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>

class TerminalCmdProtocol {
public:
    enum class StartResult { Ready, Refused, Failed };

    // "text\tDD.MM.YYYY\thh:mm:ss:mmm\tPASS" with the columns asked for; result may be null.
    static std::string FormatLine(const std::string& text, const std::tm& when, uint16_t milliseconds, bool date,
                                  bool time, const char* result);

    // Resolves the path of the command file and creates or empties the file. Refused: the path leaves
    // its folder or names something that is no regular file; nothing is written then. Failed: the file
    // could not be created now; every line tries again.
    StartResult Start(const std::string& fileName);
    // Stops writing; Append drops every line until the next Start.
    void Stop();
    const std::string& Path() const { return path_; }

    // Appends one whole line (callable from any thread); false when the file could not be opened as a
    // regular file, and the line is lost.
    bool Append(const std::string& line);

private:
    std::mutex mutex_;
    std::string path_;
    bool ready_ = false;
};
