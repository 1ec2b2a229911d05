/*
 * Declares the check box control, which has an actual and a standard flag. The actual flag changes
 * through SetCmpValueActual, so the box, the manager and the range state follow it.
 */
#pragma once

// The control of an on/off parameter: a check box; a manager value other than 0 is on.

#include "tzeb_cfgbase.h"

class QCheckBox;

class TZEB_CfgBit : public TZEB_CfgBase {
    Q_OBJECT
public:
    static constexpr int CHECK_BOX_SIZE = 17;

    explicit TZEB_CfgBit(QWidget* parent = nullptr);

    bool CmpValueActual() const { return actual_; }
    void SetCmpValueActual(bool value);
    bool CmpValueStandard() const { return standard_; }
    // Only stores the flag; the range state is refreshed by the next SetCmpValueActual.
    void SetCmpValueStandard(bool value) { standard_ = value; }

    std::string ValueText() const override { return actual_ ? "1" : "0"; }
    QCheckBox* CheckBox() const { return checkBox_; }

protected:
    void resizeComponent() override;
    void reInitComponentFromCfgManager() override;
    void setActualValueToConfigManager() override;
    // Goes through the setter, so copying writes back a changed value and rechecks the range.
    void copyStdParaToActPara() override { SetCmpValueActual(standard_); }
    std::vector<PanelRow> propertyRows() override;
    int propertyValueBase() const override { return 0; }

private:
    void checkValueRange();

    bool actual_ = false;
    bool standard_ = false;
    QCheckBox* checkBox_ = nullptr;
};
