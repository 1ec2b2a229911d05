#pragma once

// The framing dialog of the NX 81 form, for either serial interface: Tag 1 (the second interface,
// which has no address framing) hides the address controls and zeroes their records.

#include "tframingpropertiesform.h"

class TGraphicConfigNX81CommunicationPropertiesForm : public TFramingPropertiesForm {
    Q_OBJECT
public:
    explicit TGraphicConfigNX81CommunicationPropertiesForm(QWidget* parent = nullptr);
};
