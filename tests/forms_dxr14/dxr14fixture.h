#pragma once

// The DXR 14 of the sample project the build stages (device "Dock" of DEFAULT.DCT), its form open.

#include "support/qt/oldgenformfixture.h"
#include "tgraphicconfigdxr14form.h"

class Dxr14Fixture : public OldGenFormFixture<TGraphicConfigDXR14Form> {
protected:
    Dxr14Fixture()
        : OldGenFormFixture("PlantDock", "dxr14/dxr14v0200.cfg", TGraphicConfigDXR14Form::TypeCode,
                            RegisterDXR14FormClass)
    {}
};
