#pragma once

// The Multinet-Master page of the NX 90 form: the unit's operate mode (three boxes used as one
// three-way choice), the multinet's last slave address, and the settings of the mode chosen, multi
// scan or collect mode, in one of two groups at the same place.

#include "statemarker.h"
#include "tformpage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TNX90MultinetMasterPage : public TFormPage {
    Q_OBJECT
public:
    explicit TNX90MultinetMasterPage(TGraphicConfigFormBase& form);

    // A value control of the page with its label and marking panel.
    template <class W>
    struct Row {
        W* control = nullptr;
        QLabel* label = nullptr;
        TStateMarker panel;
    };

    QGroupBox* MultiNetMasterGroupBox;
    QGroupBox* MultiNetMasterOperateModeGroupBox;
    // Without additional functions (carrying SYSTEM.KS3_OPERATE_MODE), multi-scan master, collector.
    std::array<Row<QCheckBox>, 3> OperateMode;
    QGroupBox* MultiNetMasterPropertyGroupBox;
    Row<QLineEdit> MultiNetMasterLastSlaveAddress;
    QGroupBox* MultiNetMasterMultiScanGroupBox;
    Row<QCheckBox> MultiNetMasterMultiScanOutputAfterDecodeOff;
    Row<QComboBox> MultiNetMasterMultiScanDecodeMessageCharackter;
    Row<QLineEdit> MultiNetMasterMultiScanLastSlaveAdress;
    Row<QLineEdit> MultiNetMasterMultiScanUltraTimeout;
    QGroupBox* MultiNetMasterCollectorGroupBox;
    Row<QCheckBox> MultiNetMasterCollectorWordMode;
    Row<QCheckBox> MultiNetMasterCollectorMultipleAnswerPerSlave;
    Row<QCheckBox> MultiNetMasterCollectorTelegrammLengthOutput;
    Row<QCheckBox> MultiNetMasterCollectorBlockLengthOutput;
    Row<QComboBox> MultiNetMasterCollectorWordAlignCharacter;
    Row<QComboBox> MultiNetMasterCollectorSeparatorCharacter;
    Row<QLineEdit> MultiNetMasterCollectorMaxTelegrammLength;
    Row<QLineEdit> MultiNetMasterCollectorNumberOfDigits;
    Row<QLineEdit> MultiNetMasterMultiScanDuration;

    void InitLanguage() override;

    void DisplayPageMultinetExecute();
    // The user's click on one of the three operate-mode boxes: the mode it stands for is written.
    void MultiNetMasterOperateModeWithoutAdditionalFunctionsClick(QCheckBox* sender);
    // Leaving one of the six edits (or Enter in the last slave address): its number, clamped into the
    // limits, is written; an empty edit or one holding no number writes nothing.
    void ChangeMultinetParameterExecute(QLineEdit* sender);

private:
    void DisplayBox(const Row<QCheckBox>& row);
    void DisplayCharacter(const Row<QComboBox>& row);
    void DisplayEdit(const Row<QLineEdit>& row);
    void ShowMark(std::uint8_t state, const TStateMarker& panel);

    bool operateModeBusy_ = false;
};
