#include "tdxr5xoutputpage.h"

#include "parameterstate.h"
#include "refreshdispatch.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgstring.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// Ends the layout walk where the menu has no more entries.
struct WalkEnd {};

template <size_t N>
void CreateSlots(std::array<QToolButton*, N>& buttons, QWidget* parent, const char* prefix, QMenu* menu, int top)
{
    for (size_t i = 0; i < N; ++i) {
        auto* button = new QToolButton(parent);
        button->setObjectName(QString::fromLatin1(prefix) + QString::number(i + 1) + QStringLiteral("ToolButton"));
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setMenu(menu);
        button->setGeometry(3 + int(i) * 45, top, 37, 36);
        buttons[i] = button;
    }
}

// "MODE1" to "MODE<n>" of a group go into the buttons' tags; MODE1's items caption the menu.
template <size_t N>
void TagSlots(const Parameter& group, std::array<QToolButton*, N>& buttons, QMenu* menu)
{
    for (const Parameter* mode : group.GetParamList()) {
        for (size_t i = 0; i < N; ++i) {
            if (mode->GetName() != "MODE" + std::to_string(i + 1))
                continue;
            SetParameterTag(buttons[i], mode);
            if (i != 0 || !menu)
                continue;
            const QList<QAction*> items = menu->actions();
            const VlCfgConfigLayout::ParamList& choices = mode->GetParamList();
            for (size_t item = 0; item < choices.size(); ++item) {
                if (item >= size_t(items.size()))
                    throw WalkEnd{};
                items[int(item)]->setText(QString::fromLatin1(choices[item]->GetCaption()));
            }
        }
    }
}

} // namespace

TDXR5xOutputPage::TDXR5xOutputPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages)
    : TFormPage(form, "Output", QStringLiteral("Output")), pages_(pages)
{
    OutputGroupBox = Named<QGroupBox>(Sheet(), "OutputGroupBox", {10, 6, 532, 300});
    OutputHeaderLabel = Named<QLabel>(OutputGroupBox, "OutputHeaderLabel", {10, 12, 110, 17});
    LabelHeaderLabel = Named<QLabel>(OutputGroupBox, "LabelHeaderLabel", {130, 12, 180, 17});
    LabelFooterLabel = Named<QLabel>(OutputGroupBox, "LabelFooterLabel", {370, 12, 150, 17});
    OutputTitlePanelErrorPanel =
        AddMarker(OutputGroupBox, "OutputTitlePanelErrorPanel", "OutputTitlePanelErrorImage", OutputGroupBox);
    OutputTitlePanelErrorPanel.panel->setGeometry(3, 28, 110, 32);
    OutputLabelMainPanelErrorPanel =
        AddMarker(OutputGroupBox, "OutputLabelMainPanelErrorPanel", "OutputLabelMainPanelErrorImage", OutputGroupBox);
    OutputLabelMainPanelErrorPanel.panel->setGeometry(116, 28, 407, 32);
    OutputTitleHeaderPopupMenu =
        NamedMenu(Sheet(), "OutputTitleHeaderPopupMenu", "OutputTitleHeaderPopupMenuItem", TitleMenuItems);
    OutputLabelHeaderFooterPopupMenu =
        NamedMenu(Sheet(), "OutputLabelHeaderFooterPopupMenu", "OutputLabelHeaderFooterPopupMenuItem", LabelMenuItems);
    CreateSlots(OutputHeaderToolButton, OutputGroupBox, "OutputHeader", OutputTitleHeaderPopupMenu, 62);
    CreateSlots(LabelHeaderToolButton, OutputGroupBox, "LabelHeader", OutputLabelHeaderFooterPopupMenu, 100);
    CreateSlots(LabelFooterToolButton, OutputGroupBox, "LabelFooter", OutputLabelHeaderFooterPopupMenu, 138);
    for (QToolButton* button : OutputHeaderToolButton)
        button->hide();
    for (auto* buttons : {&LabelHeaderToolButton, &LabelFooterToolButton})
        for (QToolButton* button : *buttons)
            button->hide();
    AllMessagesInOneLine = Named<TZEB_CfgCombo>(OutputGroupBox, "AllMessagesInOneLine");
    AllMessagesInOneLine->SetCmpLabelSize(250);
    AllMessagesInOneLine->SetCmpComponentSize(250);
    AllMessagesInOneLine->move(3, 141);
    OutputMonitorScrollBox = Named<QScrollArea>(OutputGroupBox, "OutputMonitorScrollBox", {10, 175, 510, 115});
    OutputNoReadString = Named<TZEB_CfgString>(Sheet(), "OutputNoReadString");
    OutputNoReadString->SetCmpLabelSize(200);
    OutputNoReadString->move(13, 316);
    OutputPropertyErrorPanel = AddMarker(Sheet(), "OutputPropertyErrorPanel", "OutputPropertyErrorImage");
    OutputPropertyErrorPanel.panel->setGeometry(415, 317, 117, 23);
    OutputProperty = Named<QPushButton>(OutputPropertyErrorPanel.panel, "OutputProperty", {16, 1, 100, 21});

    Caption(Sheet(), "CONFIGURATION", "output");
    Caption(OutputHeaderLabel, "CONFIGURATION", "output.title_header_modes");
    Caption(LabelHeaderLabel, "CONFIGURATION", "output.label_header_modes");
    Caption(LabelFooterLabel, "CONFIGURATION", "output.label_footer_modes");
    Caption(OutputProperty, "BUTTONS", "properties");

    Bind(AllMessagesInOneLine, "output.formatter_modes.message_mode");
    Bind(OutputNoReadString, "output.error_string");
}

