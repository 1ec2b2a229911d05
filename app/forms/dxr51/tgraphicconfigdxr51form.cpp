/*
 * Builds the DXR 51 form on the DXR 5x frame by creating its seven pages from the factory, and
 * registers the form class.
 */
#include "tgraphicconfigdxr51form.h"

#include "tdxr5xcommunicationpage.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"

TGraphicConfigDXR51Form::TGraphicConfigDXR51Form(QWidget* parent, const TDXR5xPageFactory& factory)
    : TDXR5xForm(parent, "GraphicConfigDXR51Form", "gr_cfg_window_dxr_51_name")
{
    using F = TDXR5xPageFactory;
    // Each page is made from the factory with the form and pages_, in this order and with no extra
    // arguments. PagesMade runs only once all seven are set.
    pages_.decode = F::Create(factory.decode, *this, pages_);
    pages_.output = F::Create(factory.output, *this, pages_);
    pages_.control = F::Create(factory.control, *this, pages_);
    pages_.communication = F::Create(factory.communication, *this, pages_);
    pages_.referenceCode = F::Create(factory.referenceCode, *this, pages_);
    pages_.sensor = F::Create(factory.sensor, *this, pages_);
    pages_.switchPage = F::Create(factory.switchPage, *this, pages_);
    PagesMade();
}

void RegisterDXR51FormClass()
{
    // Registration goes through the family's template, instantiated for this form class.
    RegisterDXR5xFormClass<TGraphicConfigDXR51Form>();
}
