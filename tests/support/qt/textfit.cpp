/*
 * Walks the window and every child widget, skipping hidden and zero-width ones, and hands each
 * widget to the checker for its type. Each checker measures the shown text with the widget's own
 * font and asks the style for the rectangle the text is drawn into. It then reports through Check
 * only when the text needs more pixels than it is given. Captions go through Shown so mnemonic
 * ampersands do not count toward the width. Tab bars are checked one tab at a time, and multi-row
 * bars use their own tab rectangles.
 */
#include "textfit.h"

#include "qt/multirowtabs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace testsupport {

namespace {

// Builds the path from the widget upward and stops at the window, using the class name for an
// unnamed widget. For example, a label "Speed" in an unnamed QFrame in window "Form" gives
// "Form/QFrame/Speed".
QString PathOf(const QWidget* widget, const QWidget* window)
{
    QStringList parts;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(w->metaObject()->className());
        parts.prepend(name);
        if (w == window)
            break;
    }
    return parts.join('/');
}

// What a caption shows: the mnemonic marks go, a doubled one stays as one.
QString Shown(QString text)
{
    // The doubled mark is parked as a control character so the single-& removal cannot eat it. For
    // example, "Save && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove('&');
    text.replace(QChar(0x1), '&');
    return text;
}

int LineWidth(const QFontMetrics& fm, const QString& text)
{
    // A multi-line text is as wide as its widest line, because each line is measured on its own.
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

void Check(std::vector<CutText>& cuts, const QWidget* widget, const QWidget* window, const QString& text, int needed,
           int room)
{
    // A text that needs exactly the room it has fits; only a strictly larger need is recorded.
    if (needed > room)
        cuts.push_back({PathOf(widget, window), text, needed, room});
}

void CheckLabel(std::vector<CutText>& cuts, const QLabel* label, const QWidget* window)
{
    const QString text = label->text();
    // Blank labels and labels showing a pixmap have no text to cut.
    if (text.trimmed().isEmpty() || !label->pixmap().isNull())
        return;
    const QFontMetrics fm(label->font());
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    // A negative indent is resolved the way QLabel resolves it: half an 'x' when the label has a
    // frame, otherwise zero.
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0;
    // The indent only takes room on the side the text is aligned to: the right edge for right
    // alignment, the left edge otherwise.
    if (indent > 0)
        room.adjust(label->alignment() & Qt::AlignRight ? 0 : indent, 0,
                    label->alignment() & Qt::AlignRight ? -indent : 0, 0);
    // Rich text is laid out by a QTextDocument with zero margin and the label's font, so its size
    // matches what the label paints.
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        // Wrapped rich text is laid out at the room's width and judged by its height; unwrapped
        // rich text is judged by its ideal width.
        if (label->wordWrap()) {
            doc.setTextWidth(room.width());
            Check(cuts, label, window, doc.toPlainText(), qCeil(doc.size().height()), room.height());
        } else {
            Check(cuts, label, window, doc.toPlainText(), qCeil(doc.idealWidth()), room.width());
        }
        return;
    }
    // Mnemonic marks are stripped only for labels with a buddy; other labels measure their
    // ampersands as literal characters.
    const QString shown = label->buddy() ? Shown(text) : text;
    if (label->wordWrap()) {
        // The 100000-pixel height is an effectively unbounded box, so the bound gives the full
        // wrapped height and the widest line.
        const QRect used = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, shown);
        Check(cuts, label, window, shown, used.height(), room.height());
        // A word longer than the line is cut too.
        Check(cuts, label, window, shown, used.width(), room.width());
        return;
    }
    Check(cuts, label, window, shown, LineWidth(fm, shown), room.width());
    // Unwrapped plain text needs one font height per line; two newlines, for example, need three
    // heights.
    Check(cuts, label, window, shown, fm.height() * static_cast<int>(shown.count('\n') + 1), room.height());
}

