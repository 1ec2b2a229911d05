/*
 * Creates a CfgDXR19ConfigData from the given arguments and returns it as a VlCfgConfigData owned
 * by the caller.
 */
#include "cfgdeviceimage.h"

#include "cfgdxr19configdata.h"

std::unique_ptr<VlCfgConfigData> CfgCreateDXR19ConfigData(CfgDXRCmdBase* commands, uint32_t size, int32_t index,
                                                          uint16_t typeCode)
{
    return std::make_unique<CfgDXR19ConfigData>(commands, size, index, typeCode);
}
