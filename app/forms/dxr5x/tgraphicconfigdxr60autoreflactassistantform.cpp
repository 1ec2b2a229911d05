/*
 * Drives a dialog that reads and sets a reader's laser mode and its reflector, on and off
 * positions over a command exchange, draws them as arrows on a laser monitor, and can run an
 * automatic reflector search. InitExecute binds the four controls to their configuration paths and
 * queries each value from the reader. After that, EditStep sends each user change, and a dropped
 * arrow sets its control's value, which reaches EditStep in the same way. SendCommand disables a
 * control for the length of its exchange, and EditStep relies on that to tell the reader's answer
 * from a user edit. Any failed exchange posts a lost-connection notice and rejects the dialog.
 */
#include "tgraphicconfigdxr60autoreflactassistantform.h"

#include "autoreflactcommands.h"
#include "captiontable.h"
#include "cfgassistantexchange.h"
#include "formbindings.h"
#include "langtext.h"
#include "mscsingleinstance.h"
#include "notificationbase.h"
#include "qt/cursorguard.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "tdxr5xlasermonitor.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace {

// The message number and text key of the notice that ConnectionLost posts.
constexpr std::uint32_t ProgramMessage = 16;
const char* const LostConnection = "error.cannot_find_device_communication";

} // namespace

TGraphicConfigDXR60AutoReflActAssistantForm::TGraphicConfigDXR60AutoReflActAssistantForm(QWidget* parent)
    : TPropertyDialogBase(parent, QStringLiteral("AutoReflAct Assistant"), QSize(535, HeightWithReflector))
{
    setObjectName("GraphicConfigDXR60AutoReflActAssistantForm");
    LaserMode = Adopt(new TZEB_CfgCombo(this));
    LaserMode->setObjectName("LaserMode");
    LaserMode->SetCmpLabelSize(150);
    LaserMode->SetCmpComponentSize(250);
    LaserMode->move(10, 15);
    Monitor = new TDXR5xLaserMonitor(this, 10, 45);
    for (TLaserArrow arrow : {TLaserArrow::Reflector, TLaserArrow::On, TLaserArrow::Off})
        Adopt(Monitor->Position(arrow));
    // Everything starts disabled. SendCommand enables each control, its arrow and the reflector
    // picture only after that control's first exchange succeeds.
    for (QWidget* control : std::initializer_list<QWidget*>{
             LaserMode, Monitor->LaserReflectorPosition, Monitor->LaserOnPosition, Monitor->LaserOffPosition,
             Monitor->LaserReflectorPositionArrow, Monitor->LaserOnPositionArrow, Monitor->LaserOffPositionArrow,
             Monitor->LaserReflector})
        control->setEnabled(false);

    // Shown only while the mode uses a reflector; InitFormLaderModeExecute toggles it.
    LaserCommandSearchGroupBox = new QGroupBox(this);
    LaserCommandSearchGroupBox->setObjectName("LaserCommandSearchGroupBox");
    LaserCommandSearchGroupBox->setGeometry(10, 184, 513, 50);
    ButtonSearch = new QPushButton(QStringLiteral("Search"), LaserCommandSearchGroupBox);
    ButtonSearch->setObjectName("ButtonSearch");
    ButtonSearch->setGeometry(10, 17, 150, 25);
    ButtonStop = new QPushButton(QStringLiteral("Stop"), LaserCommandSearchGroupBox);
    ButtonStop->setObjectName("ButtonStop");
    ButtonStop->setGeometry(170, 17, 150, 25);
    // Stop is enabled only while a search runs, from StartAutoSearchExecute to
    // StopAutoSearchExecute.
    ButtonStop->setEnabled(false);
    ReflectorSearchTimer = new QTimer(this);
    ReflectorSearchTimer->setObjectName("ReflectorSearchTimer");
    ReflectorSearchTimer->setInterval(SearchInterval);

    connect(ButtonSearch, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { StartAutoSearchExecute(); }); });
    connect(ButtonStop, &QPushButton::clicked, this,
            [this] { plat::RunGuarded([this] { StopAutoSearchExecute(ButtonStop); }); });
    connect(ReflectorSearchTimer, &QTimer::timeout, this,
            [this] { plat::RunGuarded([this] { ReflectorSearchTimerTimer(); }); });
    // Wires a picture's pointer moves and releases to the handlers for the given arrow. The
    // picture can be the arrow itself, or another picture that drags that arrow.
    const auto drag = [this](plat::PictureWidget* source, plat::PictureWidget* arrow) {
        connect(source, &plat::PictureWidget::mouseMove, this,
                [this, arrow](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos) {
                    plat::RunGuarded([&] { LaserReflectorPositionArrowMouseMove(arrow, buttons, pos.x()); });
                });
        connect(source, &plat::PictureWidget::mouseUp, this,
                [this, arrow](Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {
                    plat::RunGuarded([&] { LaserOnPositionArrowMouseUp(arrow); });
                });
    };
    // Each arrow is dragged by grabbing the arrow itself.
    for (TLaserArrow arrow : {TLaserArrow::Reflector, TLaserArrow::On, TLaserArrow::Off})
        drag(Monitor->Arrow(arrow), Monitor->Arrow(arrow));
    // Grabbing the reflector picture drags the reflector arrow, and the picture follows it in
    // LaserReflectorPositionArrowMouseMove.
    drag(Monitor->LaserReflector, Monitor->LaserReflectorPositionArrow);
}

