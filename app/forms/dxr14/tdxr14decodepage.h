#pragma once

// The Decode page of the older-generation reader forms: eight code slots (code type, element-number
// text and picker, the code type's properties), the number of labels to decode and the general
// decoder properties. The slots' widgets carry their parameters as tags: a slot's label its group
// "DECODE.CODEn", the general Properties button "DECODE.PROPERTY"; the page walks their members.

#include "dxr14pages.h"
#include "elementnumbers.h"
#include "tformpage.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TNumberChoice;

class TDXR14DecodePage : public TFormPage {
    Q_OBJECT
public:
    static constexpr int SlotCount = 8;
    static constexpr int ElementNumberLength = 8;

    TDXR14DecodePage(TGraphicConfigFormBase& form, const TDXR14Pages& pages, const TDXR14Profile& profile);

    QGroupBox* DigitReferenceGroupBox;
    QLabel* CodeTypeLabel;
    QLabel* ElementNumberLabel;
    // Slot n is index n - 1: Code<n>Label, Code<n>Type in Code<n>TypePanel, Code<n>ElementNumber in
    // Code<n>ElementNumberPanel, Code<n>ElementNumberDefine, Code<n>Properties in Code<n>PropertiesPanel.
    std::array<QLabel*, SlotCount> SlotLabel{};
    std::array<QComboBox*, SlotCount> SlotType{};
    std::array<TStateMarker, SlotCount> SlotTypePanel;
    std::array<QLineEdit*, SlotCount> SlotElementNumber{};
    std::array<TStateMarker, SlotCount> SlotElementNumberPanel;
    std::array<QPushButton*, SlotCount> SlotElementNumberDefine{};
    std::array<QPushButton*, SlotCount> SlotProperties{};
    std::array<TStateMarker, SlotCount> SlotPropertiesPanel;
    QLabel* NumberOfBarcodesLabel;
    TNumberChoice* NumberOfBarcodes;
    TStateMarker NumberOfBarcodesPanel;
    QPushButton* CodeProperties;
    TStateMarker CodePropertiesPanel;

    void InitComponent() override;

    void DisplayDecodeParameterExecute();
    // Slot n, 1 to 8: its type list, element-number text, marks and enabling.
    void DisplayCodeParameterExecute(int slot);
    void DisplayLabelsToDecodeExecute();
    // The marks of the nine Properties buttons.
    void DisplayCodePropertyStateExecute();

    // The user's choice in a slot's type list: the type, and for code type 0 the lengths zeroed.
    void ChangeCodeTypeExecute(int slot);
    void NumberOfBarcodesChange(std::int32_t value);
    // The element-number text of slot n written as its mode and three counts, the refresh on the last;
    // a value its parameter cannot store refuses the whole text with the error mark.
    void ChangeCodeElementNumberExecute(int slot);
    void Code1ElementNumberKeyPress(int slot, char& key);
    // The picker for slot n; OK writes its choice.
    void DefineCodeElementNumberExecute(int slot);
    void DisplayCodeSecificPropertyExecute(int slot);
    void DisplayCodeGeneralPropertyExecute();

    // The slot group a slot's label carries, when it is that slot's and has members.
    const VlCfgConfigLayout::Parameter* SlotGroup(int slot) const;
    // DECODE.PROPERTY as the general Properties button carries it, or null.
    const VlCfgConfigLayout::Parameter* PropertyGroup() const;

private:
    const TDXR14Pages& pages_;
    const TDXR14Profile& profile_;
};
