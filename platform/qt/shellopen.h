#pragma once

#include <QUrl>

#include <functional>
#include <string>

namespace plat {

// Opens a manual or a web link with the desktop's viewer, in place of the shell's "open". Only two
// kinds of target are opened: files below the data root's "HelpFiles" folder (a Windows-style path
// such as ".\HelpFiles\DXR70_eng.pdf", resolved without regard to case) and http or https links.
// The result follows the shell's codes: above 32 for success, else one of the failure codes below.
class ShellOpen {
public:
    static constexpr int kOk = 42;
    static constexpr int kFileNotFound = 2;
    static constexpr int kAccessDenied = 5;   // a target of any other kind is refused
    static constexpr int kNoAssociation = 31; // no viewer could open it

    static int Open(const std::string& target);

    // Tests put a handler in place of QDesktopServices::openUrl; null brings it back.
    static void SetOpenHandler(std::function<bool(const QUrl&)> handler);
};

} // namespace plat
