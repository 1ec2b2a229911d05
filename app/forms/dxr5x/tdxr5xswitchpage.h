#pragma once

// The Switch page of the DXR 5x/6x forms: which reader events switch an output on and off, its
// inversion and pulse duration, drawn as a logic picture with a pulse diagram, and a palette of the
// events that slides in over the condition lists while the pointer is on them. A model with two
// outputs makes a page for each; members carry the first output's names, object names the page's.

#include "dxr5xpages.h"
#include "switchlogic.h"
#include "tformpage.h"

#include <QColor>
#include <QRect>

#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QScrollArea;
class QToolButton;
class TDragArrow;
class TImageToolButton;
class TZEB_CfgBit;
class TZEB_CfgNumeric;

namespace plat {
class ImageList;
class PictureWidget;
} // namespace plat

// What the models' switch pages differ in; the defaults are the readers'.
struct TSwitchPageModel {
    // The conditions in legend order; none: the ten reader events. At most FunctionCount.
    TSwitchConditions conditions;
    // The legend pictures, 32 x 24 each; none: the reader events'.
    void (*pictures)(plat::ImageList& list) = nullptr;
    // The pulse delay with its control and arrow.
    bool pulseDelay = true;
    // The key of the tab's caption and the port's hint; none: the output's group.
    const char* tabCaptionKey = nullptr;
    QRect legend{8, 14, 42, 306};
    int listHeight = 127;
    // Added to the lists' panels and scroll boxes.
    int listExtraWidth = 0;
    // The lists' tool bars and scroll boxes in the fieldbus colour; invalid: none.
    QColor listColour;
    // A list shows each condition on its own button (button n for condition n), closed up at the
    // top; else the set conditions take the first buttons.
    bool listButtonPerCondition = false;
    // The switching mode of a position limit (0 or 1) that the legend pictures of its conditions
    // follow; another value leaves them as they are.
    std::function<int(int limit)> limitSwitchMode;
};

class TDXR5xSwitchPage : public TFormPage {
    Q_OBJECT
public:
    static constexpr int FunctionCount = SwitchEventCount;

    // output: 0 for "switch.switch0" on the tab "Switch1".
    TDXR5xSwitchPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages, int output = 0,
                     TSwitchPageModel model = {});

    const int Output;
    const TSwitchPageModel Model;
    // The model's conditions, or the readers'.
    const TSwitchConditions& ConditionTable() const { return conditions_; }
    QGroupBox* Switch1GroupBox;
    plat::PictureWidget* Switch1Image;
    plat::PictureWidget* Switch1PortImage;
    plat::ImageList* SwitchFunctionImageList;
    plat::ImageList* SwitchListButtonImageList;
    // The palette: a button and a label per event in bit order.
    QFrame* Switch1FunctionPanel;
    QWidget* Switch1FunctionToolBar;
    std::array<TImageToolButton*, FunctionCount> Switch1FunctionToolButton;
    std::array<QLabel*, FunctionCount> Switch1FunctionLabel;
    // The two lists; their panels are their state markers.
    TStateMarker Switch1ActivationPanel;
    TStateMarker Switch1DeactivationPanel;
    QScrollArea* Switch1ActivationScrollBox;
    QScrollArea* Switch1DeactivationScrollBox;
    QWidget* Switch1ActivationToolBar;
    QWidget* Switch1DeactivationToolBar;
    std::array<TImageToolButton*, FunctionCount> Switch1ActivationToolButton;
    std::array<TImageToolButton*, FunctionCount> Switch1DeactivationToolButton;
    QLabel* Switch1ActivationPanelLabel;
    QLabel* Switch1DeactivationPanelLabel;
    // Add the chosen event to a list; remove the chosen condition from it.
    QToolButton* Switch1ActivationInputButton;
    QToolButton* Switch1ActivationOutputButton;
    QToolButton* Switch1DeactivationInputButton;
    QToolButton* Switch1DeactivationOutputButton;
    TZEB_CfgBit* Switch1SignalInvert;
    TZEB_CfgNumeric* Switch1PulseWidth;
    QLabel* Switch1PulseWidthUnit;
    plat::PictureWidget* Switch1PulseWidthArrow;
    // Bound and re-read, but no layout of this page shows them.
    TZEB_CfgNumeric* Switch1PulseDelay;
    plat::PictureWidget* Switch1PulseDelayArrow;
    TDragArrow* PulseWidthDrag;
    TDragArrow* PulseDelayDrag;

    TSwitchDiagramGeometry Geometry;

    // The page's state. The condition bit sets as the last display read them (the picture draws
    // them); the lists' choices (the display's bit sets until a list button is pressed, then that
    // button's bit, which remove takes); the palette's choice (the bit that add takes, 0 until the
    // first press); whether the palette is shown.
    unsigned ActivationBits = 0;
    unsigned DeactivationBits = 0;
    int ActivationListTag = 0;
    int DeactivationListTag = 0;
    int FunctionTag = 0;
    bool PaletteShown = true;

    // These act only with the page's tab sheet as sender. The display reads the controls and the
    // twenty conditions, marks the lists and repaints; nothing leaves it.
    virtual void DisplayPageSwitchExecute(QObject* sender);
    void PaintSwitchLogicExecute(QObject* sender);
    void SwitchZoomOutFunctionPanelExecute(QObject* sender);
    virtual void SwitchZoomInFunctionPanelExecute(QObject* sender);
    // Fills the list of the tool bar sender from its choice bits.
    void SwitchSetFunctionValueExecute(QObject* sender);

    // The palette's, the lists' and the four arrow buttons' clicks.
    void Switch1FunctionToolButton1Click(TImageToolButton* button);
    void Switch1ActivationInputButtonClick(QToolButton* button);
    void Switch1ActivationToolButton1Click(TImageToolButton* button);
    void Switch1DeactivationToolButton1Click(TImageToolButton* button);
    void Switch1ActivationOutputButtonClick();
    void Switch1DeactivationOutputButtonClick();
    // A pointer move over the picture, in its coordinates: leaving the lists' area hides the palette.
    void Switch1ImageMouseMove(QPoint pos);

    // An arrow to the place of its control's value (sender: that control).
    void SetSwitchPulseWidthArrowToActualPositionExecute(QObject* sender);
    void SetSwitchPulseDelayArrowToActualPositionExecute(QObject* sender);
    // The pulse-delay arrow's picture and leader on the logic picture (sender).
    void PaintSwitchPulseDelayExecute(QObject* sender);

protected:
    // Pointer moves over a list show the palette.
    bool eventFilter(QObject* watched, QEvent* event) override;

    const TDXR5xPages& pages_;

private:
    QString Name(const char* rest) const;
    // The bits of one list's set conditions, its marker showing their state.
    unsigned ReadConditions(bool activation, const TStateMarker& marker);
    void RemoveCondition(bool activation);
    void ChooseListEntry(bool activation, TImageToolButton* button);
    // The palette and arrow buttons shown at the left with the lists beside them, or the lists at the
    // left and the pulse controls shown.
    void PlacePalette(bool shown);
    // The pulse controls while the palette is hidden; never the pulse delay.
    void ShowPulseControls();
    // The legend pictures of the conditions on a position limit, by its switching mode.
    void ShowLimitPictures();
    int Conditions() const { return int(conditions_.size()); }
    void WatchPointer(QWidget* widget);

    const TSwitchConditions& conditions_;
    // The condition each list button shows, -1 for none.
    std::array<int, FunctionCount> activationCondition_{};
    std::array<int, FunctionCount> deactivationCondition_{};
};
