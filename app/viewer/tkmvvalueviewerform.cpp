/*
 * Plots position values that the device reports while measuring. A static notification callback
 * reaches the viewer only through current_. Under graphLock_ it appends each value as a point and
 * posts one queued PointsArrived per batch. PointsArrived arms frameTimer_ so that passes stay at
 * least kFrameMs apart, and timer_ also runs the pass on its own interval. timer_Timer swaps the
 * pending points out under the lock, slides them into the graph's fixed-size window, shows the
 * newest value, and refits the axes. Showing the dialog initialises it and sends the start
 * command. Ending it sends stop. Both commands also capture the link's framing, which the callback
 * needs to read replies.
 */
#include "tkmvvalueviewerform.h"

#include "langreader.h"
#include "langtext.h"
#include "notificationbase.h"
#include "positionvalue.h"
#include "protocol/ptkinterface.h"
#include "qt/cursorguard.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/prompts.h"
#include "qt/wincolor.h"
#include "tkmvvieweroptionsform.h"
#include "viewerpictures.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

// Set in the constructor only when no viewer holds it, and cleared in the destructor only if it
// still points at this viewer. A second viewer opened meanwhile therefore never receives points.
std::atomic<TKMVValueViewerForm*> TKMVValueViewerForm::current_{nullptr};

