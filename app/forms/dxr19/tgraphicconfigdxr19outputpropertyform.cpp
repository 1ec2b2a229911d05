/*
 * Builds the DXR 19 output property dialog: bound controls in six stacked groups, all under
 * oem_output.property, with a layout that follows the values shown. The constructor places every
 * group and control, wires the two property buttons and sets the captions. InitControlExecute and
 * every edit step then run DisplayPropertyExecute, which resizes the test string group and moves
 * the Odette and sort groups below it. Each property button opens its own sub-dialog, and its
 * state marker is refreshed from that sub-dialog's subtree only when the opener returns true.
 */
#include "tgraphicconfigdxr19outputpropertyform.h"

#include "dialogopener.h"
#include "qt/guardedslot.h"
#include "tgraphicconfigdxr19odettefilterconfigurationform.h"
#include "tgraphicconfigdxr19sortcodelengthlistform.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgstring.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// All groups share this left edge and width. Gap is the space between one group's bottom and the
// next group's top, so 7 + 70 + 9 gives the format mask group's top of 86.
constexpr int GroupLeft = 10;
constexpr int GroupWidth = 435;
constexpr int Gap = 9;
// These are the test string group's heights with the test string on and off;
// DisplayPropertyExecute picks between them by the check box.
constexpr int TestStringOpen = 102;
constexpr int TestStringClosed = 36;
// This is the space left below the sort group whenever the dialog height is set from it.
constexpr int BottomMargin = 77;
constexpr int LabelWidth = 150;
constexpr int EditWidth = 240;

} // namespace

