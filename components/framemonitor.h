#pragma once

// The row of labels that shows a host interface's frame picture, on a Communication page or in a
// framing dialog. Each generation places the row its own way: where it starts and the gap between
// its parts.

#include "framepicture.h"

#include <QColor>
#include <QRect>

#include <array>

class QGroupBox;
class QLabel;
class QString;
class QWidget;

struct TFrameMonitor {
    QGroupBox* box = nullptr;
    QLabel* prefix = nullptr;
    QLabel* address = nullptr;
    QLabel* data = nullptr;
    QLabel* blockCheck = nullptr;
    QLabel* postfix = nullptr;
    int rowStart = 0;
    int rowGap = 0;

    // The monitor box at geometry on parent, named namePrefix + "MonitorGroupBox" and its labels
    // namePrefix + "MonitorPrefixLabel" and so on; the data label reads "<Data>".
    static TFrameMonitor Create(QWidget* parent, const QString& namePrefix, const QRect& geometry, int rowStart,
                                int rowGap);

    // The labels in row order.
    std::array<QLabel*, FrameParts> Labels() const { return {prefix, address, data, blockCheck, postfix}; }
    void HideLabels() const;
    // The parts in bold, each in its colour.
    void SetPartColours(const std::array<QColor, FrameParts>& colours) const;
    // The texts on their labels, each label sized to its text, and the row laid out.
    void Show(const TFrameTexts& texts) const;
};
