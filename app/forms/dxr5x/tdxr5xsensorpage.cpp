/*
 * Builds a page of one or two switching inputs, stacked 160 pixels apart in one group box. It
 * binds each input's inversion and four times to its "sensor.sensor<index>" parameters and gives
 * each input a mode and a function selector button, each with a checkable popup menu. Displaying
 * reads the mode and function parameters into the selectors and menus, enables the times by the
 * mode, and repaints two pictures: the shared block picture and each input's timing diagram. The
 * diagram is painted in a fixed order: it is cleared, the debounce arrow is placed from its value,
 * and then the diagram is drawn, which places the remaining arrows. Dragging an arrow or
 * refreshing a time repaints only that input's diagram; any other refreshed path redisplays this
 * page and the Control page.
 */
#include "tdxr5xsensorpage.h"

#include "dragarrow.h"
#include "dxr5xiopictures.h"
#include "formhost.h"
#include "parameterstate.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "refreshdispatch.h"
#include "tdxr5xcontrolpage.h"
#include "tgraphicconfigformbase.h"
#include "timagetoolbutton.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include <algorithm>

namespace {

// The second input stands this far below the first.
constexpr int InputSpacing = 160;

// Language key endings of the mode entries, by menu position; entries 2 to 5 are the modes that
// combine both inputs, which PaintSensorLogicExecute tests by picture index.
constexpr std::array<const char*, 6> ModeNames{"disabled",  "output_is_input", "s1_and_s2",
                                               "s1_ore_s2", "s1_than_s2",      "s2_than_s1"};
// Default language key endings of the function entries, used when the model names none; their
// count also caps the function menu in Held.
constexpr std::array<const char*, 7> FunctionNames{"none",
                                                   "enable_label_decoder",
                                                   "teach_in_ref_code",
                                                   "auto_config",
                                                   "act_deact_label_polling",
                                                   "act_deact_label_teach_in_label_polling",
                                                   "auto_act_deact_autostart"};
// The times' parameters and the arrow steps of their controls.
constexpr std::array<const char*, SensorTimeCount> TimeNames{"debounce_time", "delay_on_time", "activation_time",
                                                             "delay_off"};
constexpr std::array<int, SensorTimeCount> TimeIncrement{10, 1000, 1000, 1000};
// Object name endings, prefixed by InputName with "Sensor<n>", e.g. "Sensor1DebounceArrow".
constexpr std::array<const char*, SensorTimeCount> ArrowNames{"DebounceArrow", "DelayOnArrow", "ActiveArrow",
                                                              "DelayOffArrow"};
// Also the stem of each time's label and unit names, e.g. "Sensor2DelayOnTimeLabel" for the second
// input.
constexpr std::array<const char*, SensorTimeCount> TimeControlNames{"DebounceTime", "DelayOnTime", "ActiveTime",
                                                                    "DelayOffTime"};

// Clamps the model so every later index stays in range. It allows 1 or 2 inputs; Sensors is sized
// from this and must not be empty, as the constructor takes its front. It keeps at least one mode
// entry and no more than there are mode pictures, and caps function entries by both the name count
// and the picture count. For example, inputs 3 gives 2, and four model function names with
// functionItems 6 give at most 4 entries.
TSensorPageModel Held(TSensorPageModel model)
{
    model.inputs = std::clamp(model.inputs, 1, 2);
    model.modeItems = std::clamp(model.modeItems, 1, SensorModePictures);
    const int names = model.functionNames.empty() ? int(FunctionNames.size()) : int(model.functionNames.size());
    model.functionItems = std::clamp(model.functionItems, 1, std::min(names, SensorFunctionPictures));
    return model;
}

// Moves a point down by dy, the input's offset: 0 for the first input, 160 for the second.
QPoint Below(const QPoint& at, int dy)
{
    return {at.x(), at.y() + dy};
}

QRect Below(const QRect& at, int dy)
{
    return at.translated(0, dy);
}

// Parameter paths use the 0-based index: index 1 with "mode" gives "sensor.sensor1.mode", and an
// empty rest gives "sensor.sensor1" with no trailing dot.
std::string InputPath(const TSensorInput& input, const std::string& rest)
{
    return "sensor.sensor" + std::to_string(input.index) + (rest.empty() ? "" : "." + rest);
}

// Widget names use the 1-based number: index 0 with "Mode" gives "Sensor1Mode".
QString InputName(const TSensorInput& input, const char* rest)
{
    return QStringLiteral("Sensor") + QString::number(input.index + 1) + QString::fromLatin1(rest);
}

// The changed path is one of the input's four times.
bool IsTime(const std::string& path, const TSensorInput& input)
{
    // Builds each time's path in upper case, e.g. "SENSOR.SENSOR0.DEBOUNCE_TIME" for the first
    // input, and asks PathContains whether the changed path holds it.
    for (const char* name : TimeNames)
        if (PathContains(path, QString::fromStdString(InputPath(input, name)).toUpper().toLatin1().constData()))
            return true;
    return false;
}

} // namespace

