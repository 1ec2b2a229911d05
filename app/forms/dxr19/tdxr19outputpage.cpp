/*
 * Builds the Output tab, where the reader's telegram is composed of header, separator and
 * terminator elements. Each of these kinds has a coloured panel, a hidden choice row of element
 * buttons, and a shared popup menu. Hovering a kind's panel shows its choice row, with a funnel
 * drawn to it. Hovering a button selects that element and checks its menu entry. A menu entry, or
 * the character dialog, writes the element's members back to the configuration. The display step
 * re-reads each element's code into its button's tag property and repaints the button glyphs. It
 * then paints a monitor strip of the whole telegram from those tags, the label order and the
 * maximum number of codes. The tags are the state that display, selection and monitor share.
 */
#include "tdxr19outputpage.h"

#include "captiontable.h"
#include "dialogopener.h"
#include "langtext.h"
#include "outputdrawing.h"
#include "outputpictures.h"
#include "parameterstate.h"
#include "qt/canvas.h"
#include "qt/cursorguard.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "tgraphicconfigdxr19outputpropertyform.h"
#include "tspecialcharacterandfunctiondefinitionform.h"
#include "tzeb_cfgradiogroup.h"
#include "tzeb_cfgstring.h"

#include <QAction>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace {

using Parameter = VlCfgConfigLayout::Parameter;

constexpr int GlyphSize = 21;
constexpr int LabelWidth = 60;
constexpr int ChoiceWidth = 468;
constexpr int ChoiceHeight = 34;
constexpr int ChoiceTop = 90;
constexpr int ButtonWidth = 28;
constexpr int ButtonHeight = 27;
constexpr int ButtonGap = 5;
// On element buttons this property holds the element's code, where 0 means none. On a choice panel
// it holds the chosen element, 1-based, where 0 means none chosen yet.
constexpr const char* TagProperty = "Tag";

// The colours of the header, separator and terminator panels, in that order.
const QColor Aqua{0, 255, 255};
const QColor Lime{0, 255, 0};
const QColor Teal{0, 128, 128};

// Starts every glyph on OutputGlyphBackground, so tokens painted later sit on a uniform ground.
QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(OutputGlyphBackground);
    return image;
}

// A raised frame panel. A default, invalid colour leaves the panel's palette untouched.
QFrame* Panel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour = QColor())
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    if (colour.isValid())
        SetPanelColour(panel, colour);
    return panel;
}

// The character as the reader's terminal font shows it: control codes as their symbols.
QString TerminalText(const std::string& text)
{
    // Indexed by codes 0 to 31; code 127 is mapped separately below.
    static const char16_t symbols[32] = {u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660',
                                         u'\u2022', u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A',
                                         u'\u266B', u'\u263C', u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6',
                                         u'\u00A7', u'\u25AC', u'\u21A8', u'\u2191', u'\u2193', u'\u2192', u'\u2190',
                                         u'\u221F', u'\u2194', u'\u25B2', u'\u25BC'};
    QString out;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Codes 32 to 126 and 128 to 255 become the Latin-1 character of the same value. For
        // example, 65 gives 'A'.
        out += code < 32 ? QChar(symbols[code]) : code == 127 ? QChar(u'\u2302') : QChar(code);
    }
    return out;
}

