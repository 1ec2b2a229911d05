/*
 * Maps a 16-bit device type code to the command set for its family, and stores the ten command and
 * answer strings that each command set is built from. Several codes can share one command set. Any
 * code the switch does not know gives nullptr, so callers must check the result before using it.
 */
#include "cfgdxrcmdbase.h"

// The ten strings land in slots_ in the same order as the parameters.
CfgDXRCmdBase::CfgDXRCmdBase(const std::string& reset, const std::string& factoryDefault, const std::string& version,
                             const std::string& activation, const std::string& deactivation,
                             const std::string& writeBlock, const std::string& readBlock,
                             const std::string& writeAnswer, const std::string& command9,
                             const std::string& resetAnswer)
    : slots_{reset,      factoryDefault, version,     activation, deactivation,
             writeBlock, readBlock,      writeAnswer, command9,   resetAnswer}
{}

std::unique_ptr<CfgDXRCmdBase> CfgDXRCmdBase::CreateForDeviceType(uint16_t deviceType)
{
    switch (deviceType) {
    case 0x040:
    case 0x510:
    case 0x520:
        return std::make_unique<CfgDXR50Cmd>();
    case 0x441:
    case 0x471:
    case 0x1201:
    case 0x1202:
        return std::make_unique<CfgKMV4XCmd>();
    case 0x700:
    case 0x710:
    case 0x750:
    case 0x140:
        return std::make_unique<CfgDXR14Cmd>();
    case 0x190:
        return std::make_unique<CfgDXR19Cmd>();
    case 0x191:
        return std::make_unique<CfgDXR19xCmd>();
    case 0x3040:
        return std::make_unique<CfgDXR304Cmd>();
    case 0x3340:
        return std::make_unique<CfgDXR334Cmd>();
    case 0x3440:
    case 0x3441:
        return std::make_unique<CfgDXR344Cmd>();
    case 0xA00:
        return std::make_unique<CfgNX81Cmd>();
    case 0xB00:
        return std::make_unique<CfgNX90Cmd>();
    default:
        // Codes 0x600 to 0x690 in steps of 0x10 share the DXR 50 set. For example, 0x630 % 0x10 ==
        // 0 gives a CfgDXR50Cmd, while 0x635 or 0x6A0 give nullptr.
        if (deviceType >= 0x600 && deviceType <= 0x690 && deviceType % 0x10 == 0)
            return std::make_unique<CfgDXR50Cmd>();
        return nullptr;
    }
}