namespace {

constexpr const char* kViewer = "VIEWER";
// The plot area and the value edit share this colour. All colour values here go through
// plat::WinColor.
constexpr uint32_t kPlotAreaColor = 0xB6F5F8;
constexpr uint32_t clRed = 0x0000FF;
constexpr uint32_t clBlack = 0x000000;
// Arrays of the polygon are sized up front at most this far; a larger window grows as points come.
constexpr int kMaxPresize = 100000;

// The footer's names: the maker's for the reader and positioning editions, the firm's for the TQ20.
constexpr const char* kMakerName[] = {"Quarn", "Ident"};
constexpr const char* kFirmName[] = {"Velmor", "Automation"};
// Compared in ShowEdition and FormResize. Any other edition shows the maker's names and logo.
constexpr uint8_t kEditionTQ20 = 3;

// Every y of the polygon came from a 32-bit value, so it converts back exactly.
int32_t ValueOf(const TZEB_Graph::XYPoint& point)
{
    // x is a running count, and y is copied from an int32 in AppendPositionValue.
    return int32_t(point.y());
}

int ClampedSum(int a, int b)
{
    // The sum is done in 64 bits and clamped. For example, xStart = INT_MAX - 10 with polygonSize
    // 100 gives INT_MAX as the axis maximum, not a wrapped negative value.
    return int(std::clamp<int64_t>(int64_t(a) + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The newest `size` points of the polygon followed by the new ones, oldest first.
void SlideWindow(std::vector<TZEB_Graph::XYPoint>& polygon, const std::vector<TZEB_Graph::XYPoint>& added, int size)
{
    // A size of zero or below is treated as 1. Example: 5 points plus 3 added with size 6 gives 8
    // points, and the 2 oldest are erased.
    const size_t window = size_t(std::max(1, size));
    polygon.insert(polygon.end(), added.begin(), added.end());
    if (polygon.size() > window)
        polygon.erase(polygon.begin(), polygon.begin() + std::ptrdiff_t(polygon.size() - window));
}

QLabel* BigLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(37);
    font.setBold(true);
    label->setFont(font);
    label->adjustSize();
    return label;
}

QFrame* Bevel(QWidget* parent, const char* name, QFrame::Shadow shadow)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setFrameStyle(QFrame::HLine | shadow);
    bevel->setFixedHeight(2);
    return bevel;
}

void SetTextColor(QWidget* widget, uint32_t color)
{
    QPalette p = widget->palette();
    // Setting both roles lets one helper colour a label (WindowText) or a line edit (Text).
    p.setColor(QPalette::WindowText, plat::WinColor(color));
    p.setColor(QPalette::Text, plat::WinColor(color));
    widget->setPalette(p);
}

// Runs the dialog modally; the hourglass that covered its creation goes once it is up.
int ExecShown(QDialog& dialog, plat::CursorGuard& cursor)
{
    // A zero-delay shot runs only once exec's event loop is running, so the cursor comes back
    // after the dialog is up. The caller's guard outlives exec.
    QTimer::singleShot(0, &dialog, [&cursor] { cursor.Restore(); });
    return dialog.exec();
}

} // namespace

TKMVValueViewerForm::TKMVValueViewerForm(const std::string& viewerKey, uint8_t edition, QWidget* parent)
    : TDialogBase(parent), viewerKey_(viewerKey), edition_(edition)
{
    TKMVValueViewerForm* none = nullptr;
    // Registration succeeds only if current_ is still null.
    current_.compare_exchange_strong(none, this);
    setObjectName("KMVValueViewerForm");
    setWindowTitle("KMV Viewer");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // 30 x 25 matches the tool buttons' icon size in AddToolButton.
    ViewerValueGraphicImageList = new plat::ImageList(30, 25, this);
    ViewerValueGraphicImageList->setObjectName("ViewerValueGraphicImageList");
    ViewerValueGraphicImageList->SetTransparentColor(Qt::white);
    ViewerValueGraphicImageList->AddStrip(ViewerPictures::ToolStrip());

    // The actions and the image list must exist before BuildToolBar, because AddToolButton reads
    // each action's text and visibility.
    BuildActions();
    client_ = new QWidget(this);
    client_->setObjectName("client");
    BuildToolBar();

    ToolBarBevel = Bevel(client_, "ToolBarBevel", QFrame::Sunken);
    DistanceLabel = new QLabel("Position", client_);
    DistanceLabel->setObjectName("DistanceLabel");
    DistanceLabel->move(10, 74);
    DistanceValue = new QLineEdit(client_);
    DistanceValue->setObjectName("DistanceValue");
    DistanceValue->setReadOnly(true);
    DistanceValue->setGeometry(122, 68, 85, 28);
    QPalette valuePalette = DistanceValue->palette();
    valuePalette.setColor(QPalette::Base, plat::WinColor(kPlotAreaColor));
    DistanceValue->setPalette(valuePalette);

    graph_ = new TZEB_Graph(client_);
    graph_->setObjectName("graph_");
    graph_->setGeometry(10, 100, 670, 330);
    graph_->setCursor(Qt::PointingHandCursor);
    graph_->SetBorder(false);
    graph_->SetControlPanel(false);
    graph_->SetPlotAreaColor(kPlotAreaColor);
    graph_->SetZoomFactor(1);
    graph_->SetZoomMinimum(1.0);
    // The graph's own buttons come back here, so clear and zoom-all reach graph_Action.
    graph_->OnAction = [this](QObject* sender, TButtonAction& action, bool status) {
        graph_Action(sender, action, status);
    };

    GraphXAxisLabel = new QLabel("Measurements", client_);
    GraphXAxisLabel->setObjectName("GraphXAxisLabel");
    BuildFooter();

    timer_ = new QTimer(this);
    timer_->setObjectName("timer_");
    // The pass runs on every tick, but it returns at once unless new points have arrived.
    timer_->setInterval(kTimerIntervalMs);
    connect(timer_, &QTimer::timeout, this, [this] { plat::RunGuarded([this] { timer_Timer(); }); });
    timer_->start();
    frameTimer_ = new QTimer(this);
    // Armed only by PointsArrived. It runs the same pass as timer_, so a batch can be drawn before
    // the next periodic tick.
    frameTimer_->setSingleShot(true);
    connect(frameTimer_, &QTimer::timeout, this, [this] { plat::RunGuarded([this] { timer_Timer(); }); });
    resize(692, 514);
}

TKMVValueViewerForm::~TKMVValueViewerForm()
{
    // No callback may run into a viewer that is going.
    UnRegisterNotificationExecute();
    TKMVValueViewerForm* self = this;
    // Clears current_ only if it still names this viewer, so another viewer's registration is left
    // alone.
    current_.compare_exchange_strong(self, nullptr);
}

void TKMVValueViewerForm::BuildActions()
{
    auto action = [this](QAction*& member, const char* name, const char* caption, int image,
                         void (TKMVValueViewerForm::*handler)()) {
        member = new QAction(QString::fromLatin1(caption), this);
        member->setObjectName(name);
        ViewerValueGraphicImageList->Bind(member, image);
        // The inner [&] reads the outer lambda's captured this and handler. RunGuarded calls it
        // before returning, so both are still alive.
        connect(member, &QAction::triggered, this, [this, handler] { plat::RunGuarded([&] { (this->*handler)(); }); });
    };
    action(MeasurementStart, "MeasurementStart", "Start", 0, &TKMVValueViewerForm::MeasurementStartExecute);
    action(MeasurementStop, "MeasurementStop", "Stop", 1, &TKMVValueViewerForm::MeasurementStopExecute);
    action(MeasurementZoomAll, "MeasurementZoomAll", "Zoom all", 2, &TKMVValueViewerForm::MeasurementZoomAllExecute);
    action(MeasurementZoomIn, "MeasurementZoomIn", "Zoom in", 3, &TKMVValueViewerForm::MeasurementZoomInExecute);
    action(MeasurementZoomOut, "MeasurementZoomOut", "Zoom out", 4, &TKMVValueViewerForm::MeasurementZoomOutExecute);
    action(MeasurementZoomArea, "MeasurementZoomArea", "Zoom area", 5,
           &TKMVValueViewerForm::MeasurementZoomAreaExecute);
    action(Options, "Options", "Options...", 6, &TKMVValueViewerForm::OptionsExecute);
    action(Exit, "Exit", "Exit", 7, &TKMVValueViewerForm::ExitExecute);
    // Their tool buttons copy this hidden state when they are created.
    MeasurementZoomIn->setVisible(false);
    MeasurementZoomOut->setVisible(false);

    ViewerValueGraphicMenu = new QMenuBar(this);
    ViewerValueGraphicMenu->setObjectName("ViewerValueGraphicMenu");
    ViewerMenu = ViewerValueGraphicMenu->addMenu("Viewer");
    ViewerMenu->setObjectName("ViewerMenu");
    ViewerMenu->addActions({MeasurementStart, MeasurementStop});
    ViewerMenu->addSeparator();
    ViewerMenu->addAction(Options);
    ViewerMenu->addSeparator();
    ViewerMenu->addAction(Exit);
    ZoomMenu = ViewerValueGraphicMenu->addMenu("Zoom");
    ZoomMenu->setObjectName("ZoomMenu");
    ZoomMenu->addActions({MeasurementZoomAll, MeasurementZoomIn, MeasurementZoomOut, MeasurementZoomArea});
}

QToolButton* TKMVValueViewerForm::AddToolButton(const char* name, QAction* action, int imageIndex)
{
    // Not the action's own button: the start and stop buttons are switched apart from their actions.
    auto* button = new QToolButton(ViewerMainToolBar);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // As wide as its caption needs in the current language, never narrower than the design's 58.
    button->setFixedHeight(45);
    button->setMinimumWidth(58);
    button->setIconSize(QSize(30, 25));
    button->setText(action->text());
    ViewerValueGraphicImageList->Bind(button, imageIndex);
    // Button and menu entry share one handler through the action.
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
    // A widget on a tool bar is shown and hidden through the bar's action for it.
    QAction* place = ViewerMainToolBar->addWidget(button);
    // Visibility is copied once. A later change to the action does not reach this button.
    place->setVisible(action->isVisible());
    return button;
}

void TKMVValueViewerForm::BuildToolBar()
{
    ViewerMainToolBar = new QToolBar(client_);
    ViewerMainToolBar->setObjectName("ViewerMainToolBar");
    ViewerMainToolBar->setMovable(false);
    StartToolButton = AddToolButton("StartToolButton", MeasurementStart, 0);
    StopToolButton = AddToolButton("StopToolButton", MeasurementStop, 1);
    // Start and stop toggle each other's enabled state in MeasurementStartExecute and
    // MeasurementStopExecute.
    StopToolButton->setEnabled(false);
    ViewerMainToolBar->addSeparator();
    ZoomAllToolButton = AddToolButton("ZoomAllToolButton", MeasurementZoomAll, 2);
    ZoomInToolButton = AddToolButton("ZoomInToolButton", MeasurementZoomIn, 3);
    ZoomOutoolButton = AddToolButton("ZoomOutoolButton", MeasurementZoomOut, 4);
    ZoomAreaToolButton = AddToolButton("ZoomAreaToolButton", MeasurementZoomArea, 5);
    ZoomAreaToolButton->setCheckable(true);
    // Tag holds the zoom-area state: 0 is off and 1 is on.
    ZoomAreaToolButton->setProperty("Tag", 0);
    ViewerMainToolBar->addSeparator();
    OptionsToolButton = AddToolButton("OptionsToolButton", Options, 6);
    ViewerMainToolBar->addSeparator();
    ExitToolButton = AddToolButton("ExitToolButton", Exit, 7);
}

void TKMVValueViewerForm::BuildFooter()
{
    TitleBevel = Bevel(client_, "TitleBevel", QFrame::Raised);
    CompanyLogoImage = new QLabel(client_);
    CompanyLogoImage->setObjectName("CompanyLogoImage");
    CompanyLogoImage->setPixmap(QPixmap::fromImage(ViewerPictures::MakerLogo()));
    CompanyLogoImage->adjustSize();
    CompanyLogoImageTQ = new QLabel(client_);
    CompanyLogoImageTQ->setObjectName("CompanyLogoImageTQ");
    CompanyLogoImageTQ->setPixmap(QPixmap::fromImage(ViewerPictures::FirmLogo()));
    CompanyLogoImageTQ->adjustSize();
    CompanyName2Label = BigLabel(client_, "CompanyName2Label", kMakerName[0]);
    CompanyName3Label = BigLabel(client_, "CompanyName3Label", kMakerName[1]);
    KMVValueViewerLogo = BigLabel(client_, "KMVValueViewerLogo", "KMV");
    // The footer stays hidden until FormResize shows it according to options.showLogo.
    for (QWidget* footer : {static_cast<QWidget*>(TitleBevel), static_cast<QWidget*>(CompanyLogoImage),
                            static_cast<QWidget*>(CompanyLogoImageTQ), static_cast<QWidget*>(CompanyName2Label),
                            static_cast<QWidget*>(CompanyName3Label), static_cast<QWidget*>(KMVValueViewerLogo)})
        footer->hide();
}

// ---- showing, closing, layout

void TKMVValueViewerForm::showEvent(QShowEvent* event)
{
    // Reset so that a reopened viewer again stops on close and can report one send failure.
    closed_ = false;
    // A viewer that cannot come up closes again, so that its opener frees it.
    plat::RunGuarded([this] { FormShow(); },
                     [this](const std::string&) { QTimer::singleShot(0, this, &QDialog::reject); });
    QDialog::showEvent(event);
}

void TKMVValueViewerForm::done(int result)
{
    // Exit, the close box and Escape all end here.
    if (!closed_) {
        // The guard makes FormClose, and so the stop command, run once even if done is reached
        // twice.
        closed_ = true;
        plat::RunGuarded([this] { FormClose(); });
    }
    QDialog::done(result);
}

void TKMVValueViewerForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    plat::RunGuarded([this] { FormResize(); });
}

