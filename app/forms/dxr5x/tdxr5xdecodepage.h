#pragma once

// The Decode page of the DXR 5x/6x forms: eight code slots (type, element numbers, Define and
// Properties with their markers), the number of barcodes and the general Properties button.

#include "dxr5xpages.h"
#include "tformpage.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

class TDXR5xDecodePage : public TFormPage {
    Q_OBJECT
public:
    static constexpr int SlotCount = 8;

    TDXR5xDecodePage(TGraphicConfigFormBase& form, const TDXR5xPages& pages);

    QGroupBox* DigitReferenceGroupBox;
    QLabel* DecodeCodeTypeLabel;
    QLabel* ElementNumberLabel;
    // Slot n is index n - 1, its widgets named DecodeCode<n>Label, DecodeCode<n>Type,
    // Code<n>ElementNumber with Code<n>ElementNumberPanel and Code<n>ElementNumberErrorImage,
    // Code<n>ElementNumberDefine, Code<n>Properties with Code<n>PropertiesPanel and
    // Code<n>PropertiesErrorImage.
    std::array<QLabel*, SlotCount> SlotLabel;
    std::array<TZEB_CfgCombo*, SlotCount> SlotType;
    std::array<QLineEdit*, SlotCount> SlotElementNumber;
    std::array<TStateMarker, SlotCount> SlotElementNumberMarker;
    std::array<QPushButton*, SlotCount> SlotElementNumberDefine;
    std::array<QPushButton*, SlotCount> SlotProperties;
    std::array<TStateMarker, SlotCount> SlotPropertiesMarker;
    QPushButton* CodeProperties;
    TStateMarker CodePropertiesPanel;
    TZEB_CfgNumeric* DecNumberOfBarcodes;

    void InitComponent() override;

    // The page display.
    virtual void DisplayDecodeParameterExecute();
    // One slot, 1 to 8.
    virtual void DisplayCodeParameterExecute(int slot);
    // The markers of all Properties buttons.
    virtual void DisplayCodePropertyStateExecute();
    // The code-type dialog of the sender's slot, the decode properties dialog.
    void DisplayCodeSecificPropertyExecute(QObject* sender);
    void DisplayCodeGeneralPropertyExecute(QObject* sender);
    // The change handler of the type combos.
    void DecodeCode1TypeComponentChange(TZEB_CfgBase* sender);

    // What a changed path below "DECODE" redraws.
    void RefreshSection(const std::string& path, bool& handled);

protected:
    const TDXR5xPages& pages_;
};
