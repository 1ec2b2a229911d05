#include "tgraphicconfigdxr14form.h"

#include "captiontable.h"
#include "devicegraphicalconfigurationmanager.h"
#include "dialogopener.h"
#include "refreshdispatch.h"
#include "tdxr14communicationpage.h"
#include "tdxr14controlpage.h"
#include "tdxr14decodepage.h"
#include "tdxr14oscilatedmirrorpage.h"
#include "tdxr14outputpage.h"
#include "tdxr14referencecodepage.h"
#include "tdxr14sensorpage.h"
#include "tdxr14switchpage.h"
#include "tframingpropertiesform.h"

#include "qt/multirowtabs.h"

#include <QTabWidget>

TGraphicConfigDXR14Form::TGraphicConfigDXR14Form(QWidget* parent) : TGraphicConfigFormBase(parent)
{
    setObjectName("GraphicConfigDXR14Form");
    resize(585, 602);
    // Nine tabs do not fit one row of 560 pixels: they wrap onto rows, every caption whole.
    GraphicConfigPageControl = new plat::MultiRowTabWidget(this);
    GraphicConfigPageControl->setObjectName("GraphicConfigPageControl");
    GraphicConfigPageControl->resize(PageControlSize);
    GraphicConfigPageControl->setIconSize(QSize(16, 16));
    SetPageControl(GraphicConfigPageControl);

    const TDXR14Profile& profile = DXR14Profile();
    pages_.decode = new TDXR14DecodePage(*this, pages_, profile);
    pages_.output = new TDXR14OutputPage(*this, pages_, profile);
    pages_.control = new TDXR14ControlPage(*this, pages_);
    ListDialogClass<TGraphicConfigDXR14CommunicationPropertiesForm>();
    TCommunicationPageSetup communication;
    communication.dialog = [](QWidget* parent) -> TFramingPropertiesForm* {
        return new TGraphicConfigDXR14CommunicationPropertiesForm(parent);
    };
    pages_.communication = new TDXR14CommunicationPage(*this, communication);
    pages_.referenceCode = new TDXR14ReferenceCodePage(*this, pages_);
    pages_.sensor = new TDXR14SensorPage(*this, pages_, profile);
    pages_.switches = {new TDXR14SwitchPage(*this, profile, 0), new TDXR14SwitchPage(*this, profile, 1)};
    pages_.oscilatedMirror = new TDXR14OscilatedMirrorPage(*this);
    for (int i = 0; i < GraphicConfigPageControl->count(); ++i)
        SetTabImageIndex(GraphicConfigPageControl->widget(i), -1);
    GraphicConfigPageControl->setCurrentIndex(0);
}

std::vector<TFormPage*> TGraphicConfigDXR14Form::PageList() const
{
    const TDXR14Pages& p = pages_;
    return {p.decode, p.output,      p.control,     p.communication,  p.referenceCode,
            p.sensor, p.switches[0], p.switches[1], p.oscilatedMirror};
}

void TGraphicConfigDXR14Form::InitLanguageExecute(QObject*)
{
    ApplyCaptions({{this, "GR_CFG_MAIN_WINDOW", "gr_cfg_window_dxr_14_name"}});
    for (TFormPage* page : PageList())
        page->InitLanguage();
    // The pages are laid out below one row of tabs.
    static_cast<plat::MultiRowTabWidget*>(GraphicConfigPageControl)->FitRows(PageControlSize, 1);
    FormResize();
}

void TGraphicConfigDXR14Form::InitComponentExecute(QObject*)
{
    for (TFormPage* page : PageList())
        page->InitComponent();
}

void TGraphicConfigDXR14Form::InitComponentWidthParametersExecute(QObject*)
{
    for (TFormPage* page : PageList())
        page->InitComponentWidthParameters();
}

void TGraphicConfigDXR14Form::RefreshAndDisplayGUIWithGivenParameterExecute(QObject*)
{
    const TDXR14Pages& p = pages_;
    p.decode->DisplayDecodeParameterExecute();
    p.output->DisplayPageOutputExecute();
    p.sensor->DisplayPageSensorExecute();
    p.control->DisplayPageControlExecute();
    p.communication->DisplayPageCommunicationExecute();
    p.referenceCode->DisplayPageReferenceCodeExecute();
    for (TDXR14SwitchPage* page : p.switches)
        page->DisplayPageSwitchExecute();
    p.oscilatedMirror->DisplayPageOscilatedMirrorExecute();
}

void TGraphicConfigDXR14Form::RefreshPagesForChangedParameter(std::string path)
{
    const TDXR14Pages& p = pages_;
    const auto sensorAndControl = [&p](const std::string&, bool&) {
        p.sensor->DisplayPageSensorExecute();
        p.control->DisplayPageControlExecute();
    };
    const TRefreshTable sections{
        {"DECODE", [&p](const std::string&, bool&) { p.decode->DisplayDecodeParameterExecute(); }},
        {"DECODE.PROPERTY.LABELS_TO_DECODE",
         [&p](const std::string&, bool&) { p.output->DisplayOutputFormatterMonitorExecute(); }},
        {"OUTPUT", [&p](const std::string&, bool&) { p.output->DisplayPageOutputExecute(); }},
        {"CONTROL", sensorAndControl},
        {"COMMUNICATION", [&p](const std::string&, bool&) { p.communication->DisplayPageCommunicationExecute(); }},
        {"REFERENCE_CODE", [&p](const std::string&, bool&) { p.referenceCode->DisplayPageReferenceCodeExecute(); }},
        {"SENSOR", sensorAndControl},
        {"SWITCH",
         [&p](const std::string&, bool&) {
             for (TDXR14SwitchPage* page : p.switches)
                 page->DisplayPageSwitchExecute();
         }},
        {"OSCILATED_MIRROR",
         [&p](const std::string&, bool&) { p.oscilatedMirror->DisplayPageOscilatedMirrorExecute(); }},
    };
    RunRefreshSections(sections, path);
}

void RegisterDXR14FormClass()
{
    DeviceGraphicalConfigurationManager::RegisterFormClass(
        TGraphicConfigDXR14Form::TypeCode,
        [](QWidget* parent) -> TGraphicConfigFormBase* { return new TGraphicConfigDXR14Form(parent); });
}
