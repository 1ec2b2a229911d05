/*
 * Builds the Output page: the strips that picture the title, label header and label footer, a
 * hidden bar of slot buttons for each strip, the popup menus of formatter modes, a scrolled
 * monitor picture of the resulting telegram, and the output-properties button with its state
 * marker. InitComponentPageOutputWidthParametersExecute tags each slot button with its MODEn
 * layout parameter and fills the menu captions from the first slot's choices.
 * DisplayOutputFormatterMonitorExecute sets each button's picture from its value, marks the strips
 * and redraws the monitor. Hovering a strip shows its bar. Hovering or opening a slot button sets
 * currentSlot_, and a menu choice writes the value for that slot. RefreshSection chooses between
 * redrawing only the property marker and redrawing the whole page.
 */
#include "tdxr5xoutputpage.h"

#include "captiontable.h"
#include "dialogopener.h"
#include "dxr5xoutputpictures.h"
#include "mscsingleinstance.h"
#include "outputdrawing.h"
#include "parameterstate.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "refreshdispatch.h"
#include "tdxr5xdecodepage.h"
#include "tgraphicconfigdxr60outputpropertyform.h"
#include "tgraphicconfigformbase.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"
#include "tzeb_cfgstring.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// The colours of the telegram picture's parts, which the monitor draws its cells on.
const QColor TitleColour{0, 255, 255};
// These are also the colours of the slot bars and of the monitor's cells for each part.
const QColor LabelHeaderColour{0, 255, 0};
const QColor LabelFooterColour{0, 128, 128};
const QColor CalloutColour{128, 128, 128};

// The button and its drop-down arrow.
constexpr int SlotButtonWidth = 37 + 14;
constexpr int SlotButtonHeight = 36;
constexpr int SlotSeparator = 8;
constexpr int BarHeight = 42;
constexpr int BarTop = 90;

// Ends the layout walk where the menu has no more entries.
struct WalkEnd {};

// Throws on text that is not an integer, and the callers' catch-all blocks end their drawing
// there.
std::int32_t Number(const std::string& text)
{
    std::int32_t value = 0;
    if (!ParseManagerInt(text, value))
        throw std::runtime_error("not a number: " + text);
    return value;
}

// Reads the parameter's actual config value, not any other data set, by its full name.
std::int32_t Actual(const Parameter& parameter)
{
    return Number(
        CfgValueSource::Current().GetValue(parameter.GetFullName(), VlCfgConfigManager::ActualConfigDataId()));
}

// Returns null for a null group or when no member has that name, and otherwise the first member
// that matches.
const Parameter* Member(const Parameter* group, const char* name)
{
    if (!group)
        return nullptr;
    for (const Parameter* member : group->GetParamList())
        if (member->GetName() == name)
            return member;
    return nullptr;
}

// The root "OUTPUT" with members, as the layout names it.
const Parameter* OutputRoot()
{
    // Gives null when the lookup returns a different name or a root with no members, so callers
    // need only a null check.
    const Parameter* output = CfgValueSource::Current().FindParameter("OUTPUT");
    return output && output->GetName() == "OUTPUT" && !output->GetParamList().empty() ? output : nullptr;
}

} // namespace

