#pragma once
// Our own drawings of the device models for the device picture dialog: a few 600 x 400 slides per
// model family (reader, positioning system, connection unit), labelled with the model's name.
#include <QImage>

#include <cstdint>
#include <vector>

inline constexpr int kDevicePictureWidth = 600;
inline constexpr int kDevicePictureHeight = 400;

// The slides of a device type code; none for a code without a presentation.
std::vector<QImage> DevicePresentationPictures(uint16_t typeCode);
