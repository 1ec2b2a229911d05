/*
 * Names the DXR 62 sample model, with its configuration file and registration, and a fixture that
 * loads it for each test.
 */
#pragma once

#include "modelfixture.h"
#include "tgraphicconfigdxr62form.h"

inline const Dxr5xModel Dxr62Model{TGraphicConfigDXR62Form::TypeCode, "dxr62/dxr62v0100.cfg", "Hopper",
                                   RegisterDXR62FormClass, "dxr62"};

class Dxr62Sample : public Dxr5xModelFixture {
protected:
    Dxr62Sample() : Dxr5xModelFixture(Dxr62Model) {}
};
