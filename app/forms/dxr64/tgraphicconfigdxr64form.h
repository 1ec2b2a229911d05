#pragma once

// The graphical form of the DXR 64 fieldbus reader (device type 0x640): the DXR 61's pages without
// the host interfaces. The controls whose values the fieldbus sets carry the fieldbus colour.

#include "tdxr5xform.h"

#include <cstdint>

class QLabel;

class TGraphicConfigDXR64Form : public TDXR5xForm {
    Q_OBJECT
public:
    static constexpr std::uint16_t TypeCode = 0x640;
    // The colour of what the fieldbus sets, 0x00BBGGRR.
    static constexpr std::uint32_t FieldbusColour = 0xEEE095;

    explicit TGraphicConfigDXR64Form(QWidget* parent = nullptr, const TDXR5xPageFactory& factory = {});

    // Never shown: only its colour is used.
    QLabel* DXR64ProfibusParameterColor;
};

// The form class of type code 0x640 for the graphical configuration manager.
void RegisterDXR64FormClass();
