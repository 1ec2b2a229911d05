/*
 * Holds one RGB32 image that is painted unscaled at the top-left and that fixes the widget's size,
 * so widget and picture coordinates coincide. Drawing goes through the canvas built over the
 * image, and mouse events are re-emitted as signals.
 */
#include "qt/picturewidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace plat {

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent), image_(1, 1, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    canvas_ = std::make_unique<plat::Canvas>(image_);
    setMouseTracking(true);
}

void PictureWidget::SetPictureSize(int width, int height, const QColor& fill)
{
    // Sizes below 1 become 1. A smaller size crops the old drawing, and a larger one shows the
    // fill colour on the new area.
    QImage next(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    next.fill(fill);
    QPainter p(&next);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = next;
    setFixedSize(image_.size());
    update();
}

void PictureWidget::SetPicture(const QImage& picture)
{
    // A null picture falls back to the 1 by 1 white image the constructor starts with.
    if (picture.isNull()) {
        image_ = QImage(1, 1, QImage::Format_RGB32);
        image_.fill(Qt::white);
    } else {
        image_ = picture.convertToFormat(QImage::Format_RGB32);
    }
    setFixedSize(image_.size());
    update();
}

plat::Canvas& PictureWidget::canvas()
{
    // The repaint is scheduled before the caller draws, so what it draws in the same event shows
    // at that paint.
    update();
    return *canvas_;
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->button(), event->buttons(), event->modifiers(), event->position().toPoint());
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(event->button(), event->buttons(), event->modifiers(), event->position().toPoint());
}

} // namespace plat
