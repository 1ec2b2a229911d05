#include "tterminaloptionsform.h"

#include "dialogbuttons.h"
#include "langtext.h"
#include "qt/prompts.h"
#include "qt/wincolor.h"
#include "terminallog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

// Set by the constructor; the destructor clears it only while it still points to that instance, so
// destroying an older dialog does not erase a newer one's registration.
TTerminalOptionsForm* TerminalOptionsForm = nullptr;

namespace {

// Section used for every LangText and LangHeadline lookup of this dialog.
constexpr const char* kSection = "TERMINAL_OPTIONS";
// Applies to typing and pasting only; text set by the program may be longer.
constexpr int kInfoTypingLimit = 25;

// The sample answer of each edition's devices (1 reader, 2 positioning, 3 TQ20).
const char* SampleAnswer(uint8_t edition)
{
    // Any value other than 2 or 3, including unknown editions, gets the last answer.
    if (edition == 2)
        return "KMV 47  V 01.02  01.11.2001";
    if (edition == 3)
        return "TQ-20 WN PB   V 01.02  01.11.2001";
    return "DXR 51  V 03.01  01.01.2000";
}

// Typing stops at the limit; a longer text set by the program stays whole and may be shortened.
class TypingLimit : public QObject {
public:
    // Parented to the edit, so the filter is deleted together with it and needs no other owner.
    TypingLimit(QLineEdit* edit, int limit) : QObject(edit), edit_(edit), limit_(limit)
    {
        edit->installEventFilter(this);
    }

protected:
    // Returning true swallows the key press. Non-key events and keys without printable text
    // (Backspace, Delete, arrows) pass, except Paste, which counts the clipboard text. The length
    // after the key is the current length minus the selection it replaces plus what is added. The
    // press is refused only if that exceeds the limit and also grows the text, so an over-long
    // text can still be edited downward.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QString added = key->text();
        // Paste is checked first because its key text is a control character that the printable
        // test would let through.
        if (key->matches(QKeySequence::Paste))
            added = QGuiApplication::clipboard()->text();
        else if (added.isEmpty() || !added.at(0).isPrint())
            return false;
        const int now = int(edit_->text().size());
        // With a limit of 25, 25 characters and 3 selected, typing one letter gives 23 and is
        // allowed. With 30 program-set characters and 5 selected, typing 2 gives 27: that is over
        // 25 but less than 30, so it is allowed too.
        const int after = now - int(edit_->selectedText().size()) + int(added.size());
        return after > limit_ && after > now;
    }

private:
    QLineEdit* edit_;
    int limit_;
};

} // namespace

