#pragma once

#include "bootrecordfill.h"

#include "tdialogbase.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class BootHost;
class BootRadioGroup;
class BootWorker;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TBootOptionsAccessForm;
namespace plat {
class PictureWidget;
}

// The firmware download dialog: gathers the image files, the boot line settings and the boot class, drives
// the boot library (load, download, verify) and shows its progress, the identifications, the flash map and
// the read-back data.
//
//   show -> first activation: fill ------> ready <----------------------------.
//                               '-> not ready (error shown)                   |
//   ready --Boot--> running --result--> [verify?] --Yes--> verifying --> rest -'
//   (a fill runs again on a new baud rate, a new image file and the extended options' OK)
//
// Library calls run on a worker thread (BootWorker); the dialog keeps only Cancel live meanwhile. Closing
// the dialog during a call cancels it and closes once the call has returned.
class TBootForm : public TDialogBase {
    Q_OBJECT
public:
    TBootForm(BootHost& host, TBootOptionsAccessForm* access = nullptr, QWidget* parent = nullptr);
    ~TBootForm() override;

    // Handlers, named after their events.
    void FormShow();
    void FormActivate();
    void FormClose();
    void InitExecute();
    void InitLanguageExecute();
    void InitComponentsExecute();
    void LoadLastRegistryOptionsExecute();
    void SaveRegistryOptionsExecute();
    void CommunicationOptionsBaudComboBoxChange();
    void CommunicationOptionsAppFileButtoClick();
    void BootAOKernelPathBrowseClick();
    void BootAOConfigPathBrowseClick();
    void BootAOErasePathBrowseClick();
    void BootAOWritePathBrowseClick();
    void BootAOReadPathBrowseClick();
    void BootAOInfoPathBrowseClick();
    void BootDisplayFormAccessClick();
    void BootAdwancedOptionClick();
    void FileNewOKClick();
    void FileNewCancelClick();
    void FlashDataOKClick();
    void FlashDataCancelClick();
    void BootDisplayFormHelpClick() {}
    void BootPerformBootClick();
    void BootCancelClick();

    // The boot run.
    void FillBootDataSet();
    void BootProgressCallback(const char* text, uint8_t state, int32_t kind, uint8_t* answer, uint32_t value1,
                              uint32_t value2);
    void ShowBootError(uint8_t code, const QString& where = QString());

    bool Running() const;
    bool BootReady() const { return bootReady_; }

    QGroupBox* BootDisplayMainGroup;
    QGroupBox* CommunicationOptions;
    QLabel* CommunicationOptionsAppFileLabel;
    QLineEdit* CommunicationOptionsAppFile;
    QPushButton* CommunicationOptionsAppFileButto;
    QLabel* CommunicationOptionsBaudLabel;
    QComboBox* CommunicationOptionsBaudComboBox;
    QGroupBox* CommunicationMessage;
    QLabel* BootMessageBoxStateDeviceStateLa;
    BootRadioGroup* BootMessageBoxStateDeviceState;
    QTableWidget* BootControllGrid;
    QGroupBox* CommunicationStatus;
    QLabel* BootStateProgressBarName;
    QProgressBar* BootStateProgressBar;
    QLabel* BootStateLineName;
    QLineEdit* BootStateLine;
    QGroupBox* CommunicationButtons;
    QPushButton* BootPerformBoot;
    QPushButton* BootCancel;
    QLabel* BootPictureTitle;
    plat::PictureWidget* BootDisplayFlashPicture;
    QGroupBox* BootDisplayButtonGroup;
    QPushButton* BootDisplayFormExit;
    QPushButton* BootDisplayFormAccess;
    QPushButton* BootDisplayFormHelp;

