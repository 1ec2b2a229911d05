#include "cfgdeviceimage.h"

// The DXR 19 image class is constructed here once it exists, for example
//   return std::make_unique<CfgDXR19ConfigData>(commands, size, index, typeCode);
std::unique_ptr<VlCfgConfigData> CfgCreateDXR19ConfigData(CfgDXRCmdBase*, uint32_t, int32_t, uint16_t)
{
    return nullptr;
}
