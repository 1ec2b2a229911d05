#pragma once

// The protocol file of a command run: one line per frame, the frame text, then the optional date,
// time and result columns, tab-separated. The file is opened for each line and closed again, so that
// other programs can read it during a run. The name comes from a command file, so it is taken from the
// command file's folder and must stay inside it; only a regular file there is ever written, never through
// a symbolic link, and a folder, device or pipe is refused.

#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>

class TerminalCmdProtocol {
public:
    enum class StartResult { Ready, Refused, Failed, Outside };

    // "text\tDD.MM.YYYY\thh:mm:ss:mmm\tPASS" with the columns asked for; result may be null.
    static std::string FormatLine(const std::string& text, const std::tm& when, uint16_t milliseconds, bool date,
                                  bool time, const char* result);

    // Resolves the name in the command file's folder and creates or empties the file. Outside: the name
    // is absolute or leaves the folder (also through a symbolic link); Refused: it names something that is
    // no regular file; nothing is written then. Failed: the file could not be created now; every line
    // tries again.
    StartResult Start(const std::string& folder, const std::string& fileName);
    // Whether a protocol file name stays inside the command file's folder.
    static bool StaysInside(const std::string& folder, const std::string& fileName);
    // Stops writing; Append drops every line until the next Start.
    void Stop();
    const std::string& Path() const { return path_; }

    // Appends one whole line (callable from any thread); false when the file could not be opened as a
    // regular file, and the line is lost.
    bool Append(const std::string& line);

private:
    int OpenInside(int flags) const;

    std::mutex mutex_;
    std::string folder_;
    std::string path_;
    bool ready_ = false;
};