// Member order matters here. Model is clamped first, and Sensors is sized from its clamped input
// count. Geometry refers to the first input's geometry, which stays valid because Sensors holds at
// least one element and is not resized afterwards.
TDXR5xSensorPage::TDXR5xSensorPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, TSensorPageModel model)
    : TFormPage(form, "Sensor", QStringLiteral("Sensor")), Model(Held(std::move(model))),
      Sensors(static_cast<std::size_t>(Model.inputs)), Geometry(Sensors.front().Geometry), pages_(pages)
{
    SensorGroupBox = Named<QGroupBox>(Sheet(), "SensorGroupBox", Model.layout.groupBox);
    SensorImage = NamedPicture(SensorGroupBox, "SensorImage", Model.layout.image);
    // The image lists exist before the inputs are built, because each selector button and its menu
    // icons read pictures from them.
    SensorModeImageList = new plat::ImageList(40, 32, this);
    AddSensorModePictures(*SensorModeImageList);
    SensorFunctionImageList = new plat::ImageList(40, 32, this);
    (Model.functionPictures ? Model.functionPictures : AddSensorFunctionPictures)(*SensorFunctionImageList);

    Caption(Sheet(), "CONFIGURATION", "sensor");
    // The index is set before building, since the widget names, the parameter paths and the
    // 160-pixel offset all derive from it.
    for (std::size_t i = 0; i < Sensors.size(); ++i) {
        Sensors[i].index = static_cast<int>(i);
        BuildInput(Sensors[i]);
    }

    // The Sensor1 fields are filled only after BuildInput has created the first input's widgets;
    // they are the same pointers, not separate widgets.
    TSensorInput& first = Sensors.front();
    Sensor1EnabledImage = first.EnabledImage;
    Sensor1EnabledImageLabel = first.EnabledImageLabel;
    Sensor1TimeImage = first.TimeImage;
    Sensor1Inversion = first.Inversion;
    Sensor1DebounceTime = first.Time[stDebounce];
    Sensor1DelayOnTime = first.Time[stDelayOn];
    Sensor1ActiveTime = first.Time[stActive];
    Sensor1DelayOffTime = first.Time[stDelayOff];
    Sensor1ModeLabel = first.ModeLabel;
    Sensor1FunctionLabel = first.FunctionLabel;
    Sensor1Mode = first.Mode;
    Sensor1Function = first.Function;
    Sensor1ModePopupMenu = first.ModePopupMenu;
    Sensor1FunctionPopupMenu = first.FunctionPopupMenu;
    Sensor1DebounceArrow = first.Arrow[stDebounce];
    Sensor1DelayOnArrow = first.Arrow[stDelayOn];
    Sensor1ActiveArrow = first.Arrow[stActive];
    Sensor1DelayOffArrow = first.Arrow[stDelayOff];
}

