#include "tdxr5xswitchpage.h"

#include "dragarrow.h"
#include "qt/picturewidget.h"
#include "refreshdispatch.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// The pulse diagram starts this far right of the pulse-delay control's left edge.
constexpr int PulseStartOffset = 4;

} // namespace

TSwitchDiagramGeometry TSwitchDiagramGeometry::Of(int pulseDelayLeft, int pulseWidthArrowTop)
{
    TSwitchDiagramGeometry g;
    g.SwitchPulseWidthStart = pulseDelayLeft + PulseStartOffset;
    g.SwitchPulseWidthArrowY = pulseWidthArrowTop;
    g.SwitchPulseDelayStart = g.SwitchPulseWidthStart + g.SwitchPulseWidthRange;
    return g;
}

TDXR5xSwitchPage::TDXR5xSwitchPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages)
    : TFormPage(form, "Switch1", QStringLiteral("Switch1")), pages_(pages)
{
    Switch1GroupBox = Named<QGroupBox>(Sheet(), "Switch1GroupBox", {10, 6, 532, 333});
    QWidget* box = Switch1GroupBox;
    Switch1Image = NamedPicture(box, "Switch1Image", {2, 15, 528, 316});
    Switch1FunctionPanel = Named<QWidget>(box, "Switch1FunctionPanel", {20, 20, 275, 250});
    // The design shows the palette; the first full display hides it.
    Switch1FunctionPanel->setProperty("Tag", 1);
    for (int n = 1; n <= FunctionCount; ++n) {
        QLabel* label =
            Named<QLabel>(Switch1FunctionPanel, QStringLiteral("Switch1FunctionLabel") + QString::number(n));
        label->setGeometry(5, 5 + (n - 1) * 24, 260, 17);
        Switch1FunctionLabel[n - 1] = label;
    }
    Switch1ActivationPanelLabel = Named<QLabel>(box, "Switch1ActivationPanelLabel", {20, 20, 150, 17});
    Switch1DeactivationPanelLabel = Named<QLabel>(box, "Switch1DeactivationPanelLabel", {20, 170, 150, 17});
    Switch1PortImage = NamedPicture(box, "Switch1PortImage", {490, 90, 32, 32});
    Switch1SignalInvert = Named<TZEB_CfgBit>(box, "Switch1SignalInvert");
    Switch1SignalInvert->SetCmpLabelSize(120);
    Switch1SignalInvert->move(330, 60);
    Switch1PulseWidth = Named<TZEB_CfgNumeric>(box, "Switch1PulseWidth");
    Switch1PulseWidth->SetCmpLabelSize(0);
    Switch1PulseWidth->SetCmpComponentSize(70);
    Switch1PulseWidth->move(330, 210);
    Switch1PulseDelay = Named<TZEB_CfgNumeric>(box, "Switch1PulseDelay");
    Switch1PulseDelay->SetCmpLabelSize(0);
    Switch1PulseDelay->SetCmpComponentSize(70);
    Switch1PulseDelay->move(270, 150);
    Switch1PulseDelay->hide();
    Switch1PulseWidthArrow = CreateArrowImage(box, "Switch1PulseWidthArrow", 274, 186);
    Switch1PulseDelayArrow = CreateArrowImage(box, "Switch1PulseDelayArrow", 274, 134);
    Switch1PulseDelayArrow->hide();

    Geometry = TSwitchDiagramGeometry::Of(Switch1PulseDelay->x(), Switch1PulseWidthArrow->y());

    Caption(Sheet(), "CONFIGURATION", "switch.switch0");
    static constexpr const char* events[FunctionCount] = {
        "stop_decoding", "start_decoding", "pos_ref_code_1", "neg_ref_code_1",   "good_read",
        "bad_read",      "pos_ref_code_2", "neg_ref_code_2", "bad_auto_control", "good_auto_control"};
    for (int i = 0; i < FunctionCount; ++i)
        Caption(Switch1FunctionLabel[i], "CONFIGURATION", std::string("switch.switch0.activation.") + events[i]);
    Caption(Switch1ActivationPanelLabel, "CONFIGURATION", "switch.switch0.activation");
    Caption(Switch1DeactivationPanelLabel, "CONFIGURATION", "switch.switch0.deactivation");
    Caption(Switch1PortImage, "CONFIGURATION", "switch.switch0", TCaption::Kind::Hint);

    Bind(Switch1SignalInvert, "switch.switch0.inversion");
    Bind(Switch1PulseWidth, "switch.switch0.pulse_duration");
    Bind(Switch1PulseDelay, "switch.switch0.delay");
}

void TDXR5xSwitchPage::DisplayPageSwitchExecute(QObject* sender)
{
    if (sender == Sheet())
        DisplayFrame("switch", BoundControls(), nullptr);
}

void TDXR5xSwitchPage::SwitchZoomInFunctionPanelExecute(QObject*) {}

void TDXR5xSwitchPage::RefreshSection(const std::string& path, bool& handled)
{
    if (PathContains(path, "SWITCH.SWITCH0")) {
        handled = true;
        DisplayPageSwitchExecute(Sheet());
    }
    if (!handled)
        DisplayPageSwitchExecute(Sheet());
}
