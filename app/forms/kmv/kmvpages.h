#pragma once

// The pages of a positioning form. The form makes them in its tab order and keeps them here, so that
// a page can reach a neighbour (the Control page's symbol opens the Logging page, the switch legend
// follows the limits of the Monitoring page). The sensor and switch pages are the ones the DXR 5x/6x
// forms use; no page of that family is there for them.

#include "dxr5xpages.h"
#include "kmvformmodel.h"

#include <functional>

class TGraphicConfigFormBase;
class TKMVControlPage;
class TKMVLoggingPage;
class TKMVMonitoringPage;
class TKMVOutputPage;
class TDXR5xSensorPage;
class TDXR5xSwitchPage;

struct TKMVPages {
    TKMVControlPage* control = nullptr;
    TKMVLoggingPage* logging = nullptr;
    TKMVMonitoringPage* monitoring = nullptr;
    // None on the fieldbus models.
    TKMVOutputPage* output = nullptr;
    TDXR5xSensorPage* sensor = nullptr;
    TDXR5xSwitchPage* switchPage = nullptr;
    // What the shared pages are given: all empty.
    TDXR5xPages shared;
};

// How a form makes its pages; an empty entry makes the form's own page (a test puts its own
// subclasses in).
struct TKMVPageFactory {
    template <class Page>
    using Make = std::function<Page*(TGraphicConfigFormBase& form, const TKMVPages& pages, const TKMVFormModel& model)>;

    Make<TKMVControlPage> control;
    Make<TKMVLoggingPage> logging;
    Make<TKMVMonitoringPage> monitoring;
    Make<TKMVOutputPage> output;
    Make<TDXR5xSensorPage> sensor;
    Make<TDXR5xSwitchPage> switchPage;
};
