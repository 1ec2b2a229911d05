/*
 * Builds the DXR 70's code type dialog from the DXR 14 one, with its own object name and size.
 */
#include "tgraphicconfigdxr70codexpropertiesform.h"

TGraphicConfigDXR70CodeXPropertiesForm::TGraphicConfigDXR70CodeXPropertiesForm(QWidget* parent)
    : TGraphicConfigDXR14CodeXPropertiesForm(parent, "GraphicConfigDXR70CodeXPropertiesForm", QSize(443, 173), false)
{}