// Creates one input's widgets at the layout's positions, shifted down by index times InputSpacing.
// It then wires the menus and drag arrows, sets the captions and binds the inversion and times. It
// relies on the image lists and SensorGroupBox already existing.
void TDXR5xSensorPage::BuildInput(TSensorInput& input)
{
    QWidget* box = SensorGroupBox;
    const TSensorPageLayout& l = Model.layout;
    const int dy = input.index * InputSpacing;
    const auto name = [&input](const char* rest) { return InputName(input, rest); };

    // The pictures first: everything else stands above them.
    input.TimeImage = NamedPicture(box, name("TimeImage"), Below(l.timeImage, dy));
    // The sensor symbol is a fixed 16 x 16 picture drawn on the form's neutral colour.
    input.EnabledImage = NamedPicture(box, name("EnabledImage"), QRect(Below(l.enabledImage, dy), QSize(16, 16)));
    input.EnabledImage->SetPicture(SensorSymbolPicture(Form().NeutralColour()));
    input.EnabledImageLabel =
        Named<QLabel>(box, name("EnabledImageLabel"), QRect(Below(l.enabledImageLabel, dy), QSize(30, 15)));
    QFont bold = input.EnabledImageLabel->font();
    bold.setBold(true);
    input.EnabledImageLabel->setFont(bold);

    input.Inversion = Named<TZEB_CfgBit>(box, name("Inversion"));
    input.Inversion->SetCmpLabelPosition(lpRight);
    input.Inversion->SetCmpComponentSize(19);
    input.Inversion->SetCmpComponentHeight(19);
    input.Inversion->SetCmpLabelSize(l.inversionCaption);
    input.Inversion->move(Below(l.inversion, dy));

    input.ModeLabel = Named<QLabel>(box, name("ModeLabel"), QRect(Below(l.modeLabel, dy), QSize(75, 15)));
    input.FunctionLabel = Named<QLabel>(box, name("FunctionLabel"), QRect(Below(l.functionLabel, dy), QSize(75, 15)));
    for (QLabel* label : {input.ModeLabel, input.FunctionLabel})
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Shared by mode and function. It creates the state marker panel at the shifted rectangle,
    // then a popup menu with the given number of checkable entries, each using its list's picture
    // as icon. Last comes a tool button on its own bar inside the panel, which opens the menu at
    // once. The marker and popup are written back through the references, and the button is
    // returned.
    const auto selector = [&](const char* panel, const char* image, const QRect& at, const char* button,
                              const char* menu, const char* item, int items, plat::ImageList* pictures,
                              TStateMarker& marker, QMenu*& popup) {
        marker = AddMarker(box, name(panel), name(image), SensorGroupBox);
        marker.panel->setGeometry(Below(at, dy));
        // markerImage is relative to the panel, which already carries the offset, so no dy is
        // added.
        marker.image->move(l.markerImage);
        popup = NamedMenu(Sheet(), name(menu), name(item), items);
        const QList<QAction*> actions = popup->actions();
        for (int i = 0; i < actions.size(); ++i) {
            actions[i]->setCheckable(true);
            // Held keeps items within the picture count, so icon i exists for each entry.
            actions[i]->setIcon(pictures->Icon(i));
        }
        // The button on a tool bar of its own, which carries a model's colour.
        auto* bar = Named<QWidget>(marker.panel, name(button) + QStringLiteral("ToolBar"), l.selector);
        auto* selectorButton = Named<TImageToolButton>(bar, name(button), QRect(QPoint(0, 0), l.selector.size()));
        selectorButton->SetImages(pictures);
        selectorButton->SetImageIndex(0);
        selectorButton->setPopupMode(QToolButton::InstantPopup);
        selectorButton->setMenu(popup);
        if (Model.selectorColour.isValid())
            SetControlColour(bar, Model.selectorColour);
        return selectorButton;
    };
    input.Mode = selector("ModeErrorPanel", "ModeErrorImage", l.modePanel, "Mode", "ModePopupMenu", "ModeMenuItem",
                          Model.modeItems, SensorModeImageList, input.ModeErrorPanel, input.ModePopupMenu);
    input.Function = selector("FunctionErrorPanel", "FunctionErrorImage", l.functionPanel, "Function",
                              "FunctionPopupMenu", "FunctionMenuItem", Model.functionItems, SensorFunctionImageList,
                              input.FunctionErrorPanel, input.FunctionPopupMenu);
    // Until a display marks it, the function shows the error a missing parameter would.
    if (Model.functionMarkerUntilShown)
        ShowPageStateMarker(StateError, nullptr, input.FunctionErrorPanel, NeutralColour(SensorGroupBox));
    // The menus of all inputs share these two slots; MenuItemClick finds the input from the menu
    // that sent the signal.
    connect(input.ModePopupMenu, &QMenu::triggered, this, &TDXR5xSensorPage::SensorModeMenuItemClick);
    connect(input.FunctionPopupMenu, &QMenu::triggered, this, &TDXR5xSensorPage::SensorFunctionMenuItemClick);

    for (int t = 0; t < SensorTimeCount; ++t) {
        auto* control = Named<TZEB_CfgNumeric>(box, name(TimeControlNames[t]));
        control->SetCmpLabelSize(0);
        control->SetCmpComponentSize(65);
        control->SetCmpComponentHeight(25);
        control->SetCmpValueIncrement(TimeIncrement[t]);
        control->move(Below(l.time[t], dy));
        input.Time[t] = control;
        input.TimeLabel[t] =
            Named<QLabel>(box, name((std::string(TimeControlNames[t]) + "Label").c_str()), Below(l.timeLabel[t], dy));
        // The delay-off label is left-aligned; the other three are centred.
        input.TimeLabel[t]->setAlignment(t == stDelayOff ? Qt::AlignLeft : Qt::AlignHCenter);
        input.TimeUnit[t] = Named<QLabel>(box, name((std::string(TimeControlNames[t]) + "Unit").c_str()),
                                          QRect(Below(l.timeUnit[t], dy), QSize(20, 15)));
        // All inputs' arrows share the same left edge; only their top is shifted by dy.
        input.Arrow[t] = CreateArrowImage(box, name(ArrowNames[t]), l.arrowLeft, l.arrowTop[t] + dy);
    }
    // Computed once the time picture and arrows exist, since it takes their sizes; the delay-on
    // arrow's height stands for all the arrows.
    input.Geometry = TSensorDiagramGeometry::Of(input.TimeImage->width(), input.TimeImage->height(),
                                                input.Arrow[stDelayOn]->height());
    for (int t = 0; t < SensorTimeCount; ++t) {
        const auto time = static_cast<TSensorTime>(t);
        // The lambdas hold a reference to the input inside Sensors, which stays valid only because
        // the vector is never resized. The range gives the time picture's left as origin, plus the
        // start and width this time has in the input's own geometry. After a drag the diagram is
        // cleared and repainted; only a debounce drag first re-places the debounce arrow from its
        // value.
        input.Drag[t] = new TDragArrow(
            input.Arrow[t], input.Time[t],
            [&input, time] {
                const TSensorTimeRange range = SensorTimeRange(input.Geometry, time);
                return TDragArrow::Range{input.TimeImage->x(), range.start, range.width};
            },
            [this, &input, time] {
                ClearSensorTimeExecute(input.TimeImage);
                if (time == stDebounce)
                    SetSensorDebounceArrowToActualPositionExecute(input.TimeImage);
                PaintSensorDebounceTimeExecute(input.TimeImage);
            },
            this);
    }

    // The input label's key is numbered from 1, e.g. "gr_cfg_page_sensor_input_1" for index 0.
    Caption(input.EnabledImageLabel, "GR_CFG_MAIN_WINDOW",
            "gr_cfg_page_sensor_input_" + std::to_string(input.index + 1));
    Caption(input.EnabledImage, "CONFIGURATION", InputPath(input, ""), TCaption::Kind::Hint);
    Caption(input.ModeLabel, "CONFIGURATION", InputPath(input, "mode"));
    const QList<QAction*> modes = input.ModePopupMenu->actions();
    for (int i = 0; i < modes.size(); ++i)
        Caption(modes[i], "CONFIGURATION", InputPath(input, std::string("mode.") + ModeNames[std::size_t(i)]));
    for (int t = 0; t < SensorTimeCount; ++t) {
        Caption(input.TimeLabel[t], "CONFIGURATION", InputPath(input, TimeNames[t]));
        Caption(input.TimeUnit[t], "GR_CFG_MAIN_WINDOW", "gr_cfg_page_sensor_time_unit");
    }
    Caption(input.FunctionLabel, "CONFIGURATION", InputPath(input, "function"));
    const QList<QAction*> functions = input.FunctionPopupMenu->actions();
    // Held caps functionItems by the count of whichever name list is used here, so i stays within
    // it.
    for (int i = 0; i < functions.size(); ++i)
        Caption(functions[i], "CONFIGURATION",
                InputPath(input, std::string("function.") + (Model.functionNames.empty()
                                                                 ? FunctionNames[std::size_t(i)]
                                                                 : Model.functionNames[std::size_t(i)])));

    // Bound per input in this order, the inversion and then the four times; InitComponent walks
    // its binding rows in the same order.
    Bind(input.Inversion, InputPath(input, "inversion"));
    for (int t = 0; t < SensorTimeCount; ++t)
        Bind(input.Time[t], InputPath(input, TimeNames[t]));
}

