/*
 * Builds and runs the oscillating-mirror page. Inside one group box it holds a picture, a mode
 * button whose popup menu offers four modes with their pictures, a read-only area number with
 * disabled arrows, the selected area's start and stop edits, and the forward and backward time
 * edits. Mode, area and the two times are bound to fixed OSCILATED_MIRROR paths in the
 * constructor. Start and stop are tagged at each display with the START and STOP members of the
 * area that SELECT_AREA names. Display fills every control and then repaints the picture from the
 * edits' texts; edits, arrows and menu items write back values clamped to the parameter's limits.
 */
#include "tdxr14oscilatedmirrorpage.h"

#include "dxr14pictures.h"
#include "editevents.h"
#include "formbindings.h"
#include "formhost.h"
#include "plaincontrols.h"
#include "qt/canvas.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "tgraphicconfigformbase.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// These are the caption keys of the four menu items, in section CONFIGURATION; they are matched by
// index with the menu's actions and with ModeValues.
constexpr std::array<const char*, 4> ModeKeys{"oscilated_mirror.mode.single", "oscilated_mirror.mode.double",
                                              "oscilated_mirror.mode.continuous", "oscilated_mirror.mode.start_stop"};

// Reads an edit as a number for the picture; any text that EditNumber refuses gives no value at
// all.
std::optional<int> Number(const QLineEdit* edit)
{
    std::int64_t value = 0;
    if (!EditNumber(edit->text(), value))
        return std::nullopt;
    return int(value);
}

} // namespace

