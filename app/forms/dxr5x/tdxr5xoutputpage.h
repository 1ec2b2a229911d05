#pragma once

// The Output page of the DXR 5x/6x forms: the telegram picture with its three strips, the slot bars
// with the sixteen formatter slots on drop-down tool buttons (each standing for its layout parameter
// through its tag), the telegram monitor, the message mode, the no-read string and the output
// properties. Models with an output channel open the properties with the channel and mark it too.

#include "dxr5xoutputformatter.h"
#include "dxr5xpages.h"
#include "tformpage.h"

#include <QColor>

#include <array>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;
class TZEB_CfgCombo;
class TZEB_CfgString;

namespace plat {
class ImageList;
}

class TDXR5xOutputPage : public TFormPage {
    Q_OBJECT
public:
    enum class OutputChannel { Absent, Present };

    static constexpr int TitleSlots = OutputTitleSlots;
    static constexpr int LabelSlots = OutputLabelSlots;
    static constexpr int TitleMenuItems = 7;
    static constexpr int LabelMenuItems = 15;

    // A fieldbus model's colour marks the monitor, as the fieldbus sets the formatter; the monitor is
    // then drawn on it, not on the form's colour.
    TDXR5xOutputPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages,
                     OutputChannel channel = OutputChannel::Absent, QColor fieldbusColour = QColor());

    QGroupBox* OutputGroupBox;
    QLabel* OutputHeaderLabel;
    QLabel* LabelHeaderLabel;
    QLabel* BarcodeLabel;
    QLabel* LabelFooterLabel;
    TStateMarker OutputTitlePanelErrorPanel;
    QFrame* OutputTitleMainPanel;
    plat::PictureWidget* OutputTitlePanel;
    TStateMarker OutputLabelMainPanelErrorPanel;
    QFrame* OutputLabelMainPanel;
    plat::PictureWidget* OutputLabelHeaderPanel;
    QFrame* OutputLabelPanel;
    plat::PictureWidget* OutputLabelPanelImage;
    plat::PictureWidget* OutputLabelFooterPanel;
    plat::PictureWidget* OutputImage;
    QFrame* OutputTitlePanelConfig;
    QFrame* OutputLabelHeaderPanelConfig;
    QFrame* OutputLabelFooterPanelConfig;
    // OutputHeader<n>ToolButton, LabelHeader<n>ToolButton, LabelFooter<n>ToolButton.
    std::array<QToolButton*, TitleSlots> OutputHeaderToolButton;
    std::array<QToolButton*, LabelSlots> LabelHeaderToolButton;
    std::array<QToolButton*, LabelSlots> LabelFooterToolButton;
    QMenu* OutputTitleHeaderPopupMenu;
    QMenu* OutputLabelHeaderFooterPopupMenu;
    plat::ImageList* OutputTitleHeaderImageList;
    plat::ImageList* OutputLabelHeaderFooterImageList;
    plat::ImageList* LabelBigImageList;
    TZEB_CfgCombo* AllMessagesInOneLine;
    QScrollArea* OutputMonitorScrollBox;
    plat::PictureWidget* OutputMonitorImage;
    TZEB_CfgString* OutputNoReadString;
    TStateMarker OutputPropertyErrorPanel;
    QPushButton* OutputProperty;

    // The button of a slot, 1 to 16; null for any other number.
    QToolButton* SlotButton(int slot) const;
    // The slot a button stands for, 0 for another widget.
    int SlotOf(const QObject* button) const;
    // The slot last pointed at, 0 until the first.
    int CurrentFormatterSlot() const { return currentSlot_; }
    // The picture a slot button shows, 0 (empty) before the first display.
    static int SlotPicture(const QToolButton* button);

    void InitComponent() override;
    // The slot buttons' tags and the menu captions from the layout's "OUTPUT" root. Every slot is
    // released first, so none keeps a parameter of a layout that was replaced; the walk ends
    // silently at its first failure, at a selection with more items than its menu included.
    void InitComponentPageOutputWidthParametersExecute();

    virtual void DisplayPageOutputExecute();
    // Token glyphs, slot pictures and marks, and the monitor; any failure ends it silently with
    // what was done so far.
    virtual void DisplayOutputFormatterMonitorExecute();
    virtual void DisplayOutputPropertyStateExecute();
    // The output properties dialog; its writes come back through the refresh.
    void DisplayOutputPropertyPanelExecute();
    // A menu entry was chosen for the current slot. Without a value source the failure leaves.
    void ChangeOutputFormatterParameterExecute(QAction* sender);
    // The strips of the telegram picture show their slot bar.
    void OutputTitlePanelMouseMove();
    void OutputLabelHeaderPanelMouseMove();
    void OutputLabelFooterPanelMouseMove();
    // A slot button is pointed at: its menu entry ticked, its hint, and the current slot.
    void OutputHeader1ToolButtonMouseMove(QObject* sender);

    // What a changed path below "OUTPUT" redraws.
    void RefreshSection(const std::string& path, bool& handled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    const TDXR5xPages& pages_;

private:
    void ShowSlotBar(TOutputPart part);
    // The slot pictures of one part group and its marks; the failure of a value leaves.
    std::uint8_t DisplaySlots(int first, int last, QMenu* menu, int noMatch);
    void PaintTokens();
    void DrawMonitor();
    QColor MonitorColour() const;
    QMenu* MenuOf(int slot) const;
    plat::ImageList* ImagesOf(int slot) const;
    void SetSlotPicture(int slot, int picture);

    OutputChannel channel_;
    QColor fieldbusColour_;
    int currentSlot_ = 0;
};
