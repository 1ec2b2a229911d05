/*
 * Builds and drives the NX 90 Multinet-Master page. The constructor lays out every row at fixed
 * pixel positions, binds each value control to a parameter path and attaches caption keys.
 * DisplayPageMultinetExecute first reads the operate mode through the first box's tag. It then
 * checks the box of that mode and reveals the matching lower group. After that it redraws every
 * other row through DisplayBox, DisplayCharacter and DisplayEdit. User input goes back through the
 * click and edit handlers, which write with CommitParameterValue.
 */
#include "tnx90multinetmasterpage.h"

#include "editevents.h"
#include "formbindings.h"
#include "plainbinding.h"
#include "plaincontrols.h"
#include "qt/guardedslot.h"
#include "tgraphicconfigformbase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

constexpr int RowStep = 24;
constexpr int RowTop = 20;
constexpr int LabelWidth = 330;
constexpr int ControlLeft = 345;

// A decimal number as typed or pasted, a sign allowed; none for anything else.
std::optional<std::int64_t> SignedNumber(const QString& text)
{
    bool ok = false;
    // Base 10 accepts a sign and digits, so "-5" gives -5. Text such as "5a", or a number beyond
    // the 64-bit range, leaves ok false and yields none.
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

// The tab is titled "Multinet-Master". Every widget is created by name under Sheet() at a fixed
// geometry.
TNX90MultinetMasterPage::TNX90MultinetMasterPage(TGraphicConfigFormBase& form)
    : TFormPage(form, "MultiNetMaster", QStringLiteral("Multinet-Master"))
{
    // This outer box is also the reference widget that ShowMark passes to every marker.
    MultiNetMasterGroupBox = Named<QGroupBox>(Sheet(), "MultiNetMasterGroupBox", {10, 6, 532, 362});
    QGroupBox* box = MultiNetMasterGroupBox;
    // Each control sits on a marker panel named after its row, "<name>ErrorPanel" with an image
    // "<name>ErrorImage".
    const auto panel = [&](QWidget* parent, const QString& name, const QRect& geometry) {
        return AddValuePanel(parent, name + QStringLiteral("ErrorPanel"), name + QStringLiteral("ErrorImage"), geometry,
                             box);
    };
    const auto label = [](QWidget* parent, const QString& name, const QRect& geometry) {
        return Named<QLabel>(parent, name + QStringLiteral("Label"), geometry);
    };

    MultiNetMasterOperateModeGroupBox = Named<QGroupBox>(box, "MultiNetMasterOperateModeGroupBox", {10, 16, 330, 96});
    constexpr const char* ModeNames[3] = {"MultiNetMasterOperateModeWithoutAdditionalFunctions",
                                          "MultiNetMasterOperateModeMultiScanMaster",
                                          "MultiNetMasterOperateModeCollectorMode"};
    // The three operate-mode rows are stacked at tops 20, 44 and 68.
    for (int i = 0; i < 3; ++i) {
        Row<QCheckBox>& row = OperateMode[size_t(i)];
        const QString name = QString::fromLatin1(ModeNames[i]);
        const int top = RowTop + i * RowStep;
        row.panel = panel(MultiNetMasterOperateModeGroupBox, name, {10, top, 40, 24});
        row.control = Named<QCheckBox>(row.panel.panel, name, {18, 4, 20, 16});
        row.label = label(MultiNetMasterOperateModeGroupBox, name, {54, top + 4, 266, 17});
        // All three boxes report to one handler, which tells the modes apart by the sender it
        // receives.
        connect(row.control, &QCheckBox::clicked, this, [this, box = row.control] {
            plat::RunGuarded([&] { MultiNetMasterOperateModeWithoutAdditionalFunctionsClick(box); });
        });
    }

    MultiNetMasterPropertyGroupBox = Named<QGroupBox>(box, "MultiNetMasterPropertyGroupBox", {350, 16, 172, 96});
    {
        Row<QLineEdit>& row = MultiNetMasterLastSlaveAddress;
        const QString name = QStringLiteral("MultiNetMasterLastSlaveAddress");
        row.label = label(MultiNetMasterPropertyGroupBox, name, {10, 22, 152, 17});
        row.panel = panel(MultiNetMasterPropertyGroupBox, name, {10, 44, 58, 24});
        row.control = Named<QLineEdit>(row.panel.panel, name, {16, 2, 40, 21});
        // The last slave address edit gets a digit edit of length 2 with two callbacks. The first
        // calls the handler directly; the second runs it guarded.
        InstallDigitEdit(
            row.control, 2, [this, e = row.control] { ChangeMultinetParameterExecute(e); },
            [this, e = row.control] { plat::RunGuarded([&] { ChangeMultinetParameterExecute(e); }); });
    }

    // The two lower groups lie on one another; the operate mode shows one of them.
    const QRect lower{10, 118, 512, 238};
    // Both lower groups share one rectangle and start hidden. Only the display of a valid mode 1
    // or 2 shows one of them.
    MultiNetMasterMultiScanGroupBox = Named<QGroupBox>(box, "MultiNetMasterMultiScanGroupBox", lower);
    MultiNetMasterMultiScanGroupBox->setTitle(QStringLiteral("Multi Scan"));
    MultiNetMasterCollectorGroupBox = Named<QGroupBox>(box, "MultiNetMasterCollectorGroupBox", lower);
    for (QGroupBox* group : {MultiNetMasterMultiScanGroupBox, MultiNetMasterCollectorGroupBox})
        group->hide();

    // Checkbox clicks go to the form's common checkbox handler, not to this page.
    const auto check = [&](QGroupBox* group, Row<QCheckBox>& row, const char* name, int line) {
        const QString n = QString::fromLatin1(name);
        const int top = RowTop + line * RowStep;
        row.label = label(group, n, {10, top + 4, LabelWidth, 17});
        row.panel = panel(group, n, {ControlLeft, top, 40, 24});
        row.control = Named<QCheckBox>(row.panel.panel, n, {18, 4, 20, 16});
        connect(row.control, &QCheckBox::clicked, this,
                [this, b = row.control] { plat::RunGuarded([&] { Form().ChangeCheckboxStateExecute(b); }); });
    };
    // QComboBox::activated fires only on a user's choice, so ShowComboIndex during a redraw does
    // not write the value back.
    const auto character = [&](QGroupBox* group, Row<QComboBox>& row, const char* name, int line) {
        const QString n = QString::fromLatin1(name);
        const int top = RowTop + line * RowStep;
        row.label = label(group, n, {10, top + 4, LabelWidth, 17});
        row.panel = panel(group, n, {ControlLeft, top, 158, 24});
        row.control = Named<QComboBox>(row.panel.panel, n, {16, 1, 140, 21});
        connect(row.control, &QComboBox::activated, this,
                [this, c = row.control] { plat::RunGuarded([&] { Form().ChangeCharacterComboBoxExecute(c); }); });
    };
    // maxLength caps how many characters can be typed. For example, 3 allows values up to 999.
    const auto edit = [&](QGroupBox* group, Row<QLineEdit>& row, const char* name, int line, int maxLength) {
        const QString n = QString::fromLatin1(name);
        const int top = RowTop + line * RowStep;
        row.label = label(group, n, {10, top + 4, LabelWidth, 17});
        row.panel = panel(group, n, {ControlLeft, top, 58, 24});
        row.control = Named<QLineEdit>(row.panel.panel, n, {16, 2, 40, 21});
        // No key filter here: what does not read as a number writes nothing when the edit is left.
        TEditEvents::Install(row.control, maxLength, nullptr, [this](QLineEdit* sender) {
            plat::RunGuarded([&] { ChangeMultinetParameterExecute(sender); });
        });
    };
    QGroupBox* scan = MultiNetMasterMultiScanGroupBox;
    check(scan, MultiNetMasterMultiScanOutputAfterDecodeOff, "MultiNetMasterMultiScanOutputAfterDecodeOff", 0);
    character(scan, MultiNetMasterMultiScanDecodeMessageCharackter, "MultiNetMasterMultiScanDecodeMessageCharackter",
              1);
    edit(scan, MultiNetMasterMultiScanLastSlaveAdress, "MultiNetMasterMultiScanLastSlaveAdress", 2, 2);
    edit(scan, MultiNetMasterMultiScanUltraTimeout, "MultiNetMasterMultiScanUltraTimeout", 3, 3);
    QGroupBox* collect = MultiNetMasterCollectorGroupBox;
    check(collect, MultiNetMasterCollectorWordMode, "MultiNetMasterCollectorWordMode", 0);
    check(collect, MultiNetMasterCollectorMultipleAnswerPerSlave, "MultiNetMasterCollectorMultipleAnswerPerSlave", 1);
    check(collect, MultiNetMasterCollectorTelegrammLengthOutput, "MultiNetMasterCollectorTelegrammLengthOutput", 2);
    check(collect, MultiNetMasterCollectorBlockLengthOutput, "MultiNetMasterCollectorBlockLengthOutput", 3);
    character(collect, MultiNetMasterCollectorWordAlignCharacter, "MultiNetMasterCollectorWordAlignCharacter", 4);
    character(collect, MultiNetMasterCollectorSeparatorCharacter, "MultiNetMasterCollectorSeparatorCharacter", 5);
    edit(collect, MultiNetMasterCollectorMaxTelegrammLength, "MultiNetMasterCollectorMaxTelegrammLength", 6, 3);
    edit(collect, MultiNetMasterCollectorNumberOfDigits, "MultiNetMasterCollectorNumberOfDigits", 7, 3);
    edit(collect, MultiNetMasterMultiScanDuration, "MultiNetMasterMultiScanDuration", 8, 3);

    // Only the first operate-mode box carries a parameter. The other two are unbound, and both the
    // display and the click handler read the mode through OperateMode[0].
    BindPlain(OperateMode[0].control, "SYSTEM.KS3_OPERATE_MODE");
    BindPlain(MultiNetMasterLastSlaveAddress.control, "MULTINET.LAST_SLAVE_ADDRESS");
    BindPlain(MultiNetMasterMultiScanOutputAfterDecodeOff.control, "MULTI_SCAN.OUTPUT_AFTER_DECODE_OFF");
    BindPlain(MultiNetMasterMultiScanDecodeMessageCharackter.control, "MULTI_SCAN.DECODE_MESSAGE_CHAR");
    BindPlain(MultiNetMasterMultiScanLastSlaveAdress.control, "MULTI_SCAN.LAST_SLAVE_ADDRESS");
    BindPlain(MultiNetMasterMultiScanUltraTimeout.control, "MULTI_SCAN.ULTRA_TIME_OUT");
    BindPlain(MultiNetMasterCollectorWordMode.control, "COLLECT_MODE.WORD_MODE");
    BindPlain(MultiNetMasterCollectorMultipleAnswerPerSlave.control, "COLLECT_MODE.MULTINET_ANSWER_PER_SLAVE");
    BindPlain(MultiNetMasterCollectorTelegrammLengthOutput.control, "COLLECT_MODE.TELEGRAMM_ENGTH_OUTPUT");
    BindPlain(MultiNetMasterCollectorBlockLengthOutput.control, "COLLECT_MODE.BLOCK_LENGTH_OUTPUT");
    BindPlain(MultiNetMasterCollectorWordAlignCharacter.control, "COLLECT_MODE.WORD_ALIGN_CHAR");
    BindPlain(MultiNetMasterCollectorSeparatorCharacter.control, "COLLECT_MODE.COL_SEPARATOR_CHAR");
    BindPlain(MultiNetMasterCollectorMaxTelegrammLength.control, "COLLECT_MODE.MAX_TELEGRAMM_LENGTH");
    BindPlain(MultiNetMasterCollectorNumberOfDigits.control, "COLLECT_MODE.NUMBER_OF_DIGIT");
    BindPlain(MultiNetMasterMultiScanDuration.control, "COLLECT_MODE.DURATION");

    Caption(Sheet(), "CONFIGURATION", "multinet");
    Caption(MultiNetMasterOperateModeGroupBox, "CONFIGURATION", "system.ks3_operate_mode");
    Caption(OperateMode[0].label, "CONFIGURATION", "system.ks3_operate_mode.multi_net_master");
    Caption(OperateMode[1].label, "CONFIGURATION", "system.ks3_operate_mode.multi_scn_master");
    Caption(OperateMode[2].label, "CONFIGURATION", "system.ks3_operate_mode.collector");
    Caption(MultiNetMasterLastSlaveAddress.label, "CONFIGURATION", "multinet.last_slave_address");
    Caption(MultiNetMasterCollectorGroupBox, "CONFIGURATION", "collect_mode");
    Caption(MultiNetMasterCollectorWordMode.label, "CONFIGURATION", "collect_mode.word_mode");
    Caption(MultiNetMasterCollectorMultipleAnswerPerSlave.label, "CONFIGURATION",
            "collect_mode.multinet_answer_per_slave");
    Caption(MultiNetMasterCollectorTelegrammLengthOutput.label, "CONFIGURATION", "collect_mode.telegramm_ength_output");
    Caption(MultiNetMasterCollectorBlockLengthOutput.label, "CONFIGURATION", "collect_mode.block_length_output");
    Caption(MultiNetMasterCollectorWordAlignCharacter.label, "CONFIGURATION", "collect_mode.word_align_char");
    Caption(MultiNetMasterCollectorSeparatorCharacter.label, "CONFIGURATION", "collect_mode.col_separator_char");
    Caption(MultiNetMasterCollectorMaxTelegrammLength.label, "CONFIGURATION", "collect_mode.max_telegramm_length");
    Caption(MultiNetMasterCollectorNumberOfDigits.label, "CONFIGURATION", "collect_mode.number_of_digit");
    Caption(MultiNetMasterMultiScanDuration.label, "CONFIGURATION", "collect_mode.duration");
    Caption(MultiNetMasterMultiScanOutputAfterDecodeOff.label, "CONFIGURATION", "multi_scan.output_after_decode_off");
    Caption(MultiNetMasterMultiScanDecodeMessageCharackter.label, "CONFIGURATION", "multi_scan.decode_message_char");
    Caption(MultiNetMasterMultiScanLastSlaveAdress.label, "CONFIGURATION", "multi_scan.last_slave_address");
    Caption(MultiNetMasterMultiScanUltraTimeout.label, "CONFIGURATION", "multi_scan.ultra_time_out");
}

// Base captions come first. Then the three character combos are refilled with their items.
void TNX90MultinetMasterPage::InitLanguage()
{
    TFormPage::InitLanguage();
    for (QComboBox* list :
         {MultiNetMasterCollectorWordAlignCharacter.control, MultiNetMasterCollectorSeparatorCharacter.control,
          MultiNetMasterMultiScanDecodeMessageCharackter.control})
        FillCharacterCombo(list);
}

// Every mark on this page is drawn against the outer group box.
void TNX90MultinetMasterPage::ShowMark(std::uint8_t state, const TStateMarker& panel)
{
    ShowMarker(state, panel, MultiNetMasterGroupBox);
}

void TNX90MultinetMasterPage::DisplayPageMultinetExecute()
{
    DisplayFrame(nullptr, {}, [this] {
        try {
            DialogValue mode;
            if (ReadTaggedValue(OperateMode[0].control, mode)) {
                // All three marks are cleared and both groups hidden before the new mode is shown.
                // For example, switching from mode 1 to mode 2 hides Multi Scan and shows only
                // Collector.
                for (const Row<QCheckBox>& row : OperateMode)
                    ShowMark(0, row.panel);
                MultiNetMasterMultiScanGroupBox->hide();
                MultiNetMasterCollectorGroupBox->hide();
                // An out-of-limits mode marks all three boxes as errors and leaves their checks
                // alone. A mode within the limits but outside 0 to 2 leaves the checks alone and
                // keeps both groups hidden.
                if (OutOfLimits(mode)) {
                    for (const Row<QCheckBox>& row : OperateMode)
                        ShowMark(StateError, row.panel);
                } else if (mode.actual >= 0 && mode.actual <= 2) {
                    // Only the box whose index equals the mode is checked. For example, mode 1
                    // checks the multi-scan box and unchecks the other two.
                    for (int i = 0; i < 3; ++i)
                        ShowChecked(OperateMode[size_t(i)].control, i == mode.actual);
                    // A mode with functions is marked as such, whatever the standard value.
                    if (mode.actual > 0)
                        ShowMark(StateDiffers, OperateMode[size_t(mode.actual)].panel);
                    if (mode.actual == 1)
                        MultiNetMasterMultiScanGroupBox->show();
                    else if (mode.actual == 2)
                        MultiNetMasterCollectorGroupBox->show();
                }
            }
            // The remaining rows are drawn whatever the mode, including those in a hidden group,
            // and even when the mode could not be read.
            DisplayEdit(MultiNetMasterLastSlaveAddress);
            DisplayBox(MultiNetMasterMultiScanOutputAfterDecodeOff);
            DisplayCharacter(MultiNetMasterMultiScanDecodeMessageCharackter);
            DisplayEdit(MultiNetMasterMultiScanLastSlaveAdress);
            DisplayEdit(MultiNetMasterMultiScanUltraTimeout);
            DisplayBox(MultiNetMasterCollectorWordMode);
            DisplayBox(MultiNetMasterCollectorMultipleAnswerPerSlave);
            DisplayBox(MultiNetMasterCollectorTelegrammLengthOutput);
            DisplayBox(MultiNetMasterCollectorBlockLengthOutput);
            DisplayCharacter(MultiNetMasterCollectorWordAlignCharacter);
            DisplayCharacter(MultiNetMasterCollectorSeparatorCharacter);
            DisplayEdit(MultiNetMasterCollectorMaxTelegrammLength);
            DisplayEdit(MultiNetMasterCollectorNumberOfDigits);
            DisplayEdit(MultiNetMasterMultiScanDuration);
        } catch (...) {
            // A value that cannot be read ends the page there.
        }
    });
}

void TNX90MultinetMasterPage::DisplayBox(const Row<QCheckBox>& row)
{
    DialogValue value;
    // A control without a readable tagged value is left exactly as it was.
    if (!ReadTaggedValue(row.control, value))
        return;
    // The old mark is cleared before the new state is drawn.
    ShowMark(0, row.panel);
    // The box is checked only when the value equals its maximum. For example, with limits 0 to 1,
    // a value of 1 checks it and 0 unchecks it. An out-of-limits value keeps the old check but
    // still gets its state mark.
    if (!OutOfLimits(value))
        ShowChecked(row.control, value.actual == value.maximum);
    ShowMark(ValueState(value), row.panel);
}

void TNX90MultinetMasterPage::DisplayCharacter(const Row<QComboBox>& row)
{
    DialogValue value;
    if (!ReadTaggedValue(row.control, value))
        return;
    ShowMark(0, row.panel);
    // The value is used directly as the item index, so FillCharacterCombo must list the items in
    // value order. An out-of-limits value selects nothing (-1).
    ShowComboIndex(row.control, OutOfLimits(value) ? -1 : value.actual);
    ShowMark(ValueState(value), row.panel);
}

void TNX90MultinetMasterPage::DisplayEdit(const Row<QLineEdit>& row)
{
    DialogValue value;
    if (!ReadTaggedValue(row.control, value))
        return;
    ShowMark(0, row.panel);
    // An out-of-limits value shows an empty edit, while its mark still shows the state.
    ShowEditText(row.control, OutOfLimits(value) ? QString() : QString::number(value.actual));
    ShowMark(ValueState(value), row.panel);
}

void TNX90MultinetMasterPage::MultiNetMasterOperateModeWithoutAdditionalFunctionsClick(QCheckBox* sender)
{
    // This guard keeps the handler from re-entering while a commit is running.
    if (operateModeBusy_)
        return;
    operateModeBusy_ = true;
    // Release resets the flag on every way out, including an early return or an exception.
    struct Release {
        bool& busy;
        ~Release() { busy = false; }
    } release{operateModeBusy_};
    const Parameter* parameter = ParameterTag(OperateMode[0].control);
    // Nothing is written while the form is initialising, or when the first box carries no
    // parameter.
    if (!parameter || Form().Initialising())
        return;
    // The box's new check state is never read, so any click writes that box's index as text. For
    // example, the collector box writes "2". A sender that is none of the three writes nothing.
    for (int i = 0; i < 3; ++i)
        if (OperateMode[size_t(i)].control == sender)
            CommitParameterValue(*parameter, std::to_string(i), true);
}

void TNX90MultinetMasterPage::ChangeMultinetParameterExecute(QLineEdit* sender)
{
    const Parameter* parameter = ParameterTag(sender);
    // An untagged edit or an empty text writes nothing.
    if (!parameter || sender->text().isEmpty())
        return;
    const std::optional<std::int64_t> typed = SignedNumber(sender->text());
    if (!typed)
        return;
    // The typed number is clamped into the parameter's limits. For example, with limits 1 to 31,
    // typing 45 writes 31 and typing -3 writes 1.
    const std::int64_t value =
        std::min<std::int64_t>(std::max<std::int64_t>(*typed, parameter->GetMinimum()), parameter->GetMaximum());
    // The edit shows the clamped value before the value is committed.
    ShowEditText(sender, QString::number(value));
    CommitParameterValue(*parameter, std::to_string(value), true);
}
