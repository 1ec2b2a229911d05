/*
 * Builds the Output page and keeps its module buttons, the shared function menu and the telegram
 * picture in step with the configuration. The constructor lays out the format controls, ten tool
 * buttons that all open one popup menu, and a scrolling monitor picture. Because the buttons share
 * the menu, the module a choice is for must be recorded first. Mouse moves and presses (through
 * eventFilter) and the context menu call OutputHeaderChoiceToolButton1MouseMove, and
 * OutputHeaderMenuItem0Click then writes the chosen function code for that module.
 * DisplayPageOutputExecute sets each button's picture and hint from its module's parameter, then
 * counts the telegram bits and paints the monitor from those pictures.
 */
#include "tkmvoutputpage.h"

#include "formhost.h"
#include "kmvoutputmonitor.h"
#include "kmvpictures.h"
#include "langtext.h"
#include "parameterstate.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "statemarker.h"
#include "tgraphicconfigformbase.h"
#include "timagetoolbutton.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>

namespace {

// Parent path of the ten modules and of the panel's state; ModulePath appends a module's own part.
constexpr const char* ModuleGroup = "kmv_measurement.value_output.host.format.output_modul";
// The texts of module 1 serve all ten.
constexpr const char* FunctionKey = "kmv_measurement.value_output.host.format.output_modul.modul_1.function";
// Button size and gap on the tool bar, in pixels; the monitor picture is MonitorHeight tall.
constexpr int ButtonWidth = 40;
constexpr int ButtonHeight = 31;
constexpr int Separator = 5;
constexpr int MonitorHeight = 60;
// The hidden item 1 stands for the module pointed at; the others carry the functions.
constexpr int HiddenItem = 1;

// For module 3 this gives kmv_measurement.value_output.host.format.output_modul.modul_3.function.
std::string ModulePath(int module)
{
    return std::string(ModuleGroup) + ".modul_" + std::to_string(module) + ".function";
}

// Looks the function's text up under module 1's function key, whatever module it is shown for.
QString FunctionText(const char* name)
{
    return LangText("CONFIGURATION", std::string(FunctionKey) + "." + name);
}

// The function of menu item i (0, then 2 to 11).
const TKMVOutputFunction* FunctionOfItem(int item)
{
    // Item 0 maps to function 0 and items 2 to 11 to functions 1 to 10, e.g. item 5 to function 4;
    // item 1, negative items and items from MenuItems on give null.
    if (item == 0)
        return &KMVOutputFunctions[0];
    if (item >= 2 && item < TKMVOutputPage::MenuItems)
        return &KMVOutputFunctions[std::size_t(item - 1)];
    return nullptr;
}

// Every format control has a 230 wide label and a 25 high editor, and sits at left 3 in the format
// box.
template <class Control>
Control* Placed(QWidget* parent, const char* name, int top, int editor)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->SetCmpLabelSize(230);
    control->SetCmpComponentSize(editor);
    control->SetCmpComponentHeight(25);
    control->move(3, top);
    return control;
}

} // namespace

