#pragma once

// The project document: a header naming the edition and the creator, a modification history,
// and the edition's main projects, saved as one project text inside a saved-stream container.

#include "mscbase.h"

#include <cstdint>
#include <ctime>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

class AppProjectBase : public MscBase {
public:
    class EX_InvalidProjectStream : public std::logic_error {
    public:
        EX_InvalidProjectStream() : std::logic_error("stream error") {}
    };
    // Sections nested deeper than a project may: told apart so the user learns why.
    class EX_ProjectTooDeep : public EX_InvalidProjectStream {};
    class EX_InvalidProjectID : public std::logic_error {
    public:
        EX_InvalidProjectID() : std::logic_error("invalid project id") {}
    };
    class EX_InvalidProjectType : public std::logic_error {
    public:
        EX_InvalidProjectType() : std::logic_error("invalid project type") {}
    };
    class EX_InvalidProjectVersion : public std::logic_error {
    public:
        EX_InvalidProjectVersion() : std::logic_error("invalid project version") {}
    };
    // A name, description or comment holding a double quote: the format has no escape for it.
    class EX_InvalidText : public std::logic_error {
    public:
        EX_InvalidText() : std::logic_error("invalid text") {}
    };

    // One entry of the history: who saved when, with which version, and why.
    class ProjectModification {
    public:
        ProjectModification() = default;
        ProjectModification(const std::string& user, const std::string& date, const std::string& time,
                            const std::string& version, const std::string& comment);
        explicit ProjectModification(std::istream& in) { Read(in); }

        bool Stamp(const std::string& user);
        void Write(std::ostream& out) const;
        void Read(std::istream& in);

        std::string GetUser() const { return user_; }
        std::string GetDate() const { return date_; }
        std::string GetTime() const { return time_; }
        std::string GetVersion() const { return version_; }
        std::string GetComment() const { return comment_; }

    private:
        std::string user_, date_, time_, version_, comment_;
    };

    static constexpr uint32_t kProjectVersion = 0x00010001;
    static constexpr const char* kVersionText = "01.00";

    ~AppProjectBase() noexcept(false) override = default;

    void Write(std::ostream& out);
    void Read(std::istream& in);

    bool StampLastModification(const std::string& user);

    uint32_t GetProjectId() const { return projectId_; }
    uint32_t GetProjectType() const { return projectType_; }
    std::string GetUser() const { return user_; }
    std::string GetDate() const { return date_; }
    std::string GetTime() const { return time_; }
    std::string GetDescription() const { return description_; }
    size_t GetModificationCount() const { return modifications_.size(); }
    // An index at or past the end gives the last record; an empty list gives an empty record.
    ProjectModification GetModification(size_t index) const;

    // The current date ("dd.Mon.yyyy", a blank before a single-digit day) and time ("hh:mm:ss")
    // as the C library's ctime text gives them, in English whatever the locale.
    static void CurrentDateTime(std::string& date, std::string& time);
    // Tests fix the clock; nullptr restores local time.
    static void SetClockForTests(std::tm (*clock)());
    // A user name that the format can hold: double quotes and line breaks replaced.
    static std::string WritableUserName(const std::string& user);

protected:
    // A new project of the edition.
    AppProjectBase(uint32_t projectId, uint32_t projectType, const std::string& user, const std::string& description);
    // An empty project of the edition, to be read from a stream.
    explicit AppProjectBase(uint32_t projectId);

    virtual void WriteBody(std::ostream& out) = 0;
    virtual void ReadBody(std::istream& in) = 0;

private:
    uint32_t projectId_;
    uint32_t projectType_;
    uint32_t projectVersion_ = kProjectVersion;
    uint32_t reserved_[3] = {0, 0, 0};
    std::string user_;
    std::string date_;
    std::string time_;
    std::string versionText_ = kVersionText;
    std::string description_;
    std::vector<ProjectModification> modifications_;
};
