/*
 * Assembles the DXR 19 frame: a multi-row tab control, then twelve pages built through the factory
 * into pages_, each given the form and the shared page set. Language setup, component
 * initialisation and full display walk the pages. A changed parameter path is dispatched through a
 * table of section names to the pages that show it. Registration gives the configuration manager
 * one constructor per type code.
 */
#include "tgraphicconfigdxr19form.h"

#include "captiontable.h"
#include "devicegraphicalconfigurationmanager.h"
#include "qt/multirowtabs.h"
#include "refreshdispatch.h"
#include "statemarker.h"
#include "tdxr19auxiliaryinterfacepage.h"
#include "tdxr19communicationpage.h"
#include "tdxr19controlpage.h"
#include "tdxr19decodepage.h"
#include "tdxr19devicepage.h"
#include "tdxr19focuspage.h"
#include "tdxr19limitspage.h"
#include "tdxr19oscilatedmirrorpage.h"
#include "tdxr19outputpage.h"
#include "tdxr19referencecodepage.h"
#include "tdxr19sensorpage.h"
#include "tdxr19switchpage.h"

#include <QTabWidget>

#include <algorithm>

TGraphicConfigDXR19Form::TGraphicConfigDXR19Form(QWidget* parent, std::uint16_t typeCode,
                                                 const TDXR19PageFactory& factory)
    : TGraphicConfigFormBase(parent)
{
    setObjectName("GraphicConfigDXR19Form");
    resize(585, 659);
    // Set before any page is built, so pages_ already carries the type code when it is handed to
    // each page.
    pages_.typeCode = typeCode;
    // Twelve tabs wrap onto rows, every caption whole.
    GraphicConfigPageControl = new plat::MultiRowTabWidget(this);
    GraphicConfigPageControl->setObjectName("GraphicConfigPageControl");
    GraphicConfigPageControl->resize(PageControlSize);
    GraphicConfigPageControl->setIconSize(QSize(16, 16));
    SetPageControl(GraphicConfigPageControl);

    using F = TDXR19PageFactory;
    // Built in the same order that PageList returns.
    pages_.decode = F::Create(factory.decode, *this, pages_);
    pages_.output = F::Create(factory.output, *this, pages_);
    pages_.focus = F::Create(factory.focus, *this, pages_);
    pages_.device = F::Create(factory.device, *this, pages_);
    pages_.control = F::Create(factory.control, *this, pages_);
    pages_.communication = F::Create(factory.communication, *this, pages_);
    pages_.auxiliaryInterface = F::Create(factory.auxiliaryInterface, *this, pages_);
    pages_.referenceCode = F::Create(factory.referenceCode, *this, pages_);
    pages_.limits = F::Create(factory.limits, *this, pages_);
    pages_.switchPage = F::Create(factory.switchPage, *this, pages_);
    pages_.sensor = F::Create(factory.sensor, *this, pages_);
    pages_.oscilatedMirror = F::Create(factory.oscilatedMirror, *this, pages_);
    // Every tab starts with image index -1.
    for (int i = 0; i < GraphicConfigPageControl->count(); ++i)
        SetTabImageIndex(GraphicConfigPageControl->widget(i), -1);
    GraphicConfigPageControl->setCurrentIndex(0);
}

std::vector<TFormPage*> TGraphicConfigDXR19Form::PageList() const
{
    const TDXR19Pages& p = pages_;
    return {p.decode,        p.output, p.focus,      p.device, p.control,        p.communication, p.auxiliaryInterface,
            p.referenceCode, p.limits, p.switchPage, p.sensor, p.oscilatedMirror};
}

void TGraphicConfigDXR19Form::InitLanguageExecute(QObject* sender)
{
    // Only the two registered codes get a window caption. Qav chooses between the plain and QAV
    // names, and any other code keeps its caption.
    if (pages_.typeCode == DXR19TypeCode || pages_.typeCode == DXR19QAVTypeCode)
        ApplyCaptions({{this, "GR_CFG_MAIN_WINDOW",
                        pages_.Qav() ? "gr_cfg_window_dxr_19_qav_name" : "gr_cfg_window_dxr_19_name"}});
    TGraphicConfigFormBase::InitLanguageExecute(sender);
    // The pages keep their room when the captions of a language need a third row of tabs.
    static_cast<plat::MultiRowTabWidget*>(GraphicConfigPageControl)->FitRows(PageControlSize, 2);
    // Runs after FitRows, since the tab rows may have changed height.
    FormResize();
}

