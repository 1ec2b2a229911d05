#pragma once

// The framing dialog of the NX 90 form: the older generation's framing with the address format "auto".

#include "tframingpropertiesform.h"

class TGraphicConfigNX90CommunicationPropertiesForm : public TFramingPropertiesForm {
    Q_OBJECT
public:
    explicit TGraphicConfigNX90CommunicationPropertiesForm(QWidget* parent = nullptr);
};
