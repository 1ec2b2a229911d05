/*
 * Builds the NX 90 framing dialog wholly through the common framing form.
 */
#include "tgraphicconfignx90communicationpropertiesform.h"

TGraphicConfigNX90CommunicationPropertiesForm::TGraphicConfigNX90CommunicationPropertiesForm(QWidget* parent)
    : TFramingPropertiesForm(parent, "GraphicConfigNX90CommunicationPropertiesForm", true)
{}
