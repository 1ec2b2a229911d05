#pragma once

// The Laser page of the DXR 6x forms: the laser mode, the laser monitor whose arrows set the laser-on
// and laser-off positions and the reflector position, the reflector polling speed and the reflector
// polling settings (a model may have no reflector characters). The on position is kept 4 units below
// the off position.

#include "dxr5xpages.h"
#include "laserscale.h"
#include "tformpage.h"

#include <array>

class QGroupBox;
class QLabel;
class QToolButton;
class TDragArrow;
class TDXR5xLaserMonitor;
class TZEB_CfgChar;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

class TDXR5xLaserPage : public TFormPage {
    Q_OBJECT
public:
    // Whether the reflector polling sends a character when the reflector is found and lost.
    enum class ReflectorCharacters { Present, Absent };

    TDXR5xLaserPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages,
                    ReflectorCharacters characters = ReflectorCharacters::Present);

    QGroupBox* LaserGroupBox;
    TZEB_CfgCombo* LaserMode;
    // The monitor with the position fields, arrows, reflector and beam.
    TDXR5xLaserMonitor* Monitor;
    QGroupBox* LaserAutoreflactPollingModeGroupBox;
    QToolButton* LaserAutoreflactPollingModeSlow;
    QToolButton* LaserAutoreflactPollingModeFast;
    QLabel* LaserAutoreflactPollingModeSlowLabel;
    QLabel* LaserAutoreflactPollingModeFastLabel;
    QGroupBox* LaserPeflectorPollingGroupBox;
    TZEB_CfgNumeric* LaserDebounceScans;
    QLabel* LaserDebounceScansUnit;
    // With the reflector characters only, else null.
    TZEB_CfgChar* LaserReflectorPollingDetectCharacter = nullptr;
    TZEB_CfgChar* LaserReflectorPollingNotDetectCharacter = nullptr;
    // Reflector, on, off.
    std::array<TDragArrow*, 3> Drag{};

    // Tab mark, the controls re-read, the reflector parts by the mode, the polling speed, arrows and
    // monitor. Nothing leaves it.
    virtual void DisplayPageLaserExecute();
    // The arrow sender to the place of its value.
    void SetLaserArrowsExecute(QObject* sender);
    void PaintLaserMonitorExecute();
    // A changed on or off position keeps the 4 units, then goes to the central change entry.
    void LaserOnPositionComponentChange();
    void LaserOffPositionComponentChange();
    // The slow or fast button (sender) writes its laser mode.
    void LaserAutoreflactPollingModeSlowClick(QObject* sender);

protected:
    const TDXR5xPages& pages_;

private:
    void KeepGap(TLaserArrow arrow);

    // Set while the page display runs: what it shows is never written.
    bool displaying_ = false;
};