// Each input takes five rows, its inversion and then its four times, so the second input starts at
// row 5. The markers are reset between rows. With two inputs and functionMarkerUntilShown off, the
// order is: inversion 0, mode marker 0, times 0, inversion 1, function marker 0, mode marker 1,
// times 1, function marker 1. With functionMarkerUntilShown on, the function markers keep the
// error look set in BuildInput.
void TDXR5xSensorPage::InitComponent()
{
    // Rows of the binding table: per input the inversion and its four times.
    std::size_t row = 0;
    for (TSensorInput& input : Sensors) {
        BindControl(*bindings_[row].control, bindings_[row].path);
        ++row;
        if (input.index > 0 && !Model.functionMarkerUntilShown)
            ResetStateMarker(Sensors[std::size_t(input.index) - 1].FunctionErrorPanel, NeutralColour(SensorGroupBox));
        ResetStateMarker(input.ModeErrorPanel, NeutralColour(SensorGroupBox));
        for (int t = 0; t < SensorTimeCount; ++t, ++row)
            BindControl(*bindings_[row].control, bindings_[row].path);
    }
    if (!Model.functionMarkerUntilShown)
        ResetStateMarker(Sensors.back().FunctionErrorPanel, NeutralColour(SensorGroupBox));
}

// The three steps run in this order because EnableInputs and the painting both read the mode
// picture index that ShowSelections sets. Any exception is caught here, so a failed display ends
// without a message.
void TDXR5xSensorPage::DisplayPageSensorExecute()
{
    try {
        DisplayFrame("sensor", BoundControls(), [this] {
            ShowSelections();
            EnableInputs();
            PaintSensorExecute();
        });
    } catch (...) {
        // What was shown before the failure stays.
    }
}

