#pragma once

// The pages of a DXR 5x/6x form. A form creates them in its tab order and keeps them here, so that
// a page can run a neighbour's display where a change touches both.

#include <functional>

class TGraphicConfigFormBase;
class TDXR5xDecodePage;
class TDXR5xOutputPage;
class TDXR5xControlPage;
class TDXR5xCommunicationPage;
class TDXR5xReferenceCodePage;
class TDXR5xSensorPage;
class TDXR5xSwitchPage;

struct TDXR5xPages {
    TDXR5xDecodePage* decode = nullptr;
    TDXR5xOutputPage* output = nullptr;
    TDXR5xControlPage* control = nullptr;
    TDXR5xCommunicationPage* communication = nullptr;
    TDXR5xReferenceCodePage* referenceCode = nullptr;
    TDXR5xSensorPage* sensor = nullptr;
    TDXR5xSwitchPage* switchPage = nullptr;
};

// How a form makes its pages; an empty entry makes the page class itself (a test puts its own
// subclasses in).
struct TDXR5xPageFactory {
    template <class Page>
    using Make = std::function<Page*(TGraphicConfigFormBase& form, const TDXR5xPages& pages)>;

    Make<TDXR5xDecodePage> decode;
    Make<TDXR5xOutputPage> output;
    Make<TDXR5xControlPage> control;
    Make<TDXR5xCommunicationPage> communication;
    Make<TDXR5xReferenceCodePage> referenceCode;
    Make<TDXR5xSensorPage> sensor;
    Make<TDXR5xSwitchPage> switchPage;

    // The page of make, else the page class over form and pages.
    template <class Page>
    static Page* Create(const Make<Page>& make, TGraphicConfigFormBase& form, const TDXR5xPages& pages)
    {
        return make ? make(form, pages) : new Page(form, pages);
    }
};