TGraphicConfigDXR60AutoReflActAssistantForm::~TGraphicConfigDXR60AutoReflActAssistantForm() = default;

// The four controls that carry values, mode first. The monitor's arrows and pictures hold no
// values of their own.
std::vector<TZEB_CfgBase*> TGraphicConfigDXR60AutoReflActAssistantForm::CommitOrder() const
{
    return {LaserMode, Monitor->LaserReflectorPosition, Monitor->LaserOnPosition, Monitor->LaserOffPosition};
}

void TGraphicConfigDXR60AutoReflActAssistantForm::InitControlExecute(QObject*)
{
    try {
        ButtonStop->setEnabled(false);
        // Without language texts, the constructor's literal captions stay.
        if (LangTextsExist()) {
            ApplyCaptions({{this, "ASSISTANT", "assistant_auto_refl_act"},
                           {Monitor->LaserBeamLabel, "CONFIGURATION", "laser"},
                           {Monitor->LaserBeam, "CONFIGURATION", "laser", TCaption::Kind::Hint},
                           {ButtonSearch, "ASSISTANT", "button_search"},
                           {ButtonStop, "ASSISTANT", "button_stop"}});
            InitButtonCaptions();
        }
        const std::pair<TZEB_CfgBase*, const char*> bindings[] = {
            {LaserMode, "laser.mode"},
            {Monitor->LaserReflectorPosition, "laser.reflector.on_position"},
            {Monitor->LaserOnPosition, "laser.normal.on_position"},
            {Monitor->LaserOffPosition, "laser.normal.off_position"}};
        // Binding comes before the re-read, so each control shows its configured value before the
        // reader is asked.
        for (const auto& [control, path] : bindings) {
            BindControl(*control, path);
            control->reInitFromCongigManager();
        }
    } catch (...) {
        // The controls bound so far stay.
    }
}

void TGraphicConfigDXR60AutoReflActAssistantForm::InitExecute(QObject* sender)
{
    InitControlExecute(sender);
    try {
        // A null sender makes each exchange a pure query: no value goes out, and the reader's
        // answer is written into the control.
        SendCommandLaserModeExecute(nullptr);
        SendCommandReflectorPositionExecute(nullptr);
        SendCommandLaserOnPositionExecute(nullptr);
        SendCommandLaserOffPositionExecute(nullptr);
    } catch (...) {
        // With no reader, OK is disabled so nothing can be committed, and Tag records the state.
        ButtonSearch->setEnabled(false);
        ButtonOK->setEnabled(false);
        Tag = NoReaderTag;
        ConnectionLost();
    }
    // Arrows are placed only after the queries, so they stand at the reader's values.
    for (TLaserArrow arrow : {TLaserArrow::Reflector, TLaserArrow::On, TLaserArrow::Off})
        Monitor->PlaceArrow(arrow);
    PaintLaserMonitorExecute();
    // Cleared last, so the value sets above return early in EditStep and send nothing back.
    Initialising = false;
}

