#pragma once

// The Sensor page of the DXR 5x/6x forms: each switching input's mode, function, inversion and its
// four times, a block picture of the input path and a timing diagram whose arrows are dragged to set
// the times. A model gives the number of inputs (one above the other, 160 pixels apart) and the
// entries of its mode and function menus; the pictures are the plain drawings of sensordiagram.

#include "dxr5xpages.h"
#include "sensordiagram.h"
#include "tformpage.h"

#include <QColor>
#include <QPoint>
#include <QRect>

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

// Where the first input's widgets stand in the group (the second input's 160 pixels lower).
struct TSensorPageLayout {
    QRect groupBox{10, 6, 532, 333};
    QRect image{2, 15, 528, 316};
    QRect timeImage{210, 51, 215, 84};
    QPoint enabledImage{5, 87};
    QPoint enabledImageLabel{4, 72};
    QPoint inversion{3, 10};
    int inversionCaption = 150;
    QPoint modeLabel{108, 18};
    QPoint functionLabel{452, 18};
    // The marker panels, each with its selector button.
    QRect modePanel{113, 72, 64, 44};
    QRect functionPanel{457, 72, 64, 44};
    QRect selector{20, 2, 42, 40};
    QPoint markerImage{3, 14};
    // By time in the diagram's order.
    std::array<QPoint, SensorTimeCount> time{QPoint(206, 34), QPoint(206, 125), QPoint(322, 34), QPoint(322, 125)};
    std::array<QRect, SensorTimeCount> timeLabel{QRect(188, 18, 130, 15), QRect(188, 154, 130, 15),
                                                 QRect(335, 18, 110, 15), QRect(352, 154, 110, 15)};
    std::array<QPoint, SensorTimeCount> timeUnit{QPoint(293, 45), QPoint(293, 135), QPoint(409, 45), QPoint(409, 135)};
    int arrowLeft = 248;
    std::array<int, SensorTimeCount> arrowTop{65, 112, 65, 112};
};

// What the models' sensor pages differ in. Menu entries are named by the last part of their
// language key; an empty list of values makes each entry write its position, and any value then shows
// the picture of that number. With values, a value marks its entry and shows its picture, and a value
// no entry has leaves the button as it was.
struct TSensorPageModel {
    // The readers' models name only these three.
    TSensorPageModel(int inputs = 1, int modeItems = 2, int functionItems = 6)
        : inputs(inputs), modeItems(modeItems), functionItems(functionItems)
    {}

    int inputs;
    int modeItems;
    int functionItems;
    std::vector<const char*> functionNames;
    std::vector<int> functionValues;
    // The function pictures, 40 x 32 each; none: those of the readers.
    void (*functionPictures)(plat::ImageList& list) = nullptr;
    TSensorPageLayout layout;
    TSensorLogicStyle logic;
    // The selectors' tool bar colour of the fieldbus models; invalid: none.
    QColor selectorColour;
    // The function marker keeps its design look (error) until the first display marks it.
    bool functionMarkerUntilShown = false;
    // A value that the menu does not offer still shows its picture (where the list has one); else
    // such a value shows none.
    bool picturesBeyondMenu = true;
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
    // The function entry of a value, or -1.
    int EntryOfValue(int value) const;
    // The selections in order (every mode, then every function); a value that cannot be read ends
    // them all, keeping what was shown.
    void ShowSelections();
    void EnableInputs();
    void ClearPicture(plat::PictureWidget& picture);
    TSensorPictureColours Colours() const;
};
