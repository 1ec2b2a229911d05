/*
 * Builds the NX 90 form as a tab widget holding a Communication page and a Multinet-Master page,
 * and registers a factory for it under type code 0xB00. The constructor creates both pages in a
 * fixed order, and PageList returns them in that same order. A full refresh redraws both pages. A
 * changed parameter path redraws only the pages whose names occur in it. RegisterNX90FormClass is
 * what lets the graphical configuration manager create this form from its type code.
 */
#include "tgraphicconfignx90form.h"

#include "captiontable.h"
#include "devicegraphicalconfigurationmanager.h"
#include "dialogopener.h"
#include "tdxr14communicationpage.h"
#include "tgraphicconfignx90communicationpropertiesform.h"
#include "tnx90multinetmasterpage.h"

#include <QTabWidget>

TGraphicConfigNX90Form::TGraphicConfigNX90Form(QWidget* parent) : TGraphicConfigFormBase(parent)
{
    setObjectName("GraphicConfigNX90Form");
    resize(585, 489);
    GraphicConfigPageControl = new QTabWidget(this);
    GraphicConfigPageControl->setObjectName("GraphicConfigPageControl");
    GraphicConfigPageControl->setGeometry(12, 74, PageControlSize.width(), PageControlSize.height());
    GraphicConfigPageControl->setIconSize(QSize(16, 16));
    SetPageControl(GraphicConfigPageControl);

    ListDialogClass<TGraphicConfigNX90CommunicationPropertiesForm>();
    TCommunicationPageSetup communication;
    communication.autoAddress = true;
    // The Communication page gets a factory rather than a dialog, and the factory builds the NX 90
    // framing dialog under whatever parent the caller passes.
    communication.dialog = [](QWidget* parent) -> TFramingPropertiesForm* {
        return new TGraphicConfigNX90CommunicationPropertiesForm(parent);
    };
    Communication = new TDXR14CommunicationPage(*this, communication);
    MultiNetMaster = new TNX90MultinetMasterPage(*this);
    // Each tab in PageList is given image index -1, so both tabs start alike.
    for (TFormPage* page : PageList())
        SetTabImageIndex(page->Sheet(), -1);
    // The form opens on the first tab.
    GraphicConfigPageControl->setCurrentIndex(0);
}

std::vector<TFormPage*> TGraphicConfigNX90Form::PageList() const
{
    // Changing this order changes the order in which the constructor's loop visits the tabs.
    return {Communication, MultiNetMaster};
}

void TGraphicConfigNX90Form::InitLanguageExecute(QObject* sender)
{
    // The window caption comes from the NX 90 name key, and the base then captions everything
    // else.
    ApplyCaptions({{this, "GR_CFG_MAIN_WINDOW", "gr_cfg_window_nx_90_name"}});
    TGraphicConfigFormBase::InitLanguageExecute(sender);
}

void TGraphicConfigNX90Form::RefreshAndDisplayGUIWithGivenParameterExecute(QObject*)
{
    // Communication is redrawn first, then the multinet page.
    Communication->DisplayPageCommunicationExecute();
    MultiNetMaster->DisplayPageMultinetExecute();
}

void TGraphicConfigNX90Form::RefreshPagesForChangedParameter(std::string path)
{
    // Paths are matched by substring. For example, "MULTINET.LAST_SLAVE_ADDRESS" redraws only the
    // multinet page, while a path holding both "COMMUNICATION" and "SYSTEM" redraws both pages.
    if (path.find("COMMUNICATION") != std::string::npos)
        Communication->DisplayPageCommunicationExecute();
    // Once, however many of the page's names the path holds.
    for (const char* name : {"MULTINET", "MULTI_SCAN", "COLLECT_MODE", "SYSTEM"})
        if (path.find(name) != std::string::npos) {
            MultiNetMaster->DisplayPageMultinetExecute();
            break;
        }
}

void RegisterNX90FormClass()
{
    // The manager is given this type code together with a lambda that builds the form under the
    // parent it is handed.
    DeviceGraphicalConfigurationManager::RegisterFormClass(
        TGraphicConfigNX90Form::TypeCode,
        [](QWidget* parent) -> TGraphicConfigFormBase* { return new TGraphicConfigNX90Form(parent); });
}