void TGraphicConfigDXR60AutoReflActAssistantForm::SendCommand(TLaserCommand which, TZEB_CfgBase* control,
                                                              plat::PictureWidget* arrow, QObject* sender)
{
    // A disabled control marks an exchange in progress. EditStep skips sending for it, so writing
    // the answer below does not start another exchange.
    control->setEnabled(false);
    const bool reflector = arrow == Monitor->LaserReflectorPositionArrow;
    for (QWidget* part : std::initializer_list<QWidget*>{arrow, reflector ? Monitor->LaserReflector : nullptr})
        if (part)
            part->setEnabled(false);
    std::optional<std::int32_t> value;
    auto* position = dynamic_cast<TZEB_CfgNumeric*>(control);
    // std::clamp needs its lower bound no higher than its upper one, hence max(min, max). With
    // limits 0..100, an actual 120 goes out as 100; with a minimum of 10 and a maximum of 5, the
    // range becomes 10..10.
    if (sender) {
        // A position goes out within its limits: anything else would be no command the reader knows.
        value = position ? std::clamp(position->CmpValueActual(), position->CmpValueMinimum(),
                                      std::max(position->CmpValueMinimum(), position->CmpValueMaximum()))
                         : LaserMode->CmpValueActual();
    }
    const TLaserExchange exchange = LaserExchange(which, value);
    const std::string answer = SendCommandAndAwaitAnswer(exchange.command, exchange.expected);
    // A mode the user set is taken as sent. The positions, and a mode query, read the number from
    // the answer, and an answer with no number fails the exchange.
    if (which != TLaserCommand::Mode || !sender) {
        const std::optional<std::int32_t> answered = LaserAnswerValue(answer);
        if (!answered)
            throw std::runtime_error("laser answer without a number: " + answer);
        if (position)
            position->SetCmpValueActual(*answered);
        else
            LaserMode->SetCmpValueActual(*answered);
    }
    // A new mode can show or hide the reflector, so the dialog is reshaped.
    if (which == TLaserCommand::Mode)
        InitFormLaderModeExecute();
    // Controls are re-enabled only after the answer has been written, so that write still counts
    // as an exchange for EditStep.
    control->setEnabled(true);
    for (QWidget* part : std::initializer_list<QWidget*>{arrow, reflector ? Monitor->LaserReflector : nullptr})
        if (part)
            part->setEnabled(true);
}

void TGraphicConfigDXR60AutoReflActAssistantForm::SendCommandLaserModeExecute(QObject* sender)
{
    SendCommand(TLaserCommand::Mode, LaserMode, nullptr, sender);
}

void TGraphicConfigDXR60AutoReflActAssistantForm::SendCommandReflectorPositionExecute(QObject* sender)
{
    SendCommand(TLaserCommand::ReflectorPosition, Monitor->LaserReflectorPosition, Monitor->LaserReflectorPositionArrow,
                sender);
}

void TGraphicConfigDXR60AutoReflActAssistantForm::SendCommandLaserOnPositionExecute(QObject* sender)
{
    SendCommand(TLaserCommand::OnPosition, Monitor->LaserOnPosition, Monitor->LaserOnPositionArrow, sender);
}

void TGraphicConfigDXR60AutoReflActAssistantForm::SendCommandLaserOffPositionExecute(QObject* sender)
{
    SendCommand(TLaserCommand::OffPosition, Monitor->LaserOffPosition, Monitor->LaserOffPositionArrow, sender);
}

void TGraphicConfigDXR60AutoReflActAssistantForm::SendCommandStartSearchReflectorExecute()
{
    const TLaserExchange exchange = LaserExchange(TLaserCommand::StartSearch);
    SendCommandAndAwaitAnswer(exchange.command, exchange.expected);
}

void TGraphicConfigDXR60AutoReflActAssistantForm::InitFormLaderModeExecute()
{
    // Any mode other than LaserModeWithoutReflector counts as using a reflector. In that case the
    // reflector, the search box and the taller height are shown.
    const bool reflector = LaserMode->CmpValueActual() != LaserModeWithoutReflector;
    Monitor->ShowReflector(reflector);
    LaserCommandSearchGroupBox->setVisible(reflector);
    SetDialogHeight(reflector ? HeightWithReflector : HeightWithoutReflector);
    PaintLaserMonitorExecute();
}

// Places only the arrow that matches the sender; any other sender changes nothing.
void TGraphicConfigDXR60AutoReflActAssistantForm::SetLaserArrowsExecute(QObject* sender)
{
    for (TLaserArrow arrow : {TLaserArrow::Reflector, TLaserArrow::On, TLaserArrow::Off})
        if (sender == Monitor->Arrow(arrow))
            Monitor->PlaceArrow(arrow);
}

void TGraphicConfigDXR60AutoReflActAssistantForm::PaintLaserMonitorExecute()
{
    Monitor->Paint();
}

