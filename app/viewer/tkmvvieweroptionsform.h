#pragma once

#include "tdialogbase.h"
#include <QLabel>

#include <cstdint>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// A coloured panel that reports clicks; its colour is the value it stands for (0x00BBGGRR).
class ViewerColorPanel : public QLabel {
    Q_OBJECT
public:
    explicit ViewerColorPanel(QWidget* parent = nullptr);
    uint32_t Color() const { return color_; }
    void SetColor(uint32_t color);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    uint32_t color_ = 0;
};

// The position viewer's options: the settings under the viewer key shown in controls and stored back
// when the viewer asks after OK. The axis ranges and autoscale flags travel through invisible controls
// and are written back as they were read.
class TKMVViewerOptionsForm : public TDialogBase {
    Q_OBJECT
public:
    explicit TKMVViewerOptionsForm(const std::string& viewerKey, QWidget* parent = nullptr);
    ~TKMVViewerOptionsForm() override;

    void FormShow();
    void GetRegistryValuesExecute();
    // Stores every control. A number text that does not convert stores nothing and tells the user;
    // false then, and when a value cannot be written.
    bool SetRegistryValuesExecute();
    void NumericOptionsFontColorClick();
    void GraphikViewerPlotColorClick();
    // Digits and backspace pass; anything else is dropped.
    static bool GraphikViewerXAxisStartKeyPress(int key, const QString& text);
    void GraphikViewerPoligonSizeChange();

    QGroupBox* GroupBox1;
    QGroupBox* NumericViewerGroupBox;
    QLabel* NumericOptionsFontSizeLevelLabel;
    QComboBox* NumericOptionsFontSizeLevel;
    QLabel* NumericOptionsFontColorLevelLabel;
    ViewerColorPanel* NumericOptionsFontColor;
    QGroupBox* GraphikViewerGroupBox;
    QLabel* GraphikViewerPoligonSizeLabel;
    QLineEdit* GraphikViewerPoligonSize;
    QLabel* GraphikViewerPoligonSizeTimeLabel;
    QLabel* GraphikViewerPlotColorLabel;
    ViewerColorPanel* GraphikViewerPlotColor;
    QLabel* GraphikViewerXAxisLabel;
    QLabel* GraphikViewerXAxisTextLabel;
    QLineEdit* GraphikViewerXAxisText;
    QLabel* GraphikViewerYAxisLabel;
    QLabel* GraphikViewerYAxisTextLabel;
    QLineEdit* GraphikViewerYAxisText;
    QLabel* GraphikViewerXAxisStartLabel;
    QLineEdit* GraphikViewerXAxisStart;
    QLabel* GraphikViewerXAxisStopLabel;
    QLineEdit* GraphikViewerXAxisStop;
    QCheckBox* GraphikViewerXAxisAutoscale;
    QLabel* GraphikViewerYAxisStartLabel;
    QLineEdit* GraphikViewerYAxisStart;
    QLabel* GraphikViewerYAxisStopLabel;
    QLineEdit* GraphikViewerYAxisStop;
    QCheckBox* GraphikViewerYAxisAutoscale;
    QGroupBox* PresentationGroupBox;
    QCheckBox* LogoCheckBox;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitLanguage();
    void SetDefaults();
    void ChooseColor(ViewerColorPanel* panel);
    int MaxDigits(const QObject* edit) const;

    std::string viewerKey_;
    // The colour dialog opens with the colour last chosen here.
    uint32_t lastChosenColor_ = 0;
};

// The open options dialog, while one exists.
extern TKMVViewerOptionsForm* KMVViewerOptionsForm;
