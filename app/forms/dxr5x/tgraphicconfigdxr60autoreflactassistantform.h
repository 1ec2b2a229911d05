#pragma once

// The auto reflector activation assistant of the DXR 6x readers: the laser mode, the on, off and
// reflector positions on the laser monitor, and a reflector search, set live on the connected
// reader. Every change goes to the reader at once; the project takes the values only when the
// opener runs SaveActualValuesExecute after OK.
//
//   shown -> four queries -> idle <-> searching (50 ms ticks of "JLR?" until 4 equal readings or Stop)
//   any failed exchange: the lost connection reported, the dialog closed (at the opening: Tag 0xffff)

#include "laserscale.h"
#include "tpropertydialogbase.h"

#include <memory>
#include <optional>

class QGroupBox;
class QTimer;
class TDXR5xLaserMonitor;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;
enum class TLaserCommand;

namespace plat {
class CursorGuard;
class PictureWidget;
} // namespace plat

class TGraphicConfigDXR60AutoReflActAssistantForm : public TPropertyDialogBase {
    Q_OBJECT
public:
    // The Tag of a dialog whose reader did not answer when it opened: no closing command follows.
    static constexpr int NoReaderTag = 0xffff;
    static constexpr int SearchInterval = 50;
    // Equal readings in a row beyond this end the search.
    static constexpr int EqualReadingsToStop = 3;
    static constexpr int HeightWithReflector = 310;
    static constexpr int HeightWithoutReflector = 250;

    explicit TGraphicConfigDXR60AutoReflActAssistantForm(QWidget* parent = nullptr);
    ~TGraphicConfigDXR60AutoReflActAssistantForm() override;

    // The opener's laser mode; NoReaderTag after a failed opening.
    int Tag = 0;
    bool Initialising = true;
    int EqualReadingCount = 0;

    TZEB_CfgCombo* LaserMode;
    TDXR5xLaserMonitor* Monitor;
    QGroupBox* LaserCommandSearchGroupBox;
    QPushButton* ButtonSearch;
    QPushButton* ButtonStop;
    QTimer* ReflectorSearchTimer;

    // The mode, the reflector, on and off positions: a query without sender, the set of the
    // sender's value with one. A failure leaves the control disabled and goes on to the caller.
    void SendCommandLaserModeExecute(QObject* sender);
    void SendCommandReflectorPositionExecute(QObject* sender);
    void SendCommandLaserOnPositionExecute(QObject* sender);
    void SendCommandLaserOffPositionExecute(QObject* sender);
    void SendCommandStartSearchReflectorExecute();
    // Mode 1 hides the reflector and the search, and the window shrinks.
    void InitFormLaderModeExecute();
    void SetLaserArrowsExecute(QObject* sender);
    void PaintLaserMonitorExecute();

    void StartAutoSearchExecute();
    void ReflectorSearchTimerTimer();
    void StopAutoSearchExecute(QObject* sender);

    // The arrows (and the reflector picture): a drag moves only the arrow; the release sets the value.
    void LaserReflectorPositionArrowMouseMove(plat::PictureWidget* arrow, Qt::MouseButtons buttons, int x);
    void LaserOnPositionArrowMouseUp(plat::PictureWidget* arrow);

protected:
    // The first showing: the controls, the four queries, the arrows and the monitor.
    void InitExecute(QObject* sender) override;
    void InitControlExecute(QObject* sender) override;
    // A value change while writing is off: the arrows and the monitor follow and the reader is told.
    void EditStep(TZEB_CfgBase* sender) override;
    std::vector<TZEB_CfgBase*> CommitOrder() const override;
    // Every end stops the search first.
    void done(int result) override;

private:
    void SendCommand(TLaserCommand which, TZEB_CfgBase* control, plat::PictureWidget* arrow, QObject* sender);
    // The lost connection reported through the hub, then the dialog closed.
    void ConnectionLost();
    void StopSearchTimer();
    void EnableSearchControls(bool enabled);
    TLaserArrow ArrowOf(const QObject* arrow) const;

    std::unique_ptr<plat::CursorGuard> searchCursor_;
    bool ticking_ = false;
};
