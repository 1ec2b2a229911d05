#pragma once

// The Sensor page of the DXR 5x/6x forms: each switching input's mode, function, inversion and its
// four times, a block picture of the input path and a timing diagram whose arrows are dragged to set
// the times. A model gives the number of inputs (one above the other, 160 pixels apart) and the
// entries of its mode and function menus; the pictures are the plain drawings of sensordiagram.

#include "dxr5xpages.h"
#include "sensordiagram.h"
#include "tformpage.h"

#include <array>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class TDragArrow;
class TImageToolButton;
class TZEB_CfgBit;
class TZEB_CfgNumeric;

namespace plat {
class ImageList;
class PictureWidget;
} // namespace plat

struct TSensorPageModel {
    int inputs = 1;
    int modeItems = 2;
    int functionItems = 6;
};

// The widgets of one input; those of input n + 1 are named "Sensor<n + 1>...", as the first one's
// below. The times and their arrows, labels and units are in the diagram's order (TSensorTime).
struct TSensorInput {
    int index = 0; // of "sensor.sensor<index>"
    plat::PictureWidget* EnabledImage = nullptr;
    QLabel* EnabledImageLabel = nullptr;
    plat::PictureWidget* TimeImage = nullptr;
    TZEB_CfgBit* Inversion = nullptr;
    std::array<TZEB_CfgNumeric*, SensorTimeCount> Time{};
    std::array<QLabel*, SensorTimeCount> TimeLabel{};
    std::array<QLabel*, SensorTimeCount> TimeUnit{};
    std::array<plat::PictureWidget*, SensorTimeCount> Arrow{};
    std::array<TDragArrow*, SensorTimeCount> Drag{};
    QLabel* ModeLabel = nullptr;
    QLabel* FunctionLabel = nullptr;
    // Their picture index is the value shown; other pages read it.
    TImageToolButton* Mode = nullptr;
    TImageToolButton* Function = nullptr;
    QMenu* ModePopupMenu = nullptr;
    QMenu* FunctionPopupMenu = nullptr;
    TStateMarker ModeErrorPanel;
    TStateMarker FunctionErrorPanel;
    // The diagram's own geometry, so that a drag scales by the ranges of the diagram it is in.
    TSensorDiagramGeometry Geometry;
};

class TDXR5xSensorPage : public TFormPage {
    Q_OBJECT
public:
    TDXR5xSensorPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, TSensorPageModel model = {});

    const TSensorPageModel Model;
    QGroupBox* SensorGroupBox;
    plat::PictureWidget* SensorImage;
    plat::ImageList* SensorModeImageList;
    plat::ImageList* SensorFunctionImageList;
    // One per input; never resized after construction.
    std::vector<TSensorInput> Sensors;

    // The first input under its own names.
    plat::PictureWidget* Sensor1EnabledImage;
    QLabel* Sensor1EnabledImageLabel;
    plat::PictureWidget* Sensor1TimeImage;
    TZEB_CfgBit* Sensor1Inversion;
    TZEB_CfgNumeric* Sensor1DebounceTime;
    TZEB_CfgNumeric* Sensor1DelayOnTime;
    TZEB_CfgNumeric* Sensor1ActiveTime;
    TZEB_CfgNumeric* Sensor1DelayOffTime;
    QLabel* Sensor1ModeLabel;
    QLabel* Sensor1FunctionLabel;
    TImageToolButton* Sensor1Mode;
    TImageToolButton* Sensor1Function;
    QMenu* Sensor1ModePopupMenu;
    QMenu* Sensor1FunctionPopupMenu;
    plat::PictureWidget* Sensor1DebounceArrow;
    plat::PictureWidget* Sensor1DelayOnArrow;
    plat::PictureWidget* Sensor1ActiveArrow;
    plat::PictureWidget* Sensor1DelayOffArrow;
    TSensorDiagramGeometry& Geometry;

    // The mode markers are reset after each inversion is bound, the function markers at the end.
    void InitComponent() override;

    // Reads the times, mode and function of every input, marks them, enables what the mode allows
    // and repaints. Nothing leaves it.
    virtual void DisplayPageSensorExecute();
    // A menu entry writes its position as the value of its input's mode or function.
    void SensorModeMenuItemClick(QAction* item);
    void SensorFunctionMenuItemClick(QAction* item);
    // Both pictures of every input.
    void PaintSensorExecute();
    // The block picture of the input whose sensor symbol sender is.
    void PaintSensorLogicExecute(QObject* sender);
    // These act on the timing picture sender of an input. The debounce arrow to the place of its
    // value; the picture cleared to the form's colour; the whole diagram from the debounce arrow on.
    virtual void SetSensorDebounceArrowToActualPositionExecute(QObject* sender);
    virtual void ClearSensorTimeExecute(QObject* sender);
    virtual void PaintSensorDebounceTimeExecute(QObject* sender);
    // Brings the Control page forward.
    void Sensor1LinkToControlPageImageClick();

    // What a changed path below "SENSOR" redraws: an input's time repaints only its diagram.
    void RefreshSection(const std::string& path, bool& handled);

protected:
    const TDXR5xPages& pages_;

private:
    void BuildInput(TSensorInput& input);
    TSensorInput* InputOfTimeImage(const QObject* sender);
    TSensorInput* InputOfMenu(const QMenu* menu, bool mode);
    void MenuItemClick(QAction* item, bool mode);
    // The selections in order (every mode, then every function); a value that cannot be read ends
    // them all, keeping what was shown.
    void ShowSelections();
    void EnableInputs();
    void ClearPicture(plat::PictureWidget& picture);
    TSensorPictureColours Colours() const;
};
