#pragma once

// The focus tier assignment of a DXR 19: how many tiers are valid and, for each of the 32 tiers, the
// distance configuration it uses.

#include "tdxr19propertydialog.h"

#include <array>

class QGroupBox;
class TZEB_CfgNumeric;

class TGraphicConfigDXR19FocustiersConfigurationForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    static constexpr int TierCount = 32;
    static constexpr int TiersPerRow = 8;

    explicit TGraphicConfigDXR19FocustiersConfigurationForm(QWidget* parent = nullptr);

    QGroupBox* ValidConfigurationIndexGroupBox;
    TZEB_CfgNumeric* ValidConfigurationIndex;
    QGroupBox* DistanceConfigurationGroupBox;
    // Tier n + 1 at index n.
    std::array<TZEB_CfgNumeric*, TierCount> DistanceConfigurationIndex{};
};
