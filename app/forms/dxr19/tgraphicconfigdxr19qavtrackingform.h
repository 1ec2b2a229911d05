#pragma once

// The conveyor tracking of a DXR 19: the distances to the focus and to the object sensor, the
// tolerance mode and the fixed tolerance, shown only for the fixed mode.

#include "tdxr19propertydialog.h"

class QGroupBox;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

class TGraphicConfigDXR19QAVTrackingForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR19QAVTrackingForm(QWidget* parent = nullptr);

    QGroupBox* TrackingGroupBox;
    TZEB_CfgNumeric* Focus;
    TZEB_CfgNumeric* Object;
    TZEB_CfgCombo* ToleranceMode;
    TZEB_CfgNumeric* FixTolerance;

    void InitControlExecute(QObject* sender) override;
    // By the mode shown: 1 hides the fixed tolerance (box 110, dialog 197), 2 shows it (143, 230).
    void DisplayParameterExecute();

protected:
    void EditStep(TZEB_CfgBase*) override { DisplayParameterExecute(); }
};
