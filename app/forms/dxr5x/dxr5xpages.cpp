/*
 * Lists a form's pages by walking the members in a fixed order and dropping the null pointers of
 * pages the model leaves out, so callers only ever get pages that exist.
 */
#include "dxr5xpages.h"

#include "tdxr5xcommunicationpage.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xlaserpage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"

std::vector<TFormPage*> TDXR5xPages::InTabOrder() const
{
    std::vector<TFormPage*> pages;
    // This list fixes the order InTabOrder returns, so moving an entry changes the tab order for
    // every model.
    for (TFormPage* page : std::initializer_list<TFormPage*>{decode, output, control, communication, communication1,
                                                             referenceCode, sensor, laser, switchPage, switch2})
        if (page)
            pages.push_back(page);
    return pages;
}

std::vector<TDXR5xSwitchPage*> TDXR5xPages::Switches() const
{
    std::vector<TDXR5xSwitchPage*> switches;
    for (TDXR5xSwitchPage* page : {switchPage, switch2})
        if (page)
            switches.push_back(page);
    return switches;
}
