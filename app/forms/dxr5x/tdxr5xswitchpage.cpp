/*
 * Builds the page of one switch output. It has a palette of condition buttons with labels, an
 * activation list and a deactivation list showing the conditions set, arrow buttons to add or
 * remove a condition, and the inversion and pulse width controls with a draggable arrow over a
 * logic picture. Displaying reads each condition's parameter into one bit set per list, fills both
 * lists from the palette's pictures, and paints the picture, which also returns where the controls
 * go. A clicked palette button or list entry leaves its condition's bit in FunctionTag or in a
 * list tag. The add and remove buttons turn that bit into a "1" or "0" written to the condition's
 * parameter. Pointer moves over a list open the palette beside the lists, moving away on the
 * picture closes it, and the pulse controls show only while it is closed.
 */
#include "tdxr5xswitchpage.h"

#include "dragarrow.h"
#include "dxr5xiopictures.h"
#include "formhost.h"
#include "parameterstate.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "refreshdispatch.h"
#include "tgraphicconfigformbase.h"
#include "timagetoolbutton.h"
#include "tzeb_cfgbit.h"
#include "tzeb_cfgnumeric.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Size of each condition button, in the palette and in both lists.
constexpr int EntryWidth = 40;
constexpr int EntryHeight = 30;
// The palette and the arrow buttons while the lists are edited, with 7 pixels between them.
constexpr int PaletteLeft = 20;
constexpr int PaletteWidth = 275;
// With the palette open, it spans 20 to 295, the arrow buttons stand at 302, and the lists at 302
// + 30 + 7 = 339.
constexpr int ArrowButtonsLeft = PaletteLeft + PaletteWidth + 7;
constexpr int ArrowButtonWidth = 30;
constexpr int ShownListLeft = ArrowButtonsLeft + ArrowButtonWidth + 7;
// A list's caption stands this far left of its panel.
constexpr int ListCaptionOffset = 17;
// Beyond this distance right of the activation list, or at the picture's edges, the palette goes.
constexpr int PaletteReach = 30;
constexpr int PictureEdge = 3;
constexpr int PictureBottomEdge = 318;

// Pressing one button of a group releases the others; pressing the pressed one releases it.
void PressInGroup(TImageToolButton* pressed, const std::array<TImageToolButton*, SwitchEventCount>& group)
{
    // Runs after Qt has toggled the clicked button, so only a button that is now checked releases
    // the rest; unchecking leaves the group as it was.
    if (pressed->isChecked())
        for (TImageToolButton* other : group)
            if (other != pressed)
                other->setChecked(false);
}

// A page has buttons for this many conditions at the most.
TSwitchPageModel Held(TSwitchPageModel model)
{
    // Extra conditions are dropped, as there are only that many palette and list buttons.
    if (model.conditions.size() > std::size_t(SwitchEventCount))
        model.conditions.resize(std::size_t(SwitchEventCount));
    return model;
}

void ReleaseAll(const std::array<TImageToolButton*, SwitchEventCount>& group)
{
    for (TImageToolButton* button : group)
        button->setChecked(false);
}

} // namespace

