/*
 * Builds and runs the viewer's options dialog: the constructor lays out the widgets, and each show
 * first sets the captions from the language texts and then loads the values stored under the
 * viewer key. Reading falls back value by value to the dialog's own defaults, and to all of them
 * when the reader throws. SetRegistryValuesExecute checks the four numeric edits and only then
 * writes every value back. The two colour panels are clickable labels that open a colour chooser.
 * A key filter limits the numeric edits to digits and backspace, and the X stop is derived as X
 * start plus the point count.
 */
#include "tkmvvieweroptionsform.h"

#include "langtext.h"
#include "qt/guardedslot.h"
#include "qt/prompts.h"
#include "qt/wincolor.h"
#include "viewersettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The open options dialog. The constructor sets it, and the destructor clears it only while it
// still points at that instance, so destroying an older dialog leaves a newer one's pointer in
// place.
TKMVViewerOptionsForm* KMVViewerOptionsForm = nullptr;

namespace {

// Language-text sections: captions are looked up under the first, the OK and Cancel texts under
// the second.
constexpr const char* kViewer = "VIEWER";
constexpr const char* kButtons = "BUTTONS";

// The dialog's own defaults for values missing when it opens.
constexpr int kDefaultFontIndex = 1;
// Used for both the numeric font colour and the plot colour panels.
constexpr uint32_t kDefaultColor = 255;
constexpr bool kDefaultInfo = false;
constexpr int kDefaultPolygonSize = 500;
constexpr int kDefaultXStart = 0;
constexpr bool kDefaultAutoScale = true;
constexpr int kDefaultYStart = 0;
constexpr int kDefaultYStop = 1000;
constexpr const char* kDefaultXLabel = "Measurements";
constexpr const char* kDefaultYLabel = "mm";

// Latin1 and Bytes convert between stored byte strings and widget text, one byte per character;
// the axis labels pass through them when read and written.
QString Latin1(const std::string& s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

std::string Bytes(const QString& s)
{
    return s.toLatin1().toStdString();
}

// The integer of a number text, as the stored value takes it; none when it does not convert.
std::optional<int> Number(const QString& text)
{
    // Spaces around the number are ignored and base 10 is used: " 42 " gives 42, while "", "12a"
    // or a text beyond the int range gives none.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Sets the object name and returns the same pointer, so each widget is created, named and stored
// in one expression.
template <typename W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

QLabel* Label(QWidget* parent, const char* name, const char* text)
{
    return Named(new QLabel(QString::fromLatin1(text), parent), name);
}

QLineEdit* Edit(QWidget* parent, const char* name)
{
    return Named(new QLineEdit(parent), name);
}

} // namespace

// Auto-fill is needed for the palette's Window colour to paint the background; a panel starts at
// colour 0 until SetColor is called again.
ViewerColorPanel::ViewerColorPanel(QWidget* parent) : QLabel(QStringLiteral("..."), parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setMinimumSize(60, 21);
    SetColor(0);
}

// The raw value is kept for Color(), which is what gets stored; only the painted background goes
// through WinColor.
void ViewerColorPanel::SetColor(uint32_t color)
{
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, plat::WinColor(color));
    setPalette(p);
}

// Emits only for a left-button release inside the panel, so pressing and dragging out of it does
// not count as a click.
void ViewerColorPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Registers itself as the open dialog before building anything; the fixed-size hint keeps the
// dialog from being resized by its frame.
TKMVViewerOptionsForm::TKMVViewerOptionsForm(const std::string& viewerKey, QWidget* parent)
    : TDialogBase(parent), viewerKey_(viewerKey)
{
    KMVViewerOptionsForm = this;
    setObjectName("KMVViewerOptionsForm");
    setWindowTitle("Options");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    resize(465, 323);

    GroupBox1 = Named(new QGroupBox(this), "GroupBox1");

    NumericViewerGroupBox = Named(new QGroupBox("Numeric options", GroupBox1), "NumericViewerGroupBox");
    NumericOptionsFontSizeLevelLabel = Label(NumericViewerGroupBox, "NumericOptionsFontSizeLevelLabel", "Font size");
    NumericOptionsFontSizeLevel = Named(new QComboBox(NumericViewerGroupBox), "NumericOptionsFontSizeLevel");
    // Eight entries, where entry i shows FontSizeOfIndex(i); the index is what is read and stored,
    // not the size shown.
    for (int i = 0; i < 8; ++i)
        NumericOptionsFontSizeLevel->addItem(QString::number(ViewerSettings::FontSizeOfIndex(i)));
    NumericOptionsFontColorLevelLabel =
        Label(NumericViewerGroupBox, "NumericOptionsFontColorLevelLabel", "Font colour");
    NumericOptionsFontColor = Named(new ViewerColorPanel(NumericViewerGroupBox), "NumericOptionsFontColor");
    auto* numeric = new QGridLayout(NumericViewerGroupBox);
    numeric->addWidget(NumericOptionsFontSizeLevelLabel, 0, 0);
    numeric->addWidget(NumericOptionsFontSizeLevel, 0, 1);
    numeric->addWidget(NumericOptionsFontColorLevelLabel, 1, 0);
    numeric->addWidget(NumericOptionsFontColor, 1, 1);

    GraphikViewerGroupBox = Named(new QGroupBox("Graphik options", GroupBox1), "GraphikViewerGroupBox");
    QWidget* g = GraphikViewerGroupBox;
    GraphikViewerPoligonSizeLabel = Label(g, "GraphikViewerPoligonSizeLabel", "Points");
    GraphikViewerPoligonSize = Edit(g, "GraphikViewerPoligonSize");
    GraphikViewerPoligonSizeTimeLabel = Label(g, "GraphikViewerPoligonSizeTimeLabel", "time");
    GraphikViewerPlotColorLabel = Label(g, "GraphikViewerPlotColorLabel", "Plot colour");
    GraphikViewerPlotColor = Named(new ViewerColorPanel(g), "GraphikViewerPlotColor");
    GraphikViewerXAxisLabel = Label(g, "GraphikViewerXAxisLabel", "X axis");
    GraphikViewerXAxisTextLabel = Label(g, "GraphikViewerXAxisTextLabel", "Label");
    GraphikViewerXAxisText = Edit(g, "GraphikViewerXAxisText");
    GraphikViewerYAxisLabel = Label(g, "GraphikViewerYAxisLabel", "Y axis");
    GraphikViewerYAxisTextLabel = Label(g, "GraphikViewerYAxisTextLabel", "Label");
    GraphikViewerYAxisText = Edit(g, "GraphikViewerYAxisText");
    GraphikViewerXAxisStartLabel = Label(g, "GraphikViewerXAxisStartLabel", "Start");
    GraphikViewerXAxisStart = Edit(g, "GraphikViewerXAxisStart");
    GraphikViewerXAxisStopLabel = Label(g, "GraphikViewerXAxisStopLabel", "Stop");
    GraphikViewerXAxisStop = Edit(g, "GraphikViewerXAxisStop");
    GraphikViewerXAxisAutoscale = Named(new QCheckBox("Autoscale", g), "GraphikViewerXAxisAutoscale");
    GraphikViewerYAxisStartLabel = Label(g, "GraphikViewerYAxisStartLabel", "Start");
    GraphikViewerYAxisStart = Edit(g, "GraphikViewerYAxisStart");
    GraphikViewerYAxisStopLabel = Label(g, "GraphikViewerYAxisStopLabel", "Stop");
    GraphikViewerYAxisStop = Edit(g, "GraphikViewerYAxisStop");
    GraphikViewerYAxisAutoscale = Named(new QCheckBox("Autoscale", g), "GraphikViewerYAxisAutoscale");
    auto* graphik = new QGridLayout(g);
    graphik->addWidget(GraphikViewerPoligonSizeLabel, 0, 0);
    graphik->addWidget(GraphikViewerPoligonSize, 0, 1);
    graphik->addWidget(GraphikViewerPoligonSizeTimeLabel, 0, 2);
    graphik->addWidget(GraphikViewerPlotColorLabel, 1, 0);
    graphik->addWidget(GraphikViewerPlotColor, 1, 1);
    graphik->addWidget(GraphikViewerXAxisLabel, 2, 0);
    graphik->addWidget(GraphikViewerXAxisTextLabel, 2, 1);
    graphik->addWidget(GraphikViewerXAxisText, 2, 2);
    graphik->addWidget(GraphikViewerYAxisLabel, 3, 0);
    graphik->addWidget(GraphikViewerYAxisTextLabel, 3, 1);
    graphik->addWidget(GraphikViewerYAxisText, 3, 2);
    // Carried through invisibly: shown to nobody, written back as read.
    for (QWidget* hidden :
         {static_cast<QWidget*>(GraphikViewerXAxisStartLabel), static_cast<QWidget*>(GraphikViewerXAxisStart),
          static_cast<QWidget*>(GraphikViewerXAxisStopLabel), static_cast<QWidget*>(GraphikViewerXAxisStop),
          static_cast<QWidget*>(GraphikViewerXAxisAutoscale), static_cast<QWidget*>(GraphikViewerYAxisStartLabel),
          static_cast<QWidget*>(GraphikViewerYAxisStart), static_cast<QWidget*>(GraphikViewerYAxisStopLabel),
          static_cast<QWidget*>(GraphikViewerYAxisStop), static_cast<QWidget*>(GraphikViewerYAxisAutoscale)})
        hidden->hide();
    // These three stay read-only even if shown; X stop stays enabled but is filled only by the
    // change handler.
    for (QLineEdit* disabled : {GraphikViewerXAxisStart, GraphikViewerYAxisStart, GraphikViewerYAxisStop})
        disabled->setEnabled(false);
    // The numeric edits get the key filter below; the two label edits are left out, so any text
    // can be typed there.
    for (QLineEdit* filtered : {GraphikViewerXAxisStart, GraphikViewerXAxisStop, GraphikViewerYAxisStart,
                                GraphikViewerYAxisStop, GraphikViewerPoligonSize})
        filtered->installEventFilter(this);

    PresentationGroupBox = Named(new QGroupBox("Presentation", GroupBox1), "PresentationGroupBox");
    LogoCheckBox = Named(new QCheckBox("View Logo", PresentationGroupBox), "LogoCheckBox");
    (new QVBoxLayout(PresentationGroupBox))->addWidget(LogoCheckBox);

    auto* groups = new QVBoxLayout(GroupBox1);
    groups->addWidget(NumericViewerGroupBox);
    groups->addWidget(GraphikViewerGroupBox);
    groups->addWidget(PresentationGroupBox);

    // As the default button, OK is triggered by Enter from anywhere in the dialog.
    ButtonOk = Named(new QPushButton("OK", this), "ButtonOk");
    ButtonOk->setDefault(true);
    ButtonCancel = Named(new QPushButton("Cancel", this), "ButtonCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    auto* form = new QVBoxLayout(this);
    form->addWidget(GroupBox1);
    form->addLayout(buttons);

    // OK and Cancel only close the dialog with accept or reject; nothing in these handlers writes
    // the settings.
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(NumericOptionsFontColor, &ViewerColorPanel::clicked, this,
            [this] { plat::RunGuarded([this] { NumericOptionsFontColorClick(); }); });
    connect(GraphikViewerPlotColor, &ViewerColorPanel::clicked, this,
            [this] { plat::RunGuarded([this] { GraphikViewerPlotColorClick(); }); });
    // A change in either the X start or the point count recomputes the X stop and the time label.
    for (QLineEdit* edit : {GraphikViewerXAxisStart, GraphikViewerPoligonSize})
        connect(edit, &QLineEdit::textChanged, this,
                [this] { plat::RunGuarded([this] { GraphikViewerPoligonSizeChange(); }); });
}

TKMVViewerOptionsForm::~TKMVViewerOptionsForm()
{
    if (KMVViewerOptionsForm == this)
        KMVViewerOptionsForm = nullptr;
}

// FormShow runs before the base show, so captions and values are in place when the dialog appears;
// since every show reloads, edits left from a cancelled showing are dropped.
void TKMVViewerOptionsForm::showEvent(QShowEvent* event)
{
    plat::RunGuarded([this] { FormShow(); });
    QDialog::showEvent(event);
}

void TKMVViewerOptionsForm::FormShow()
{
    InitLanguage();
    GetRegistryValuesExecute();
}

// Without language texts the English captions from the constructor stay. Otherwise each table
// entry is set by widget type: group boxes get a title, labels (colour panels included, as they
// derive from QLabel) get text, check boxes and push buttons get text, and the dialog itself gets
// its window title.
void TKMVViewerOptionsForm::InitLanguage()
{
    if (!LangTextsExist())
        return;
    const struct {
        QWidget* widget;
        const char* section;
        const char* key;
    } captions[] = {
        {this, kViewer, "mesure_value_graphic"},
        {NumericViewerGroupBox, kViewer, "options_numeric"},
        {NumericOptionsFontSizeLevelLabel, kViewer, "options_numeric_font_size"},
        {NumericOptionsFontColorLevelLabel, kViewer, "options_numeric_font_color"},
        {NumericOptionsFontColor, kViewer, "color"},
        {GraphikViewerGroupBox, kViewer, "position_graphic"},
        {GraphikViewerPoligonSizeLabel, kViewer, "position_graphic_poligon_size"},
        {GraphikViewerPlotColorLabel, kViewer, "position_graphic_plot_color"},
        {GraphikViewerPlotColor, kViewer, "color"},
        {GraphikViewerXAxisLabel, kViewer, "position_graphic_x_axis"},
        {GraphikViewerXAxisTextLabel, kViewer, "position_graphic_x_axis_label"},
        {GraphikViewerXAxisStartLabel, kViewer, "position_graphic_start"},
        {GraphikViewerXAxisStopLabel, kViewer, "position_graphic_stop"},
        {GraphikViewerXAxisAutoscale, kViewer, "position_graphic_autoscale"},
        {GraphikViewerYAxisLabel, kViewer, "position_graphic_y_axis"},
        {GraphikViewerYAxisTextLabel, kViewer, "position_graphic_y_axis_label"},
        {GraphikViewerYAxisStartLabel, kViewer, "position_graphic_start"},
        {GraphikViewerYAxisStopLabel, kViewer, "position_graphic_stop"},
        {GraphikViewerYAxisAutoscale, kViewer, "position_graphic_autoscale"},
        {PresentationGroupBox, kViewer, "presentation"},
        {LogoCheckBox, kViewer, "presentation_logo"},
        {ButtonOk, kButtons, "ok"},
        {ButtonCancel, kButtons, "cancel"},
    };
    for (const auto& c : captions) {
        const QString text = LangText(c.section, c.key);
        if (auto* box = qobject_cast<QGroupBox*>(c.widget))
            box->setTitle(text);
        else if (auto* label = qobject_cast<QLabel*>(c.widget))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(c.widget))
            button->setText(text);
        else
            c.widget->setWindowTitle(text);
    }
}

// Overwrites every field, so no value read before a failure is left mixed with the defaults.
void TKMVViewerOptionsForm::SetDefaults()
{
    NumericOptionsFontSizeLevel->setCurrentIndex(kDefaultFontIndex);
    NumericOptionsFontColor->SetColor(kDefaultColor);
    LogoCheckBox->setChecked(kDefaultInfo);
    GraphikViewerPoligonSize->setText(QString::number(kDefaultPolygonSize));
    GraphikViewerPlotColor->SetColor(kDefaultColor);
    GraphikViewerXAxisStart->setText(QString::number(kDefaultXStart));
    GraphikViewerXAxisAutoscale->setChecked(kDefaultAutoScale);
    GraphikViewerYAxisStart->setText(QString::number(kDefaultYStart));
    GraphikViewerYAxisStop->setText(QString::number(kDefaultYStop));
    GraphikViewerYAxisAutoscale->setChecked(kDefaultAutoScale);
    GraphikViewerXAxisText->setText(QString::fromLatin1(kDefaultXLabel));
    GraphikViewerYAxisText->setText(QString::fromLatin1(kDefaultYLabel));
}

// The reader supplies the default for each missing value. A Failure from any read abandons the
// rest, and SetDefaults then replaces everything. A stored font index outside 0..7, such as 9,
// selects nothing (-1), and that -1 is what a later save writes back.
void TKMVViewerOptionsForm::GetRegistryValuesExecute()
{
    using namespace ViewerSettings;
    try {
        DefaultingReader reader(viewerKey_);
        const int fontIndex = reader.Integer(kNumericFontSize, kDefaultFontIndex);
        NumericOptionsFontSizeLevel->setCurrentIndex(fontIndex >= 0 && fontIndex < 8 ? fontIndex : -1);
        NumericOptionsFontColor->SetColor(uint32_t(reader.Integer(kNumericFontColor, int(kDefaultColor))));
        LogoCheckBox->setChecked(reader.Bool(kInfo, kDefaultInfo));
        GraphikViewerPoligonSize->setText(QString::number(reader.Integer(kPolygonSize, kDefaultPolygonSize)));
        GraphikViewerPlotColor->SetColor(uint32_t(reader.Integer(kPlotColor, int(kDefaultColor))));
        // Setting the X start also sets the X stop, through the change handler.
        GraphikViewerXAxisStart->setText(QString::number(reader.Integer(kXStart, kDefaultXStart)));
        GraphikViewerXAxisAutoscale->setChecked(reader.Bool(kXAutoScale, kDefaultAutoScale));
        GraphikViewerYAxisStart->setText(QString::number(reader.Integer(kYStart, kDefaultYStart)));
        GraphikViewerYAxisStop->setText(QString::number(reader.Integer(kYStop, kDefaultYStop)));
        GraphikViewerYAxisAutoscale->setChecked(reader.Bool(kYAutoScale, kDefaultAutoScale));
        GraphikViewerXAxisText->setText(Latin1(reader.String(kXLabel, kDefaultXLabel)));
        GraphikViewerYAxisText->setText(Latin1(reader.String(kYLabel, kDefaultYLabel)));
    } catch (const Failure&) {
        SetDefaults();
    }
}

// Returns false with nothing written when any of the four numbers does not convert. The writes are
// chained with &&, so the first failing open or write stops the rest and yields false. X stop is
// never stored; it is always derived from X start and the point count.
bool TKMVViewerOptionsForm::SetRegistryValuesExecute()
{
    using namespace ViewerSettings;
    const std::optional<int> polygonSize = Number(GraphikViewerPoligonSize->text());
    const std::optional<int> xStart = Number(GraphikViewerXAxisStart->text());
    const std::optional<int> yStart = Number(GraphikViewerYAxisStart->text());
    const std::optional<int> yStop = Number(GraphikViewerYAxisStop->text());
    if (!polygonSize || !xStart || !yStart || !yStop) {
        // All or nothing: a half-stored set would mix old and new settings.
        plat::Prompts::Current().Message(LangText(kViewer, "options_invalid_number"), LangText("EXCEPTIONS", "error"),
                                         plat::MessageIcon::Error, plat::MessageButtons::Ok);
        return false;
    }
    plat::SettingsStore store;
    return store.OpenKey(viewerKey_, true) &&
           store.WriteInteger(kNumericFontSize, NumericOptionsFontSizeLevel->currentIndex()) &&
           store.WriteInteger(kNumericFontColor, int(NumericOptionsFontColor->Color())) &&
           store.WriteBool(kInfo, LogoCheckBox->isChecked()) && store.WriteInteger(kPolygonSize, *polygonSize) &&
           store.WriteInteger(kPlotColor, int(GraphikViewerPlotColor->Color())) &&
           store.WriteInteger(kXStart, *xStart) &&
           store.WriteBool(kXAutoScale, GraphikViewerXAxisAutoscale->isChecked()) &&
           store.WriteInteger(kYStart, *yStart) && store.WriteInteger(kYStop, *yStop) &&
           store.WriteBool(kYAutoScale, GraphikViewerYAxisAutoscale->isChecked()) &&
           store.WriteString(kXLabel, Bytes(GraphikViewerXAxisText->text())) &&
           store.WriteString(kYLabel, Bytes(GraphikViewerYAxisText->text()));
}

// The chooser opens at the last colour picked in this dialog, shared by both panels, not at the
// clicked panel's colour. A cancel or an invalid colour leaves the panel as it was.
void TKMVViewerOptionsForm::ChooseColor(ViewerColorPanel* panel)
{
    const std::optional<QColor> chosen = plat::Prompts::Current().ChooseColor(plat::WinColor(lastChosenColor_));
    if (!chosen || !chosen->isValid())
        return;
    lastChosenColor_ = plat::WinColorValue(*chosen);
    panel->SetColor(lastChosenColor_);
}

void TKMVViewerOptionsForm::NumericOptionsFontColorClick()
{
    ChooseColor(NumericOptionsFontColor);
}

void TKMVViewerOptionsForm::GraphikViewerPlotColorClick()
{
    ChooseColor(GraphikViewerPlotColor);
}

// Serves every filtered edit, not only X start: backspace and a single ASCII digit pass, so a
// minus sign cannot be typed, though a negative stored value still loads.
bool TKMVViewerOptionsForm::GraphikViewerXAxisStartKeyPress(int key, const QString& text)
{
    if (key == Qt::Key_Backspace)
        return true;
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

// X start and Y start allow 6 digits; the other numeric edits allow 10.
int TKMVViewerOptionsForm::MaxDigits(const QObject* edit) const
{
    return edit == GraphikViewerXAxisStart || edit == GraphikViewerYAxisStart ? 6 : 10;
}

// Only printable keystrokes and backspace are checked; keys whose text is empty or not printable,
// such as arrows, Delete or Ctrl shortcuts, pass unfiltered. Returning true swallows the key.
bool TKMVViewerOptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Returns true to swallow the key; keys that are not swallowed go on to the base filter.
    if (edit && edit != GraphikViewerXAxisText && edit != GraphikViewerYAxisText && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool typing = !key->text().isEmpty() && key->text()[0].isPrint();
        if (typing || key->key() == Qt::Key_Backspace) {
            if (!GraphikViewerXAxisStartKeyPress(key->key(), key->text()))
                return true;
            // The length limit holds for typing only; stored values are shown whole.
            if (typing && edit->text().size() - edit->selectedText().size() >= MaxDigits(edit))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// X stop is start plus size in 64-bit, so start 2147483647 with size 1 shows 2147483648 instead of
// wrapping; start 0 with size 500 shows 500. While either text is empty, X stop keeps its old
// text.
void TKMVViewerOptionsForm::GraphikViewerPoligonSizeChange()
{
    const QString sizeText = GraphikViewerPoligonSize->text();
    const QString startText = GraphikViewerXAxisStart->text();
    const std::optional<int> size = Number(sizeText);
    if (!sizeText.isEmpty() && !startText.isEmpty()) {
        const std::optional<int> start = Number(startText);
        // A text beyond the integer range leaves no sum to show.
        GraphikViewerXAxisStop->setText(size && start ? QString::number(qint64(*start) + *size) : QString());
    }
    // An empty point count leaves the time label as it was.
    if (sizeText.isEmpty())
        return;
    // The count divided by 10 and truncated: 500 gives "50s" and 5 gives "0s"; a count below 1 or
    // a text that does not convert clears the label.
    GraphikViewerPoligonSizeTimeLabel->setText(size && *size >= 1 ? QString::number(*size / 10) + "s" : QString());
}