TDXR14OscilatedMirrorPage::TDXR14OscilatedMirrorPage(TGraphicConfigFormBase& form)
    : TFormPage(form, "OscilatedMirror", QStringLiteral("Oscillating mirror"))
{
    OscilatedMirrorGroupBox = Named<QGroupBox>(Sheet(), "OscilatedMirrorGroupBox", {10, 6, 532, 329});
    QGroupBox* box = OscilatedMirrorGroupBox;
    OscilatedMirrorPaintImage = NamedPicture(box, "OscilatedMirrorPaintImage", {2, 15, 528, 312});
    // Holds pictures for modes 0 to 4 as 24-pixel squares, added in order, so the index Bind
    // receives is the same number that was passed to MirrorModePicture.
    OscilatedMirrorOperateModeImageList = new plat::ImageList(24, 24, this);
    for (int mode = 0; mode < 5; ++mode)
        OscilatedMirrorOperateModeImageList->Add(MirrorModePicture(mode));
    OscilatedMirrorOperateModeLabel = Named<QLabel>(box, "OscilatedMirrorOperateModeLabel", {12, 82, 150, 16});
    OscilatedMirrorOperateModeErrorPanel = AddValuePanel(box, "OscilatedMirrorOperateModeErrorPanel",
                                                         "OscilatedMirrorOperateModeErrorImage", {50, 35, 62, 41}, box);
    OscilatedMirrorOperateModeToolButton = Named<QToolButton>(OscilatedMirrorOperateModeErrorPanel.panel,
                                                              "OscilatedMirrorOperateModeToolButton", {16, 2, 44, 37});
    OscilatedMirrorOperateModeToolButton->setPopupMode(QToolButton::InstantPopup);
    OscilatedMirrorOperateModePopupMenu =
        NamedMenu(Sheet(), "OscilatedMirrorOperateModePopupMenu", "OscilatedMirrorOperateModeMenuItem", 4);
    OscilatedMirrorOperateModeToolButton->setMenu(OscilatedMirrorOperateModePopupMenu);
    // Each item is checkable and shows the picture for its ModeValues entry. Its click runs
    // through RunGuarded into one shared handler, which finds the mode from the item's position in
    // the menu.
    const QList<QAction*> items = OscilatedMirrorOperateModePopupMenu->actions();
    for (int i = 0; i < items.size(); ++i) {
        QAction* item = items[i];
        item->setCheckable(true);
        OscilatedMirrorOperateModeImageList->Bind(item, ModeValues[size_t(i)]);
        connect(item, &QAction::triggered, this,
                [this, item] { plat::RunGuarded([&] { OscilatedMirrorOperateModeMenuItem1Click(item); }); });
        Caption(item, "CONFIGURATION", ModeKeys[size_t(i)]);
    }
    // Builds one number edit: an error panel on the group box, the edit inside that panel placed
    // 16 pixels in and 18 pixels narrower, a label beside it, and input limited by
    // InstallDigitEdit to maxLength characters. The edit commits through
    // ChangePageOscilatedMirrorControlExecute.
    const auto edit = [&](const char* name, const QRect& panel, QLabel*& label, const QRect& labelGeometry,
                          TStateMarker& marker, int maxLength) {
        marker = AddValuePanel(box, QString::fromLatin1(name) + QStringLiteral("ErrorPanel"),
                               QString::fromLatin1(name) + QStringLiteral("ErrorImage"), panel, box);
        auto* e = Named<QLineEdit>(marker.panel, name, {16, 2, panel.width() - 18, 21});
        label = Named<QLabel>(box, QString::fromLatin1(name) + QStringLiteral("Label"), labelGeometry);
        InstallDigitEdit(
            e, maxLength, [this, e] { plat::RunGuarded([&] { ChangePageOscilatedMirrorControlExecute(e); }); },
            [this, e] { ChangePageOscilatedMirrorControlExecute(e); });
        return e;
    };
    // The area number takes one character and stays disabled; it only shows the selected area,
    // counted from 1.
    OscilatedMirrorAngleAreaEdit =
        edit("OscilatedMirrorAngleAreaEdit", {210, 35, 48, 25}, OscilatedMirrorAngleAreaLabel, {300, 40, 200, 16},
             OscilatedMirrorAngleAreaErrorPanel, 1);
    OscilatedMirrorAngleAreaLabel->setObjectName("OscilatedMirrorAngleAreaLabel");
    OscilatedMirrorAngleAreaEdit->setEnabled(false);
    OscilatedMirrorAngleAreaDown = Named<QToolButton>(box, "OscilatedMirrorAngleAreaDown", {260, 37, 16, 21});
    OscilatedMirrorAngleAreaUp = Named<QToolButton>(box, "OscilatedMirrorAngleAreaUp", {277, 37, 16, 21});
    OscilatedMirrorAngleAreaDown->setArrowType(Qt::LeftArrow);
    OscilatedMirrorAngleAreaUp->setArrowType(Qt::RightArrow);
    for (QToolButton* step : {OscilatedMirrorAngleAreaDown, OscilatedMirrorAngleAreaUp}) {
        // The area is chosen elsewhere; the page shows it.
        step->setEnabled(false);
        connect(step, &QToolButton::clicked, this, [this, step] {
            plat::RunGuarded([&] { OscilatedMirrorAngleAreaUpDownClick(step == OscilatedMirrorAngleAreaUp); });
        });
    }
    // Start and stop get no fixed binding here. Each display tags them with the selected area's
    // members, and while they are untagged their edits commit nothing.
    OscilatedMirrorAreaXStart = edit("OscilatedMirrorAreaXStart", {210, 82, 48, 25}, OscilatedMirrorAreaXStartLabel,
                                     {262, 86, 150, 16}, OscilatedMirrorAreaXStartErrorPanel, 2);
    OscilatedMirrorAreaXStop = edit("OscilatedMirrorAreaXStop", {210, 262, 48, 25}, OscilatedMirrorAreaXStopLabel,
                                    {262, 266, 150, 16}, OscilatedMirrorAreaXStopErrorPanel, 2);
    OscilatedMirrorForwardTime = edit("OscilatedMirrorForwardTime", {210, 296, 48, 25}, OscilatedMirrorForwardTimeLabel,
                                      {60, 300, 148, 16}, OscilatedMirrorForwardTimeErrorPanel, 2);
    OscilatedMirrorForwardTimeLabel->setAlignment(Qt::AlignRight);
    OscilatedMirrorbackwardTime =
        edit("OscilatedMirrorbackwardTime", {306, 296, 48, 25}, OscilatedMirrorbackwardTimeLabel, {358, 300, 160, 16},
             OscilatedMirrorbackwardTimeErrorPanel, 2);
    OscilatedMirrorForwardBackwardTimeUnit =
        Named<QLabel>(box, "OscilatedMirrorForwardBackwardTimeUnit", {268, 301, 36, 15});
    // The time unit is fixed text and is not taken from the caption table.
    OscilatedMirrorForwardBackwardTimeUnit->setText(QStringLiteral("50ms"));

    // Only these four controls get fixed parameter paths; the start and stop edits do not.
    BindPlain(OscilatedMirrorOperateModeToolButton, "OSCILATED_MIRROR.MODE");
    BindPlain(OscilatedMirrorAngleAreaEdit, "OSCILATED_MIRROR.SELECT_AREA");
    BindPlain(OscilatedMirrorForwardTime, "OSCILATED_MIRROR.SPEED_FORWARD");
    BindPlain(OscilatedMirrorbackwardTime, "OSCILATED_MIRROR.SPEED_BACKWARD");

    Caption(Sheet(), "CONFIGURATION", "oscilated_mirror");
    Caption(OscilatedMirrorAngleAreaLabel, "CONFIGURATION", "oscilated_mirror.select_area");
    Caption(OscilatedMirrorAreaXStartLabel, "CONFIGURATION", "oscilated_mirror.area0.start");
    Caption(OscilatedMirrorAreaXStopLabel, "CONFIGURATION", "oscilated_mirror.area0.stop");
    Caption(OscilatedMirrorForwardTimeLabel, "CONFIGURATION", "oscilated_mirror.speed_forward");
    Caption(OscilatedMirrorbackwardTimeLabel, "CONFIGURATION", "oscilated_mirror.speed_backward");
    Caption(OscilatedMirrorOperateModeLabel, "CONFIGURATION", "oscilated_mirror.mode");
}

