#pragma once

// The scanner position of a DXR 19: its coordinates and angles, each on a tab beside a picture of
// what they measure. The DXR 19 QAV's dialog differs only in the coordinates' picture.

#include "tdxr19propertydialog.h"

class QTabWidget;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

class TGraphicConfigDXR19ScannerPositionPropertyForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR19ScannerPositionPropertyForm(QWidget* parent = nullptr)
        : TGraphicConfigDXR19ScannerPositionPropertyForm(parent, false)
    {}

    QTabWidget* PageControl1;
    QWidget* Koordinate;
    QWidget* Angle;
    TZEB_CfgNumeric* AngleAlpha;
    TZEB_CfgNumeric* AngleBeta;
    TZEB_CfgNumeric* AngleGamma;
    TZEB_CfgNumeric* KoordinateXOffset;
    TZEB_CfgNumeric* KoordinateX;
    TZEB_CfgNumeric* KoordinateY;
    TZEB_CfgNumeric* KoordinateZ;
    plat::PictureWidget* Image1;
    plat::PictureWidget* Image2;

protected:
    TGraphicConfigDXR19ScannerPositionPropertyForm(QWidget* parent, bool qav);
};

class TGraphicConfigDXR19QAVScannerPositionPropertyForm : public TGraphicConfigDXR19ScannerPositionPropertyForm {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR19QAVScannerPositionPropertyForm(QWidget* parent = nullptr)
        : TGraphicConfigDXR19ScannerPositionPropertyForm(parent, true)
    {}
};
