#pragma once

// The graphical form of the DXR 70 and DXR 71 readers (device types 0x700, 0x710): the DXR 14's
// pages without the oscillating mirror under the DXR 70 profile, with its own decode property
// dialogs.

#include "tdxr14familyform.h"

#include <cstdint>

class TGraphicConfigDXR70Form : public TDXR14FamilyForm {
    Q_OBJECT
public:
    static constexpr std::uint16_t TypeCode = 0x700;
    static constexpr std::uint16_t DXR71TypeCode = 0x710;

    explicit TGraphicConfigDXR70Form(QWidget* parent = nullptr);
};

// The DXR 70's profile.
const TDXR14Profile& DXR70Profile();

// The form class of type codes 0x700 and 0x710 for the graphical configuration manager.
void RegisterDXR70FormClass();
