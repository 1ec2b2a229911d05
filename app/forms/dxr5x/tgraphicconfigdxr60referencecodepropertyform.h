#pragma once

// The reference code properties of a DXR 5x/6x reader: for each reference code whether and how code
// type, length and information are compared, the teach-in commands and their save mode, the
// don't-care character and the switching outputs' mode.

#include "tpropertydialogbase.h"

#include <array>

class QFrame;
class QGroupBox;
class TZEB_CfgBit;
class TZEB_CfgChar;
class TZEB_CfgCombo;

class TGraphicConfigDXR60ReferenceCodePropertyForm : public TPropertyDialogBase {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR60ReferenceCodePropertyForm(QWidget* parent = nullptr);

    QGroupBox* ReferenceCodePropertyRef1GroupBox;
    QGroupBox* ReferenceCodePropertyRef2GroupBox;
    QGroupBox* ReferenceCodePropertyTeachInCommand;
    QFrame* Bevel1;
    QFrame* Bevel2;

    TZEB_CfgBit* ReferenceCode1ComparisionModeCodeTypeEnabled;
    TZEB_CfgCombo* ReferenceCode1ComparisionModeCodeType;
    TZEB_CfgBit* ReferenceCode1ComparisionModeCodeLengthEnabled;
    TZEB_CfgCombo* ReferenceCode1ComparisionModeCodeLength;
    TZEB_CfgBit* ReferenceCode1ComparisionModeCodeInfoEnabled;
    TZEB_CfgCombo* ReferenceCode1ComparisionModeCodeInfo;
    TZEB_CfgBit* ReferenceCode2ComparisionModeCodeTypeEnabled;
    TZEB_CfgCombo* ReferenceCode2ComparisionModeCodeType;
    TZEB_CfgBit* ReferenceCode2ComparisionModeCodeLengthEnabled;
    TZEB_CfgCombo* ReferenceCode2ComparisionModeCodeLength;
    TZEB_CfgBit* ReferenceCode2ComparisionModeCodeInfoEnabled;
    TZEB_CfgCombo* ReferenceCode2ComparisionModeCodeInfo;
    TZEB_CfgChar* ReferenceCodePropertyTeachInActivationCommand;
    TZEB_CfgChar* ReferenceCodePropertyTeachInDeactivationCommand;
    TZEB_CfgCombo* ReferenceCodePropertyTeachInMode;
    TZEB_CfgChar* ReferenceCodePropertyDontCareCharacter;
    TZEB_CfgCombo* ReferenceCodePropertyOutputMode;

    // Captions; the first failure ends them silently.
    void InitLanguageExecute(QObject* sender);
    // The seventeen bindings in commit order; a failing binding leaves the later controls unbound.
    void InitControlExecute(QObject* sender) override;
    // Each mode list is enabled while its compare box is checked; its value stays either way.
    void DisplayValuesExecute(QObject* sender);

protected:
    void InitExecute(QObject* sender) override;
    void EditStep(TZEB_CfgBase* sender) override;

private:
    struct Pair {
        TZEB_CfgBit* enabled;
        TZEB_CfgCombo* mode;
    };
    std::array<Pair, 6> pairs_{};
    TBindingTable bindings_;
};