// The font at 9 points, or smaller until the text fits the width.
QFont FittingFont(QFont font, const QString& text, int width)
{
    // Tries 9, 8, 7 and 6 points in turn. Text still too wide at 6 points keeps the 6-point font.
    for (int size = 9; size >= 6; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

// Reads the parameter's value from the actual configuration data. It throws when that value does
// not parse as an integer, and every caller catches this.
std::int32_t ActualOf(const Parameter& parameter)
{
    std::int32_t value = 0;
    if (!ParseManagerInt(
            CfgValueSource::Current().GetValue(parameter.GetFullName(), VlCfgConfigManager::ActualConfigDataId()),
            value))
        throw std::runtime_error(parameter.GetFullName() + " holds no number");
    return value;
}

} // namespace

TDXR19OutputPage::TDXR19OutputPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages)
    : TDXR19Page(form, pages, "Output", QStringLiteral("Output"))
{
    // One blank glyph per entry. Menu items are bound to these, and InitComponent and
    // SelectElementExecute paint over them.
    OutputImageList = new plat::ImageList(GlyphSize, GlyphSize, this);
    for (int i = 0; i < OutputImageListCount; ++i)
        OutputImageList->Add(Blank(GlyphSize, GlyphSize));
    // Holds a single barcode picture, which the monitor draws for each label.
    LabelBigImageList = new plat::ImageList(LabelWidth, GlyphSize, this);
    LabelBigImageList->Add(OutputBarcodePicture(LabelWidth, GlyphSize));

    OutputGroupBox = Named<QGroupBox>(Sheet(), "OutputGroupBox", {10, 10, 532, 299});
    const auto heading = [this](const char* name, const QRect& geometry) {
        auto* label = Named<QLabel>(OutputGroupBox, name, geometry);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    OutputHeaderLabel = heading("OutputHeaderLabel", {24, 8, 108, 15});
    OutputSeparatorLabel = heading("OutputSeparatorLabel", {160, 8, 90, 15});
    OutputBarcodeLabel = heading("OutputBarcodeLabel", {265, 8, 90, 15});
    // This heading gets a fixed text; the other three get captions below.
    OutputBarcodeLabel->setText(QStringLiteral("Label"));
    OutputTerminatorLabel = heading("OutputTerminatorLabel", {400, 8, 108, 15});

    // CreateKind stores into Kinds by enum value. The lines below use Kinds[1] as the separator,
    // which relies on Header, Separator and Terminator being 0, 1 and 2, as the casting loops in
    // this file also do.
    CreateKind(TOutputElementKind::Header, {3, 23, 133, 32}, {19, 1, 113, 30}, Aqua, "Header");
    CreateKind(TOutputElementKind::Separator, {141, 23, 229, 32}, {19, 1, 209, 30}, Lime, "Separator");
    CreateKind(TOutputElementKind::Terminator, {376, 23, 133, 32}, {19, 1, 113, 30}, Teal, "Terminator");
    // CreateKind leaves the coloured panels without geometry, so it is set here. The separator's
    // panel at x 10 and the label panel at x 110 swap places when the label comes first.
    Kinds[0].coloredPanel->setGeometry(6, 5, 99, 20);
    Kinds[1].coloredPanel->setGeometry(10, 5, 90, 20);
    Kinds[2].coloredPanel->setGeometry(6, 5, 99, 20);
    OutputSeperatorMainLabelPanel =
        Panel(Kinds[1].mainPanel, "OutputSeperatorMainLabelPanel", {110, 5, 90, 20}, QColor(Qt::white));
    OutputSeperatorMainLabelImage =
        NamedPicture(OutputSeperatorMainLabelPanel, "OutputSeperatorMainLabelImage", {1, 1, 88, 18});
    OutputSeperatorMainLabelImage->SetPicture(OutputBarcodePicture(88, 18, Qt::white));

    // Canvas for the funnel that ShowChoiceRowExecute draws. It is created after the choice rows,
    // so as a later sibling it would cover them without the raise below.
    OutputImage = NamedPicture(OutputGroupBox, "OutputImage", {3, 55, 527, 72});
    OutputImage->SetPictureSize(527, 72, OutputGroupBox->palette().color(QPalette::Window));
    // The choice rows lie over the funnel picture.
    for (KindWidgets& kind : Kinds)
        kind.choicePanel->raise();

    // Its actual value is the label order read at display time: 1 puts the label before the
    // separator and 0 after it.
    OutputLabelOutputMode = Named<TZEB_CfgRadioGroup>(OutputGroupBox, "OutputLabelOutputMode");
    OutputLabelOutputMode->SetCmpLabelSize(0);
    OutputLabelOutputMode->SetCmpRadioGroupColumn(2);
    OutputLabelOutputMode->SetCmpComponentSize(488);
    OutputLabelOutputMode->SetCmpComponentHeight(41);
    OutputLabelOutputMode->move(3, 130);

    // Starts 5000 pixels wide. PaintOutputMonitorExecute resizes the picture to the laid-out width
    // once the number of codes has been read.
    OutputMonitorScrollBox = Named<QScrollArea>(OutputGroupBox, "OutputMonitorScrollBox", {23, 184, 488, 101});
    OutputMonitorImage = new plat::PictureWidget;
    OutputMonitorImage->setObjectName("OutputMonitorImage");
    OutputMonitorImage->SetPictureSize(5000, 80, OutputGroupBox->palette().color(QPalette::Window));
    OutputMonitorScrollBox->setWidget(OutputMonitorImage);

    OutputErrorString = Named<TZEB_CfgString>(Sheet(), "OutputErrorString");
    OutputErrorString->SetCmpLabelSize(140);
    OutputErrorString->SetCmpComponentSize(200);
    OutputErrorString->move(13, 316);
    OutputProperty = PropertyButton(Sheet(), "OutputPropertyErrorPanel", "OutputPropertyErrorImage", "OutputProperty",
                                    {415, 318, 121, 25}, OutputPropertyErrorPanel);

    OnClick(OutputProperty, [this] { DisplayOutputPropertyPanelExecute(); });

    Caption(Sheet(), "CONFIGURATION", "oem_output");
    Caption(OutputHeaderLabel, "CONFIGURATION", "oem_output.lh");
    Caption(OutputSeparatorLabel, "CONFIGURATION", "oem_output.ls");
    Caption(OutputTerminatorLabel, "CONFIGURATION", "oem_output.lt");
    Caption(OutputProperty, "BUTTONS", "properties");
    // Menu entries get captions in build order: entry 0 is "none", entry 1 is the character entry
    // with "..." appended, and entry f + 2 is OutputFunctions(kind)[f]. For example, the first
    // function goes on entry 2.
    for (int k = 0; k < 3; ++k) {
        const auto kind = static_cast<TOutputElementKind>(k);
        const std::string prefix = OutputElementKeyPrefix(kind);
        const std::vector<QAction*>& items = Kinds[size_t(k)].menuItems;
        Caption(items[0], "CONFIGURATION", prefix + ".function.none");
        Caption(items[1], "CONFIGURATION", prefix + ".character", TCaption::Kind::Text, "...");
        const auto& functions = OutputFunctions(kind);
        for (size_t f = 0; f < functions.size(); ++f)
            Caption(items[f + 2], "CONFIGURATION", prefix + ".function." + functions[f].first);
    }
    Bind(OutputLabelOutputMode, "oem_output.sep_send_mode");
    Bind(OutputErrorString, "oem_output.property.error_string.info");
}

void TDXR19OutputPage::CreateKind(TOutputElementKind kind, const QRect& marker, const QRect& inner,
                                  const QColor& colour, const char* name)
{
    // Fills the slot for this kind, whatever order the kinds are created in.
    KindWidgets& w = Kinds[size_t(kind)];
    const QString part = QString::fromLatin1(name);
    // The marker's panel is parented to the group box and then given the kind's outer geometry.
    // The error image inside it is moved to y 8.
    w.mainMarker = AddMarker(OutputGroupBox, QStringLiteral("Output%1MainErrorPanel").arg(part),
                             QStringLiteral("Output%1MainErrorImage").arg(part), OutputGroupBox);
    w.mainMarker.panel->setGeometry(marker);
    w.mainMarker.image->move(0, 8);
    w.mainPanel = Panel(w.mainMarker.panel, QStringLiteral("Output%1MainPanel").arg(part), inner);
    // Created without geometry; the constructor sizes and places it afterwards.
    w.coloredPanel = Panel(w.mainPanel, QStringLiteral("Output%1MainColoredPanel").arg(part), {}, colour);
    w.coloredPanel->setCursor(Qt::PointingHandCursor);
    w.coloredPanel->setMouseTracking(true);
    // Hover events on this panel reach eventFilter, which shows this kind's choice row.
    w.coloredPanel->installEventFilter(this);

    w.buttonImages = new plat::ImageList(GlyphSize, GlyphSize, this);
    for (int i = 0; i < OutputElementCount; ++i)
        w.buttonImages->Add(Blank(GlyphSize, GlyphSize));

    // Entry 0, a line, entry 1, a line, the functions.
    w.menu = Named<QMenu>(Sheet(), QStringLiteral("Output%1PopupMenu").arg(part));
    // Builds one entry for "none", one for the character, and one per function, with separators
    // added before entries 1 and 2. Only entry 0 is not checkable.
    const int entries = 2 + int(OutputFunctions(kind).size());
    for (int i = 0; i < entries; ++i) {
        if (i == 1 || i == 2)
            w.menu->addSeparator();
        QAction* item = w.menu->addAction(QString());
        item->setObjectName(QStringLiteral("Output%1MenuItem%2").arg(part).arg(i));
        item->setCheckable(i != 0);
        w.menuItems.push_back(item);
        // Entry 1 opens the character dialog; every other entry writes its preset values through
        // MenuEntryExecute. Both run under RunGuarded.
        connect(item, &QAction::triggered, this, [this, kind, i] {
            plat::RunGuarded([this, kind, i] {
                if (i == 1)
                    EditElementCharacterExecute(kind);
                else
                    MenuEntryExecute(kind, i);
            });
        });
    }
    // The character entry's glyph is the one SelectElementExecute paints with the chosen element's
    // character.
    OutputImageList->Bind(w.menuItems[1], CharacterGlyphIndex(kind));
    // Function code c maps to menu entry c − 126, because InitComponent names it after
    // OutputFunctions(kind)[c − 128], which sits at entry f + 2. For example, code 130 is
    // functions[2], which is entry 4.
    for (int code = FirstOutputFunction; code <= LastOutputFunction(kind); ++code)
        OutputImageList->Bind(w.menuItems[size_t(code - 126)], OutputFunctionGlyphIndex(kind, code));

    // Centred in the 532-pixel group box at x (532 − 468) / 2 = 32. It starts hidden and with no
    // element chosen.
    w.choicePanel = Panel(OutputGroupBox, QStringLiteral("Output%1ChoicePanel").arg(part),
                          {(532 - ChoiceWidth) / 2, ChoiceTop, ChoiceWidth, ChoiceHeight}, colour);
    w.choicePanel->setProperty(TagProperty, 0);
    w.choicePanel->hide();
    w.toolBar = Named<QWidget>(w.choicePanel, QStringLiteral("Output%1ChoiceToolBar").arg(part), {1, 2, 466, 29});
    // Button i sits at x 5 + i × 33 + 2 (7, 40, 73, …) and is 37 wide. All buttons open the kind's
    // one menu, so the menu acts on whichever element the last hover selected.
    for (int i = 0; i < OutputElementCount; ++i) {
        auto* button =
            Named<QToolButton>(w.toolBar, QStringLiteral("Output%1ChoiceToolButton%2").arg(part).arg(i + 1),
                               {ButtonGap + i * (ButtonWidth + ButtonGap) + 2, 1, ButtonWidth + 9, ButtonHeight});
        button->setAutoRaise(true);
        button->setIconSize(QSize(GlyphSize, GlyphSize));
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(w.menu);
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty(TagProperty, 0);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        w.buttonImages->Bind(button, i);
        w.buttons[size_t(i)] = button;
    }
}

// A null button counts as code 0.
int TDXR19OutputPage::ElementTag(const QToolButton* button)
{
    return button ? button->property(TagProperty).toInt() : 0;
}

// Runs the base initialisation first, then paints each function's text onto its glyph, the one its
// menu entry shows.
void TDXR19OutputPage::InitComponent()
{
    TDXR19Page::InitComponent();
    for (int k = 0; k < 3; ++k) {
        const auto kind = static_cast<TOutputElementKind>(k);
        for (int code = FirstOutputFunction; code <= LastOutputFunction(kind); ++code)
            PaintTextOnImageListGlyph(QString::fromLatin1(OutputFunctions(kind)[size_t(code - 128)].second),
                                      OutputFunctionGlyphIndex(kind, code));
    }
}

// Leaves a 3-pixel margin, matching the paint origin x 3. A failure is contained by RunGuarded.
void TDXR19OutputPage::PaintTextOnImageListGlyph(const QString& text, int index)
{
    plat::RunGuarded([&] {
        OutputImageList->Replace(index, PaintOutputToken(OutputImageList->Image(index), text,
                                                         FittingFont(QFont(), text, OutputImageList->Width() - 3),
                                                         QPoint(3, 4)));
    });
}

// Collects each member's name and actual value and lets OutputElementCode derive the code from
// them. With no configuration or no such parameter the list stays empty. An exception in ActualOf
// stops the collection part-way.
std::uint8_t TDXR19OutputPage::FindOutputElementCharacter(const std::string& path)
{
    std::vector<std::pair<std::string, std::int32_t>> members;
    try {
        CfgValueSource& source = CfgValueSource::Current();
        const Parameter* element = source.Exists() ? source.FindParameter(path) : nullptr;
        if (element)
            for (const Parameter* member : element->GetParamList())
                if (member)
                    members.push_back({member->GetName(), ActualOf(*member)});
    } catch (...) {
        // The code read so far.
    }
    return OutputElementCode(members);
}

// Stores the code in the button's tag, which selection and the monitor read later. It then
// repaints the button's glyph and sets its tooltip, which is empty when the glyph has no hint key.
void TDXR19OutputPage::DisplayOutputElementGlyph(QToolButton* button, const std::string& path, TOutputElementKind kind,
                                                 int index)
{
    plat::RunGuarded([&] {
        const std::uint8_t code = FindOutputElementCharacter(path);
        button->setProperty(TagProperty, int(code));
        const TOutputElementGlyph glyph = OutputElementGlyph(kind, code);
        PaintGlyph(*Kinds[size_t(kind)].buttonImages, index, glyph);
        SetPlainToolTip(button, glyph.hintKey.empty() ? QString() : LangText("CONFIGURATION", glyph.hintKey));
    });
}

// Terminal-font glyphs use the system fixed font and show control codes as symbols. The font is
// fitted to the glyph width minus the text's x offset.
void TDXR19OutputPage::PaintGlyph(plat::ImageList& images, int index, const TOutputElementGlyph& glyph)
{
    QFont font;
    if (glyph.terminalFont)
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QString text = glyph.terminalFont ? TerminalText(glyph.text) : QString::fromLatin1(glyph.text.c_str());
    font = FittingFont(font, text, images.Width() - glyph.x);
    images.Replace(index, PaintOutputToken(images.Image(index), text, font, QPoint(glyph.x, glyph.y)));
}

// Each kind's character entry uses its own fixed glyph slot.
int TDXR19OutputPage::CharacterGlyphIndex(TOutputElementKind kind)
{
    // Pictures no function takes.
    return kind == TOutputElementKind::Header ? 0 : kind == TOutputElementKind::Separator ? 15 : 39;
}

// Returns the 1-based element last hovered in this kind's row, or 0 if none has been.
int TDXR19OutputPage::ChosenElement(TOutputElementKind kind) const
{
    return Kinds[size_t(kind)].choicePanel->property(TagProperty).toInt();
}

// Mirrors the element's stored code in the menu. Every checkable entry is cleared and the
// character glyph is blanked. Then code 0 checks nothing. A function code checks its entry, for
// example 130 checks entry 4, while codes past this kind's last function check nothing. Any other
// code is painted at y 4 on the character glyph, and entry 1 is checked.
void TDXR19OutputPage::SelectElementExecute(TOutputElementKind kind, int element)
{
    if (element < 1 || element > OutputElementCount)
        return;
    KindWidgets& w = Kinds[size_t(kind)];
    for (size_t i = 1; i < w.menuItems.size(); ++i)
        w.menuItems[i]->setChecked(false);
    w.choicePanel->setProperty(TagProperty, element);
    PaintGlyph(*OutputImageList, CharacterGlyphIndex(kind), {});
    const int code = ElementTag(w.buttons[size_t(element - 1)]);
    if (code == 0)
        return;
    if (code >= FirstOutputFunction) {
        if (code <= LastOutputFunction(kind))
            w.menuItems[size_t(code - 126)]->setChecked(true);
        return;
    }
    TOutputElementGlyph glyph = OutputElementGlyph(kind, std::uint8_t(code));
    glyph.y = 4;
    PaintGlyph(*OutputImageList, CharacterGlyphIndex(kind), glyph);
    w.menuItems[1]->setChecked(true);
}

// Shows only this kind's row, recentred, and draws the funnel from the kind's panels to it. The
// row's top is given in OutputImage's coordinates: with the image at y 55 and the row at 90,
// choiceTop is 35.
void TDXR19OutputPage::ShowChoiceRowExecute(TOutputElementKind kind)
{
    const KindWidgets& w = Kinds[size_t(kind)];
    for (const KindWidgets& other : Kinds)
        other.choicePanel->setVisible(&other == &w);
    w.choicePanel->move((OutputGroupBox->width() - w.choicePanel->width()) / 2, ChoiceTop);
    w.choicePanel->raise();
    TOutputChoiceGeometry g;
    g.markerLeft = w.mainMarker.panel->x();
    g.innerLeft = w.mainPanel->x();
    g.innerWidth = w.mainPanel->width();
    g.coloredLeft = w.coloredPanel->x();
    g.coloredWidth = w.coloredPanel->width();
    g.choiceLeft = w.choicePanel->x();
    g.choiceWidth = w.choicePanel->width();
    g.choiceHeight = w.choicePanel->height();
    g.choiceTop = w.choicePanel->y() - OutputImage->y();
    DrawOutputCallout(OutputImage->canvas(), OutputChoiceFunnel(kind, g),
                      OutputGroupBox->palette().color(QPalette::Window), QColor(128, 128, 128));
}

// Acts on the element chosen by the last hover and skips when none is chosen or there is no
// configuration. For element 1 the writes go under OutputElementPath(kind, 0) + "."; members that
// are not found are skipped.
void TDXR19OutputPage::MenuEntryExecute(TOutputElementKind kind, int entry)
{
    const int element = ChosenElement(kind);
    CfgValueSource& source = CfgValueSource::Current();
    if (element < 1 || element > OutputElementCount || !source.Exists())
        return;
    const std::string path = OutputElementPath(kind, element - 1) + ".";
    for (const TOutputElementWrite& write : OutputMenuWrites(entry))
        if (const Parameter* parameter = source.FindParameter(path + write.member))
            CommitParameterValue(*parameter, write.value, write.refresh);
}

// The dialog opens even when no element is chosen, but the path is then empty and nothing is
// written. The dialog starts with the element's current character, or empty text for code 0.
void TDXR19OutputPage::EditElementCharacterExecute(TOutputElementKind kind)
{
    const int element = ChosenElement(kind);
    const std::string path = element >= 1 && element <= OutputElementCount ? OutputElementPath(kind, element - 1) : "";
    const std::uint8_t code = path.empty() ? 0 : FindOutputElementCharacter(path);
    const std::string start = code != 0 ? std::string(1, char(code)) : std::string();
    OpenDialog(
        [this]() -> QDialog* { return new TSpecialCharacterAndFunctionDefinitionForm(Sheet()->window()); },
        [&start](QDialog& dialog) {
            StringVector row;
            StringMap table;
            BuildSpecialCharacterTableA(row, table);
            static_cast<TSpecialCharacterAndFunctionDefinitionForm&>(dialog).SetValueAndTable(nullptr, start, 1, table);
        },
        [&path, kind](QDialog& dialog) {
            // The dialog's text becomes the element's member writes through OutputCharacterWrites,
            // each member looked up under the element's path.
            CfgValueSource& source = CfgValueSource::Current();
            if (path.empty() || !source.Exists())
                return;
            const std::string text = static_cast<TSpecialCharacterAndFunctionDefinitionForm&>(dialog).GetValue(nullptr);
            for (const TOutputElementWrite& write : OutputCharacterWrites(kind, text))
                if (const Parameter* parameter = source.FindParameter(path + "." + write.member))
                    CommitParameterValue(*parameter, write.value, write.refresh);
        });
}

// Refreshes the property error marker only when OpenPropertyDialog reports true.
void TDXR19OutputPage::DisplayOutputPropertyPanelExecute()
{
    if (OpenPropertyDialog<TGraphicConfigDXR19OutputPropertyForm>(Sheet()->window()))
        DisplayOutputPropertyStateExecute();
}

// Handles only mouse-move and enter events, passing all other events to the base class. It always
// returns false, so the hovered widget still receives the event.
bool TDXR19OutputPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter)
        return TDXR19Page::eventFilter(watched, event);
    for (int k = 0; k < 3; ++k) {
        const auto kind = static_cast<TOutputElementKind>(k);
        const KindWidgets& w = Kinds[size_t(k)];
        if (watched == w.coloredPanel) {
            plat::RunGuarded([this, kind] { ShowChoiceRowExecute(kind); });
            return false;
        }
        for (int i = 0; i < OutputElementCount; ++i)
            if (watched == w.buttons[size_t(i)]) {
                plat::RunGuarded([this, kind, i] { SelectElementExecute(kind, i + 1); });
                return false;
            }
    }
    return false;
}

