#pragma once

// A tool button that shows one picture of an image list by its index, as the forms' drop-down
// selectors and condition lists do: the index is the button's state (a page reads a value back from
// it), and an index the list lacks shows no picture.

#include <QToolButton>

namespace plat {
class ImageList;
}

class TImageToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit TImageToolButton(QWidget* parent = nullptr);

    // The list is borrowed; the button takes its picture size.
    void SetImages(const plat::ImageList* images);
    int ImageIndex() const { return index_; }
    void SetImageIndex(int index);

private:
    void ShowPicture();

    const plat::ImageList* images_ = nullptr;
    int index_ = -1;
};
