#pragma once

// The image of the DXR 19 reader and its QAV variant (2048 bytes), moved by command groups:
//
//   both:   11 -> 11,  13 -> 13,  3?AP -> 3AP<group>,<group>,...   (the list from its first "C")
//   read:   per group  3?<group> -> ...<group><values>              then 11
//   write:  per group  3<group><values> -> ...<group>               then 3EEW, 11, 18,
//           8?PS -> 8..PS.. (none, or "_" without "_103": no external memory), [8EXT_W], 11, H (unanswered)
//
// The group "BG" is never moved. Each group is looked up anew in the description file and
// converted element by element (CfgDXR19Conversion). Standard values live in standard files as
// for the other models, with the version text cut before its "/".

#include "cfgdxrmemoryconfigdata.h"

#include <string>
#include <vector>

class CfgDXR19ConfigData : public CfgDXRModelConfigData<CfgDXR19ConfigData> {
public:
    static constexpr uint32_t IMAGE_SIZE = 2048;
    static constexpr Family FAMILY = {IMAGE_SIZE, 0, IMAGE_SIZE, 0, IMAGE_SIZE, false};
    enum class Direction { Read, Write };

    CfgDXR19ConfigData(CfgDXRCmdBase* commands, uint32_t size, int32_t index, uint16_t systemId);

    int WriteImageToDevice(uint32_t first, uint32_t last, uint8_t flag) override;
    int ReadImageFromDevice(uint32_t first, uint32_t last) override;

    void TransferByCommandGroups(Direction direction);
    bool SwitchDeviceMode(const std::string& mode);
    std::string RequestCommandGroupList();
    bool ReadCommandGroup(const std::string& group);
    bool WriteCommandGroup(const std::string& group);
    bool ExternalParameterMemoryPresent();
    // An empty expected text sends without waiting and gives the command back.
    std::string SendCommandAndWait(const std::string& command, const std::string& expected);
    std::string QueryDeviceVersion(const std::string& awaited, const std::string& required) override;

    // The groups of a group list answer, in order, "BG" left out; none without a list marker.
    static std::vector<std::string> GroupsOfList(const std::string& answer);
    // "DXR 19 V 1.02/A" -> "DXR19V102".
    static std::string VersionOfAnswer(const std::string& answer);

private:
    // A valid image and both addresses inside it; they change nothing else.
    void CheckTransfer(uint32_t first, uint32_t last) const;
    // The wanted group's capture split into its block and element list; false when the
    // description lacks the group or its place.
    bool DescribeGroup(const std::string& group, int64_t& start, int64_t& end, std::string& elements);
};
