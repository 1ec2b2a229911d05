#pragma once

// The eight distance configurations of a DXR 19, one row each: focus position, mirror amplitude and
// the code position range. While the user edits, each row's lowest code position stays at or below
// its highest.

#include "tdxr19propertydialog.h"

#include <array>

class QGroupBox;
class QLabel;
class TZEB_CfgNumeric;

class TGraphicConfigDXR19FocuDistanceCfgForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    static constexpr int DistanceCount = 8;

    struct Distance {
        QGroupBox* box = nullptr;
        QLabel* label = nullptr;
        TZEB_CfgNumeric* focusPosition = nullptr;
        TZEB_CfgNumeric* amplitude = nullptr;
        TZEB_CfgNumeric* minimum = nullptr;
        TZEB_CfgNumeric* maximum = nullptr;
    };

    explicit TGraphicConfigDXR19FocuDistanceCfgForm(QWidget* parent = nullptr);

    QLabel* FocusPositionLabel;
    QLabel* OscilatedMirroeAmplitudeLabel;
    QLabel* MinimumCodePositionLabel;
    QLabel* MaximumCodePositionLabel;
    // Distance n + 1 at index n.
    std::array<Distance, DistanceCount> Distances;

    void CheckMinMaxValuesExecute(TZEB_CfgBase* sender);

protected:
    void EditStep(TZEB_CfgBase* sender) override { CheckMinMaxValuesExecute(sender); }
};
