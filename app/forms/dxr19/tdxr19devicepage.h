#pragma once

// The Device page of the DXR 19 form: the scanner position and the reading field, each behind its
// property button.

#include "tdxr19page.h"

class QGroupBox;
class QPushButton;

class TDXR19DevicePage : public TDXR19Page {
    Q_OBJECT
public:
    TDXR19DevicePage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    QGroupBox* DeviceScnPosGroupBox;
    TStateMarker DeviceScnPosErrorPanel;
    QPushButton* DeviceScnPosProperyButton;
    QGroupBox* DeviceReadingFieldGroupBox;
    TStateMarker DeviceReadingFieldPropertyButtonErrorPanel;
    QPushButton* DeviceReadingFieldPropertyButton;

    virtual void DisplayPageDeviceExecute();
    virtual void DisplayScannerPositionStateExecute();
    // The first distance configuration's reading field, which the Focus page's display shows too.
    virtual void DisplayReadingFieldStateExecute();

    // The DXR 19 QAV's scanner position has its own picture.
    void DeviceScnPosProperyButtonClick();
    void DeviceReadingFieldPropertyButtonClick();
};
