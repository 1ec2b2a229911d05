/*
 * Shows a timed slide show of the selected model's pictures and keeps the dialog open until the
 * model's close countdown has run. The constructor makes one image list per presentation name,
 * each tagged with kCloseTicks, and a 5-second timer. Each showing runs FormShow: captions first,
 * then the choice of the model's list (filled on first use from DevicePresentationPictures), then
 * one immediate slide and the timer start. Every tick counts the chosen list's Tag down and
 * afterwards enables Close. done and closeEvent refuse to close while Close is disabled, and they
 * stop the timer once they let the dialog close.
 */
#include "tdevicexydeviceform.h"

#include "cfgbasedevice.h"
#include "devicepictures.h"
#include "langtext.h"
#include "qt/canvas.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/picturewidget.h"
#include "tmainform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr const char* kSection = "DEVICE_PROPORTIES";

// Maps type codes to presentation names. PresentationName matches these codes against the low 16
// bits, and the names key pictureLists and form the image lists' object names.
const std::pair<uint16_t, const char*> kNames[] = {
    {0x040, "DXR4"},     {0x510, "DXR51"},    {0x520, "DXR52"},    {0x610, "DXR61"}, {0x620, "DXR62"},
    {0x640, "DXR64"},    {0x441, "KMV44"},    {0x471, "KMV47"},    {0x700, "DXR70"}, {0x710, "DXR71"},
    {0x140, "DXR14"},    {0x190, "DXR19QLM"}, {0x191, "DXR19QAV"}, {0xA00, "NX81"},  {0xB00, "NX90"},
    {0x1201, "TQ20SSI"}, {0x1202, "TQ20PB"},
};

} // namespace

