#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QObject>

#include <vector>

class QAction;
class QAbstractButton;

namespace plat {

class Canvas;

// A list of pictures of one fixed size, addressed by index, as menus, buttons, tab pages and trees
// take them. A picture of another size is cut or padded to the list's size. Pixels of the transparent
// colour (by default the colour of each picture's bottom-left pixel) are not drawn. Replacing a
// picture tells every action and button bound to its index, which then show the new one. A missing
// index draws nothing and gives a null picture.
class ImageList : public QObject {
    Q_OBJECT
public:
    ImageList(int width, int height, QObject* parent = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return int(images_.size()); }

    // An invalid colour takes each picture's bottom-left pixel.
    void SetTransparentColor(const QColor& color);
    QColor TransparentColor() const { return transparent_; }

    // Adds a picture and gives its index.
    int Add(const QImage& picture);
    // Adds a horizontal strip of pictures of the list's width; gives the number added.
    int AddStrip(const QImage& strip);
    // False for a missing index.
    bool Replace(int index, const QImage& picture);
    void Clear();

    // The picture as stored; null for a missing index.
    QImage Image(int index) const;
    // The picture with its transparent pixels made transparent; null for a missing index.
    QImage Masked(int index) const;
    QIcon Icon(int index) const;

    // Draws picture index at (x, y): the cell is first filled with the background colour when it is
    // valid, then the picture's pixels other than the transparent colour are drawn.
    void Draw(Canvas& canvas, int x, int y, int index, const QColor& background = QColor()) const;

    // The action or button shows the list's picture index from now on, also after Replace; binding
    // it again (to another index or list) replaces the earlier binding.
    void Bind(QAction* action, int index) const;
    void Bind(QAbstractButton* button, int index) const;
    // The index an action or button was last bound to; -1 when none.
    static int BoundIndex(const QObject* target);

signals:
    void changed(int index);

private:
    QImage Fit(const QImage& picture) const;

    int width_;
    int height_;
    QColor transparent_;
    std::vector<QImage> images_;
};

} // namespace plat
