/*
 * Binds a check box to an on/off parameter. User clicks and manager rereads both go through
 * SetCmpValueActual, which keeps the box, the stored flag and the manager in step and rates the
 * flag against the standard value. SetCmpValueActual writes back only when the flag changes.
 */
#include "tzeb_cfgbit.h"

#include "qt/guardedslot.h"

#include <QCheckBox>
#include <QFrame>

TZEB_CfgBit::TZEB_CfgBit(QWidget* parent) : TZEB_CfgBase(parent)
{
    try {
        checkBox_ = new QCheckBox(ComponentContainer());
        checkBox_->setObjectName("CheckBox");
        checkBox_->setFixedSize(CHECK_BOX_SIZE, CHECK_BOX_SIZE);
        // clicked comes from the user only.
        connect(checkBox_, &QCheckBox::clicked, this,
                [this](bool checked) { plat::RunGuarded([&] { SetCmpValueActual(checked); }); });
        createPropertyPopupMenu({}, {checkBox_});
        SetCmpRadixVisible(false);
        SetCmpLabelPosition(lpRight);
        // The box is 17 pixels, so the component is 17 + 2 = 19 pixels in each direction.
        SetCmpComponentSize(checkBox_->width() + 2);
        SetCmpComponentHeight(checkBox_->height() + 2);
        finishInit();
    } catch (...) {
        throw EX_Component(EX_COMPONENT_CAN_NOT_BE_CREATED);
    }
}

void TZEB_CfgBit::SetCmpValueActual(bool value)
{
    // Only a change updates the box and writes back, so a reread that finds the held value writes
    // nothing; the range check below runs on every call.
    if (value != actual_) {
        actual_ = value;
        checkBox_->setChecked(value);
        setActualValueToConfigManager();
    }
    checkValueRange();
}

void TZEB_CfgBit::checkValueRange()
{
    // With checking set to rcIgnore the state is vsOk. Otherwise any difference from the standard
    // flag reports vsStandardDiff.
    reportState(CmpRangeChecking() != rcIgnore && actual_ != standard_ ? vsStandardDiff : vsOk);
}

void TZEB_CfgBit::resizeComponent()
{
    if (!checkBox_)
        memberError();
    checkBox_->move(5, 1);
    if (checkBox_->height() + 2 > ComponentContainer()->height())
        SetCmpComponentHeight(checkBox_->height() + 2);
}

void TZEB_CfgBit::reInitComponentFromCfgManager()
{
    if (!IsBound())
        return;
    const Parameter& parameter = beginReread(checkBox_, CmpLabelSize() != 0);
    // The standard flag is read first, so the check inside SetCmpValueActual compares against the
    // freshly read standard; any nonzero manager value counts as on.
    SetCmpValueStandard(ToInt(ManagerValue(parameter, VlCfgConfigManager::StandardConfigDataId())) != 0);
    SetCmpValueActual(ToInt(ManagerValue(parameter, VlCfgConfigManager::ActualConfigDataId())) != 0);
}

void TZEB_CfgBit::setActualValueToConfigManager()
{
    // The predicate tells writeBack whether the held text, read as on when nonzero, differs from
    // the flag; held "2" with the flag on counts as equal.
    writeBack([this](const std::string& held) { return (ToInt(held) != 0) != actual_; }, ValueText());
}

std::vector<TZEB_CfgBase::PanelRow> TZEB_CfgBit::propertyRows()
{
    return {{PanelCaption("label_para_std_value", "Standard"),
             standard_ ? QStringLiteral("true") : QStringLiteral("false")}};
}
