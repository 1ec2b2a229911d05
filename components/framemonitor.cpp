/*
 * Builds and lays out a group box holding the five frame-part labels. Create makes the box and its
 * labels, all stacked at the row start, with the data label already holding its fixed text;
 * SetPartColours styles the labels; Show writes the texts, measures the labels and moves them to
 * the lefts that FrameRowLefts computes. Show lays out with the rowStart and rowGap that Create
 * stores, so it needs a monitor made by Create.
 */
#include "framemonitor.h"

#include "captiontable.h"
#include "framepicture.h"

#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int LabelTop = 15;

} // namespace

TFrameMonitor TFrameMonitor::Create(QWidget* parent, const QString& namePrefix, const QRect& geometry, int rowStart,
                                    int rowGap)
{
    TFrameMonitor monitor;
    monitor.rowStart = rowStart;
    monitor.rowGap = rowGap;
    monitor.box = new QGroupBox(parent);
    monitor.box->setObjectName(namePrefix + QStringLiteral("MonitorGroupBox"));
    monitor.box->setGeometry(geometry);
    // Each label is a child of the box and waits at rowStart, LabelTop until Show moves it.
    const auto label = [&](const char* part) {
        auto* l = new QLabel(monitor.box);
        l->setObjectName(namePrefix + QStringLiteral("Monitor") + QString::fromLatin1(part) + QStringLiteral("Label"));
        l->setTextFormat(Qt::PlainText);
        l->move(rowStart, LabelTop);
        return l;
    };
    monitor.prefix = label("Prefix");
    monitor.address = label("Address");
    monitor.data = label("Data");
    monitor.blockCheck = label("BCC");
    monitor.postfix = label("Postfix");
    // The data label's text is set only here; Show passes no text for it, so it keeps "<Data>".
    SetPlainText(monitor.data, QString::fromLatin1(FrameDataText));
    monitor.data->adjustSize();
    return monitor;
}

void TFrameMonitor::HideLabels() const
{
    for (QLabel* label : Labels())
        label->hide();
}

void TFrameMonitor::SetPartColours(const std::array<QColor, FrameParts>& colours) const
{
    const std::array<QLabel*, FrameParts> labels = Labels();
    for (int part = 0; part < FrameParts; ++part) {
        QFont font = labels[part]->font();
        font.setBold(true);
        labels[part]->setFont(font);
        QPalette palette = labels[part]->palette();
        palette.setColor(QPalette::WindowText, colours[part]);
        labels[part]->setPalette(palette);
        labels[part]->adjustSize();
    }
}

void TFrameMonitor::Show(const TFrameTexts& texts) const
{
    // Hiding every label first means a part whose text became empty stays hidden, since only parts
    // with a left of 0 or more are shown again below.
    HideLabels();
    // The null entry is the data part: its label is still resized and measured, but its text is
    // not replaced.
    const std::array<const std::string*, FrameParts> text{&texts.prefix, &texts.address, nullptr, &texts.blockCheck,
                                                          &texts.postfix};
    const std::array<QLabel*, FrameParts> labels = Labels();
    std::array<int, FrameParts> widths{};
    for (int part = 0; part < FrameParts; ++part) {
        if (text[part])
            SetPlainText(labels[part], QString::fromLatin1(*text[part]));
        // Widths are read after adjustSize so the lefts follow the new texts; e.g. rowStart 5, gap
        // 5, a prefix 30 wide and no address put the prefix at 5 and the data at 40.
        labels[part]->adjustSize();
        widths[part] = labels[part]->width();
    }
    const std::array<int, FrameParts> lefts = FrameRowLefts(texts, widths, rowStart, rowGap);
    for (int part = 0; part < FrameParts; ++part)
        if (lefts[part] >= 0) {
            labels[part]->move(lefts[part], LabelTop);
            labels[part]->show();
        }
}
