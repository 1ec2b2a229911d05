/*
 * Tests the platform's shell-open call, which opens only files inside the data root's HelpFiles
 * folder (matched in any letter case) and web links, and refuses every other target with its own
 * result code. The fixture stages a help PDF and a file beside the folder. It swaps in an open
 * handler that records each URL it is handed and reports whether a viewer took it. TearDown
 * removes that handler, so no test's lambda outlives its fixture.
 */
#include "qt/shellopen.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class ShellOpenTest : public testing::Test {
protected:
    void SetUp() override
    {
        root_.WriteFile("HelpFiles/DXR70_eng.pdf", "%PDF-1.4");
        root_.WriteFile("secret.txt", "x");
        // The lambda captures this, so it must be removed before the fixture goes away; its return
        // value stands for whether a viewer accepted the URL.
        plat::ShellOpen::SetOpenHandler([this](const QUrl& url) {
            opened_.push_back(url);
            return viewer_;
        });
    }
    void TearDown() override { plat::ShellOpen::SetOpenHandler(nullptr); }

    testsupport::TempDataRoot root_;
    std::vector<QUrl> opened_;
    bool viewer_ = true;
};

TEST_F(ShellOpenTest, OpensHelpFilesAndWebLinksOnly)
{
    const struct {
        const char* target;
        int result;
    } cases[] = {
        {".\\HelpFiles\\DXR70_eng.pdf", plat::ShellOpen::kOk},
        {".\\helpfiles\\dxr70_ENG.pdf", plat::ShellOpen::kOk},
        {"https://www.example.com/support", plat::ShellOpen::kOk},
        {".\\HelpFiles\\_de.pdf", plat::ShellOpen::kFileNotFound},
        {".\\HelpFiles\\..\\secret.txt", plat::ShellOpen::kAccessDenied},
        {".\\secret.txt", plat::ShellOpen::kAccessDenied},
        {"/etc/passwd", plat::ShellOpen::kAccessDenied},
        {"file:///etc/passwd", plat::ShellOpen::kAccessDenied},
        {"javascript:alert(1)", plat::ShellOpen::kAccessDenied},
        {".\\HelpFiles", plat::ShellOpen::kAccessDenied},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::ShellOpen::Open(c.target), c.result) << c.target;
    // Only the three kOk cases reach the handler, in table order, so index 0 is the exact-case PDF
    // and index 2 the https link.
    ASSERT_EQ(opened_.size(), 3u);
    EXPECT_TRUE(opened_[0].isLocalFile());
    EXPECT_TRUE(opened_[0].toLocalFile().endsWith("/HelpFiles/DXR70_eng.pdf"));
    EXPECT_EQ(opened_[2].scheme(), "https");
}

TEST_F(ShellOpenTest, NoViewerAndLinksOutOfTheHelpFolder)
{
    viewer_ = false;
    // A handler that returns false turns an allowed help file into kNoAssociation rather than kOk.
    EXPECT_EQ(plat::ShellOpen::Open(".\\HelpFiles\\DXR70_eng.pdf"), plat::ShellOpen::kNoAssociation);
    viewer_ = true;
    opened_.clear();
    // A link inside HelpFiles that points at secret.txt is judged by where it leads, so it is
    // refused and never handed to the handler.
    ASSERT_EQ(symlink((root_ / "secret.txt").c_str(), (root_ / "HelpFiles/link.pdf").c_str()), 0);
    EXPECT_EQ(plat::ShellOpen::Open(".\\HelpFiles\\link.pdf"), plat::ShellOpen::kAccessDenied);
    EXPECT_TRUE(opened_.empty());
}

} // namespace
