#pragma once

// The ten code lengths by which a DXR 19 sorts its codes when the sort method asks for the list.

#include "tdxr19propertydialog.h"

#include <array>

class QGroupBox;
class TZEB_CfgNumeric;

class TGraphicConfigDXR19SortCodeLengthListForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    static constexpr int LengthCount = 10;

    explicit TGraphicConfigDXR19SortCodeLengthListForm(QWidget* parent = nullptr);

    QGroupBox* CodeListLengthGroupBox;
    // Length1 to Length10.
    std::array<TZEB_CfgNumeric*, LengthCount> Length{};
};
