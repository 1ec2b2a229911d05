#pragma once

// The project of one edition: its main projects and the six operations by tree path over them.
// The three editions differ only in their project id, so a file of one is refused by the others.

#include "appprojectbase.h"
#include "deviceconfigproject.h"

class AppEditionProject : public AppProjectBase {
public:
    ~AppEditionProject() noexcept(false) override;

    const TDeviceConfigProjectMap& GetMainProjects() const { return mainProjects_; }

    CfgBaseDevice* GetDevice(const std::string& path) const;
    bool DeviceExists(const std::string& path) const;
    bool SectionExists(uint32_t kind, const std::string& path) const;
    void AddSection(uint32_t kind, const std::string& path);
    void AddDevice(uint32_t kind, const std::string& path, uint32_t deviceClass, int typeCode, const std::string& name,
                   const std::string& version);
    void DeleteEntry(uint32_t kind, const std::string& path);

protected:
    AppEditionProject(uint32_t projectId, uint32_t projectType, const std::string& user,
                      const std::string& description);
    AppEditionProject(uint32_t projectId, std::istream& in);

    void WriteBody(std::ostream& out) override;
    void ReadBody(std::istream& in) override;

private:
    TDeviceConfigProjectMap mainProjects_;
};

// Reader edition (DXR readers and NX units).
class AppDXRConfigTool : public AppEditionProject {
public:
    static constexpr uint32_t kProjectId = 0x11100000;
    AppDXRConfigTool(uint32_t projectType, const std::string& user, const std::string& description)
        : AppEditionProject(kProjectId, projectType, user, description)
    {}
    explicit AppDXRConfigTool(std::istream& in) : AppEditionProject(kProjectId, in) {}
};

// Positioning edition (KMV systems).
class AppKMVConfigTool : public AppEditionProject {
public:
    static constexpr uint32_t kProjectId = 0x12100000;
    AppKMVConfigTool(uint32_t projectType, const std::string& user, const std::string& description)
        : AppEditionProject(kProjectId, projectType, user, description)
    {}
    explicit AppKMVConfigTool(std::istream& in) : AppEditionProject(kProjectId, in) {}
};

// TQ20 edition.
class AppTQConfigTool : public AppEditionProject {
public:
    static constexpr uint32_t kProjectId = 0x21100000;
    AppTQConfigTool(uint32_t projectType, const std::string& user, const std::string& description)
        : AppEditionProject(kProjectId, projectType, user, description)
    {}
    explicit AppTQConfigTool(std::istream& in) : AppEditionProject(kProjectId, in) {}
};
