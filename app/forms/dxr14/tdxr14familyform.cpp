/*
 * Builds one reader model's configuration window, whose pages sit in a tab control that wraps its
 * tabs onto several rows. The constructor creates the pages in a fixed order, and PageList returns
 * them in that same order. A full redraw calls each page's display method in turn. When one
 * parameter changes, its path is looked up in a table of path sections, and only the pages tied to
 * the matching section are redrawn. The oscillating-mirror page is created, listed and refreshed
 * only when the model asks for it.
 */
#include "tdxr14familyform.h"

#include "captiontable.h"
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

TDXR14FamilyForm::TDXR14FamilyForm(const TDXR14FormModel& model, QWidget* parent)
    : TGraphicConfigFormBase(parent), model_(model)
{
    setObjectName(model.objectName);
    resize(585, 602);
    // Eight or nine tabs do not fit one row of 560 pixels: they wrap onto rows, every caption whole.
    GraphicConfigPageControl = new plat::MultiRowTabWidget(this);
    GraphicConfigPageControl->setObjectName("GraphicConfigPageControl");
    GraphicConfigPageControl->resize(PageControlSize);
    GraphicConfigPageControl->setIconSize(QSize(16, 16));
    SetPageControl(GraphicConfigPageControl);

    // model.profile is dereferenced here, so it must be set before the form is built.
    const TDXR14Profile& profile = *model.profile;
    // The decode and output pages receive the pages_ struct itself, which is still mostly empty at
    // this point; they see the entries filled in below once the constructor has finished.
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
    // The two switch pages share the profile and differ only in their index, 0 or 1.
    pages_.switches = {new TDXR14SwitchPage(*this, profile, 0), new TDXR14SwitchPage(*this, profile, 1)};
    if (model.oscilatedMirror)
        pages_.oscilatedMirror = new TDXR14OscilatedMirrorPage(*this);
    // This loop runs after every page has been built, so it covers every tab the control holds by
    // then.
    for (int i = 0; i < GraphicConfigPageControl->count(); ++i)
        SetTabImageIndex(GraphicConfigPageControl->widget(i), -1);
    GraphicConfigPageControl->setCurrentIndex(0);
}

// The order here matches the construction order, and the oscillating-mirror page is added only
// when the model has one.
std::vector<TFormPage*> TDXR14FamilyForm::PageList() const
{
    const TDXR14Pages& p = pages_;
    std::vector<TFormPage*> list{p.decode,        p.output, p.control,     p.communication,
                                 p.referenceCode, p.sensor, p.switches[0], p.switches[1]};
    if (p.oscilatedMirror)
        list.push_back(p.oscilatedMirror);
    return list;
}

void TDXR14FamilyForm::InitLanguageExecute(QObject* sender)
{
    ApplyCaptions({{this, "GR_CFG_MAIN_WINDOW", model_.titleKey}});
    TGraphicConfigFormBase::InitLanguageExecute(sender);
    // The pages are laid out below one row of tabs.
    static_cast<plat::MultiRowTabWidget*>(GraphicConfigPageControl)->FitRows(PageControlSize, 1);
    FormResize();
}

void TDXR14FamilyForm::RefreshAndDisplayGUIWithGivenParameterExecute(QObject*)
{
    const TDXR14Pages& p = pages_;
    p.decode->DisplayDecodeParameterExecute();
    p.output->DisplayPageOutputExecute();
    // The Control page's picture reads the Sensor page's inversion box.
    p.sensor->DisplayPageSensorExecute();
    p.control->DisplayPageControlExecute();
    p.communication->DisplayPageCommunicationExecute();
    p.referenceCode->DisplayPageReferenceCodeExecute();
    for (TDXR14SwitchPage* page : p.switches)
        page->DisplayPageSwitchExecute();
    if (p.oscilatedMirror)
        p.oscilatedMirror->DisplayPageOscilatedMirrorExecute();
}

// CONTROL and SENSOR share one handler, which redraws the sensor page before the control page. The
// labels-to-decode path has its own entry, which redraws only the output formatter monitor.
void TDXR14FamilyForm::RefreshPagesForChangedParameter(std::string path)
{
    const TDXR14Pages& p = pages_;
    const auto sensorAndControl = [&p](const std::string&, bool&) {
        p.sensor->DisplayPageSensorExecute();
        p.control->DisplayPageControlExecute();
    };
    TRefreshTable sections{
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
    };
    // The mirror section is added only when the page exists, so its handler never dereferences a
    // null page.
    if (p.oscilatedMirror)
        sections.push_back({"OSCILATED_MIRROR", [&p](const std::string&, bool&) {
                                p.oscilatedMirror->DisplayPageOscilatedMirrorExecute();
                            }});
    RunRefreshSections(sections, path);
}
