#pragma once
// The start screen during start-up and the about box afterwards: product name, version, the maker's
// contact block and a cycling picture of the edition's devices.
#include "tdialogbase.h"
#include <QImage>
#include <vector>

class QLabel;
class QTimer;
class QFrame;
namespace plat {
class ImageList;
class PanelStatusBar;
class PictureWidget;
} // namespace plat

class TAboutBox : public TDialogBase {
    Q_OBJECT
public:
    // Shows itself at once, disabled, as the start screen.
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    QFrame* Panel1 = nullptr;
    QLabel *ProductName = nullptr, *Version = nullptr, *Copyright = nullptr, *Postfach = nullptr,
           *InternetLink = nullptr, *ProgramIcon = nullptr, *ProgramIconTQ = nullptr;
    plat::PictureWidget* DeviceImage = nullptr;
    plat::PanelStatusBar* AboutBoxStatusBar = nullptr;
    QTimer* Timer1 = nullptr;
    plat::ImageList *DXRDeviceImageList = nullptr, *KMVDeviceImageList = nullptr, *TQ20DeviceImageList = nullptr;
    // 0 reader edition, 1 positioning edition, 2 TQ20 edition.
    int Tag = 0;
    plat::ImageList* deviceImageList = nullptr;
    int deviceImageIndex = 1;

    void FormCreate();
    void FormShow();
    void Timer1Timer();
    void InternetLinkClick();

    // The start-up's use of the box.
    void SetStatusText(const QString& text);
    void HideStatusBar();
    // The start-up is over: enable, close, normal cursor.
    void EndStartScreen();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The one about box, created by the program entry right after the main window.
extern TAboutBox* AboutBox;