    // Extended options.
    QFrame* BootEnhancedFutures;
    QLabel* BootOptionsLabel;
    QTabWidget* TabbedNotebook1;
    QLabel* BootAOBootModeLabel;
    BootRadioGroup* BootAOBootMode;
    QLabel* BootAODeviceTypeLabel;
    QComboBox* BootAODeviceType;
    QLabel* BootAOFillCharacterLabel;
    QLineEdit* BootAOFillCharacter;
    QLabel* BootAOAppStartLabel;
    QLabel* BootAOAppContBlockLabel;
    QLineEdit* BootAOAppContBlockStart;
    QLabel* BootAOBootContBlockLabel;
    QLineEdit* BootAOBootContBlockStart;
    QLabel* StartLabel;
    QLabel* PathLabel;
    QLabel *BootAOKernelLabel, *BootAOConfigLabel, *BootAOEraseLabel, *BootAOWriteLabel, *BootAOReadLabel,
        *BootAOInfoLabel;
    QLineEdit *BootAOKernelStart, *BootAOConfigStart, *BootAOEraseStart, *BootAOWriteStart, *BootAOReadStart,
        *BootAOInfoStart;
    QLineEdit *BootAOKernelPath, *BootAOConfigPath, *BootAOErasePath, *BootAOWritePath, *BootAOReadPath,
        *BootAOInfoPath;
    QPushButton *BootAOKernelPathBrowse, *BootAOConfigPathBrowse, *BootAOErasePathBrowse, *BootAOWritePathBrowse,
        *BootAOReadPathBrowse, *BootAOInfoPathBrowse;
    QCheckBox* CommunicationOptionsVerify;
    QCheckBox* CommunicationOptionsDisplayRead;
    QPushButton* FileNewOK;
    QPushButton* FileNewCancel;
    QPushButton* FileNewHelp;

    // Read-back data.
    QFrame* FlashData;
    QLabel* FlashDataLabel;
    QGroupBox* GroupBox7;
    QTableWidget* FlashDataHexEditHead;
    QTableWidget* FlashDataHexEdit;
    QPushButton* FlashDataOK;
    QPushButton* FlashDataCancel;
    QPushButton* FlashDataHelp;

signals:
    // A library call began or ended (tests and the host may watch it).
    void runningChanged(bool running);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    std::function<void()> Guarded(void (TBootForm::*handler)());
    void BuildMainGroup();
    void BuildExtendedOptions();
    void BuildFlashData();
    void BeginBootBufferInit();
    void EndBootBufferInit(uint8_t result, bool report);
    void BeginBootRun();
    void EvaluateBootResult(uint8_t result);
    uint8_t RunCall(const std::function<uint8_t()>& call);
    void AfterLibraryCall();
    void SetRunningControls();
    void SetProgress(std::optional<int> percent);

    BootOptionControls OptionControls() const;
    void ChooseImage(QLineEdit* edit);
    void SetPath(QLineEdit* edit, const std::string& text, const std::string& hint);
    void SetWaitCursor(bool wait);
    void ResetFlashMap();
    void DrawBlock(uint32_t address, uint32_t bgrColor);
    void SetCell(QTableWidget* grid, int row, int column, const QString& text);
    QString Cell(QTableWidget* grid, int row, int column) const;
    void ClearIdentColumn(int column);
    void SetStatus(const char* key);
    void ShowFlashDataRows(uint32_t address, const std::string& device);
    void SetOptionsGroupsEnabled(bool enabled);
    void ShowPanel(QWidget* panel, int left, int top);
    std::string PathValueName() const;

    BootHost& host_;
    TBootOptionsAccessForm* access_;
    std::unique_ptr<BootWorker> worker_;
    // The dialog's three flags.
    int cancelFlag_ = 0;
    int mapFlag_ = 0;
    int activationFlag_ = 0;
    bool bootReady_ = false; // the last fill returned 0
    // The image line the last fill refused (state 8): file and line number, 0 for none.
    std::string imageErrorPath_;
    uint32_t imageErrorLine_ = 0;
    bool closePending_ = false; // closing waits for the running call
    bool closed_ = false;       // FormClose ran
    bool deleted_ = false;      // the library's boot object is gone
    bool accessAsked_ = false;
    size_t controlBlockLength_ = 0; // bytes the library passes in state 71
};
