/*
 * Gives the DXR 19 property dialogs their shared machinery. Subclass constructors call Bound,
 * Caption and PropertyButton, which build widgets and queue entries in bindings_ and captions_
 * without applying them. At initialisation, InitControlExecute applies the captions, then the
 * standard button captions, then the bindings in table order. Value couplings such as
 * KeepMinimumBelowMaximum do nothing until dialogShown_ is set, and InitExecute sets it only after
 * the base initialisation has returned. Markers here are neutral in the dialog's own window colour
 * and never mark the form's tab.
 */
#include "tdxr19propertydialog.h"

#include "parameterstate.h"
#include "qt/picturewidget.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TDXR19PropertyDialog::TDXR19PropertyDialog(QWidget* parent, const char* objectName, const QString& caption,
                                           const QSize& clientSize)
    : TPropertyDialogBase(parent, caption, clientSize)
{
    setObjectName(objectName);
}

void TDXR19PropertyDialog::InitExecute(QObject* sender)
{
    TPropertyDialogBase::InitExecute(sender);
    // Set after the base call returns, so value changes made during the base initialisation find
    // the flag still false.
    dialogShown_ = true;
}

void TDXR19PropertyDialog::KeepMinimumBelowMaximum(const TZEB_CfgBase* sender, TZEB_CfgNumeric* minimum,
                                                   TZEB_CfgNumeric* maximum)
{
    if (!dialogShown_)
        return;
    // Only the control the user changed is corrected, toward the other one. Example: with maximum
    // 50, a typed minimum of 80 becomes 50; with minimum 30, a typed maximum of 20 becomes 30.
    // Equal values pass both tests unchanged.
    if (sender == minimum && minimum->CmpValueActual() > maximum->CmpValueActual())
        minimum->SetCmpValueActual(maximum->CmpValueActual());
    if (sender == maximum && maximum->CmpValueActual() < minimum->CmpValueActual())
        maximum->SetCmpValueActual(minimum->CmpValueActual());
}

plat::PictureWidget* TDXR19PropertyDialog::Illustration(QWidget* parent, const char* name, const char* picture,
                                                        const QPoint& at)
{
    auto* image = new plat::PictureWidget(parent);
    image->setObjectName(name);
    // Pictures come from the Qt resource prefix :/dxr19/; a name with no such resource gives a
    // null QImage.
    image->SetPicture(QImage(QStringLiteral(":/dxr19/") + QString::fromLatin1(picture)));
    image->move(at);
    return image;
}

void TDXR19PropertyDialog::InitControlExecute(QObject*)
{
    // An exception from any step skips the steps after it. A failure in ApplyCaptions, for
    // example, leaves the buttons uncaptioned and every control unbound.
    try {
        ApplyCaptions(captions_);
        InitButtonCaptions();
        BindControls(bindings_);
    } catch (...) {
        // The controls after a failed binding stay unbound.
    }
}

QGroupBox* TDXR19PropertyDialog::Group(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QLabel* TDXR19PropertyDialog::Unit(QWidget* parent, const char* name, const char* text, int x, int y)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    label->adjustSize();
    label->move(x, y);
    return label;
}

QLabel* TDXR19PropertyDialog::UnitBehind(const QWidget* control, const char* text)
{
    // The label is made at (0, 0) first, because its size is known only after adjustSize; its
    // object name is the control's plus "UnitLabel".
    QLabel* label = Unit(control->parentWidget(),
                         (control->objectName() + QStringLiteral("UnitLabel")).toUtf8().constData(), text, 0, 0);
    // Placed 4 pixels right of the control and centred on it. Example: a 24-pixel control at y 10
    // with a 16-pixel label puts the label at y 14.
    label->move(control->geometry().right() + 4, control->y() + (control->height() - label->height()) / 2);
    return label;
}

QPushButton* TDXR19PropertyDialog::PropertyButton(QWidget* parent, const char* panel, const char* image,
                                                  const char* button, const QRect& geometry, TStateMarker& marker)
{
    marker = CreateStateMarker(parent, panel, image);
    marker.panel->setGeometry(geometry);
    marker.image->move(1, (geometry.height() - 16) / 2);
    // The marker starts in the dialog's window colour, the same neutral colour that ShowState uses
    // later.
    ResetStateMarker(marker, palette().color(QPalette::Window));
    auto* pushButton = new QPushButton(marker.panel);
    pushButton->setObjectName(button);
    pushButton->setGeometry(19, 1, geometry.width() - 21, geometry.height() - 2);
    // Only queued here; the text appears when InitControlExecute applies captions_.
    Caption(pushButton, "BUTTONS", "properties");
    return pushButton;
}

void TDXR19PropertyDialog::ShowState(const std::vector<std::string>& paths, const TStateMarker& marker)
{
    // The form's tab is not the dialog's to mark.
    ShowPageStateMarker(GatherParameterState(paths), nullptr, marker, palette().color(QPalette::Window));
}

void TDXR19PropertyDialog::Caption(QObject* target, const char* section, std::string key)
{
    // Entries build up in call order and are applied in that order.
    captions_.push_back({target, section, std::move(key)});
}