// Widgets are built and connected first, then defaults are applied and the stored values read.
// Redrawing stays off during the reads and is next run on show.
TTerminalOptionsForm::TTerminalOptionsForm(const TerminalOptionKeys& keys, uint8_t edition, QWidget* parent)
    : TDialogBase(parent), keys_(keys), edition_(edition)
{
    TerminalOptionsForm = this;
    setObjectName("TerminalOptionsForm");
    // CustomizeWindowHint drops the default title-bar hints, so only the hints listed here apply.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* column = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    column->addWidget(PageControl);

    // Created without a parent; addTab reparents each page into PageControl. Tab texts stay empty
    // until InitFormWithActualLanguageExecute, which addresses the tabs by index 0, 1, 2 in this
    // order.
    SendDataTabSheet = new QWidget();
    SendDataTabSheet->setObjectName("SendDataTabSheet");
    ReceiveDataTabSheet = new QWidget();
    ReceiveDataTabSheet->setObjectName("ReceiveDataTabSheet");
    PageControl->addTab(SendDataTabSheet, QString());
    PageControl->addTab(ReceiveDataTabSheet, QString());
    // Index 0 is transmit and 1 is receive; Controls, SetFont, LineFormat and the sample all use
    // this mapping.
    direction_[0] = BuildDirection(SendDataTabSheet);
    direction_[1] = BuildDirection(ReceiveDataTabSheet);
    // Gives names such as TransmitVisible and ReceiveVisible, matching the public members assigned
    // below.
    const char* prefix[2] = {"Transmit", "Receive"};
    for (int d = 0; d < 2; ++d) {
        const Direction& c = direction_[d];
        const QString p = QString::fromLatin1(prefix[d]);
        c.visible->setObjectName(p + "Visible");
        c.infoLabel->setObjectName(p + "InfoLabel");
        c.info->setObjectName(p + "Info");
        c.formatLabel->setObjectName(p + "DataFormatLabel");
        c.format->setObjectName(p + "DataFormat");
        c.fontButton->setObjectName(p + "FontButton");
        c.font->setObjectName(p + "Font");
    }
    // The public pointers and direction_ refer to the same widgets; there is only one set of
    // controls per direction.
    TransmitVisible = direction_[0].visible;
    TransmitInfoLabel = direction_[0].infoLabel;
    TransmitInfo = direction_[0].info;
    TransmitDataFormatLabel = direction_[0].formatLabel;
    TransmitDataFormat = direction_[0].format;
    TransmitFontButton = direction_[0].fontButton;
    TransmitFont = direction_[0].font;
    ReceiveVisible = direction_[1].visible;
    ReceiveInfoLabel = direction_[1].infoLabel;
    ReceiveInfo = direction_[1].info;
    ReceiveDataFormatLabel = direction_[1].formatLabel;
    ReceiveDataFormat = direction_[1].format;
    ReceiveFontButton = direction_[1].fontButton;
    ReceiveFont = direction_[1].font;
    connect(TransmitFontButton, &QPushButton::clicked, this, [this] { TransmitFontButtonClick(); });
    connect(ReceiveFontButton, &QPushButton::clicked, this, [this] { ReceiveFontButtonClick(); });

    TerminalTabSheet = new QWidget();
    TerminalTabSheet->setObjectName("TerminalTabSheet");
    PageControl->addTab(TerminalTabSheet, QString());
    auto* terminal = new QGridLayout(TerminalTabSheet);
    TerminalWordWrap = new QCheckBox(TerminalTabSheet);
    TerminalWordWrap->setObjectName("TerminalWordWrap");
    TerminalBackgroundColor = new QPushButton(TerminalTabSheet);
    TerminalBackgroundColor->setObjectName("TerminalBackgroundColor");
    TerminalDisplay = new QGroupBox(TerminalTabSheet);
    TerminalDisplay->setObjectName("TerminalDisplay");
    auto* display = new QVBoxLayout(TerminalDisplay);
    // The pointer-to-member loop assigns each member in turn; this order is also the order in the
    // group box.
    for (QCheckBox** box : {&TerminalDisplayLineNumber, &TerminalDisplayDate, &TerminalDisplayTime}) {
        *box = new QCheckBox(TerminalDisplay);
        display->addWidget(*box);
    }
    TerminalDisplayLineNumber->setObjectName("TerminalDisplayLineNumber");
    TerminalDisplayDate->setObjectName("TerminalDisplayDate");
    TerminalDisplayTime->setObjectName("TerminalDisplayTime");
    terminal->addWidget(TerminalWordWrap, 0, 0);
    terminal->addWidget(TerminalBackgroundColor, 1, 0, Qt::AlignLeft);
    // The group box spans rows 0 to 2 of column 1; the stretch on row 2 keeps the left-hand
    // controls at the top.
    terminal->addWidget(TerminalDisplay, 0, 1, 3, 1);
    terminal->setRowStretch(2, 1);
    connect(TerminalBackgroundColor, &QPushButton::clicked, this, [this] { TerminalBackgroundColorClick(); });

    // One sample area under the tabs, shared by all three pages.
    Monitor = new QTextEdit(this);
    Monitor->setObjectName("Monitor");
    Monitor->setReadOnly(true);
    Monitor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Monitor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Monitor->setMinimumHeight(110);
    column->addWidget(Monitor);

    // MakeDialogButtons supplies the three buttons and their row, which goes below Monitor.
    DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    column->addLayout(buttons.row);

    // Besides redrawing the sample, the action's enabled state is the switch that turns redrawing
    // off and on.
    DisplayTerminalMonitor = new QAction(this);
    DisplayTerminalMonitor->setObjectName("DisplayTerminalMonitor");
    connect(DisplayTerminalMonitor, &QAction::triggered, this, [this] { DisplayTerminalMonitorExecute(); });
    // Every edit goes through trigger(), which does nothing while the action is disabled.
    auto redraw = [this] { DisplayTerminalMonitor->trigger(); };
    // clicked and idClicked fire only on user input, not on setChecked. textChanged also fires
    // when the program calls setText, which is why the action is disabled during the reads below.
    for (QCheckBox* box : {TransmitVisible, ReceiveVisible, TerminalWordWrap, TerminalDisplayLineNumber,
                           TerminalDisplayDate, TerminalDisplayTime})
        connect(box, &QCheckBox::clicked, this, redraw);
    for (QButtonGroup* group : {TransmitDataFormat, ReceiveDataFormat})
        connect(group, &QButtonGroup::idClicked, this, redraw);
    for (QLineEdit* edit : {TransmitInfo, ReceiveInfo})
        connect(edit, &QLineEdit::textChanged, this, redraw);

    // Defaults go into the controls first because each GetRegistryOptions* method starts from what
    // the controls hold and lets the store replace it.
    for (int d = 0; d < 2; ++d)
        SetDirectionOptions(d, TerminalOptionStore::Defaults(d, edition_));
    SetLogOptions(TerminalLogOptions());
    // Keeps the many setText calls during the reads from drawing intermediate samples.
    DisplayTerminalMonitor->setEnabled(false);
    GetRegistryOptionsExecute();
    DisplayTerminalMonitor->setEnabled(true);
}

