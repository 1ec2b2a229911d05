/*
 * Holds one node of the project tree: single devices, MULTINET and DAISY_CHAIN groups of devices,
 * and named sub-projects, each a DeviceConfigProject itself. Every operation takes a path relative
 * to this node; Begins strips a section's name from its front, the rest goes down one level, and
 * an empty rest means the section itself. Paths have no separator, so a name that is a prefix of
 * another can match the same path. Write and ReadNode share one nested layout of tagged, counted,
 * braced lists, and ReadNode limits nesting to kMaxDepth.
 */
#include "deviceconfigproject.h"

#include "appprojectbase.h"
#include "cfgdxrdevice.h"
#include "projecttext.h"

using namespace ProjectText;

namespace {

// Only these two classes make a device; the insert helpers add nothing for any other class.
bool CreatesDevice(uint32_t deviceClass)
{
    return deviceClass == kDeviceClassReader || deviceClass == kDeviceClassConnectionUnit;
}

// An existing device of the name stays; the new one is dropped.
void Insert(TDeviceMap& map, std::unique_ptr<CfgBaseDevice> device, const std::string& name)
{
    map.emplace(name, std::move(device));
}

void WriteDevices(std::ostream& out, const TDeviceMap& devices)
{
    for (const auto& [name, device] : devices) {
        // Each record is preceded by its id; ReadDevice checks its top byte and takes its low 16
        // bits as the type code.
        WriteNumber(out, device->GetDeviceId());
        out << '\n';
        Check(out);
        device->WriteRecord(out);
        Check(out);
    }
}

void WriteGroups(std::ostream& out, const char* tag, const TDeviceGroupMap& groups)
{
    out << '[' << tag << "] ";
    WriteNumber(out, static_cast<uint32_t>(groups.size()));
    out << "\n{\n";
    for (const auto& [name, devices] : groups) {
        WriteQuoted(out, name);
        out << ' ';
        WriteNumber(out, static_cast<uint32_t>(devices.size()));
        out << "\n{\n";
        WriteDevices(out, devices);
        out << "}\n";
    }
    out << "}\n";
    Check(out);
}

// Reads one device id and record; the device is filed under the name it reports.
void ReadDevice(std::istream& in, TDeviceMap& map)
{
    const uint32_t id = ReadNumber(in);
    // Only top bytes 0x01 and 0x02 are accepted: id 0x0100ABCD gives top 0x01000000 and type code
    // 0xABCD.
    const uint32_t top = id & 0xFF000000u;
    if (top != 0x01000000u && top != 0x02000000u)
        throw AppProjectBase::EX_InvalidProjectStream();
    // Both accepted kinds are read as CfgDXRDevice.
    auto device = std::make_unique<CfgDXRDevice>(static_cast<uint16_t>(id & 0xFFFF), in);
    const std::string name = device->GetName();
    // The key is the name the record reports, so two records of one name keep only the first.
    Insert(map, std::move(device), name);
}

void ReadDevices(std::istream& in, TDeviceMap& map)
{
    const uint32_t count = ReadNumber(in);
    SkipTo(in, '{');
    for (uint32_t i = 0; i < count; ++i)
        ReadDevice(in, map);
    SkipTo(in, '}');
}

void ReadGroups(std::istream& in, const char* tag, TDeviceGroupMap& groups)
{
    ReadTag(in, tag);
    const uint32_t count = ReadNumber(in);
    SkipTo(in, '{');
    for (uint32_t i = 0; i < count; ++i) {
        const std::string name = ReadQuoted(in);
        ReadDevices(in, groups[name]); // a repeated group name adds to the first
    }
    SkipTo(in, '}');
}

} // namespace

DeviceConfigProject::DeviceConfigProject() = default;

DeviceConfigProject::DeviceConfigProject(std::istream& in)
{
    Read(in);
}

DeviceConfigProject::~DeviceConfigProject() = default;

// A plain prefix test: name "L" and path "L1" match with rest "1"; an empty name matches every
// path with the whole path as rest.
bool DeviceConfigProject::Begins(const std::string& name, const std::string& path, std::string& rest)
{
    if (path.compare(0, name.size(), name) != 0)
        return false;
    rest = path.substr(name.size());
    return true;
}

TDeviceGroupMap* DeviceConfigProject::Groups(uint32_t kind)
{
    // Any other kind gives null, which callers use to tell group kinds from PROJECT and
    // SINGLE_DEVICE.
    return kind == MULTINET ? &multinetGroups_ : kind == DAISY_CHAIN ? &daisyChainGroups_ : nullptr;
}

const TDeviceGroupMap* DeviceConfigProject::Groups(uint32_t kind) const
{
    // The const overload shares the lookup and hands the result back as const.
    return const_cast<DeviceConfigProject*>(this)->Groups(kind);
}

