#pragma once

#include <QGroupBox>

#include <vector>

class QButtonGroup;
class QRadioButton;

// A group of radio buttons in columns whose selection is an item index; -1 shows no item.
class BootRadioGroup : public QGroupBox {
public:
    BootRadioGroup(const QStringList& items, int columns, QWidget* parent);

    int ItemIndex() const;
    void SetItemIndex(int index);
    void SetItemText(int index, const QString& text);
    int Count() const { return int(buttons_.size()); }
    QRadioButton* Button(int index) const { return buttons_.at(size_t(index)); }

private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};