// For each input, looks up the mode or function parameter; a missing one skips that input. It
// turns the value into a menu entry index, sets the button picture and marks the state. Then it
// checks the matching entry and uses its text as the button hint.
void TDXR5xSensorPage::ShowSelections()
{
    const auto show = [this](TSensorInput& input, bool mode) {
        const VlCfgConfigLayout::Parameter* parameter =
            FindParameterByPath(InputPath(input, mode ? "mode" : "function"));
        if (!parameter)
            return;
        TImageToolButton* button = mode ? input.Mode : input.Function;
        QMenu* menu = mode ? input.ModePopupMenu : input.FunctionPopupMenu;
        const int value = ActualNumber(*parameter);
        // With function values, the value is looked up among them: values {0, 3, 5} with value 5
        // give entry 2, and value 4 gives -1. Otherwise the value itself is the entry.
        const bool byValue = !mode && !Model.functionValues.empty();
        const int index = byValue ? EntryOfValue(value) : value;
        const QList<QAction*> items = menu->actions();
        const bool offered = index >= 0 && index < items.size();
        // Without values, the picture follows the value: value 7 with six entries shows picture 7
        // if picturesBeyondMenu is set, else -1 (none). With values, the picture changes only
        // below, for an offered entry.
        if (!byValue)
            button->SetImageIndex(offered || Model.picturesBeyondMenu ? index : -1);
        ShowMarker(GetParameterTreeState(FindParameterByPath(parameter->GetFullName())),
                   mode ? input.ModeErrorPanel : input.FunctionErrorPanel);
        for (QAction* item : items)
            item->setChecked(false);
        // A value the menu does not offer keeps the hint, and with values also the picture.
        if (offered) {
            items[index]->setChecked(true);
            SetCaption(button, items[index]->text(), TCaption::Kind::Hint);
            if (byValue)
                button->SetImageIndex(index);
        }
    };
    try {
        // All modes are shown before any function, so a failure during a function leaves every
        // mode updated.
        for (const bool mode : {true, false})
            for (TSensorInput& input : Sensors)
                show(input, mode);
    } catch (...) {
        // The selections after the failing one keep what they showed.
    }
}

