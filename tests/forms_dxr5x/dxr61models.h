/*
 * Dxr61Model gives the shared fixture the DXR 61's type code, sample layout and form registration;
 * Dxr61Sample opens it.
 */
#pragma once

#include "modelfixture.h"
#include "tgraphicconfigdxr61form.h"

inline const Dxr5xModel Dxr61Model{TGraphicConfigDXR61Form::TypeCode, "dxr61/dxr61v0100.cfg", "Ramp",
                                   RegisterDXR61FormClass, "dxr61"};

class Dxr61Sample : public Dxr5xModelFixture {
protected:
    Dxr61Sample() : Dxr5xModelFixture(Dxr61Model) {}
};
