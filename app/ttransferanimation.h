#pragma once
// The small always-on-top window shown while parameters travel between the PC and a device: a PC
// picture, the device's picture, a running bit pattern whose direction follows the transfer, and
// the block the transfer has reached.
#include <QPointer>
#include <QWidget>

#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class TTerminalCmdExecuteForm;

class TKommunikationAVIForm : public QWidget {
    Q_OBJECT
public:
    // Directions, kept in the label's "Tag".
    static constexpr int kSave = 1;
    static constexpr int kLoad = 2;
    static constexpr int kFrameCount = 20;
    static const char* const kFrames[kFrameCount];

    explicit TKommunikationAVIForm(QWidget* parent = nullptr);

    // The picture index of a device identifier in BigDeviceImageList, -1 for none.
    static int DevicePictureIndex(uint32_t deviceId);

    void FormCreate();
    // Starts the frames for the direction and shows the device's picture.
    void FormShow(uint32_t deviceId);
    void AnimateTimerTimer();
    // Creates the command tool's window without showing it; it is freed with this window.
    void KommunikationPlayerClick();

    // The window the last KommunikationPlayerClick created, while it exists.
    TTerminalCmdExecuteForm* CommandTool() const;

    int FrameCounter() const { return frameCounter_; }
    int PictureIndex() const { return pictureIndex_; }

    QLabel* PCImage = nullptr;
    QLabel* DXRImage = nullptr;
    QLabel* AnimateCommunicationLabel = nullptr;
    QProgressBar* BlockBar = nullptr;
    QTimer* AnimateTimer = nullptr;
    QMenu* PCImagePopupMenu = nullptr;
    QAction* KommunikationPlayer = nullptr;

private:
    int frameCounter_ = 0;
    int pictureIndex_ = -1;
    QPointer<TTerminalCmdExecuteForm> commandTool_;
};
