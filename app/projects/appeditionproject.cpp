/*
 * Routes the edition project's path operations to its main projects and saves them as the body of
 * the project text. A path begins with a main project's name: Begins strips that name, the rest
 * goes to the DeviceConfigProject under it, and an empty rest means the main project itself. The
 * loops visit every main project in the map's order, so where several names are prefixes of one
 * path, GetDevice and SectionExists keep the answer of the last one.
 */
#include "appeditionproject.h"

#include "cfgdxrdevice.h"
#include "projecttext.h"

using namespace ProjectText;

AppEditionProject::AppEditionProject(uint32_t projectId, uint32_t projectType, const std::string& user,
                                     const std::string& description)
    : AppProjectBase(projectId, projectType, user, description)
{}

AppEditionProject::AppEditionProject(uint32_t projectId, std::istream& in) : AppProjectBase(projectId)
{
    // The base constructor has already built a project of type 0; Read replaces header and history
    // and checks the stored project id.
    Read(in);
}

AppEditionProject::~AppEditionProject() noexcept(false) = default;

CfgBaseDevice* AppEditionProject::GetDevice(const std::string& path) const
{
    CfgBaseDevice* result = nullptr;
    for (const auto& [name, project] : mainProjects_) {
        std::string rest;
        // Matching is by characters only: with main projects "P" and "P1" and path "P1X", both
        // match, with rests "1X" and "X", and the later match overwrites result.
        if (DeviceConfigProject::Begins(name, path, rest) && !rest.empty())
            result = project->FindDevice(rest);
    }
    return result;
}

bool AppEditionProject::DeviceExists(const std::string& path) const
{
    return GetDevice(path) != nullptr;
}

bool AppEditionProject::SectionExists(uint32_t kind, const std::string& path) const
{
    bool answer = false;
    for (const auto& [name, project] : mainProjects_) {
        std::string rest;
        if (DeviceConfigProject::Begins(name, path, rest))
            answer = rest.empty() || project->SectionExists(kind, rest);
    }
    return answer;
}

void AppEditionProject::AddSection(uint32_t kind, const std::string& path)
{
    bool qualified = false;
    for (const auto& [name, project] : mainProjects_) {
        std::string rest;
        if (DeviceConfigProject::Begins(name, path, rest) && !rest.empty()) {
            project->AddSection(kind, rest);
            qualified = true;
        }
    }
    // Only when no main project took the path does kind PROJECT create a main project named by the
    // whole path; try_emplace leaves one of that name untouched.
    if (!qualified && kind == PROJECT && IsQuotable(path))
        mainProjects_.try_emplace(path, std::make_unique<DeviceConfigProject>());
}

void AppEditionProject::AddDevice(uint32_t kind, const std::string& path, uint32_t deviceClass, int typeCode,
                                  const std::string& name, const std::string& version)
{
    for (const auto& [projectName, project] : mainProjects_) {
        std::string rest;
        // Here an empty rest is passed on, with the last argument true, so the device is added to
        // the main project itself.
        if (DeviceConfigProject::Begins(projectName, path, rest))
            project->AddDevice(kind, rest, deviceClass, typeCode, name, version, rest.empty());
    }
}

void AppEditionProject::DeleteEntry(uint32_t kind, const std::string& path)
{
    for (auto it = mainProjects_.begin(); it != mainProjects_.end(); ++it) {
        std::string rest;
        if (!DeviceConfigProject::Begins(it->first, path, rest))
            continue;
        if (rest.empty()) {
            // erase invalidates it, so the return right after is required.
            mainProjects_.erase(it);
            return;
        }
        it->second->DeleteEntry(kind, rest);
    }
}

void AppEditionProject::WriteBody(std::ostream& out)
{
    out << "[MAIN_PROJECT] ";
    // The count written first tells ReadBody how many name and project pairs follow.
    WriteNumber(out, static_cast<uint32_t>(mainProjects_.size()));
    out << "\n{\n";
    for (const auto& [name, project] : mainProjects_) {
        WriteQuoted(out, name);
        out << '\n';
        project->Write(out);
    }
    out << "}\n";
    Check(out);
}

void AppEditionProject::ReadBody(std::istream& in)
{
    ReadTag(in, "MAIN_PROJECT");
    const uint32_t count = ReadNumber(in);
    SkipTo(in, '{');
    for (uint32_t i = 0; i < count; ++i) {
        const std::string name = ReadQuoted(in);
        auto project = std::make_unique<DeviceConfigProject>(in);
        mainProjects_.try_emplace(name, std::move(project)); // a repeated name keeps the first
    }
    SkipTo(in, '}');
}