void TDXR5xSensorPage::EnableInputs()
{
    for (TSensorInput& input : Sensors) {
        // Any picture but 0 counts as used, including -1 when no picture is shown.
        const bool used = input.Mode->ImageIndex() != 0;
        for (int t = 0; t < SensorTimeCount; ++t)
            for (QWidget* widget :
                 std::initializer_list<QWidget*>{input.Time[t], input.TimeLabel[t], input.TimeUnit[t], input.Arrow[t]})
                widget->setEnabled(used);
        input.Function->setEnabled(used);
        input.FunctionLabel->setEnabled(used);
    }
}

void TDXR5xSensorPage::SensorModeMenuItemClick(QAction* item)
{
    MenuItemClick(item, true);
}

void TDXR5xSensorPage::SensorFunctionMenuItemClick(QAction* item)
{
    MenuItemClick(item, false);
}

void TDXR5xSensorPage::MenuItemClick(QAction* item, bool mode)
{
    // RunGuarded wraps the handler; sender() is the QMenu that emitted triggered, and the input is
    // found from it.
    plat::RunGuarded([this, item, mode] {
        TSensorInput* input = InputOfMenu(qobject_cast<QMenu*>(sender()), mode);
        if (!input)
            return;
        const VlCfgConfigLayout::Parameter* parameter =
            FindParameterByPath(InputPath(*input, mode ? "mode" : "function"));
        // The entry is the action's position in its own menu; an action from another menu gives -1
        // and writes nothing.
        const int entry = int((mode ? input->ModePopupMenu : input->FunctionPopupMenu)->actions().indexOf(item));
        if (!parameter || entry < 0)
            return;
        // Only function entries that have a value write that value: values {0, 3, 5} make entry 1
        // write "3". Entries past the end of the value list, and all mode entries, write their
        // position.
        const bool byValue = !mode && std::size_t(entry) < Model.functionValues.size();
        CommitParameterValue(*parameter, std::to_string(byValue ? Model.functionValues[std::size_t(entry)] : entry),
                             true);
    });
}

