/*
 * Holds the adopted controls with writing switched off and sends all their changes through one
 * handler. InitExecute runs once, under guard, on the first showing. SaveActualValuesExecute
 * switches writing on in CommitOrder, and the writes that follow come back to
 * ComponentChangeActualValueExecute. For EachWrite the handler commits each change at once. For
 * LastWrite it gathers parameter and value pairs in collected_ and sends them only after every
 * control has written.
 */
#include "tpropertydialogbase.h"

#include "captiontable.h"
#include "qt/guardedslot.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 23;

} // namespace

TPropertyDialogBase::TPropertyDialogBase(QWidget* parent, const QString& caption, const QSize& clientSize,
                                         Refresh refresh)
    : TDialogBase(parent), refresh_(refresh)
{
    setWindowTitle(caption);
    const DialogButtons buttons = MakeDialogButtons(this);
    ButtonOK = buttons.ok;
    ButtonCancel = buttons.cancel;
    ButtonHelp = buttons.help;
    for (QPushButton* button : {ButtonOK, ButtonCancel, ButtonHelp})
        button->setFixedSize(ButtonWidth, ButtonHeight);
    // The group boxes keep their own places; the layout holds only the button row at the bottom.
    auto* frame = new QVBoxLayout(this);
    // The stretch pushes the button row to the bottom edge, so the buttons follow any height
    // SetDialogHeight sets.
    frame->addStretch();
    frame->addLayout(buttons.row);
    setFixedSize(clientSize);
}

void TPropertyDialogBase::AdoptControl(TZEB_CfgBase* control)
{
    // With writing off, the control's changes reach only EditStep until SaveActualValuesExecute
    // switches it on.
    control->SetCmpCfgManEnabled(false);
    control->OnComponentChange = [this](TZEB_CfgBase* sender) { ComponentChangeActualValueExecute(sender); };
    controls_.push_back(control);
}

void TPropertyDialogBase::InitButtonCaptions()
{
    ApplyCaptions({{ButtonOK, "BUTTONS", "ok"}, {ButtonCancel, "BUTTONS", "cancel"}, {ButtonHelp, "BUTTONS", "help"}});
}

void TPropertyDialogBase::SetDialogHeight(int height)
{
    setFixedHeight(height);
}

void TPropertyDialogBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        plat::RunGuarded([this] { InitExecute(nullptr); });
    }
}

void TPropertyDialogBase::SaveActualValuesExecute(QObject* sender) noexcept
{
    (void)sender;
    // Changes are collected only for LastWrite, and collected_ is emptied first so nothing from an
    // earlier run is sent again.
    collecting_ = refresh_ == Refresh::LastWrite;
    collected_.clear();
    try {
        for (TZEB_CfgBase* control : CommitOrder())
            control->SetCmpCfgManEnabled(true);
    } catch (...) {
        // Later controls write nothing.
    }
    // Collecting ends before sending, so a change raised while the pairs are committed goes
    // straight to CommitControlChange.
    collecting_ = false;
    try {
        // The refresh flag is set only for the last pair: three collected values go out with
        // false, false, true.
        for (size_t i = 0; i < collected_.size(); ++i)
            CommitParameterValue(*collected_[i].first, collected_[i].second, i + 1 == collected_.size());
    } catch (...) {
        // The entry drops what it cannot take; the rest is not sent.
    }
    collected_.clear();
}

void TPropertyDialogBase::ComponentChangeActualValueExecute(TZEB_CfgBase* sender) noexcept
{
    try {
        if (!sender)
            return;
        if (!sender->CmpCfgManEnabled()) {
            EditStep(sender);
            return;
        }
        if (!collecting_) {
            CommitControlChange(sender);
            return;
        }
        // In collecting mode, a control for which CommittedValue yields no value adds nothing to
        // the list.
        const VlCfgConfigLayout::Parameter* parameter = nullptr;
        std::string value;
        if (CommittedValue(sender, parameter, value))
            collected_.emplace_back(parameter, value);
    } catch (...) {
        // Nothing is sent for this control.
    }
}
