/*
 * Builds the shared DXR 5x/6x frame around a multi-row tab control of 560 x 401 and drives its
 * pages through their initialisation, full redisplay and per-path refresh. The set of pages is
 * held in pages_; decode, output, sensor, control and reference-code pages are used unchecked,
 * while the two communication pages and the laser page are checked for null first. Sections builds
 * a table from a path key to a handler, and RunRefreshSections uses it for each changed parameter.
 */
#include "tdxr5xform.h"

#include "captiontable.h"
#include "statemarker.h"
#include "tdxr5xcommunicationpage.h"
#include "tdxr5xcontrolpage.h"
#include "tdxr5xdecodepage.h"
#include "tdxr5xlaserpage.h"
#include "tdxr5xoutputpage.h"
#include "tdxr5xreferencecodepage.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"

#include "qt/multirowtabs.h"

#include <QTabWidget>

namespace {

// The same size is used for the initial resize and for fitting the tab rows after the captions are
// applied.
const QSize PageControlSize(560, 401);

} // namespace

TDXR5xForm::TDXR5xForm(QWidget* parent, const char* objectName, const char* captionKey)
    : TGraphicConfigFormBase(parent), captionKey_(captionKey)
{
    setObjectName(QString::fromLatin1(objectName));
    resize(585, 659);
    // Where a model's tabs do not fit one row of 560 pixels they wrap onto rows, every caption whole.
    GraphicConfigPageControl = new plat::MultiRowTabWidget(this);
    GraphicConfigPageControl->setObjectName("GraphicConfigPageControl");
    GraphicConfigPageControl->resize(PageControlSize);
    GraphicConfigPageControl->setIconSize(QSize(16, 16));
    SetPageControl(GraphicConfigPageControl);
}

void TDXR5xForm::PagesMade()
{
    // Tab pictures are cleared after all pages have been added, so every tab added by the model's
    // constructor is covered.
    for (int i = 0; i < GraphicConfigPageControl->count(); ++i)
        SetTabImageIndex(GraphicConfigPageControl->widget(i), -1);
    GraphicConfigPageControl->setCurrentIndex(0);
}

void TDXR5xForm::InitLanguageExecute(QObject*)
{
    // The window caption is set first, then every page's captions in tab order.
    ApplyCaptions({{this, "GR_CFG_MAIN_WINDOW", captionKey_}});
    for (TFormPage* page : pages_.InTabOrder())
        page->InitLanguage();
    // The pages are laid out below one row of tabs.
    static_cast<plat::MultiRowTabWidget*>(GraphicConfigPageControl)->FitRows(PageControlSize, 1);
    FormResize();
}

void TDXR5xForm::InitComponentExecute(QObject*)
{
    for (TFormPage* page : pages_.InTabOrder())
        page->InitComponent();
}

void TDXR5xForm::InitComponentWidthParametersExecute(QObject*)
{
    // Only the output page has width-dependent parameters to set up.
    pages_.output->InitComponentPageOutputWidthParametersExecute();
}

void TDXR5xForm::RefreshAndDisplayGUIWithGivenParameterExecute(QObject*)
{
    const TDXR5xPages& p = pages_;
    p.decode->DisplayDecodeParameterExecute();
    p.output->DisplayPageOutputExecute();
    p.sensor->DisplayPageSensorExecute();
    p.control->DisplayPageControlExecute();
    // A model may have none, one or both communication pages; null entries are skipped.
    for (TDXR5xCommunicationPage* page : {p.communication, p.communication1})
        if (page)
            page->DisplayPageCommunicationExecute();
    p.referenceCode->DisplayPageReferenceCodeExecute();
    if (p.laser)
        p.laser->DisplayPageLaserExecute();
    // Each switch page is redisplayed, then its zoom-in function panel is applied.
    for (TDXR5xSwitchPage* page : p.Switches()) {
        page->DisplayPageSwitchExecute(page->Sheet());
        page->SwitchZoomInFunctionPanelExecute(page->Sheet());
    }
}

void TDXR5xForm::RefreshPagesForChangedParameter(std::string path)
{
    RunRefreshSections(Sections(), path);
}

TRefreshTable TDXR5xForm::Sections() const
{
    const TDXR5xPages& p = pages_;
    // The lambdas capture p, a reference to the member pages_, so the table is valid only while
    // the form exists.
    TRefreshTable sections{
        {"DECODE", [&p](const std::string& changed, bool& handled) { p.decode->RefreshSection(changed, handled); }},
        {"OUTPUT", [&p](const std::string& changed, bool& handled) { p.output->RefreshSection(changed, handled); }},
        {"CONTROL",
         [&p](const std::string&, bool&) {
             // Any CONTROL path redraws the sensor and control pages whole; the path and the
             // handled flag are not used.
             p.sensor->DisplayPageSensorExecute();
             p.control->DisplayPageControlExecute();
         }},
    };
    // The COMMUNICATION entry exists only when the model has at least one communication page.
    if (p.communication || p.communication1)
        sections.push_back({"COMMUNICATION", [&p](const std::string&, bool&) {
                                for (TDXR5xCommunicationPage* page : {p.communication, p.communication1})
                                    if (page)
                                        page->DisplayPageCommunicationExecute();
                            }});
    sections.push_back({"REFERENCE_CODE", [&p](const std::string& changed, bool& handled) {
                            p.referenceCode->RefreshSection(changed, handled);
                        }});
    sections.push_back(
        {"SENSOR", [&p](const std::string& changed, bool& handled) { p.sensor->RefreshSection(changed, handled); }});
    if (p.laser)
        sections.push_back({"LASER", [&p](const std::string&, bool&) {
                                p.laser->DisplayPageLaserExecute();
                                p.control->DisplayPageControlExecute();
                            }});
    // Each output's own path redraws its tab; any other switch path redraws them all.
    sections.push_back({"SWITCH", [&p](const std::string& changed, bool& handled) {
                            const std::vector<TDXR5xSwitchPage*> switches = p.Switches();
                            for (TDXR5xSwitchPage* page : switches)
                                if (PathContains(changed, ("SWITCH.SWITCH" + std::to_string(page->Output)).c_str())) {
                                    handled = true;
                                    page->DisplayPageSwitchExecute(page->Sheet());
                                }
                            if (!handled)
                                for (TDXR5xSwitchPage* page : switches)
                                    page->DisplayPageSwitchExecute(page->Sheet());
                        }});
    return sections;
}