CfgBaseDevice* DeviceConfigProject::FindInNode(const std::string& path) const
{
    CfgBaseDevice* result = nullptr;
    // A single device matches the whole path; a group device matches group name plus device name.
    if (auto it = singleDevices_.find(path); it != singleDevices_.end())
        return it->second.get();
    for (const TDeviceGroupMap* groups : {&multinetGroups_, &daisyChainGroups_}) {
        for (const auto& [name, devices] : *groups) {
            std::string rest;
            if (Begins(name, path, rest) && !rest.empty())
                if (auto it = devices.find(rest); it != devices.end())
                    result = it->second.get();
        }
        // Multinet groups are searched before daisy-chain groups; within one kind the last
        // matching group wins.
        if (result)
            return result;
    }
    return nullptr;
}

CfgBaseDevice* DeviceConfigProject::FindDevice(const std::string& path) const
{
    // Devices of this node win over those of sub-projects.
    if (CfgBaseDevice* found = FindInNode(path))
        return found;
    CfgBaseDevice* result = nullptr;
    for (const auto& [name, sub] : subProjects_) {
        std::string rest;
        if (Begins(name, path, rest) && !rest.empty())
            result = sub->FindDevice(rest); // the last such sub-project decides
    }
    return result;
}

bool DeviceConfigProject::DeviceExists(const std::string& path) const
{
    return FindDevice(path) != nullptr;
}

bool DeviceConfigProject::SectionExists(uint32_t kind, const std::string& name) const
{
    const TDeviceGroupMap* groups = Groups(kind);
    // Only group kinds are looked up, by exact name and in this node alone; every other kind gives
    // false here.
    return groups && groups->count(name) != 0;
}

void DeviceConfigProject::InsertSection(uint32_t kind, const std::string& name)
{
    // A name that can't be quoted is dropped without a report.
    if (!IsQuotable(name))
        return;
    // A group kind adds an empty group, PROJECT an empty sub-project, any other kind nothing.
    if (TDeviceGroupMap* groups = Groups(kind))
        groups->try_emplace(name);
    else if (kind == PROJECT)
        subProjects_.try_emplace(name, std::make_unique<DeviceConfigProject>());
}

bool DeviceConfigProject::AddSection(uint32_t kind, const std::string& path)
{
    bool done = false;
    // An existing section of the exact name counts as done, so nothing is added twice.
    if (const TDeviceGroupMap* groups = Groups(kind))
        done = groups->count(path) != 0;
    else if (kind == PROJECT)
        done = subProjects_.count(path) != 0;
    if (!done) {
        // Each sub-project whose name prefixes the path is tried; the last one's answer overwrites
        // done.
        for (const auto& [name, sub] : subProjects_) {
            std::string rest;
            if (Begins(name, path, rest) && !rest.empty())
                done = sub->AddSection(kind, rest);
        }
    }
    // When neither this node nor a sub-project took it, the whole path becomes a new section here,
    // so AddSection always returns true.
    if (!done) {
        InsertSection(kind, path);
        done = true;
    }
    return done;
}

void DeviceConfigProject::InsertSingleDevice(uint32_t deviceClass, int typeCode, const std::string& name,
                                             const std::string& version)
{
    // Nothing is reported: an invalid class or text just adds nothing.
    if (!CreatesDevice(deviceClass) || !IsQuotable(name) || !IsQuotable(version))
        return;
    Insert(singleDevices_, std::make_unique<CfgDXRDevice>(static_cast<uint16_t>(typeCode), name, version), name);
}

void DeviceConfigProject::InsertGroupDevice(uint32_t kind, const std::string& group, uint32_t deviceClass, int typeCode,
                                            const std::string& name, const std::string& version)
{
    TDeviceGroupMap* groups = Groups(kind);
    if (!groups || !CreatesDevice(deviceClass) || !IsQuotable(name) || !IsQuotable(version))
        return;
    auto it = groups->find(group);
    // A device for a group that does not exist here is dropped.
    if (it == groups->end())
        return;
    Insert(it->second, std::make_unique<CfgDXRDevice>(static_cast<uint16_t>(typeCode), name, version), name);
}