TGraphicConfigDXR19OutputPropertyForm::TGraphicConfigDXR19OutputPropertyForm(QWidget* parent)
    : TDXR19PropertyDialog(parent, "GraphicConfigDXR19OutputPropertyForm", QStringLiteral("Output Property"),
                           QSize(454, 543))
{
    // Every control path below starts with this prefix, for example p + "general.buffering".
    const std::string p = "oem_output.property.";
    OutputPropertiesGeneralGroupBox = Group(this, "OutputPropertiesGeneralGroupBox", {GroupLeft, 7, GroupWidth, 70});
    OutputPropertiesGeneralBufferOutput =
        Bound<TZEB_CfgBit>(OutputPropertiesGeneralGroupBox, "OutputPropertiesGeneralBufferOutput",
                           p + "general.buffering", 8, 18, 380, 0, 0);
    OutputPropertiesGeneralBufferOutput->SetCmpLabelPosition(lpRight);
    OutputPropertiesGeneralLabelOutput =
        Bound<TZEB_CfgCombo>(OutputPropertiesGeneralGroupBox, "OutputPropertiesGeneralLabelOutput",
                             p + "general.label_output_time", 8, 42, LabelWidth, EditWidth);
    OutputPropertiesFormatMaskGroupBox =
        Group(this, "OutputPropertiesFormatMaskGroupBox", {GroupLeft, 86, GroupWidth, 75});
    OutputPropertiesFormatMaskFillCharacter =
        Bound<TZEB_CfgCombo>(OutputPropertiesFormatMaskGroupBox, "OutputPropertiesFormatMaskFillCharacter",
                             p + "format_mask.fill_chr", 8, 18, LabelWidth, EditWidth);
    OutputPropertiesFormatMaskInfo =
        Bound<TZEB_CfgString>(OutputPropertiesFormatMaskGroupBox, "OutputPropertiesFormatMaskInfo",
                              p + "format_mask.info", 8, 46, LabelWidth, EditWidth);
    // Rows inside this group run length at y 18, output mode at 46 and error state at 74, although
    // the controls are made in a different order.
    OutputPropertiesErrorStringGroupBox =
        Group(this, "OutputPropertiesErrorStringGroupBox", {GroupLeft, 170, GroupWidth, 104});
    OutputPropertiesErrorStringLength =
        Bound<TZEB_CfgNumeric>(OutputPropertiesErrorStringGroupBox, "OutputPropertiesErrorStringLength",
                               p + "error_string.length", 8, 18, LabelWidth, 80);
    OutputPropertiesErrorStringErrorState =
        Bound<TZEB_CfgCombo>(OutputPropertiesErrorStringGroupBox, "OutputPropertiesErrorStringErrorState",
                             p + "error_string.error_state", 8, 74, LabelWidth, EditWidth);
    OutputPropertiesErrorStringOutputMode =
        Bound<TZEB_CfgCombo>(OutputPropertiesErrorStringGroupBox, "OutputPropertiesErrorStringOutputMode",
                             p + "error_string.output_mode", 8, 46, LabelWidth, EditWidth);
    // The group starts at its open height; DisplayPropertyExecute shrinks it to the closed height
    // while the test string is off.
    OutputPropertiesTestStringGroupBox =
        Group(this, "OutputPropertiesTestStringGroupBox", {GroupLeft, 282, GroupWidth, TestStringOpen});
    OutputPropertiesTestStringEnabled =
        Bound<TZEB_CfgBit>(OutputPropertiesTestStringGroupBox, "OutputPropertiesTestStringEnabled",
                           p + "test_string.activated", 8, 16, 380, 0, 0);
    OutputPropertiesTestStringEnabled->SetCmpLabelPosition(lpRight);
    OutputPropertiesTestStringInfo =
        Bound<TZEB_CfgString>(OutputPropertiesTestStringGroupBox, "OutputPropertiesTestStringInfo",
                              p + "test_string.info", 8, 42, LabelWidth, EditWidth);
    OutputPropertiesTestStringIntervall =
        Bound<TZEB_CfgNumeric>(OutputPropertiesTestStringGroupBox, "OutputPropertiesTestStringIntervall",
                               p + "test_string.interval", 8, 70, LabelWidth, 80);
    OutputPropertiesTestStringIntervallUnit =
        Unit(OutputPropertiesTestStringGroupBox, "OutputPropertiesTestStringIntervallUnit", "x10 s", 270, 76);
    OutputPropertiesOdetteGroupBox = Group(this, "OutputPropertiesOdetteGroupBox", {GroupLeft, 393, GroupWidth, 45});
    // The marker member is handed to PropertyButton together with the button;
    // DisplayOdettePropertyStateExecute later shows state on that same member.
    OdetteFilterConfigurationButton = PropertyButton(
        OutputPropertiesOdetteGroupBox, "OdetteFilterConfigurationErrorPanel", "OdetteFilterConfigurationErrorImage",
        "OdetteFilterConfigurationButton", {307, 16, 117, 25}, OdetteFilterConfigurationErrorPanel);
    OutputPropertiesSortGroupBox = Group(this, "OutputPropertiesSortGroupBox", {GroupLeft, 447, GroupWidth, 45});
    OutputPropertiesSortMethod = Bound<TZEB_CfgCombo>(OutputPropertiesSortGroupBox, "OutputPropertiesSortMethod",
                                                      p + "sort.method", 8, 16, 110, 170);
    OutputPropertiesSortMethodCodeLengthListButton = PropertyButton(
        OutputPropertiesSortGroupBox, "OutputPropertiesSortMethodCodeLengthListErrorPanel",
        "OutputPropertiesSortMethodCodeLengthListErrorImage", "OutputPropertiesSortMethodCodeLengthListButton",
        {307, 16, 117, 25}, OutputPropertiesSortMethodCodeLengthListErrorPanel);

    // Both clicks run inside plat::RunGuarded, as do the display steps in InitControlExecute.
    connect(OdetteFilterConfigurationButton, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { OdetteFilterConfigurationButtonClick(); }); });
    connect(OutputPropertiesSortMethodCodeLengthListButton, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { OutputPropertiesSortMethodCodeLengthListButtonClick(); }); });

    // The dialog and each group get their caption from Caption with "CONFIGURATION" and the same
    // path prefix their controls are bound under.
    Caption(this, "CONFIGURATION", "oem_output.property");
    Caption(OutputPropertiesGeneralGroupBox, "CONFIGURATION", p + "general");
    Caption(OutputPropertiesFormatMaskGroupBox, "CONFIGURATION", p + "format_mask");
    Caption(OutputPropertiesErrorStringGroupBox, "CONFIGURATION", p + "error_string");
    Caption(OutputPropertiesTestStringGroupBox, "CONFIGURATION", p + "test_string");
    Caption(OutputPropertiesOdetteGroupBox, "CONFIGURATION", p + "odette_filter");
    Caption(OutputPropertiesSortGroupBox, "CONFIGURATION", p + "sort");
    // The height comes from the sort group's bottom. Its bottom is 447 + 45 - 1 = 491, and adding
    // 1 and 77 gives 569, the same height DisplayPropertyExecute gives with the test string on.
    SetDialogHeight(OutputPropertiesSortGroupBox->geometry().bottom() + 1 + BottomMargin);
}

