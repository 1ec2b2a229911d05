/*
 * Moves a device's parameter image by command groups instead of address ranges. A transfer
 * switches the device to read and group mode, asks for the group list and, for each group, takes
 * its start and size from a description file; reading turns the group's answer text into image
 * bytes, writing turns image bytes into text and sends it. A write then sends the keep command,
 * writes external parameter memory when the device reports one, and restarts the device without
 * waiting. A caller's address range is only checked: every listed group is always transferred.
 */
#include "cfgdxr19configdata.h"

#include "cfgdxr19conversion.h"
#include "cfgdxr19description.h"
#include "mscsingleinstance.h"
#include "protocol/ptkinterface.h"

namespace {

constexpr const char* readMode = "11";
constexpr const char* groupMode = "13";
constexpr const char* externalMode = "18";
constexpr const char* groupListCommand = "3?AP";
constexpr const char* groupListAnswer = "3AP";
constexpr const char* keepCommand = "3EEW";
constexpr const char* externalQuery = "8?PS";
constexpr const char* externalWrite = "8EXT_W";
constexpr const char* restartCommand = "H";
constexpr const char* skippedGroup = "BG";
constexpr uint32_t repeatCount = 10;

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

CfgDXR19ConfigData::CfgDXR19ConfigData(CfgDXRCmdBase* commands, uint32_t size, int32_t index, uint16_t systemId)
    : CfgDXRModelConfigData<CfgDXR19ConfigData>(FAMILY, commands, size, index, systemId)
{}

// A non-empty expected text goes to the base wait; an empty one only sends the frame and returns
// the command itself, so a caller testing for an empty answer sees success without any answer.
std::string CfgDXR19ConfigData::SendCommandAndWait(const std::string& command, const std::string& expected)
{
    if (!expected.empty())
        return CfgDXRMemoryConfigData::SendCommandAndWait(command, expected);
    auto itf = MscSingleInstance<PtkInterface>::GetUser();
    CfgDXRTransaction transaction(*itf.GetInstance());
    PtkMsgDXRFrame message(command);
    if (itf->Send(&message) != 0)
        ThrowCannotSendCommand();
    return command;
}

// Each mode text is sent and also awaited as the answer; success is a non-empty answer.
bool CfgDXR19ConfigData::SwitchDeviceMode(const std::string& mode)
{
    return !SendCommandAndWait(mode, mode).empty();
}

std::string CfgDXR19ConfigData::RequestCommandGroupList()
{
    return SendCommandAndWait(groupListCommand, groupListAnswer);
}

bool CfgDXR19ConfigData::DescribeGroup(const std::string& group, int64_t& start, int64_t& end, std::string& elements)
{
    CfgDXR19Description& reader = CfgDXR19Description::Process();
    reader.SetWantedGroup(group);
    if (!reader.LoadCommandGroupDescription(CfgDXR19Description::descriptionPath))
        return false;
    const std::string& capture = reader.GetCapture();
    // A capture of another group is what a group missing from the file leaves.
    if (capture.rfind("#CMD_GRP#" + group + "#", 0) != 0)
        return false;
    // The capture is split at its first "#ATR#": attributes a= and bs= before it give start and
    // size, the rest is the element list. E.g. a=100 and bs=20 give start 100 and end 120; a
    // negative attribute refuses the group.
    size_t first = capture.find("#ATR#");
    if (first == std::string::npos)
        return false;
    std::string head = capture.substr(0, first);
    start = GetDescriptionAttribute(head, "a=");
    int64_t size = GetDescriptionAttribute(head, "bs=");
    if (start < 0 || size < 0)
        return false;
    end = start + size;
    elements = capture.substr(first);
    return true;
}

bool CfgDXR19ConfigData::ReadCommandGroup(const std::string& group)
{
    CfgDXR19Description::Process().SetWantedGroup(group);
    std::string answer = SendCommandAndWait("3?" + group, group);
    if (answer.empty())
        return false;
    int64_t start = 0;
    int64_t end = 0;
    std::string elements;
    // The payload is the text after the first occurrence of the group name, e.g. group "C1" and
    // answer "3C1abc" give "abc"; a group without a description fails.
    size_t at = answer.find(group);
    if (!DescribeGroup(group, start, end, elements) || at == std::string::npos)
        return false;
    return CfgDXR19Conversion::TextToGroupImage(*this, elements, answer.substr(at + group.size()), start, end, group);
}

bool CfgDXR19ConfigData::WriteCommandGroup(const std::string& group)
{
    int64_t start = 0;
    int64_t end = 0;
    std::string elements;
    if (!DescribeGroup(group, start, end, elements))
        return false;
    std::string text = CfgDXR19Conversion::GroupImageToText(*this, group, start, end, elements);
    // An empty conversion refuses the group before anything is sent.
    if (text.empty())
        return false;
    SendCommandAndWait("3" + group + text, group);
    return true;
}

bool CfgDXR19ConfigData::ExternalParameterMemoryPresent()
{
    auto itf = MscSingleInstance<PtkInterface>::GetUser();
    CfgDXRTransaction transaction(*itf.GetInstance());
    PtkMsgDXRFrame message(externalQuery);
    if (itf->Send(&message) != 0)
        ThrowCannotSendCommand();
    // Other frames go to the ordinary handling; as in every wait, not more than a bounded number.
    for (uint32_t examined = 0; examined < MAX_EXAMINED_FRAMES; ++examined) {
        const PtkMessage* frame = itf->WaitForAnswer();
        if (!frame)
            return false;
        std::string text = PtkMessageText(frame);
        // The first frame with both "8" and "PS" decides: present when it has no underscore or
        // contains "_103", so "8PS" and "8PS_103" give true and "8PS_104" false.
        if (Contains(text, "8") && Contains(text, "PS")) {
            delete frame;
            return !Contains(text, "_") || Contains(text, "_103");
        }
        itf->ForwardMessage(frame);
    }
    return false;
}

std::vector<std::string> CfgDXR19ConfigData::GroupsOfList(const std::string& answer)
{
    std::vector<std::string> groups;
    // The list begins at the first 'C', which must not be the first character; e.g. "3APC1,BG,C2"
    // gives C1 and C2, since BG and empty entries are dropped.
    size_t first = answer.find('C');
    if (first == std::string::npos || first == 0)
        return groups;
    std::string list = answer.substr(first);
    while (!list.empty()) {
        size_t comma = list.find(',');
        std::string group = list.substr(0, comma);
        list = comma == std::string::npos ? std::string() : list.substr(comma + 1);
        if (group != skippedGroup && !group.empty())
            groups.push_back(group);
    }
    return groups;
}

void CfgDXR19ConfigData::TransferByCommandGroups(Direction direction)
{
    if (!SwitchDeviceMode(readMode) || !SwitchDeviceMode(groupMode))
        throw EX_ErrorWhileLoading("can not change to read mode");
    std::vector<std::string> groups = GroupsOfList(RequestCommandGroupList());
    if (groups.empty())
        throw EX_ErrorWhileLoading("no command group receive");
    // The first failing group ends the transfer; on a write, the groups before it have already
    // been sent.
    for (const std::string& group : groups) {
        if (direction == Direction::Read && !ReadCommandGroup(group))
            throw EX_ErrorWhileLoading("error in command group");
        if (direction == Direction::Write && !WriteCommandGroup(group))
            throw EX_ErrorWhileStoring("error in command group");
    }
    // The steps after this run only on a write, and a failed mode switch there is still reported
    // as a loading error.
    if (direction == Direction::Read) {
        if (!SwitchDeviceMode(readMode))
            throw EX_ErrorWhileLoading("can not change to read mode");
        return;
    }
    if (SendCommandAndWait(keepCommand, keepCommand).empty())
        throw EX_ErrorWhileStoring("device do not restart");
    if (!SwitchDeviceMode(readMode))
        throw EX_ErrorWhileLoading("can not change to read mode");
    if (!SwitchDeviceMode(externalMode))
        throw EX_ErrorWhileLoading("can not change to extern parameter mode");
    if (ExternalParameterMemoryPresent() && SendCommandAndWait(externalWrite, externalWrite).empty())
        throw EX_ErrorWhileStoring("can not write in external parameter");
    if (!SwitchDeviceMode(readMode))
        throw EX_ErrorWhileLoading("can not change to read mode");
    SendCommandAndWait(restartCommand, "");
}

void CfgDXR19ConfigData::CheckTransfer(uint32_t first, uint32_t last) const
{
    // Needs valid data and both addresses inside the image.
    if (!IsValid())
        throw EX_DataIsNotValid();
    if (first >= IMAGE_SIZE)
        throw EX_InvalidAdress(first);
    if (last >= IMAGE_SIZE)
        throw EX_InvalidAdress(last);
}

int CfgDXR19ConfigData::WriteImageToDevice(uint32_t first, uint32_t last, uint8_t)
{
    // The range and mark only pass the check; all groups are written.
    CheckTransfer(first, last);
    TransferByCommandGroups(Direction::Write);
    return 0;
}

int CfgDXR19ConfigData::ReadImageFromDevice(uint32_t first, uint32_t last)
{
    try {
        CheckTransfer(first, last);
        TransferByCommandGroups(Direction::Read);
    } catch (...) {
        if (GetImageIndex() == CFG_IMAGE_CREATING_STANDARD)
            SetImageIndex(CFG_IMAGE_STANDARD);
        throw;
    }
    if (GetImageIndex() == CFG_IMAGE_CREATING_STANDARD)
        SetImageIndex(CFG_IMAGE_STANDARD);
    return 0;
}

std::string CfgDXR19ConfigData::VersionOfAnswer(const std::string& answer)
{
    std::string version;
    // Keeps the part before the first '/' without spaces or dots, e.g. "1.2 3/x" gives "123".
    for (char c : answer.substr(0, answer.find('/')))
        if (c != ' ' && c != '.')
            version += c;
    return version;
}

std::string CfgDXR19ConfigData::QueryDeviceVersion(const std::string& awaited, const std::string& required)
{
    std::string answer = SendCommandAndWait(GetCommandSet()->GetVersionCommand(), awaited);
    // find_first_of accepts an answer holding any single character of required, not the whole
    // text.
    if (answer.find_first_of(required) == std::string::npos)
        ThrowReceivedDataIsInvalid();
    return VersionOfAnswer(answer);
}
