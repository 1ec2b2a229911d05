/*
 * Lays radio buttons out row by row in the given number of columns and exposes the checked one as
 * an index. Each button's id in the QButtonGroup equals its list position, so checkedId returns
 * the item index, or -1 when none is checked.
 */
#include "bootradiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

BootRadioGroup::BootRadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        // For example, with 5 items in 2 columns, item 4 goes to row 2, column 0.
        grid->addWidget(button, i / columns, i % columns);
        buttons_.push_back(button);
    }
}

int BootRadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

void BootRadioGroup::SetItemIndex(int index)
{
    // Any index outside the list, -1 included, clears every button.
    if (index >= 0 && index < Count()) {
        buttons_[size_t(index)]->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    group_->setExclusive(false);
    for (auto* button : buttons_)
        button->setChecked(false);
    group_->setExclusive(true);
}

void BootRadioGroup::SetItemText(int index, const QString& text)
{
    if (index >= 0 && index < Count())
        buttons_[size_t(index)]->setText(text);
}
