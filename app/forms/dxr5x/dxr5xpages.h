#pragma once

// The pages of a DXR 5x/6x form. A form creates them in its tab order and keeps them here, so that
// a page can run a neighbour's display where a change touches both. A model leaves out the pages it
// does not have.

#include <functional>
#include <utility>
#include <vector>

class TFormPage;
class TGraphicConfigFormBase;
class TDXR5xDecodePage;
class TDXR5xOutputPage;
class TDXR5xControlPage;
class TDXR5xCommunicationPage;
class TDXR5xReferenceCodePage;
class TDXR5xSensorPage;
class TDXR5xLaserPage;
class TDXR5xSwitchPage;

struct TDXR5xPages {
    TDXR5xDecodePage* decode = nullptr;
    TDXR5xOutputPage* output = nullptr;
    TDXR5xControlPage* control = nullptr;
    TDXR5xCommunicationPage* communication = nullptr;
    // The second host interface.
    TDXR5xCommunicationPage* communication1 = nullptr;
    TDXR5xReferenceCodePage* referenceCode = nullptr;
    TDXR5xSensorPage* sensor = nullptr;
    TDXR5xLaserPage* laser = nullptr;
    TDXR5xSwitchPage* switchPage = nullptr;
    // The second switching output.
    TDXR5xSwitchPage* switch2 = nullptr;

    // The pages the model has, in tab order.
    std::vector<TFormPage*> InTabOrder() const;
    // The switch pages the model has, the first output first.
    std::vector<TDXR5xSwitchPage*> Switches() const;
};

// How a form makes its pages; an empty entry makes the page class itself with the form's options (a
// test puts its own subclasses in).
struct TDXR5xPageFactory {
    template <class Page>
    using Make = std::function<Page*(TGraphicConfigFormBase& form, const TDXR5xPages& pages)>;

    Make<TDXR5xDecodePage> decode;
    Make<TDXR5xOutputPage> output;
    Make<TDXR5xControlPage> control;
    Make<TDXR5xCommunicationPage> communication;
    Make<TDXR5xCommunicationPage> communication1;
    Make<TDXR5xReferenceCodePage> referenceCode;
    Make<TDXR5xSensorPage> sensor;
    Make<TDXR5xLaserPage> laser;
    Make<TDXR5xSwitchPage> switchPage;
    Make<TDXR5xSwitchPage> switch2;

    // The page of make, else the page class over form, pages and the model's options.
    template <class Page, class... Options>
    static Page* Create(const Make<Page>& make, TGraphicConfigFormBase& form, const TDXR5xPages& pages,
                        Options&&... options)
    {
        return make ? make(form, pages) : new Page(form, pages, std::forward<Options>(options)...);
    }
};