TKMVOutputPage::TKMVOutputPage(TGraphicConfigFormBase& form, const TKMVPages&)
    : TFormPage(form, "Output", QStringLiteral("Output"))
{
    // One list of 25 by 25 pictures serves the buttons, the menu items and the monitor; a
    // function's picture field indexes it.
    OutputHeaderButtonsImageList = new plat::ImageList(25, 25, this);
    AddKMVOutputFunctionPictures(*OutputHeaderButtonsImageList);

    OutputFormatGroupBox = Named<QGroupBox>(Sheet(), "OutputFormatGroupBox", {10, 6, 532, 353});
    QGroupBox* box = OutputFormatGroupBox;
    OutputFormatCodeType = Placed<TZEB_CfgCombo>(box, "OutputFormatCodeType", 18, 200);
    OutputFormatSigned = Placed<TZEB_CfgCombo>(box, "OutputFormatSigned", 48, 200);
    OutputFormatOutputLength = Placed<TZEB_CfgNumeric>(box, "OutputFormatOutputLength", 78, 90);
    OutputFormatOutputLengthUnit = Named<QLabel>(box, "OutputFormatOutputLengthUnit", {345, 84, 30, 17});
    OutputFormatOutputLengthUnit->setText(QStringLiteral("Bit"));

    OutputFormatBevel = Named<QFrame>(box, "OutputFormatBevel", {10, 124, 512, 2});
    OutputFormatBevel->setFrameShape(QFrame::HLine);
    OutputFormatBevel->setFrameShadow(QFrame::Sunken);
    OutputFormatBevelLabel = Named<QLabel>(box, "OutputFormatBevelLabel", {16, 117, 300, 17});
    OutputFormatBevelLabel->setText(QStringLiteral("Output modul"));
    // The heading covers the line it stands on.
    OutputFormatBevelLabel->setAutoFillBackground(true);

    OutputHeaderChoicePanel = Named<QFrame>(box, "OutputHeaderChoicePanel", {10, 140, 512, ButtonHeight + 8});
    OutputHeaderChoicePanel->setFrameShape(QFrame::Panel);
    OutputHeaderChoicePanel->setFrameShadow(QFrame::Sunken);
    OutputHeaderChoicePanel->setAutoFillBackground(true);
    // Ten 40 wide buttons with nine 5 pixel gaps make 445, centred in the 512 wide panel at left
    // (512-445)/2 = 33.
    const int barWidth = Modules * ButtonWidth + (Modules - 1) * Separator;
    OutputHeaderChoiceToolBar = Named<QWidget>(OutputHeaderChoicePanel, "OutputHeaderChoiceToolBar",
                                               {(512 - barWidth) / 2, 4, barWidth, ButtonHeight});

    OutputHeaderPopupMenu = Named<QMenu>(Sheet(), "OutputHeaderPopupMenu");
    // Each item is checkable and shows its function's picture. The hidden item 1 starts on picture
    // 1 and is rebound to the module's number on each pointer move. A separator follows item 0,
    // and a hidden separator follows item 1.
    for (int i = 0; i < MenuItems; ++i) {
        QAction* item = OutputHeaderPopupMenu->addAction(QString());
        item->setObjectName(QStringLiteral("OutputHeaderMenuItem") + QString::number(i));
        item->setCheckable(true);
        const TKMVOutputFunction* function = FunctionOfItem(i);
        OutputHeaderButtonsImageList->Bind(item, function ? function->picture : HiddenItem);
        OutputHeaderMenuItem[std::size_t(i)] = item;
        if (i == 0)
            OutputHeaderPopupMenu->addSeparator()->setObjectName(QStringLiteral("N3"));
        if (i == HiddenItem) {
            item->setVisible(false);
            QAction* n4 = OutputHeaderPopupMenu->addSeparator();
            n4->setObjectName(QStringLiteral("N4"));
            n4->setVisible(false);
        }
    }
    // A menu choice goes through RunGuarded, so a failure in the click handler does not leave the
    // slot.
    connect(OutputHeaderPopupMenu, &QMenu::triggered, this,
            [this](QAction* item) { plat::RunGuarded([this, item] { OutputHeaderMenuItem0Click(item); }); });

    // Button k is module k+1 at left k*45. All buttons share the one menu and open it on press, so
    // the filter and the context menu handler record the module before the menu shows.
    for (int k = 0; k < Modules; ++k) {
        auto* button = Named<TImageToolButton>(OutputHeaderChoiceToolBar,
                                               QStringLiteral("OutputHeaderChoiceToolButton") + QString::number(k + 1),
                                               {k * (ButtonWidth + Separator), 0, ButtonWidth, ButtonHeight});
        button->SetImages(OutputHeaderButtonsImageList);
        // Picture 0 stands until the display sets the module's function picture.
        button->SetImageIndex(0);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(OutputHeaderPopupMenu);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        // A context menu request also chooses this module before opening the shared menu at the
        // pointer.
        connect(button, &QWidget::customContextMenuRequested, this, [this, button](const QPoint& at) {
            plat::RunGuarded([&] {
                OutputHeaderChoiceToolButton1MouseMove(button);
                OutputHeaderPopupMenu->popup(button->mapToGlobal(at));
            });
        });
        OutputHeaderChoiceToolButton[std::size_t(k)] = button;
    }

    // Only the horizontal scroll bar can appear; the scroll area does not resize the picture,
    // which keeps the width the monitor display gives it.
    OutputMonitorScrollBox = Named<QScrollArea>(box, "OutputMonitorScrollBox", {10, 190, 503, 80});
    OutputMonitorScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent; setWidget below places it in the scroll area.
    OutputMonitorImage = Named<plat::PictureWidget>(nullptr, "OutputMonitorImage");
    OutputMonitorImage->SetPictureSize(499, MonitorHeight, form.NeutralColour());
    OutputMonitorScrollBox->setWidget(OutputMonitorImage);
    OutputMonitorScrollBox->setWidgetResizable(false);
    OutputMonitorSSIBits = Named<QLabel>(box, "OutputMonitorSSIBits", {10, 278, 400, 17});
    OutputMonitorSSIBits->setText(QStringLiteral("SSI Bits"));

    Caption(Sheet(), "CONFIGURATION", "kmv_measurement.value_output.host");
    Caption(OutputFormatGroupBox, "CONFIGURATION", "kmv_measurement.value_output.host.format");
    Caption(OutputFormatBevelLabel, "CONFIGURATION", ModuleGroup);
    Caption(OutputHeaderMenuItem[0], "CONFIGURATION", std::string(FunctionKey) + ".none");
    Caption(OutputHeaderMenuItem[HiddenItem], "CONFIGURATION",
            "kmv_measurement.value_output.host.format.output_modul.modul_1.mode.character", TCaption::Kind::Text,
            "...");
    // Items 2 to 11 are captioned by their function's name under module 1's function key;
    // FunctionOfItem is non-null for each of them.
    for (int i = 2; i < MenuItems; ++i)
        Caption(OutputHeaderMenuItem[std::size_t(i)], "CONFIGURATION",
                std::string(FunctionKey) + "." + FunctionOfItem(i)->name);

    Bind(OutputFormatCodeType, "kmv_measurement.value_output.host.format.code_type");
    Bind(OutputFormatSigned, "kmv_measurement.value_output.host.format.signed");
    Bind(OutputFormatOutputLength, "kmv_measurement.value_output.host.format.output_length");
}

