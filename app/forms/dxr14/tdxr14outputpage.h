#pragma once

// The Output page of the older-generation reader forms: the message picture with its three strips,
// the slot bars whose drop-down buttons choose each slot's element (each button carries its slot
// parameter as its tag), the message monitor, all messages in one line, the no-read string and the
// output properties dialog.

#include "dxr14pages.h"
#include "outputformatter.h"
#include "tformpage.h"

#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace plat {
class ImageList;
}

class TDXR14OutputPage : public TFormPage {
    Q_OBJECT
public:
    TDXR14OutputPage(TGraphicConfigFormBase& form, const TDXR14Pages& pages, const TDXR14Profile& profile);

    QGroupBox* OutputGroupBox;
    QLabel* OutputHeaderLabel;
    QLabel* LabelHeaderLabel;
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
    std::vector<QToolButton*> OutputHeaderToolButton;
    std::vector<QToolButton*> LabelHeaderToolButton;
    std::vector<QToolButton*> LabelFooterToolButton;
    QMenu* OutputTitleHeaderPopupMenu;
    QMenu* OutputLabelHeaderFooterPopupMenu;
    plat::ImageList* OutputTitleHeaderImageList;
    plat::ImageList* OutputLabelHeaderFooterImageList;
    plat::ImageList* LabelBigImageList;
    QLabel* AllMessagesInOneLineLabel;
    TStateMarker AllMessagesInOneLineErrorPanel;
    QCheckBox* AllMessagesInOneLine;
    QScrollArea* OutputMonitorScrollBox;
    plat::PictureWidget* OutputMonitorImage;
    QLabel* OutputNoReadStringLabel;
    TStateMarker OutputNoReadStringErrorPanel;
    QLineEdit* OutputNoReadString;
    TStateMarker OutputPropertyErrorPanel;
    QPushButton* OutputProperty;

    // A slot: its part and its element (1 to the part's count).
    struct Slot {
        TOutputPart part = TOutputPart::Title;
        int element = 0;
        bool operator==(const Slot&) const = default;
    };
    QToolButton* SlotButton(const Slot& slot) const;
    // The slot whose button the mouse last moved over; element 0 before the first.
    Slot CurrentSlot() const { return current_; }
    // The glyph a slot button shows.
    static int SlotPicture(const QToolButton* button);

    void InitComponent() override;
    // The plain bindings, then the menus captioned by the first slot's elements.
    void InitComponentWidthParameters() override;

    void DisplayPageOutputExecute();
    void DisplayOutputFormatterMonitorExecute();
    void DisplayOutputPropertyStateExecute();
    void DisplayOutputPropertyPanelExecute();
    // A menu item chosen for the current slot.
    void ChangeOutputFormatterParameterExecute(QAction* sender);
    void OutputTitlePanelMouseMove();
    void OutputLabelHeaderPanelMouseMove();
    void OutputLabelFooterPanelMouseMove();
    void OutputHeader1ToolButtonMouseMove(QObject* sender);
    // The box's limit for its state, on every release and keyboard toggle.
    void AllMessagesInOneLineMouseUp();
    void OutputNoReadStringExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSlotBar(TOutputPart part);
    std::uint8_t DisplaySlots(const std::vector<QToolButton*>& buttons, QMenu* menu, int noMatch);
    void PaintTokens();
    void DrawMonitor();
    Slot SlotOf(const QObject* button) const;
    int ShiftOf(const Slot& slot) const;
    QMenu* MenuOf(TOutputPart part) const;
    plat::ImageList* ImagesOf(TOutputPart part) const;

    const TDXR14Pages& pages_;
    const TDXR14Profile& profile_;
    Slot current_;
};
