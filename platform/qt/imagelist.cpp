/*
 * Keeps pictures of one cell size and hands them out as stored images, masked images, icons or
 * drawings on a Canvas. Add, AddStrip and Replace pass every picture through Fit, so each stored
 * image has exactly the list's size; Masked then keys out the transparent colour, and Icon and
 * Draw build on Masked. Each change emits changed with the affected index, and the connections
 * made by Bind listen for it to refresh an action's or button's icon.
 */
#include "qt/imagelist.h"

#include "qt/canvas.h"

#include <QAbstractButton>
#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVariant>

namespace plat {

ImageList::ImageList(int width, int height, QObject* parent) : QObject(parent), width_(width), height_(height) {}

void ImageList::SetTransparentColor(const QColor& color)
{
    transparent_ = color;
    // Every stored picture may mask differently under the new colour, so each index is reported.
    for (int i = 0; i < Count(); ++i)
        emit changed(i);
}

QImage ImageList::Fit(const QImage& picture) const
{
    // A larger picture is cut at the right and bottom, since it is drawn at the origin of a
    // fixed-size cell; a smaller one leaves padding there.
    QImage fitted(width_, height_, QImage::Format_RGB32);
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    // Padding takes the bottom-left colour, so that it counts as transparent by default.
    fitted.fill(source.isNull() ? QColor(Qt::white) : QColor(source.pixel(0, source.height() - 1)));
    QPainter p(&fitted);
    p.drawImage(0, 0, source);
    return fitted;
}

int ImageList::Add(const QImage& picture)
{
    images_.push_back(Fit(picture));
    emit changed(Count() - 1);
    return Count() - 1;
}

int ImageList::AddStrip(const QImage& strip)
{
    if (strip.isNull() || width_ <= 0)
        return 0;
    const int n = strip.width() / width_;
    for (int i = 0; i < n; ++i)
        Add(strip.copy(i * width_, 0, width_, height_));
    return n;
}

bool ImageList::Replace(int index, const QImage& picture)
{
    if (index < 0 || index >= Count())
        return false;
    images_[std::size_t(index)] = Fit(picture);
    emit changed(index);
    return true;
}

void ImageList::Clear()
{
    const int n = Count();
    images_.clear();
    // Indices that no longer exist are still reported, so bound targets fetch a null icon and show
    // none.
    for (int i = 0; i < n; ++i)
        emit changed(i);
}

QImage ImageList::Image(int index) const
{
    if (index < 0 || index >= Count())
        return QImage();
    return images_[std::size_t(index)];
}

QImage ImageList::Masked(int index) const
{
    const QImage source = Image(index);
    if (source.isNull())
        return source;
    QImage masked = source.convertToFormat(QImage::Format_ARGB32);
    // Alpha is ignored on both sides of the comparison; with no colour set, a white bottom-left
    // pixel gives the key 0xFFFFFF and every white pixel becomes fully transparent (0).
    const QRgb key = (transparent_.isValid() ? transparent_.rgb() : source.pixel(0, source.height() - 1)) & 0xFFFFFFu;
    for (int y = 0; y < masked.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == key)
                line[x] = 0;
    }
    return masked;
}

QIcon ImageList::Icon(int index) const
{
    const QImage masked = Masked(index);
    return masked.isNull() ? QIcon() : QIcon(QPixmap::fromImage(masked));
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index, const QColor& background) const
{
    const QImage masked = Masked(index);
    if (masked.isNull())
        return;
    if (background.isValid()) {
        QPainter p(&canvas.Image());
        p.fillRect(x, y, width_, height_, background);
    }
    canvas.Draw(x, y, masked);
}

namespace {

constexpr const char* BoundListProperty = "imageList";
constexpr const char* BoundIndexProperty = "imageListIndex";

const ImageList* BoundList(const QObject* target)
{
    // A target that was never bound has no property, which converts to 0 and so matches no list.
    return reinterpret_cast<const ImageList*>(target->property(BoundListProperty).value<quintptr>());
}

// Sets the picture now and again whenever the list replaces it, for as long as the target lives and
// stays bound to that list; one connection per target and list, so that binding again moves it.
template <typename Target>
void BindIcon(const ImageList* list, Target* target, int index)
{
    // A target already bound to this list keeps its single connection and only its index property
    // changes; a target moved from another list gets a new connection, and the old one stops
    // acting because its lambda checks the bound list.
    const bool connected = BoundList(target) == list;
    target->setProperty(BoundListProperty, QVariant::fromValue(reinterpret_cast<quintptr>(list)));
    target->setProperty(BoundIndexProperty, index);
    target->setIcon(list->Icon(index));
    if (connected)
        return;
    QPointer<Target> guarded(target);
    // The connection ends with the target as its context, and the lambda still checks the
    // QPointer, the bound list and the bound index on each signal.
    QObject::connect(list, &ImageList::changed, target, [list, guarded](int changedIndex) {
        if (guarded && BoundList(guarded) == list && ImageList::BoundIndex(guarded) == changedIndex)
            guarded->setIcon(list->Icon(changedIndex));
    });
}

} // namespace

int ImageList::BoundIndex(const QObject* target)
{
    const QVariant index = target ? target->property(BoundIndexProperty) : QVariant();
    return index.isValid() ? index.toInt() : -1;
}

void ImageList::Bind(QAction* action, int index) const
{
    BindIcon(this, action, index);
}

void ImageList::Bind(QAbstractButton* button, int index) const
{
    // The button shows the icon at the list's cell size.
    button->setIconSize(QSize(width_, height_));
    BindIcon(this, button, index);
}

} // namespace plat