// The base class sets the new texts first, so the label's size below follows the current language.
void TKMVOutputPage::InitLanguage()
{
    TFormPage::InitLanguage();
    // The heading covers as much of the line as its text needs.
    OutputFormatBevelLabel->adjustSize();
}

// The formatter runs before the monitor, because the monitor reads the button pictures the
// formatter sets.
void TKMVOutputPage::DisplayPageOutputExecute()
{
    try {
        DisplayFrame("kmv_measurement.value_output.host", BoundControls(), [this] {
            DisplayOutputFormatterExecute();
            DisplayMonitorExecute();
        });
    } catch (...) {
        // What was shown before the failure stays.
    }
}

// Sets each module button's picture and hint from its function parameter, then colours the panel
// by the module group's state. It returns without change when there is no current source or no
// language texts. It stops at the first module whose parameter is missing, leaving later buttons
// and the panel colour as they were. A code that matches no function gives picture 0 and an empty
// hint.
void TKMVOutputPage::DisplayOutputFormatterExecute()
{
    try {
        CfgValueSource& source = CfgValueSource::Current();
        if (!source.Exists() || !LangTextsExist())
            return;
        for (int k = 1; k <= Modules; ++k) {
            QString hint;
            int picture = 0;
            const VlCfgConfigLayout::Parameter* parameter = FindParameterByPath(ModulePath(k));
            if (!parameter)
                return;
            if (const TKMVOutputFunction* function = KMVOutputFunctionOfCode(ActualNumber(*parameter))) {
                picture = function->picture;
                hint = FunctionText(function->name);
            }
            TImageToolButton* button = OutputHeaderChoiceToolButton[std::size_t(k - 1)];
            SetCaption(button, hint, TCaption::Kind::Hint);
            button->SetImageIndex(picture);
        }
        if (const VlCfgConfigLayout::Parameter* group = FindParameterByPath(ModuleGroup)) {
            const std::uint8_t state = GetParameterTreeState(group);
            QColor colour = Form().NeutralColour();
            // The panel is neutral by default, takes the standard panel colour when the state
            // differs and the error colour when in error; error wins because it is checked last.
            if (state & StateDiffers)
                colour = TFormHost::Colour(TFormHost::ColourRole::StandardPanel);
            if (state & StateError)
                colour = TFormHost::Colour(TFormHost::ColourRole::ErrorPanel);
            SetPanelColour(OutputHeaderChoicePanel, colour);
        }
    } catch (...) {
        // What was set so far stays.
    }
}