void TGraphicConfigDXR60AutoReflActAssistantForm::EditStep(TZEB_CfgBase* sender)
{
    // Changes made while InitExecute runs neither redraw nor send.
    if (Initialising)
        return;
    const bool on = sender == Monitor->LaserOnPosition;
    if (on || sender == Monitor->LaserOffPosition) {
        auto* field = static_cast<TZEB_CfgNumeric*>(sender);
        const std::int32_t value = field->CmpValueActual();
        // The on and off positions are checked against each other and kept within the field's
        // limits by LaserOnPositionHeld and LaserOffPositionHeld.
        const std::int32_t held = on ? LaserOnPositionHeld(value, Monitor->LaserOffPosition->CmpValueActual(),
                                                           field->CmpValueMinimum(), field->CmpValueMaximum())
                                     : LaserOffPositionHeld(value, Monitor->LaserOnPosition->CmpValueActual(),
                                                            field->CmpValueMinimum(), field->CmpValueMaximum());
        // The corrected value is a change of its own, which tells the reader.
        if (held != value) {
            // The corrected value comes back through EditStep and goes on from there; this call
            // stops so nothing is sent twice.
            field->SetCmpValueActual(held);
            return;
        }
    }
    for (TLaserArrow arrow : {TLaserArrow::Reflector, TLaserArrow::On, TLaserArrow::Off})
        Monitor->PlaceArrow(arrow);
    PaintLaserMonitorExecute();
    // A control that is exchanging takes the reader's answer: nothing goes back.
    if (!sender->isEnabled())
        return;
    try {
        // Any sender that is not the mode, the reflector or the on position is sent as the off
        // position.
        if (sender == LaserMode)
            SendCommandLaserModeExecute(sender);
        else if (sender == Monitor->LaserReflectorPosition)
            SendCommandReflectorPositionExecute(sender);
        else if (on)
            SendCommandLaserOnPositionExecute(sender);
        else
            SendCommandLaserOffPositionExecute(sender);
    } catch (...) {
        ConnectionLost();
    }
}

// Stop is not in the set; callers switch it the opposite way.
void TGraphicConfigDXR60AutoReflActAssistantForm::EnableSearchControls(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             LaserMode, Monitor->LaserReflectorPosition, Monitor->LaserOffPosition, Monitor->LaserOnPosition,
             Monitor->LaserReflectorPositionArrow, Monitor->LaserReflector, Monitor->LaserOffPositionArrow,
             Monitor->LaserOnPositionArrow, ButtonSearch})
        control->setEnabled(enabled);
}

void TGraphicConfigDXR60AutoReflActAssistantForm::StartAutoSearchExecute()
{
    // The cursor guard is held for the whole search and released by StopAutoSearchExecute or
    // StopSearchTimer.
    searchCursor_ = std::make_unique<plat::CursorGuard>();
    EnableSearchControls(false);
    ButtonStop->setEnabled(true);
    // Counts consecutive ticks whose reading equals the shown reflector position.
    EqualReadingCount = 0;
    try {
        SendCommandStartSearchReflectorExecute();
        ReflectorSearchTimer->start();
    } catch (...) {
        // The controls stay disabled because ConnectionLost closes the dialog anyway.
        StopSearchTimer();
        ConnectionLost();
    }
}

void TGraphicConfigDXR60AutoReflActAssistantForm::ReflectorSearchTimerTimer()
{
    // One tick at a time, and none for a dialog that has ended.
    if (ticking_ || !ReflectorSearchTimer->isActive() || !isVisible())
        return;
    ticking_ = true;
    try {
        const TLaserExchange exchange = LaserExchange(TLaserCommand::ReflectorPosition);
        const std::optional<std::int32_t> reading =
            LaserAnswerValue(SendCommandAndAwaitAnswer(exchange.command, exchange.expected));
        if (!reading)
            throw std::runtime_error("reflector reading without a number");
        TZEB_CfgNumeric* position = Monitor->LaserReflectorPosition;
        if (*reading == position->CmpValueActual()) {
            // The search stops on the (EqualReadingsToStop + 1)th equal reading in a row. With
            // EqualReadingsToStop at 3, the fourth unchanged tick stops it.
            if (++EqualReadingCount > EqualReadingsToStop)
                StopAutoSearchExecute(ReflectorSearchTimer);
        } else {
            EqualReadingCount = 0;
            // A reading above the field's maximum is capped: 150 with a maximum of 100 is stored
            // as 100. The reflector control is disabled during the search, so EditStep only
            // redraws and sends nothing.
            position->SetCmpValueActual(std::min(*reading, position->CmpValueMaximum()));
        }
    } catch (...) {
        StopSearchTimer();
        ConnectionLost();
    }
    ticking_ = false;
}

