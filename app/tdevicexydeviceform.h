#pragma once
// The device picture dialog: a slide show of pictures of the selected device's model with a "do not
// display again" choice. The Close button comes only after the model's picture list has had its
// ticks; until then the dialog refuses to close. Created for one showing and freed afterwards.
#include "tdialogbase.h"

#include <cstdint>
#include <map>
#include <string>

class QCheckBox;
class QPushButton;
class QTimer;
namespace plat {
class ImageList;
class PictureWidget;
} // namespace plat

class TDeviceXYDeviceForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TDeviceXYDeviceForm(QWidget* parent = nullptr);

    // The model's presentation name ("DXR51"), the key of its flag in the settings store; empty for
    // another model or an identifier outside the reader and connection-unit classes.
    static std::string PresentationName(uint32_t deviceId);

    void FormShow();
    void InitLanguageExecute();
    void InitComponentsExecute();
    void StartSlideShowExecute();
    void StopSlideShowExecute();
    void MainTimerTimer();

    plat::PictureWidget* DeviceInfoImage = nullptr;
    QCheckBox* ViewOptionCheckBox = nullptr;
    QPushButton* ButtonClose = nullptr;
    QTimer* MainTimer = nullptr;
    // One picture list per presentation name; a list's "Tag" is the number of ticks before Close.
    std::map<std::string, plat::ImageList*> pictureLists;
    // The list of the selected device's model, or none.
    plat::ImageList* chosenList = nullptr;
    int slideCounter = 0;

    // Ticks before Close of every list.
    static constexpr int kCloseTicks = 1;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