// The shared block picture is cleared once, before any input draws on it, since
// PaintSensorLogicExecute only adds to it. Each step runs over all inputs before the next begins.
// The debounce arrow is placed before the diagram, which reads the arrows' positions and the
// debounce range just set.
void TDXR5xSensorPage::PaintSensorExecute()
{
    ClearPicture(*SensorImage);
    for (TSensorInput& input : Sensors)
        PaintSensorLogicExecute(input.EnabledImage);
    for (TSensorInput& input : Sensors)
        ClearSensorTimeExecute(input.TimeImage);
    for (TSensorInput& input : Sensors)
        SetSensorDebounceArrowToActualPositionExecute(input.TimeImage);
    for (TSensorInput& input : Sensors)
        PaintSensorDebounceTimeExecute(input.TimeImage);
}

// Draws only for the input whose sensor symbol is the sender; any other sender draws nothing.
void TDXR5xSensorPage::PaintSensorLogicExecute(QObject* sender)
{
    for (const TSensorInput& input : Sensors) {
        if (input.EnabledImage != sender)
            continue;
        TSensorLogicInput in;
        in.sensorSymbol = input.EnabledImage->geometry();
        in.inverted = input.Inversion->CmpValueActual();
        in.enabled = input.Mode->ImageIndex() > 0;
        // Modes 2 to 5 combine both inputs.
        const int mode = input.Mode->ImageIndex();
        // Only with two inputs: the other input's block line y links the pair, and lowerInput
        // tells which of the two is being drawn.
        if (Sensors.size() > 1 && mode >= 2 && mode <= 5) {
            const TSensorInput& other = Sensors[input.index == 0 ? 1 : 0];
            in.linkedLineY = TSensorLogicBlocks::Of(other.EnabledImage->geometry(), Model.logic).y;
            in.lowerInput = input.index > 0;
        }
        in.colours = Colours();
        in.style = Model.logic;
        PaintSensorLogic(SensorImage->canvas(), in);
    }
}

void TDXR5xSensorPage::ClearSensorTimeExecute(QObject* sender)
{
    // Senders that are not picture widgets are ignored.
    if (auto* picture = qobject_cast<plat::PictureWidget*>(sender))
        ClearPicture(*picture);
}

void TDXR5xSensorPage::SetSensorDebounceArrowToActualPositionExecute(QObject* sender)
{
    TSensorInput* input = InputOfTimeImage(sender);
    if (!input)
        return;
    const TZEB_CfgNumeric& debounce = *input->Time[stDebounce];
    // The debounce range is set from the picture width and the current value before the arrow's
    // left is computed, so the arrow follows the new range.
    input->Geometry.SetDebounceRange(input->TimeImage->width(), debounce.CmpValueActual());
    const int left =
        SensorArrowLeft(input->Geometry, stDebounce, {debounce.CmpValueActual(), debounce.CmpValueMaximum()});
    plat::PictureWidget* arrow = input->Arrow[stDebounce];
    // The left is relative to the time picture, so the picture's x is added; the arrow keeps its
    // y.
    arrow->move(input->TimeImage->x() + left, arrow->y());
}

