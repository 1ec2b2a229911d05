#pragma once

// The row of labels that shows a host interface's frame picture, on a Communication page or in the
// framing dialog.

#include "dxr5xframepicture.h"

#include <array>

class QGroupBox;
class QLabel;
class QString;
class QWidget;

struct TDXR5xFrameMonitor {
    QGroupBox* box = nullptr;
    QLabel* prefix = nullptr;
    QLabel* address = nullptr;
    QLabel* data = nullptr;
    QLabel* blockCheck = nullptr;
    QLabel* postfix = nullptr;

    // The monitor box of 513 x 40 at left, top on parent, named namePrefix + "MonitorGroupBox" and its
    // labels namePrefix + "MonitorPrefixLabel" and so on; the data label reads "<Data>".
    static TDXR5xFrameMonitor Create(QWidget* parent, const QString& namePrefix, int left, int top);

    // The labels in row order.
    std::array<QLabel*, FrameParts> Labels() const { return {prefix, address, data, blockCheck, postfix}; }
    void HideLabels() const;
    // The texts on their labels, each label sized to its text, and the row laid out.
    void Show(const TDXR5xFrameTexts& texts) const;
};