void TDXR5xOutputPage::InitComponent()
{
    ResetMarkers();
    BindControls(bindings_);
}

void TDXR5xOutputPage::InitComponentPageOutputWidthParametersExecute()
{
    try {
        const Parameter* output = CfgValueSource::Current().FindParameter("OUTPUT");
        if (!output || output->GetName() != "OUTPUT")
            return;
        for (const Parameter* group : output->GetParamList()) {
            if (group->GetParamList().empty())
                continue;
            if (group->GetName() == "TITLE_HEADER_MODES")
                TagSlots(*group, OutputHeaderToolButton, OutputTitleHeaderPopupMenu);
            else if (group->GetName() == "LABEL_HEADER_MODES")
                TagSlots(*group, LabelHeaderToolButton, OutputLabelHeaderFooterPopupMenu);
            else if (group->GetName() == "LABEL_FOOTER_MODES")
                TagSlots(*group, LabelFooterToolButton, nullptr);
        }
    } catch (...) {
        // Tags and captions set before stay.
    }
}

void TDXR5xOutputPage::DisplayPageOutputExecute()
{
    DisplayFrame(nullptr, {AllMessagesInOneLine}, [this] {
        DisplayOutputFormatterMonitorExecute();
        DisplayOutputPropertyStateExecute();
        OutputNoReadString->reInitFromCongigManager();
    });
}

void TDXR5xOutputPage::DisplayOutputFormatterMonitorExecute() {}

void TDXR5xOutputPage::DisplayOutputPropertyStateExecute() {}

void TDXR5xOutputPage::RefreshSection(const std::string& path, bool& handled)
{
    for (const char* key :
         {"OUTPUT.CHANEL", "OUTPUT.EQUAL_LENGTH_VALUE", "OUTPUT.DIFERENT_RESULT_OUTPUT", "OUTPUT.FORMATTER_MODES"}) {
        if (PathContains(path, key)) {
            handled = true;
            DisplayOutputPropertyStateExecute();
        }
    }
    // These two change the page as a whole.
    if (PathContains(path, "OUTPUT.FORMATTER_MODES.MESSAGE_MODE") ||
        PathContains(path, "OUTPUT.FORMATTER_MODES.LABEL_OUTPUT"))
        handled = false;
    if (!handled)
        DisplayPageOutputExecute();
}
