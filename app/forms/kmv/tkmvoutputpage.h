#pragma once

// The Output page of the KMV 47 and TQ20 SSI: code type, sign and output length of the SSI telegram,
// ten output modules on drop-down tool buttons, each carrying one function, and the telegram's bit
// picture. A choice that would take the telegram beyond 80 bits writes "no function" instead.

#include "kmvpages.h"
#include "tformpage.h"

#include <array>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QScrollArea;
class TImageToolButton;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

namespace plat {
class ImageList;
class PictureWidget;
} // namespace plat

class TKMVOutputPage : public TFormPage {
    Q_OBJECT
public:
    static constexpr int Modules = 10;
    static constexpr int MenuItems = 12;

    TKMVOutputPage(TGraphicConfigFormBase& form, const TKMVPages& pages);

    QGroupBox* OutputFormatGroupBox;
    TZEB_CfgCombo* OutputFormatCodeType;
    TZEB_CfgCombo* OutputFormatSigned;
    TZEB_CfgNumeric* OutputFormatOutputLength;
    QLabel* OutputFormatOutputLengthUnit;
    QFrame* OutputFormatBevel;
    QLabel* OutputFormatBevelLabel;
    QFrame* OutputHeaderChoicePanel;
    QWidget* OutputHeaderChoiceToolBar;
    // Module 1 to 10 from left to right; the picture shows the module's function.
    std::array<TImageToolButton*, Modules> OutputHeaderChoiceToolButton;
    QMenu* OutputHeaderPopupMenu;
    // OutputHeaderMenuItem0 to 11; item 1 is hidden.
    std::array<QAction*, MenuItems> OutputHeaderMenuItem;
    QScrollArea* OutputMonitorScrollBox;
    plat::PictureWidget* OutputMonitorImage;
    QLabel* OutputMonitorSSIBits;
    plat::ImageList* OutputHeaderButtonsImageList;

    // The telegram's bits as the last monitor display counted them.
    int OutputBitCount() const { return outputBitCount_; }
    // The module the pointer was last over, 0 before the first.
    int ChosenModule() const { return chosenModule_; }

    void InitLanguage() override;
    // Nothing leaves these.
    virtual void DisplayPageOutputExecute();
    void DisplayOutputFormatterExecute();
    void DisplayMonitorExecute();
    // The pointer is over a module's button: that module takes the next choice and its function is
    // ticked in the menu.
    void OutputHeaderChoiceToolButton1MouseMove(QObject* sender);
    // A function chosen for the module.
    void OutputHeaderMenuItem0Click(QAction* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ModuleOf(const QObject* button) const;
    void PaintMonitor();

    int outputBitCount_ = 0;
    int chosenModule_ = 0;
};
