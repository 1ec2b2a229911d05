#pragma once

// How the positioning forms configure the sensor and switch pages they share with the readers' forms:
// one input with the positioning functions, the block picture's places, and the eight switching
// conditions of the position limits and the measurement errors. The fieldbus models have larger
// selector panels and lists, painted in their colour.

#include "kmvformmodel.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"

#include <functional>

TSensorPageModel KMVSensorPageModel(const TKMVFormModel& model);

// limitSwitchMode gives the switching mode of limit 0 or 1 as the Monitoring page shows it.
TSwitchPageModel KMVSwitchPageModel(const TKMVFormModel& model, std::function<int(int limit)> limitSwitchMode);