// Builds the monitor input from the ten button pictures, the output length, the neutral colour and
// the picture list, and keeps the counted bits for the click handler.
void TKMVOutputPage::DisplayMonitorExecute()
{
    TKMVMonitorInput in;
    for (int k = 0; k < Modules; ++k)
        in.pictures[std::size_t(k)] = OutputHeaderChoiceToolButton[std::size_t(k)]->ImageIndex();
    in.outputLength = OutputFormatOutputLength->CmpValueActual();
    in.background = Form().NeutralColour();
    in.icons = OutputHeaderButtonsImageList;
    outputBitCount_ = KMVTelegramBitCount(in);
    OutputMonitorSSIBits->setText(LangText("CONFIGURATION", "kmv_measurement.value_output.ssi_number_of_bits") +
                                  QStringLiteral("   ") + QString::number(outputBitCount_));
    QPalette palette = OutputMonitorSSIBits->palette();
    // The bit count is shown in red once it exceeds KMVTelegramBits, and in black otherwise.
    palette.setColor(QPalette::WindowText, outputBitCount_ > KMVTelegramBits ? QColor(Qt::red) : QColor(Qt::black));
    OutputMonitorSSIBits->setPalette(palette);
    // The picture is resized to the width this input needs before painting, so the scroll area can
    // scroll across a wider telegram.
    OutputMonitorImage->SetPictureSize(KMVMonitorWidth(in), MonitorHeight, in.background);
    PaintKMVOutputMonitor(OutputMonitorImage->canvas(), in);
}

// Gives the 1-based module of a button, and 0 for any other object.
int TKMVOutputPage::ModuleOf(const QObject* button) const
{
    for (int k = 0; k < Modules; ++k)
        if (OutputHeaderChoiceToolButton[std::size_t(k)] == button)
            return k + 1;
    return 0;
}

// Other objects are ignored and leave the chosen module as it was. Items are ticked by comparing
// their bound picture with the button's, so the item carrying the module's current picture is
// ticked and the others are cleared.
void TKMVOutputPage::OutputHeaderChoiceToolButton1MouseMove(QObject* sender)
{
    const int module = ModuleOf(sender);
    if (module == 0)
        return;
    chosenModule_ = module;
    OutputHeaderButtonsImageList->Bind(OutputHeaderMenuItem[HiddenItem], module);
    const int shown = OutputHeaderChoiceToolButton[std::size_t(module - 1)]->ImageIndex();
    for (QAction* item : OutputHeaderMenuItem)
        item->setChecked(plat::ImageList::BoundIndex(item) == shown);
}

// An item not in the array gives index 12, which FunctionOfItem maps to null, as it does the
// hidden item. Nothing is written unless a module from 1 to 10 was chosen.
void TKMVOutputPage::OutputHeaderMenuItem0Click(QAction* item)
{
    const auto at = std::find(OutputHeaderMenuItem.begin(), OutputHeaderMenuItem.end(), item);
    const TKMVOutputFunction* function = FunctionOfItem(int(at - OutputHeaderMenuItem.begin()));
    if (!function || chosenModule_ < 1 || chosenModule_ > Modules)
        return;
    // The code to write comes from the requested function, the telegram's last counted bits, the
    // bits the module's current function takes at this output length, and that length.
    const int length = OutputFormatOutputLength->CmpValueActual();
    const int present =
        KMVModuleBits(OutputHeaderChoiceToolButton[std::size_t(chosenModule_ - 1)]->ImageIndex(), length);
    const int code = KMVChosenFunctionCode(function->code, outputBitCount_, present, length);
    // The code is worked out first; without a current source it is dropped.
    if (!CfgValueSource::Current().Exists())
        return;
    if (const VlCfgConfigLayout::Parameter* parameter = FindParameterByPath(ModulePath(chosenModule_)))
        CommitParameterValue(*parameter, code == 0 ? "0x00" : std::to_string(code), true);
}

bool TKMVOutputPage::eventFilter(QObject* watched, QEvent* event)
{
    // A press opens the menu at once, so it chooses the module as a move over the button does.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)
        plat::RunGuarded([this, watched] { OutputHeaderChoiceToolButton1MouseMove(watched); });
    // The event is passed on and not consumed, so the button still handles the press and opens its
    // menu.
    return TFormPage::eventFilter(watched, event);
}
