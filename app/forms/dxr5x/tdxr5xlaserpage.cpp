/*
 * Builds the Laser page and wires the laser monitor's three drag arrows to their position fields.
 * Dragging an arrow or the reflector picture moves the arrow within bounds set by the other laser
 * arrow, and every move repaints the monitor. DisplayPageLaserExecute re-reads the bound controls,
 * shows or hides the reflector parts by the laser mode, places each arrow at its field's value and
 * then paints. While that display runs, displaying_ keeps KeepGap from writing. A typed change to
 * the on or off field goes through KeepGap, which corrects it against the other field before it is
 * committed.
 */
#include "tdxr5xlaserpage.h"

#include "dragarrow.h"
#include "dxr5xiopictures.h"
#include "formbindings.h"
#include "parameterstate.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "tdxr5xlasermonitor.h"
#include "tgraphicconfigformbase.h"
#include "tzeb_cfgchar.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace {

// The order matters: Drag is filled in this order, so Drag[0] is the reflector's drag, which the
// picture's mouse handlers use.
constexpr std::array<TLaserArrow, 3> Arrows{TLaserArrow::Reflector, TLaserArrow::On, TLaserArrow::Off};

} // namespace

TDXR5xLaserPage::TDXR5xLaserPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, ReflectorCharacters characters)
    : TFormPage(form, "Laser", QStringLiteral("Laser")), pages_(pages)
{
    LaserGroupBox = Named<QGroupBox>(Sheet(), "LaserGroupBox", {10, 6, 532, 330});
    LaserMode = Named<TZEB_CfgCombo>(LaserGroupBox, "LaserMode");
    LaserMode->SetCmpLabelSize(150);
    LaserMode->SetCmpComponentSize(250);
    LaserMode->move(10, 15);

    // The monitor box is 130 high, so it ends at 175, just above the polling-speed box at 184.
    Monitor = new TDXR5xLaserMonitor(LaserGroupBox, 10, 45);

    LaserAutoreflactPollingModeGroupBox =
        Named<QGroupBox>(LaserGroupBox, "LaserAutoreflactPollingModeGroupBox", {10, 184, 513, 47});
    // A QButtonGroup is exclusive by default, so checking one speed button unchecks the other.
    auto* speeds = new QButtonGroup(this);
    const auto speed = [&](const char* name, const char* labelName, int left, bool fast, QLabel*& label) {
        auto* button = Named<QToolButton>(LaserAutoreflactPollingModeGroupBox, name, {left, 17, 25, 25});
        button->setCheckable(true);
        button->setIcon(QPixmap::fromImage(LaserPollingPicture(fast, Form().NeutralColour())));
        button->setIconSize(QSize(25, 25));
        speeds->addButton(button);
        label = Named<QLabel>(LaserAutoreflactPollingModeGroupBox, labelName, {left + 32, 21, 200, 17});
        label->setTextFormat(Qt::PlainText);
        // Both buttons call the same handler with themselves as sender, and the handler picks the
        // fast or slow mode from that.
        connect(button, &QToolButton::clicked, this,
                [this, button] { plat::RunGuarded([this, button] { LaserAutoreflactPollingModeSlowClick(button); }); });
        return button;
    };
    LaserAutoreflactPollingModeSlow = speed("LaserAutoreflactPollingModeSlow", "LaserAutoreflactPollingModeSlowLabel",
                                            10, false, LaserAutoreflactPollingModeSlowLabel);
    LaserAutoreflactPollingModeFast = speed("LaserAutoreflactPollingModeFast", "LaserAutoreflactPollingModeFastLabel",
                                            251, true, LaserAutoreflactPollingModeFastLabel);
    LaserAutoreflactPollingModeSlow->setChecked(true);

    // Without the characters the polling box is 27 pixels lower and its character controls are
    // never made, so their members stay null.
    const bool withCharacters = characters == ReflectorCharacters::Present;
    LaserPeflectorPollingGroupBox =
        Named<QGroupBox>(LaserGroupBox, "LaserPeflectorPollingGroupBox", {10, 240, 513, withCharacters ? 77 : 50});
    LaserDebounceScans = Named<TZEB_CfgNumeric>(LaserPeflectorPollingGroupBox, "LaserDebounceScans");
    LaserDebounceScans->SetCmpLabelSize(200);
    LaserDebounceScans->SetCmpComponentSize(60);
    LaserDebounceScans->move(10, 18);
    LaserDebounceScansUnit = Named<QLabel>(LaserPeflectorPollingGroupBox, "LaserDebounceScansUnit", {290, 22, 60, 17});
    LaserDebounceScansUnit->setText(QStringLiteral("Scans"));
    const auto character = [this](const char* name, int left) {
        auto* control = Named<TZEB_CfgChar>(LaserPeflectorPollingGroupBox, name);
        control->SetCmpLabelSize(160);
        control->SetCmpComponentSize(70);
        control->move(left, 46);
        return control;
    };
    if (withCharacters) {
        LaserReflectorPollingDetectCharacter = character("LaserReflectorPollingDetectCharacter", 10);
        LaserReflectorPollingNotDetectCharacter = character("LaserReflectorPollingNotDetectCharacter", 262);
    }

    for (std::size_t i = 0; i < Arrows.size(); ++i) {
        const TLaserArrow arrow = Arrows[i];
        // The drag takes the arrow widget, its position field, a range callback that is read again
        // on each drag, and a callback run after each move.
        Drag[i] = new TDragArrow(
            Monitor->Arrow(arrow), Monitor->Position(arrow),
            [this, arrow] {
                const TLaserScale& scale = Monitor->Scale;
                TDragArrow::Range range{0, scale.Left(), scale.width, true};
                // The reflector and off arrows are bounded against the on arrow's current x, and
                // the on arrow against the off arrow's.
                const TLaserArrow other = arrow == TLaserArrow::On ? TLaserArrow::Off : TLaserArrow::On;
                const TLaserArrowBounds bounds = LaserArrowBounds(scale, arrow, Monitor->Arrow(other)->x());
                range.lowest = bounds.lowest;
                range.highest = bounds.highest;
                range.zeroWithoutScale = true;
                return range;
            },
            [this, arrow] {
                // The reflector picture keeps a fixed offset from its arrow, so it has to be moved
                // by hand whenever its arrow moves.
                if (arrow == TLaserArrow::Reflector)
                    Monitor->LaserReflector->move(Monitor->LaserReflectorPositionArrow->x() +
                                                      LaserReflectorPictureOffset,
                                                  Monitor->LaserReflector->y());
                PaintLaserMonitorExecute();
            },
            this);
    }
    // Dragging the reflector picture drags its arrow.
    TDragArrow* reflector = Drag[0];
    // The reflector picture forwards its mouse moves and its release to the reflector arrow's
    // drag, so the picture and the arrow behave as one.
    connect(Monitor->LaserReflector, &plat::PictureWidget::mouseMove, this,
            [reflector](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos) {
                plat::RunGuarded([&] { reflector->MoveBy(buttons, pos.x()); });
            });
    connect(Monitor->LaserReflector, &plat::PictureWidget::mouseUp, this,
            [reflector](Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {
                plat::RunGuarded([reflector] { reflector->Release(); });
            });

    Caption(Sheet(), "CONFIGURATION", "laser");
    Caption(Monitor->LaserBeamLabel, "CONFIGURATION", "laser");
    Caption(Monitor->LaserBeam, "CONFIGURATION", "laser", TCaption::Kind::Hint);
    Caption(LaserPeflectorPollingGroupBox, "CONFIGURATION", "laser.reflector");
    Caption(LaserAutoreflactPollingModeGroupBox, "GR_CFG_MAIN_WINDOW", "dxr_6x_laser_aut_reflact_poll_mode");
    Caption(LaserAutoreflactPollingModeSlowLabel, "GR_CFG_MAIN_WINDOW", "dxr_6x_laser_aut_reflact_poll_mode_slow");
    Caption(LaserAutoreflactPollingModeFastLabel, "GR_CFG_MAIN_WINDOW", "dxr_6x_laser_aut_reflact_poll_mode_fast");

    Bind(LaserMode, "laser.mode");
    Bind(Monitor->LaserReflectorPosition, "laser.reflector.on_position");
    // These two fields are bound with false, and their changes are routed through KeepGap below
    // instead.
    Bind(Monitor->LaserOnPosition, "laser.normal.on_position", false);
    Bind(Monitor->LaserOffPosition, "laser.normal.off_position", false);
    Bind(LaserDebounceScans, "laser.reflector.debouncing");
    if (withCharacters) {
        Bind(LaserReflectorPollingDetectCharacter, "laser.reflector.character.detect");
        Bind(LaserReflectorPollingNotDetectCharacter, "laser.reflector.character.not_detect");
    }
    Monitor->LaserOnPosition->OnComponentChange = [this](TZEB_CfgBase*) { LaserOnPositionComponentChange(); };
    Monitor->LaserOffPosition->OnComponentChange = [this](TZEB_CfgBase*) { LaserOffPositionComponentChange(); };
}

void TDXR5xLaserPage::DisplayPageLaserExecute()
{
    // The outer value is saved and restored, so a nested display does not clear the flag while the
    // outer one is still running.
    const bool outer = displaying_;
    displaying_ = true;
    // Any exception ends the display early, but displaying_ is still restored after the catch.
    try {
        DisplayFrame("laser", BoundControls(), [this] {
            const std::int32_t mode = LaserMode->CmpValueActual();
            const bool reflector = mode != LaserModeWithoutReflector;
            Monitor->ShowReflector(reflector);
            LaserPeflectorPollingGroupBox->setVisible(reflector);
            LaserAutoreflactPollingModeGroupBox->setVisible(reflector);
            // Neither leaves both buttons as they were.
            switch (LaserPollingOfMode(mode)) {
            case TLaserPolling::Slow:
                LaserAutoreflactPollingModeSlow->setChecked(true);
                break;
            case TLaserPolling::Fast:
                LaserAutoreflactPollingModeFast->setChecked(true);
                break;
            case TLaserPolling::Neither:
                break;
            }
            // The arrows are placed before the paint, because Paint draws from where the arrows
            // stand.
            for (plat::PictureWidget* arrow :
                 {Monitor->LaserReflectorPositionArrow, Monitor->LaserOnPositionArrow, Monitor->LaserOffPositionArrow})
                SetLaserArrowsExecute(arrow);
            PaintLaserMonitorExecute();
        });
    } catch (...) {
        // The page stays as far as it was drawn.
    }
    displaying_ = outer;
}

void TDXR5xLaserPage::SetLaserArrowsExecute(QObject* sender)
{
    // A sender that is none of the three arrows does nothing.
    for (TLaserArrow arrow : Arrows)
        if (sender == Monitor->Arrow(arrow))
            Monitor->PlaceArrow(arrow);
}

void TDXR5xLaserPage::PaintLaserMonitorExecute()
{
    Monitor->Paint();
}

void TDXR5xLaserPage::KeepGap(TLaserArrow arrow)
{
    // While the page display runs, the fields only show values, so nothing is corrected or
    // committed.
    if (displaying_)
        return;
    TZEB_CfgNumeric* field = Monitor->Position(arrow);
    const std::int32_t value = field->CmpValueActual();
    // The held value comes from the field's own value, the other field's value and the field's own
    // minimum and maximum.
    const std::int32_t held = arrow == TLaserArrow::On
                                  ? LaserOnPositionHeld(value, Monitor->LaserOffPosition->CmpValueActual(),
                                                        field->CmpValueMinimum(), field->CmpValueMaximum())
                                  : LaserOffPositionHeld(value, Monitor->LaserOnPosition->CmpValueActual(),
                                                         field->CmpValueMinimum(), field->CmpValueMaximum());
    // The corrected value is a change of its own, which commits itself.
    if (held != value)
        field->SetCmpValueActual(held);
    else
        Form().ComponentChangeActualValueExecute(field);
}

void TDXR5xLaserPage::LaserOnPositionComponentChange()
{
    KeepGap(TLaserArrow::On);
}

void TDXR5xLaserPage::LaserOffPositionComponentChange()
{
    KeepGap(TLaserArrow::Off);
}

void TDXR5xLaserPage::LaserAutoreflactPollingModeSlowClick(QObject* sender)
{
    // Without a config source or a "laser.mode" parameter the click writes nothing, and the
    // button's checked state stays as clicked.
    if (!CfgValueSource::Current().Exists())
        return;
    const VlCfgConfigLayout::Parameter* mode = FindParameterByPath("laser.mode");
    if (!mode)
        return;
    // Any sender other than the fast button, including the slow one, writes the slow polling mode.
    const std::int32_t value = sender == LaserAutoreflactPollingModeFast ? LaserModeFastPolling : LaserModeSlowPolling;
    CommitParameterValue(*mode, std::to_string(value), true);
}
