#pragma once

// The graphical form of the DXR 14 reader (device type 0x140): nine pages of plain widgets, the
// older generation's page classes under the DXR 14 profile, the oscillating mirror among them.

#include "tdxr14familyform.h"

#include <cstdint>

class TGraphicConfigDXR14Form : public TDXR14FamilyForm {
    Q_OBJECT
public:
    static constexpr std::uint16_t TypeCode = 0x140;

    explicit TGraphicConfigDXR14Form(QWidget* parent = nullptr);
};

// The form class of type code 0x140 for the graphical configuration manager.
void RegisterDXR14FormClass();