TDXR5xOutputPage::TDXR5xOutputPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, OutputChannel channel,
                                   QColor fieldbusColour)
    : TFormPage(form, "Output", QStringLiteral("Output")), pages_(pages), channel_(channel),
      fieldbusColour_(fieldbusColour)
{
    // The title and label glyphs are square, and the big list holds a single barcode picture of
    // twice that width.
    OutputTitleHeaderImageList = new plat::ImageList(OutputGlyphSize, OutputGlyphSize, this);
    for (int i = 0; i < OutputTitleGlyphs; ++i)
        OutputTitleHeaderImageList->Add(OutputTitleGlyph(i));
    OutputLabelHeaderFooterImageList = new plat::ImageList(OutputGlyphSize, OutputGlyphSize, this);
    for (int i = 0; i < OutputLabelGlyphs; ++i)
        OutputLabelHeaderFooterImageList->Add(OutputLabelGlyph(i));
    LabelBigImageList = new plat::ImageList(2 * OutputGlyphSize, OutputGlyphSize, this);
    LabelBigImageList->Add(OutputBarcodePicture(2 * OutputGlyphSize, OutputGlyphSize));

    OutputGroupBox = Named<QGroupBox>(Sheet(), "OutputGroupBox", {10, 6, 532, 299});
    const auto heading = [this](const char* name, const QRect& geometry) {
        auto* label = Named<QLabel>(OutputGroupBox, name, geometry);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    OutputHeaderLabel = heading("OutputHeaderLabel", {2, 15, 110, 13});
    LabelHeaderLabel = heading("LabelHeaderLabel", {125, 15, 150, 13});
    BarcodeLabel = heading("BarcodeLabel", {277, 16, 100, 13});
    LabelFooterLabel = heading("LabelFooterLabel", {376, 15, 145, 13});

    // The marker's image sits at the left of the panel, and the raised panel starts 16 pixels in
    // to leave room for it.
    OutputTitlePanelErrorPanel =
        AddMarker(OutputGroupBox, "OutputTitlePanelErrorPanel", "OutputTitlePanelErrorImage", OutputGroupBox);
    OutputTitlePanelErrorPanel.panel->setGeometry(3, 28, 110, 32);
    OutputTitlePanelErrorPanel.image->move(0, 8);
    OutputTitleMainPanel = CreateRaisedPanel(OutputTitlePanelErrorPanel.panel, "OutputTitleMainPanel", {16, 1, 93, 30});
    OutputTitlePanel =
        CreateOutputStrip(OutputTitleMainPanel, "OutputTitlePanel", {6, 5, 80, 20}, TitleColour, {19, 39, 59});

    OutputLabelMainPanelErrorPanel =
        AddMarker(OutputGroupBox, "OutputLabelMainPanelErrorPanel", "OutputLabelMainPanelErrorImage", OutputGroupBox);
    OutputLabelMainPanelErrorPanel.panel->setGeometry(116, 28, 407, 32);
    OutputLabelMainPanelErrorPanel.image->move(0, 8);
    OutputLabelMainPanel =
        CreateRaisedPanel(OutputLabelMainPanelErrorPanel.panel, "OutputLabelMainPanel", {16, 1, 390, 30});
    OutputLabelHeaderPanel = CreateOutputStrip(OutputLabelMainPanel, "OutputLabelHeaderPanel", {6, 5, 130, 20},
                                               LabelHeaderColour, {20, 42, 64, 86, 108});
    OutputLabelPanel = CreateRaisedPanel(OutputLabelMainPanel, "OutputLabelPanel", {150, 5, 90, 20});
    OutputLabelPanelImage = NamedPicture(OutputLabelPanel, "OutputLabelPanelImage", {6, 1, 78, 18});
    // The barcode is drawn on the panel's own window colour so that it blends into the panel.
    OutputLabelPanelImage->SetPicture(
        OutputBarcodePicture(78, 18, OutputLabelPanel->palette().color(QPalette::Window)));
    OutputLabelFooterPanel = CreateOutputStrip(OutputLabelMainPanel, "OutputLabelFooterPanel", {254, 5, 130, 20},
                                               LabelFooterColour, {20, 42, 64, 86, 108});

    OutputImage = NamedPicture(OutputGroupBox, "OutputImage", {2, 62, 528, 77});
    OutputImage->SetPictureSize(528, 77, OutputGroupBox->palette().color(QPalette::Window));

    OutputTitleHeaderPopupMenu =
        NamedMenu(Sheet(), "OutputTitleHeaderPopupMenu", "OutputTitleHeaderPopupMenuItem", TitleMenuItems);
    OutputLabelHeaderFooterPopupMenu =
        NamedMenu(Sheet(), "OutputLabelHeaderFooterPopupMenu", "OutputLabelHeaderFooterPopupMenuItem", LabelMenuItems);
    // Each action is bound to its own index in its image list, and that index is the picture a
    // choice stands for in ChangeOutputFormatterParameterExecute.
    for (auto [menu, images] : {std::pair{OutputTitleHeaderPopupMenu, OutputTitleHeaderImageList},
                                std::pair{OutputLabelHeaderFooterPopupMenu, OutputLabelHeaderFooterImageList}}) {
        const QList<QAction*> items = menu->actions();
        for (int i = 0; i < items.size(); ++i) {
            QAction* item = items[i];
            images->Bind(item, i);
            item->setCheckable(true);
            connect(item, &QAction::triggered, this,
                    [this, item] { plat::RunGuarded([this, item] { ChangeOutputFormatterParameterExecute(item); }); });
        }
    }

    // The slot bars lie over the callout picture.
    const auto bar = [this](const char* name, int left, int top, int width, const QColor& colour) {
        // A bar stays hidden until ShowSlotBar shows it for its hovered strip.
        QFrame* panel = CreateRaisedPanel(OutputGroupBox, name, {left, top, width, BarHeight}, colour);
        panel->hide();
        return panel;
    };
    OutputTitlePanelConfig = bar("OutputTitlePanelConfig", 120, 50, 242, TitleColour);
    OutputLabelHeaderPanelConfig = bar("OutputLabelHeaderPanelConfig", 120, 95, 358, LabelHeaderColour);
    OutputLabelFooterPanelConfig = bar("OutputLabelFooterPanelConfig", 120, 140, 358, LabelFooterColour);
    const auto slotButtons = [this](auto& buttons, QFrame* panel, const char* prefix, QMenu* menu,
                                    plat::ImageList* images) {
        const int n = int(buttons.size());
        // The buttons are centred on the bar. For example, three 51-wide buttons on the 242-wide
        // title bar give (242 - 153 - 16) / 2 = 36.
        const int left = (panel->width() - n * SlotButtonWidth - (n - 1) * SlotSeparator) / 2;
        for (int i = 0; i < n; ++i) {
            // The names run from one, for example "OutputHeader1ToolButton", and the menu below
            // appends "Menu".
            auto* button = Named<QToolButton>(panel, QString::fromLatin1(prefix) + QString::number(i + 1) +
                                                         QStringLiteral("ToolButton"));
            button->setGeometry(left + i * (SlotButtonWidth + SlotSeparator), 3, SlotButtonWidth, SlotButtonHeight);
            button->setPopupMode(QToolButton::MenuButtonPopup);
            // Each button drops down the entries of its kind's menu through a menu of its own, so that a
            // choice goes to the slot whose menu is open, however it was opened.
            auto* own = new QMenu(button);
            own->setObjectName(button->objectName() + QStringLiteral("Menu"));
            // The same QAction objects are added, so a choice from any button's menu fires the
            // single connection made above, which reads currentSlot_.
            own->addActions(menu->actions());
            connect(own, &QMenu::aboutToShow, this,
                    [this, button] { plat::RunGuarded([this, button] { OutputHeader1ToolButtonMouseMove(button); }); });
            button->setMenu(own);
            button->setFocusPolicy(Qt::TabFocus);
            button->setMouseTracking(true);
            // The filter below turns mouse moves and drop-down keys on the button into slot
            // handling.
            button->installEventFilter(this);
            // Every button starts on picture 0 until the display sets its value's picture.
            images->Bind(button, 0);
            buttons[size_t(i)] = button;
        }
    };
    slotButtons(OutputHeaderToolButton, OutputTitlePanelConfig, "OutputHeader", OutputTitleHeaderPopupMenu,
                OutputTitleHeaderImageList);
    slotButtons(LabelHeaderToolButton, OutputLabelHeaderPanelConfig, "LabelHeader", OutputLabelHeaderFooterPopupMenu,
                OutputLabelHeaderFooterImageList);
    slotButtons(LabelFooterToolButton, OutputLabelFooterPanelConfig, "LabelFooter", OutputLabelHeaderFooterPopupMenu,
                OutputLabelHeaderFooterImageList);

    const auto hover = [this](plat::PictureWidget* strip, void (TDXR5xOutputPage::*handler)()) {
        connect(strip, &plat::PictureWidget::mouseMove, this,
                [this, handler] { plat::RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    hover(OutputTitlePanel, &TDXR5xOutputPage::OutputTitlePanelMouseMove);
    hover(OutputLabelHeaderPanel, &TDXR5xOutputPage::OutputLabelHeaderPanelMouseMove);
    hover(OutputLabelFooterPanel, &TDXR5xOutputPage::OutputLabelFooterPanelMouseMove);

    AllMessagesInOneLine = Named<TZEB_CfgCombo>(OutputGroupBox, "AllMessagesInOneLine");
    AllMessagesInOneLine->SetCmpLabelSize(250);
    AllMessagesInOneLine->SetCmpComponentSize(250);
    AllMessagesInOneLine->SetCmpComponentHeight(25);
    AllMessagesInOneLine->move(3, 141);
    OutputMonitorScrollBox = Named<QScrollArea>(OutputGroupBox, "OutputMonitorScrollBox", {10, 170, 510, 115});
    // The picture is made without a parent and handed to the scroll area. Because it is not
    // resizable there, the picture keeps its drawn size and the area scrolls.
    OutputMonitorImage = Named<plat::PictureWidget>(nullptr, "OutputMonitorImage");
    OutputMonitorImage->SetPictureSize(TOutputMonitor::Margin, TOutputMonitor::Margin, MonitorColour());
    OutputMonitorScrollBox->setWidget(OutputMonitorImage);
    OutputMonitorScrollBox->setWidgetResizable(false);
    // An invalid fieldbus colour leaves the scroll area as it is, and MonitorColour falls back to
    // the form's neutral colour.
    if (fieldbusColour.isValid())
        for (QWidget* painted : {static_cast<QWidget*>(OutputMonitorScrollBox), OutputMonitorScrollBox->viewport()})
            SetControlColour(painted, fieldbusColour);

    OutputNoReadString = Named<TZEB_CfgString>(Sheet(), "OutputNoReadString");
    OutputNoReadString->SetCmpLabelSize(200);
    OutputNoReadString->SetCmpComponentHeight(25);
    OutputNoReadString->move(13, 316);
    OutputPropertyErrorPanel = AddMarker(Sheet(), "OutputPropertyErrorPanel", "OutputPropertyErrorImage");
    OutputPropertyErrorPanel.panel->setGeometry(415, 317, 117, 23);
    OutputPropertyErrorPanel.image->move(0, 3);
    OutputProperty = Named<QPushButton>(OutputPropertyErrorPanel.panel, "OutputProperty", {16, 1, 100, 21});
    connect(OutputProperty, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { DisplayOutputPropertyPanelExecute(); }); });

    Caption(Sheet(), "CONFIGURATION", "output");
    Caption(OutputHeaderLabel, "CONFIGURATION", "output.title_header_modes");
    Caption(LabelHeaderLabel, "CONFIGURATION", "output.label_header_modes");
    Caption(BarcodeLabel, "GR_CFG_MAIN_WINDOW", "gr_cfg_page_output_label");
    Caption(LabelFooterLabel, "CONFIGURATION", "output.label_footer_modes");
    Caption(OutputProperty, "BUTTONS", "properties");

    Bind(AllMessagesInOneLine, "output.formatter_modes.message_mode");
    Bind(OutputNoReadString, "output.error_string");
}

QToolButton* TDXR5xOutputPage::SlotButton(int slot) const
{
    // An unknown slot number gives null. Elements count from 1, so element n sits at index n - 1.
    const TOutputSlot* row = OutputSlot(slot);
    if (!row)
        return nullptr;
    const size_t i = size_t(row->element - 1);
    switch (row->part) {
    case TOutputPart::Title:
        return OutputHeaderToolButton[i];
    case TOutputPart::LabelHeader:
        return LabelHeaderToolButton[i];
    case TOutputPart::LabelFooter:
        return LabelFooterToolButton[i];
    }
    return nullptr;
}

int TDXR5xOutputPage::SlotOf(const QObject* button) const
{
    // A linear search over slots 1 to OutputSlotCount. Zero means the object is null or not a slot
    // button.
    for (int slot = 1; slot <= OutputSlotCount; ++slot)
        if (button && SlotButton(slot) == button)
            return slot;
    return 0;
}

int TDXR5xOutputPage::SlotPicture(const QToolButton* button)
{
    // A negative bound index is read as picture 0.
    return std::max(plat::ImageList::BoundIndex(button), 0);
}

QMenu* TDXR5xOutputPage::MenuOf(int slot) const
{
    const TOutputSlot* row = OutputSlot(slot);
    // Title slots use the title menu, and every other slot, an unknown one included, uses the
    // label header and footer menu.
    return row && row->part == TOutputPart::Title ? OutputTitleHeaderPopupMenu : OutputLabelHeaderFooterPopupMenu;
}

plat::ImageList* TDXR5xOutputPage::ImagesOf(int slot) const
{
    const TOutputSlot* row = OutputSlot(slot);
    return row && row->part == TOutputPart::Title ? OutputTitleHeaderImageList : OutputLabelHeaderFooterImageList;
}

void TDXR5xOutputPage::SetSlotPicture(int slot, int picture)
{
    // Does nothing for a slot without a button.
    if (QToolButton* button = SlotButton(slot))
        ImagesOf(slot)->Bind(button, picture);
}

void TDXR5xOutputPage::InitComponent()
{
    ResetMarkers();
    BindControls(bindings_);
}

void TDXR5xOutputPage::InitComponentPageOutputWidthParametersExecute()
{
    // Every tag is cleared first, so a slot whose MODEn parameter is missing from the current
    // layout keeps no stale tag.
    for (int slot = 1; slot <= OutputSlotCount; ++slot)
        SetParameterTag(SlotButton(slot), nullptr);
    try {
        if (!CfgValueSource::Current().Exists())
            return;
        const Parameter* output = OutputRoot();
        if (!output)
            return;
        for (const Parameter* group : output->GetParamList()) {
            if (group->GetParamList().empty())
                continue;
            for (TOutputPart part : {TOutputPart::Title, TOutputPart::LabelHeader, TOutputPart::LabelFooter}) {
                if (group->GetName() != OutputPartGroup(part))
                    continue;
                for (const Parameter* mode : group->GetParamList()) {
                    const std::string& name = mode->GetName();
                    // Only a five-character name that starts with "MODE" counts, and its last
                    // character gives the element: "MODE2" gives 2. Anything else gives 0, and a
                    // slot of 0 is skipped.
                    const int element = name.rfind("MODE", 0) == 0 && name.size() == 5 ? name[4] - '0' : 0;
                    const int slot = OutputSlotOf(part, element);
                    if (slot == 0)
                        continue;
                    SetParameterTag(SlotButton(slot), mode);
                    // The footer shares the header's menu.
                    if (element != 1 || part == TOutputPart::LabelFooter)
                        continue;
                    const QList<QAction*> items = MenuOf(slot)->actions();
                    const VlCfgConfigLayout::ParamList& choices = mode->GetParamList();
                    for (size_t item = 0; item < choices.size(); ++item) {
                        // Throwing WalkEnd ends the whole walk, not just this loop, so groups
                        // after this one get no tags.
                        if (item >= size_t(items.size()))
                            throw WalkEnd{};
                        items[int(item)]->setText(QString::fromLatin1(choices[item]->GetCaption()));
                    }
                }
            }
        }
    } catch (...) {
        // Tags and captions set before stay.
    }
}

void TDXR5xOutputPage::DisplayPageOutputExecute()
{
    // The order is the monitor and its markers first, then the properties marker, then the no-read
    // string's value read again.
    DisplayFrame(nullptr, {AllMessagesInOneLine}, [this] {
        DisplayOutputFormatterMonitorExecute();
        DisplayOutputPropertyStateExecute();
        OutputNoReadString->reInitFromCongigManager();
    });
}

void TDXR5xOutputPage::PaintTokens()
{
    // Passes null on when the layout has no FORMATTER_CHARACTERS member.
    PaintOutputTokens(Member(OutputRoot(), "FORMATTER_CHARACTERS"), *OutputTitleHeaderImageList,
                      *OutputLabelHeaderFooterImageList);
}

std::uint8_t TDXR5xOutputPage::DisplaySlots(int first, int last, QMenu* menu, int noMatch)
{
    const std::vector<std::string> captions = MenuCaptions(*menu);
    // The state flags of every slot in the range are ORed, so one slot in a bad state marks the
    // whole strip.
    std::uint8_t state = 0;
    for (int slot = first; slot <= last; ++slot)
        state |= DisplayOutputSlot(SlotButton(slot), *ImagesOf(slot), captions, noMatch);
    return state;
}

QColor TDXR5xOutputPage::MonitorColour() const
{
    return fieldbusColour_.isValid() ? fieldbusColour_ : Form().NeutralColour();
}

void TDXR5xOutputPage::DrawMonitor()
{
    TOutputMonitorInput input;
    for (int i = 0; i < TitleSlots; ++i)
        input.title[size_t(i)] = SlotPicture(OutputHeaderToolButton[size_t(i)]);
    for (int i = 0; i < LabelSlots; ++i) {
        input.header[size_t(i)] = SlotPicture(LabelHeaderToolButton[size_t(i)]);
        input.footer[size_t(i)] = SlotPicture(LabelFooterToolButton[size_t(i)]);
    }
    // Without a decode page the monitor is laid out with no labels.
    input.labels = pages_.decode ? pages_.decode->DecNumberOfBarcodes->CmpValueActual() : 0;
    input.oneLine = AllMessagesInOneLine->CmpValueActual() != 0;
    // Without the switch in the layout the label data is sent.
    if (const Parameter* labelOutput = CfgValueSource::Current().FindParameter("output.formatter_modes.label_output"))
        input.labelData = Actual(*labelOutput) == 0;
    // Only the width of the title glyphs is passed, so the label glyphs are drawn at the same
    // size.
    input.glyphWidth = OutputTitleHeaderImageList->Width();
    input.labelWidth = LabelBigImageList->Width();
    DrawOutputMonitor(*OutputMonitorImage, LayOutOutputMonitor(input),
                      {OutputTitleHeaderImageList, OutputLabelHeaderFooterImageList, LabelBigImageList, TitleColour,
                       LabelHeaderColour, LabelFooterColour},
                      MonitorColour());
}

void TDXR5xOutputPage::DisplayOutputFormatterMonitorExecute()
{
    try {
        // Without a config source nothing is repainted or re-marked.
        if (!CfgValueSource::Current().Exists())
            return;
        PaintTokens();
        const QColor neutral = NeutralColour(OutputGroupBox);
        // Each marker is reset to neutral before its slots' combined state is shown on it.
        ResetStateMarker(OutputTitlePanelErrorPanel, neutral);
        ShowMarker(DisplaySlots(1, TitleSlots, OutputTitleHeaderPopupMenu, OutputTitleNoMatchPicture),
                   OutputTitlePanelErrorPanel, OutputGroupBox);
        ResetStateMarker(OutputLabelMainPanelErrorPanel, neutral);
        ShowMarker(
            DisplaySlots(TitleSlots + 1, OutputSlotCount, OutputLabelHeaderFooterPopupMenu, OutputLabelNoMatchPicture),
            OutputLabelMainPanelErrorPanel, OutputGroupBox);
        DrawMonitor();
    } catch (...) {
        // What was painted and marked so far stays.
    }
}

void TDXR5xOutputPage::DisplayOutputPropertyStateExecute()
{
    std::vector<std::string> paths{"output.diferent_result_output",
                                   "output.equal_length_value",
                                   "output.formatter_modes.message_length_mode",
                                   "output.formatter_modes.quality_mode",
                                   "output.formatter_modes.single_separator_char_mode",
                                   "output.formatter_modes.align_address_mode",
                                   "output.formatter_modes.output_length_mode",
                                   "output.formatter_modes.label_output",
                                   "output.formatter_modes.label_direction",
                                   "output.formatter_characters"};
    // The channel parameter is checked only for the variant that has an output channel.
    if (channel_ == OutputChannel::Present)
        paths.insert(paths.begin(), "output.output_chanel");
    ShowMarker(GatherParameterState(paths), OutputPropertyErrorPanel);
}

void TDXR5xOutputPage::DisplayOutputPropertyPanelExecute()
{
    // The channel also decides which properties dialog opens.
    if (channel_ == OutputChannel::Present)
        OpenPropertyDialog<TGraphicConfigDXR60OutputPropertyForm>(Sheet());
    else
        OpenPropertyDialog<TGraphicConfigDXR52OutputPropertyForm>(Sheet());
}

void TDXR5xOutputPage::ChangeOutputFormatterParameterExecute(QAction* sender)
{
    // Unlike the other entries, a missing config source here is thrown instead of being ignored.
    if (!CfgValueSource::Current().Exists())
        throw MscSingleInstanceExceptions::EX_InstanceNotExists("VlCfgConfigManager");
    // The slot is the one last hovered or last opened, and currentSlot_ keeps it until another
    // slot button is hovered.
    const Parameter* parameter = ParameterTag(SlotButton(currentSlot_));
    const std::optional<std::int32_t> value = OutputSlotValue(currentSlot_, plat::ImageList::BoundIndex(sender));
    // Nothing is written when the slot has no tagged parameter or when the chosen picture has no
    // value for that slot.
    if (!parameter || !value)
        return;
    CommitParameterValue(*parameter, std::to_string(*value), true);
}

void TDXR5xOutputPage::ShowSlotBar(TOutputPart part)
{
    ShowOutputSlotBar(part,
                      {OutputGroupBox,
                       OutputImage,
                       OutputTitleMainPanel,
                       OutputTitlePanel,
                       OutputLabelMainPanelErrorPanel.panel,
                       OutputLabelMainPanel,
                       OutputLabelHeaderPanel,
                       OutputLabelFooterPanel,
                       {OutputTitlePanelConfig, OutputLabelHeaderPanelConfig, OutputLabelFooterPanelConfig},
                       BarTop},
                      NeutralColour(OutputGroupBox), CalloutColour);
}

void TDXR5xOutputPage::OutputTitlePanelMouseMove()
{
    ShowSlotBar(TOutputPart::Title);
}

void TDXR5xOutputPage::OutputLabelHeaderPanelMouseMove()
{
    ShowSlotBar(TOutputPart::LabelHeader);
}

void TDXR5xOutputPage::OutputLabelFooterPanelMouseMove()
{
    ShowSlotBar(TOutputPart::LabelFooter);
}

void TDXR5xOutputPage::OutputHeader1ToolButtonMouseMove(QObject* sender)
{
    // Any object that is not a slot button is ignored, so the mouse moves of other filtered
    // objects change nothing.
    const int slot = SlotOf(sender);
    if (slot == 0)
        return;
    ShowOutputSlotHover(SlotButton(slot), *MenuOf(slot));
    currentSlot_ = slot;
}

bool TDXR5xOutputPage::eventFilter(QObject* watched, QEvent* event)
{
    // Every mouse move on a filtered object is passed on, and the handler itself ignores anything
    // that is not a slot.
    if (event->type() == QEvent::MouseMove)
        plat::RunGuarded([this, watched] { OutputHeader1ToolButtonMouseMove(watched); });
    // From the keyboard a slot's menu drops down as a combo box's does.
    if (event->type() == QEvent::KeyPress && SlotOf(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F4 || key->key() == Qt::Key_Space ||
            (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier))) {
            // The key is consumed only when it opens the menu, and every other event goes on to
            // the base filter.
            static_cast<QToolButton*>(watched)->showMenu();
            return true;
        }
    }
    return TFormPage::eventFilter(watched, event);
}

void TDXR5xOutputPage::RefreshSection(const std::string& path, bool& handled)
{
    // Each matching key redraws the properties marker, so a path that contains more than one key
    // redraws it more than once.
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
    // If handled arrives true and no key matches, the page is left as it is.
    if (!handled)
        DisplayPageOutputExecute();
}