TTerminalOptionsForm::~TTerminalOptionsForm()
{
    if (TerminalOptionsForm == this)
        TerminalOptionsForm = nullptr;
}

// Every widget, and the button group, is parented to the page and owned by it. The radio ids 0 to
// 2 equal their index in formatItem, so checkedId, formatItem and dataFormat share one numbering.
TTerminalOptionsForm::Direction TTerminalOptionsForm::BuildDirection(QWidget* page)
{
    Direction d{};
    auto* grid = new QGridLayout(page);
    d.visible = new QCheckBox(page);
    d.infoLabel = new QLabel(page);
    d.info = new QLineEdit(page);
    new TypingLimit(d.info, kInfoTypingLimit);
    d.formatLabel = new QLabel(page);
    auto* formats = new QWidget(page);
    auto* row = new QHBoxLayout(formats);
    row->setContentsMargins(0, 0, 0, 0);
    // A QButtonGroup is exclusive by default, so at most one format is checked.
    d.format = new QButtonGroup(page);
    for (int i = 0; i < 3; ++i) {
        d.formatItem[i] = new QRadioButton(formats);
        d.format->addButton(d.formatItem[i], i);
        row->addWidget(d.formatItem[i]);
    }
    d.fontButton = new QPushButton(page);
    d.font = new QLabel(page);
    // Never added to the grid; it only carries the font and colour set by SetFont.
    d.font->hide();
    grid->addWidget(d.visible, 0, 0, 1, 2);
    grid->addWidget(d.infoLabel, 1, 0);
    grid->addWidget(d.info, 1, 1);
    grid->addWidget(d.formatLabel, 2, 0);
    grid->addWidget(formats, 2, 1);
    grid->addWidget(d.fontButton, 3, 0, Qt::AlignLeft);
    // The empty stretching row 4 keeps the controls at the top of the page.
    grid->setRowStretch(4, 1);
    return d;
}

// --- Settings ---

void TTerminalOptionsForm::GetRegistryOptionsExecute()
{
    GetRegistryOptionsTransmitExecute();
    GetRegistryOptionsReceiveExecute();
    GetRegistryOptionsTerminalExecute();
}

void TTerminalOptionsForm::GetRegistryOptionsTransmitExecute()
{
    // The current controls serve as fallbacks: the store overwrites what it holds and, per the
    // header, writes defaults for values it lacks.
    TerminalDirectionOptions o = DirectionOptions(kTransmit);
    TerminalOptionStore::ReadDirection(keys_.transmit, kTransmit, edition_, o);
    SetDirectionOptions(kTransmit, o);
}

void TTerminalOptionsForm::GetRegistryOptionsReceiveExecute()
{
    TerminalDirectionOptions o = DirectionOptions(kReceive);
    TerminalOptionStore::ReadDirection(keys_.receive, kReceive, edition_, o);
    SetDirectionOptions(kReceive, o);
}

void TTerminalOptionsForm::GetRegistryOptionsTerminalExecute()
{
    TerminalLogOptions o = LogOptions();
    TerminalOptionStore::ReadLog(keys_.terminal, o);
    SetLogOptions(o);
}

void TTerminalOptionsForm::SetRegistryOptionsExecute()
{
    SetRegistryOptionsTransmitExecute();
    SetRegistryOptionsReceiveExecute();
    SetRegistryOptionsTerminalExecute();
}