void TKMVValueViewerForm::FormShow()
{
    InitExecute();
    MeasurementStartExecute();
}

void TKMVValueViewerForm::FormClose()
{
    MeasurementStopExecute();
}

void TKMVValueViewerForm::InitExecute()
{
    // Settings must be read before ApplyFonts, ApplyPolygonAndAxes and ApplyLabels, which use
    // options. ApplyLabels then overwrites the position caption that InitLanguage set.
    InitLanguage();
    ShowEdition();
    RegisterNotificationExecute();
    GetRegistryOptionsExecute();
    ApplyFonts();
    ApplyPolygonAndAxes();
    ApplyLabels();
    // The window is centred and sized to the available area minus 50 in width and 60 in height.
    // For example, 1920 x 1040 gives 1870 x 980.
    if (const QScreen* display = screen()) {
        const QRect desktop = display->availableGeometry();
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                        QSize(desktop.width() - 50, desktop.height() - 60), desktop));
    }
    FormResize();
}

void TKMVValueViewerForm::InitLanguage()
{
    // Without language texts, the English captions from construction stay.
    if (!LangTextsExist())
        return;
    setWindowTitle(LangText(kViewer, "mesure_value_graphic"));
    const std::pair<QAction*, const char*> captions[] = {
        {MeasurementStart, "measurement_start"},
        {MeasurementStop, "measurement_stop"},
        {MeasurementZoomAll, "measurement_zoom_all"},
        {MeasurementZoomArea, "measurement_zoom_area"},
        {Options, "measurement_options"},
        {Exit, "measurement_exit"},
    };
    for (const auto& [action, key] : captions) {
        action->setText(LangText(kViewer, key));
        action->setToolTip(QString::fromLatin1(LangReader::GetDescription(kViewer, key)));
    }
    // The buttons are separate from their actions, so captions and tooltips are copied by hand.
    // The hidden zoom in and zoom out buttons are left out.
    const std::pair<QToolButton*, QAction*> buttons[] = {
        {StartToolButton, MeasurementStart},
        {StopToolButton, MeasurementStop},
        {ZoomAllToolButton, MeasurementZoomAll},
        {ZoomAreaToolButton, MeasurementZoomArea},
        {OptionsToolButton, Options},
        {ExitToolButton, Exit},
    };
    for (const auto& [button, action] : buttons) {
        button->setText(action->text());
        button->setToolTip(action->toolTip());
    }
    ViewerMenu->setTitle(LangText(kViewer, "menu_viewer"));
    ZoomMenu->setTitle(LangText(kViewer, "menu_zoom"));
    DistanceLabel->setText(LangText(kViewer, "position"));
}

