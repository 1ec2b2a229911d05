#pragma once

// The pictures of the sensor, switch and laser pages, drawn once on a canvas: the sensor modes and
// functions, the reader events that switch an output, the sensor and port symbols, the glyphs of the
// list buttons, the reflector and the polling speeds. Magenta is their transparent colour.

#include <QImage>

namespace plat {
class ImageList;
}

constexpr int SensorModePictures = 6;
constexpr int SensorFunctionPictures = 7;
constexpr int SwitchEventPictures = 10;

// 40 x 32 each, one per mode 0 to 5 (disabled, input to output, the four ways of two inputs).
void AddSensorModePictures(plat::ImageList& list);
// 40 x 32 each, one per function 0 to 6.
void AddSensorFunctionPictures(plat::ImageList& list);
// 32 x 24 each, one per event in bit order.
void AddSwitchEventPictures(plat::ImageList& list);
// 16 x 16 each: picture 0 points right (into a list), picture 1 left (out of it).
void AddListButtonPictures(plat::ImageList& list);

// 16 x 16 symbols, opaque on the given background.
QImage SensorSymbolPicture(const QColor& background);
QImage SwitchPortPicture(const QColor& background);
// The reflector on the laser monitor, size x size, opaque on the given background.
QImage LaserReflectorPicture(int size, const QColor& background);
// 25 x 25 glyphs of the reflector polling speeds: one chevron slow, two fast.
QImage LaserPollingPicture(bool fast, const QColor& background);
