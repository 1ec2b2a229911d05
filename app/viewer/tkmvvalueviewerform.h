#pragma once

#include "mscthread.h"
#include "protocol/ptkdxrframe.h"
#include "tzeb_graph.h"
#include "viewersettings.h"

#include "tdialogbase.h"

#include <QElapsedTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NotificationMsgBase;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class QToolButton;
namespace plat {
class ImageList;
}

// The live position window of the positioning editions. While it measures, every frame the device
// sends is one position value: shown as a number and appended to a plot of the newest N values.
//
//   show --> start ("MMT0100") --> measuring --Stop--> stopped --Start--> measuring ...
//   close (Exit, close box, Escape) --> stop ("MM-")
//
// Frames come through the notification hub on the serial read thread. The callback only parses the
// value and appends the point under "graph-lock"; the GUI thread takes the points in one exchange and
// trims, scales and draws outside the lock: on its 50 ms timer, and, so that a value shows while it is
// new, one frame after the first point that found the list empty.
class TKMVValueViewerForm : public TDialogBase {
    Q_OBJECT
public:
    static constexpr const char* kNotificationName = "KMVGraphicValueViewer";
    static constexpr const char* kPolygon = "values";
    static constexpr const char* kStartCommand = "MMT0100";
    static constexpr const char* kStopCommand = "MM-";
    static constexpr int kTimerIntervalMs = 50;
    // The least time between two passes that arriving points ask for.
    static constexpr int kFrameMs = 16;
    // A y spread above this many units rescales the Y axis to the window.
    static constexpr int64_t kYScaleSpread = 10;

    // viewerKey: the edition's settings key of the viewer; edition 1 reader, 2 positioning, 3 TQ20.
    TKMVValueViewerForm(const std::string& viewerKey, uint8_t edition, QWidget* parent = nullptr);
    ~TKMVValueViewerForm() override;

    // The viewer the notification callback feeds; null when none is open.
    static TKMVValueViewerForm* Current() { return current_.load(); }

    // Handlers, named after their events and actions.
    void FormShow();
    void FormClose();
    void FormResize();
    void InitExecute();
    void GetRegistryOptionsExecute();
    void GetRegistryRefreshOptionsExecute();
    void SetRegistryOptionsExecute();
    void RegisterNotificationExecute();
    void UnRegisterNotificationExecute();
    void MeasurementStartExecute();
    void MeasurementStopExecute();
    void MeasurementZoomAllExecute();
    void MeasurementZoomInExecute();
    void MeasurementZoomOutExecute();
    void MeasurementZoomAreaExecute();
    void OptionsExecute();
    void ExitExecute();
    void timer_Timer();
    void graph_Action(QObject* sender, TButtonAction& action, bool status);

    // The receiving side, on the posting thread.
    static void OnPositionNotification(const NotificationMsgBase* message);
    static void AppendPositionValue(TKMVValueViewerForm* viewer, int value);

    bool Measuring() const { return measuring_.load(); }
    uint32_t PointCounter();

    QMenuBar* ViewerValueGraphicMenu;
    QMenu* ViewerMenu;
    QMenu* ZoomMenu;
    QAction *MeasurementStart, *MeasurementStop, *MeasurementZoomAll, *MeasurementZoomIn, *MeasurementZoomOut,
        *MeasurementZoomArea, *Options, *Exit;
    plat::ImageList* ViewerValueGraphicImageList;
    QToolBar* ViewerMainToolBar;
    QToolButton *StartToolButton, *StopToolButton, *ZoomAllToolButton, *ZoomInToolButton, *ZoomOutoolButton,
        *ZoomAreaToolButton, *OptionsToolButton, *ExitToolButton;
    QFrame* ToolBarBevel;
    QLabel* DistanceLabel;
    QLineEdit* DistanceValue;
    TZEB_Graph* graph_;
    QLabel* GraphXAxisLabel;
    QFrame* TitleBevel;
    QLabel *CompanyLogoImage, *CompanyLogoImageTQ;
    QLabel *CompanyName2Label, *CompanyName3Label;
    QLabel* KMVValueViewerLogo;
    QTimer* timer_;
    // Single shot: the pass that arriving points ask for.
    QTimer* frameTimer_;

    // Settings as last read; GUI thread only.
    ViewerSettings::Values options;
    // Axis argument last given to the zoom-all action: 0 X, 1 Y, 2 all.
    int8_t autoScaleAxis = 0;
    // Smallest and largest y of the plotted window, from the last pass with points.
    int32_t windowMin = 0;
    int32_t windowMax = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void BuildActions();
    void BuildToolBar();
    void BuildFooter();
    void InitLanguage();
    void ShowEdition();
    void ApplyFonts();
    void ApplyPolygonAndAxes();
    void ApplyLabels();
    void ResetRanges();
    void SendCommand(const char* command);
    void ReportSendFailure();
    // On the GUI thread, after a point found the list empty: a pass within a frame.
    void PointsArrived();
    QToolButton* AddToolButton(const char* name, QAction* action, int imageIndex);

    static std::atomic<TKMVValueViewerForm*> current_;

    std::string viewerKey_;
    uint8_t edition_;
    QWidget* client_;
    // Read by the callback on the read thread.
    std::atomic<bool> measuring_{false};
    bool restartFlag_ = false;
    bool sendFailureReported_ = false;
    bool closed_ = false;
    bool registered_ = false;

    // Not recursive. Held through a pointer: a plain member's throwing destructor would not fit a widget's.
    std::unique_ptr<MscLockable> graphLock_ = std::make_unique<MscLockable>("graph-lock");
    // Under graphLock_: the next point's x, the points the timer has not taken, the framing the frames
    // arrive in (taken when measuring starts) and the window size that caps the waiting points.
    uint32_t pointCounter_ = 0;
    std::atomic<bool> newPointsFlag_{false};
    std::vector<TZEB_Graph::XYPoint> incomingPoints_;
    std::optional<PtkDXRFrame::FramingParameter> framing_;
    int windowLimit_ = 1;
    // The timer's side of the exchange; empty between passes.
    std::vector<TZEB_Graph::XYPoint> drainedPoints_;
    QElapsedTimer lastPass_;
};

// The Assistant page's viewer: hourglass while it is created and comes up, shown modally, its
// notification item unregistered and the viewer freed afterwards; also when it fails. Never throws.
void ShowValueViewer(const std::string& viewerKey, uint8_t edition, QWidget* parent);
