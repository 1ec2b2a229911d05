#pragma once

// The Reference code page of the DXR 5x/6x forms: the two reference codes, their comparison
// presets and the comparison logic picture.

#include "dxr5xpages.h"
#include "tformpage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TZEB_CfgCombo;
class TZEB_CfgString;

namespace plat {
class PictureWidget;
}

class TDXR5xReferenceCodePage : public TFormPage {
    Q_OBJECT
public:
    TDXR5xReferenceCodePage(TGraphicConfigFormBase& form, const TDXR5xPages& pages);

    QGroupBox* ReferenceCodeGroupBox;
    QLabel* ReferenceCode1Label;
    QLabel* ReferenceCode2Label;
    QLabel* ReferenceCode1CompareLabel;
    QLabel* ReferenceCode2CompareLabel;
    QLabel* ReferenceCodeDecodeResultLanel;
    TZEB_CfgCombo* ReferenceCode1CodeType;
    TZEB_CfgString* ReferenceCode1CodeInfo;
    TZEB_CfgCombo* ReferenceCode2CodeType;
    TZEB_CfgString* ReferenceCode2CodeInfo;
    QComboBox* ReferenceCode1Compare;
    QComboBox* ReferenceCode2Compare;
    TStateMarker ReferenceCode1CompareErrorPanel;
    TStateMarker ReferenceCode2CompareErrorPanel;
    TStateMarker ReferenceCodePropertyErrorPanel;
    QPushButton* ReferenceCodeProperty;
    plat::PictureWidget* ReferenceCodeSwitch1;
    plat::PictureWidget* ReferenceCodeSwitch2;

    // The caption table, then the three comparison presets of both lists.
    void InitLanguage() override;

    virtual void DisplayPageReferenceCodeExecute();
    // The info length that follows a reference code's info; sender is its info control.
    virtual void SetRefCodeInfoLegthExecute(TZEB_CfgBase* sender);

    // What a changed path below "REFERENCE_CODE" redraws.
    void RefreshSection(const std::string& path, bool& handled);

protected:
    const TDXR5xPages& pages_;
};
