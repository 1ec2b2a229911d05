#pragma once

#include <QPushButton>
#include <QRect>
#include <QWidget>

// A child widget with its name and its place, as the tool's fixed-size windows lay them out.
template <class W>
W* PlacedWidget(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// A button that Enter in an edit does not press.
inline QPushButton* PlacedButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = PlacedWidget<QPushButton>(parent, name, geometry);
    button->setAutoDefault(false);
    return button;
}
