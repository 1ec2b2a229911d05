#include "tnewdevicetq20form.h"

namespace {

// The PB variant comes first although its code is the higher one.
const TNewDeviceModelForm::Model kModels[] = {
    {"TQ20 PB", 0x1202, ".\\parastd\\tq20pb\\TQ-20WNPBV*.std"},
    {"TQ20 SSI", 0x1201, ".\\parastd\\tq20ssi\\TQ-20WNSSIV*.std"},
};
const TNewDeviceModelForm::Family kFamily = {"TQ20", "label_dev_tq20_type", "label_dev_tq20_version", kModels, 2};

} // namespace

TNewDeviceTQ20Form::TNewDeviceTQ20Form(QWidget* parent)
    : TNewDeviceModelForm(kFamily, parent), NewDeviceTQ20GroupBox(ModelGroupBox), NewDeviceTQ20Type(ModelType),
      NewDeviceTQ20Version(ModelVersion)
{}