bool DeviceConfigProject::AddDevice(uint32_t kind, const std::string& path, uint32_t deviceClass, int typeCode,
                                    const std::string& name, const std::string& version, bool here)
{
    bool done = false;
    if (TDeviceGroupMap* groups = Groups(kind)) {
        // Only the group the path names exactly: a device for L1 must not land in L as well.
        if (groups->count(path)) {
            InsertGroupDevice(kind, path, deviceClass, typeCode, name, version);
            done = true;
        }
    } else if (kind == PROJECT) {
        // here is true when the caller's path ended at this node, so the device becomes one of its
        // single devices; done is set even when nothing was added.
        if (here) {
            InsertSingleDevice(deviceClass, typeCode, name, version);
            done = true;
        } else {
            // Each sub-project whose name prefixes the path gets the rest, with here set when the
            // rest is empty.
            for (const auto& [subName, sub] : subProjects_) {
                std::string rest;
                if (Begins(subName, path, rest))
                    done = sub->AddDevice(kind, rest, deviceClass, typeCode, name, version, rest.empty());
            }
        }
    }
    // A group not found here is looked for below: with path "SG", sub-project "S" gets "G" and may
    // hold that group.
    if (!done) {
        for (const auto& [subName, sub] : subProjects_) {
            std::string rest;
            if (Begins(subName, path, rest))
                done = sub->AddDevice(kind, rest, deviceClass, typeCode, name, version, rest.empty());
        }
    }
    return done;
}

bool DeviceConfigProject::DeleteEntry(uint32_t kind, const std::string& path)
{
    bool done = false;
    if (kind == SINGLE_DEVICE) {
        // A single-device path is tried as a direct name, then as group name plus device name in
        // each group; the first erase ends the search.
        if (singleDevices_.erase(path))
            return true;
        for (TDeviceGroupMap* groups : {&multinetGroups_, &daisyChainGroups_}) {
            for (auto& [name, devices] : *groups) {
                std::string rest;
                if (Begins(name, path, rest) && !rest.empty() && devices.erase(rest))
                    return true;
            }
        }
    } else if (TDeviceGroupMap* groups = Groups(kind)) {
        // A group kind deletes a whole group of this node by exact name.
        if (groups->erase(path))
            return true;
    } else if (kind == PROJECT) {
        for (auto it = subProjects_.begin(); it != subProjects_.end(); ++it) {
            std::string rest;
            if (!Begins(it->first, path, rest))
                continue;
            if (rest.empty()) {
                // erase invalidates it, so the function returns at once.
                subProjects_.erase(it);
                return true;
            }
            done = it->second->DeleteEntry(PROJECT, rest);
        }
    }
    // Nothing deleted here: each matching sub-project gets the same kind and the rest, and the
    // last answer decides the result.
    if (!done) {
        for (const auto& [name, sub] : subProjects_) {
            std::string rest;
            if (Begins(name, path, rest) && !rest.empty())
                done = sub->DeleteEntry(kind, rest);
        }
    }
    return done;
}

void DeviceConfigProject::Write(std::ostream& out) const
{
    // The sections follow a fixed order that ReadNode reads back: single devices, multinet, daisy
    // chain, sub-projects.
    out << "[SINGLE_DEVICE] ";
    WriteNumber(out, static_cast<uint32_t>(singleDevices_.size()));
    out << "\n{\n";
    WriteDevices(out, singleDevices_);
    out << "}\n";
    Check(out);
    WriteGroups(out, "MULTINET", multinetGroups_);
    WriteGroups(out, "DAISY_CHAIN", daisyChainGroups_);
    out << "[PROJECT] ";
    // Sub-projects are written recursively, each after its quoted name, in the same layout.
    WriteNumber(out, static_cast<uint32_t>(subProjects_.size()));
    out << "\n{\n";
    for (const auto& [name, sub] : subProjects_) {
        WriteQuoted(out, name);
        out << '\n';
        sub->Write(out);
    }
    out << "}\n";
    Check(out);
}

void DeviceConfigProject::Read(std::istream& in)
{
    // Starting at depth 1 counts this node, so at most kMaxDepth nested levels are accepted.
    ReadNode(in, 1);
}

void DeviceConfigProject::ReadNode(std::istream& in, int depth)
{
    // Checked before anything is read, so the recursion stops whatever counts the stream holds.
    if (depth > kMaxDepth)
        throw AppProjectBase::EX_ProjectTooDeep();
    try {
        ReadTag(in, "SINGLE_DEVICE");
        ReadDevices(in, singleDevices_);
        ReadGroups(in, "MULTINET", multinetGroups_);
        ReadGroups(in, "DAISY_CHAIN", daisyChainGroups_);
        ReadTag(in, "PROJECT");
        const uint32_t count = ReadNumber(in);
        SkipTo(in, '{');
        for (uint32_t i = 0; i < count; ++i) {
            const std::string name = ReadQuoted(in);
            auto sub = std::make_unique<DeviceConfigProject>();
            sub->ReadNode(in, depth + 1);
            subProjects_.try_emplace(name, std::move(sub)); // a repeated name keeps the first
        }
        SkipTo(in, '}');
    } catch (const AppProjectBase::EX_InvalidProjectStream&) {
        // Stream errors, including EX_ProjectTooDeep from deeper levels, pass unchanged; anything
        // else, such as a failed device record, becomes EX_InvalidProjectStream.
        throw;
    } catch (...) {
        throw AppProjectBase::EX_InvalidProjectStream();
    }
}