// Runs the monitor first, which re-reads the button tags, then the property marker, then the
// header, separator and terminator markers.
void TDXR19OutputPage::DisplayPageOutputExecute()
{
    DisplayFrame("oem_output", {OutputLabelOutputMode, OutputErrorString}, [this] {
        DisplayOutputFormatterMonitorExecute();
        DisplayOutputPropertyStateExecute();
        for (int k = 0; k < 3; ++k)
            DisplayElementStateExecute(static_cast<TOutputElementKind>(k));
    });
}

void TDXR19OutputPage::DisplayOutputFormatterMonitorExecute()
{
    plat::RunGuarded([this] {
        const int order = OutputLabelOutputMode->CmpValueActual();
        // Only orders 0 and 1 move anything. Order 1 swaps the separator's coloured panel with the
        // label panel and swaps the two headings. Any other value leaves the layout as it is.
        if (order == 0 || order == 1) {
            const bool labelFirst = order == 1;
            Kinds[1].coloredPanel->move(labelFirst ? 110 : 10, Kinds[1].coloredPanel->y());
            OutputSeperatorMainLabelPanel->move(labelFirst ? 10 : 110, OutputSeperatorMainLabelPanel->y());
            OutputSeparatorLabel->move(labelFirst ? 265 : 160, OutputSeparatorLabel->y());
            OutputBarcodeLabel->move(labelFirst ? 160 : 265, OutputBarcodeLabel->y());
        }
        // Every button's tag must be re-read before the monitor is painted, because the monitor
        // lays out the telegram from those tags.
        for (int k = 0; k < 3; ++k) {
            const auto kind = static_cast<TOutputElementKind>(k);
            for (int i = 0; i < OutputElementCount; ++i)
                DisplayOutputElementGlyph(Kinds[size_t(k)].buttons[size_t(i)], OutputElementPath(kind, i), kind, i);
        }
        // The separator's row follows its panel when the label order moved it.
        if (!Kinds[1].choicePanel->isHidden())
            ShowChoiceRowExecute(TOutputElementKind::Separator);
        PaintOutputMonitorExecute();
    });
}

