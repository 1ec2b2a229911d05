#pragma once

// The frame monitor of the DXR 5x/6x Communication pages and framing dialog: 513 x 40, its row
// from 15 with gaps of 15.

#include "dxr5xframepicture.h"
#include "framemonitor.h"

#include <QRect>

using TDXR5xFrameMonitor = TFrameMonitor;

inline TFrameMonitor CreateDXR5xFrameMonitor(QWidget* parent, const QString& namePrefix, int left, int top)
{
    return TFrameMonitor::Create(parent, namePrefix, QRect(left, top, 513, 40), FrameRowStart, FrameRowGap);
}
