#pragma once

// The Sensor page of the older-generation reader forms: the two switching inputs, each enabled or
// not, inverted or not, with a debounce and a switch-off delay set on a track bar coupled to an edit,
// and a timing picture per sensor. The link picture at the right leads to the page that uses the
// sensor.

#include "dxr14pages.h"
#include "tformpage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

class TDXR14SensorPage : public TFormPage {
    Q_OBJECT
public:
    // A track bar with the edit beside it, holding one parameter.
    struct TimePair {
        TStateMarker panel;
        QSlider* trackBar = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* label = nullptr;
        QLabel* unit = nullptr;
    };
    struct Sensor {
        QGroupBox* groupBox = nullptr;
        plat::PictureWidget* image = nullptr;
        plat::PictureWidget* enabledImage = nullptr;
        QCheckBox* enabled = nullptr;
        QLabel* enabledLabel = nullptr;
        TStateMarker enabledPanel;
        QCheckBox* invertSignal = nullptr;
        QLabel* invertSignalLabel = nullptr;
        TStateMarker invertSignalPanel;
        TimePair debounce;
        TimePair delayOff;
        plat::PictureWidget* link = nullptr;
    };

    TDXR14SensorPage(TGraphicConfigFormBase& form, const TDXR14Pages& pages, const TDXR14Profile& profile);

    // Sensor 1 and sensor 2 (Sensor1..., Sensor2... as the design names them).
    std::array<Sensor, 2> Sensors;

    void InitLanguage() override;

    void DisplayPageSensorExecute();
    void PaintSensorLogicExecute();
    // The user moved a track bar: clamped into the parameter's limits, shown in the edit, committed.
    void TrackBarChange(TimePair& pair);
    // Leaving an edit (or Enter): the typed time, or the minimum when empty, moves the track bar;
    // a change commits.
    void EditExit(TimePair& pair);

private:
    void DisplaySensor(Sensor& sensor);
    void DisplayTime(const Sensor& sensor, TimePair& pair);

    const TDXR14Pages& pages_;
    const TDXR14Profile& profile_;
};
