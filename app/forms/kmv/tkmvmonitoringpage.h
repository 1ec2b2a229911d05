#pragma once

// The Monitoring page of the positioning forms: the min/max function and two position limits, each
// limit with its switching mode, value and hysteresis and a picture of how it switches.

#include "kmvpages.h"
#include "tformpage.h"

#include <array>

class QGroupBox;
class QLabel;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

// The controls of one limit, named "MonitoringLimit<n>..." as the first one's member names say.
struct TKMVLimit {
    QGroupBox* GroupBox = nullptr;
    TZEB_CfgCombo* Enabled = nullptr;
    TZEB_CfgCombo* Mode = nullptr;
    TZEB_CfgNumeric* Value = nullptr;
    QLabel* Unit = nullptr;
    TZEB_CfgNumeric* Hysterese = nullptr;
    QLabel* HystereseUnit = nullptr;
    plat::PictureWidget* Image = nullptr;
};

class TKMVMonitoringPage : public TFormPage {
    Q_OBJECT
public:
    TKMVMonitoringPage(TGraphicConfigFormBase& form, const TKMVPages& pages);

    QGroupBox* MonitoringMinMaxFunctionGroupBox;
    TZEB_CfgCombo* MonitoringMinMaxMode;
    TZEB_CfgNumeric* MonitoringMinMaxDuration;
    QLabel* MonitoringMinMaxDurationUnit;
    // Limit 1 and limit 2.
    std::array<TKMVLimit, 2> Limit;

    // Shows the duration for the mode that uses it, stacks the limit boxes under the min/max box,
    // enables each limit's controls while it is on and repaints both pictures. Nothing leaves it;
    // without a configuration manager the page stays as it was.
    virtual void DisplayPageMonitoringExecute();
    // The picture of the limit whose image sender is.
    void PaintPageMonitoringExecute(QObject* sender);
};
