// The chartparts package: the graph component, two place-holder components and their pictures.
// The program only takes pictures from it; a form designer calls the registration.
#include "palette.h"
#include "tzeb_testcomponent.h"
#include "tzeb_vl8graph.h"

extern "C" __attribute__((visibility("default"))) void ChartpartsRegister()
{
    Zeb_graph::Register();
    Zeb_vl8graph::Register();
    Zeb_testcomponent::Register();
}
