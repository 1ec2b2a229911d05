#pragma once

// The property dialogs of the graphical forms: their parameter-bound controls show the actual
// values with their marks but write nothing while the dialog is open; after OK the opener calls
// SaveActualValuesExecute, which switches writing on control by control in a fixed order, so that
// exactly the changed values reach the actual set and the central change entry. Cancel writes
// nothing.

#include "dialogbuttons.h"
#include "formbindings.h"

#include "tdialogbase.h"

#include <string>
#include <utility>
#include <vector>

class TPropertyDialogBase : public TDialogBase {
    Q_OBJECT
public:
    // Where the take-over sets the refresh flag: on every changed value, each sent as its control
    // writes it, or on the last one only, the values sent one by one after all controls wrote.
    enum class Refresh { EachWrite, LastWrite };

    // Switches writing on for CommitOrder() in order; the first failure ends it silently, values
    // written before stay written.
    virtual void SaveActualValuesExecute(QObject* sender) noexcept;
    // The change handler of the dialog's controls: while writing is off the dialog's edit step,
    // after a control wrote its value the commit.
    void ComponentChangeActualValueExecute(TZEB_CfgBase* sender) noexcept;

    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    // A dialog of the given client size and caption (until the texts come); OK, Cancel and Help sit
    // in the lower right corner.
    TPropertyDialogBase(QWidget* parent, const QString& caption, const QSize& clientSize,
                        Refresh refresh = Refresh::EachWrite);

    // Makes a control one of the dialog's: writing off, its changes to the dialog's handler, and in
    // the commit order after the ones before.
    template <class Control>
    Control* Adopt(Control* control)
    {
        AdoptControl(control);
        return control;
    }
    // The controls the take-over switches on, in order; by default all, in adoption order.
    virtual std::vector<TZEB_CfgBase*> CommitOrder() const { return controls_; }
    // What a change does while writing is off (a layout or limit that follows a value).
    virtual void EditStep(TZEB_CfgBase* sender) { (void)sender; }

    // Run by the first showing.
    virtual void InitExecute(QObject* sender) { InitControlExecute(sender); }
    virtual void InitControlExecute(QObject* sender) = 0;
    // OK, Cancel and Help from the language texts, while they exist.
    void InitButtonCaptions();
    // The dialog's height; the buttons follow the bottom edge.
    void SetDialogHeight(int height);

    void showEvent(QShowEvent* event) override;

private:
    void AdoptControl(TZEB_CfgBase* control);

    Refresh refresh_;
    std::vector<TZEB_CfgBase*> controls_;
    bool shown_ = false;
    bool collecting_ = false;
    std::vector<std::pair<const VlCfgConfigLayout::Parameter*, std::string>> collected_;
};
