/*
 * Shows values in Qt widgets without firing their handlers by holding a QSignalBlocker around each
 * change, and turns user input into numbers. TNumberChoice keeps a combo box and a line edit in
 * the same place and shows one of them. SetRange picks the list when the range is small enough,
 * and Show and ShowNothing write to the active widget. A choice made in either widget reaches
 * OnChosen as a number within the limits.
 */
#include "plaincontrols.h"

#include "editevents.h"
#include "langtext.h"
#include "qt/guardedslot.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>

#include <cstdio>
#include <limits>

int FillSelectionCombo(QComboBox* combo, const VlCfgConfigLayout::Parameter& selection, std::int32_t actual)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    // Null items add no entry, so the returned index is the combo's; the last item whose addition
    // equals actual is selected, or -1 when none does.
    int selected = -1;
    for (const VlCfgConfigLayout::Parameter* item : selection.GetParamList()) {
        if (!item)
            continue;
        combo->addItem(QString::fromLatin1(item->GetCaption()));
        if (static_cast<std::int32_t>(item->GetAddition()) == actual)
            selected = combo->count() - 1;
    }
    combo->setCurrentIndex(selected);
    return selected;
}

void FillCharacterCombo(QComboBox* combo)
{
    if (!LangTextsExist())
        return;
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (int code = 0; code < 128; ++code) {
        char key[16];
        // Keys run from ascii_000 to ascii_07F, so the entry index equals the code: code 65 gives
        // ascii_041.
        std::snprintf(key, sizeof key, "ascii_%03X", static_cast<unsigned>(code));
        combo->addItem(LangText("ASCII", key));
    }
    combo->setCurrentIndex(-1);
}

void ShowComboIndex(QComboBox* combo, int index)
{
    const QSignalBlocker quiet(combo);
    // An index outside the entries shows no selection rather than keeping the old one.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void ShowChecked(QAbstractButton* box, bool checked)
{
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
}

void ShowRadioId(QButtonGroup* group, int id)
{
    QAbstractButton* chosen = group->button(id);
    if (chosen) {
        const QSignalBlocker quiet(chosen);
        chosen->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; none is shown by lifting that for a moment.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) {
        const QSignalBlocker quiet(button);
        button->setChecked(false);
    }
    group->setExclusive(exclusive);
}

void ShowEditText(QLineEdit* edit, const QString& text)
{
    if (edit->text() == text)
        return;
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

void ShowTrackPosition(QSlider* bar, int position)
{
    const QSignalBlocker quiet(bar);
    bar->setValue(position);
}

namespace {

// A left release over the box clicks it, and the click acts; any other release acts on the box as it
// stands.
class BoxRelease : public QObject {
public:
    // Parented to the box, so it is destroyed with it.
    BoxRelease(QAbstractButton* box, std::function<void()> handler) : QObject(box), handler_(std::move(handler))
    {
        box->installEventFilter(this);
        // A left release inside the box ends in clicked, which runs the handler; the filter covers
        // every other release, so each release runs it once.
        connect(box, &QAbstractButton::clicked, this, [this] { plat::RunGuarded(handler_); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QAbstractButton*>(watched);
        if (box && event->type() == QEvent::MouseButtonRelease) {
            auto* release = static_cast<QMouseEvent*>(event);
            const bool clicks =
                release->button() == Qt::LeftButton && box->rect().contains(release->position().toPoint());
            // The filter sees the release before the box does, so the handler finds the box as it
            // stood.
            if (!clicks)
                plat::RunGuarded(handler_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

} // namespace

void OnBoxReleaseOrToggle(QAbstractButton* box, const std::function<void()>& handler)
{
    new BoxRelease(box, handler);
}

bool EditNumber(const QString& text, std::int64_t& value)
{
    // Eighteen digits cannot overflow int64; leading zeros pass, signs do not.
    if (text.isEmpty() || text.size() > 18)
        return false;
    std::int64_t number = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        number = number * 10 + (c.unicode() - '0');
    }
    // For example, "2147483648" exceeds the int32 maximum and is rejected.
    if (number > std::numeric_limits<std::int32_t>::max())
        return false;
    value = number;
    return true;
}

TNumberChoice::TNumberChoice(QWidget* parent, const QString& name, int maxLength)
    : QObject(parent), list_(new QComboBox(parent)), edit_(new QLineEdit(parent))
{
    setObjectName(name + QStringLiteral("Choice"));
    list_->setObjectName(name);
    edit_->setObjectName(name + QStringLiteral("Edit"));
    edit_->hide();
    list_->setMaxVisibleItems(12);
    connect(list_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && OnChosen)
            OnChosen(static_cast<std::int32_t>(std::int64_t{minimum_} + index));
    });
    TEditEvents::Install(
        edit_, maxLength,
        [](QLineEdit*, char& key) {
            if (key != '\b' && (key < '0' || key > '9'))
                key = 0;
        },
        nullptr);
    // textEdited comes only from the user's typing, not from setText.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        std::int64_t typed = 0;
        if (!EditNumber(text, typed) || !OnChosen)
            return;
        // The typed number is clamped to the current limits before OnChosen sees it.
        OnChosen(ClampToLimits(typed, {0, 0, minimum_, maximum_}));
    });
}

QWidget* TNumberChoice::Widget() const
{
    return listMode_ ? static_cast<QWidget*>(list_) : edit_;
}

void TNumberChoice::setGeometry(int x, int y, int width, int height)
{
    list_->setGeometry(x, y, width, height);
    // Both share one place, since only one is visible at a time.
    edit_->setGeometry(x, y, width, height);
}

void TNumberChoice::setEnabled(bool enabled)
{
    list_->setEnabled(enabled);
    edit_->setEnabled(enabled);
}

void TNumberChoice::SetRange(std::int32_t minimum, std::int32_t maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    // In 64 bits: from -5 to 10 the span is 16, and the full int32 range gives 4294967296 without
    // overflow.
    const std::int64_t span = std::int64_t{maximum} - minimum + 1;
    listMode_ = span <= MaxListEntries;
    const QSignalBlocker quietList(list_);
    list_->clear();
    if (listMode_)
        for (std::int64_t n = minimum; n <= maximum; ++n)
            list_->addItem(QString::number(n));
    list_->setCurrentIndex(-1);
    ShowEditText(edit_, QString());
    list_->setVisible(listMode_);
    edit_->setVisible(!listMode_);
}

void TNumberChoice::Show(std::int32_t value)
{
    if (value < minimum_ || value > maximum_) {
        ShowNothing();
        return;
    }
    if (listMode_)
        ShowComboIndex(list_, static_cast<int>(std::int64_t{value} - minimum_));
    else
        ShowEditText(edit_, QString::number(value));
}

void TNumberChoice::ShowNothing()
{
    // Clears both widgets, whichever one is active.
    ShowComboIndex(list_, -1);
    ShowEditText(edit_, QString());
}
