#pragma once

// The DXR 70 of the sample project the build stages (device "Chute" of DEFAULT.DCT), its form open.

#include "support/qt/oldgenformfixture.h"
#include "tgraphicconfigdxr70form.h"

class Dxr70Fixture : public OldGenFormFixture<TGraphicConfigDXR70Form> {
protected:
    Dxr70Fixture()
        : OldGenFormFixture("PlantChute", "dxr70/dxr70v0100.cfg", TGraphicConfigDXR70Form::TypeCode,
                            RegisterDXR70FormClass)
    {}
};