void TKMVValueViewerForm::ShowEdition()
{
    const bool tq20 = edition_ == kEditionTQ20;
    const char* const* name = tq20 ? kFirmName : kMakerName;
    CompanyName2Label->setText(QString::fromLatin1(name[0]));
    CompanyName3Label->setText(QString::fromLatin1(name[1]));
    SetTextColor(CompanyName3Label, tq20 ? clBlack : clRed);
    KMVValueViewerLogo->setText(tq20 ? "TQ20" : "KMV");
    for (QLabel* label : {CompanyName2Label, CompanyName3Label, KMVValueViewerLogo})
        label->adjustSize();
}

void TKMVValueViewerForm::ApplyFonts()
{
    for (QWidget* widget : {static_cast<QWidget*>(DistanceLabel), static_cast<QWidget*>(DistanceValue)}) {
        QFont font = widget->font();
        font.setPointSize(options.numericFontSize);
        widget->setFont(font);
    }
    SetTextColor(DistanceValue, options.numericFontColor);
}

void TKMVValueViewerForm::ResetRanges()
{
    graph_->XAxis()->SetMin(options.xStart);
    // Gives x the range xStart..xStart+polygonSize and y the range yStart..yStop.
    graph_->XAxis()->SetMax(ClampedSum(options.xStart, options.polygonSize));
    graph_->YAxis()->SetMin(options.yStart);
    graph_->YAxis()->SetMax(options.yStop);
}

