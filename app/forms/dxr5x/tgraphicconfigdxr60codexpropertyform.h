#pragma once

// The properties of one code type of a DXR 5x/6x code slot: check digit transmission and
// verification, and for some types one further switch. The opener sets CodeType before showing it;
// the dialog then shows and binds only that type's controls.

#include "tpropertydialogbase.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class TZEB_CfgBit;
class TZEB_CfgCombo;

class TGraphicConfigDXR60CodeXPropertyForm : public TPropertyDialogBase {
    Q_OBJECT
public:
    explicit TGraphicConfigDXR60CodeXPropertyForm(QWidget* parent = nullptr);

    // The code type shown; 0 (none) until the opener sets it.
    std::int8_t CodeType = 0;

    QGroupBox* GeneralPropertyGroupBox;
    QLabel* GeneralPropertyChecksumTransmitionLabel;
    QLabel* GeneralPropertyChecksumVerificationLabel;
    TZEB_CfgCombo* GeneralPropertyChecksumTransmition;
    TZEB_CfgCombo* GeneralPropertyChecksumVerification;
    // Kept from the design; no code type shows or binds it.
    QGroupBox* PropertiesCode2_5GroupBox;
    TZEB_CfgCombo* PropertiesCode2_5BCCMode;
    QGroupBox* PropertiesCodabarGroupBox;
    TZEB_CfgBit* PropertiesCodabarOutputStartStop;
    QGroupBox* PropertiesPharmaGroupBox;
    TZEB_CfgBit* PropertiesPharmaDirection;

    // Captions, layout and bindings for CodeType; failures end it silently.
    void InitControlExecute(QObject* sender) override;

protected:
    std::vector<TZEB_CfgBase*> CommitOrder() const override;
};
