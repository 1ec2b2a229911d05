/*
 * Writes and reads the project header and modification history around the edition's body, and
 * makes the date, time and user texts the header holds. Write emits six numbers, the texts and
 * each ProjectModification, then the subclass's WriteBody inside the same braces; Read checks id,
 * type and version in that order before the rest and ReadBody. A failure inside a body other than
 * a stream error becomes EX_InvalidProjectStream. Dates come from a ctime-style text built here,
 * from a clock tests can replace.
 */
#include "appprojectbase.h"

#include "posix/system.h"
#include "projecttext.h"

#include <atomic>
#include <cstdio>

using namespace ProjectText;

namespace {

// Null means local time from plat::LocalTime; the pointer is loaded and stored atomically.
std::atomic<std::tm (*)()> g_clock{nullptr};

// The 24 characters of the C library's ctime text: "Www Mmm dd hh:mm:ss yyyy".
std::string CTimeText()
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    auto clock = g_clock.load();
    const std::tm t = clock ? clock() : plat::LocalTime();
    char buf[64];
    // The modulo keeps both table indexes in range for any tm field: tm_mon -1 gives (-1 % 12 +
    // 12) % 12 = 11, "Dec". %3d pads the day, so a single-digit day has two blanks before it.
    std::snprintf(buf, sizeof(buf), "%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[(t.tm_wday % 7 + 7) % 7],
                  kMonths[(t.tm_mon % 12 + 12) % 12], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
    return buf;
}

} // namespace

void AppProjectBase::CurrentDateTime(std::string& date, std::string& time)
{
    const std::string text = CTimeText();
    // The offsets follow the fixed layout: time is characters 11 to 18, day 8 and 9, month 4 to 6,
    // year 20 to 23; for day 5 the date starts " 5.", keeping the blank.
    time = text.substr(11, 8);
    date = text.substr(8, 2) + "." + text.substr(4, 3) + "." + text.substr(20, 4);
}

void AppProjectBase::SetClockForTests(std::tm (*clock)())
{
    g_clock = clock;
}

std::string AppProjectBase::WritableUserName(const std::string& user)
{
    std::string name = user;
    for (char& c : name) {
        // The format has no escape for a double quote, so it becomes a single quote, and line
        // breaks become blanks.
        if (c == '"')
            c = '\'';
        else if (c == '\n' || c == '\r')
            c = ' ';
    }
    return name;
}

// ---- ProjectModification

AppProjectBase::ProjectModification::ProjectModification(const std::string& user, const std::string& date,
                                                         const std::string& time, const std::string& version,
                                                         const std::string& comment)
    : user_(user), date_(date), time_(time), version_(version), comment_(comment)
{}

bool AppProjectBase::ProjectModification::Stamp(const std::string& user)
{
    user_ = WritableUserName(user);
    CurrentDateTime(date_, time_);
    // Stamp always reports true.
    return true;
}

void AppProjectBase::ProjectModification::Write(std::ostream& out) const
{
    out << "{ ";
    WriteQuoted(out, user_);
    out << ' ' << date_ << ' ' << time_ << ' ' << version_ << ' ';
    WriteQuoted(out, comment_);
    out << " } \n";
    Check(out);
}

void AppProjectBase::ProjectModification::Read(std::istream& in)
{
    SkipTo(in, '{');
    user_ = ReadQuoted(in);
    date_ = ReadWord(in);
    time_ = ReadWord(in);
    version_ = ReadWord(in);
    comment_ = ReadQuoted(in);
    SkipTo(in, '}');
}

// ---- AppProjectBase

AppProjectBase::AppProjectBase(uint32_t projectId, uint32_t projectType, const std::string& user,
                               const std::string& description)
    : projectId_(projectId), projectType_(projectType), user_(WritableUserName(user)), description_(description)
{
    // Only the description is refused; the user name was made writable in the initialiser instead.
    if (!IsQuotable(description))
        throw EX_InvalidText();
    CurrentDateTime(date_, time_);
    // A new project's history starts with one record: the creator, the creation time, the version
    // text, and the description as comment.
    modifications_.emplace_back(user_, date_, time_, versionText_, description_);
}

// A project to be read starts as a new one with type 0 and empty texts; Read replaces these.
AppProjectBase::AppProjectBase(uint32_t projectId) : AppProjectBase(projectId, 0, "", "") {}

AppProjectBase::ProjectModification AppProjectBase::GetModification(size_t index) const
{
    if (modifications_.empty())
        return {};
    // Out-of-range indexes give the last record: with 3 records, index 7 returns record 2.
    return modifications_[index < modifications_.size() ? index : modifications_.size() - 1];
}

bool AppProjectBase::StampLastModification(const std::string& user)
{
    // Only the newest record is re-stamped; no record is added, so the count stays.
    if (!modifications_.empty())
        modifications_.back().Stamp(user);
    return true;
}

void AppProjectBase::Write(std::ostream& out)
{
    Check(out);
    out << "{ ";
    // Six numbers lead the header in this order, which Read expects: id, type, version, three
    // reserved words.
    for (uint32_t n : {projectId_, projectType_, projectVersion_, reserved_[0], reserved_[1], reserved_[2]}) {
        WriteNumber(out, n);
        out << ' ';
    }
    WriteQuoted(out, user_);
    out << ' ' << date_ << ' ' << time_ << ' ' << versionText_ << ' ';
    WriteQuoted(out, description_);
    out << ' ';
    // The count precedes the records so Read knows how many to parse.
    WriteNumber(out, static_cast<uint32_t>(modifications_.size()));
    out << " \n";
    Check(out);
    for (const auto& m : modifications_)
        m.Write(out);
    try {
        WriteBody(out);
    } catch (const EX_InvalidProjectStream&) {
        throw;
    } catch (...) {
        throw EX_InvalidProjectStream();
    }
    out << "} ";
    out.flush();
    Check(out);
}

void AppProjectBase::Read(std::istream& in)
{
    Check(in);
    SkipTo(in, '{');
    // The id is checked first, so a file of another edition is refused before any other field is
    // read.
    if (ReadNumber(in) != projectId_)
        throw EX_InvalidProjectID();
    projectType_ = ReadNumber(in);
    // Type 0 is refused; the reading constructor leaves 0 until a valid type is read.
    if (projectType_ == 0)
        throw EX_InvalidProjectType();
    // The stored version is only compared; projectVersion_ keeps kProjectVersion, so a later Write
    // emits the constant.
    if (ReadNumber(in) != kProjectVersion)
        throw EX_InvalidProjectVersion();
    for (uint32_t& word : reserved_)
        word = ReadNumber(in);
    user_ = ReadQuoted(in);
    date_ = ReadWord(in);
    time_ = ReadWord(in);
    versionText_ = ReadWord(in);
    description_ = ReadQuoted(in);
    const uint32_t count = ReadNumber(in);
    // The creation record the constructor added is dropped, so only the stream's records remain.
    modifications_.clear();
    for (uint32_t i = 0; i < count; ++i)
        modifications_.emplace_back(in);
    try {
        ReadBody(in);
    } catch (const EX_InvalidProjectStream&) {
        throw;
    } catch (...) {
        throw EX_InvalidProjectStream();
    }
    SkipTo(in, '}');
}
