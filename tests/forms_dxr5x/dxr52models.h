/*
 * Dxr52Model gives the shared fixture the DXR 52's type code, sample layout and form registration;
 * Dxr52Sample opens it.
 */
#pragma once

#include "modelfixture.h"
#include "tgraphicconfigdxr52form.h"

inline const Dxr5xModel Dxr52Model{TGraphicConfigDXR52Form::TypeCode, "dxr52/dxr52v0301.cfg", "Slide",
                                   RegisterDXR52FormClass, "dxr52"};

class Dxr52Sample : public Dxr5xModelFixture {
protected:
    Dxr52Sample() : Dxr5xModelFixture(Dxr52Model) {}
};
