/*
 * Builds the shared frame of the value dialogs: a fixed client size, the three buttons placed by
 * hand at the bottom right, and a FormShow run once, under guard, on the first showing. The
 * helpers wrap shared routines (value panels, state marks, digit-only edits, button captions) with
 * this dialog's defaults, such as its own palette for the neutral mark colour.
 */
#include "tvaluedialogbase.h"

#include "captiontable.h"
#include "dialogbuttons.h"
#include "editevents.h"
#include "langtext.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 24;
constexpr int ButtonStep = 120;
constexpr int ButtonRightMargin = 9;
constexpr int ButtonBottomMargin = 6;

} // namespace

TValueDialogBase::TValueDialogBase(QWidget* parent, const char* objectName, const QString& designCaption,
                                   const QSize& clientSize)
    : TDialogBase(parent)
{
    setObjectName(objectName);
    setWindowTitle(designCaption);
    const DialogButtons buttons = MakeDialogButtons(this);
    // The row layout stays unused: the buttons keep the places PlaceButtons gives them.
    delete buttons.row;
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    ButtonOK->setEnabled(false);
    ButtonOK->setDefault(true);
    setFixedSize(clientSize);
    // Placing needs the final size, so it follows setFixedSize; resizeEvent and SetClientHeight
    // place the buttons again whenever the size changes.
    PlaceButtons();
}

TStateMarker TValueDialogBase::AddErrorPanel(QWidget* parent, const QString& controlName, const QRect& geometry)
{
    return CreateValuePanel(parent, controlName + QStringLiteral("ErrorPanel"),
                            controlName + QStringLiteral("ErrorImage"), geometry);
}

void TValueDialogBase::ShowMark(const TStateMarker& marker, std::uint8_t state, const QWidget* neutralFrom) const
{
    ShowPageStateMarker(state, nullptr, marker, NeutralColour(neutralFrom));
}

QColor TValueDialogBase::NeutralColour(const QWidget* from) const
{
    // The neutral colour is the window background of the chosen widget's palette, so a neutral
    // mark blends in with its surroundings.
    return (from ? from : this)->palette().color(QPalette::Window);
}

void TValueDialogBase::InstallDigitFilter(QLineEdit* edit, int maxLength, const std::function<void()>& onEnter,
                                          const std::function<void()>& onExit)
{
    InstallDigitEdit(edit, maxLength, onEnter, onExit);
}

void TValueDialogBase::SetButtonCaptions()
{
    ApplyCaptions({{ButtonOK, "BUTTONS", "ok"}, {ButtonCancel, "BUTTONS", "cancel"}, {ButtonHelp, "BUTTONS", "help"}});
}

void TValueDialogBase::RunCaptionStep(const std::function<void()>& step) noexcept
{
    try {
        // Without language texts the step does not run at all, and the design captions stay.
        if (LangTextsExist())
            step();
    } catch (...) {
        // The captions not yet set keep their design texts.
    }
}

void TValueDialogBase::SetClientHeight(int height)
{
    setFixedHeight(height);
    PlaceButtons();
}

void TValueDialogBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        plat::RunGuarded([this] { FormShow(); });
    }
}

void TValueDialogBase::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PlaceButtons();
}

void TValueDialogBase::PlaceButtons()
{
    // The buttons run right to left starting with Help, each 120 pixels further left. In a dialog
    // 400 pixels wide, Help starts at 291, Cancel at 171 and OK at 51, all with their tops 30
    // pixels above the bottom edge.
    const int top = height() - ButtonBottomMargin - ButtonHeight;
    int left = width() - ButtonRightMargin - ButtonWidth;
    for (QPushButton* button : {ButtonHelp, ButtonCancel, ButtonOK}) {
        button->setGeometry(left, top, ButtonWidth, ButtonHeight);
        left -= ButtonStep;
    }
}
