#pragma once

// The graphical form of the NX 90 connection unit (device type 0xB00): its host interface on the
// older generation's Communication page (with the address format "auto") and the unit's part as
// master of a multinet.

#include "tgraphicconfigformbase.h"

#include <QSize>

#include <cstdint>
#include <vector>

class TDXR14CommunicationPage;
class TFormPage;
class TNX90MultinetMasterPage;

class TGraphicConfigNX90Form : public TGraphicConfigFormBase {
    Q_OBJECT
public:
    static constexpr std::uint16_t TypeCode = 0xB00;
    static constexpr QSize PageControlSize{560, 401};

    explicit TGraphicConfigNX90Form(QWidget* parent = nullptr);

    QTabWidget* GraphicConfigPageControl;
    TDXR14CommunicationPage* Communication;
    TNX90MultinetMasterPage* MultiNetMaster;
    std::vector<TFormPage*> PageList() const override;

    void RefreshPagesForChangedParameter(std::string path) override;

protected:
    void InitLanguageExecute(QObject* sender) override;
    void RefreshAndDisplayGUIWithGivenParameterExecute(QObject* sender) override;
};

// The form class of type code 0xB00 for the graphical configuration manager.
void RegisterNX90FormClass();
