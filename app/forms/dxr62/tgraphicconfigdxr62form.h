#pragma once

// The graphical form of the DXR 62 reader (device type 0x620): the DXR 5x/6x pages with one host
// interface, two switching inputs, two switching outputs and the laser.

#include "tdxr5xform.h"

#include <cstdint>

class TGraphicConfigDXR62Form : public TDXR5xForm {
    Q_OBJECT
public:
    static constexpr std::uint16_t TypeCode = 0x620;

    explicit TGraphicConfigDXR62Form(QWidget* parent = nullptr, const TDXR5xPageFactory& factory = {});
};

// The form class of type code 0x620 for the graphical configuration manager.
void RegisterDXR62FormClass();
