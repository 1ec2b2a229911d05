/*
 * Supplies the KMV model table to TNewDeviceModelForm and exposes the base form's group box and
 * combos under KMV names.
 */
#include "tnewdevicekmvform.h"

namespace {

const TNewDeviceModelForm::Model kModels[] = {
    {"KMV   44", 0x441, ".\\parastd\\kmv44\\KMV44V*.std"},
    {"KMV   47", 0x471, ".\\parastd\\kmv47\\KMV47V*.std"},
};
// The count of 2 must match kModels, because the base form indexes models below it.
const TNewDeviceModelForm::Family kFamily = {"KMV", "label_dev_kmv_type", "label_dev_kmv_version", kModels, 2};

} // namespace

TNewDeviceKMVForm::TNewDeviceKMVForm(QWidget* parent)
    : TNewDeviceModelForm(kFamily, parent), NewDeviceKMVGroupBox(ModelGroupBox), NewDeviceKMVType(ModelType),
      NewDeviceKMVVersion(ModelVersion)
{}
