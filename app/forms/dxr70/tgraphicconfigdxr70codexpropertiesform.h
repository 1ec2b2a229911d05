#pragma once

// The properties of one decode row's code type on the DXR 70 form: check digit verification and
// transmission, and for Code 128 the EAN 128 data descriptor and its output. The older generation's
// dialog without the Codabar and UPC groups.

#include "tgraphicconfigdxr14codexpropertiesform.h"

class TGraphicConfigDXR70CodeXPropertiesForm : public TGraphicConfigDXR14CodeXPropertiesForm {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR70CodeXPropertiesForm(QWidget* parent = nullptr);
};
