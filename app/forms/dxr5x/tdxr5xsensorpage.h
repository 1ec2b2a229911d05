#pragma once

// The Sensor page of the DXR 5x/6x forms: a switching input's mode, function, inversion and its four
// times, a block picture of the input path and a timing diagram whose arrows are dragged to set the
// times.

#include "dxr5xpages.h"
#include "tformpage.h"

#include <array>

class QGroupBox;
class QLabel;
class QMenu;
class QToolButton;
class TZEB_CfgBit;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

// Pixels of the timing diagram, from the sizes of its picture and arrows. The drawing moves the
// debounce range and the starts of the later ranges to where the arrows before them stand.
struct TSensorDiagramGeometry {
    int SensorTimeGap = 5;
    int SensorTimeTop = 12;
    int SensorTimeHighY = 25;
    int SensorTimeLowY = 0;
    int SensorDebounceStart = 15;
    int SensorDebounceWidth = 0;
    int SensorDebounceMarkY = 0;
    int SensorDelayOnStart = 0;
    int SensorDelayOnWidth = 0;
    int SensorDelayOnMarkY = 0;
    int SensorSignalOffset = 10;
    int SensorSignalStart = 0;
    int SensorSignalWidth = 0;
    int SensorSignalMarkY = 0;
    int SensorDelayOffStart = 0;
    int SensorDelayOffWidth = 0;
    int SensorDelayOffMarkY = 0;

    // Of a timing picture width x height and a delay-on arrow arrowHeight high.
    static TSensorDiagramGeometry Of(int width, int height, int arrowHeight);
};

class TDXR5xSensorPage : public TFormPage {
    Q_OBJECT
public:
    static constexpr int ModeItems = 2;

    // functionItems: the entries of the function menu the model offers.
    TDXR5xSensorPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, int functionItems = 6);

    QGroupBox* SensorGroupBox;
    plat::PictureWidget* SensorImage;
    plat::PictureWidget* Sensor1EnabledImage;
    QLabel* Sensor1EnabledImageLabel;
    plat::PictureWidget* Sensor1TimeImage;
    TZEB_CfgBit* Sensor1Inversion;
    TZEB_CfgNumeric* Sensor1DebounceTime;
    TZEB_CfgNumeric* Sensor1DelayOnTime;
    TZEB_CfgNumeric* Sensor1ActiveTime;
    TZEB_CfgNumeric* Sensor1DelayOffTime;
    QLabel* Sensor1DebounceTimeLabel;
    QLabel* Sensor1DelayOnTimeLabel;
    QLabel* Sensor1ActiveTimeLabel;
    QLabel* Sensor1DelayOffTimeLabel;
    QLabel* Sensor1ModeLabel;
    QLabel* Sensor1FunctionLabel;
    QToolButton* Sensor1Mode;
    QToolButton* Sensor1Function;
    QMenu* Sensor1ModePopupMenu;
    QMenu* Sensor1FunctionPopupMenu;
    TStateMarker Sensor1ModeErrorPanel;
    TStateMarker Sensor1FunctionErrorPanel;
    plat::PictureWidget* Sensor1DebounceArrow;
    plat::PictureWidget* Sensor1ActiveArrow;
    plat::PictureWidget* Sensor1DelayOnArrow;
    plat::PictureWidget* Sensor1DelayOffArrow;

    TSensorDiagramGeometry Geometry;

    // The mode marker is reset after the inversion is bound, the function marker at the end.
    void InitComponent() override;

    virtual void DisplayPageSensorExecute();
    // The four diagram steps the refresh of a changed time runs; sender is the timing picture.
    virtual void SetSensorDebounceArrowToActualPositionExecute(QObject* sender);
    virtual void ClearSensorTimeExecute(QObject* sender);
    virtual void PaintSensorDebounceTimeExecute(QObject* sender);

    // What a changed path below "SENSOR" redraws.
    void RefreshSection(const std::string& path, bool& handled);

protected:
    const TDXR5xPages& pages_;
};
