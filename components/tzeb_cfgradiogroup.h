#pragma once

// The control of a selection parameter as a group of radio buttons, one per selection item in
// member order; the value is the chosen item's value.

#include "tzeb_cfgranged.h"

#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

class TZEB_CfgRadioGroup : public TZEB_CfgRanged {
    Q_OBJECT
public:
    static constexpr int RADIO_GROUP_OFFSTE_HEIGHT = 1;
    static constexpr int RADIO_GROUP_COLUMN_HEIGHT = 30;
    static constexpr int RADIO_GROUP_ONE_COLUMN_HEIGHT = 40;

    explicit TZEB_CfgRadioGroup(QWidget* parent = nullptr);

    // A value equal to the stored one does nothing at all; else it is stored, written back, its
    // button selected and the range checked.
    void SetCmpValueActual(std::int32_t value) override;
    int CmpRadioGroupColumn() const { return column_; }
    // A new count rebuilds the buttons from the parameter; below 1 counts as one column.
    void SetCmpRadioGroupColumn(int columns);

    // The user chose button index.
    void radioGroupClick(int index);

    QGroupBox* RadioGroup() const { return group_; }
    const QStringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    int Columns() const { return columns_; }

protected:
    void resizeComponent() override;
    void reInitComponentFromCfgManager() override;
    std::vector<PanelRow> propertyRows() override;

private:
    void setItems(const QStringList& items);
    void setItemIndex(int index);
    void arrangeButtons();
    void selectValue(const Parameter& parameter, std::int32_t value);

    int column_ = 1;
    int columns_ = 1;
    QStringList items_;
    int itemIndex_ = -1;
    QGroupBox* group_ = nullptr;
    QButtonGroup* buttons_ = nullptr;
    std::vector<QRadioButton*> radios_;
};
