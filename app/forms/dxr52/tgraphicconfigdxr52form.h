#pragma once

// The graphical form of the DXR 52 reader (device type 0x520): the DXR 5x/6x pages with one host
// interface, two switching inputs and two switching outputs, and no laser.

#include "tdxr5xform.h"

#include <cstdint>

class TGraphicConfigDXR52Form : public TDXR5xForm {
    Q_OBJECT
public:
    static constexpr std::uint16_t TypeCode = 0x520;

    explicit TGraphicConfigDXR52Form(QWidget* parent = nullptr, const TDXR5xPageFactory& factory = {});
};

// The form class of type code 0x520 for the graphical configuration manager.
void RegisterDXR52FormClass();
