/*
 * Shows numbered labels as a grid of buttons, eight per row, on a group box. Each number keeps a
 * look (offered, chosen or not offered) and a highlight, and Paint turns both into colours and a
 * cursor. The event filter turns left-button presses into Pressed and Released signals. With
 * dragging enabled it follows the pointer across the numbers, asks through DraggedOver whether the
 * number below accepts a drop, and reports the last accepted one on release.
 */
#include "elementnumberboard.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>

namespace {
const QColor kButtonFace(0xF0, 0xF0, 0xF0);
const QColor kChosen(0x00, 0x80, 0x00);
const QColor kDisabledNumber(0xA6, 0xA6, 0xA6);
} // namespace

ElementNumberBoard::ElementNumberBoard(int count, QWidget* parent)
    : QGroupBox(parent), looks_(static_cast<size_t>(count), Look::Offered),
      highlighted_(static_cast<size_t>(count), false)
{
    setObjectName("ButtonsGroupBox");
    QFont bold = font();
    bold.setBold(true);
    for (int n = 1; n <= count; ++n) {
        auto* b = new QLabel(QString::number(n), this);
        b->setObjectName(QString("ElementNumberButton%1").arg(n));
        b->setAlignment(Qt::AlignCenter);
        b->setFrameShape(QFrame::Panel);
        b->setFrameShadow(QFrame::Raised);
        b->setFont(bold);
        b->setAutoFillBackground(true);
        // Example: number 10 sits in column 1 and row 1, at (40, 52), 30 pixels square.
        b->setGeometry(8 + ((n - 1) % 8) * 32, 20 + ((n - 1) / 8) * 32, 30, 30);
        b->installEventFilter(this);
        buttons_.push_back(b);
        Paint(n);
    }
    // Example: 10 numbers take 2 rows, so the board is at least 270 by 92.
    setMinimumSize(8 + 8 * 32 + 6, 20 + ((count + 7) / 8) * 32 + 8);
}

void ElementNumberBoard::Paint(int number)
{
    const size_t i = static_cast<size_t>(number - 1);
    QLabel* b = buttons_[i];
    const Look look = looks_[i];
    QPalette pal = b->palette();
    // A highlight paints like a chosen number.
    const QColor face = (look == Look::Chosen || highlighted_[i]) ? kChosen : kButtonFace;
    const QColor text = look == Look::NotOffered ? kDisabledNumber : QColor(Qt::black);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, face);
        pal.setColor(group, QPalette::WindowText, text);
    }
    b->setPalette(pal);
    b->setCursor(look == Look::Offered ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
}

void ElementNumberBoard::SetLook(int number, Look look)
{
    // at() throws for a number outside 1 to count; every look change clears the highlight, and
    // only offered numbers stay enabled.
    looks_.at(static_cast<size_t>(number - 1)) = look;
    highlighted_[static_cast<size_t>(number - 1)] = false;
    Button(number)->setEnabled(look == Look::Offered);
    Paint(number);
}

ElementNumberBoard::Look ElementNumberBoard::GetLook(int number) const
{
    return looks_.at(static_cast<size_t>(number - 1));
}

bool ElementNumberBoard::IsEnabled(int number) const
{
    return Button(number)->isEnabled();
}

void ElementNumberBoard::SetHighlighted(int number, bool on)
{
    highlighted_.at(static_cast<size_t>(number - 1)) = on;
    Paint(number);
}

bool ElementNumberBoard::IsHighlighted(int number) const
{
    return highlighted_.at(static_cast<size_t>(number - 1));
}

void ElementNumberBoard::DisableAll()
{
    for (QLabel* b : buttons_) {
        // Looks, highlights and colours are kept, so GetLook still reports the earlier look.
        b->setEnabled(false);
        b->setCursor(Qt::ForbiddenCursor);
    }
}

int ElementNumberBoard::NumberAt(const QPoint& boardPos) const
{
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->geometry().contains(boardPos))
            return static_cast<int>(i) + 1;
    // Returns 0 for a point outside every button.
    return 0;
}

bool ElementNumberBoard::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    // Presses on a disabled number get the group box's default handling.
    if (!label || !label->isEnabled())
        return QGroupBox::eventFilter(watched, event);
    // Read only in the mouse cases below.
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (mouse->button() != Qt::LeftButton)
            break;
        const int number = NumberAt(label->mapToParent(mouse->position().toPoint()));
        emit Pressed(number);
        // Without dragging, a press at once counts as a release with no target.
        if (!dragEnabled_) {
            emit Released(number, 0);
            return true;
        }
        dragged_ = number;
        moved_ = false;
        acceptedTarget_ = 0;
        pressPos_ = mouse->globalPosition().toPoint();
        return true;
    }
    case QEvent::MouseMove:
        if (dragged_ == 0)
            break;
        // Only a zero move is ignored, so a move of one pixel starts the drag.
        if (!moved_ && (mouse->globalPosition().toPoint() - pressPos_).manhattanLength() < 1)
            return true;
        moved_ = true;
        {
            // The pressed label keeps receiving the mouse during the drag, so the target comes
            // from the pointer's place on the board.
            const int target = NumberAt(mapFromGlobal(mouse->globalPosition().toPoint()));
            bool accept = false;
            // Disabled numbers take no drop.
            if (target != 0 && IsEnabled(target))
                emit DraggedOver(target, dragged_, &accept);
            else
                emit DraggedOver(0, dragged_, &accept);
            // A target counts only if a DraggedOver handler set accept.
            acceptedTarget_ = accept ? target : 0;
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (dragged_ == 0 || mouse->button() != Qt::LeftButton)
            break;
        {
            const int dragged = dragged_;
            // A press released without moving reports no target, like a plain click.
            const int target = moved_ ? acceptedTarget_ : 0;
            // Cleared before the signal, so a handler sees no drag running.
            dragged_ = 0;
            emit Released(dragged, target);
        }
        return true;
    default:
        break;
    }
    return QGroupBox::eventFilter(watched, event);
}