void TKMVValueViewerForm::ApplyPolygonAndAxes()
{
    // Without points the polygon is emptied and its old curve stays until the next pass draws.
    graph_->InsertPolygon(kPolygon, {}, std::min(options.polygonSize, kMaxPresize));
    graph_->PolygonColor(kPolygon, options.plotColor);
    {
        // windowLimit_ is written under the lock because AppendPositionValue reads it under the
        // same lock.
        MscLockGuard guard(*graphLock_);
        windowLimit_ = options.polygonSize;
    }
    graph_->XAxis()->SetAutoScale(options.xAutoScale);
    graph_->YAxis()->SetAutoScale(options.yAutoScale);
    ResetRanges();
}

void TKMVValueViewerForm::ApplyLabels()
{
    const QString position = LangTextsExist() ? LangText(kViewer, "position") : QStringLiteral("Position");
    // For example, a yLabel of "mm" gives "Position (mm)".
    DistanceLabel->setText(position + " (" + QString::fromLatin1(options.yLabel) + ")");
    GraphXAxisLabel->setText(QString::fromLatin1(options.xLabel));
}

void TKMVValueViewerForm::FormResize()
{
    const int W = width();
    const int H = height();
    const int menuHeight = ViewerValueGraphicMenu->sizeHint().height();
    ViewerValueGraphicMenu->setGeometry(0, 0, W, menuHeight);
    client_->setGeometry(0, menuHeight, W, std::max(0, H - menuHeight));
    ViewerMainToolBar->setGeometry(0, 0, W, 52);
    ToolBarBevel->setGeometry(0, 52, W, 2);

    DistanceLabel->adjustSize();
    // The value edit sits 50 pixels right of the label and is 20 wider than the label. Its height
    // is at least 28, or the font height plus 8.
    DistanceValue->setGeometry(DistanceLabel->x() + DistanceLabel->width() + 50, DistanceValue->y(),
                               DistanceLabel->width() + 20, std::max(28, DistanceValue->fontMetrics().height() + 8));
    const int graphTop = DistanceValue->y() + DistanceValue->height() + 15;
    const bool logo = options.showLogo;
    // The graph's height is the window height minus 250 with the footer, or minus 200 without it.
    graph_->setGeometry(graph_->x(), graphTop, std::max(0, W - graph_->x() - 20), std::max(0, H - (logo ? 250 : 200)));
    GraphXAxisLabel->adjustSize();
    GraphXAxisLabel->move(graph_->x() + graph_->width() - GraphXAxisLabel->width(), graph_->y() + graph_->height() + 5);

    const bool tq20 = edition_ == kEditionTQ20;
    const int bevelTop = graph_->y() + graph_->height() + 30;
    TitleBevel->setGeometry(TitleBevel->x(), bevelTop, std::max(0, W - 30), 2);
    TitleBevel->setVisible(logo);
    CompanyLogoImage->setVisible(logo && !tq20);
    CompanyLogoImageTQ->setVisible(logo && tq20);
    for (QLabel* label : {CompanyName2Label, CompanyName3Label, KMVValueViewerLogo}) {
        label->move(label->x(), bevelTop + 5);
        label->setVisible(logo);
    }
    // The free width is split into five equal gaps around four items. Example: W = 800 and widths
    // 100 + 150 + 150 + 100 give a gap of 60.
    const int gap = (W - CompanyLogoImage->width() - CompanyName2Label->width() - CompanyName3Label->width() -
                     KMVValueViewerLogo->width()) /
                    5;
    CompanyLogoImage->move(gap, bevelTop + 8);
    // Both logos take the same place, and only one of them is visible.
    CompanyLogoImageTQ->move(gap, bevelTop + 8);
    CompanyName2Label->move(gap + CompanyLogoImage->x() + CompanyLogoImage->width(), CompanyName2Label->y());
    CompanyName3Label->move(gap + CompanyName2Label->x() + CompanyName2Label->width(), CompanyName3Label->y());
    KMVValueViewerLogo->move(gap + CompanyName3Label->x() + CompanyName3Label->width(), KMVValueViewerLogo->y());
}

