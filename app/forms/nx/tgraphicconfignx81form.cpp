/*
 * Builds the NX 81 form: a tab widget with two communication pages, one for each serial interface,
 * and their framing dialogs. Each page gets its setup (sheet key, address handling, data mode
 * marking) and a factory that opens the dialog tagged 0 or 1. A display request redraws both
 * pages, each guarded on its own. RegisterNX81FormClass registers a factory for the form under its
 * type code.
 */
#include "tgraphicconfignx81form.h"

#include "captiontable.h"
#include "devicegraphicalconfigurationmanager.h"
#include "dialogopener.h"
#include "qt/guardedslot.h"
#include "tdxr14communicationpage.h"
#include "tgraphicconfignx81communicationpropertiesform.h"

#include <QTabWidget>

namespace {

// The framing dialog of one interface; tag 1 leaves the address out.
TFramingPropertiesForm* FramingDialog(QWidget* parent, int tag)
{
    auto* dialog = new TGraphicConfigNX81CommunicationPropertiesForm(parent);
    dialog->Tag = tag;
    return dialog;
}

} // namespace

TGraphicConfigNX81Form::TGraphicConfigNX81Form(QWidget* parent) : TGraphicConfigFormBase(parent)
{
    setObjectName("GraphicConfigNX81Form");
    resize(585, 489);
    GraphicConfigPageControl = new QTabWidget(this);
    GraphicConfigPageControl->setObjectName("GraphicConfigPageControl");
    GraphicConfigPageControl->setGeometry(12, 74, PageControlSize.width(), PageControlSize.height());
    GraphicConfigPageControl->setIconSize(QSize(16, 16));
    SetPageControl(GraphicConfigPageControl);

    ListDialogClass<TGraphicConfigNX81CommunicationPropertiesForm>();
    // The first interface keeps the default names and serial and uses automatic addressing; the
    // second gets its own name prefix, serial and label keys, and no address.
    TCommunicationPageSetup first;
    first.sheetKey = "communication.serial_0";
    first.autoAddress = true;
    first.marking = TDataModeMarking::Nx81First;
    first.dialog = [](QWidget* parent) { return FramingDialog(parent, 0); };
    Communication = new TDXR14CommunicationPage(*this, first);
    TCommunicationPageSetup second;
    second.namePrefix = "DeviceCommunication";
    second.sheetKey = "communication.serial_1";
    second.serial = "SERIAL_1";
    second.labelKeyPrefix = "communication.serial_1";
    second.address = false;
    second.marking = TDataModeMarking::Nx81Second;
    second.dialog = [](QWidget* parent) { return FramingDialog(parent, 1); };
    DeviceCommunication = new TDXR14CommunicationPage(*this, second);
    // Both tabs get image index -1.
    for (TFormPage* page : PageList())
        SetTabImageIndex(page->Sheet(), -1);
    GraphicConfigPageControl->setCurrentIndex(0);
}

std::vector<TFormPage*> TGraphicConfigNX81Form::PageList() const
{
    return {Communication, DeviceCommunication};
}

void TGraphicConfigNX81Form::InitLanguageExecute(QObject* sender)
{
    ApplyCaptions({{this, "GR_CFG_MAIN_WINDOW", "gr_cfg_window_nx_81_name"}});
    TGraphicConfigFormBase::InitLanguageExecute(sender);
}

void TGraphicConfigNX81Form::RefreshAndDisplayGUIWithGivenParameterExecute(QObject*)
{
    // A failure on one interface's page leaves the other's display to run.
    plat::RunGuarded([this] { Communication->DisplayPageCommunicationExecute(); });
    plat::RunGuarded([this] { DeviceCommunication->DisplayPageCommunicationExecute(); });
}

// The match is case-sensitive: only paths holding "COMMUNICATION" in capitals refresh, and any
// other change leaves both pages as they are.
void TGraphicConfigNX81Form::RefreshPagesForChangedParameter(std::string path)
{
    // Either interface's change redraws both pages.
    if (path.find("COMMUNICATION") != std::string::npos)
        RefreshAndDisplayGUIWithGivenParameterExecute(nullptr);
}

void RegisterNX81FormClass()
{
    // Registers a factory for this form with the configuration manager under its type code.
    DeviceGraphicalConfigurationManager::RegisterFormClass(
        TGraphicConfigNX81Form::TypeCode,
        [](QWidget* parent) -> TGraphicConfigFormBase* { return new TGraphicConfigNX81Form(parent); });
}
