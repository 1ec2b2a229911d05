/*
 * Keeps a borrowed image list and an index, and redraws the icon after either changes; without a
 * list the button shows an empty icon.
 */
#include "timagetoolbutton.h"

#include "qt/imagelist.h"

TImageToolButton::TImageToolButton(QWidget* parent) : QToolButton(parent) {}

void TImageToolButton::SetImages(const plat::ImageList* images)
{
    images_ = images;
    if (images_)
        setIconSize(QSize(images_->Width(), images_->Height()));
    ShowPicture();
}

void TImageToolButton::SetImageIndex(int index)
{
    index_ = index;
    ShowPicture();
}

void TImageToolButton::ShowPicture()
{
    setIcon(images_ ? images_->Icon(index_) : QIcon());
}
