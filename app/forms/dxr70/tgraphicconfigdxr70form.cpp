/*
 * Derives the DXR 70 profile from the DXR 14 profile and registers the form and its two decode
 * dialogs. The form keeps a pointer to the profile, and both the DXR 70 and the DXR 71 type codes
 * map to the same form.
 */
#include "tgraphicconfigdxr70form.h"

#include "devicegraphicalconfigurationmanager.h"
#include "dialogopener.h"
#include "tgraphicconfigdxr70codepropertiesform.h"
#include "tgraphicconfigdxr70codexpropertiesform.h"

const TDXR14Profile& DXR70Profile()
{
    // A function-local static is built once, on the first call, so the pointer the form keeps
    // stays valid for the rest of the run.
    static const TDXR14Profile profile = [] {
        TDXR14Profile p = DXR14Profile();
        p.fixedTrackBarRanges = true;
        p.elementRelationMember = "SCN_MIN_WIDE_NARROW_RATION";
        p.codabarAndUpc = false;
        p.writeEveryCodeProperty = true;
        // The family form opens these two dialogs through the profile, so the DXR 70 gets its own
        // dialog classes without a form subclass of its own.
        p.codeXDialog = [](QWidget* parent) -> TGraphicConfigDXR14CodeXPropertiesForm* {
            return new TGraphicConfigDXR70CodeXPropertiesForm(parent);
        };
        p.codeDialog = [](QWidget* parent) -> TGraphicConfigDXR14CodePropertiesForm* {
            return new TGraphicConfigDXR70CodePropertiesForm(parent);
        };
        return p;
    }();
    return profile;
}

TGraphicConfigDXR70Form::TGraphicConfigDXR70Form(QWidget* parent)
    : TDXR14FamilyForm({"GraphicConfigDXR70Form", "gr_cfg_window_dxr_70_name", &DXR70Profile(), false}, parent)
{}

void RegisterDXR70FormClass()
{
    // The text checks open every listed dialog.
    ListDialogClass<TGraphicConfigDXR70CodeXPropertiesForm>();
    ListDialogClass<TGraphicConfigDXR70CodePropertiesForm>();
    // Both codes get the same factory, so a DXR 71 opens the DXR 70 form.
    for (const std::uint16_t code : {TGraphicConfigDXR70Form::TypeCode, TGraphicConfigDXR70Form::DXR71TypeCode})
        DeviceGraphicalConfigurationManager::RegisterFormClass(
            code, [](QWidget* parent) -> TGraphicConfigFormBase* { return new TGraphicConfigDXR70Form(parent); });
}
