#pragma once

// The Decode page of the DXR 5x/6x forms: eight code slots (type, element numbers, Define and
// Properties with their markers), the number of barcodes and the general Properties button.

#include "dxr5xcodeslots.h"
#include "dxr5xpages.h"
#include "tformpage.h"

#include <QColor>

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
    // What an element-number edit holds at most when the user types or pastes.
    static constexpr int ElementNumberLength = 8;

    // A fieldbus model's colour marks the element-number edits, whose values the fieldbus sets.
    TDXR5xDecodePage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, QColor fieldbusColour = QColor());

    QGroupBox* DigitReferenceGroupBox;
    QLabel* DecodeCodeTypeLabel;
    QLabel* ElementNumberLabel;
    // Slot n is index n - 1, its widgets named DecodeCode<n>Label, DecodeCode<n>Type,
    // Code<n>ElementNumber with Code<n>ElementNumberPanel and Code<n>ElementNumberErrorImage,
    // Code<n>ElementNumberDefine, Code<n>Properties with Code<n>PropertiesPanel and
    // Code<n>PropertiesErrorImage.
    std::array<QLabel*, SlotCount> SlotLabel{};
    std::array<TZEB_CfgCombo*, SlotCount> SlotType{};
    std::array<QLineEdit*, SlotCount> SlotElementNumber{};
    std::array<TStateMarker, SlotCount> SlotElementNumberMarker;
    std::array<QPushButton*, SlotCount> SlotElementNumberDefine{};
    std::array<QPushButton*, SlotCount> SlotProperties{};
    std::array<TStateMarker, SlotCount> SlotPropertiesMarker;
    QPushButton* CodeProperties;
    TStateMarker CodePropertiesPanel;
    TZEB_CfgNumeric* DecNumberOfBarcodes;

    void InitComponent() override;

    // The page display.
    virtual void DisplayDecodeParameterExecute();
    // One slot, 1 to 8: its type, its element-number text and marker, its controls enabled by type.
    virtual void DisplayCodeParameterExecute(int slot);
    // The markers of all Properties buttons.
    virtual void DisplayCodePropertyStateExecute();
    // The code-type dialog of the sender's slot, the decode properties dialog.
    void DisplayCodeSecificPropertyExecute(QObject* sender);
    void DisplayCodeGeneralPropertyExecute(QObject* sender);
    // The change handler of the type combos: the slot's lengths go back to none, then the type is
    // committed.
    void DecodeCode1TypeComponentChange(TZEB_CfgBase* sender);
    // The element-number picker for the sender's slot (a Define button); OK writes its choice.
    void DefineCodeElementNumberExecute(QObject* sender);
    // The key filter of the element-number edits: key 0 drops it; Enter commits the text.
    void Code1ElementNumberKeyPress(QObject* sender, char& key);
    void Code1ElementNumberExit(QObject* sender);
    // Reads the sender edit's text and writes the slot's mode and lengths, the refresh with the
    // last. A value its parameter cannot store refuses the whole text and marks the edit in error.
    // Failures (no manager, a slot group the layout lacks) go on to the caller.
    void ChangeCodeElementNumberExecute(QObject* sender);

    // What a changed path below "DECODE" redraws.
    void RefreshSection(const std::string& path, bool& handled);

protected:
    const TDXR5xPages& pages_;

private:
    // The slot (1 to 8) whose control of the row is sender, else 0.
    template <class Control>
    static int SlotOf(const QObject* sender, const std::array<Control*, SlotCount>& row);
    // The mode and lengths of a slot written in order, the refresh flag on the last; refused with the
    // error mark when a value does not fit its parameter.
    void WriteElementNumbers(int slot, const TElementNumbers& numbers);
};
