/*
 * Builds and runs the Output page of the DXR 14 form. It holds a title strip and a label strip
 * made of a header strip, a barcode picture and a footer strip, each strip slot carrying a mode
 * picked from a popup menu, plus the all-messages-in-one-line check box, the no-read string edit,
 * a properties button and a scrolled monitor picture. Hovering a strip shows a hidden bar of slot
 * tool buttons, and hovering a button records its slot in current_. Picking a menu item then
 * commits that item's image index, shifted by the slot's bit shift, into the recorded button's
 * parameter. Displaying reads the current configuration, sets each slot's glyph and marks, and
 * draws the monitor from those glyph indices and the decode page's label count.
 */
#include "tdxr14outputpage.h"

#include "captiontable.h"
#include "dialogopener.h"
#include "editevents.h"
#include "formbindings.h"
#include "outputdrawing.h"
#include "outputpictures.h"
#include "plaincontrols.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "tdxr14decodepage.h"
#include "tgraphicconfigdxr14outputpropertyform.h"
#include "tgraphicconfigformbase.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

// Strip colours: the title, label header and label footer colours fill both the strips and their
// slot bars and are handed to the monitor drawing; CalloutColour goes only to ShowOutputSlotBar.
const QColor TitleColour{0, 255, 255};
const QColor LabelHeaderColour{0, 255, 0};
const QColor LabelFooterColour{0, 128, 128};
const QColor CalloutColour{128, 128, 128};

// Slot bar geometry, used by the bar lambda below. A bar for n buttons is n*51 + (n-1)*8 + 16
// wide; for 5 buttons that is 255 + 32 + 16 = 303, centred in the 532-wide box at x = (532 - 303)
// / 2 = 114.
constexpr int SlotButtonWidth = 37 + 14;
constexpr int SlotButtonHeight = 36;
constexpr int SlotSeparator = 8;
constexpr int BarHeight = 42;
constexpr int BarTop = 90;
constexpr int CellWidth = 20;

// The cell borders of a strip of n cells.
std::vector<int> CellLines(int n)
{
    // Each border sits on the last pixel of a cell, and none follows the last cell: n = 4 gives
    // 19, 39 and 59, while n of 0 or 1 gives no lines.
    std::vector<int> lines;
    for (int i = 1; i < n; ++i)
        lines.push_back(i * CellWidth - 1);
    return lines;
}

} // namespace

