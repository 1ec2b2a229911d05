/*
 * Builds the DXR 52 form: the same seven pages as the DXR 51 plus a second switch page, several of
 * them made with arguments of their own.
 */
#include "tgraphicconfigdxr52form.h"

#include "tdxr5xcommunicationpage.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"

TGraphicConfigDXR52Form::TGraphicConfigDXR52Form(QWidget* parent, const TDXR5xPageFactory& factory)
    : TDXR5xForm(parent, "GraphicConfigDXR52Form", "gr_cfg_window_dxr_52_name")
{
    using F = TDXR5xPageFactory;
    pages_.decode = F::Create(factory.decode, *this, pages_);
    // The output channel here and the laser on the next line are both passed as Absent.
    pages_.output = F::Create(factory.output, *this, pages_, TDXR5xOutputPage::OutputChannel::Absent);
    pages_.control = F::Create(factory.control, *this, pages_, TDXR5xControlPage::Laser::Absent);
    pages_.communication = F::Create(factory.communication, *this, pages_, 0, "Communication");
    pages_.referenceCode = F::Create(factory.referenceCode, *this, pages_, QColor(), 2);
    // The sensor page gets a model built from 2, 6 and 6, with picturesBeyondMenu turned off
    // before the model is passed.
    TSensorPageModel sensors{2, 6, 6};
    sensors.picturesBeyondMenu = false;
    pages_.sensor = F::Create(factory.sensor, *this, pages_, sensors);
    // Two switch pages, made with 0 and 1, fill switchPage and switch2; PagesMade runs after both.
    pages_.switchPage = F::Create(factory.switchPage, *this, pages_, 0);
    pages_.switch2 = F::Create(factory.switch2, *this, pages_, 1);
    PagesMade();
}

void RegisterDXR52FormClass()
{
    RegisterDXR5xFormClass<TGraphicConfigDXR52Form>();
}
