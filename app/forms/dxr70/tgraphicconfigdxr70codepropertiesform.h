#pragma once

// The general decode properties of the DXR 70: element relation and quiet zone size chosen from
// their limits, scans between labels and the read security's equal scans typed in. The DXR 70 names
// the element relation by its own member.

#include "tgraphicconfigdxr14codepropertiesform.h"

class TGraphicConfigDXR70CodePropertiesForm : public TGraphicConfigDXR14CodePropertiesForm {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR70CodePropertiesForm(QWidget* parent = nullptr);
};
