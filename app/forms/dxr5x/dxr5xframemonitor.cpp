/*
 * Builds a group box with five plain-text labels (prefix, address, data, block check, postfix) and
 * lays them out in one row. Create makes the widgets and fills in the fixed data text. Show takes
 * the composed frame texts, sizes each label to its text, and asks FrameRowLefts where each part
 * goes.
 */
#include "dxr5xframemonitor.h"

#include "captiontable.h"
#include "framepicture.h"

#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int MonitorWidth = 513;
constexpr int MonitorHeight = 40;
constexpr int LabelTop = 15;

} // namespace

TDXR5xFrameMonitor TDXR5xFrameMonitor::Create(QWidget* parent, const QString& namePrefix, int left, int top)
{
    TDXR5xFrameMonitor monitor;
    monitor.box = new QGroupBox(parent);
    monitor.box->setObjectName(namePrefix + QStringLiteral("MonitorGroupBox"));
    monitor.box->setGeometry(left, top, MonitorWidth, MonitorHeight);
    const auto label = [&](const char* part) {
        auto* l = new QLabel(monitor.box);
        l->setObjectName(namePrefix + QStringLiteral("Monitor") + QString::fromLatin1(part) + QStringLiteral("Label"));
        // Plain text keeps texts such as "<Auto>" from being taken for rich-text markup.
        l->setTextFormat(Qt::PlainText);
        // Every label starts at the row start; Show moves each one to its final place.
        l->move(FrameRowStart, LabelTop);
        return l;
    };
    monitor.prefix = label("Prefix");
    monitor.address = label("Address");
    monitor.data = label("Data");
    monitor.blockCheck = label("BCC");
    monitor.postfix = label("Postfix");
    // The data label gets its text only here, and Show never changes it.
    SetPlainText(monitor.data, QString::fromLatin1(FrameDataText));
    monitor.data->adjustSize();
    return monitor;
}

void TDXR5xFrameMonitor::HideLabels() const
{
    for (QLabel* label : Labels())
        label->hide();
}

void TDXR5xFrameMonitor::Show(const TDXR5xFrameTexts& texts) const
{
    // Everything is hidden first, so a part left out this time does not stay visible from the last
    // call.
    HideLabels();
    // The null entry for data keeps that label's fixed text, though it is still measured like the
    // others.
    const std::array<const std::string*, FrameParts> text{&texts.prefix, &texts.address, nullptr, &texts.blockCheck,
                                                          &texts.postfix};
    const std::array<QLabel*, FrameParts> labels = Labels();
    std::array<int, FrameParts> widths{};
    for (int part = 0; part < FrameParts; ++part) {
        if (text[part])
            SetPlainText(labels[part], QString::fromLatin1(*text[part]));
        labels[part]->adjustSize();
        widths[part] = labels[part]->width();
    }
    const std::array<int, FrameParts> lefts = FrameRowLefts(texts, widths);
    for (int part = 0; part < FrameParts; ++part)
        if (lefts[part] >= 0) {
            labels[part]->move(lefts[part], LabelTop);
            labels[part]->show();
        }
}