void TDXR19OutputPage::DisplayOutputPropertyStateExecute()
{
    // The marker reflects the state of all of these property parameters together.
    ShowPropertyState({"oem_output.property.general", "oem_output.property.format_mask",
                       "oem_output.property.error_string.length", "oem_output.property.error_string.output_mode",
                       "oem_output.property.error_string.error_state", "oem_output.property.test_string",
                       "oem_output.property.odette_filter", "oem_output.property.sort"},
                      OutputPropertyErrorPanel);
}

void TDXR19OutputPage::DisplayElementStateExecute(TOutputElementKind kind)
{
    // Each kind has its own key; for example, Separator gives "oem_output.ls".
    ShowPropertyState({std::string("oem_output.") + (kind == TOutputElementKind::Header      ? "lh"
                                                     : kind == TOutputElementKind::Separator ? "ls"
                                                                                             : "lt")},
                      Kinds[size_t(kind)].mainMarker);
}

// Paints nothing when the maximum number of codes parameter is missing.
void TDXR19OutputPage::PaintOutputMonitorExecute()
{
    plat::RunGuarded([this] {
        CfgValueSource& source = CfgValueSource::Current();
        const Parameter* codes =
            source.Exists() ? source.FindParameter("oem_decode.property.number_of_codes.max") : nullptr;
        if (!codes)
            return;
        TDXR19MonitorInput input;
        for (int i = 0; i < OutputElementCount; ++i) {
            input.header[size_t(i)] = ElementTag(Kinds[0].buttons[size_t(i)]);
            input.separator[size_t(i)] = ElementTag(Kinds[1].buttons[size_t(i)]);
            input.terminator[size_t(i)] = ElementTag(Kinds[2].buttons[size_t(i)]);
        }
        input.labelFirst = OutputLabelOutputMode->CmpValueActual() == 1;
        // If the number of codes cannot be read, only the leading header pictures are drawn, and
        // the picture keeps its width.
        bool counted = true;
        try {
            input.codes = ActualOf(*codes);
        } catch (...) {
            // The header stands; the picture keeps its width.
            counted = false;
        }
        const QColor groupColour = OutputGroupBox->palette().color(QPalette::Window);
        const TDXR19MonitorLayout layout = LayOutDXR19Monitor(input);
        // The scroll box scrolls over the whole telegram.
        if (counted)
            OutputMonitorImage->SetPictureSize(std::max(layout.width, 1), OutputMonitorImage->Picture().height(),
                                               groupColour);
        plat::Canvas& canvas = OutputMonitorImage->canvas();
        canvas.brush = {groupColour, plat::BrushStyle::Solid};
        // Clears the whole picture first, so pictures from an earlier, longer layout do not
        // remain.
        canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
        for (const TDXR19MonitorPicture& picture : layout.pictures) {
            // Drawing stops at the first picture that is not a header.
            if (!counted && picture.part != TDXR19MonitorPicture::Header)
                break;
            switch (picture.part) {
            case TDXR19MonitorPicture::Header:
                // Element glyphs are drawn at y 5 over their kind's panel colour, and the label
                // over the group's window colour.
                Kinds[0].buttonImages->Draw(canvas, picture.x, 5, picture.index, PanelColour(Kinds[0].coloredPanel));
                break;
            case TDXR19MonitorPicture::Label:
                LabelBigImageList->Draw(canvas, picture.x, 5, 0, groupColour);
                break;
            case TDXR19MonitorPicture::Separator:
                Kinds[1].buttonImages->Draw(canvas, picture.x, 5, picture.index, PanelColour(Kinds[1].coloredPanel));
                break;
            case TDXR19MonitorPicture::Terminator:
                Kinds[2].buttonImages->Draw(canvas, picture.x, 5, picture.index, PanelColour(Kinds[2].coloredPanel));
                break;
            }
        }
    });
}
