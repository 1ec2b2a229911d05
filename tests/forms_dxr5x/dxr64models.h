/*
 * Names the DXR 64 sample model and a fixture that loads it, where Form() gives the loaded form as
 * its DXR 64 type.
 */
#pragma once

#include "modelfixture.h"
#include "tgraphicconfigdxr64form.h"

inline const Dxr5xModel Dxr64Model{TGraphicConfigDXR64Form::TypeCode, "dxr64/dxr64v0100.cfg", "Sorter",
                                   RegisterDXR64FormClass, "dxr64"};

class Dxr64Sample : public Dxr5xModelFixture {
protected:
    Dxr64Sample() : Dxr5xModelFixture(Dxr64Model) {}
    TGraphicConfigDXR64Form& Form() { return *qobject_cast<TGraphicConfigDXR64Form*>(form); }
};
