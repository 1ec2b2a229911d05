#pragma once

// The pictures of the positioning forms, drawn once: the band under the Logging diagram, the icons
// of the output module functions and the TQ20 forms' state pictures of their controls. Magenta is
// the transparent colour of the lists.

#include <QColor>
#include <QImage>

namespace plat {
class ImageList;
}

// The measuring band, opaque on background.
QImage KMVBandPicture(int width, int height, const QColor& background);

// 21 pictures of 25 x 25: 0 to 10 empty, 11 to 20 the output functions from output_position to
// polling_state.
constexpr int KMVOutputFunctionPictures = 21;
void AddKMVOutputFunctionPictures(plat::ImageList& list);

// 3 pictures of 16 x 16: none, out of range, differs from the standard value.
void AddKMVStatusPictures(plat::ImageList& list);

// 7 pictures of 40 x 32, the sensor functions: none, preset, min/max reset, position hold, start and
// stop of a measurement, teach-in of limit 1 and of limit 2.
void AddKMVSensorFunctionPictures(plat::ImageList& list);

// 12 pictures of 32 x 24, the switching conditions: limit 1 crossed falling, touched from above,
// crossed rising, touched from below; limit 2 crossed rising, touched from below, crossed falling,
// touched from above; a measuring area error, none, a measured value error, none.
void AddKMVSwitchConditionPictures(plat::ImageList& list);