// pages_ is kept for the decode page that DrawMonitor reads, and profile_ supplies the slot shifts
// and menu lengths used throughout.
TDXR14OutputPage::TDXR14OutputPage(TGraphicConfigFormBase& form, const TDXR14Pages& pages, const TDXR14Profile& profile)
    : TFormPage(form, "Output", QStringLiteral("Output")), pages_(pages), profile_(profile)
{
    // The title list gets titleMenuItems + 1 glyphs while its menu gets titleMenuItems items. The
    // extra glyph, at index titleMenuItems, sits past the last menu item, and that index is what
    // DisplaySlots is given as noMatch. The label list below is built the same way.
    OutputTitleHeaderImageList = new plat::ImageList(OutputGlyphSize, OutputGlyphSize, this);
    for (int i = 0; i <= profile.titleMenuItems; ++i)
        OutputTitleHeaderImageList->Add(OutputTitleGlyph(i, profile.titleMenuItems + 1));
    OutputLabelHeaderFooterImageList = new plat::ImageList(OutputGlyphSize, OutputGlyphSize, this);
    for (int i = 0; i <= profile.labelMenuItems; ++i)
        OutputLabelHeaderFooterImageList->Add(OutputLabelGlyph(i, profile.labelMenuItems + 1));
    // One barcode picture twice as wide as a glyph; its width is passed to the monitor as
    // labelWidth.
    LabelBigImageList = new plat::ImageList(2 * OutputGlyphSize, OutputGlyphSize, this);
    LabelBigImageList->Add(OutputBarcodePicture(2 * OutputGlyphSize, OutputGlyphSize));

    OutputGroupBox = Named<QGroupBox>(Sheet(), "OutputGroupBox", {10, 6, 532, 299});
    QGroupBox* box = OutputGroupBox;
    // The title strip grows with the number of title shifts: 6 shifts give a 120 px strip, a 160
    // px heading and a 150 px marker panel.
    const int titleCells = int(profile.titleShifts.size());
    const int titleStripWidth = titleCells * CellWidth;
    const auto heading = [box](const char* name, const QRect& geometry) {
        auto* label = Named<QLabel>(box, name, geometry);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    OutputHeaderLabel = heading("OutputHeaderLabel", {2, 15, titleStripWidth + 40, 13});
    OutputTitlePanelErrorPanel = AddValuePanel(box, "OutputTitlePanelErrorPanel", "OutputTitlePanelErrorImage",
                                               {3, 28, titleStripWidth + 30, 32}, box);
    OutputTitleMainPanel =
        CreateRaisedPanel(OutputTitlePanelErrorPanel.panel, "OutputTitleMainPanel", {16, 1, titleStripWidth + 13, 30});
    OutputTitlePanel = CreateOutputStrip(OutputTitleMainPanel, "OutputTitlePanel", {6, 5, titleStripWidth, 20},
                                         TitleColour, CellLines(titleCells));
    // The label group starts 4 px right of the title marker panel, so it moves whenever the title
    // strip's width changes.
    const int labelLeft = OutputTitlePanelErrorPanel.panel->geometry().right() + 4;
    LabelHeaderLabel = heading("LabelHeaderLabel", {labelLeft + 22, 15, 130, 13});
    OutputLabelMainPanelErrorPanel = AddValuePanel(box, "OutputLabelMainPanelErrorPanel",
                                                   "OutputLabelMainPanelErrorImage", {labelLeft, 28, 407, 32}, box);
    OutputLabelMainPanel =
        CreateRaisedPanel(OutputLabelMainPanelErrorPanel.panel, "OutputLabelMainPanel", {16, 1, 390, 30});
    // Unlike the title strip, the header and footer strips have a fixed 130 px width with fixed
    // borders every 22 px, whatever the number of label shifts.
    OutputLabelHeaderPanel = CreateOutputStrip(OutputLabelMainPanel, "OutputLabelHeaderPanel", {6, 5, 130, 20},
                                               LabelHeaderColour, {20, 42, 64, 86, 108});
    OutputLabelPanel = CreateRaisedPanel(OutputLabelMainPanel, "OutputLabelPanel", {150, 5, 90, 20});
    OutputLabelPanelImage = NamedPicture(OutputLabelPanel, "OutputLabelPanelImage", {6, 1, 78, 18});
    // The barcode is painted on the panel's own window colour so that it blends with the panel.
    OutputLabelPanelImage->SetPicture(
        OutputBarcodePicture(78, 18, OutputLabelPanel->palette().color(QPalette::Window)));
    OutputLabelFooterPanel = CreateOutputStrip(OutputLabelMainPanel, "OutputLabelFooterPanel", {254, 5, 130, 20},
                                               LabelFooterColour, {20, 42, 64, 86, 108});
    LabelFooterLabel = heading("LabelFooterLabel", {labelLeft + 270, 15, 130, 13});

    OutputImage = NamedPicture(box, "OutputImage", {2, 62, 528, 77});
    // A blank picture in the box colour covering the strip area; ShowSlotBar is given it along
    // with the strips.
    OutputImage->SetPictureSize(528, 77, box->palette().color(QPalette::Window));

    OutputTitleHeaderPopupMenu =
        NamedMenu(Sheet(), "OutputTitleHeaderPopupMenu", "OutputTitleHeaderPopupMenuItem", profile.titleMenuItems);
    OutputLabelHeaderFooterPopupMenu = NamedMenu(Sheet(), "OutputLabelHeaderFooterPopupMenu",
                                                 "OutputLabelHeaderFooterPopupMenuItem", profile.labelMenuItems);
    // Each item is bound to the image of its own index, so BoundIndex(item) later yields the
    // element value. Because one menu is shared by every slot button of its part, the triggered
    // item alone cannot tell which slot it is for; ChangeOutputFormatterParameterExecute takes
    // that from current_.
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

    // Every bar starts hidden, and only ShowSlotBar brings one up. Bars are centred horizontally
    // in the box at BarTop.
    const auto bar = [box](const char* name, int buttons, const QColor& colour) {
        const int width = buttons * SlotButtonWidth + (buttons - 1) * SlotSeparator + 16;
        QFrame* panel = CreateRaisedPanel(box, name, {(box->width() - width) / 2, BarTop, width, BarHeight}, colour);
        panel->hide();
        return panel;
    };
    // The label header and footer bars both get one button per label shift, so their button
    // vectors always have the same length, which DrawMonitor relies on.
    const int labelSlots = int(profile.labelShifts.size());
    OutputTitlePanelConfig = bar("OutputTitlePanelConfig", titleCells, TitleColour);
    OutputLabelHeaderPanelConfig = bar("OutputLabelHeaderPanelConfig", labelSlots, LabelHeaderColour);
    OutputLabelFooterPanelConfig = bar("OutputLabelFooterPanelConfig", labelSlots, LabelFooterColour);
    // Buttons are named like OutputHeader1ToolButton and all share their part's menu. Mouse
    // tracking makes Qt send move events with no mouse button held, and the installed filter
    // routes those moves to eventFilter. Each button starts bound to image 0.
    const auto slotButtons = [this](std::vector<QToolButton*>& buttons, int n, QFrame* panel, const char* prefix,
                                    QMenu* menu, plat::ImageList* images) {
        for (int i = 0; i < n; ++i) {
            auto* button = Named<QToolButton>(panel, QString::fromLatin1(prefix) + QString::number(i + 1) +
                                                         QStringLiteral("ToolButton"));
            button->setGeometry(8 + i * (SlotButtonWidth + SlotSeparator), 3, SlotButtonWidth, SlotButtonHeight);
            button->setPopupMode(QToolButton::MenuButtonPopup);
            button->setMenu(menu);
            button->setFocusPolicy(Qt::NoFocus);
            button->setMouseTracking(true);
            button->installEventFilter(this);
            images->Bind(button, 0);
            buttons.push_back(button);
        }
    };
    slotButtons(OutputHeaderToolButton, titleCells, OutputTitlePanelConfig, "OutputHeader", OutputTitleHeaderPopupMenu,
                OutputTitleHeaderImageList);
    slotButtons(LabelHeaderToolButton, labelSlots, OutputLabelHeaderPanelConfig, "LabelHeader",
                OutputLabelHeaderFooterPopupMenu, OutputLabelHeaderFooterImageList);
    slotButtons(LabelFooterToolButton, labelSlots, OutputLabelFooterPanelConfig, "LabelFooter",
                OutputLabelHeaderFooterPopupMenu, OutputLabelHeaderFooterImageList);
    // A strip's mouseMove signal runs the given member handler through RunGuarded, which brings up
    // the matching slot bar.
    const auto hover = [this](plat::PictureWidget* strip, void (TDXR14OutputPage::*handler)()) {
        connect(strip, &plat::PictureWidget::mouseMove, this,
                [this, handler] { plat::RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    hover(OutputTitlePanel, &TDXR14OutputPage::OutputTitlePanelMouseMove);
    hover(OutputLabelHeaderPanel, &TDXR14OutputPage::OutputLabelHeaderPanelMouseMove);
    hover(OutputLabelFooterPanel, &TDXR14OutputPage::OutputLabelFooterPanelMouseMove);

    AllMessagesInOneLineLabel = Named<QLabel>(box, "AllMessagesInOneLineLabel", {40, 147, 300, 17});
    AllMessagesInOneLineErrorPanel =
        AddValuePanel(box, "AllMessagesInOneLineErrorPanel", "AllMessagesInOneLineErrorImage", {3, 143, 33, 25}, box);
    AllMessagesInOneLine =
        Named<QCheckBox>(AllMessagesInOneLineErrorPanel.panel, "AllMessagesInOneLine", {17, 4, 15, 15});
    OnBoxReleaseOrToggle(AllMessagesInOneLine, [this] { AllMessagesInOneLineMouseUp(); });
    OutputMonitorScrollBox = Named<QScrollArea>(box, "OutputMonitorScrollBox", {10, 172, 510, 118});
    // The monitor picture is created without a parent and handed to the scroll area. It starts at
    // Margin by Margin, and because the scroll area does not resize it, DrawMonitor must size it
    // to its picture.
    OutputMonitorImage = Named<plat::PictureWidget>(nullptr, "OutputMonitorImage");
    OutputMonitorImage->SetPictureSize(TOutputMonitor::Margin, TOutputMonitor::Margin, form.NeutralColour());
    OutputMonitorScrollBox->setWidget(OutputMonitorImage);
    OutputMonitorScrollBox->setWidgetResizable(false);

    OutputNoReadStringLabel = Named<QLabel>(Sheet(), "OutputNoReadStringLabel", {15, 322, 160, 17});
    OutputNoReadStringErrorPanel = AddValuePanel(Sheet(), "OutputNoReadStringErrorPanel",
                                                 "OutputNoReadStringErrorImage", {175, 317, 180, 25}, box);
    OutputNoReadString = Named<QLineEdit>(OutputNoReadStringErrorPanel.panel, "OutputNoReadString", {16, 2, 162, 21});
    // Enter is swallowed by clearing key to 0 and then commits the text, and leaving the edit
    // commits it as well.
    TEditEvents::Install(
        OutputNoReadString, -1,
        [this](QLineEdit*, char& key) {
            if (key == '\r') {
                key = 0;
                plat::RunGuarded([this] { OutputNoReadStringExit(); });
            }
        },
        [this](QLineEdit*) { OutputNoReadStringExit(); });
    OutputPropertyErrorPanel =
        AddValuePanel(Sheet(), "OutputPropertyErrorPanel", "OutputPropertyErrorImage", {424, 317, 118, 25}, box);
    OutputProperty = Named<QPushButton>(OutputPropertyErrorPanel.panel, "OutputProperty", {16, 2, 100, 21});
    connect(OutputProperty, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { DisplayOutputPropertyPanelExecute(); }); });

    // Each slot button is bound to a path such as OUTPUT.TITLE_HEADER_MODES.MODE1, where the
    // number is the button's 1-based position.
    BindPlain(OutputNoReadString, "OUTPUT.ERROR_STRING");
    BindPlain(AllMessagesInOneLine, "OUTPUT.FORMATTER_MODES.MESSAGE_MODE");
    const auto bindSlots = [this](const std::vector<QToolButton*>& buttons, const char* group) {
        for (size_t i = 0; i < buttons.size(); ++i)
            BindPlain(buttons[i], std::string("OUTPUT.") + group + ".MODE" + std::to_string(i + 1));
    };
    bindSlots(OutputHeaderToolButton, "TITLE_HEADER_MODES");
    bindSlots(LabelHeaderToolButton, "LABEL_HEADER_MODES");
    bindSlots(LabelFooterToolButton, "LABEL_FOOTER_MODES");

    Caption(Sheet(), "CONFIGURATION", "output");
    Caption(OutputHeaderLabel, "CONFIGURATION", "output.title_header_modes");
    Caption(LabelHeaderLabel, "CONFIGURATION", "output.label_header_modes");
    Caption(LabelFooterLabel, "CONFIGURATION", "output.label_footer_modes");
    Caption(AllMessagesInOneLineLabel, "CONFIGURATION", "output.formatter_modes.message_mode.labels_diferent_message");
    Caption(OutputProperty, "BUTTONS", "properties");
    Caption(OutputNoReadStringLabel, "CONFIGURATION", "output.error_string");
}

// Elements count from 1. Element 0, an element past the part's button count, or a default Slot all
// give nullptr.
QToolButton* TDXR14OutputPage::SlotButton(const Slot& slot) const
{
    const std::vector<QToolButton*>& buttons = slot.part == TOutputPart::Title         ? OutputHeaderToolButton
                                               : slot.part == TOutputPart::LabelHeader ? LabelHeaderToolButton
                                                                                       : LabelFooterToolButton;
    return slot.element >= 1 && slot.element <= int(buttons.size()) ? buttons[size_t(slot.element - 1)] : nullptr;
}

// Tries elements 1 to OutputLabelSlots of every part. A null or unknown object gives the default
// Slot, for which SlotButton returns nullptr.
TDXR14OutputPage::Slot TDXR14OutputPage::SlotOf(const QObject* button) const
{
    for (TOutputPart part : {TOutputPart::Title, TOutputPart::LabelHeader, TOutputPart::LabelFooter})
        for (int element = 1; element <= OutputLabelSlots; ++element)
            if (button && SlotButton({part, element}) == button)
                return {part, element};
    return {};
}

// Both label parts share labelShifts, and the title uses titleShifts; an element outside the list
// gives -1, which blocks a commit.
int TDXR14OutputPage::ShiftOf(const Slot& slot) const
{
    const std::vector<int>& shifts = slot.part == TOutputPart::Title ? profile_.titleShifts : profile_.labelShifts;
    return slot.element >= 1 && slot.element <= int(shifts.size()) ? shifts[size_t(slot.element - 1)] : -1;
}

// A negative bound index is drawn as glyph 0.
int TDXR14OutputPage::SlotPicture(const QToolButton* button)
{
    return std::max(plat::ImageList::BoundIndex(button), 0);
}

QMenu* TDXR14OutputPage::MenuOf(TOutputPart part) const
{
    return part == TOutputPart::Title ? OutputTitleHeaderPopupMenu : OutputLabelHeaderFooterPopupMenu;
}

plat::ImageList* TDXR14OutputPage::ImagesOf(TOutputPart part) const
{
    return part == TOutputPart::Title ? OutputTitleHeaderImageList : OutputLabelHeaderFooterImageList;
}

// The check box starts unchecked until a display reads its value.
void TDXR14OutputPage::InitComponent()
{
    TFormPage::InitComponent();
    ShowChecked(AllMessagesInOneLine, false);
}

void TDXR14OutputPage::InitComponentWidthParameters()
{
    TFormPage::InitComponentWidthParameters();
    // The menus name the elements of the first title and the first label header slot; a menu shorter
    // than a slot's elements names what it has.
    for (auto [button, menu] :
         {std::pair{SlotButton({TOutputPart::Title, 1}), OutputTitleHeaderPopupMenu},
          std::pair{SlotButton({TOutputPart::LabelHeader, 1}), OutputLabelHeaderFooterPopupMenu}}) {
        // A button without a bound parameter leaves its menu's texts as they were, and a null
        // entry in the choice list leaves its item's text unchanged.
        const Parameter* mode = ParameterTag(button);
        if (!mode)
            continue;
        const QList<QAction*> items = menu->actions();
        const VlCfgConfigLayout::ParamList& choices = mode->GetParamList();
        for (size_t i = 0; i < choices.size() && i < size_t(items.size()); ++i)
            if (choices[i])
                items[int(i)]->setText(QString::fromLatin1(choices[i]->GetCaption()));
    }
}

// Inside the frame display, the monitor is drawn first and the property marks are set after it.
void TDXR14OutputPage::DisplayPageOutputExecute()
{
    DisplayFrame(nullptr, {}, [this] {
        DisplayOutputFormatterMonitorExecute();
        DisplayOutputPropertyStateExecute();
    });
}

void TDXR14OutputPage::PaintTokens()
{
    // The formatter characters are painted into both menu image lists, so the glyphs shown on
    // buttons and in the monitor follow the configuration.
    PaintOutputTokens(FindExactPath(CfgValueSource::Current().RootParameters(), "OUTPUT.FORMATTER_CHARACTERS", true),
                      *OutputTitleHeaderImageList, *OutputLabelHeaderFooterImageList);
}

// Each button picks its image list from its own part, so one call can handle header and footer
// buttons together. The returned value is the OR of every button's state bits, which gives one
// marker for the whole set.
std::uint8_t TDXR14OutputPage::DisplaySlots(const std::vector<QToolButton*>& buttons, QMenu* menu, int noMatch)
{
    const std::vector<std::string> captions = MenuCaptions(*menu);
    std::uint8_t state = 0;
    for (QToolButton* button : buttons)
        state |= DisplayOutputSlot(button, *ImagesOf(SlotOf(button).part), captions, noMatch);
    return state;
}

void TDXR14OutputPage::DrawMonitor()
{
    // Each input array takes the button's glyph index, bounded by both the button count and the
    // array size. The footer copy uses the header count, which is safe because both vectors were
    // built with labelSlots buttons.
    TOutputMonitorInput input;
    for (size_t i = 0; i < OutputHeaderToolButton.size() && i < input.title.size(); ++i)
        input.title[i] = SlotPicture(OutputHeaderToolButton[i]);
    for (size_t i = 0; i < LabelHeaderToolButton.size() && i < input.header.size(); ++i) {
        input.header[i] = SlotPicture(LabelHeaderToolButton[i]);
        input.footer[i] = SlotPicture(LabelFooterToolButton[i]);
    }
    // The number of label groups is the number of labels to decode.
    if (pages_.decode)
        if (const Parameter* labels = MemberNamed(pages_.decode->PropertyGroup(), "LABELS_TO_DECODE"))
            input.labels = ReadDialogValue(*labels).actual;
    // The monitor layout depends on the check box as it is now shown, not on the stored value.
    input.oneLine = AllMessagesInOneLine->isChecked();
    input.glyphWidth = OutputTitleHeaderImageList->Width();
    input.labelWidth = LabelBigImageList->Width();
    DrawOutputMonitor(*OutputMonitorImage, LayOutOutputMonitor(input),
                      {OutputTitleHeaderImageList, OutputLabelHeaderFooterImageList, LabelBigImageList, TitleColour,
                       LabelHeaderColour, LabelFooterColour},
                      NeutralColour(OutputGroupBox));
    // Since the scroll area does not resize its widget, this resize is what lets the scroll area
    // cover the whole drawing.
    OutputMonitorImage->resize(OutputMonitorImage->Picture().size());
}

void TDXR14OutputPage::DisplayOutputFormatterMonitorExecute()
{
    try {
        // With no configuration loaded nothing is read or painted.
        if (!CfgValueSource::Current().Exists())
            return;
        PaintTokens();
        DialogValue mode;
        // When the value cannot be read, the check box and its marker keep their last state.
        if (ReadTaggedValue(AllMessagesInOneLine, mode)) {
            ShowChecked(AllMessagesInOneLine, mode.actual != 0);
            ShowMarker(ValueState(mode), AllMessagesInOneLineErrorPanel, OutputGroupBox);
        }
        ShowMarker(DisplaySlots(OutputHeaderToolButton, OutputTitleHeaderPopupMenu, profile_.titleMenuItems),
                   OutputTitlePanelErrorPanel, OutputGroupBox);
        // Header buttons come first, then footer buttons, so that a single marker reflects every
        // label slot.
        std::vector<QToolButton*> labels = LabelHeaderToolButton;
        labels.insert(labels.end(), LabelFooterToolButton.begin(), LabelFooterToolButton.end());
        ShowMarker(DisplaySlots(labels, OutputLabelHeaderFooterPopupMenu, profile_.labelMenuItems),
                   OutputLabelMainPanelErrorPanel, OutputGroupBox);
        DrawMonitor();
    } catch (...) {
        // What was painted and marked so far stays.
    }
}

void TDXR14OutputPage::DisplayOutputPropertyStateExecute()
{
    try {
        // With no parameter bound to the edit, only the property marker below is updated.
        if (const Parameter* text = ParameterTag(OutputNoReadString)) {
            const std::string actual = ReadText(*text, VlCfgConfigManager::ActualConfigDataId());
            const std::string standard = ReadText(*text, VlCfgConfigManager::StandardConfigDataId());
            // Typing is capped where the parameter ends, so the edit never shows what is not stored.
            OutputNoReadString->setMaxLength(std::max<int>(int(text->GetAddition()), 1));
            // The stored length is checked against the parameter's minimum and maximum. With a
            // minimum of 1, an empty actual string counts as an error, so the edit is cleared and
            // given the error mark.
            const std::uint32_t length = std::uint32_t(actual.size());
            const bool error = length < std::uint32_t(text->GetMinimum()) || length > std::uint32_t(text->GetMaximum());
            ShowEditText(OutputNoReadString, error ? QString() : QString::fromLatin1(actual));
            // The string's own error leaves the tab as it is.
            if (error)
                ShowPageStateMarker(StateError, nullptr, OutputNoReadStringErrorPanel, NeutralColour(OutputGroupBox));
            else
                ShowMarker(actual != standard ? StateDiffers : 0, OutputNoReadStringErrorPanel, OutputGroupBox);
        }
        // The property marker is the OR of the states of every dialog record found in either
        // group; a name present in both groups adds both states.
        std::uint8_t state = 0;
        const VlCfgConfigLayout::ParamList& roots = CfgValueSource::Current().RootParameters();
        for (const char* group : {"OUTPUT.FORMATTER_MODES", "OUTPUT.FORMATTER_CHARACTERS"}) {
            const Parameter* members = FindExactPath(roots, group, true);
            for (int r = 0; r < TGraphicConfigDXR14OutputPropertyForm::RecordCount; ++r)
                if (const Parameter* member =
                        MemberNamed(members, TGraphicConfigDXR14OutputPropertyForm::RecordNames()[size_t(r)]))
                    state |= ValueState(ReadDialogValue(*member));
        }
        ShowMarker(state, OutputPropertyErrorPanel, OutputGroupBox);
    } catch (...) {
        // What was marked so far stays.
    }
}

// Record r of the dialog is loaded from whichever group holds a member named RecordNames()[r], and
// parameters[r] keeps that member for the commit; when both groups hold the name, the second
// group's member wins. Entries not found stay null.
void TDXR14OutputPage::DisplayOutputPropertyPanelExecute()
{
    using Dialog = TGraphicConfigDXR14OutputPropertyForm;
    ListDialogClass<Dialog>();
    std::array<const Parameter*, Dialog::RecordCount> parameters{};
    OpenDialog([this] { return new Dialog(Sheet()->window()); },
               [&](QDialog& d) {
                   auto& dialog = static_cast<Dialog&>(d);
                   const VlCfgConfigLayout::ParamList& roots = CfgValueSource::Current().RootParameters();
                   const auto records = dialog.Records();
                   for (const char* group : {"OUTPUT.FORMATTER_MODES", "OUTPUT.FORMATTER_CHARACTERS"}) {
                       const Parameter* members = FindExactPath(roots, group, true);
                       for (int r = 0; r < Dialog::RecordCount; ++r)
                           if (const Parameter* member = MemberNamed(members, Dialog::RecordNames()[size_t(r)])) {
                               *records[size_t(r)] = ReadDialogValue(*member);
                               parameters[size_t(r)] = member;
                           }
                   }
               },
               [&](QDialog& d) {
                   // Characters first, then the modes, the message length last with the redraw.
                   CommitRecords(parameters, static_cast<Dialog&>(d).Records(),
                                 {4, 5, 6, 7, 0, 1, 2, 3, 8, 9, 10, 11, 12, 13});
               });
}

// The slot comes from current_, the button last hovered, and the element from the chosen item's
// bound image index. Item 3 with shift 4 commits 3 << 4 = 48. An unbound button, a shift of -1 or
// an unbound item commits nothing.
void TDXR14OutputPage::ChangeOutputFormatterParameterExecute(QAction* sender)
{
    const Parameter* parameter = ParameterTag(SlotButton(current_));
    const int shift = ShiftOf(current_);
    const int element = plat::ImageList::BoundIndex(sender);
    if (!parameter || shift < 0 || element < 0)
        return;
    CommitParameterValue(*parameter, std::to_string(std::int64_t{element} << shift), true);
}

// The widget set tells the drawing where the strips, the marker panel and the three bars lie, and
// which rows to use at BarTop.
void TDXR14OutputPage::ShowSlotBar(TOutputPart part)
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

void TDXR14OutputPage::OutputTitlePanelMouseMove()
{
    ShowSlotBar(TOutputPart::Title);
}

void TDXR14OutputPage::OutputLabelHeaderPanelMouseMove()
{
    ShowSlotBar(TOutputPart::LabelHeader);
}

void TDXR14OutputPage::OutputLabelFooterPanelMouseMove()
{
    ShowSlotBar(TOutputPart::LabelFooter);
}

// Only an object that is one of the slot buttons updates current_ and shows the hover; any other
// object leaves the current slot as it was.
void TDXR14OutputPage::OutputHeader1ToolButtonMouseMove(QObject* sender)
{
    const Slot slot = SlotOf(sender);
    if (QToolButton* button = SlotButton(slot)) {
        ShowOutputSlotHover(button, *MenuOf(slot.part));
        current_ = slot;
    }
}

// Checked commits the parameter's maximum and unchecked its minimum, whatever those limits are.
void TDXR14OutputPage::AllMessagesInOneLineMouseUp()
{
    const Parameter* mode = ParameterTag(AllMessagesInOneLine);
    if (!mode)
        return;
    CommitParameterValue(
        *mode, std::to_string(AllMessagesInOneLine->isChecked() ? mode->GetMaximum() : mode->GetMinimum()), true);
}

// Empty text is never committed, so clearing the edit leaves the stored string unchanged.
void TDXR14OutputPage::OutputNoReadStringExit()
{
    if (!OutputNoReadString->text().isEmpty())
        CommitTagged(OutputNoReadString, OutputNoReadString->text().toLatin1().toStdString(), true);
}

// Every mouse move over a filtered button is handled, but the event is still passed on, so the
// filter never consumes it.
bool TDXR14OutputPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        plat::RunGuarded([this, watched] { OutputHeader1ToolButtonMouseMove(watched); });
    return TFormPage::eventFilter(watched, event);
}
