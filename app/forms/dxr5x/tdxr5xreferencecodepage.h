#pragma once

// The Reference code page of the DXR 5x/6x forms: the two reference codes with their code types and
// information, a compare preset for each, and a logic picture of how the comparisons switch the
// outputs. The details of the comparison, teach-in, don't-care character and output mode are edited
// in the reference code properties dialog.

#include "dxr5xpages.h"
#include "dxr5xreferencecodelogic.h"
#include "tformpage.h"

#include <QColor>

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
    // A fieldbus model's colour marks the compare presets, which the fieldbus sets too. switchOutputs:
    // the model's switching outputs; the second picture stands for the second.
    TDXR5xReferenceCodePage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, QColor fieldbusColour = QColor(),
                            int switchOutputs = 1);

    const int SwitchOutputs;

    QGroupBox* ReferenceCodeGroupBox;
    plat::PictureWidget* ReferenceCodeImage;
    QLabel* ReferenceCode1Label;
    QLabel* ReferenceCode2Label;
    QLabel* ReferenceCode1CompareLabel;
    QLabel* ReferenceCode2CompareLabel;
    QLabel* ReferenceCodeDecodeResultLanel;
    TZEB_CfgCombo* ReferenceCode1CodeType;
    TZEB_CfgString* ReferenceCode1CodeInfo;
    TZEB_CfgCombo* ReferenceCode2CodeType;
    TZEB_CfgString* ReferenceCode2CodeInfo;
    TStateMarker ReferenceCode1CompareErrorPanel;
    TStateMarker ReferenceCode2CompareErrorPanel;
    QComboBox* ReferenceCode1Compare;
    QComboBox* ReferenceCode2Compare;
    plat::PictureWidget* ReferenceCodeSwitch1;
    plat::PictureWidget* ReferenceCodeSwitch2;
    TStateMarker ReferenceCodePropertyErrorPanel;
    QPushButton* ReferenceCodeProperty;

    // The caption table, then the three comparison presets of both lists.
    void InitLanguage() override;

    // The whole page; nothing leaves it.
    virtual void DisplayPageReferenceCodeExecute();
    // The preset the comparison of the combo's reference code shows; the combo stays disabled with
    // the user text when it shows none.
    void DisplayReferenceCodeCompareExecute(QComboBox* sender);
    // The logic picture and the switch pictures.
    void PaintReferenceCodeLogicExecute();
    void DisplayReferenceCodePropertyStateExecute();
    void DisplayReferenceCodePropertyPageExecute();
    // The user chose a preset: its six values, the refresh on the last one. Nothing leaves it.
    void ChangeReferenceCodeParameterExecute(QComboBox* sender);
    // The info length that follows a reference code's information; sender is its info control.
    virtual void SetRefCodeInfoLegthExecute(TZEB_CfgBase* sender);
    // Each switch picture leads to its output's page, with one output both to the one.
    void ReferenceCodeSwitch1Click();
    void ReferenceCodeSwitch2Click();

    // What a changed path below "REFERENCE_CODE" redraws.
    void RefreshSection(const std::string& path, bool& handled);

    // The boxes of the logic picture where the controls stand now.
    TRefCodeLogicGeometry LogicGeometry() const;

protected:
    const TDXR5xPages& pages_;

private:
    // 1 or 2 for the two compare combos, else 0.
    int CodeOf(const QComboBox* compare) const;
    void ShowSwitchPage(int output);
    // The hint key of switch picture 1 or 2.
    const char* SwitchKey(int picture) const;
};