// ---- settings

void TKMVValueViewerForm::GetRegistryOptionsExecute()
{
    // The result is ignored here, since InitExecute applies options either way.
    ViewerSettings::Read(viewerKey_, options);
}

void TKMVValueViewerForm::GetRegistryRefreshOptionsExecute()
{
    // Fonts are reapplied only when Read returns true. The polygon, labels and layout always are.
    if (ViewerSettings::Read(viewerKey_, options))
        ApplyFonts();
    ApplyPolygonAndAxes();
    ApplyLabels();
    FormResize();
}

void TKMVValueViewerForm::SetRegistryOptionsExecute()
{
    ViewerSettings::Write(viewerKey_, options);
}

// ---- notifications

void TKMVValueViewerForm::RegisterNotificationExecute()
{
    try {
        // Without a hub, registered_ stays false, so unregistering is skipped later.
        if (!MscSingleInstance<NotificationBase>::InstanceExists())
            return;
        auto hub = MscSingleInstance<NotificationBase>::GetUser();
        hub->Register(NotificationItem(kNotificationName, &TKMVValueViewerForm::OnPositionNotification));
        registered_ = true;
    } catch (...) {
        // A name already registered belongs to another viewer; this one receives nothing.
    }
}

void TKMVValueViewerForm::UnRegisterNotificationExecute()
{
    if (!registered_)
        return;
    // Cleared first, so the second call (from ShowValueViewer and then the destructor) returns at
    // once.
    registered_ = false;
    try {
        if (!MscSingleInstance<NotificationBase>::InstanceExists())
            return;
        auto hub = MscSingleInstance<NotificationBase>::GetUser();
        hub->Unregister(NotificationItem(kNotificationName, &TKMVValueViewerForm::OnPositionNotification));
    } catch (...) {}
}

void TKMVValueViewerForm::OnPositionNotification(const NotificationMsgBase* message)
{
    TKMVValueViewerForm* viewer = current_.load();
    // Only received device-traffic messages are used, and only while measuring. A message for a
    // stopped viewer is dropped.
    if (!viewer || !message || !message->Matches(NOTIFY_DEVICE_TRAFFIC) || !message->Matches(NOTIFY_RECEIVED) ||
        !viewer->measuring_.load())
        return;
    const auto* frame = dynamic_cast<const NotificationMsgDXR*>(message);
    if (!frame)
        return;
    std::optional<PtkDXRFrame::FramingParameter> framing;
    {
        MscLockGuard guard(*viewer->graphLock_);
        framing = viewer->framing_;
    }
    if (const std::optional<int32_t> value = PositionValue::FromFrame(frame->GetText(), frame->GetOk() != 0, framing))
        AppendPositionValue(viewer, *value);
}