TDeviceXYDeviceForm::TDeviceXYDeviceForm(QWidget* parent) : TDialogBase(parent)
{
    setObjectName("DeviceXYDeviceForm");
    DeviceInfoImage = new plat::PictureWidget(this);
    DeviceInfoImage->setObjectName("DeviceInfoImage");
    DeviceInfoImage->SetPictureSize(kDevicePictureWidth, kDevicePictureHeight, palette().color(QPalette::Window));
    ViewOptionCheckBox = new QCheckBox("Do not display again", this);
    ViewOptionCheckBox->setObjectName("ViewOptionCheckBox");
    ButtonClose = new QPushButton("Close", this);
    ButtonClose->setObjectName("ButtonClose");
    // Close's enabled state is the close gate: done and closeEvent both test it.
    ButtonClose->setEnabled(false);
    MainTimer = new QTimer(this);
    // One slide and one countdown tick every 5000 ms.
    MainTimer->setInterval(5000);
    for (const auto& [code, name] : kNames) {
        auto* list = new plat::ImageList(kDevicePictureWidth, kDevicePictureHeight, this);
        list->setObjectName(QString::fromLatin1(name) + "ImageList");
        // Each list's Tag starts at kCloseTicks and is only counted down, never reset here.
        list->setProperty("Tag", kCloseTicks);
        pictureLists[name] = list;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(ViewOptionCheckBox);
    row->addStretch(1);
    row->addWidget(ButtonClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DeviceInfoImage);
    layout->addLayout(row);
    connect(ButtonClose, &QPushButton::clicked, this, [this] { close(); });
    connect(MainTimer, &QTimer::timeout, this, [this] { MainTimerTimer(); });
}

std::string TDeviceXYDeviceForm::PresentationName(uint32_t deviceId)
{
    // Uses the same class test as the type list. 0x02000191 gives "DXR19QAV"; class 3 or an
    // unlisted code gives the empty name, which matches no picture list.
    const uint32_t deviceClass = deviceId >> 24;
    if (deviceClass != 0x01 && deviceClass != 0x02)
        return {};
    for (const auto& [code, name] : kNames)
        if (code == (deviceId & 0xFFFF))
            return name;
    return {};
}

void TDeviceXYDeviceForm::showEvent(QShowEvent* event)
{
    // FormShow runs on every show event, so each showing re-reads the selected device and restarts
    // the timer.
    QDialog::showEvent(event);
    FormShow();
}

void TDeviceXYDeviceForm::FormShow()
{
    InitLanguageExecute();
    InitComponentsExecute();
    StartSlideShowExecute();
}

void TDeviceXYDeviceForm::InitLanguageExecute()
{
    // Caption failures are swallowed, and the constructor's English texts stay.
    try {
        setWindowTitle(LangHeadline(kSection));
        ViewOptionCheckBox->setText(LangText(kSection, "do_not_display_again"));
        ButtonClose->setText(LangText("BUTTONS", "close"));
    } catch (...) {}
}

void TDeviceXYDeviceForm::InitComponentsExecute()
{
    try {
        // Cleared first. An unknown model or a failure below then leaves chosenList null, and each
        // tick returns at once.
        chosenList = nullptr;
        CfgBaseDevice* device = MainForm ? MainForm->SelectedDevice() : nullptr;
        const std::string name = device ? PresentationName(device->GetDeviceId()) : std::string();
        if (auto it = pictureLists.find(name); it != pictureLists.end()) {
            chosenList = it->second;
            // Only the model shown needs its pictures drawn.
            if (chosenList->Count() == 0)
                for (const QImage& picture : DevicePresentationPictures(static_cast<uint16_t>(device->GetDeviceId())))
                    chosenList->Add(picture);
        }
        // Close is disabled again on every showing, so the countdown in MainTimerTimer decides
        // anew.
        ButtonClose->setEnabled(false);
    } catch (...) {}
}

void TDeviceXYDeviceForm::StartSlideShowExecute()
{
    // One tick runs at once, so a picture appears without waiting the full interval; this call
    // also spends one countdown tick.
    MainTimerTimer();
    MainTimer->start();
}

void TDeviceXYDeviceForm::StopSlideShowExecute()
{
    MainTimer->stop();
}

void TDeviceXYDeviceForm::MainTimerTimer()
{
    try {
        if (!chosenList)
            return;
        // Close is enabled only on a tick that finds Tag already at 0. With kCloseTicks 1 that
        // takes two ticks: the one at start brings Tag to 0, and the one 5 s later enables Close.
        const int ticks = chosenList->property("Tag").toInt();
        if (ticks > 0)
            chosenList->setProperty("Tag", ticks - 1);
        else
            ButtonClose->setEnabled(true);
        if (chosenList->Count() > 0) {
            // The counter wraps to the first picture. It is kept across showings, so it can exceed
            // the count of a newly chosen list.
            if (slideCounter >= chosenList->Count())
                slideCounter = 0;
            // Draws onto a copy of the widget's picture, first cleared to the window colour so a
            // smaller image leaves nothing of the previous slide.
            QImage picture = DeviceInfoImage->Picture();
            QPainter painter(&picture);
            painter.fillRect(picture.rect(), palette().color(QPalette::Window));
            painter.drawImage(0, 0, chosenList->Image(slideCounter));
            painter.end();
            DeviceInfoImage->SetPicture(picture);
            // Handles pending events now, so the new picture can be painted during this tick.
            QCoreApplication::processEvents();
            ++slideCounter;
        }
    } catch (...) {}
}

void TDeviceXYDeviceForm::done(int result)
{
    // Escape and the window's close box end here too: not before Close is offered.
    if (!ButtonClose->isEnabled())
        return;
    // The timer stops only when the dialog really closes, so a refused close keeps the show
    // running.
    StopSlideShowExecute();
    QDialog::done(result);
}

void TDeviceXYDeviceForm::closeEvent(QCloseEvent* event)
{
    // The close box and other close requests are ignored until Close is enabled.
    if (!ButtonClose->isEnabled()) {
        event->ignore();
        return;
    }
    StopSlideShowExecute();
    QDialog::closeEvent(event);
}
