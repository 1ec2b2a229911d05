/*
 * Puts language texts on widgets, actions and bound controls. ApplyCaptions looks up each row's
 * text, adds an optional joined key and suffix, and hands the result to SetCaption, which chooses
 * how to show it by testing the target's type. Label and tool-tip texts go through the plain-text
 * helpers, so markup characters show literally.
 */
#include "captiontable.h"

#include "langtext.h"
#include "statemarker.h"
#include "tzeb_cfgbase.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include <algorithm>

namespace {

QString ShortHint(const QString& text)
{
    // Everything before the first '|': "Save|Saves the file" gives "Save"; without a bar, the
    // whole text.
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    return bar < 0 ? text : text.left(bar);
}

} // namespace

void SetPlainText(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void SetPlainToolTip(QWidget* widget, const QString& text)
{
    const QString hint = ShortHint(text);
    // Tool tips guess at markup; text that might pass for it is shown escaped.
    widget->setToolTip(Qt::mightBeRichText(hint) ? QStringLiteral("<p style='white-space:pre'>") +
                                                       hint.toHtmlEscaped() + QStringLiteral("</p>")
                                                 : hint);
}

void SetCaption(QObject* target, const QString& text, TCaption::Kind kind)
{
    // A hint only reaches widgets and actions; any other target is left as it is.
    if (kind == TCaption::Kind::Hint) {
        if (auto* widget = qobject_cast<QWidget*>(target))
            SetPlainToolTip(widget, text);
        else if (auto* action = qobject_cast<QAction*>(target))
            action->setToolTip(ShortHint(text));
        return;
    }
    // The first type that matches wins, so a target of several kinds gets the earliest branch; the
    // plain-widget branch is the last resort.
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
    } else if (auto* control = qobject_cast<TZEB_CfgBase*>(target)) {
        control->SetCmpLabelCaption(text);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        SetPlainText(label, text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(target)) {
        box->setTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
        // A plain combo shows one fixed choice: its text, its list otherwise untouched.
        if (combo->count() == 0)
            combo->addItem(text);
        else
            combo->setItemText(std::max(combo->currentIndex(), 0), text);
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        // When TabWidgetOf finds a tab widget for this widget, the caption goes on its tab instead
        // of a window title.
        if (QTabWidget* tabs = TabWidgetOf(widget))
            tabs->setTabText(tabs->indexOf(widget), text);
        else
            widget->setWindowTitle(text);
    }
}

void ApplyCaptions(const TCaptionTable& table) noexcept
{
    // The function is noexcept, so every exception must be caught here; one escaping would end the
    // program.
    try {
        if (!LangTextsExist())
            return;
        for (const TCaption& row : table) {
            QString text = LangText(row.section, row.key);
            if (row.joinKey)
                text += QLatin1Char(' ') + LangText(row.section, row.joinKey);
            // E.g. the text "Size", the join text "in mm" and the suffix ":" give "Size in mm:".
            SetCaption(row.target, text + QString::fromLatin1(row.suffix), row.kind);
        }
    } catch (...) {
        // Texts set so far stay; the others keep what they showed.
    }
}