void TKMVValueViewerForm::AppendPositionValue(TKMVValueViewerForm* viewer, int value)
{
    MscLockGuard guard(*viewer->graphLock_);
    std::vector<TZEB_Graph::XYPoint>& points = viewer->incomingPoints_;
    // Only the newest window's worth can be plotted; a stalled timer must not let the list grow.
    const size_t limit = size_t(std::max(1, viewer->windowLimit_));
    // Example: with a limit of 100 and 200 waiting points, the 100 oldest are erased and the new
    // point makes 101.
    if (points.size() >= 2 * limit)
        points.erase(points.begin(), points.begin() + std::ptrdiff_t(points.size() - limit));
    // x counts values across passes and starts again from 0 only on a restart.
    points.emplace_back(double(viewer->pointCounter_), double(value));
    ++viewer->pointCounter_;
    // One call per batch: the points that follow before the pass ride along. A viewer that goes first
    // takes the queued call with it.
    if (!viewer->newPointsFlag_.exchange(true))
        QMetaObject::invokeMethod(viewer, &TKMVValueViewerForm::PointsArrived, Qt::QueuedConnection);
}

void TKMVValueViewerForm::PointsArrived()
{
    // A pass is already scheduled, and it will take these points along.
    if (frameTimer_->isActive())
        return;
    // The first pass has no stamp and runs at once. Later passes wait for kFrameMs minus the time
    // since the last pass, and never less than zero.
    const qint64 since = lastPass_.isValid() ? lastPass_.elapsed() : qint64(kFrameMs);
    frameTimer_->start(int(std::max<qint64>(0, kFrameMs - since)));
}

uint32_t TKMVValueViewerForm::PointCounter()
{
    MscLockGuard guard(*graphLock_);
    return pointCounter_;
}

// ---- the timer pass

void TKMVValueViewerForm::timer_Timer()
{
    // Both timers call this. Without new points the graph is left untouched.
    if (!newPointsFlag_.load())
        return;
    lastPass_.start();
    bool restart = false;
    {
        MscLockGuard guard(*graphLock_);
        // The lock is held only for the swap. incomingPoints_ gets back the drained vector, which
        // every pass leaves empty.
        incomingPoints_.swap(drainedPoints_);
        // Cleared under the lock, so a point appended after the swap posts a new PointsArrived.
        newPointsFlag_ = false;
        // Set by graph_Action when the graph's clear button is used. The counter restarts x at 0.
        if (restartFlag_) {
            restartFlag_ = false;
            restart = true;
            incomingPoints_.clear();
            pointCounter_ = 0;
        }
    }
    if (!drainedPoints_.empty())
        DistanceValue->setText(QString::number(ValueOf(drainedPoints_.back())));
    if (restart) {
        // The graph's clear removed "values": it comes back empty, and this pass's points are dropped.
        ApplyPolygonAndAxes();
        graph_->GetPolygon(kPolygon).clear();
        drainedPoints_.clear();
    }
    std::vector<TZEB_Graph::XYPoint>& points = graph_->GetPolygon(kPolygon);
    SlideWindow(points, drainedPoints_, options.polygonSize);
    drainedPoints_.clear();
    // The plot takes the points before the axes are fitted, so they fit this pass and not the last.
    graph_->UpdatePolygon(kPolygon);
    autoScaleAxis = 0;
    graph_->doGraphAction(baZoomAll, 0.0);
    windowMin = std::numeric_limits<int32_t>::max();
    // Both bounds start reversed, so the first point sets both of them.
    windowMax = -std::numeric_limits<int32_t>::max();
    for (const TZEB_Graph::XYPoint& p : points) {
        const int32_t y = ValueOf(p);
        windowMin = std::min(windowMin, y);
        windowMax = std::max(windowMax, y);
    }
    // The spread is taken in 64 bits because the extremes of int32 differ by more than int32 can
    // hold.
    if (!points.empty() && std::abs(int64_t(windowMax) - windowMin) > kYScaleSpread) {
        autoScaleAxis = 1;
        graph_->doGraphAction(baZoomAll, 1.0);
    }
}

void TKMVValueViewerForm::graph_Action(QObject*, TButtonAction& action, bool)
{
    // A clear is only flagged here. The next pass rebuilds the polygon and drops pending points.
    if (action == baClear)
        restartFlag_ = true;
    else if (action == baZoomAll)
        ResetRanges();
}

