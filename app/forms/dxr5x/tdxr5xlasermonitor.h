#pragma once

// The laser monitor of the DXR 6x forms and of the reflector assistant: in its group box a picture of
// the scan's scale with the reflector arrow above it and the laser-on and laser-off arrows below, the
// beam between on and off, the reflector picture and the three position fields with their leaders.
// Each user keeps its own monitor (and its own scale); the placing and painting are this one.

#include "laserscale.h"

#include <QObject>

class QGroupBox;
class QLabel;
class QWidget;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

class TDXR5xLaserMonitor : public QObject {
    Q_OBJECT
public:
    // The monitor box on parent at (left, top), 513 x 130.
    TDXR5xLaserMonitor(QWidget* parent, int left, int top);

    TLaserScale Scale;
    QGroupBox* LaserMonitorGroupBox;
    plat::PictureWidget* LaserImage;
    TZEB_CfgNumeric* LaserReflectorPosition;
    QLabel* LaserReflectorPositionUnit;
    TZEB_CfgNumeric* LaserOnPosition;
    QLabel* LaserOnPositionUnit;
    TZEB_CfgNumeric* LaserOffPosition;
    QLabel* LaserOffPositionUnit;
    plat::PictureWidget* LaserReflectorPositionArrow;
    plat::PictureWidget* LaserOnPositionArrow;
    plat::PictureWidget* LaserOffPositionArrow;
    plat::PictureWidget* LaserReflector;
    plat::PictureWidget* LaserBeam;
    QLabel* LaserBeamLabel;

    plat::PictureWidget* Arrow(TLaserArrow arrow) const;
    TZEB_CfgNumeric* Position(TLaserArrow arrow) const;

    // The reflector's field, unit, arrow and picture shown or hidden; a hidden reflector is not drawn.
    void ShowReflector(bool shown);
    bool ReflectorShown() const { return reflectorShown_; }

    // The arrow to the place of its field's value (the reflector picture follows its arrow).
    void PlaceArrow(TLaserArrow arrow);
    // The picture from where the arrows stand: scale, arrows and leaders, beam.
    void Paint();

private:
    QColor Background() const;
    void PaintArrow(TLaserArrow arrow, const QColor& colour, const QColor& background);

    bool reflectorShown_ = true;
};
