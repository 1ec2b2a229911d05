/*
 * Builds the DXR 14 form on the family form base with the DXR 14 profile, and registers a factory
 * that creates it under type code 0x140.
 */
#include "tgraphicconfigdxr14form.h"

#include "devicegraphicalconfigurationmanager.h"

TGraphicConfigDXR14Form::TGraphicConfigDXR14Form(QWidget* parent)
    : TDXR14FamilyForm({"GraphicConfigDXR14Form", "gr_cfg_window_dxr_14_name", &DXR14Profile(), true}, parent)
{}

void RegisterDXR14FormClass()
{
    DeviceGraphicalConfigurationManager::RegisterFormClass(
        TGraphicConfigDXR14Form::TypeCode,
        [](QWidget* parent) -> TGraphicConfigFormBase* { return new TGraphicConfigDXR14Form(parent); });
}
