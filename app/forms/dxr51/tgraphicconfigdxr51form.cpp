#include "tgraphicconfigdxr51form.h"

#include "captiontable.h"
#include "devicegraphicalconfigurationmanager.h"
#include "refreshdispatch.h"
#include "tdxr5xcommunicationpage.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"

#include <QTabWidget>

TGraphicConfigDXR51Form::TGraphicConfigDXR51Form(QWidget* parent, const TDXR5xPageFactory& factory)
    : TGraphicConfigFormBase(parent)
{
    setObjectName("GraphicConfigDXR51Form");
    resize(585, 659);
    GraphicConfigPageControl = new QTabWidget(this);
    GraphicConfigPageControl->setObjectName("GraphicConfigPageControl");
    GraphicConfigPageControl->resize(560, 401);
    GraphicConfigPageControl->setIconSize(QSize(16, 16));
    SetPageControl(GraphicConfigPageControl);

    pages_.decode = TDXR5xPageFactory::Create(factory.decode, *this, pages_);
    pages_.output = TDXR5xPageFactory::Create(factory.output, *this, pages_);
    pages_.control = TDXR5xPageFactory::Create(factory.control, *this, pages_);
    pages_.communication = TDXR5xPageFactory::Create(factory.communication, *this, pages_);
    pages_.referenceCode = TDXR5xPageFactory::Create(factory.referenceCode, *this, pages_);
    pages_.sensor = TDXR5xPageFactory::Create(factory.sensor, *this, pages_);
    pages_.switchPage = TDXR5xPageFactory::Create(factory.switchPage, *this, pages_);
    for (int i = 0; i < GraphicConfigPageControl->count(); ++i)
        SetTabImageIndex(GraphicConfigPageControl->widget(i), -1);
    GraphicConfigPageControl->setCurrentIndex(0);
}

void TGraphicConfigDXR51Form::InitLanguageExecute(QObject*)
{
    ApplyCaptions({{this, "GR_CFG_MAIN_WINDOW", "gr_cfg_window_dxr_51_name"}});
    for (TFormPage* page :
         std::initializer_list<TFormPage*>{pages_.decode, pages_.output, pages_.control, pages_.communication,
                                           pages_.referenceCode, pages_.sensor, pages_.switchPage})
        page->InitLanguage();
}

void TGraphicConfigDXR51Form::InitComponentExecute(QObject*)
{
    for (TFormPage* page :
         std::initializer_list<TFormPage*>{pages_.decode, pages_.output, pages_.control, pages_.communication,
                                           pages_.referenceCode, pages_.sensor, pages_.switchPage})
        page->InitComponent();
}

void TGraphicConfigDXR51Form::InitComponentWidthParametersExecute(QObject*)
{
    pages_.output->InitComponentPageOutputWidthParametersExecute();
}

void TGraphicConfigDXR51Form::RefreshAndDisplayGUIWithGivenParameterExecute(QObject*)
{
    pages_.decode->DisplayDecodeParameterExecute();
    pages_.output->DisplayPageOutputExecute();
    pages_.sensor->DisplayPageSensorExecute();
    pages_.control->DisplayPageControlExecute();
    pages_.communication->DisplayPageCommunicationExecute();
    pages_.referenceCode->DisplayPageReferenceCodeExecute();
    pages_.switchPage->DisplayPageSwitchExecute(pages_.switchPage->Sheet());
    pages_.switchPage->SwitchZoomInFunctionPanelExecute(pages_.switchPage->Sheet());
}

void TGraphicConfigDXR51Form::RefreshPagesForChangedParameter(std::string path)
{
    const TDXR5xPages& p = pages_;
    const TRefreshTable sections{
        {"DECODE", [&p](const std::string& changed, bool& handled) { p.decode->RefreshSection(changed, handled); }},
        {"OUTPUT", [&p](const std::string& changed, bool& handled) { p.output->RefreshSection(changed, handled); }},
        {"CONTROL",
         [&p](const std::string&, bool&) {
             p.sensor->DisplayPageSensorExecute();
             p.control->DisplayPageControlExecute();
         }},
        {"COMMUNICATION", [&p](const std::string&, bool&) { p.communication->DisplayPageCommunicationExecute(); }},
        {"REFERENCE_CODE",
         [&p](const std::string& changed, bool& handled) { p.referenceCode->RefreshSection(changed, handled); }},
        {"SENSOR", [&p](const std::string& changed, bool& handled) { p.sensor->RefreshSection(changed, handled); }},
        {"SWITCH", [&p](const std::string& changed, bool& handled) { p.switchPage->RefreshSection(changed, handled); }},
    };
    RunRefreshSections(sections, path);
}

void RegisterDXR51FormClass()
{
    DeviceGraphicalConfigurationManager::RegisterFormClass(
        TGraphicConfigDXR51Form::TypeCode,
        [](QWidget* parent) -> TGraphicConfigFormBase* { return new TGraphicConfigDXR51Form(parent); });
}