void TGraphicConfigDXR19Form::InitComponentExecute(QObject*)
{
    // The Device page binds nothing.
    for (TFormPage* page : PageList())
        if (page != pages_.device)
            page->InitComponent();
}

void TGraphicConfigDXR19Form::RefreshAndDisplayGUIWithGivenParameterExecute(QObject*)
{
    const TDXR19Pages& p = pages_;
    // The whole display runs in tab order; each page shows its current values.
    p.decode->DisplayDecodeParameterExecute();
    p.output->DisplayPageOutputExecute();
    p.focus->DisplayPageFocusExecute();
    p.device->DisplayPageDeviceExecute();
    p.control->DisplayPageControlExecute();
    p.communication->DisplayPageCommunicationExecute();
    p.auxiliaryInterface->DisplayPageAuxiliaryInterfaceExecute();
    p.referenceCode->DisplayPageReferenceCodeExecute();
    p.limits->DisplayPageLimitsExecute();
    p.switchPage->DisplayPageSwitchExecute();
    p.sensor->DisplayPageSensorExecute();
    p.oscilatedMirror->DisplayPageOscilatedMirrorExecute();
}

void TGraphicConfigDXR19Form::RefreshPagesForChangedParameter(std::string path)
{
    const TDXR19Pages& p = pages_;
    using Path = const std::string&;
    // Each entry pairs a section name with a handler that receives the changed path and a shared
    // handled flag. Some handlers delegate to a page's RefreshSection, which may set the flag;
    // others redisplay a whole page.
    const TRefreshTable sections{
        {"OEM_DECODE", [&p](Path changed, bool& handled) { p.decode->RefreshSection(changed, handled); }},
        {"OEM_OUTPUT", [&p](Path, bool&) { p.output->DisplayPageOutputExecute(); }},
        {"OEM_FOCUS",
         [&p](Path, bool&) {
             // A focus change also redisplays the oscillated mirror page, which shows focus values
             // too.
             p.focus->DisplayPageFocusExecute();
             p.oscilatedMirror->DisplayPageOscilatedMirrorExecute();
         }},
        {"OEM_DEVICE",
         [&p](Path, bool&) {
             // A device change likewise redisplays the oscillated mirror page.
             p.device->DisplayPageDeviceExecute();
             p.oscilatedMirror->DisplayPageOscilatedMirrorExecute();
         }},
        {"OEM_CONTROL", [&p](Path changed, bool& handled) { p.control->RefreshSection(changed, handled); }},
        {"COMMUNICATION", [&p](Path changed, bool& handled) { p.communication->RefreshSection(changed, handled); }},
        {"OEM_REFERENCE_CODE",
         [&p](Path, bool& handled) {
             // Redisplays the whole page only when nothing earlier has marked the change handled.
             if (!handled)
                 p.referenceCode->DisplayPageReferenceCodeExecute();
         }},
        {"OEM_SWITCH.REFERENCE",
         [&p](Path, bool& handled) {
             if (!handled)
                 p.limits->DisplayPageLimitsExecute();
         }},
        {"OEM_SWITCH", [&p](Path changed, bool& handled) { p.switchPage->RefreshSection(changed, handled); }},
        {"OEM_SENSOR", [&p](Path changed, bool& handled) { p.sensor->RefreshSection(changed, handled); }},
        {"OEM_OM",
         [&p](Path, bool& handled) {
             // The same guard applies here; when it passes, both the mirror and the device page
             // are redisplayed.
             if (handled)
                 return;
             p.oscilatedMirror->DisplayPageOscilatedMirrorExecute();
             p.device->DisplayPageDeviceExecute();
         }},
    };
    // Matching and calling the entries is left to RunRefreshSections.
    RunRefreshSections(sections, path);
}

void RegisterDXR19FormClass()
{
    // The lambda captures the code, so each form built by the manager knows its variant and uses
    // the default page factory.
    for (const std::uint16_t code : {DXR19TypeCode, DXR19QAVTypeCode})
        DeviceGraphicalConfigurationManager::RegisterFormClass(
            code,
            [code](QWidget* parent) -> TGraphicConfigFormBase* { return new TGraphicConfigDXR19Form(parent, code); });
}