// Output 0 is page "Switch1", with its parameters below "switch.switch0". conditions_ takes the
// model's list, or the readers' default when the model gives none.
TDXR5xSwitchPage::TDXR5xSwitchPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, int output,
                                   TSwitchPageModel model)
    : TFormPage(form, output == 0 ? "Switch1" : "Switch2",
                output == 0 ? QStringLiteral("Switch1") : QStringLiteral("Switch2")),
      Output(output), Model(Held(std::move(model))), pages_(pages),
      conditions_(Model.conditions.empty() ? ReaderSwitchConditions() : Model.conditions)
{
    // -1 marks a list slot that shows no condition.
    activationCondition_.fill(-1);
    deactivationCondition_.fill(-1);
    const std::string group = "switch.switch" + std::to_string(Output);
    Switch1GroupBox = Named<QGroupBox>(Sheet(), Name("GroupBox"), {10, 6, 532, 329});
    QWidget* box = Switch1GroupBox;
    Switch1Image = NamedPicture(box, Name("Image"), {2, 7, 528, 320});
    // Pointer moves on the picture may close the palette; the handler runs guarded.
    connect(Switch1Image, &plat::PictureWidget::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos) {
                plat::RunGuarded([&] { Switch1ImageMouseMove(pos); });
            });
    Switch1PortImage = NamedPicture(box, Name("PortImage"), {513, 156, 16, 16});
    Switch1PortImage->SetPicture(SwitchPortPicture(Form().NeutralColour()));
    SwitchFunctionImageList = new plat::ImageList(32, 24, this);
    (Model.pictures ? Model.pictures : AddSwitchEventPictures)(*SwitchFunctionImageList);
    SwitchListButtonImageList = new plat::ImageList(16, 16, this);
    AddListButtonPictures(*SwitchListButtonImageList);

    Switch1FunctionPanel = Named<QFrame>(box, Name("FunctionPanel"), Model.legend);
    Switch1FunctionPanel->setFrameShape(QFrame::Panel);
    Switch1FunctionPanel->setAutoFillBackground(true);
    Switch1FunctionToolBar =
        Named<QWidget>(Switch1FunctionPanel, Name("FunctionToolBar"), {1, 1, EntryWidth, Model.legend.height() - 2});
    // Palette rows stand 30 pixels apart: button n at y 3 + 30n and its label at 12 + 30n, e.g.
    // row 2 at 63 and 72.
    for (int n = 0; n < FunctionCount; ++n) {
        const QString number = QString::number(n + 1);
        auto* button = Named<TImageToolButton>(Switch1FunctionToolBar, Name("FunctionToolButton") + number,
                                               {0, 3 + n * EntryHeight, EntryWidth, EntryHeight});
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->SetImages(SwitchFunctionImageList);
        // Buttons beyond the condition count get no picture.
        button->SetImageIndex(n < Conditions() ? conditions_[std::size_t(n)].picture : -1);
        connect(button, &QToolButton::clicked, this,
                [this, button] { plat::RunGuarded([&] { Switch1FunctionToolButton1Click(button); }); });
        Switch1FunctionToolButton[std::size_t(n)] = button;
        Switch1FunctionLabel[std::size_t(n)] =
            Named<QLabel>(Switch1FunctionPanel, Name("FunctionLabel") + number, {55, 12 + n * EntryHeight, 215, 15});
        // A model with fewer conditions never shows the rest.
        if (n >= Conditions()) {
            button->hide();
            Switch1FunctionLabel[std::size_t(n)]->hide();
        }
    }

    // Builds one list: a marker panel 61 pixels wide plus the model's extra width, holding a
    // frameless scroll area. Inside it sits a fixed 40 x 303 bar of FunctionCount buttons stacked
    // 30 pixels apart. Every part of the list watches the pointer, so moving over any of it opens
    // the palette.
    const auto list = [&](bool activation, int top, TStateMarker& panel, QScrollArea*& scroll, QWidget*& toolBar,
                          std::array<TImageToolButton*, FunctionCount>& buttons) {
        const char* kind = activation ? "Activation" : "Deactivation";
        panel = AddMarker(box, Name(kind) + "Panel", Name(kind) + "Image", Switch1GroupBox);
        panel.panel->setGeometry(107, top, 61 + Model.listExtraWidth, Model.listHeight);
        panel.image->move(10, 10);
        scroll = Named<QScrollArea>(panel.panel, Name(kind) + "ScrollBox",
                                    {2, 2, 56 + Model.listExtraWidth, Model.listHeight - 5});
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->verticalScrollBar()->setSingleStep(EntryHeight);
        // The panel's marking colour shows around and below the entries.
        scroll->viewport()->setAutoFillBackground(false);
        toolBar = new QWidget;
        toolBar->setObjectName(Name(kind) + "ToolBar");
        toolBar->resize(EntryWidth, 303);
        scroll->setWidget(toolBar);
        toolBar->setAutoFillBackground(false);
        if (Model.listColour.isValid())
            for (QWidget* painted : {static_cast<QWidget*>(scroll), scroll->viewport(), toolBar}) {
                SetPanelColour(painted, Model.listColour);
            }
        WatchPointer(scroll);
        WatchPointer(scroll->viewport());
        WatchPointer(scroll->verticalScrollBar());
        WatchPointer(toolBar);
        for (int n = 0; n < FunctionCount; ++n) {
            auto* button = Named<TImageToolButton>(toolBar, Name(kind) + "ToolButton" + QString::number(n + 1),
                                                   {0, n * EntryHeight, EntryWidth, EntryHeight});
            button->setCheckable(true);
            button->SetImages(SwitchFunctionImageList);
            WatchPointer(button);
            // Each list button reports to its own list's handler, chosen by the captured flag.
            connect(button, &QToolButton::clicked, this, [this, button, activation] {
                plat::RunGuarded([&] {
                    if (activation)
                        Switch1ActivationToolButton1Click(button);
                    else
                        Switch1DeactivationToolButton1Click(button);
                });
            });
            buttons[std::size_t(n)] = button;
        }
    };
    // The activation list stands at y 27, the deactivation list at 179.
    list(true, 27, Switch1ActivationPanel, Switch1ActivationScrollBox, Switch1ActivationToolBar,
         Switch1ActivationToolButton);
    list(false, 179, Switch1DeactivationPanel, Switch1DeactivationScrollBox, Switch1DeactivationToolBar,
         Switch1DeactivationToolButton);

    // Arrow buttons start disabled, and a palette or list click enables the ones that apply.
    // Picture 0 marks the add buttons, picture 1 the remove buttons.
    const auto arrowButton = [&](const char* name, int top, int picture) {
        auto* button = Named<QToolButton>(box, Name(name), {70, top, ArrowButtonWidth, 25});
        SwitchListButtonImageList->Bind(button, picture);
        button->setEnabled(false);
        return button;
    };
    Switch1ActivationInputButton = arrowButton("ActivationInputButton", 65, 0);
    Switch1ActivationOutputButton = arrowButton("ActivationOutputButton", 96, 1);
    Switch1DeactivationInputButton = arrowButton("DeactivationInputButton", 216, 0);
    Switch1DeactivationOutputButton = arrowButton("DeactivationOutputButton", 247, 1);
    // Both add buttons share one handler, which tells the list by the button clicked.
    for (QToolButton* add : {Switch1ActivationInputButton, Switch1DeactivationInputButton})
        connect(add, &QToolButton::clicked, this,
                [this, add] { plat::RunGuarded([&] { Switch1ActivationInputButtonClick(add); }); });
    connect(Switch1ActivationOutputButton, &QToolButton::clicked, this,
            [this] { plat::RunGuarded([this] { Switch1ActivationOutputButtonClick(); }); });
    connect(Switch1DeactivationOutputButton, &QToolButton::clicked, this,
            [this] { plat::RunGuarded([this] { Switch1DeactivationOutputButtonClick(); }); });
    // Wide enough for the captions of every language, which start where the design's start.
    Switch1ActivationPanelLabel = Named<QLabel>(box, Name("ActivationPanelLabel"), {95, 12, 140, 15});
    Switch1DeactivationPanelLabel = Named<QLabel>(box, Name("DeactivationPanelLabel"), {95, 164, 140, 15});

    Switch1SignalInvert = Named<TZEB_CfgBit>(box, Name("SignalInvert"));
    Switch1SignalInvert->SetCmpLabelPosition(lpRight);
    Switch1SignalInvert->SetCmpComponentSize(19);
    Switch1SignalInvert->SetCmpComponentHeight(19);
    // Room for the longest caption in the three languages.
    Switch1SignalInvert->SetCmpLabelSize(120);
    Switch1SignalInvert->move(186, 75);
    const auto pulse = [&](const char* name, int top, int labelSize) {
        auto* control = Named<TZEB_CfgNumeric>(box, Name(name));
        control->SetCmpLabelSize(labelSize);
        control->SetCmpComponentSize(60);
        control->SetCmpComponentHeight(25);
        control->move(270, top);
        return control;
    };
    Switch1PulseWidth = pulse("PulseWidth", 199, 90);
    Switch1PulseWidthUnit = Named<QLabel>(box, Name("PulseWidthUnit"), {445, 210, 20, 15});
    Switch1PulseDelay = pulse("PulseDelay", 103, 85);
    // The pulse delay control and its arrow are built but hidden. ShowPulseControls keeps them
    // hidden, and the control is bound only when the model has a delay.
    Switch1PulseDelay->hide();
    Switch1PulseWidthArrow = CreateArrowImage(box, Name("PulseWidthArrow"), 312, 186);
    Switch1PulseDelayArrow = CreateArrowImage(box, Name("PulseDelayArrow"), 312, 134);
    Switch1PulseDelayArrow->hide();

    // Taken from the positions as built, before painting moves the controls; the drag ranges read
    // it at drag time.
    Geometry = TSwitchDiagramGeometry::Of(Switch1PulseDelay->x(), Switch1PulseWidthArrow->y());
    // Both drags repaint the whole logic picture, which acts only when the sheet is the sender.
    const auto repaint = [this] { PaintSwitchLogicExecute(Sheet()); };
    PulseWidthDrag = new TDragArrow(
        Switch1PulseWidthArrow, Switch1PulseWidth,
        [this] {
            return TDragArrow::Range{0, Geometry.SwitchPulseWidthStart, Geometry.SwitchPulseWidthRange};
        },
        repaint, this);
    PulseDelayDrag = new TDragArrow(
        Switch1PulseDelayArrow, Switch1PulseDelay,
        [this] {
            return TDragArrow::Range{0, Geometry.SwitchPulseDelayStart, Geometry.SwitchPulseDelayRange};
        },
        repaint, this);

    const std::string tab = Model.tabCaptionKey ? Model.tabCaptionKey : group;
    Caption(Sheet(), "CONFIGURATION", tab);
    // Labels are captioned by each condition's activation path.
    for (int n = 0; n < Conditions(); ++n)
        Caption(Switch1FunctionLabel[std::size_t(n)], "CONFIGURATION",
                SwitchConditionPath(Output, true, conditions_[std::size_t(n)]));
    Caption(Switch1ActivationPanelLabel, "CONFIGURATION", group + ".activation");
    Caption(Switch1DeactivationPanelLabel, "CONFIGURATION", group + ".deactivation");
    Caption(Switch1PortImage, "CONFIGURATION", tab, TCaption::Kind::Hint);
    Caption(Switch1PulseWidthUnit, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_switch_pulse_unit");

    Bind(Switch1SignalInvert, group + ".inversion");
    Bind(Switch1PulseWidth, group + ".pulse_duration");
    if (Model.pulseDelay)
        Bind(Switch1PulseDelay, group + ".delay");
}