// ---- actions

void TKMVValueViewerForm::SendCommand(const char* command)
{
    bool sent = false;
    try {
        auto link = MscSingleInstance<PtkInterface>::GetUser();
        // Only a framed DXR protocol is used. Any other protocol leaves sent false and leads to
        // the report.
        if (auto* protocol = dynamic_cast<PtkDXRFrame*>(link->GetProtocol())) {
            {
                MscLockGuard guard(*graphLock_);
                // The framing is stored before sending, so the replies to this command are
                // unwrapped with it.
                framing_ = protocol->GetFraming();
            }
            PtkMsgDXRFrame message(command);
            // A Send result of 0 counts as sent.
            sent = link->Send(&message) == 0;
        }
    } catch (...) {
        // No device link: the user hears of it below, and the viewer stays usable.
    }
    if (!sent)
        ReportSendFailure();
}

void TKMVValueViewerForm::ReportSendFailure()
{
    // Once per opening, and not for the stop of a closing window.
    if (sendFailureReported_ || closed_)
        return;
    sendFailureReported_ = true;
    // The context this cancels the shot if the viewer goes first. The message box opens outside
    // the current action or show event.
    QTimer::singleShot(0, this, [] {
        plat::RunGuarded([] {
            plat::Prompts::Current().Message(LangText(kViewer, "measurement_not_sent"),
                                             LangText("EXCEPTIONS", "warning"), plat::MessageIcon::Warning,
                                             plat::MessageButtons::Ok);
        });
    });
}

void TKMVValueViewerForm::MeasurementStartExecute()
{
    StartToolButton->setEnabled(false);
    StopToolButton->setEnabled(true);
    // Set before sending, so answers to the start command are not dropped by the callback.
    measuring_ = true;
    SendCommand(kStartCommand);
}

void TKMVValueViewerForm::MeasurementStopExecute()
{
    StartToolButton->setEnabled(true);
    StopToolButton->setEnabled(false);
    // Cleared before sending stop, so values arriving afterward are ignored.
    measuring_ = false;
    SendCommand(kStopCommand);
}

void TKMVValueViewerForm::MeasurementZoomAllExecute()
{
    autoScaleAxis = 2;
    graph_->doGraphAction(baZoomAll, 2.0);
}

void TKMVValueViewerForm::MeasurementZoomInExecute()
{
    graph_->doGraphAction(baZoomIn, 0.1);
}

void TKMVValueViewerForm::MeasurementZoomOutExecute()
{
    graph_->doGraphAction(baZoomOut, 0.1);
}

void TKMVValueViewerForm::MeasurementZoomAreaExecute()
{
    // Toggles the Tag between 0 and 1 and mirrors it in the button's checked state.
    const int tag = ZoomAreaToolButton->property("Tag").toInt() == 0 ? 1 : 0;
    ZoomAreaToolButton->setProperty("Tag", tag);
    ZoomAreaToolButton->setChecked(tag == 1);
    graph_->doGraphAction(baZoomMouse, tag == 1 ? 1.0 : 0.0);
}

void TKMVValueViewerForm::OptionsExecute()
{
    // Only an accepted dialog whose values were written triggers a refresh.
    bool stored = false;
    try {
        plat::CursorGuard cursor;
        TKMVViewerOptionsForm dialog(viewerKey_, this);
        if (ExecShown(dialog, cursor) == QDialog::Accepted)
            stored = dialog.SetRegistryValuesExecute();
    } catch (...) {
        // The settings stay as they were.
    }
    if (stored)
        GetRegistryRefreshOptionsExecute();
}

void TKMVValueViewerForm::ExitExecute()
{
    // Closing passes through done, which sends the stop command.
    close();
}

void ShowValueViewer(const std::string& viewerKey, uint8_t edition, QWidget* parent)
{
    // ExecShown restores the cursor once the dialog is up. Otherwise the guard restores it when
    // this function returns.
    plat::CursorGuard cursor;
    std::unique_ptr<TKMVValueViewerForm> viewer;
    try {
        viewer = std::make_unique<TKMVValueViewerForm>(viewerKey, edition, parent);
        ExecShown(*viewer, cursor);
    } catch (...) {
        // The viewer goes below in every case.
    }
    // Unregisters before the unique_ptr frees the viewer. The destructor's own call then does
    // nothing because registered_ is already false.
    if (viewer)
        viewer->UnRegisterNotificationExecute();
}
