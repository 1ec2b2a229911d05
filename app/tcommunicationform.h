#pragma once
// The communication dialog: port, line settings, framing and protocol of the application-wide set
// (Tag 0) or of the selected project device (Tag 1). Its controls are the working copy of the
// settings; it builds and deletes the process-wide protocol stack.
#include "communicationsettings.h"

#include "tdialogbase.h"

class CfgBaseDevice;
class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TKommunicationDialogForm : public TDialogBase {
    Q_OBJECT
public:
    // Copies the main window's key paths and builds the first stack from the stored settings.
    explicit TKommunicationDialogForm(QWidget* parent = nullptr);
    ~TKommunicationDialogForm() override;

    // 0 application-wide, 1 the selected device.
    int Tag = 0;

    // --- Controls other windows read ---
    QComboBox* CommunucationChannel = nullptr;
    QTabWidget* SerialDevicePageControl = nullptr;
    QWidget *SerialDevicePropertyPage = nullptr, *SerialProtocolPage = nullptr;
    QGroupBox *SerialDeviceGroupBox = nullptr, *SerialDeviceConfigurationGroupBox = nullptr,
              *SerialDeviceProtocolFramingGroupBox = nullptr;
    QComboBox* SerialDeviceSelected = nullptr;
    QPlainTextEdit* SerialDeviceExist = nullptr;
    QComboBox* SerialDeviceBaudrate = nullptr;
    QLineEdit* SerialDeviceTimeout = nullptr;
    QGroupBox *SerialDeviceDatabitBox = nullptr, *SerialDeviceStartStopBox = nullptr, *SerialDeviceParityBox = nullptr;
    QButtonGroup *SerialDeviceDatabit = nullptr, *SerialDeviceStartStop = nullptr, *SerialDeviceParity = nullptr;
    QComboBox *SerialDeciceProtocolNet = nullptr, *SerialDeciceProtocol = nullptr;
    QComboBox *SerialDevicePrefix1 = nullptr, *SerialDevicePrefix2 = nullptr, *SerialDevicePrefix3 = nullptr;
    QComboBox *SerialDevicePostfix1 = nullptr, *SerialDevicePostfix2 = nullptr, *SerialDevicePostfix3 = nullptr;
    QLineEdit* SerialDeviceProtocolID = nullptr;
    QComboBox *SerialDeviceProtocolBCC = nullptr, *SerialDeviceProtocolIDMode = nullptr;
    QPushButton *ButtonTestCommunication = nullptr, *ButtonSearchDevice = nullptr, *ButtonFactoryDefault = nullptr,
                *ButtonOK = nullptr, *ButtonCancel = nullptr, *ButtonHelp = nullptr;
    QAction *TestSerialDeviceCommunication = nullptr, *SearchSerialDeviceAuto = nullptr,
            *SetSerialDeviceToFactoryDefault = nullptr;

    // The working copy as the controls hold it, and back into the controls.
    CommunicationOptions Options() const;
    void ShowOptions(const CommunicationOptions& options);

    // --- Settings ---
    void GetRegistryCommunicationOptionsExecute();
    void SetRegistryCommunicationOptionsExecute();
    void GetRegistryCommunicationChannelExecute();
    void GetRegistrySerialDeviceParameterExecute();
    void GetRegistrySerialDeviceProtocolExecute();
    void GetRegistrySerialDeviceProtocolFramingExecute();
    void SetRegistryCommunicationChannelExecute();
    void SetRegistrySerialDeviceParameterExecute();
    void SetRegistrySerialDeviceProtocolExecute();
    void SetRegistrySerialDeviceProtocolFramingExecute();
    void SetSerialDeviceToFactoryDefaultExecute();
    void GetExistAndFreeSerialDeviceExecute();
    void DisplayActualSerialDeviceOptionsExecute();
    void DeviceDisplayOptionsExecute();
    void DeviceGetSerialOptionsExecute();
    void DeviceGetProtocolFramingOptionsExecute();
    void DeviceSaveOptionsExecute();
    void DeviceSetSerialOptionsExecute();
    void DeviceSetProtocolFramingOptionsExecute();

    // --- Protocol stack ---
    void CreateProtocolExecute();
    void CreateSerialProtocolExecute();
    void CreateSerialFramingProtocolExecute();
    void CreateLastProtocolExecute();
    void CreateLastSerialProtocolExecute();
    void CreateLastSerialFramingProtocolExecute();
    void DeleteProtocolExecute();
    void DeleteSerialProtocolExecute();
    void DeleteSerialFramingProtocolExecute();
    void DeviceCreateProtocolExecute();
    void DeviceCreateSerialProtocolExecute();
    void DeviceCreateSerialFramingProtocolExecute();
    void DeviceDeleteProtocolExecute();
    void DeviceDeleteSerialProtocolExecute();
    void DeviceDeleteSerialFramingProtocolExecute();
    void DeviceCreateLastCommunicationExecute();
    void SetCommunicationOptionsToStatusBarExecute();
    // The status bar's communication panels in the current language, nothing else touched.
    void ShowStatusBarTexts();

    // --- Dialog ---
    // Captions, modal display, then the result applied or discarded by Tag.
    void DisplayCommunicationDialogExecute();
    void FormShow();
    void SerialDeviceSelectedChange();
    // True when the key may reach the address edit (digits and backspace).
    static bool SerialDeviceProtocolIDKeyPress(int key, const QString& text);
    void InitLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename F>
    void Edit(F&& change)
    {
        CommunicationOptions o = Options();
        change(o);
        ShowOptions(o);
    }
    // The project device the main window has selected; throws when there is none.
    CfgBaseDevice& SelectedDevice() const;
    void SetDeviceActionsEnabled(bool enabled);
    void BuildControls();

    CommunicationKeys keys_;
    // Labels captioned by their key of section "COMMUNICATION_DIALOG".
    QList<QPair<QLabel*, const char*>> captionLabels_;
};

// The one communication dialog, from its creation to the end of the program.
extern TKommunicationDialogForm* KommunicationDialogForm;
using TCommunicationForm = TKommunicationDialogForm;
