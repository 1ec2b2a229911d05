#pragma once

// Pointer moves and releases sent to a widget as the window system delivers them.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A move to at (in the widget) with buttons held.
inline void MoveOn(QWidget* widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The left button let go.
inline void ReleaseOn(QWidget* widget)
{
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(4, 4), widget->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
}
