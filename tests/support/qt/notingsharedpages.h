#pragma once

// The sensor and switch pages the DXR 5x/6x and the positioning forms share, noting which of their
// displays run, for the tests of the forms' refresh tables. Header only: a suite that includes it
// links the shared pages.

#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"

#include <string>
#include <vector>

namespace testsupport {

// What the noting pages ran, oldest first.
inline std::vector<std::string>& NotedDisplays()
{
    static std::vector<std::string> noted;
    return noted;
}

struct NotingSensorPage : TDXR5xSensorPage {
    using TDXR5xSensorPage::TDXR5xSensorPage;
    void DisplayPageSensorExecute() override { NotedDisplays().push_back("Sensor"); }
    void SetSensorDebounceArrowToActualPositionExecute(QObject* sender) override { Note("DebounceArrow", sender); }
    void ClearSensorTimeExecute(QObject* sender) override { Note("ClearTime", sender); }
    void PaintSensorDebounceTimeExecute(QObject* sender) override { Note("PaintTime", sender); }
    void Note(const char* what, QObject* sender)
    {
        NotedDisplays().push_back(std::string(what) + (sender == Sensor1TimeImage ? "" : " (other sender)"));
    }
};

struct NotingSwitchPage : TDXR5xSwitchPage {
    using TDXR5xSwitchPage::TDXR5xSwitchPage;
    void DisplayPageSwitchExecute(QObject* sender) override
    {
        NotedDisplays().push_back(sender == Sheet() ? "Switch" : "Switch (other sender)");
    }
    void SwitchZoomInFunctionPanelExecute(QObject* sender) override
    {
        NotedDisplays().push_back(sender == Sheet() ? "SwitchZoomIn" : "SwitchZoomIn (other sender)");
    }
};

} // namespace testsupport
