#pragma once

// The Decode page of the DXR 19 form: a row per symbology with its enable check box, its element
// numbers as text in a marker panel, the element-count picker behind Define and its code properties
// behind Properties, and the general code properties below. Symbology i (0 to 7) is row i of
// DXR19Symbologies().

#include "dxr19symbologies.h"
#include "tdxr19page.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZEB_CfgBit;

class TDXR19DecodePage : public TDXR19Page {
    Q_OBJECT
public:
    static constexpr int ElementNumberLength = 20;

    TDXR19DecodePage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    QGroupBox* CodeGroupBox;
    QLabel* DecodeCodeTypeLabel;
    QLabel* DecodeCodeElementNumberLabel;
    std::array<TZEB_CfgBit*, DXR19SymbologyCount> Enabled{};
    std::array<QLabel*, DXR19SymbologyCount> Label{};
    std::array<QLineEdit*, DXR19SymbologyCount> ElementNumber{};
    std::array<TStateMarker, DXR19SymbologyCount> ElementNumberMarker;
    std::array<QPushButton*, DXR19SymbologyCount> ElementNumberDefine{};
    std::array<QPushButton*, DXR19SymbologyCount> Properties{};
    std::array<TStateMarker, DXR19SymbologyCount> PropertiesMarker;
    QPushButton* DecodeCodeProperties;
    TStateMarker DecodeCodePropertiesErrorPanel;

    // The page display: the tab's error mark, every row, the general properties, the output monitor
    // (its picture repeats per code).
    virtual void DisplayDecodeParameterExecute();
    // One row: its check box re-read, its controls enabled by it, its properties marker, its text.
    virtual void DisplaySymbologyParameterExecute(int symbology);
    // The row's element-number text and marker from the stored settings.
    void DisplayCodeParameter(int symbology);
    virtual void DisplayCodeSpecificPropertyStateExecute(int symbology);
    virtual void DisplayGeneralCodePropertyStateExecute();
    // The edit's text written to the row's parameters. Unless the user edited the text since the row
    // was shown, leaving the edit writes nothing.
    void ElementNumberExit(int symbology, bool edited);
    // The element-count picker filled from the row; OK writes its choice.
    void DefineCodeElementNumberExecute(int symbology);
    // The general code properties and those of one symbology; OK writes what changed.
    void DisplayCodeGeneralPropertyExecute();
    void DisplayCodeSpecificPropertyExecute(int symbology);
    // What a changed path below "OEM_DECODE" redraws.
    void RefreshSection(const std::string& path, bool& handled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int RowOf(const QObject* edit) const;
    std::array<bool, DXR19SymbologyCount> edited_{};
    // The entry written for the row, each write through the central change entry.
    void WriteEntry(int symbology, const std::string& text);
};