// Shows one value. A value outside its limits leaves the edit empty; any other value shows the
// number passed in, which can differ from the stored one, since the area adds 1. The marker
// follows the value's state, and the result tells whether the value was within limits.
bool TDXR14OscilatedMirrorPage::ShowNumber(const Parameter& parameter, QLineEdit* edit, const TStateMarker& panel,
                                           int shown)
{
    const DialogValue value = ReadDialogValue(parameter);
    const bool error = OutOfLimits(value);
    ShowEditText(edit, error ? QString() : QString::number(shown));
    ShowMarker(ValueState(value), panel, OscilatedMirrorGroupBox);
    return !error;
}

void TDXR14OscilatedMirrorPage::DisplayPageOscilatedMirrorExecute()
{
    DisplayFrame(nullptr, {}, [this] {
        try {
            // Start and stop are unbound first, so a missing group, area or set of members leaves
            // them without a tag, and the closing loop then does not fill them.
            SetParameterTag(OscilatedMirrorAreaXStart, nullptr);
            SetParameterTag(OscilatedMirrorAreaXStop, nullptr);
            const Parameter* group =
                FindExactPath(CfgValueSource::Current().RootParameters(), "OSCILATED_MIRROR", true);
            if (group) {
                // The selected area is known before the areas are bound, whatever the layout's order.
                std::optional<int> area;
                if (const Parameter* select = MemberNamed(group, "SELECT_AREA")) {
                    const DialogValue value = ReadDialogValue(*select);
                    // The area is taken even when it is out of limits; only 0 to 7 later pick an
                    // area group. A stored 0 is shown as 1.
                    area = value.actual;
                    ShowNumber(*select, OscilatedMirrorAngleAreaEdit, OscilatedMirrorAngleAreaErrorPanel,
                               value.actual + 1);
                }
                if (const Parameter* mode = MemberNamed(group, "MODE")) {
                    const DialogValue value = ReadDialogValue(*mode);
                    // Every item is unchecked first. A mode outside its limits shows picture index
                    // -1 and checks nothing. A mode within limits checks the item whose ModeValues
                    // entry equals it and puts that item's text, followed by "|", in the button's
                    // tooltip.
                    for (QAction* item : OscilatedMirrorOperateModePopupMenu->actions())
                        item->setChecked(false);
                    if (OutOfLimits(value)) {
                        OscilatedMirrorOperateModeImageList->Bind(OscilatedMirrorOperateModeToolButton, -1);
                    } else {
                        OscilatedMirrorOperateModeImageList->Bind(OscilatedMirrorOperateModeToolButton, value.actual);
                        const QList<QAction*> items = OscilatedMirrorOperateModePopupMenu->actions();
                        for (int i = 0; i < items.size(); ++i)
                            if (ModeValues[size_t(i)] == value.actual) {
                                items[i]->setChecked(true);
                                SetPlainToolTip(OscilatedMirrorOperateModeToolButton,
                                                items[i]->text() + QStringLiteral("|"));
                            }
                    }
                    ShowMarker(ValueState(value), OscilatedMirrorOperateModeErrorPanel, OscilatedMirrorGroupBox);
                }
                for (auto [name, edit, panel] :
                     {std::tuple{"SPEED_FORWARD", OscilatedMirrorForwardTime, &OscilatedMirrorForwardTimeErrorPanel},
                      std::tuple{"SPEED_BACKWARD", OscilatedMirrorbackwardTime,
                                 &OscilatedMirrorbackwardTimeErrorPanel}})
                    if (const Parameter* member = MemberNamed(group, name))
                        ShowNumber(*member, edit, *panel, ReadDialogValue(*member).actual);
                // A stored area of 3, for example, looks up member AREA3; a member with no
                // children binds nothing.
                if (area && *area >= 0 && *area <= 7) {
                    const Parameter* selected = MemberNamed(group, "AREA" + std::to_string(*area));
                    if (selected && !selected->GetParamList().empty()) {
                        SetParameterTag(OscilatedMirrorAreaXStart, MemberNamed(selected, "START"));
                        SetParameterTag(OscilatedMirrorAreaXStop, MemberNamed(selected, "STOP"));
                    }
                }
            }
            // Only tagged edits are filled, which means only those of a valid area that has
            // members.
            for (auto [edit, panel] : {std::pair{OscilatedMirrorAreaXStart, &OscilatedMirrorAreaXStartErrorPanel},
                                       std::pair{OscilatedMirrorAreaXStop, &OscilatedMirrorAreaXStopErrorPanel}})
                if (const Parameter* member = ParameterTag(edit))
                    ShowNumber(*member, edit, *panel, ReadDialogValue(*member).actual);
        } catch (...) {
            // What was shown so far stays; the picture follows it.
        }
        // The picture is painted after every display, even after an exception, and it reads the
        // edits rather than the parameters.
        PaintPageOscilatedMirrorExecute();
    });
}

