#pragma once

// The graphical form of the DXR 61 reader (device type 0x610): the DXR 5x/6x pages with two host
// interfaces, one switching input and output, and the laser.

#include "tdxr5xform.h"

#include <cstdint>

class TGraphicConfigDXR61Form : public TDXR5xForm {
    Q_OBJECT
public:
    static constexpr std::uint16_t TypeCode = 0x610;

    explicit TGraphicConfigDXR61Form(QWidget* parent = nullptr, const TDXR5xPageFactory& factory = {});
};

// The form class of type code 0x610 for the graphical configuration manager.
void RegisterDXR61FormClass();
