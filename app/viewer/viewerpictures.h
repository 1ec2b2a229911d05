#pragma once

#include <QImage>

namespace ViewerPictures {

// The viewer's tool pictures, 30 x 25 each, in action order: start, stop, zoom all, zoom in, zoom out,
// zoom area, options, exit. White is transparent.
QImage ToolStrip();
// Footer logos: the maker's (reader and positioning editions) and the firm's (TQ20 edition).
QImage MakerLogo();
QImage FirmLogo();

} // namespace ViewerPictures
