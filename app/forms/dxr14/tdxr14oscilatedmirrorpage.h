#pragma once

// The Oscillating mirror page of the DXR 14 form: the mirror's operate mode, the selected one of its
// eight angle areas with the area's start and stop angle, and the forward and backward times, drawn
// as the mirror with the selected area as a filled fan and one period of its motion.

#include "tformpage.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace plat {
class ImageList;
}

class TDXR14OscilatedMirrorPage : public TFormPage {
    Q_OBJECT
public:
    explicit TDXR14OscilatedMirrorPage(TGraphicConfigFormBase& form);

    QGroupBox* OscilatedMirrorGroupBox;
    plat::PictureWidget* OscilatedMirrorPaintImage;
    QLabel* OscilatedMirrorOperateModeLabel;
    TStateMarker OscilatedMirrorOperateModeErrorPanel;
    QToolButton* OscilatedMirrorOperateModeToolButton;
    QMenu* OscilatedMirrorOperateModePopupMenu;
    plat::ImageList* OscilatedMirrorOperateModeImageList;
    QLabel* OscilatedMirrorAngleAreaLabel;
    TStateMarker OscilatedMirrorAngleAreaErrorPanel;
    QLineEdit* OscilatedMirrorAngleAreaEdit;
    QToolButton* OscilatedMirrorAngleAreaDown;
    QToolButton* OscilatedMirrorAngleAreaUp;
    QLabel* OscilatedMirrorAreaXStartLabel;
    TStateMarker OscilatedMirrorAreaXStartErrorPanel;
    QLineEdit* OscilatedMirrorAreaXStart;
    QLabel* OscilatedMirrorAreaXStopLabel;
    TStateMarker OscilatedMirrorAreaXStopErrorPanel;
    QLineEdit* OscilatedMirrorAreaXStop;
    QLabel* OscilatedMirrorForwardTimeLabel;
    TStateMarker OscilatedMirrorForwardTimeErrorPanel;
    QLineEdit* OscilatedMirrorForwardTime;
    QLabel* OscilatedMirrorbackwardTimeLabel;
    TStateMarker OscilatedMirrorbackwardTimeErrorPanel;
    QLineEdit* OscilatedMirrorbackwardTime;
    QLabel* OscilatedMirrorForwardBackwardTimeUnit;

    // The operate mode's value of each menu item.
    static constexpr std::array<int, 4> ModeValues{0, 1, 2, 4};

    void DisplayPageOscilatedMirrorExecute();
    void PaintPageOscilatedMirrorExecute();
    // Leaving one of the five edits or Enter in it: its number (the minimum when empty), clamped.
    void ChangePageOscilatedMirrorControlExecute(QLineEdit* sender);
    void OscilatedMirrorAngleAreaUpDownClick(bool next);
    void OscilatedMirrorOperateModeMenuItem1Click(QAction* item);

private:
    // Shows one value on its edit with its mark; false when it lies outside its limits.
    bool ShowNumber(const VlCfgConfigLayout::Parameter& parameter, QLineEdit* edit, const TStateMarker& panel,
                    int shown);
};