void TGraphicConfigDXR19OutputPropertyForm::InitControlExecute(QObject* sender)
{
    // The base step runs first; the layout and both markers are then set from what the controls
    // show.
    TDXR19PropertyDialog::InitControlExecute(sender);
    plat::RunGuarded([this] {
        DisplayPropertyExecute();
        DisplayOdettePropertyStateExecute();
        DisplayCodeLengthPropertyStateExecute();
    });
}

std::vector<TZEB_CfgBase*> TGraphicConfigDXR19OutputPropertyForm::CommitOrder() const
{
    // This is the order in which the bound controls are committed. The sort method comes second,
    // right after buffering. The Odette filter and code length list values are not listed, because
    // their sub-dialogs write them on their own OK.
    return {OutputPropertiesGeneralBufferOutput,   OutputPropertiesSortMethod,
            OutputPropertiesGeneralLabelOutput,    OutputPropertiesFormatMaskFillCharacter,
            OutputPropertiesFormatMaskInfo,        OutputPropertiesErrorStringLength,
            OutputPropertiesErrorStringErrorState, OutputPropertiesErrorStringOutputMode,
            OutputPropertiesTestStringEnabled,     OutputPropertiesTestStringInfo,
            OutputPropertiesTestStringIntervall};
}

void TGraphicConfigDXR19OutputPropertyForm::EditStep(TZEB_CfgBase*)
{
    // Every edit re-runs the layout, whichever control sent it, so switching the test string or
    // the sort method shows at once.
    DisplayPropertyExecute();
}

void TGraphicConfigDXR19OutputPropertyForm::DisplayPropertyExecute()
{
    // The code length list marker is visible only while the sort method shows 4
    // (SortByCodeLengthList); a method of 3, for example, hides it.
    OutputPropertiesSortMethodCodeLengthListErrorPanel.panel->setVisible(OutputPropertiesSortMethod->CmpValueActual() ==
                                                                         SortByCodeLengthList);
    QGroupBox* test = OutputPropertiesTestStringGroupBox;
    // With the test string off the group is 36 high, so the Odette group moves to 282 + 36 + 9 =
    // 327, the sort group to 327 + 45 + 9 = 381 and the dialog to 381 + 45 + 77 = 503. With it on,
    // these are 393, 447 and 569.
    test->resize(test->width(),
                 OutputPropertiesTestStringEnabled->CmpValueActual() ? TestStringOpen : TestStringClosed);
    // The moves chain from the test group's current geometry, so the groups above it must keep
    // their constructor positions.
    OutputPropertiesOdetteGroupBox->move(GroupLeft, test->y() + test->height() + Gap);
    OutputPropertiesSortGroupBox->move(GroupLeft, OutputPropertiesOdetteGroupBox->y() +
                                                      OutputPropertiesOdetteGroupBox->height() + Gap);
    SetDialogHeight(OutputPropertiesSortGroupBox->y() + OutputPropertiesSortGroupBox->height() + BottomMargin);
}

void TGraphicConfigDXR19OutputPropertyForm::DisplayOdettePropertyStateExecute()
{
    // The marker reflects the whole odette_filter subtree, not a single value.
    ShowState({"oem_output.property.odette_filter"}, OdetteFilterConfigurationErrorPanel);
}

void TGraphicConfigDXR19OutputPropertyForm::DisplayCodeLengthPropertyStateExecute()
{
    ShowState({"oem_output.property.sort.code_length_list"}, OutputPropertiesSortMethodCodeLengthListErrorPanel);
}

void TGraphicConfigDXR19OutputPropertyForm::OdetteFilterConfigurationButtonClick()
{
    using Odette = TGraphicConfigDXR19OdetteFilterConfigurationForm;
    // The factory makes the sub-dialog with this form as its parent. The two callbacks pass the
    // Odette dialog's own init and save steps to OpenDialog, both with a null sender. The marker
    // is refreshed only when OpenDialog returns true.
    if (OpenDialog([this]() -> QDialog* { return new Odette(this); },
                   [](QDialog& dialog) { static_cast<Odette&>(dialog).InitExecute(nullptr); },
                   [](QDialog& dialog) { static_cast<Odette&>(dialog).SaveActualValuesExecute(nullptr); }))
        DisplayOdettePropertyStateExecute();
}

void TGraphicConfigDXR19OutputPropertyForm::OutputPropertiesSortMethodCodeLengthListButtonClick()
{
    // Unlike the Odette dialog, this one is opened with no init or save callbacks, and its marker
    // is refreshed only when the opener returns true.
    if (OpenPropertyDialog<TGraphicConfigDXR19SortCodeLengthListForm>(this))
        DisplayCodeLengthPropertyStateExecute();
}
