#pragma once

// A main project or sub-project: single devices, multinet and daisy-chain groups and
// sub-projects, each by name. A tree path is the node names joined without separator; the
// operations resolve it by the prefix rule (a name begins a path when the path starts with it).

#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

class CfgBaseDevice;

enum ProjectSectionKind : uint32_t {
    SINGLE_DEVICE = 1,
    MULTINET = 2,
    DAISY_CHAIN = 4,
    PROJECT = 0x10000000,
};

// Device classes passed with a new device; they only decide whether a device is created.
constexpr uint32_t kDeviceClassReader = 0x1000000;
constexpr uint32_t kDeviceClassConnectionUnit = 0x2000000;

class DeviceConfigProject;
using TDeviceMap = std::map<std::string, std::unique_ptr<CfgBaseDevice>>;
using TDeviceGroupMap = std::map<std::string, TDeviceMap>;
using TDeviceConfigProjectMap = std::map<std::string, std::unique_ptr<DeviceConfigProject>>;

class DeviceConfigProject {
public:
    // How deep nodes may nest, the main project counting as 1. No real project comes near it; it
    // keeps a hostile file from exhausting the stack of the recursive reader, writer and tree.
    static constexpr int kMaxDepth = 64;

    DeviceConfigProject();
    explicit DeviceConfigProject(std::istream& in);
    ~DeviceConfigProject();
    DeviceConfigProject(const DeviceConfigProject&) = delete;
    DeviceConfigProject& operator=(const DeviceConfigProject&) = delete;

    const TDeviceMap& GetSingleDevices() const { return singleDevices_; }
    const TDeviceGroupMap& GetMultinetGroups() const { return multinetGroups_; }
    const TDeviceGroupMap& GetDaisyChainGroups() const { return daisyChainGroups_; }
    const TDeviceConfigProjectMap& GetSubProjects() const { return subProjects_; }

    CfgBaseDevice* FindDevice(const std::string& path) const;
    bool DeviceExists(const std::string& path) const;
    bool SectionExists(uint32_t kind, const std::string& name) const;
    void InsertSection(uint32_t kind, const std::string& name);
    bool AddSection(uint32_t kind, const std::string& path);
    void InsertSingleDevice(uint32_t deviceClass, int typeCode, const std::string& name, const std::string& version);
    void InsertGroupDevice(uint32_t kind, const std::string& group, uint32_t deviceClass, int typeCode,
                           const std::string& name, const std::string& version);
    bool AddDevice(uint32_t kind, const std::string& path, uint32_t deviceClass, int typeCode, const std::string& name,
                   const std::string& version, bool here);
    bool DeleteEntry(uint32_t kind, const std::string& path);

    void Write(std::ostream& out) const;
    void Read(std::istream& in);

    // When name begins path, the rest of the path after it.
    static bool Begins(const std::string& name, const std::string& path, std::string& rest);

private:
    TDeviceGroupMap* Groups(uint32_t kind);
    const TDeviceGroupMap* Groups(uint32_t kind) const;
    CfgBaseDevice* FindInNode(const std::string& path) const;
    void ReadNode(std::istream& in, int depth);

    TDeviceMap singleDevices_;
    TDeviceGroupMap multinetGroups_;
    TDeviceGroupMap daisyChainGroups_;
    TDeviceConfigProjectMap subProjects_;
};
