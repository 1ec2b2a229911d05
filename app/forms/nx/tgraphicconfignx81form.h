#pragma once

// The graphical form of the NX 81 connection unit (device type 0xA00): a page for each of its two
// serial interfaces, both the older generation's Communication page. The second interface has no
// address framing: its page never shows, marks or writes an address.

#include "tgraphicconfigformbase.h"

#include <QSize>

#include <cstdint>
#include <vector>

class TDXR14CommunicationPage;
class TFormPage;

class TGraphicConfigNX81Form : public TGraphicConfigFormBase {
    Q_OBJECT
public:
    static constexpr std::uint16_t TypeCode = 0xA00;
    static constexpr QSize PageControlSize{560, 401};

    explicit TGraphicConfigNX81Form(QWidget* parent = nullptr);

    QTabWidget* GraphicConfigPageControl;
    // SERIAL_0 and SERIAL_1.
    TDXR14CommunicationPage* Communication;
    TDXR14CommunicationPage* DeviceCommunication;
    std::vector<TFormPage*> PageList() const override;

    void RefreshPagesForChangedParameter(std::string path) override;

protected:
    void InitLanguageExecute(QObject* sender) override;
    void RefreshAndDisplayGUIWithGivenParameterExecute(QObject* sender) override;
};

// The form class of type code 0xA00 for the graphical configuration manager.
void RegisterNX81FormClass();