void TGraphicConfigDXR60AutoReflActAssistantForm::StopAutoSearchExecute(QObject* sender)
{
    ReflectorSearchTimer->stop();
    EnableSearchControls(true);
    ButtonStop->setEnabled(false);
    try {
        // A non-null sender makes SendCommand send the shown reflector position to the reader
        // rather than query it. With no sender, Stop stands in.
        SendCommandReflectorPositionExecute(sender ? sender : ButtonStop);
    } catch (...) {
        ConnectionLost();
    }
    searchCursor_.reset();
}

// Unlike StopAutoSearchExecute, leaves the controls as they are and sends nothing.
void TGraphicConfigDXR60AutoReflActAssistantForm::StopSearchTimer()
{
    ReflectorSearchTimer->stop();
    searchCursor_.reset();
}

// Any widget other than the on and off arrows maps to the reflector.
TLaserArrow TGraphicConfigDXR60AutoReflActAssistantForm::ArrowOf(const QObject* arrow) const
{
    if (arrow == Monitor->LaserOnPositionArrow)
        return TLaserArrow::On;
    return arrow == Monitor->LaserOffPositionArrow ? TLaserArrow::Off : TLaserArrow::Reflector;
}

// x is the pointer's position inside the grabbed picture, so the arrow's left edge moves to the
// pointer. For an arrow at 40 with the pointer at 6 inside it, the arrow moves to 46, clamped to
// the scale.
void TGraphicConfigDXR60AutoReflActAssistantForm::LaserReflectorPositionArrowMouseMove(plat::PictureWidget* arrow,
                                                                                       Qt::MouseButtons buttons, int x)
{
    if (!(buttons & Qt::LeftButton))
        return;
    const TLaserScale& scale = Monitor->Scale;
    arrow->move(std::clamp(arrow->x() + x, scale.Left(), scale.right), arrow->y());
    if (ArrowOf(arrow) == TLaserArrow::Reflector)
        Monitor->LaserReflector->move(arrow->x() + LaserReflectorPictureOffset, Monitor->LaserReflector->y());
    PaintLaserMonitorExecute();
}

void TGraphicConfigDXR60AutoReflActAssistantForm::LaserOnPositionArrowMouseUp(plat::PictureWidget* arrow)
{
    const TLaserArrow which = ArrowOf(arrow);
    const TLaserScale& scale = Monitor->Scale;
    int left = arrow->x();
    if (which != TLaserArrow::Reflector) {
        const TLaserArrow other = which == TLaserArrow::On ? TLaserArrow::Off : TLaserArrow::On;
        // The on or off arrow is held in place relative to the other one before its value is read
        // from its position.
        left = LaserHeldLeft(scale, which, left, Monitor->Arrow(other)->x());
        arrow->move(left, arrow->y());
    }
    TZEB_CfgNumeric* field = Monitor->Position(which);
    // The new value tells the reader; an unchanged one leaves the arrow where its value stands.
    field->SetCmpValueActual(LaserArrowValue(scale, left, field->CmpValueMaximum()));
    // Every arrow is then placed from its value, which snaps the dropped arrow onto the scale.
    for (TLaserArrow each : {TLaserArrow::Reflector, TLaserArrow::On, TLaserArrow::Off})
        Monitor->PlaceArrow(each);
    PaintLaserMonitorExecute();
}

void TGraphicConfigDXR60AutoReflActAssistantForm::ConnectionLost()
{
    try {
        // The notice is posted only when a notification instance exists; a failure there is
        // ignored.
        if (MscSingleInstance<NotificationBase>::InstanceExists())
            NotificationPost(1, ProgramMessage, LostConnection);
    } catch (...) {
        // The dialog closes all the same.
    }
    // Queued: a dialog that is still opening has no loop to end yet.
    QMetaObject::invokeMethod(
        this, [this] { reject(); }, Qt::QueuedConnection);
}

// Stops the timer and releases the cursor on every way the dialog ends, so no tick runs for a
// closed dialog.
void TGraphicConfigDXR60AutoReflActAssistantForm::done(int result)
{
    StopSearchTimer();
    TPropertyDialogBase::done(result);
}
