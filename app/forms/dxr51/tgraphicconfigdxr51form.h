#pragma once

// The graphical form of the DXR 51 reader (device type 0x510): the seven pages of the DXR 5x/6x
// family on the family's frame, one host interface, one switching input and output, no laser.

#include "tdxr5xform.h"

#include <cstdint>

class TGraphicConfigDXR51Form : public TDXR5xForm {
    Q_OBJECT
public:
    static constexpr std::uint16_t TypeCode = 0x510;

    explicit TGraphicConfigDXR51Form(QWidget* parent = nullptr, const TDXR5xPageFactory& factory = {});
};

// The form class of type code 0x510 for the graphical configuration manager.
void RegisterDXR51FormClass();
