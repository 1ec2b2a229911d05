#pragma once

// The output properties of a DXR 19: buffering and label output time, the format mask, the error
// string, the test string and the sort method, with the Odette filter and the sort code length list
// behind their own property buttons. The test string's group shrinks to its check box while it is
// off, and the groups below it follow.

#include "tdxr19propertydialog.h"

class QGroupBox;
class QLabel;
class TZEB_CfgBit;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;
class TZEB_CfgString;

class TGraphicConfigDXR19OutputPropertyForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    static constexpr int SortByCodeLengthList = 4;

    explicit TGraphicConfigDXR19OutputPropertyForm(QWidget* parent = nullptr);

    QGroupBox* OutputPropertiesGeneralGroupBox;
    TZEB_CfgBit* OutputPropertiesGeneralBufferOutput;
    TZEB_CfgCombo* OutputPropertiesGeneralLabelOutput;
    QGroupBox* OutputPropertiesFormatMaskGroupBox;
    TZEB_CfgCombo* OutputPropertiesFormatMaskFillCharacter;
    TZEB_CfgString* OutputPropertiesFormatMaskInfo;
    QGroupBox* OutputPropertiesErrorStringGroupBox;
    TZEB_CfgNumeric* OutputPropertiesErrorStringLength;
    TZEB_CfgCombo* OutputPropertiesErrorStringOutputMode;
    TZEB_CfgCombo* OutputPropertiesErrorStringErrorState;
    QGroupBox* OutputPropertiesTestStringGroupBox;
    TZEB_CfgBit* OutputPropertiesTestStringEnabled;
    TZEB_CfgString* OutputPropertiesTestStringInfo;
    TZEB_CfgNumeric* OutputPropertiesTestStringIntervall;
    QLabel* OutputPropertiesTestStringIntervallUnit;
    QGroupBox* OutputPropertiesOdetteGroupBox;
    TStateMarker OdetteFilterConfigurationErrorPanel;
    QPushButton* OdetteFilterConfigurationButton;
    QGroupBox* OutputPropertiesSortGroupBox;
    TZEB_CfgCombo* OutputPropertiesSortMethod;
    TStateMarker OutputPropertiesSortMethodCodeLengthListErrorPanel;
    QPushButton* OutputPropertiesSortMethodCodeLengthListButton;

    void InitControlExecute(QObject* sender) override;
    // The code length list button by the sort method, the test string's height, the groups below it
    // and the dialog's height; by the values shown.
    void DisplayPropertyExecute();
    void DisplayOdettePropertyStateExecute();
    void DisplayCodeLengthPropertyStateExecute();
    // The two sub-dialogs; what their OK writes stays written whatever this dialog ends with.
    void OdetteFilterConfigurationButtonClick();
    void OutputPropertiesSortMethodCodeLengthListButtonClick();

protected:
    std::vector<TZEB_CfgBase*> CommitOrder() const override;
    void EditStep(TZEB_CfgBase* sender) override;
};