void TTerminalOptionsForm::SetRegistryOptionsTransmitExecute()
{
    // Writes what the controls hold now; nothing is validated here.
    TerminalOptionStore::WriteDirection(keys_.transmit, kTransmit, DirectionOptions(kTransmit));
}

void TTerminalOptionsForm::SetRegistryOptionsReceiveExecute()
{
    TerminalOptionStore::WriteDirection(keys_.receive, kReceive, DirectionOptions(kReceive));
}

void TTerminalOptionsForm::SetRegistryOptionsTerminalExecute()
{
    TerminalOptionStore::WriteLog(keys_.terminal, LogOptions());
}

// --- Options and controls ---

TerminalDirectionOptions TTerminalOptionsForm::DirectionOptions(int direction) const
{
    // Controls maps kReceive to index 1 and every other value to 0.
    const Direction& c = Controls(direction);
    TerminalDirectionOptions o;
    o.visible = c.visible->isChecked();
    o.info = TerminalLog::Bytes(c.info->text());
    // checkedId is -1 while no format button is checked.
    o.dataFormat = c.format->checkedId();
    o.font = DirectionFont(direction);
    return o;
}

void TTerminalOptionsForm::SetDirectionOptions(int direction, const TerminalDirectionOptions& options)
{
    const Direction& c = Controls(direction);
    c.visible->setChecked(options.visible);
    // This fires textChanged and thus a redraw, unless the action is disabled.
    c.info->setText(TerminalLog::Latin(options.info));
    // An out-of-range format, such as -1 or 3, leaves the current radio selection as it is.
    if (options.dataFormat >= 0 && options.dataFormat < 3)
        c.formatItem[options.dataFormat]->setChecked(true);
    SetFont(direction, options.font);
}

TerminalLogOptions TTerminalOptionsForm::LogOptions() const
{
    TerminalLogOptions o;
    o.wordWrap = TerminalWordWrap->isChecked();
    o.lineNumber = TerminalDisplayLineNumber->isChecked();
    o.date = TerminalDisplayDate->isChecked();
    o.time = TerminalDisplayTime->isChecked();
    // Taken from monitorColor_, which SetMonitorColor keeps in step with Monitor.
    o.background = monitorColor_;
    return o;
}

void TTerminalOptionsForm::SetLogOptions(const TerminalLogOptions& options)
{
    TerminalWordWrap->setChecked(options.wordWrap);
    // Applied to Monitor at once; each redraw applies the checkbox state again.
    TerminalLog::SetWordWrap(*Monitor, options.wordWrap);
    TerminalDisplayLineNumber->setChecked(options.lineNumber);
    TerminalDisplayDate->setChecked(options.date);
    TerminalDisplayTime->setChecked(options.time);
    SetMonitorColor(options.background);
}

bool TTerminalOptionsForm::MonitorWordWrap() const
{
    // Reflects the wrap last applied to Monitor, which can differ from the checkbox until the next
    // redraw.
    return Monitor->lineWrapMode() != QTextEdit::NoWrap;
}

