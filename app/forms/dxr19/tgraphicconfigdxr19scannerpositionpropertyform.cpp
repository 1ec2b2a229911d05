/*
 * Lays out the DXR 19 scanner position dialog as two tabs of numeric values under
 * oem_device.scn_pos, each tab beside a picture. The qav flag changes only the object name and the
 * coordinates' picture.
 */
#include "tgraphicconfigdxr19scannerpositionpropertyform.h"

#include "qt/picturewidget.h"
#include "tzeb_cfgnumeric.h"

#include <QTabWidget>

namespace {

constexpr int LabelWidth = 110;
constexpr int EditWidth = 70;
constexpr int Row = 30;
constexpr int PictureLeft = 244;

} // namespace

TGraphicConfigDXR19ScannerPositionPropertyForm::TGraphicConfigDXR19ScannerPositionPropertyForm(QWidget* parent,
                                                                                               bool qav)
    : TDXR19PropertyDialog(parent,
                           qav ? "GraphicConfigDXR19QAVScannerPositionPropertyForm"
                               : "GraphicConfigDXR19ScannerPositionPropertyForm",
                           QString(), QSize(480, 290))
{
    // The coordinates tab is added first and made current, so it is the tab that shows on open.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(10, 8, 460, 230);
    Koordinate = new QWidget;
    Koordinate->setObjectName("Koordinate");
    Angle = new QWidget;
    Angle->setObjectName("Angle");
    PageControl1->addTab(Koordinate, QStringLiteral("Coordinates"));
    PageControl1->addTab(Angle, QStringLiteral("Angle"));
    PageControl1->setCurrentWidget(Koordinate);

    // Places a value at the given row of a sheet, 12 + row * 30 from the top, with its unit placed
    // behind it; row 3 puts the Z coordinate at y 102.
    const auto value = [this](QWidget* sheet, const char* name, const std::string& path, const char* unit, int row) {
        auto* control = Bound<TZEB_CfgNumeric>(sheet, name, path, 4, 12 + row * Row, LabelWidth, EditWidth);
        UnitBehind(control, unit);
        return control;
    };
    const std::string angle = "oem_device.scn_pos.angle.";
    AngleAlpha = value(Angle, "AngleAlpha", angle + "alpha", "°", 0);
    AngleBeta = value(Angle, "AngleBeta", angle + "beta", "°", 1);
    AngleGamma = value(Angle, "AngleGamma", angle + "gamma", "°", 2);
    const std::string coordinate = "oem_device.scn_pos.coordinate.";
    KoordinateXOffset = value(Koordinate, "KoordinateXOffset", coordinate + "x_off", "mm", 0);
    KoordinateX = value(Koordinate, "KoordinateX", coordinate + "c_x", "mm", 1);
    KoordinateY = value(Koordinate, "KoordinateY", coordinate + "c_y", "mm", 2);
    KoordinateZ = value(Koordinate, "KoordinateZ", coordinate + "c_z", "mm", 3);
    // Both pictures start at x 244, right of the 4 + 110 + 70 = 184 taken by each label and edit.
    Image1 = Illustration(Angle, "Image1", "dxr19_scanner_angles.png", {PictureLeft, 8});
    // The QAV variant swaps only this picture.
    Image2 = Illustration(Koordinate, "Image2",
                          qav ? "dxr19qav_scanner_coordinates.png" : "dxr19_scanner_coordinates.png", {PictureLeft, 8});

    Caption(this, "CONFIGURATION", "oem_device.scn_pos");
    Caption(Angle, "CONFIGURATION", "oem_device.scn_pos.angle");
    Caption(Koordinate, "CONFIGURATION", "oem_device.scn_pos.coordinate");
}
