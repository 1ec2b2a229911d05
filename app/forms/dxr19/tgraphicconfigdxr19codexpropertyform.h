#pragma once

// The code properties of one DXR 19 symbology. The opener sets CodeType (1 2/5 interleaved, 2 Code
// 39, 3 EAN, 4 EAN 128, 5 Code 128, 6 Code 93, 7 UPC, 8 Codabar) before showing it; the dialog then
// stacks and binds only that symbology's groups and fits its height to them. For 2/5 interleaved the
// groups also follow the stored length mode, read once when the dialog shows.

#include "dxr19codeproperties.h"
#include "tdxr19propertydialog.h"

#include <array>
#include <cstdint>

class QGroupBox;
class TZEB_CfgBit;
class TZEB_CfgCombo;
class TZEB_CfgNumeric;
class TZEB_CfgRadioGroup;

class TGraphicConfigDXR19CodeXPropertyForm : public TDXR19PropertyDialog {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR19CodeXPropertyForm(QWidget* parent = nullptr);

    // The symbology shown; 0 (none) until the opener sets it.
    std::int8_t CodeType = 0;
    // The 2/5 length mode the groups follow (0 fixed lengths).
    std::int32_t LengthMode = 0;

    QGroupBox* GeneralPropertyGroupBox;
    TZEB_CfgBit* GeneralPropertyChecksumTransmition;
    TZEB_CfgRadioGroup* GeneralPropertySmartDecoder;
    QGroupBox* PropertiesEqualScansGroupBox;
    TZEB_CfgNumeric* PropertiesEqualScans;
    QGroupBox* PropertiesModeGroupBox;
    TZEB_CfgCombo* PropertiesMode;
    QGroupBox* PropertiesCode2_5GroupBox;
    TZEB_CfgBit* PropertiesCode2_5TransmitZero;
    TZEB_CfgNumeric* PropertiesCode2_5ClassRestriction;
    QGroupBox* PropertiesCode2_5FixBCCGroupBox;
    std::array<TZEB_CfgCombo*, 6> PropertiesCode2_5FixBCC{};
    QGroupBox* PropertiesCode2_5FixEqualScansGroupBox;
    std::array<TZEB_CfgNumeric*, 5> PropertiesCode2_5FixEqualScans{};
    QGroupBox* PropertiesCode39GroupBox;
    TZEB_CfgBit* PropertiesCode39TransmitStartStop;
    TZEB_CfgCombo* PropertiesCode39CharacterMode;
    TZEB_CfgCombo* PropertiesCode39OutputMode;
    QGroupBox* PropertiesCodabarGroupBox;
    TZEB_CfgBit* PropertiesCodabarStartStopIdent;
    TZEB_CfgBit* PropertiesCodabarStartStopOutput;
    TZEB_CfgCombo* PropertiesCodabarBccMode;

    // Button texts, then CodeType's caption, groups, bindings, height and keyboard order; a failed
    // binding ends it there silently.
    void InitControlExecute(QObject* sender) override;

protected:
    // Exactly what the initialisation bound, in its order.
    std::vector<TZEB_CfgBase*> CommitOrder() const override;

private:
    QGroupBox* Box(TDXR19CodeGroup group) const;
    std::vector<TZEB_CfgBase*> Controls(TDXR19CodeGroup group) const;
    // The 2/5 length mode from the actual set; kept when it cannot be read.
    void ReadLengthMode();

    std::vector<TZEB_CfgBase*> bound_;
};