void TTerminalOptionsForm::SetFont(int direction, const TerminalFontOption& font)
{
    const int d = direction == kReceive ? 1 : 0;
    // fonts_ is what DirectionFont and the sample use; the hidden label only mirrors it.
    fonts_[d] = font;
    QLabel* label = direction_[d].font;
    label->setFont(TerminalLog::Font(font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, TerminalLog::Color(font.color));
    label->setPalette(palette);
}

void TTerminalOptionsForm::SetMonitorColor(uint32_t color)
{
    monitorColor_ = color;
    TerminalLog::SetBackground(*Monitor, color);
}

TerminalLineFormat TTerminalOptionsForm::LineFormat() const
{
    // Built afresh on every call from the live controls; word wrap and fonts are not part of a
    // line's format.
    TerminalLineFormat f;
    f.log.lineNumber = TerminalDisplayLineNumber->isChecked();
    f.log.date = TerminalDisplayDate->isChecked();
    f.log.time = TerminalDisplayTime->isChecked();
    for (int d = 0; d < 2; ++d) {
        f.direction[d].info = TerminalLog::Bytes(direction_[d].info->text());
        f.direction[d].dataFormat = direction_[d].format->checkedId();
    }
    return f;
}

std::string TTerminalOptionsForm::FormatTerminalLine(int direction, int lineNumber, const std::string& text) const
{
    // Each call takes the current time for the date and time fields.
    return TerminalLines::Line(LineFormat(), direction, lineNumber, text, QDateTime::currentDateTime());
}

std::string TTerminalOptionsForm::FormatTerminalLinePrefix(int direction, int lineNumber) const
{
    return TerminalLines::Prefix(LineFormat(), direction, lineNumber, QDateTime::currentDateTime());
}

// --- Sample and handlers ---

void TTerminalOptionsForm::DisplayTerminalMonitorExecute()
{
    // Also stops direct calls while reading is in progress.
    if (!DisplayTerminalMonitor->isEnabled())
        return;
    const std::string lines[2] = {FormatTerminalLine(kTransmit, 0, "V"),
                                  FormatTerminalLine(kReceive, 1, SampleAnswer(edition_))};
    // Rebuilt from scratch each time; a hidden direction is left out, so with both hidden Monitor
    // stays empty.
    Monitor->clear();
    TerminalLog::SetWordWrap(*Monitor, TerminalWordWrap->isChecked());
    for (int d = 0; d < 2; ++d)
        if (direction_[d].visible->isChecked())
            TerminalLog::AppendLine(*Monitor, TerminalLog::Latin(lines[d]), fonts_[d]);
}

void TTerminalOptionsForm::ChooseFont(int direction)
{
    // The dialog opens on the direction's current font and colour.
    const TerminalFontOption& current = DirectionFont(direction);
    const std::optional<plat::FontChoice> chosen =
        plat::Prompts::Current().ChooseFont({TerminalLog::Font(current), TerminalLog::Color(current.color)});
    // Cancelling leaves the font unchanged and does not redraw.
    if (!chosen)
        return;
    SetFont(direction, TerminalLog::FontOption(chosen->font, chosen->color));
    DisplayTerminalMonitor->trigger();
}

void TTerminalOptionsForm::TransmitFontButtonClick()
{
    ChooseFont(kTransmit);
}

void TTerminalOptionsForm::ReceiveFontButtonClick()
{
    ChooseFont(kReceive);
}

void TTerminalOptionsForm::TerminalBackgroundColorClick()
{
    // Opens on the current background; cancelling changes nothing.
    const std::optional<QColor> chosen = plat::Prompts::Current().ChooseColor(TerminalLog::Color(monitorColor_));
    if (!chosen)
        return;
    // Stored as the uint32_t colour value that LogOptions hands to the store.
    SetMonitorColor(plat::WinColorValue(*chosen));
    DisplayTerminalMonitor->trigger();
}

// Texts are set on every show, so a language change between showings is picked up before the
// sample is drawn.
void TTerminalOptionsForm::showEvent(QShowEvent* event)
{
    InitFormWithActualLanguageExecute();
    DisplayTerminalMonitor->trigger();
    QDialog::showEvent(event);
}

void TTerminalOptionsForm::InitFormWithActualLanguageExecute()
{
    // Any exception from the lookups is swallowed; texts already set stay, and the rest keep their
    // previous text.
    try {
        auto text = [](const char* key) { return LangText(kSection, key); };
        setWindowTitle(LangHeadline(kSection));
        PageControl->setTabText(0, text("transmit_options"));
        PageControl->setTabText(1, text("receive_options"));
        PageControl->setTabText(2, text("terminal_options"));
        // Same order as the button ids 0 to 2.
        const char* formats[3] = {"data_format_ascii", "data_format_hex", "data_format_dec"};
        for (const Direction& d : direction_) {
            d.visible->setText(text("visible"));
            d.infoLabel->setText(text("info"));
            d.fontButton->setText(text("font"));
            d.formatLabel->setText(text("data_format"));
            for (int i = 0; i < 3; ++i)
                d.formatItem[i]->setText(text(formats[i]));
        }
        TerminalWordWrap->setText(text("word_wrap"));
        TerminalBackgroundColor->setText(text("background_color"));
        TerminalDisplay->setTitle(text("display"));
        TerminalDisplayLineNumber->setText(text("display_line_number"));
        TerminalDisplayDate->setText(text("display_date"));
        TerminalDisplayTime->setText(text("display_time"));
        ButtonOK->setText(LangText("BUTTONS", "accept"));
        ButtonCancel->setText(LangText("BUTTONS", "cancel"));
        ButtonHelp->setText(LangText("BUTTONS", "help"));
    } catch (...) {}
}