void TDXR5xSensorPage::PaintSensorDebounceTimeExecute(QObject* sender)
{
    TSensorInput* input = InputOfTimeImage(sender);
    if (!input)
        return;
    // Arrow positions go to the painter relative to the time picture's left and come back the same
    // way.
    const int origin = input->TimeImage->x();
    TSensorDiagramInput in;
    in.width = input->TimeImage->width();
    in.height = input->TimeImage->height();
    std::array<int, SensorTimeCount> arrowLeft{};
    std::array<plat::Canvas*, SensorTimeCount> arrows{};
    for (int t = 0; t < SensorTimeCount; ++t) {
        const TZEB_CfgNumeric& control = *input->Time[t];
        in.times[t] = {control.CmpValueActual(), control.CmpValueMaximum()};
        // The leaders of the two times on the right leave from their own controls.
        in.leaderX[t] = control.width() / 3 * 2 + (t == stActive || t == stDelayOff ? control.x() - origin : 0);
        arrowLeft[t] = input->Arrow[t]->x() - origin;
        arrows[t] = &input->Arrow[t]->canvas();
    }
    in.arrowWidth = input->Arrow[stDebounce]->width();
    in.inverted = input->Inversion->CmpValueActual();
    in.enabled = input->Mode->ImageIndex() > 0;
    in.colours = Colours();
    PaintSensorDiagram(input->TimeImage->canvas(), input->Geometry, in, arrowLeft, arrows);
    // The debounce arrow stays where SetSensorDebounceArrowToActualPositionExecute put it; the
    // other three are moved to what arrowLeft holds after painting.
    for (int t = stDelayOn; t < SensorTimeCount; ++t)
        input->Arrow[t]->move(origin + arrowLeft[t], input->Arrow[t]->y());
}

void TDXR5xSensorPage::Sensor1LinkToControlPageImageClick()
{
    // Does nothing when the form has no page control or no Control page was given.
    if (QTabWidget* tabs = Form().PageControl(); tabs && pages_.control)
        tabs->setCurrentWidget(pages_.control->Sheet());
}

void TDXR5xSensorPage::RefreshSection(const std::string& path, bool& handled)
{
    // Each input whose time changed re-reads all four time controls and repaints only its own
    // diagram, placing the debounce arrow first.
    for (TSensorInput& input : Sensors) {
        if (!IsTime(path, input))
            continue;
        for (TZEB_CfgNumeric* control : input.Time)
            control->reInitFromCongigManager();
        handled = true;
        SetSensorDebounceArrowToActualPositionExecute(input.TimeImage);
        ClearSensorTimeExecute(input.TimeImage);
        PaintSensorDebounceTimeExecute(input.TimeImage);
    }
    // handled is only ever set here, never cleared, so a caller that passes true skips the full
    // redisplay; otherwise this page and the Control page are redisplayed.
    if (!handled) {
        DisplayPageSensorExecute();
        pages_.control->DisplayPageControlExecute();
    }
}

int TDXR5xSensorPage::EntryOfValue(int value) const
{
    // When values repeat, the first match wins.
    const auto at = std::find(Model.functionValues.begin(), Model.functionValues.end(), value);
    return at == Model.functionValues.end() ? -1 : int(at - Model.functionValues.begin());
}

TSensorInput* TDXR5xSensorPage::InputOfTimeImage(const QObject* sender)
{
    // A null sender matches no input.
    for (TSensorInput& input : Sensors)
        if (sender && input.TimeImage == sender)
            return &input;
    return nullptr;
}

TSensorInput* TDXR5xSensorPage::InputOfMenu(const QMenu* menu, bool mode)
{
    for (TSensorInput& input : Sensors)
        if (menu && (mode ? input.ModePopupMenu : input.FunctionPopupMenu) == menu)
            return &input;
    return nullptr;
}

void TDXR5xSensorPage::ClearPicture(plat::PictureWidget& picture)
{
    plat::Canvas& canvas = picture.canvas();
    const QColor colour = Form().NeutralColour();
    // Brush and pen both take the neutral colour, so the fill shows no border.
    canvas.brush = {colour, plat::BrushStyle::Solid};
    canvas.pen = {colour, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
}

TSensorPictureColours TDXR5xSensorPage::Colours() const
{
    using Role = TFormHost::ColourRole;
    // Aggregate initialisation: the colours must follow the field order of TSensorPictureColours
    // (neutral, general, disabled, signal, inverted signal).
    return {Form().NeutralColour(), TFormHost::Colour(Role::PaintGeneral), TFormHost::Colour(Role::PaintDisable),
            TFormHost::Colour(Role::PaintSignal), TFormHost::Colour(Role::PaintSignalInvert)};
}
