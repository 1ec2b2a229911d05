/*
 * Builds the DXR 64 form, which has no communication pages. It hands one fieldbus colour to the
 * decode, output, reference code, sensor and switch pages, then calls PagesMade.
 */
#include "tgraphicconfigdxr64form.h"

#include "qt/wincolor.h"
#include "statemarker.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xlaserpage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"

#include <QLabel>

TGraphicConfigDXR64Form::TGraphicConfigDXR64Form(QWidget* parent, const TDXR5xPageFactory& factory)
    : TDXR5xForm(parent, "GraphicConfigDXR64Form", "gr_cfg_window_dxr_64_name")
{
    // The label stays hidden. Its colour is set from FieldbusColour through plat::WinColor and
    // read back with PanelColour, so every page gets the colour as the label stores it.
    DXR64ProfibusParameterColor = new QLabel(this);
    DXR64ProfibusParameterColor->setObjectName("DXR64ProfibusParameterColor");
    SetPanelColour(DXR64ProfibusParameterColor, plat::WinColor(FieldbusColour));
    DXR64ProfibusParameterColor->hide();
    const QColor fieldbus = PanelColour(DXR64ProfibusParameterColor);

    TSensorPageModel sensor{1, 2, 7};
    sensor.selectorColour = fieldbus;
    TSwitchPageModel switches;
    // Wide enough for the scroll bar beside the list's buttons.
    switches.listExtraWidth = 4;
    switches.listColour = fieldbus;

    using F = TDXR5xPageFactory;
    pages_.decode = F::Create(factory.decode, *this, pages_, fieldbus);
    pages_.output = F::Create(factory.output, *this, pages_, TDXR5xOutputPage::OutputChannel::Present, fieldbus);
    pages_.control = F::Create(factory.control, *this, pages_, TDXR5xControlPage::Laser::Present);
    pages_.referenceCode = F::Create(factory.referenceCode, *this, pages_, fieldbus);
    pages_.sensor = F::Create(factory.sensor, *this, pages_, sensor);
    // The laser page is made without reflector characters.
    pages_.laser = F::Create(factory.laser, *this, pages_, TDXR5xLaserPage::ReflectorCharacters::Absent);
    pages_.switchPage = F::Create(factory.switchPage, *this, pages_, 0, switches);
    // Runs after all seven pages are assigned.
    PagesMade();
}

void RegisterDXR64FormClass()
{
    RegisterDXR5xFormClass<TGraphicConfigDXR64Form>();
}
