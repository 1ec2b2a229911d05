/*
 * Builds the Control page: two mode combos and a time-out, bound to their configuration paths,
 * next to a painted logic picture. Displaying reads the start mode and then the stop mode. The
 * start mode enables the symbol and the stop mode; the stop mode decides whether the time-out is
 * shown. The page then paints the picture from the controls' positions. A left click on the
 * enabled symbol switches the tab to the Logging page through the shared pages.
 */
#include "tkmvcontrolpage.h"

#include "formhost.h"
#include "kmvcontrollogic.h"
#include "langtext.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "tgraphicconfigformbase.h"
#include "tkmvloggingpage.h"
#include "tzeb_cfgcombo.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

// The stop modes that end a measurement after the time-out.
bool UsesTimeout(int stopMode)
{
    // Every other stop mode, including unknown values, hides the time-out.
    return stopMode == 2 || stopMode == 3;
}

TZEB_CfgCombo* ModeSelector(QWidget* box, const char* name, int top)
{
    auto* combo = new TZEB_CfgCombo(box);
    combo->setObjectName(QString::fromLatin1(name));
    // A label size of 0 leaves the caption to the separate QLabel placed above each combo.
    combo->SetCmpLabelSize(0);
    combo->SetCmpComponentSize(310);
    combo->SetCmpComponentHeight(25);
    combo->move(15, top);
    return combo;
}

} // namespace

TKMVControlPage::TKMVControlPage(TGraphicConfigFormBase& form, const TKMVPages& pages)
    : TFormPage(form, "Control", QStringLiteral("Control")), pages_(pages)
{
    ControlGroupBox = Named<QGroupBox>(Sheet(), "ControlGroupBox", {10, 6, 532, 190});
    ControlImage = NamedPicture(ControlGroupBox, "ControlImage", {2, 15, 528, 173});
    ControlActivationLabel = Named<QLabel>(ControlGroupBox, "ControlActivationLabel", {38, 27, 300, 17});
    ControlActivationLabel->setText(QStringLiteral("Start mode"));
    ControlActivation = ModeSelector(ControlGroupBox, "ControlActivation", 50);
    ControlDeactivationLabel = Named<QLabel>(ControlGroupBox, "ControlDeactivationLabel", {38, 97, 300, 17});
    ControlDeactivationLabel->setText(QStringLiteral("Stop mode"));
    ControlDeactivation = ModeSelector(ControlGroupBox, "ControlDeactivation", 120);
    ControlDecodeSymbolImage = NamedPicture(ControlGroupBox, "ControlDecodeSymbolImage", {450, 30, 70, 136});
    ControlDecodeSymbolImage->setCursor(Qt::PointingHandCursor);
    // Only a left-button release counts, and the click runs inside RunGuarded.
    connect(ControlDecodeSymbolImage, &plat::PictureWidget::mouseUp, this,
            [this](Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {
                if (button == Qt::LeftButton)
                    plat::RunGuarded([this] { ControlDecodeSymbolImageClick(); });
            });

    ControlTimeoutGroupBox = Named<QGroupBox>(Sheet(), "ControlTimeoutGroupBox", {10, 205, 532, 50});
    ControlTimeout = Named<TZEB_CfgNumeric>(ControlTimeoutGroupBox, "ControlTimeout");
    ControlTimeout->SetCmpLabelSize(208);
    ControlTimeout->SetCmpComponentSize(100);
    ControlTimeout->SetCmpComponentHeight(25);
    ControlTimeout->move(15, 15);
    ControlTimeoutUnit = Named<QLabel>(ControlTimeoutGroupBox, "ControlTimeoutUnit", {348, 28, 30, 17});
    ControlTimeoutUnit->setText(QStringLiteral("ms"));

    Caption(Sheet(), "CONFIGURATION", "control");
    Caption(ControlActivationLabel, "CONFIGURATION", "kmv_measurement.control.start_mode");
    Caption(ControlDeactivationLabel, "CONFIGURATION", "kmv_measurement.control.stop_mode");

    // Each control is tied to its configuration path, which reInitFromCongigManager later reads
    // from.
    Bind(ControlActivation, "kmv_measurement.control.start_mode");
    Bind(ControlDeactivation, "kmv_measurement.control.stop_mode");
    Bind(ControlTimeout, "kmv_measurement.control.timeout");
}

void TKMVControlPage::DisplayPageControlExecute()
{
    try {
        // No controls are passed to DisplayFrame. The body returns before touching any control
        // when no configuration source exists.
        DisplayFrame("kmv_measurement.control", {}, [this] {
            if (!CfgValueSource::Current().Exists())
                return;
            ControlActivation->reInitFromCongigManager();
            ControlDeactivation->reInitFromCongigManager();
            // Any non-zero start mode counts as started and enables the symbol and the stop mode.
            const bool started = ControlActivation->CmpValueActual() != 0;
            ControlDecodeSymbolImage->setEnabled(started);
            ControlDeactivation->setEnabled(started);
            // For example, stop mode 2 shows the time-out and rereads it, while stop mode 1 hides
            // it and leaves its value unread.
            const bool timeout = UsesTimeout(ControlDeactivation->CmpValueActual());
            ControlTimeoutGroupBox->setVisible(timeout);
            if (timeout)
                ControlTimeout->reInitFromCongigManager();
            // Painting comes last because it reads the modes just reloaded.
            PaintControlLogicExecute();
        });
    } catch (...) {
        // The page stays as far as it was drawn.
    }
}

void TKMVControlPage::PaintControlLogicExecute()
{
    using Role = TFormHost::ColourRole;
    // The painter receives the combos' and symbol's geometry so the drawn logic lines up with the
    // widgets placed over the picture.
    TKMVControlLogicInput in;
    in.activation = ControlActivation->geometry();
    in.deactivation = ControlDeactivation->geometry();
    in.symbol = ControlDecodeSymbolImage->geometry();
    in.imageTop = ControlImage->y();
    in.started = ControlActivation->CmpValueActual() != 0;
    in.caption = LangText("CONFIGURATION", "kmv_measurement");
    in.background = Form().NeutralColour();
    in.general = TFormHost::Colour(Role::PaintGeneral);
    in.disable = TFormHost::Colour(Role::PaintDisable);
    PaintKMVControlLogic(ControlImage->canvas(), ControlDecodeSymbolImage->canvas(), in);
}

void TKMVControlPage::ControlDecodeSymbolImageClick()
{
    // A disabled symbol takes no click.
    if (!ControlDecodeSymbolImage->isEnabled())
        return;
    // The tab changes only when both the tab control and the Logging page exist.
    if (QTabWidget* tabs = Form().PageControl(); tabs && pages_.logging)
        tabs->setCurrentWidget(pages_.logging->Sheet());
}
