/*
 * Chooses the data-set class for a device type code and builds it over the given command set,
 * image size and index; each class takes a fixed set of codes.
 */
#include "cfgdeviceimage.h"

#include "cfgdxrmemoryconfigdata.h"

std::unique_ptr<VlCfgConfigData> CfgCreateConfigData(uint16_t typeCode, CfgDXRCmdBase* commands, uint32_t size,
                                                     int32_t index)
{
    switch (typeCode) {
    case 0x040:
        return std::make_unique<CfgDXR4ConfigData>(commands, size, index, typeCode);
    case 0x510:
    case 0x520:
    case 0x600:
    case 0x610:
    case 0x620:
    case 0x630:
    case 0x640:
    case 0x650:
    case 0x660:
    case 0x670:
    case 0x680:
    case 0x690:
        return std::make_unique<CfgDXR50ConfigData>(commands, size, index, typeCode);
    case 0x441:
    case 0x471:
        return std::make_unique<CfgKMV40ConfigData>(commands, size, index, typeCode);
    case 0x700:
    case 0x710:
    case 0x750:
    case 0x140:
    case 0x3040:
    case 0x3340:
    case 0x3440:
    case 0x3441:
        return std::make_unique<CfgDXR14ConfigData>(commands, size, index, typeCode);
    case 0x190:
    case 0x191:
        // These two codes are built by a factory function rather than constructed directly.
        return CfgCreateDXR19ConfigData(commands, size, index, typeCode);
    case 0xA00:
        return std::make_unique<CfgNX81ConfigData>(commands, size, index, typeCode);
    case 0xB00:
        return std::make_unique<CfgNX90ConfigData>(commands, size, index, typeCode);
    case 0x1201:
    case 0x1202:
        return std::make_unique<CfgTQ20ConfigData>(commands, size, index, typeCode);
    // Any code not listed yields null, so the caller must check before use.
    default:
        return nullptr;
    }
}
