/*
 * Implements a framed panel with an edit box that SetEdit moves into or out of the panel while
 * keeping the box's position. The panel owns the box in both states. resizeEvent shifts the box
 * with the edges it is anchored to.
 */
#include "tzeb_testcomponent.h"

#include "palette.h"

#include <QLineEdit>
#include <QResizeEvent>

namespace {

constexpr int kEditLeft = 20;
constexpr int kEditTop = 20;
constexpr int kDefaultWidth = 185;
constexpr int kDefaultHeight = 41;

} // namespace

TZEB_TestComponent::TZEB_TestComponent(QWidget* parent) : QFrame(parent), editBox_(new QLineEdit)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    resize(kDefaultWidth, kDefaultHeight);
    // Set as they stand: the distances to the right and bottom edge count from the first resize.
    editAnchors_ = akRight | akBottom;
    editBox_->move(kEditLeft, kEditTop);
    SetEdit(true);
}

TZEB_TestComponent::~TZEB_TestComponent()
{
    // Owned whether or not it is shown inside the panel.
    delete editBox_;
}

void TZEB_TestComponent::SetEdit(bool on)
{
    edit_ = on;
    const QPoint pos = editBox_->pos();
    // Detached, the box becomes its own hidden top-level widget that the panel no longer deletes,
    // so the destructor deletes it; the position is saved and restored around the reparenting.
    editBox_->setParent(on ? this : nullptr);
    editBox_->move(pos);
    if (on)
        editBox_->show();
}

void TZEB_TestComponent::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // An invalid old size marks the first resize, which fixes the distances instead of moving the
    // box.
    if (!event->oldSize().isValid())
        return;
    const QSize delta = event->size() - event->oldSize();
    QPoint pos = editBox_->pos();
    // Anchored to both opposite edges, or to neither, the box stays put on that axis; anchored
    // right only, a panel grown by 10 pixels moves the box 10 pixels right.
    if ((editAnchors_ & akRight) && !(editAnchors_ & akLeft))
        pos.rx() += delta.width();
    if ((editAnchors_ & akBottom) && !(editAnchors_ & akTop))
        pos.ry() += delta.height();
    editBox_->move(pos);
}

namespace Zeb_testcomponent {

void Register()
{
    chartparts::RegisterComponent(chartparts::kPalettePage, "TZEB_TestComponent", QStringLiteral("TZEB_TESTCOMPONENT"),
                                  [](QWidget* parent) { return new TZEB_TestComponent(parent); });
}

} // namespace Zeb_testcomponent
