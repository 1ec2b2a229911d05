/*
 * Shows the members of a selection parameter as radio buttons in a titled group, laid out in
 * columns. A reread rebuilds the buttons from the member captions, sizes the group from the column
 * count and checks the button whose member carries the actual value. A click maps the button's
 * position to that member's addition and passes it through Coerced into SetCmpValueActual. Button
 * ids are positions in the list.
 */
#include "tzeb_cfgradiogroup.h"

#include "qt/guardedslot.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>

TZEB_CfgRadioGroup::TZEB_CfgRadioGroup(QWidget* parent) : TZEB_CfgRanged(parent)
{
    try {
        group_ = new QGroupBox(ComponentContainer());
        group_->setObjectName("RadioGroup");
        group_->resize(group_->width(), RADIO_GROUP_ONE_COLUMN_HEIGHT);
        buttons_ = new QButtonGroup(group_);
        // idClicked comes from the user only.
        connect(buttons_, &QButtonGroup::idClicked, this,
                [this](int id) { plat::RunGuarded([&] { radioGroupClick(id); }); });
        createPropertyPopupMenu({}, {group_});
        SetCmpRadixVisible(false);
        // The group's title carries the caption, so the label is emptied and given no width.
        SetCmpLabelCaption(QString());
        SetCmpLabelSize(0);
        SetCmpComponentHeight(group_->height() + RADIO_GROUP_OFFSTE_HEIGHT);
        ComponentContainer()->setFrameStyle(QFrame::NoFrame);
        finishInit();
    } catch (...) {
        throw EX_Component(EX_COMPONENT_CAN_NOT_BE_CREATED);
    }
}

void TZEB_CfgRadioGroup::setItems(const QStringList& items)
{
    for (QRadioButton* radio : radios_)
        delete radio;
    radios_.clear();
    items_ = items;
    // New buttons start unchecked. Their ids equal their positions, which radioGroupClick relies
    // on.
    itemIndex_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], group_);
        buttons_->addButton(radio, i);
        radio->show();
        radios_.push_back(radio);
    }
    arrangeButtons();
}

void TZEB_CfgRadioGroup::arrangeButtons()
{
    if (radios_.empty())
        return;
    // The buttons fill the columns top-down, in equal cells below the title.
    const int count = int(radios_.size());
    // Rows round up: 5 buttons in 2 columns give 3 rows, and button 4 lands in column 4 / 3 = 1,
    // row 4 % 3 = 1.
    const int rows = (count + columns_ - 1) / columns_;
    const int top = group_->fontMetrics().height() + 2;
    const int cellWidth = std::max((group_->width() - 8) / columns_, 1);
    const int cellHeight = std::max((group_->height() - top - 2) / rows, 1);
    for (int i = 0; i < count; ++i)
        radios_[size_t(i)]->setGeometry(4 + (i / rows) * cellWidth, top + (i % rows) * cellHeight, cellWidth,
                                        cellHeight);
}

void TZEB_CfgRadioGroup::setItemIndex(int index)
{
    // Any index outside the buttons becomes -1, meaning none checked.
    itemIndex_ = index >= 0 && index < int(radios_.size()) ? index : -1;
    if (itemIndex_ >= 0) {
        radios_[size_t(itemIndex_)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked, so exclusivity is lifted while all are cleared.
    buttons_->setExclusive(false);
    for (QRadioButton* radio : radios_)
        radio->setChecked(false);
    buttons_->setExclusive(true);
}

void TZEB_CfgRadioGroup::selectValue(const Parameter& parameter, std::int32_t value)
{
    // -2 marks that no member carries the value, which leaves the checks as they are. A matching
    // member whose caption has no button gives -1 and clears them.
    int index = -2;
    for (const Parameter* member : parameter.GetParamList())
        if (static_cast<std::int32_t>(member->GetAddition()) == value)
            index = int(items_.indexOf(QString::fromLatin1(member->GetCaption())));
    if (index != -2)
        setItemIndex(index);
}

void TZEB_CfgRadioGroup::SetCmpValueActual(std::int32_t value)
{
    // An unchanged value returns here, before the write-back, the selection and the range check.
    if (!StoreActual(value))
        return;
    setActualValueToConfigManager();
    if (IsBound())
        selectValue(BoundParameter(), value);
    checkValueRange();
}

void TZEB_CfgRadioGroup::SetCmpRadioGroupColumn(int columns)
{
    if (columns == column_)
        return;
    column_ = columns;
    // reInitComponentFromCfgManager copies column_ into columns_, which the layout uses.
    CfgManagerChange();
}

void TZEB_CfgRadioGroup::radioGroupClick(int index)
{
    // When unbound, or with no member at that position, the value is 0 before coercion.
    std::int32_t value = 0;
    itemIndex_ = index;
    if (IsBound()) {
        // The button stands for the member at its place.
        const VlCfgConfigLayout::ParamList& members = BoundParameter().GetParamList();
        if (index >= 0 && index < int(members.size()))
            value = static_cast<std::int32_t>(members[size_t(index)]->GetAddition());
    }
    SetCmpValueActual(Coerced(value));
}

void TZEB_CfgRadioGroup::resizeComponent()
{
    if (!group_)
        memberError();
    group_->setGeometry(0, RADIO_GROUP_OFFSTE_HEIGHT, ComponentContainer()->width(), group_->height());
    arrangeButtons();
    if (ComponentContainer()->height() < group_->height() + RADIO_GROUP_OFFSTE_HEIGHT)
        SetCmpComponentHeight(group_->height() + RADIO_GROUP_OFFSTE_HEIGHT);
}

void TZEB_CfgRadioGroup::reInitComponentFromCfgManager()
{
    if (!IsBound())
        return;
    const Parameter& parameter = beginReread(group_, false);
    group_->setTitle(QString::fromLatin1(parameter.GetCaption()));
    // Removes the old buttons before the group is resized for the new ones.
    setItems({});
    const VlCfgConfigLayout::ParamList& members = parameter.GetParamList();
    if (!members.empty()) {
        QStringList items;
        for (const Parameter* member : members)
            items << QString::fromLatin1(member->GetCaption());
        const int count = int(items.size());
        // A count below 1 would divide by zero: one column then.
        const int k = std::max(column_, 1);
        // 6 members in 2 columns give 3 rows of RADIO_GROUP_COLUMN_HEIGHT; when the columns cover
        // every member, the one-column height is used.
        const int height = k < count ? (count / k) * RADIO_GROUP_COLUMN_HEIGHT : RADIO_GROUP_ONE_COLUMN_HEIGHT;
        columns_ = k;
        group_->resize(group_->width(), height);
        setItems(items);
        SetCmpComponentHeight(height + RADIO_GROUP_OFFSTE_HEIGHT);
    }
    readValues(parameter);
    // Stays -1 when no member carries the actual value, which clears every check.
    int index = -1;
    for (const Parameter* member : members)
        if (static_cast<std::int32_t>(member->GetAddition()) == CmpValueActual())
            index = int(items_.indexOf(QString::fromLatin1(member->GetCaption())));
    setItemIndex(index);
}

std::vector<TZEB_CfgBase::PanelRow> TZEB_CfgRadioGroup::propertyRows()
{
    // Limits are shown in decimal, because this control has no radix.
    return rangeRows([](std::int32_t value) { return QString::number(value); });
}