// Output 1 with "ActivationPanel" gives "Switch2ActivationPanel".
QString TDXR5xSwitchPage::Name(const char* rest) const
{
    return QStringLiteral("Switch") + QString::number(Output + 1) + QString::fromLatin1(rest);
}

void TDXR5xSwitchPage::WatchPointer(QWidget* widget)
{
    // Mouse tracking lets moves without a pressed button reach eventFilter.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool TDXR5xSwitchPage::eventFilter(QObject* watched, QEvent* event)
{
    // Any pointer move over a watched list widget opens the palette; the event still goes on to
    // the base filter.
    if (event->type() == QEvent::MouseMove)
        plat::RunGuarded([this] { SwitchZoomOutFunctionPanelExecute(Sheet()); });
    return TFormPage::eventFilter(watched, event);
}

void TDXR5xSwitchPage::DisplayPageSwitchExecute(QObject* sender)
{
    // Only the page's own sheet triggers a display.
    if (sender != Sheet())
        return;
    try {
        const std::string group = "switch.switch" + std::to_string(Output);
        DisplayFrame(group.c_str(), BoundControls(), [this] {
            // Limit pictures come first, because the lists copy their pictures from the palette
            // buttons.
            ShowLimitPictures();
            // A re-read control shows itself; the layout decides.
            ShowPulseControls();
            unsigned activation = 0, deactivation = 0;
            // Without a current configuration source, both lists are shown empty.
            if (CfgValueSource::Current().Exists()) {
                activation = ReadConditions(true, Switch1ActivationPanel);
                deactivation = ReadConditions(false, Switch1DeactivationPanel);
            }
            // The list tags get the whole bit set here, which SwitchSetFunctionValueExecute reads;
            // a later list click narrows a tag to one bit.
            ActivationListTag = static_cast<int>(ActivationBits = activation);
            SwitchSetFunctionValueExecute(Switch1ActivationToolBar);
            DeactivationListTag = static_cast<int>(DeactivationBits = deactivation);
            SwitchSetFunctionValueExecute(Switch1DeactivationToolBar);
            PaintSwitchLogicExecute(Sheet());
        });
    } catch (...) {
        // The page keeps what was already updated.
    }
}

// ORs together the bit of each condition whose parameter is non-zero, and the tree state of each
// parameter found, then shows the combined state on the list's marker. Conditions with bits 1, 2
// and 4 and values 1, 0, 1 return 5.
unsigned TDXR5xSwitchPage::ReadConditions(bool activation, const TStateMarker& marker)
{
    unsigned bits = 0;
    std::uint8_t state = 0;
    for (const TSwitchCondition& condition : conditions_) {
        // A condition the layout lacks counts as not set.
        const VlCfgConfigLayout::Parameter* parameter =
            FindParameterByPath(SwitchConditionPath(Output, activation, condition));
        if (!parameter)
            continue;
        if (ActualNumber(*parameter) != 0)
            bits |= condition.bit;
        state |= GetParameterTreeState(parameter);
    }
    ShowMarker(state, marker);
    return bits;
}

void TDXR5xSwitchPage::ShowLimitPictures()
{
    // Without a limit-mode function, the palette pictures stay as built.
    if (!Model.limitSwitchMode)
        return;
    for (int n = 0; n < Conditions(); ++n) {
        const TSwitchCondition& condition = conditions_[std::size_t(n)];
        if (condition.limit < 0)
            continue;
        const int mode = Model.limitSwitchMode(condition.limit);
        // Only modes 0 and 1 choose a picture; any other result leaves the button as it was.
        if (mode == 0 || mode == 1)
            Switch1FunctionToolButton[std::size_t(n)]->SetImageIndex(condition.modePictures[std::size_t(mode)]);
    }
}

// Rebuilds one list from its tag's bits. Every button is hidden and cleared first. Each set
// condition then takes a button at row k, copying the palette button's picture and using its label
// text as hint. shown maps each used slot to its condition.
void TDXR5xSwitchPage::SwitchSetFunctionValueExecute(QObject* sender)
{
    const bool activation = sender == Switch1ActivationToolBar;
    if (!activation && sender != Switch1DeactivationToolBar)
        return;
    const auto& buttons = activation ? Switch1ActivationToolButton : Switch1DeactivationToolButton;
    auto& shown = activation ? activationCondition_ : deactivationCondition_;
    const unsigned bits = static_cast<unsigned>(activation ? ActivationListTag : DeactivationListTag);
    for (TImageToolButton* button : buttons) {
        button->hide();
        button->SetImageIndex(-1);
    }
    shown.fill(-1);
    int k = 0;
    for (int n = 0; n < Conditions(); ++n) {
        if (!(bits & conditions_[std::size_t(n)].bit))
            continue;
        // With listButtonPerCondition, conditions 1 and 3 use buttons 1 and 3; otherwise they use
        // buttons 0 and 1. Either way they stand at y 0 and 30.
        const std::size_t at = std::size_t(Model.listButtonPerCondition ? n : k);
        TImageToolButton* button = buttons[at];
        button->move(0, k * EntryHeight);
        button->SetImageIndex(Switch1FunctionToolButton[std::size_t(n)]->ImageIndex());
        button->setChecked(false);
        SetCaption(button, Switch1FunctionLabel[std::size_t(n)]->text(), TCaption::Kind::Hint);
        button->show();
        shown[at] = n;
        ++k;
    }
    // The panel, the scroll box and the scroll range are sized from the number of entries shown.
    const TConditionListShape shape = ConditionListShape(k, Model.listExtraWidth);
    QFrame* panel = (activation ? Switch1ActivationPanel : Switch1DeactivationPanel).panel;
    QScrollArea* scroll = activation ? Switch1ActivationScrollBox : Switch1DeactivationScrollBox;
    panel->resize(shape.panelWidth, panel->height());
    scroll->resize(shape.scrollBoxWidth, scroll->height());
    scroll->widget()->resize(EntryWidth, shape.scrollRange);
}

void TDXR5xSwitchPage::Switch1FunctionToolButton1Click(TImageToolButton* button)
{
    PressInGroup(button, Switch1FunctionToolButton);
    const auto at = std::find(Switch1FunctionToolButton.begin(), Switch1FunctionToolButton.end(), button);
    // A button not in the palette gives FunctionCount, which the check below turns away.
    const int n = int(at - Switch1FunctionToolButton.begin());
    if (n >= Conditions())
        return;
    // The tag is set even when the click released the button.
    FunctionTag = static_cast<int>(conditions_[std::size_t(n)].bit);
    if (!button->isChecked())
        return;
    // An event can be added to a list that does not hold it yet.
    const auto holds = [button](const std::array<TImageToolButton*, FunctionCount>& entries) {
        return std::any_of(entries.begin(), entries.end(), [button](const TImageToolButton* entry) {
            return entry->ImageIndex() == button->ImageIndex();
        });
    };
    // A list holds the condition when one of its buttons shows the same picture index; hidden
    // buttons show -1.
    Switch1ActivationInputButton->setEnabled(!holds(Switch1ActivationToolButton));
    Switch1ActivationOutputButton->setEnabled(false);
    Switch1DeactivationInputButton->setEnabled(!holds(Switch1DeactivationToolButton));
    // A palette choice disables both remove buttons.
    Switch1DeactivationOutputButton->setEnabled(false);
}

void TDXR5xSwitchPage::Switch1ActivationInputButtonClick(QToolButton* button)
{
    const bool activation = button == Switch1ActivationInputButton;
    // The condition comes from FunctionTag, set by the last palette click; a bit that matches no
    // condition writes nothing.
    const int n = SwitchConditionOfBit(conditions_, FunctionTag);
    if (n >= 0) {
        Switch1FunctionToolButton[std::size_t(n)]->setChecked(false);
        // Writes "1" only when a configuration source exists and the layout has this condition's
        // parameter.
        if (CfgValueSource::Current().Exists())
            if (const VlCfgConfigLayout::Parameter* parameter =
                    FindParameterByPath(SwitchConditionPath(Output, activation, conditions_[std::size_t(n)])))
                CommitParameterValue(*parameter, "1", true);
    }
    // Both add buttons are disabled afterwards, whether or not anything was written.
    Switch1ActivationInputButton->setEnabled(false);
    Switch1DeactivationInputButton->setEnabled(false);
}

// Maps the clicked slot to its condition through the shown array and makes that condition's bit
// the list's tag. When the button ends up checked, the palette is released and only this list's
// remove button is enabled.
void TDXR5xSwitchPage::ChooseListEntry(bool activation, TImageToolButton* button)
{
    const auto& buttons = activation ? Switch1ActivationToolButton : Switch1DeactivationToolButton;
    PressInGroup(button, buttons);
    const auto at = std::find(buttons.begin(), buttons.end(), button);
    const int n = at == buttons.end()
                      ? -1
                      : (activation ? activationCondition_ : deactivationCondition_)[std::size_t(at - buttons.begin())];
    // A button that shows no condition leaves the choice as it was.
    if (n >= 0)
        (activation ? ActivationListTag : DeactivationListTag) = static_cast<int>(conditions_[std::size_t(n)].bit);
    if (!button->isChecked())
        return;
    // The palette choice is cleared so that an add cannot follow a list choice.
    ReleaseAll(Switch1FunctionToolButton);
    (activation ? Switch1ActivationInputButton : Switch1DeactivationInputButton)->setEnabled(false);
    (activation ? Switch1ActivationOutputButton : Switch1DeactivationOutputButton)->setEnabled(true);
}

void TDXR5xSwitchPage::Switch1ActivationToolButton1Click(TImageToolButton* button)
{
    ChooseListEntry(true, button);
}

void TDXR5xSwitchPage::Switch1DeactivationToolButton1Click(TImageToolButton* button)
{
    ChooseListEntry(false, button);
}

void TDXR5xSwitchPage::RemoveCondition(bool activation)
{
    // A choice of two or more conditions (the display's bit set) removes nothing.
    const int n = SwitchConditionOfBit(conditions_, activation ? ActivationListTag : DeactivationListTag);
    // Writes "0" only when a configuration source exists and the layout has a parameter for the
    // condition; both remove buttons are then disabled.
    if (n >= 0 && CfgValueSource::Current().Exists())
        if (const VlCfgConfigLayout::Parameter* parameter =
                FindParameterByPath(SwitchConditionPath(Output, activation, conditions_[std::size_t(n)])))
            CommitParameterValue(*parameter, "0", true);
    Switch1ActivationOutputButton->setEnabled(false);
    Switch1DeactivationOutputButton->setEnabled(false);
}

void TDXR5xSwitchPage::Switch1ActivationOutputButtonClick()
{
    RemoveCondition(true);
}

void TDXR5xSwitchPage::Switch1DeactivationOutputButtonClick()
{
    RemoveCondition(false);
}

// Open: the palette stands at 20, the arrow buttons at 302, the lists at 339 and their captions at
// 322. Closed: the lists stand at 20 and their captions at 3. The pulse controls are then shown or
// hidden to match.
void TDXR5xSwitchPage::PlacePalette(bool shown)
{
    PaletteShown = shown;
    Switch1FunctionPanel->setGeometry(PaletteLeft, Switch1FunctionPanel->y(), PaletteWidth,
                                      Switch1FunctionPanel->height());
    Switch1FunctionPanel->setVisible(shown);
    for (QToolButton* button : {Switch1ActivationInputButton, Switch1ActivationOutputButton,
                                Switch1DeactivationInputButton, Switch1DeactivationOutputButton}) {
        button->move(ArrowButtonsLeft, button->y());
        button->setVisible(shown);
    }
    const int listLeft = shown ? ShownListLeft : PaletteLeft;
    for (QFrame* panel : {Switch1ActivationPanel.panel, Switch1DeactivationPanel.panel})
        panel->move(listLeft, panel->y());
    for (QLabel* caption : {Switch1ActivationPanelLabel, Switch1DeactivationPanelLabel})
        caption->move(listLeft - ListCaptionOffset, caption->y());
    ShowPulseControls();
}

void TDXR5xSwitchPage::ShowPulseControls()
{
    // Shown only while the palette is closed; the delay control and its arrow are hidden in both
    // cases.
    for (QWidget* pulse : std::initializer_list<QWidget*>{Switch1SignalInvert, Switch1PulseWidth, Switch1PulseWidthUnit,
                                                          Switch1PulseWidthArrow})
        pulse->setVisible(!PaletteShown);
    Switch1PulseDelay->hide();
    Switch1PulseDelayArrow->hide();
}

void TDXR5xSwitchPage::SwitchZoomOutFunctionPanelExecute(QObject* sender)
{
    // Does nothing when the palette is already open, so repeated pointer moves repaint only once.
    if (sender != Sheet() || PaletteShown)
        return;
    PlacePalette(true);
    PaintSwitchLogicExecute(sender);
}

void TDXR5xSwitchPage::SwitchZoomInFunctionPanelExecute(QObject* sender)
{
    if (sender != Sheet() || !PaletteShown)
        return;
    PlacePalette(false);
    PaintSwitchLogicExecute(sender);
}

void TDXR5xSwitchPage::Switch1ImageMouseMove(QPoint pos)
{
    if (!PaletteShown)
        return;
    const QWidget* lists = Switch1ActivationPanel.panel;
    // With the activation panel at 339 and 61 pixels wide, the palette closes beyond x 430, within
    // 3 pixels of the left or top edge, or below y 318.
    if (pos.x() > lists->x() + lists->width() + PaletteReach || pos.x() < PictureEdge || pos.y() > PictureBottomEdge ||
        pos.y() < PictureEdge)
        SwitchZoomInFunctionPanelExecute(Sheet());
}

void TDXR5xSwitchPage::PaintSwitchLogicExecute(QObject* sender)
{
    if (sender != Sheet())
        return;
    // Collects the panels' geometry, both bit sets, the pulse width value and sizes, and the
    // colours. The painter draws the picture and the pulse arrow and returns where the controls
    // go.
    TSwitchLogicInput in;
    in.activationPanel = Switch1ActivationPanel.panel->geometry();
    in.deactivationPanel = Switch1DeactivationPanel.panel->geometry();
    in.portImage = Switch1PortImage->geometry();
    in.imageLeft = Switch1Image->x();
    in.imageTop = Switch1Image->y();
    in.activation = ActivationBits;
    in.deactivation = DeactivationBits;
    in.conditionBits = SwitchConditionBits(conditions_);
    in.paletteShown = PaletteShown;
    in.inverted = Switch1SignalInvert->CmpValueActual();
    in.pulseWidth = Switch1PulseWidth->CmpValueActual();
    in.pulseWidthMaximum = Switch1PulseWidth->CmpValueMaximum();
    in.pulseWidthControlWidth = Switch1PulseWidth->width();
    in.pulseWidthLabelSize = Switch1PulseWidth->CmpLabelSize();
    in.pulseWidthComponentSize = Switch1PulseWidth->CmpComponentSize();
    in.arrowWidth = Switch1PulseWidthArrow->width();
    in.background = NeutralColour(Switch1GroupBox);
    in.general = TFormHost::Colour(TFormHost::ColourRole::PaintGeneral);
    in.signal = TFormHost::Colour(TFormHost::ColourRole::PaintSignal);
    const TSwitchLogicPicture picture =
        PaintSwitchLogic(Switch1Image->canvas(), &Switch1PulseWidthArrow->canvas(), Geometry, in);
    const TSwitchLogicLayout& l = picture.layout;
    // Controls keep their y and take their new left edges from the painted layout.
    Switch1SignalInvert->move(l.signalInvertLeft, Switch1SignalInvert->y());
    Switch1PulseDelay->move(l.pulseWidthLeft, Switch1PulseDelay->y());
    Switch1PulseWidth->move(l.pulseWidthLeft, Switch1PulseWidth->y());
    Switch1PulseWidthUnit->move(l.pulseWidthUnitLeft, Switch1PulseWidthUnit->y());
    // The port symbol is hidden while the palette is open.
    Switch1PortImage->setVisible(!PaletteShown);
    // A negative left leaves the arrow where it is.
    if (picture.pulseWidthArrowLeft >= 0)
        Switch1PulseWidthArrow->move(picture.pulseWidthArrowLeft, Switch1PulseWidthArrow->y());
}

void TDXR5xSwitchPage::SetSwitchPulseWidthArrowToActualPositionExecute(QObject* sender)
{
    // Only the pulse width control's own signal places its arrow.
    if (sender == Switch1PulseWidth)
        PulseWidthDrag->Place();
}

void TDXR5xSwitchPage::SetSwitchPulseDelayArrowToActualPositionExecute(QObject* sender)
{
    if (sender == Switch1PulseDelay)
        PulseDelayDrag->Place();
}

void TDXR5xSwitchPage::PaintSwitchPulseDelayExecute(QObject* sender)
{
    auto* picture = qobject_cast<plat::PictureWidget*>(sender);
    // Acts only when the sender is the page's picture.
    if (picture != Switch1Image)
        return;
    const QColor blue(0, 0, 255);
    PaintArrowGlyph(Switch1PulseDelayArrow->canvas(), TArrowPointing::Down, blue, Form().NeutralColour());
    plat::Canvas& canvas = picture->canvas();
    canvas.pen = {blue, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
    // The leader starts 20 pixels past the control's label and the middle of its field: at x 270,
    // with label size 85 and component size 60, that is 270 + 30 + 85 + 20 = 405.
    const int xl =
        Switch1PulseDelay->x() + Switch1PulseDelay->CmpComponentSize() / 2 + Switch1PulseDelay->CmpLabelSize() + 20;
    // y0 converts the control's bottom edge into picture coordinates.
    const int y0 = Switch1PulseDelay->y() + Switch1PulseDelay->height() - picture->y();
    const int centre = Switch1PulseDelayArrow->x() - picture->x() + Switch1PulseDelayArrow->width() / 2;
    // Draws a short step: down 2 pixels, across to the arrow's centre, then down 2 more.
    canvas.MoveTo(xl, y0);
    canvas.LineTo(xl, y0 + 2);
    canvas.LineTo(centre, y0 + 2);
    canvas.LineTo(centre, y0 + 4);
}
