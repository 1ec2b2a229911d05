#pragma once
// The terminal options dialog: for each direction whether its lines are shown, their info text, data
// format and font; for the log word wrap, background colour and the line number, date and time of each
// line. Its controls are the options the terminal formats every line with; it keeps them in three
// settings keys and shows a two-line sample as they are edited. One instance lives for the program run.
#include "terminaloptionstore.h"

#include "tdialogbase.h"

#include <string>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;

class TTerminalOptionsForm : public TDialogBase {
    Q_OBJECT
public:
    // Reads the three keys (writing every missing value's default); the sample stays undrawn meanwhile.
    TTerminalOptionsForm(const TerminalOptionKeys& keys, uint8_t edition, QWidget* parent = nullptr);
    ~TTerminalOptionsForm() override;

    void GetRegistryOptionsExecute();
    void GetRegistryOptionsTransmitExecute();
    void GetRegistryOptionsReceiveExecute();
    void GetRegistryOptionsTerminalExecute();
    void SetRegistryOptionsExecute();
    void SetRegistryOptionsTransmitExecute();
    void SetRegistryOptionsReceiveExecute();
    void SetRegistryOptionsTerminalExecute();

    // One log line as the controls stand now; direction 0 transmit, 1 receive.
    std::string FormatTerminalLine(int direction, int lineNumber, const std::string& text) const;
    std::string FormatTerminalLinePrefix(int direction, int lineNumber) const;

    void DisplayTerminalMonitorExecute();
    void TransmitFontButtonClick();
    void ReceiveFontButtonClick();
    void TerminalBackgroundColorClick();
    void InitFormWithActualLanguageExecute();

    // The options as the controls hold them, and back into the controls.
    TerminalDirectionOptions DirectionOptions(int direction) const;
    void SetDirectionOptions(int direction, const TerminalDirectionOptions& options);
    TerminalLogOptions LogOptions() const;
    void SetLogOptions(const TerminalLogOptions& options);
    // The font of a direction's lines (the font of TransmitFont or ReceiveFont).
    const TerminalFontOption& DirectionFont(int direction) const { return fonts_[direction == kReceive ? 1 : 0]; }
    // The log's background: the colour of Monitor.
    uint32_t MonitorColor() const { return monitorColor_; }
    bool MonitorWordWrap() const;

    QTabWidget* PageControl = nullptr;
    QWidget *SendDataTabSheet = nullptr, *ReceiveDataTabSheet = nullptr, *TerminalTabSheet = nullptr;
    QCheckBox *TransmitVisible = nullptr, *ReceiveVisible = nullptr;
    QLabel *TransmitInfoLabel = nullptr, *ReceiveInfoLabel = nullptr;
    QLineEdit *TransmitInfo = nullptr, *ReceiveInfo = nullptr;
    QLabel *TransmitDataFormatLabel = nullptr, *ReceiveDataFormatLabel = nullptr;
    QButtonGroup *TransmitDataFormat = nullptr, *ReceiveDataFormat = nullptr;
    QPushButton *TransmitFontButton = nullptr, *ReceiveFontButton = nullptr;
    // Hidden labels that carry each direction's font and colour.
    QLabel *TransmitFont = nullptr, *ReceiveFont = nullptr;
    QCheckBox* TerminalWordWrap = nullptr;
    QPushButton* TerminalBackgroundColor = nullptr;
    QGroupBox* TerminalDisplay = nullptr;
    QCheckBox *TerminalDisplayLineNumber = nullptr, *TerminalDisplayDate = nullptr, *TerminalDisplayTime = nullptr;
    QTextEdit* Monitor = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonCancel = nullptr, *ButtonHelp = nullptr;
    QAction* DisplayTerminalMonitor = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Direction {
        QCheckBox* visible;
        QLabel* infoLabel;
        QLineEdit* info;
        QLabel* formatLabel;
        QButtonGroup* format;
        QRadioButton* formatItem[3];
        QPushButton* fontButton;
        QLabel* font;
    };
    Direction BuildDirection(QWidget* page);
    const Direction& Controls(int direction) const { return direction_[direction == kReceive ? 1 : 0]; }
    TerminalLineFormat LineFormat() const;
    void SetFont(int direction, const TerminalFontOption& font);
    void ChooseFont(int direction);
    void SetMonitorColor(uint32_t color);

    TerminalOptionKeys keys_;
    uint8_t edition_;
    Direction direction_[2] = {};
    TerminalFontOption fonts_[2];
    uint32_t monitorColor_ = kColorWindow;
};

// The program's one options dialog, from its creation to the end of the program.
extern TTerminalOptionsForm* TerminalOptionsForm;
