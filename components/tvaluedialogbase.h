#pragma once

// The property dialogs of the older-generation forms: they never touch the configuration manager.
// The opener fills value records (DialogValue, DialogFlag), shows the dialog modally and commits the
// records' actual values itself after OK; Cancel hands nothing back. The dialog keeps what the
// records held when it showed (ValuesAtShow), shows each value with its mark (error, differs from
// the standard, neutral), enables OK only while something differs from that snapshot, restricts its
// numeric edits to digits and fills its character lists with the 128 names of section "ASCII".

#include "dialogvalue.h"
#include "statemarker.h"

#include "tdialogbase.h"

#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;

class TValueDialogBase : public TDialogBase {
    Q_OBJECT
public:
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    // A dialog named objectName with the client size and caption of its design; OK (disabled, the
    // default button), Cancel and Help stand at the bottom right and follow the dialog's height.
    TValueDialogBase(QWidget* parent, const char* objectName, const QString& designCaption, const QSize& clientSize);

    // Runs once, when the dialog first shows; nothing leaves it.
    virtual void FormShow() = 0;

    // The error panel of a value's control on parent, named controlName + "ErrorPanel", holding the
    // mark image controlName + "ErrorImage" (16 x 18 at its left edge); the control goes at (16, 2).
    static TStateMarker AddErrorPanel(QWidget* parent, const QString& controlName, const QRect& geometry);
    // The mark of a value; its neutral colour is that of neutralFrom, or the dialog's own.
    void ShowMark(const TStateMarker& marker, std::uint8_t state, const QWidget* neutralFrom = nullptr) const;
    QColor NeutralColour(const QWidget* from) const;

    // Digits and backspace only, at most maxLength typed (below 0: no cap); onEnter, when given, runs
    // for Enter, which is then dropped; onExit, when given, runs when the edit is left.
    static void InstallDigitFilter(QLineEdit* edit, int maxLength, const std::function<void()>& onEnter = nullptr,
                                   const std::function<void()>& onExit = nullptr);
    // OK, Cancel and Help from section "BUTTONS".
    void SetButtonCaptions();
    // A caption step: runs while language texts exist; a failure ends it, what was set stays.
    static void RunCaptionStep(const std::function<void()>& step) noexcept;

    void SetClientHeight(int height);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButtons();

    bool shown_ = false;
};