// Push buttons, check boxes and radio buttons are measured against the style's contents rectangle,
// plus the icon's width and a 4-pixel gap. Tool buttons are compared against their own size hint.
void CheckButton(std::vector<CutText>& cuts, const QAbstractButton* button, const QWidget* window)
{
    const QString shown = Shown(button->text());
    if (shown.trimmed().isEmpty())
        return;
    const QFontMetrics fm(button->font());
    QStyle* style = button->style();
    QRect room;
    int icon = 0;
    if (auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        if (push->menu())
            option.features |= QStyleOptionButton::HasMenu;
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (!push->icon().isNull())
            icon = push->iconSize().width() + 4;
    } else if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        // Check boxes and radio buttons share one path and differ only in which contents
        // sub-element the style is asked for.
        const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        room = style->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
                                     button);
        if (!button->icon().isNull())
            icon = button->iconSize().width() + 4;
    } else if (auto* tool = qobject_cast<const QToolButton*>(button)) {
        // An icon-only tool button that has an icon shows no caption, so there is nothing to cut.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
        // The tool button's own size hint is what its text and icon take.
        Check(cuts, tool, window, shown, tool->sizeHint().width(), tool->width());
        return;
    } else {
        // Any other QAbstractButton subclass is not checked.
        return;
    }
    Check(cuts, button, window, shown, LineWidth(fm, shown) + icon, room.width());
    // Button captions get one line of height: embedded newlines add width here, not height.
    Check(cuts, button, window, shown, fm.height(), room.height());
}

void CheckGroupBox(std::vector<CutText>& cuts, const QGroupBox* box, const QWidget* window)
{
    const QString shown = Shown(box->title());
    if (shown.trimmed().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    // Adding the check-box sub-control when the box is checkable makes the style place the label
    // after the check box.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.textAlignment = box->alignment();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title must end inside the box's frame.
    Check(cuts, box, window, shown, label.right() + 1, box->width());
}

void CheckCombo(std::vector<CutText>& cuts, const QComboBox* combo, const QWidget* window)
{
    // An editable combo shows its text in a line edit, which is not measured here.
    if (combo->isEditable())
        return;
    const QString text = combo->currentText();
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.currentText = text;
    const QRect room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int icon = 0;
    // Only the current item's icon reserves space: its width plus a 4-pixel gap.
    if (!combo->itemIcon(combo->currentIndex()).isNull())
        icon = combo->iconSize().width() + 4;
    Check(cuts, combo, window, text, QFontMetrics(combo->font()).horizontalAdvance(text) + icon, room.width());
}

void CheckTabs(std::vector<CutText>& cuts, const QTabBar* bar, const QWidget* window)
{
    const QFontMetrics fm(bar->font());
    // The style's horizontal tab padding is added to every tab's text width.
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
            continue;
        const QString shown = Shown(bar->tabText(i));
        // As the tab bar sizes a tab: the text, the icon and the style's space.
        int needed = fm.horizontalAdvance(shown) + space;
        if (!bar->tabIcon(i).isNull())
            needed += bar->iconSize().width() + 4;
        // A multi-row bar paints its own rectangles; QTabBar's are never shown there.
        const auto* rows = qobject_cast<const plat::MultiRowTabBar*>(bar);
        const QRect rect = rows ? rows->RowTabRect(i) : bar->tabRect(i);
        // A tab outside the bar is cut as much as a narrowed one.
        const int room = std::min(rect.right(), bar->width() - 1) - rect.left() + 1;
        Check(cuts, bar, window, shown, needed, room);
    }
}

} // namespace

std::vector<CutText> CutTexts(QWidget& window)
{
    std::vector<CutText> cuts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (const QWidget* widget : widgets) {
        // isVisibleTo judges visibility as if the window were shown, so the check also works on a
        // window that is hidden.
        if (!widget->isVisibleTo(&window) || widget->width() <= 0)
            continue;
        // The first matching type wins, so each widget goes to at most one checker.
        if (auto* label = qobject_cast<const QLabel*>(widget))
            CheckLabel(cuts, label, &window);
        else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            CheckButton(cuts, button, &window);
        else if (auto* box = qobject_cast<const QGroupBox*>(widget))
            CheckGroupBox(cuts, box, &window);
        else if (auto* combo = qobject_cast<const QComboBox*>(widget))
            CheckCombo(cuts, combo, &window);
        else if (auto* bar = qobject_cast<const QTabBar*>(widget))
            CheckTabs(cuts, bar, &window);
    }
    return cuts;
}

QString Describe(const CutText& cut)
{
    // For example: Form/Page/Label "Speed": needs 52 px, has 40.
    return QString("%1 \"%2\": needs %3 px, has %4").arg(cut.widget, cut.text).arg(cut.needed).arg(cut.room);
}

} // namespace testsupport
