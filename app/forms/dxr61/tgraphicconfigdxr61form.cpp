/*
 * Builds the DXR 61 form by creating each page through the factory in a fixed order, then calls
 * PagesMade once all nine are in pages_.
 */
#include "tgraphicconfigdxr61form.h"

#include "tdxr5xcommunicationpage.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xlaserpage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"

TGraphicConfigDXR61Form::TGraphicConfigDXR61Form(QWidget* parent, const TDXR5xPageFactory& factory)
    : TDXR5xForm(parent, "GraphicConfigDXR61Form", "gr_cfg_window_dxr_61_name")
{
    using F = TDXR5xPageFactory;
    pages_.decode = F::Create(factory.decode, *this, pages_);
    pages_.output = F::Create(factory.output, *this, pages_, TDXR5xOutputPage::OutputChannel::Present);
    pages_.control = F::Create(factory.control, *this, pages_, TDXR5xControlPage::Laser::Present);
    // The two communication pages differ only in the number and name passed: 0 with Communication,
    // and 2 with Communication1.
    pages_.communication = F::Create(factory.communication, *this, pages_, 0, "Communication");
    pages_.communication1 = F::Create(factory.communication1, *this, pages_, 2, "Communication1");
    pages_.referenceCode = F::Create(factory.referenceCode, *this, pages_);
    pages_.sensor = F::Create(factory.sensor, *this, pages_, TSensorPageModel{1, 2, 7});
    pages_.laser = F::Create(factory.laser, *this, pages_);
    // Only the tab caption key differs from a default switch model.
    TSwitchPageModel switchModel;
    switchModel.tabCaptionKey = "switch";
    pages_.switchPage = F::Create(factory.switchPage, *this, pages_, 0, switchModel);
    // PagesMade follows every assignment, so it runs with all nine pages in place.
    PagesMade();
}

void RegisterDXR61FormClass()
{
    RegisterDXR5xFormClass<TGraphicConfigDXR61Form>();
}