void TDXR14OscilatedMirrorPage::PaintPageOscilatedMirrorExecute()
{
    // Each edit gives either its number or no value, so the picture draws what the page currently
    // shows.
    TMirrorInput in;
    in.start = Number(OscilatedMirrorAreaXStart);
    in.stop = Number(OscilatedMirrorAreaXStop);
    in.forward = Number(OscilatedMirrorForwardTime);
    in.backward = Number(OscilatedMirrorbackwardTime);
    in.mirror = MirrorPicture();
    in.general = TFormHost::Colour(TFormHost::ColourRole::PaintGeneral);
    in.background = OscilatedMirrorGroupBox->palette().color(QPalette::Window);
    PaintOscillatingMirror(OscilatedMirrorPaintImage->canvas(), in);
}

void TDXR14OscilatedMirrorPage::ChangePageOscilatedMirrorControlExecute(QLineEdit* sender)
{
    // An untagged edit commits nothing; start and stop are in this state until a usable area has
    // been shown.
    const Parameter* parameter = ParameterTag(sender);
    if (!parameter)
        return;
    // Empty text writes the parameter's minimum, while text that EditNumber refuses writes
    // nothing.
    std::int64_t value = parameter->GetMinimum();
    if (!sender->text().isEmpty()) {
        if (!EditNumber(sender->text(), value))
            return;
        // The area is shown counted from 1.
        if (sender == OscilatedMirrorAngleAreaEdit)
            --value;
    }
    // Numbers outside the range are clamped to the parameter's minimum and maximum. Area text "0",
    // for example, becomes -1 and is then raised to the minimum.
    CommitParameterValue(*parameter,
                         std::to_string(ClampToLimits(value, {0, 0, parameter->GetMinimum(), parameter->GetMaximum()})),
                         true);
}

void TDXR14OscilatedMirrorPage::OscilatedMirrorAngleAreaUpDownClick(bool next)
{
    const Parameter* parameter = ParameterTag(OscilatedMirrorAngleAreaEdit);
    if (!parameter)
        return;
    // Empty text writes the minimum without a step. Otherwise the shown number is made 0-based and
    // stepped: a shown 3 with next gives 2 + 1 = 3, which is then shown as 4. The clamp keeps the
    // result within the parameter's limits.
    std::int64_t value = parameter->GetMinimum();
    if (!OscilatedMirrorAngleAreaEdit->text().isEmpty()) {
        if (!EditNumber(OscilatedMirrorAngleAreaEdit->text(), value))
            return;
        value = value - 1 + (next ? 1 : -1);
    }
    CommitParameterValue(*parameter,
                         std::to_string(ClampToLimits(value, {0, 0, parameter->GetMinimum(), parameter->GetMaximum()})),
                         true);
}

// The item's position in the menu picks its ModeValues entry, which is written to the parameter
// the tool button is tagged with. An item that is not in the menu writes nothing.
void TDXR14OscilatedMirrorPage::OscilatedMirrorOperateModeMenuItem1Click(QAction* item)
{
    const QList<QAction*> items = OscilatedMirrorOperateModePopupMenu->actions();
    const int index = int(items.indexOf(item));
    if (index >= 0)
        CommitTagged(OscilatedMirrorOperateModeToolButton, std::to_string(ModeValues[size_t(index)]), true);
}
