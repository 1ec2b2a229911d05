#pragma once

#include "qt/canvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace plat {

// A picture control with a persistent picture: the picture keeps what was drawn on it and is painted
// at the widget's top-left corner. Asking for the canvas schedules a repaint, so drawing through it
// shows. Mouse presses, moves (with or without a button) and releases are passed on with the buttons
// and modifiers held and the position in picture coordinates.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr);

    // Gives the picture a new size (the drawing so far is kept at the top-left, new area filled) and
    // the widget the same fixed size.
    void SetPictureSize(int width, int height, const QColor& fill = Qt::white);
    // Replaces the picture and sizes the widget to it.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return image_; }
    plat::Canvas& canvas();

    QSize sizeHint() const override { return image_.size(); }

signals:
    void mouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseUp(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    std::unique_ptr<plat::Canvas> canvas_;
};

} // namespace plat
