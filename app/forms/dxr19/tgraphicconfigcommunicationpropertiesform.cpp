/*
 * Builds the serial framing dialog. Nine framing controls are laid out as a two-by-two prefix
 * block, a central address field and a two-by-two postfix block, each bound to the matching entry
 * of DXR19FramingPaths. A framing monitor strip sits below them. Index 4 is the numeric address
 * and the other eight are combos. DisplayValuesExecute runs after init and after every edit: it
 * reads the stored protocol, collects the values the dialog shows, enables the address only for
 * the addressed protocol and passes the composed texts to the monitor.
 */
#include "tgraphicconfigcommunicationpropertiesform.h"

#include "parameterstate.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>

#include <array>

namespace {

// The label and the editor are both 136 wide, so the columns step by 152 (136 + 16): 3, 155, then
// 429, 581 for the postfixes.
constexpr int ControlWidth = 136;

} // namespace

TGraphicConfigCommunicationPropertiesForm::TGraphicConfigCommunicationPropertiesForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigCommunicationPropertiesForm", QStringLiteral("Framing"),
                           QSize(759, 238))
{
    CommunicationPropertiesDeviceProtocolFramingGroupBox =
        Group(this, "CommunicationPropertiesDeviceProtocolFramingGroupBox", {10, 10, 740, 115});
    QGroupBox* framing = CommunicationPropertiesDeviceProtocolFramingGroupBox;
    // Caption above, editor below; bound in the order of the framing values.
    const auto place = [this, framing](auto* control) {
        control->SetCmpLabelPosition(lpTop);
        control->SetCmpLabelSize(ControlWidth);
        control->SetCmpComponentSize(ControlWidth);
        return control;
    };
    // Index i pairs names, at, DXR19FramingPaths and the controls array in DisplayValuesExecute,
    // so all four must keep the same order.
    const std::array<const char*, DXR19FramingValueCount> names{
        "FramingTransmitPrefix1",  "FramingTransmitPrefix2", "FramingReceivePrefix1",
        "FramingReceivePrefix2",   "FramingAddress",         "FramingTransmitPostfix1",
        "FramingTransmitPostfix2", "FramingReceivePostfix1", "FramingReceivePostfix2"};
    // The prefixes fill rows y 15 and 60 at x 3 and 155, the postfixes fill the same rows at 429
    // and 581, and the address sits at 307, y 42, between the two rows.
    const std::array<QPoint, DXR19FramingValueCount> at{QPoint{3, 15},   QPoint{155, 15}, QPoint{3, 60},
                                                        QPoint{155, 60}, QPoint{307, 42}, QPoint{429, 15},
                                                        QPoint{581, 15}, QPoint{429, 60}, QPoint{581, 60}};
    // Slot 4 stays null because the address is a numeric control, not a combo.
    std::array<TZEB_CfgCombo*, DXR19FramingValueCount> combos{};
    for (size_t i = 0; i < names.size(); ++i) {
        const int x = at[i].x();
        const int y = at[i].y();
        if (i == 4)
            FramingAddress = place(Bound<TZEB_CfgNumeric>(framing, names[i], DXR19FramingPaths[i], x, y, 0, 0, 0));
        else
            combos[i] = place(Bound<TZEB_CfgCombo>(framing, names[i], DXR19FramingPaths[i], x, y, 0, 0, 0));
    }
    FramingTransmitPrefix1 = combos[0];
    FramingTransmitPrefix2 = combos[1];
    FramingReceivePrefix1 = combos[2];
    FramingReceivePrefix2 = combos[3];
    FramingTransmitPostfix1 = combos[5];
    FramingTransmitPostfix2 = combos[6];
    FramingReceivePostfix1 = combos[7];
    FramingReceivePostfix2 = combos[8];
    // These override the 136 that place set, because the address needs a narrower label and
    // editor.
    FramingAddress->SetCmpLabelSize(110);
    FramingAddress->SetCmpComponentSize(80);
    // It stays disabled until DisplayValuesExecute finds the addressed protocol.
    FramingAddress->setEnabled(false);

    CommunicationMonitorGroupBox = Group(this, "CommunicationMonitorGroupBox", {10, 134, 740, 60});
    monitor_ = TDXR19FramingMonitor::Create(CommunicationMonitorGroupBox, 15, 35, 25, MonitorGap);
    // The named label members copy the monitor's pointers, and monitor_ keeps using them through
    // Show.
    CommunicationMonitorTransmitLabel = monitor_.transmit;
    CommunicationMonitorReceiveLabel = monitor_.receive;
    CommunicationMonitorTransmitPrefixLabel = monitor_.txPrefix;
    CommunicationMonitorReceivePrefixLabel = monitor_.rxPrefix;
    CommunicationMonitorAddressLabel = monitor_.address;
    CommunicationMonitorDataLabel = monitor_.data;
    CommunicationMonitorTransmitPostfixLabel = monitor_.txPostfix;
    CommunicationMonitorReceivePostfixLabel = monitor_.rxPostfix;

    Caption(this, "CONFIGURATION", "communication.serial_1.framing");
    Caption(framing, "CONFIGURATION", "communication.serial_1.framing");
}

void TGraphicConfigCommunicationPropertiesForm::InitExecute(QObject* sender)
{
    // The controls must hold their loaded values before the monitor reads them.
    InitControlExecute(sender);
    DisplayValuesExecute();
}

// Each edit redraws the monitor, so it follows values that have not yet been accepted.
void TGraphicConfigCommunicationPropertiesForm::EditStep(TZEB_CfgBase*)
{
    DisplayValuesExecute();
}

void TGraphicConfigCommunicationPropertiesForm::DisplayValuesExecute()
{
    // What the layout lacks counts as no protocol, no character and address 0.
    const VlCfgConfigLayout::Parameter* protocol = FindParameterByPath(DXR19ProtocolPath);
    // With no protocol parameter in the layout, the dialog behaves as for a protocol without an
    // address.
    const bool addressed = protocol && ActualNumber(*protocol) == DXR19AddressedProtocol;
    std::array<int, DXR19FramingValueCount> values{};
    const std::array<const TZEB_CfgRanged*, DXR19FramingValueCount> controls{
        FramingTransmitPrefix1,  FramingTransmitPrefix2,  FramingReceivePrefix1,  FramingReceivePrefix2, FramingAddress,
        FramingTransmitPostfix1, FramingTransmitPostfix2, FramingReceivePostfix1, FramingReceivePostfix2};
    // A control whose path is not in the layout leaves its slot at 0.
    for (size_t i = 0; i < controls.size(); ++i)
        if (FindParameterByPath(controls[i]->CmpCfgManName()))
            values[i] = controls[i]->CmpValueActual();
    FramingAddress->setEnabled(addressed);
    // The address field and the monitor's address part both follow the same addressed flag.
    monitor_.Show(ComposeDXR19FramingTexts(TDXR19Framing::FromValues(values)), addressed);
}
