#pragma once

// The Output page of the DXR 5x/6x forms: the sixteen formatter slots on drop-down tool buttons,
// each standing for its layout parameter through its tag, the telegram monitor, the message mode,
// the no-read string and the output properties.

#include "dxr5xpages.h"
#include "tformpage.h"

#include <array>

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;
class TZEB_CfgCombo;
class TZEB_CfgString;

class TDXR5xOutputPage : public TFormPage {
    Q_OBJECT
public:
    static constexpr int TitleSlots = 4;
    static constexpr int LabelSlots = 6;
    static constexpr int TitleMenuItems = 7;
    static constexpr int LabelMenuItems = 15;

    TDXR5xOutputPage(TGraphicConfigFormBase& form, const TDXR5xPages& pages);

    QGroupBox* OutputGroupBox;
    QScrollArea* OutputMonitorScrollBox;
    QLabel* OutputHeaderLabel;
    QLabel* LabelHeaderLabel;
    QLabel* LabelFooterLabel;
    TStateMarker OutputTitlePanelErrorPanel;
    TStateMarker OutputLabelMainPanelErrorPanel;
    TStateMarker OutputPropertyErrorPanel;
    QPushButton* OutputProperty;
    // OutputHeader<n>ToolButton, LabelHeader<n>ToolButton, LabelFooter<n>ToolButton.
    std::array<QToolButton*, TitleSlots> OutputHeaderToolButton;
    std::array<QToolButton*, LabelSlots> LabelHeaderToolButton;
    std::array<QToolButton*, LabelSlots> LabelFooterToolButton;
    QMenu* OutputTitleHeaderPopupMenu;
    QMenu* OutputLabelHeaderFooterPopupMenu;
    TZEB_CfgCombo* AllMessagesInOneLine;
    TZEB_CfgString* OutputNoReadString;

    void InitComponent() override;
    // The slot buttons' tags and the menu captions from the layout's "OUTPUT" root; the walk ends
    // silently at its first failure, at a selection with more items than its menu included.
    void InitComponentPageOutputWidthParametersExecute();

    virtual void DisplayPageOutputExecute();
    virtual void DisplayOutputFormatterMonitorExecute();
    virtual void DisplayOutputPropertyStateExecute();

    // What a changed path below "OUTPUT" redraws.
    void RefreshSection(const std::string& path, bool& handled);

protected:
    const TDXR5xPages& pages_;
};
