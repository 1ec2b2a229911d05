/*
 * Constructs the NX 81 framing dialog on the framing base under its own object name.
 */
#include "tgraphicconfignx81communicationpropertiesform.h"

TGraphicConfigNX81CommunicationPropertiesForm::TGraphicConfigNX81CommunicationPropertiesForm(QWidget* parent)
    : TFramingPropertiesForm(parent, "GraphicConfigNX81CommunicationPropertiesForm", false)
{}
