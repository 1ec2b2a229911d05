/*
 * Keeps at most one graphical configuration form open, built from a process-wide map of type codes
 * to factories. ShowFormForDeviceType re-initialises the form when the same code is asked for
 * again. For another code it closes the current form and builds the new one, placing it in the MDI
 * area when one is set. openForm_ and openTypeCode_ are the shared state. ForgetForm clears them
 * when the form closes, and the calls that reach the form report false when it throws.
 */
#include "devicegraphicalconfigurationmanager.h"

#include "tgraphicconfigformbase.h"

#include <QMdiArea>
#include <QMdiSubWindow>

DeviceGraphicalConfigurationManager::DeviceGraphicalConfigurationManager()
    : registration_(new MscSingleInstance<DeviceGraphicalConfigurationManager>(this))
{}

DeviceGraphicalConfigurationManager::~DeviceGraphicalConfigurationManager() noexcept(false)
{
    // Closed while still registered, so its close handler reaches us.
    if (openForm_) {
        try {
            openForm_->CloseForm();
        } catch (...) {}
    }
    delete registration_;
}

std::map<uint16_t, DeviceGraphicalConfigurationManager::FormFactory>& DeviceGraphicalConfigurationManager::Factories()
{
    // A function-local static is built on first use, so a registration made during static
    // initialisation finds the map ready.
    static std::map<uint16_t, FormFactory> factories;
    return factories;
}

void DeviceGraphicalConfigurationManager::RegisterFormClass(uint16_t typeCode, FormFactory factory)
{
    // A second registration for the same code replaces the first.
    Factories()[typeCode] = std::move(factory);
}

std::vector<uint16_t> DeviceGraphicalConfigurationManager::RegisteredTypeCodes()
{
    std::vector<uint16_t> codes;
    // Entries with an empty factory are skipped; std::map walks its keys in ascending order.
    for (const auto& [code, factory] : Factories())
        if (factory)
            codes.push_back(code);
    return codes;
}

bool DeviceGraphicalConfigurationManager::HasFormClass(uint16_t typeCode)
{
    // Code 0 never counts as having a class, even if something registered it.
    return typeCode != 0 && Factories().count(typeCode) != 0;
}

bool DeviceGraphicalConfigurationManager::ShowFormForDeviceType(uint16_t typeCode)
{
    try {
        // Also taken for code 0 while nothing is open (both are 0), which then does nothing and
        // returns true.
        if (typeCode == openTypeCode_) {
            ReinitialiseForm();
        } else {
            if (openForm_) {
                openForm_->CloseForm();
                // Cleared before the lookup, so an unknown code or a factory returning null leaves
                // no form open. For example, a form of code 5 is open and code 0 is asked for: the
                // form is closed and nothing replaces it.
                openForm_ = nullptr;
                openTypeCode_ = 0;
            }
            auto it = Factories().find(typeCode);
            if (typeCode != 0 && it != Factories().end()) {
                // Built without a parent; addSubWindow below gives it one when an MDI area is set.
                TGraphicConfigFormBase* form = it->second(nullptr);
                if (form) {
                    if (mdiArea_) {
                        // The forms have no border of their own.
                        QMdiSubWindow* sub = mdiArea_->addSubWindow(form, Qt::SubWindow | Qt::FramelessWindowHint);
                        // Qt deletes the sub window, and the form inside it, when it closes.
                        sub->setAttribute(Qt::WA_DeleteOnClose);
                    }
                    openForm_ = form;
                    openTypeCode_ = typeCode;
                    // The form initialises itself by its first showing.
                    form->setFocus();
                    form->setWindowState(Qt::WindowNoState);
                    form->show();
                    form->setEnabled(true);
                }
            }
        }
        // Runs for both the new and the re-initialised form.
        if (openForm_)
            ShowAgain();
        return true;
    } catch (...) {
        // State changed before the throw stays changed, e.g. an old form already closed.
        return false;
    }
}

bool DeviceGraphicalConfigurationManager::ForwardChangedParameter(std::string path)
{
    try {
        if (openForm_)
            openForm_->RefreshPagesForChangedParameter(path);
        return true;
    } catch (...) {
        return false;
    }
}

bool DeviceGraphicalConfigurationManager::ReinitialiseForm()
{
    try {
        if (openForm_)
            openForm_->InitExecute(nullptr);
        return true;
    } catch (...) {
        return false;
    }
}

bool DeviceGraphicalConfigurationManager::ValuesLoaded()
{
    // Without a form nothing is re-initialised and the call succeeds.
    return openForm_ ? ReinitialiseForm() : true;
}

bool DeviceGraphicalConfigurationManager::LanguageChanged()
{
    // A language change takes the same path as newly loaded values.
    return ValuesLoaded();
}

bool DeviceGraphicalConfigurationManager::ShowAgain()
{
    try {
        if (openForm_) {
            openForm_->setFocus();
            openForm_->show();
        }
        return true;
    } catch (...) {
        return false;
    }
}

std::string DeviceGraphicalConfigurationManager::ActiveFormName() const
{
    // An empty name when no form is open.
    return openForm_ ? openForm_->objectName().toStdString() : std::string();
}

void DeviceGraphicalConfigurationManager::ForgetForm(TGraphicConfigFormBase* form)
{
    // A form closing after it was replaced is no longer ours to forget.
    if (form && form != openForm_)
        return;
    // Reached for a null form or the current one; either clears both fields.
    openTypeCode_ = 0;
    openForm_ = nullptr;
}
