#pragma once

// The owner of the one graphical configuration form that may be open: opens the form of a
// device type code, replaces it when another type is selected, re-initialises it, and forwards
// changed parameter paths to it. Form classes register themselves by type code.

#include "mscbase.h"
#include "mscsingleinstance.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QMdiArea;
class QWidget;
class TGraphicConfigFormBase;

class DeviceGraphicalConfigurationManager : public MscBase {
public:
    // Builds the form of a class as a child of the given parent.
    using FormFactory = std::function<TGraphicConfigFormBase*(QWidget* parent)>;

    DeviceGraphicalConfigurationManager();
    ~DeviceGraphicalConfigurationManager() noexcept(false) override;

    // Where forms open: the main window's MDI area.
    void SetMdiArea(QMdiArea* area) { mdiArea_ = area; }

    bool ShowFormForDeviceType(uint16_t typeCode);
    bool ForwardChangedParameter(std::string path);
    bool ReinitialiseForm();
    bool ValuesLoaded();
    bool LanguageChanged();
    bool ShowAgain();
    std::string ActiveFormName() const;
    void ForgetForm(TGraphicConfigFormBase* form = nullptr);

    uint16_t OpenTypeCode() const { return openTypeCode_; }
    TGraphicConfigFormBase* OpenForm() const { return openForm_; }

    // The form class of type codes; codes sharing a class each register it. Process-wide.
    static void RegisterFormClass(uint16_t typeCode, FormFactory factory);
    static bool HasFormClass(uint16_t typeCode);
    // The type codes that have a form class, in ascending order.
    static std::vector<uint16_t> RegisteredTypeCodes();

private:
    MscSingleInstance<DeviceGraphicalConfigurationManager>* registration_;
    uint16_t openTypeCode_ = 0;
    TGraphicConfigFormBase* openForm_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;

    static std::map<uint16_t, FormFactory>& Factories();
};

MSC_SINGLE_INSTANCE_NAME(DeviceGraphicalConfigurationManager);
