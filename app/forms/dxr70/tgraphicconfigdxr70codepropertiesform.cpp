/*
 * Builds the DXR 70's general decode properties dialog from the DXR 14 one, with its own object
 * name, size and element relation key.
 */
#include "tgraphicconfigdxr70codepropertiesform.h"

TGraphicConfigDXR70CodePropertiesForm::TGraphicConfigDXR70CodePropertiesForm(QWidget* parent)
    : TGraphicConfigDXR14CodePropertiesForm(parent, "GraphicConfigDXR70CodePropertiesForm", QSize(428, 203),
                                            "decode.property.scn_min_wide_narrow_ration")
{}
