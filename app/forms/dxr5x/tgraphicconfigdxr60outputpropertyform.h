#pragma once

// The output formatter properties of a DXR 5x/6x reader: the output channel where the model has one,
// the equal output length and different-results-only switches, the formatter modes and the eight
// formatter characters. One dialog for the family; the models without an output channel open
// TGraphicConfigDXR52OutputPropertyForm, the same dialog without the channel.

#include "tpropertydialogbase.h"

#include <cstdint>

class QGroupBox;
class TZEB_CfgBit;
class TZEB_CfgChar;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;

class TGraphicConfigDXR60OutputPropertyForm : public TPropertyDialogBase {
    Q_OBJECT
public:
    enum class Channel { Absent, Present };

    // The output formatter value that makes the equal output length count.
    static constexpr std::int32_t EqualLengthMode = 0x30;

    explicit TGraphicConfigDXR60OutputPropertyForm(QWidget* parent = nullptr, Channel channel = Channel::Present);

    QGroupBox* GroupBox5;
    QGroupBox* GeneralGroupBox;
    QGroupBox* ModesGroupBox;
    QGroupBox* CharacterGroupBox;
    TZEB_CfgCombo* GeneralOutputChanal = nullptr; // null without the channel
    TZEB_CfgNumeric* GeneralOutputLength;
    TZEB_CfgBit* GeneralOutputDifferentOnly;
    TZEB_CfgCombo* ModeMessageCompute;
    TZEB_CfgCombo* ModeQuality;
    TZEB_CfgCombo* ModeSeparator;
    TZEB_CfgCombo* ModeAddressAdjustMode;
    TZEB_CfgCombo* ModeOutputLength;
    TZEB_CfgCombo* ModeLabelOutputMode;
    TZEB_CfgCombo* ModeLabelDirection;
    TZEB_CfgChar* CharacterTitleHeader1;
    TZEB_CfgChar* CharacterTitleHeader2;
    TZEB_CfgChar* CharacterLabelHeader1;
    TZEB_CfgChar* CharacterLabelHeader2;
    TZEB_CfgChar* CharacterSeparator;
    TZEB_CfgChar* CharacterNoRead;
    TZEB_CfgChar* CharacterGoodRead;
    TZEB_CfgChar* CharacterBussy;

    const TBindingTable& Bindings() const { return bindings_; }

    void InitExecute(QObject* sender) override;
    // Window, group box and button captions while language texts exist; a failure keeps the rest.
    void InitLanguageExecute(QObject* sender);
    // The bindings in commit order; a path the layout lacks ends them there.
    void InitControlExecute(QObject* sender) override;
    // The equal output length is editable only in the equal length mode; its value stays as it is.
    void DisplayParameterExecute(QObject* sender);

protected:
    void EditStep(TZEB_CfgBase* sender) override;

private:
    TBindingTable bindings_;
};

class TGraphicConfigDXR52OutputPropertyForm : public TGraphicConfigDXR60OutputPropertyForm {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR52OutputPropertyForm(QWidget* parent = nullptr)
        : TGraphicConfigDXR60OutputPropertyForm(parent, Channel::Absent)
    {}
};
